// The graph screen on the real main window with fake services, for the whole-window tests of the
// graph screen (navigation, keys and the turn): the player's hands of graph_hands.h on the main window,
// and its main menu's buttons.
#pragma once

#include "graph_hands.h"
#include "shell/main_window.h"
#include "support/shell_rig.h"

namespace gusherton {

class GraphRig : public ShellRig, public GraphHands {
public:
    // Started with the parts asked for, the splash closed, the window shown.
    explicit GraphRig(RigParts parts = {});

    // Main-menu button 0..9.
    void MenuButton(int button);
    // Opens the graph screen from the main menu.
    void OpenGraphs() { MenuButton(7); }
};

}  // namespace gusherton
