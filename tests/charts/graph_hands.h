// The player's hands on the graph screen, in whichever top-level window holds it (the main window, or
// the small fake host's window): clicks sent to that window at a position of the screen (so Qt's
// routing and grabs take part), the modal add-graph-set dialog answered as it opens, the legend
// window's rows clicked, and graph sets made straight in the game.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "charts/graph_screen.h"
#include "charts/legend_window.h"
#include "platform/chart/chart_qt.h"
#include "state/game_state.h"

namespace gusherton {

class AddGraphSetDialog;

class GraphHands {
public:
    GraphScreen& Graph() { return *screen_; }
    QtChartControl& Chart() { return *screen_->Chart(); }
    // MSChart6's place on the screen (left, top, width, height).
    QRect ChartPlace() const;
    // The screen's control named `name` (nullptr when there is none).
    template <typename T = QWidget>
    T* Control(const QString& name) {
        return screen_->findChild<T*>(name);
    }

    // A press and release of `button` at `at`, pixels of the graph screen.
    void ClickScreen(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // At the middle of a control of the screen (found by objectName).
    void ClickControl(const QString& name, Qt::MouseButton button = Qt::LeftButton);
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

protected:
    // The screen, the top-level window it is shown in, and the game it shows.
    void Hold(GraphScreen& screen, QWidget& window, GameState& game);

private:
    void PressAndReleaseAdd(std::function<void(AddGraphSetDialog&)> answer);
    GraphScreen* screen_ = nullptr;
    QWidget* window_ = nullptr;
    GameState* game_ = nullptr;
};

}  // namespace gusherton
