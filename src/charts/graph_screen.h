// The graph screen, pctPlaces(8): up to six chart items drawn at once in the big graph MSChart6, chosen
// by group (option buttons) and item (check boxes), over a time span; the graph enlarged with its
// floating legend window; the named graph sets with their browse arrows; and the start-of-turn review
// of the sets marked for it.
//
// Every change ends with DrawGraphSetChart, the one redraw of the big graph, which also writes the items
// drawn back into CurrentChart and into the graph set shown. The selection lives in the game's flag
// tables (GeneralCharts .. BankCharts), and its rules, with the graph sets', in state/chart_selection.h
// and state/graph_sets.h: they change the game; the screen then ticks its boxes to match and redraws.
// A check box's handler runs on every change of its value, from code too; the screen's own flags
// (GraphScreenFlags) switch it off where the screen sets boxes itself.
//
// What the screen shows (enlarged, in the review, how many legend rows) is a value of its own,
// GraphScreenMode, from which its controls are laid out; it never reads it back from the controls.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "charts/chart_series.h"
#include "charts/floating_legend.h"
#include "charts/legend_window.h"
#include "shell/mouse_buttons.h"
#include "shell/screen_host.h"
#include "state/chart_selection.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gusherton {

class ChartControl;
class GameState;
class LazyChartControl;
class PictureButtonPair;
class QtChartControl;

// The places of the big graph and its frame picture (pixels of the screen).
inline constexpr QRect kChartNormal{8, 240, 617, 185};
inline constexpr QRect kChartEnlarged{8, 40, 617, 385};
inline constexpr QRect kFrameNormal{6, 238, 621, 189};
inline constexpr QRect kFrameEnlarged{6, 38, 621, 389};
inline constexpr QPoint kMagnifierNormal{592, 204};
inline constexpr QPoint kMagnifierEnlarged{8, 4};

// What the screen shows, from which its controls are laid out.
struct GraphScreenMode {
    // The enlarged view: the magnifier in the corner as the shrink button, the selection hidden.
    bool Enlarged = false;
    // The big graph and its frame in their enlarged place (the enlarged view and the review).
    bool ChartEnlarged = false;
    // The start-of-turn review: its title, arrows and Close shown.
    bool Review = false;
    // Legend rows 0 .. DrawnRows - 1 name the slots the last redraw drew; the rows below are hidden.
    int DrawnRows = 0;
    // The group whose option was last chosen (ChartGroupCode); -1 until one is.
    int ChosenGroup = -1;
    // The lines drawn wide (kHighlightPenWidth), by legend row: a left click on a row turns its line's
    // highlight on or off, and the review starts with none.
    std::array<bool, kChartSlots> Highlighted{};
};

// The screen's guards against its own handlers, which run on every change of a box's value.
struct GraphScreenFlags {
    // The redraw does nothing: a set's items going on one by one.
    bool ChartUpdateSuspended = false;
    // The Products and Land Plots boxes being set from the selection: their handlers do nothing.
    bool SyncingChartChecks = false;
    // The screen ticking or unticking boxes itself: their handlers do nothing.
    bool SuppressChartClicks = false;
};

