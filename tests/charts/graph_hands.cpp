/*
 * Drives the graph screen as a player would: each click is mapped from the screen's pixels into
 * the top-level window stored by Hold and sent to that window's QWindow, so Qt's own routing
 * delivers it. Hold must run before anything else, because every method reads the pointers it
 * stores. The add-graph-set dialog opens on a mouse release. PressAndReleaseAdd therefore arms a
 * zero-interval timer before that release; the timer finds the active dialog and hands it to a
 * callback, which types the name and clicks OK or Cancel. MakeSets writes graph sets straight into
 * the held game and tells the screen nothing.
 */
#include "graph_hands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "charts/add_graph_set_dialog.h"

namespace gusherton {

// Only pointers are kept, so the screen, the window and the game must outlive every later call.
void GraphHands::Hold(GraphScreen& screen, QWidget& window, GameState& game) {
    screen_ = &screen;
    window_ = &window;
    game_ = &game;
}

QRect GraphHands::ChartPlace() const {
    const ChartControl* chart = screen_->GraphChart();
    // QRect takes x, y, width and height in that order, matching the chart's Left, Top, Width and
    // Height.
    return {chart->Left(), chart->Top(), chart->Width(), chart->Height()};
}

void GraphHands::ClickScreen(QPoint at, Qt::MouseButton button) {
    // Events go to the window handle, so the point is mapped from screen pixels into window pixels
    // first. The press and release fall on the same point, with no move between them.
    const QPoint inWindow = screen_->mapTo(window_, at);
    QTest::mousePress(window_->windowHandle(), button, {}, inWindow);
    QTest::mouseRelease(window_->windowHandle(), button, {}, inWindow);
}

void GraphHands::ClickControl(const QString& name, Qt::MouseButton button) {
    // findChild searches every descendant of the screen by objectName. The control's center is
    // mapped into screen pixels here, and ClickScreen maps it again into the window.
    QWidget* control = screen_->findChild<QWidget*>(name);
    Q_ASSERT(control != nullptr);
    ClickScreen(control->mapTo(screen_, control->rect().center()), button);
}

void GraphHands::ChooseGroup(int group) {
    QWidget* option = screen_->GroupOption(group);
    // geometry() is in the option's parent's coordinates, yet it is passed as screen pixels, so
    // the option's parent is taken to be the screen. The click lands 8 px right of and 12 px below
    // its top-left corner.
    ClickScreen(option->geometry().topLeft() + QPoint(8, 12));
}

void GraphHands::ClickBox(int group, int index, Qt::MouseButton button) {
    QCheckBox* box = screen_->CheckBox(group, index);
    // The box must exist and be shown. The same 8, 12 offset from its top-left is used as for the
    // group options.
    Q_ASSERT(box != nullptr && !box->isHidden());
    ClickScreen(box->geometry().topLeft() + QPoint(8, 12), button);
}

QStringList GraphHands::LegendTexts() {
    QStringList texts;
    // Rows 0 to 5 are checked and hidden rows are skipped, so a text's index in the result need
    // not equal its row. For example, with rows 0 and 2 shown the list holds two texts.
    for (int r = 0; r < 6; ++r) {
        if (!screen_->LegendLabel(r)->isHidden()) texts << screen_->LegendLabel(r)->text();
    }
    return texts;
}

namespace {

// Answers the add-graph-set dialog once it runs modally: the release that opens it comes after the
// answer is armed, and the answer waits for the dialog's own event loop.
void AnswerAddDialog(std::function<void(AddGraphSetDialog&)> answer) {
    // The timer has no parent and deletes itself once the dialog is found. With interval 0 it
    // fires on every pass of whichever event loop is running, including a modal dialog's nested
    // loop. Until an AddGraphSetDialog is the active modal widget, each timeout returns and
    // polling goes on.
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<AddGraphSetDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // Stopping before the answer runs keeps the answer's own clicks, which close the dialog,
        // from starting a second answer on a later timeout.
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

// Types text into the box one character at a time, as the keyboard does (any character, not only
// those with a key of their own).
void Type(QWidget* box, const QString& text) {
    // Each character is sent as a press and a release with key code 0 and the character as the
    // event text. A character with no key of its own therefore still arrives as text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

void ClickDialogButton(AddGraphSetDialog& dialog, const QString& name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    // The button's center is mapped into the dialog's pixels and clicked on the dialog's own
    // window, not the main one.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, button->mapTo(&dialog, button->rect().center()));
}

}  // namespace

void GraphHands::PressAndReleaseAdd(std::function<void(AddGraphSetDialog&)> answer) {
    QWidget* control = screen_->findChild<QWidget*>(QStringLiteral("imgAddGS"));
    const QPoint at = control->mapTo(window_, control->rect().center());
    // The press comes before the answer is armed and the release after it. The release opens the
    // dialog, and a modal dialog keeps the release call from returning until it closes, so the
    // answer has to be waiting already.
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, at);
    AnswerAddDialog(std::move(answer));
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, at);
}

void GraphHands::AddSet(const QString& name, bool showAtStart) {
    bool answered = false;
    // The lambda captures by reference and runs inside the release, while answered is still alive.
    // answered becomes true only when the dialog opens with an empty name and its show box ticked.
    // If the dialog never opens, it stays false and QVERIFY fails.
    PressAndReleaseAdd([&](AddGraphSetDialog& dialog) {
        answered = dialog.NameBox()->text().isEmpty() && dialog.ShowBox()->isChecked();
        Type(dialog.NameBox(), name);
        if (!showAtStart) {
            // The box starts ticked, as answered checks, so one click 8 px in from its left edge
            // at mid-height unticks it.
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                              dialog.ShowBox()->mapTo(&dialog, QPoint(8, dialog.ShowBox()->height() / 2)));
        }
        ClickDialogButton(dialog, QStringLiteral("cmdOK"));
    });
    QVERIFY(answered);
}

