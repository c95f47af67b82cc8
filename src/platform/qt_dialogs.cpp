#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/window_frames.h"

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

// The room the window manager's frame takes round a box, at most: its title bar and borders.
int FrameAllowanceHeight(const QWidget& box) {
    return 2 * std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box), 24);
}
constexpr int kFrameAllowanceWidth = 16;

// The widest a message box may be: the toolkit sizes every message box again whenever its layout
// changes, and never makes one wider than this (the whole screen on one up to 1,024 pixels wide).
int WidestMessageBox(const QScreen& screen) {
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// The width of the widest word of text (a run without blanks or line breaks) in font.
int WidestWord(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace()) continue;
        if (i > start) widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start)));
        start = i + 1;
    }
    return widest;
}

// A message box that fits the screen's available area with its frame and title bar. A text the
// toolkit's box would show past the screen's edges (a long server message, a word of thousands of
// letters) is shown in a read-only text area as large as the screen allows, wrapped at blanks or,
// where a word is longer than a line, anywhere, and scrolled; shorter texts are laid out exactly as
// any message box. Once the window manager has framed the box, a box whose frame reaches past the
// available area is moved back onto it.
class FittingMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The box sizes itself to its text here, then places itself.
        QMessageBox::showEvent(event);
        if (textArea_ == nullptr && !FitsTheScreen()) ShowTextInArea();
        KeepOnTheScreen();
    }
    void moveEvent(QMoveEvent* event) override {
        QMessageBox::moveEvent(event);
        KeepOnTheScreen();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        KeepOnTheScreen();
    }
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::ActivationChange) KeepOnTheScreen();
    }

private:
    QLabel* Label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    // The box within the room the screen leaves it with a frame round it, and its text within its label.
    bool FitsTheScreen() const {
        const QScreen* shownOn = screen();
        const QLabel* label = Label();
        if (shownOn == nullptr || label == nullptr) return true;
        const QRect available = shownOn->availableGeometry();
        return height() <= available.height() - FrameAllowanceHeight(*this) &&
               width() <= available.width() - kFrameAllowanceWidth &&
               WidestWord(text(), label->font()) <= label->contentsRect().width();
    }

    void ShowTextInArea() {
        const QScreen* shownOn = screen();
        QLabel* label = Label();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (shownOn == nullptr || label == nullptr || grid == nullptr) return;
        auto* area = new QPlainTextEdit(this);
        area->setObjectName(QStringLiteral("txtMessage"));
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setFont(label->font());
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The text on the box's own ground, as a label shows it; the buttons keep the focus.
        QPalette palette = area->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
        area->setPalette(palette);
        area->setFocusPolicy(Qt::ClickFocus);
        area->setPlainText(text());
        // The label stays, hidden, with the text the box was given.
        delete grid->replaceWidget(label, area);
        label->hide();
        area->show();  // the box is shown already: its new child is not shown with it
        textArea_ = area;

        // The area's room: the box as wide as the toolkit lets a box be and the screen has room for,
        // and as tall as the screen leaves room for, less what stands beside and below the text.
        const QRect available = shownOn->availableGeometry();
        const int widest = std::min(WidestMessageBox(*shownOn), available.width() - kFrameAllowanceWidth);
        const int tallest = available.height() - FrameAllowanceHeight(*this);
        constexpr int kProbe = 100;
        area->setFixedSize(kProbe, kProbe);
        grid->invalidate();
        grid->activate();
        const QSize beside = grid->totalMinimumSize() - QSize(kProbe, kProbe);
        const QSize room(std::max(kProbe, widest - beside.width()), std::max(kProbe, tallest - beside.height()));
        // Within it, the width the text's longest line asks for (at least the label's, and room for
        // some forty letters and the title) and the height of the text wrapped to that width.
        const QFontMetrics metrics(area->font());
        const int margins =
            2 * static_cast<int>(std::ceil(area->document()->documentMargin())) + 2 * area->frameWidth();
        const int scrollBar = area->verticalScrollBar()->sizeHint().width();
        int longestLine = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            longestLine = std::max(longestLine, metrics.horizontalAdvance(line));
        constexpr int kLeastWidth = 320;
        const int width = std::clamp(std::max({longestLine, label->width(), kLeastWidth}) + margins + scrollBar, kProbe,
                                     room.width());
        const int lineWidth = std::max(1, width - margins - scrollBar);
        const int wrapped =
            metrics.boundingRect(QRect(0, 0, lineWidth, 1 << 24), Qt::TextWordWrap | Qt::TextWrapAnywhere, text())
                .height();
        const int height = std::clamp(wrapped + margins + 2 * metrics.lineSpacing(), kProbe, room.height());
        area->setFixedSize(width, height);
        grid->invalidate();
        grid->activate();
        // The box's size follows from the area's: the toolkit, sizing the box again as its layout asks,
        // comes to the same.
        setFixedSize(grid->totalMinimumSize());
        adjustPosition(parentWidget());
    }

    // Moves the box so that its frame lies within the screen's available area.
    void KeepOnTheScreen() {
        const QScreen* shownOn = screen();
        if (shownOn == nullptr || !isVisible()) return;
        const QRect available = shownOn->availableGeometry();
        const QRect frame = frameGeometry();
        if (available.contains(frame)) return;
        const int x =
            std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
        const int y =
            std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
        if (x != frame.x() || y != frame.y()) move(x, y);
    }

    QPlainTextEdit* textArea_ = nullptr;
};