class GraphScreen : public QWidget {
    Q_OBJECT

public:
    // `chart` is the big graph made for the screen (MakeGraphChart), wherever it waits; the screen takes
    // it over among its own controls.
    GraphScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);
    ~GraphScreen() override;

    // --- The redraw and the selection --------------------------------------------------------------
    // Redraws the big graph from the selection, the span and the game; nothing while
    // ChartUpdateSuspended is set. Every way the screen is drawn ends here, so this is where a figure
    // beyond what the game's numbers hold is caught (ScreenHost::Guarded): the figures are all worked
    // out before anything is written, a message box says why, and the graph, its legend and the game
    // stay as they were. False then (true when drawn, or when the redraw is suspended).
    bool DrawGraphSetChart();
    // Select / deselect one item and tick / untick its box (Products and Land Plots boxes only for the
    // product or county they show). An item outside its group changes nothing.
    void AddChart(int16_t group, int16_t item, int16_t extra);
    void RemoveChart(int16_t group, int16_t item, int16_t extra);
    // Hides every item check box, the product / county chooser and its label.
    void CloseAllChartChecks();
    int CountCharts() const;

    // --- Handlers (button masks of mouse_buttons.h) ------------------------------------------------
    // A box's value changed (the player's click or code): tick or untick the item.
    void ChartCheck_Click(int group, int index);
    void optChartGroups_Click(int index);
    void imgChangeMap_MouseUp(bool forward);   // the span arrows: back (imgChangeMapUp) or forward (Up2)
    void imgChangeProd_MouseUp(bool forward);  // the product / county arrows
    void imgClearAllUp_MouseUp(int button);
    void imgMagChartUp_MouseUp(int button);    // enlarge (left) or help
    void imgMagChartDown_MouseUp(int button);  // shrink (left) or help
    // A release on legend row 0..5 of the main window or of the legend window.
    void Legend_MouseUp(int row, int button, bool onLegendWindow);
    void MSChart6_MouseUp(int button);
    // Graph sets: the browse step forward (public: the turn and the review use it) and backward.
    void imgChangeGSUp1_MouseUp(int button = kMouseNone);
    void imgChangeGSUp2_MouseUp(int button = kMouseNone);
    void imgAddGSUp_MouseUp(int button);
    void imgRemoveGSUp_MouseUp(int button);
    // The review's next and previous marked set, and its Close.
    void imgNextGSUp_MouseUp(int button = kMouseNone);
    void imgPrevGSUp_MouseUp(int button = kMouseNone);
    void cmdCloseGS_Click();

    // --- The review and the other ways in ----------------------------------------------------------
    // The start-of-turn review: the turn has put the graph onto the first marked set (OpenGraphSetReview,
    // state/graph_sets.h); the screen shows it, enlarged, alone in the window. markedCount sets are marked.
    void StartReview(int markedCount);
    bool ReviewMode() const { return mode_.Review; }
    // A game was loaded: a review ends, and the graph shows set CurrentGraphSet of the loaded game
    // without writing the selection of before into it.
    void AfterGameLoaded();
    // A screen's Close runs: a review ends first.
    void BeforeScreenClose();

    // --- Controls, for the window and the tests ----------------------------------------------------
    // MSChart6 builds its Qt Charts view when the screen first shows (or on the first Chart()), so a
    // screen hidden at start-up costs little; GraphChart() answers without building it.
    QtChartControl* Chart() const;
    ChartControl* GraphChart() const;
    // The legend window while it exists (its close box destroys it).
    LegendWindow* Legend() const { return legend_->Window(); }
    QLabel* LegendLabel(int row) const { return lblLegend_[static_cast<size_t>(row)]; }
    QLabel* LegendSwatch(int row) const { return lblBlkLegend_[static_cast<size_t>(row)]; }
    QCheckBox* CheckBox(int group, int index) const;
    QRadioButton* GroupOption(int group) const { return optChartGroups_[static_cast<size_t>(group)]; }
    QPushButton* CloseButton() const { return cmdClose_; }
    bool Enlarged() const { return mode_.Enlarged; }
    const GraphScreenMode& Mode() const { return mode_; }
    const GraphScreenFlags& Flags() const { return flags_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    PictureButtonPair* AddPair(const QString& name, const QRect& geometry, const QString& raisedName,
                               const QString& raisedFile, const QString& pressedName, const QString& pressedFile,
                               const QString& toolTip);
    void ShowGroupControls(int group);
    void BrowseStep(bool forward);
    // After a step of the graph sets' rules: the arrow and Clear All raised again, the boxes ticked as
    // the selection now stands, and the graph redrawn.
    void ShowBrowsedSet(bool forward);
    void TickSelectedBoxes();
    void ReviewStep(bool forward);
    // The group whose option is chosen; -1 while none is.
    int ChosenGroup() const { return mode_.ChosenGroup; }
    // The big graph and its frame placed as mode_.ChartEnlarged says, which `enlarged` becomes.
    void PlaceChart(bool enlarged);
    // The magnifier's place and tip as mode_.Enlarged says, which `enlarged` becomes.
    void PlaceMagnifier(bool enlarged);
    // The review's title shown as mode_.Review says, which `review` becomes.
    void ShowReviewTitle(bool review);
    // Copies the six legend rows into the legend window (made afresh when it was closed) and places it;
    // keepLeft leaves its left edge where it is.
    void FillLegendWindow(bool keepLeft);
    void ShowLegendWindow();
    void HideLegendWindow();
    void Help(const QString& text, int x, int y, int width, int height);
    // The game to read, and the game to hand to the core's functions that change it (the selection,
    // the span, the graph sets).
    const GameState& Game() const;
    GameState& GameToChange();

    ScreenHost& host_;
    // The host's window, whose events the screen watches (also while the window is being destroyed,
    // when the host can no longer be asked).
    QWidget& mainWindow_;
    LazyChartControl* chart_ = nullptr;
    QFrame* image6_ = nullptr;
    std::array<QRadioButton*, kChartGroupCount> optChartGroups_{};
    std::array<std::array<QCheckBox*, kMaxChartGroupItems>, kChartGroupCount> checks_{};
    PictureButtonPair* changeProdBack_ = nullptr;
    PictureButtonPair* changeProdForward_ = nullptr;
    QLabel* lblWhichProd_ = nullptr;
    PictureButtonPair* changeMapBack_ = nullptr;
    PictureButtonPair* changeMapForward_ = nullptr;
    QLabel* lblChartLength_ = nullptr;
    PictureButtonPair* clearAll_ = nullptr;
    PictureButtonPair* magnifier_ = nullptr;
    std::array<QLabel*, 6> lblBlkLegend_{};
    std::array<QLabel*, 6> lblLegend_{};
    PictureButtonPair* changeGSBack_ = nullptr;
    PictureButtonPair* changeGSForward_ = nullptr;
    QLabel* lblGraphSet_ = nullptr;
    PictureButtonPair* addGS_ = nullptr;
    PictureButtonPair* removeGS_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdShowMainMenu_ = nullptr;
    QPushButton* cmdCloseGS_ = nullptr;
    PictureButtonPair* prevGS_ = nullptr;
    PictureButtonPair* nextGS_ = nullptr;
    QLabel* reviewTitle_ = nullptr;  // TheLabel(139)
    std::unique_ptr<FloatingLegend> legend_;
    GraphScreenMode mode_;
    GraphScreenFlags flags_;
};

// The big graph MSChart6 as the graph screen holds it, in its normal place, with no item drawn.
LazyChartControl* MakeGraphChart(QWidget* parent = nullptr);

// The graph screen for place 8, on its big graph `chart` (null: one made now), with its redraw as the
// refresh. The window that installs it registers GraphChart() as MSChart6, gives StartReview to the
// turn's review, and runs BeforeScreenClose and AfterGameLoaded as their names say.
BuiltScreen BuildGraphScreen(ScreenHost& host, LazyChartControl* chart);

}  // namespace gusherton
