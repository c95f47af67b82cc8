#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

namespace gusherton {

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton Button;
    MsgBoxResult Result;
};

std::vector<ButtonSpec> ButtonsOf(MsgBoxButtons buttons) {
    switch (buttons) {
        case MsgBoxButtons::Ok: return {{QMessageBox::Ok, MsgBoxResult::Ok}};
        case MsgBoxButtons::OkCancel:
            return {{QMessageBox::Ok, MsgBoxResult::Ok}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        case MsgBoxButtons::AbortRetryIgnore:
            return {{QMessageBox::Abort, MsgBoxResult::Abort},
                    {QMessageBox::Retry, MsgBoxResult::Retry},
                    {QMessageBox::Ignore, MsgBoxResult::Ignore}};
        case MsgBoxButtons::YesNoCancel:
            return {{QMessageBox::Yes, MsgBoxResult::Yes},
                    {QMessageBox::No, MsgBoxResult::No},
                    {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        case MsgBoxButtons::YesNo: return {{QMessageBox::Yes, MsgBoxResult::Yes}, {QMessageBox::No, MsgBoxResult::No}};
        case MsgBoxButtons::RetryCancel:
            return {{QMessageBox::Retry, MsgBoxResult::Retry}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgBoxResult::Ok}};
}

QMessageBox::Icon IconOf(MsgBoxIcon icon) {
    switch (icon) {
        case MsgBoxIcon::None: return QMessageBox::NoIcon;
        case MsgBoxIcon::Critical: return QMessageBox::Critical;
        case MsgBoxIcon::Question: return QMessageBox::Question;
        case MsgBoxIcon::Exclamation: return QMessageBox::Warning;
        case MsgBoxIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Closing a box by its frame or Escape answers with Cancel where the box has one, otherwise with
// No, otherwise with its only button.
MsgBoxResult EscapeResult(const std::vector<ButtonSpec>& specs) {
    for (const ButtonSpec& s : specs) {
        if (s.Result == MsgBoxResult::Cancel) return s.Result;
    }
    for (const ButtonSpec& s : specs) {
        if (s.Result == MsgBoxResult::No) return s.Result;
    }
    return specs.size() == 1 ? specs.front().Result : specs.back().Result;
}

// A message box that fits the screen. A text taller than the screen leaves (a long server message)
// is shown in a scrolling area as tall as the screen allows, so the box and its buttons stay on the
// screen; shorter texts are laid out exactly as any message box.
class FittingMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The box sizes itself to its text here, then places itself.
        QMessageBox::showEvent(event);
        FitTheScreen();
    }

private:
    void FitTheScreen() {
        const QScreen* shownOn = screen();
        if (shownOn == nullptr || findChild<QScrollArea*>() != nullptr) return;
        // Room for the window manager's frame round the box.
        const int frame = 2 * std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 24);
        const int room = shownOn->availableGeometry().height() - frame;
        if (height() <= room) return;
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (label == nullptr || grid == nullptr) return;
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrMessage"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidgetResizable(true);
        delete grid->replaceWidget(label, scroll);
        label->setWordWrap(true);
        scroll->setWidget(label);
        // The text keeps the width the box gave it, the scroll bar gets its own beside it.
        setFixedSize(width() + scroll->verticalScrollBar()->sizeHint().width(), room);
        adjustPosition(parentWidget());
    }
};

}  // namespace

QWidget* QtDialogs::Owner() const {
    // A modal window that is open (the high-score window) owns the dialogs asked for over it; so does
    // any shown window when the main window is hidden (the end of the game).
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (parent_ != nullptr && parent_->isVisible()) return parent_.data();
    if (QWidget* active = QApplication::activeWindow()) return active;
    return parent_.data();
}

MsgBoxResult QtDialogs::MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) {
    FittingMessageBox box(Owner());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // texts from outside (server replies) are never read as markup
    box.setText(text);
    box.setIcon(IconOf(icon));
    const std::vector<ButtonSpec> specs = ButtonsOf(buttons);
    QMessageBox::StandardButtons set;
    for (const ButtonSpec& s : specs) set |= s.Button;
    box.setStandardButtons(set);
    box.setDefaultButton(specs.front().Button);
    const MsgBoxResult escape = EscapeResult(specs);
    for (const ButtonSpec& s : specs) {
        if (s.Result == escape) box.setEscapeButton(s.Button);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& s : specs) {
        if (clicked && clicked == box.button(s.Button)) return s.Result;
    }
    return escape;
}

std::optional<QString> QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(Owner());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::ShowOpen(const FileDialogRequest& request) { return ShowFileDialog(request, false); }

std::optional<QString> QtDialogs::ShowSave(const FileDialogRequest& request) { return ShowFileDialog(request, true); }

std::optional<QString> QtDialogs::ShowFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(Owner(), request.Title, request.Folder);
    QStringList filters = ToQtFilterList(request.Filter);
    for (QString& f : filters) f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.Flags & kFileDialogOverwritePrompt) == 0);
    } else {
        dialog.setFileMode((request.Flags & kFileDialogFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    }
    if (!request.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.DefaultSuffix);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

}  // namespace gusherton