// The patterns of a filter in the toolkit's form: "Gusherton! Save Files (*.sav)" gives "*.sav".
QStringList PatternsOf(const QString& filter) {
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = patterns.match(filter);
    return match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
}

// The texts the file list's size column shows at their widest: the toolkit writes a size in the
// system's locale with two decimals in units of 1,024 ("463.52 KiB"), and the widest figures come
// just under each unit's next one.
QStringList SizeTexts() {
    const QLocale locale = QLocale::system();
    QStringList texts;
    qint64 unit = 1;
    for (int power = 0; power < 6; ++power) {
        texts.append(locale.formattedDataSize(unit * 1024 - 1));
        unit *= 1024;
    }
    texts.append(locale.formattedDataSize(std::numeric_limits<qint64>::max()));
    return texts;
}

// The texts the date column shows at their widest: a time in the system's locale's short form, on
// every month's name, every day of the week and both halves of the day.
QStringList DateTexts() {
    const QLocale locale = QLocale::system();
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            for (const QTime& time : {QTime(10, 58, 58), QTime(22, 58, 58)})
                texts.append(locale.toString(QDateTime(QDate(2088, month, day), time), QLocale::ShortFormat));
        }
    }
    return texts;
}

// The texts the type column shows for folders and for the files the filters offer: "Folder", the
// name the program gives the files of the first filter where it gives one, and the kind of file an
// extension says as the toolkit names it ("*.sav") for the rest.
QStringList TypeTexts(const QStringList& filters, const QString& fileType) {
    QStringList texts{QCoreApplication::translate("QAbstractFileIconProvider", "Folder")};
    const QMimeDatabase types;
    for (qsizetype f = 0; f < filters.size(); ++f) {
        if (f == 0 && !fileType.isEmpty()) {
            texts.append(fileType);
            continue;
        }
        for (const QString& pattern : PatternsOf(filters[f])) {
            if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) continue;
            const QMimeType type =
                types.mimeTypeForFile(QStringLiteral("file") + pattern.mid(1), QMimeDatabase::MatchExtension);
            texts.append(type.comment().isEmpty() ? type.name() : type.comment());
        }
    }
    return texts;
}

// The width an item of the list needs to show the widest of `texts` whole (with a file's icon before
// it when `withIcon`), as the list's own items are measured; 0 for no texts.
int WidestItem(const QTreeView& list, const QStringList& texts, bool withIcon) {
    const QFontMetrics metrics = list.fontMetrics();
    const QString* widest = nullptr;
    int widestAdvance = -1;
    for (const QString& text : texts) {
        const int advance = metrics.horizontalAdvance(text);
        if (advance > widestAdvance) {
            widestAdvance = advance;
            widest = &text;
        }
    }
    if (widest == nullptr) return 0;
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.fontMetrics = metrics;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = *widest;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (withIcon) {
        const int icon = list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list);
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list.iconSize().isValid() ? list.iconSize() : QSize(icon, icon);
    }
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list).width();
}

// The columns of the toolkit's file list.
enum FileColumn { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn, kFileColumns };