void GraphHands::AddSetCancelled() {
    PressAndReleaseAdd([](AddGraphSetDialog& dialog) {
        // A name is typed before Cancel, so a test can see that a cancelled dialog keeps nothing
        // of it.
        Type(dialog.NameBox(), QStringLiteral("never"));
        ClickDialogButton(dialog, QStringLiteral("cmdCancel"));
    });
}

void GraphHands::MakeSets(int n, std::function<bool(int)> marked) {
    GameState& game = *game_;
    // Sets are numbered from 1 to n. Each is reset to a default record before it is filled, so
    // nothing of an earlier set survives.
    game.GraphSetCount = static_cast<int16_t>(n);
    for (int s = 1; s <= n; ++s) {
        GraphSetRecord& set = game.GraphSets[s];
        set = GraphSetRecord{};
        set.Name = "S" + std::to_string(s);
        set.Count = 1;
        set.Items[1][1] = ChartGroupCode::General;
        // The item index cycles over the five General items: set 1 gets item 0, set 5 gets item 4,
        // and set 6 gets item 0 again.
        set.Items[1][2] = static_cast<int16_t>((s - 1) % 5);
        set.ShowAtStart = marked(s) ? kTrue : int16_t{0};
    }
}

void GraphHands::ClickLegendWindow(int row, Qt::MouseButton button) {
    LegendWindow* legend = screen_->Legend();
    Q_ASSERT(legend != nullptr);
    QLabel* text = legend->Text(row);
    const QPoint at = text->geometry().topLeft() + QPoint(20, 8);
    // The legend is its own window, so the press and release go to its handle. The point is 20, 8
    // from the row label's top-left in the label's parent coordinates.
    QTest::mousePress(legend->windowHandle(), button, {}, at);
    QTest::mouseRelease(legend->windowHandle(), button, {}, at);
}

}  // namespace gusherton
