/*
 * Runs the real main window with fake services, shows it, and gives the hands its registered graph
 * screen and game.
 */
#include "support_graph.h"

#include <QTest>

namespace gusherton {

GraphRig::GraphRig(RigParts parts) : ShellRig(parts) {
    // The window is started and shown before the screen is looked up, and the Graphs place must
    // already hold a GraphScreen.
    Start(true);
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    auto* screen = qobject_cast<GraphScreen*>(Window().Place(PlaceCode::Graphs));
    Q_ASSERT(screen != nullptr);
    Hold(*screen, Window(), Game());
}

void GraphRig::MenuButton(int button) { PressMainMenuButton(Window(), button); }

}  // namespace gusherton
