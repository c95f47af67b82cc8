#include "support_graph.h"

#include <QTest>

namespace gusherton {

GraphRig::GraphRig() {
    Start(true);
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    auto* screen = qobject_cast<GraphScreen*>(Window().Place(PlaceCode::Graphs));
    Q_ASSERT(screen != nullptr);
    Hold(*screen, Window(), Game());
}

void GraphRig::MenuButton(int button) {
    QWidget* menu = Window().MainMenu();
    if (menu->isHidden()) Window().cmdShowMainMenu_Click(Window().CurrentPlace());
    const QPoint at = menu->mapTo(&Window(), QPoint(100, 44 * button + 21));
    // Two moves: the window system drops a move to where the pointer already is (a window of an
    // earlier test may have left it there), and the menu lights its buttons on moves.
    QTest::mouseMove(Window().windowHandle(), at + QPoint(3, 0));
    QTest::mouseMove(Window().windowHandle(), at);
    QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace gusherton
