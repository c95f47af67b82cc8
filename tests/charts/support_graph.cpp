#include "support_graph.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "charts/add_graph_set_dialog.h"
#include "shell/splash_window.h"

namespace gusherton {

GraphRig::GraphRig() {
    Start(true);
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    screen_ = qobject_cast<GraphScreen*>(Window().Place(PlaceCode::Graphs));
    Q_ASSERT(screen_ != nullptr);
}

void GraphRig::ClickScreen(QPoint at, Qt::MouseButton button) {
    const QPoint inWindow = screen_->mapTo(&Window(), at);
    QTest::mousePress(Window().windowHandle(), button, {}, inWindow);
    QTest::mouseRelease(Window().windowHandle(), button, {}, inWindow);
}

void GraphRig::ClickControl(const QString& name, Qt::MouseButton button) {
    QWidget* control = screen_->findChild<QWidget*>(name);
    Q_ASSERT(control != nullptr);
    ClickScreen(control->mapTo(screen_, control->rect().center()), button);
}

void GraphRig::MenuButton(int button) {
    QWidget* menu = Window().MainMenu();
    if (menu->isHidden()) Window().cmdShowMainMenu_Click(Window().CurrentPlace);
    const QPoint at = menu->mapTo(&Window(), QPoint(100, 44 * button + 21));
    // Two moves: the window system drops a move to where the pointer already is (a window of an
    // earlier test may have left it there), and the menu lights its buttons on moves.
    QTest::mouseMove(Window().windowHandle(), at + QPoint(3, 0));
    QTest::mouseMove(Window().windowHandle(), at);
    QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, at);
}

void GraphRig::ChooseGroup(int group) {
    QWidget* option = screen_->GroupOption(group);
    ClickScreen(option->geometry().topLeft() + QPoint(8, 12));
}

void GraphRig::ClickBox(int group, int index, Qt::MouseButton button) {
    QCheckBox* box = screen_->CheckBox(group, index);
    Q_ASSERT(box != nullptr && !box->isHidden());
    ClickScreen(box->geometry().topLeft() + QPoint(8, 12), button);
}

QStringList GraphRig::LegendTexts() {
    QStringList texts;
    for (int r = 0; r < 6; ++r) {
        if (!screen_->LegendLabel(r)->isHidden()) texts << screen_->LegendLabel(r)->text();
    }
    return texts;
}

void GraphRig::AddSet(const QString& name, bool showAtStart) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AddGraphSetDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->NameBox()->text(), QString());
        QVERIFY(dialog->ShowBox()->isChecked());
        QTest::keyClicks(dialog->NameBox(), name);
        if (!showAtStart) QTest::mouseClick(dialog->ShowBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        answered = true;
    });
    ClickControl(QStringLiteral("imgAddGS"));
    QVERIFY(answered);
}

void GraphRig::AddSetCancelled() {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddGraphSetDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QTest::keyClicks(dialog->NameBox(), QStringLiteral("never"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    ClickControl(QStringLiteral("imgAddGS"));
}

void GraphRig::MakeSets(int n, std::function<bool(int)> marked) {
    GameState& game = Game();
    game.GraphSetCount = static_cast<int16_t>(n);
    for (int s = 1; s <= n; ++s) {
        GraphSetRecord& set = game.GraphSets[s];
        set = GraphSetRecord{};
        set.Name = "S" + std::to_string(s);
        set.Count = 1;
        set.Items[1][1] = ChartGroupCode::General;
        set.Items[1][2] = static_cast<int16_t>((s - 1) % 5);
        set.ShowAtStart = marked(s) ? kTrue : int16_t{0};
    }
}

void GraphRig::ClickLegendWindow(int row, Qt::MouseButton button) {
    LegendWindow* legend = screen_->Legend();
    Q_ASSERT(legend != nullptr);
    QLabel* text = legend->Text(row);
    const QPoint at = text->geometry().topLeft() + QPoint(20, 8);
    QTest::mousePress(legend->windowHandle(), button, {}, at);
    QTest::mouseRelease(legend->windowHandle(), button, {}, at);
}

}  // namespace gusherton
