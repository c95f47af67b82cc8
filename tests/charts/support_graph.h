// The graph screen on the real main window with fake services, and the player's hands: clicks sent to
// the window at a position of the graph screen (so Qt's routing and grabs take part), the main menu's
// buttons, and the modal add-graph-set dialog answered as it opens.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <functional>

#include "charts/graph_screen.h"
#include "charts/legend_window.h"
#include "platform/chart/chart_qt.h"
#include "shell/main_window.h"
#include "state/game_state.h"
#include "support/shell_rig.h"

namespace gusherton {

class AddGraphSetDialog;

class GraphRig : public ShellRig {
public:
    // Started, the splash closed, the window shown.
    GraphRig();

    GraphScreen& Graph() { return *screen_; }
    QtChartControl& Chart() { return *screen_->Chart(); }
    // MSChart6's place on the screen (left, top, width, height).
    QRect ChartPlace() const;

    // A press and release of `button` at `at`, pixels of the graph screen.
    void ClickScreen(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // At the middle of a control of the screen (found by objectName).
    void ClickControl(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    // Main-menu button 0..9.
    void MenuButton(int button);
    // Opens the graph screen from the main menu.
    void OpenGraphs() { MenuButton(7); }
    // Shows a group and ticks (or unticks) one of its boxes with the mouse.
    void ChooseGroup(int group);
    void ClickBox(int group, int index, Qt::MouseButton button = Qt::LeftButton);
    // The legend's rows as shown: the texts of the visible rows, top to bottom.
    QStringList LegendTexts();
    // Adds a graph set through the add button and the dialog: the name typed, the box as given.
    void AddSet(const QString& name, bool showAtStart = true);
    // The same, cancelled.
    void AddSetCancelled();
    // Makes n sets directly in the game (names "S1".. "Sn", one General item each, marks as given).
    void MakeSets(
        int n, std::function<bool(int)> marked = [](int) { return false; });
    // A release on row r of the legend window.
    void ClickLegendWindow(int row, Qt::MouseButton button);

private:
    void PressAndReleaseAdd(std::function<void(AddGraphSetDialog&)> answer);
    GraphScreen* screen_ = nullptr;
};

}  // namespace gusherton