// The toolkit's list of files as it is, but for the type column of the files a pattern names, which
// shows the program's own name for them. The desktop's name comes from the extension alone, and the
// desktop may know ".sav" as another program's files.
class OwnFileTypes final : public QIdentityProxyModel {
public:
    OwnFileTypes(QStringList patterns, QString name, QObject* parent)
        : QIdentityProxyModel(parent), patterns_(std::move(patterns)), name_(std::move(name)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == kTypeColumn) {
            const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
            const QModelIndex source = mapToSource(index.siblingAtColumn(kNameColumn));
            if (files != nullptr && !files->isDir(source) && QDir::match(patterns_, files->fileName(source))) {
                return name_;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QStringList patterns_;
    QString name_;
};

// A file dialog whose list shows each file's name, size, type and date whole on a screen of 1,024 x 768
// pixels and larger. Size, type and date are as wide as their widest texts, and never narrower than
// they are (the player may have widened one in an earlier dialog, which the toolkit remembers); the
// name column as wide as the longest name in the folder the dialog opens in, as far as the screen
// leaves room; the dialog as wide as its columns, within the screen's available area with the
// dialog's frame. The desktop's own dialog, where there is one, sizes itself.
class FittingFileDialog final : public QFileDialog {
public:
    FittingFileDialog(QWidget* owner, const QString& title, const QString& folder, QString fileType)
        : QFileDialog(owner, title, folder), fileType_(std::move(fileType)) {}

protected:
    void showEvent(QShowEvent* event) override {
        if (!fitted_) {
            fitted_ = true;
            FitToTheList();
        }
        // The dialog places itself over its owner here, at the size it has now.
        QFileDialog::showEvent(event);
    }

private:
    // The screen the dialog opens on: its owner's, else the one under the pointer, as the toolkit
    // places a dialog.
    QScreen* TargetScreen() const {
        if (const QWidget* owner = parentWidget()) return owner->window()->screen();
        if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos())) return pointed;
        return screen();
    }

    // The names the list shows first: the folder's subfolders and the files the filter offers.
    QStringList ListedNames() const {
        return directory().entryList(PatternsOf(selectedNameFilter()),
                                     QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    }

    void FitToTheList() {
        auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
        const QScreen* shownOn = TargetScreen();
        if (list == nullptr || shownOn == nullptr || list->header()->count() < kFileColumns) return;
        QHeaderView* header = list->header();
        const auto widen = [header](int column, int width) {
            header->resizeSection(column,
                                  std::max({width, header->sectionSize(column), header->sectionSizeHint(column)}));
        };
        widen(kSizeColumn, WidestItem(*list, SizeTexts(), false));
        widen(kTypeColumn, WidestItem(*list, TypeTexts(nameFilters(), fileType_), false));
        widen(kDateColumn, WidestItem(*list, DateTexts(), false));

        // The dialog round the list (the folder bar, the places beside the list, the buttons below),
        // the list's frame and scroll bar, and the columns beside the names take their room first.
        const QRect available = shownOn->availableGeometry();
        const int widest = available.width() - kFrameAllowanceWidth;
        const int tallest = available.height() - FrameAllowanceHeight(*this);
        const int beside = width() - list->width() + 2 * list->frameWidth() +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        // The name column: the toolkit's own room for a name (26 letters "w"), widened to the longest
        // name as far as there is room, whatever an earlier dialog left.
        const int names = WidestItem(*list, ListedNames(), true);
        const int room = widest - beside - (header->length() - header->sectionSize(kNameColumn));
        header->resizeSection(kNameColumn,
                              std::max({std::min(names, room), header->sectionSizeHint(kNameColumn),
                                        list->fontMetrics().horizontalAdvance(QString(26, QLatin1Char('w')))}));
        const int needed = beside + header->length();
        resize(std::max(std::min(widest, std::max(width(), needed)), minimumWidth()),
               std::max(std::min(tallest, height()), minimumHeight()));
    }

    QString fileType_;
    bool fitted_ = false;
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
    // A dialog of a fixed size, as large as its prompt and line ask for.
    QInputDialog dialog(Owner(), kFixedDialogFrame);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.adjustSize();  // the dialog makes its layout here
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::ShowOpen(const FileDialogRequest& request) { return ShowFileDialog(request, false); }

std::optional<QString> QtDialogs::ShowSave(const FileDialogRequest& request) { return ShowFileDialog(request, true); }

std::optional<QString> QtDialogs::ShowFileDialog(const FileDialogRequest& request, bool save) {
    FittingFileDialog dialog(Owner(), request.Title, request.Folder, request.FileType);
    QStringList filters = ToQtFilterList(request.Filter);
    for (QString& f : filters) f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.FileType.isEmpty() && !filters.isEmpty()) {
        // The dialog owns the list's proxy.
        dialog.setProxyModel(new OwnFileTypes(PatternsOf(filters.front()), request.FileType, &dialog));
    }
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
