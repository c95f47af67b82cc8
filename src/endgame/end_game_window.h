// frmEndGame, the end-of-game statistics window: the game's figures in four groups, ten percentage
// bars that grow on a timer, arrows stepping through the counties and the products, "&View Graphs"
// (the main window's graph screen over the whole game) and "&Done" (the high-score window).
//
// The bars grow one step at a time from a timer paced by the clock: a step lasts at least
// kBarStepMilliseconds, nothing waits in a loop, and the call that opens the window returns once the
// animation has started. Each bar's drawn columns are kept, so a repaint shows the bars as drawn.
// An arrow starts its group's animation again from step 0, replacing that group's older one (the
// opening one included); the other group's run goes on. "bleep.wav" loops while any run goes on and
// "silence.wav" follows the last (with Sound ticked).
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "endgame/end_game_display.h"
#include "endgame/end_game_statistics.h"
#include "platform/clock.h"

class QLabel;
class QPushButton;

namespace gusherton {

class ScreenHost;
class PictureButtonPair;

// The window's size as designed; it is wider where its font draws "100.00%" wider than the window
// leaves room for.
inline constexpr int kEndGameClientWidth = 638;
inline constexpr int kEndGameClientHeight = 461;
inline constexpr std::int64_t kBarStepMilliseconds = 15;

// imgBackBar(N): one bar's trough with the columns drawn into it so far, painted from that state.
class BarTrough : public QWidget {
    Q_OBJECT

public:
    BarTrough(int bar, const QRect& geometry, QWidget* parent);

    // Copies the bar's 1 x 17 source column to x (the window's pixels) and keeps it.
    void DrawColumn(int32_t x);
    // The background repainted without bars.
    void Wipe();
    // The window columns drawn since the last wipe, left to right (none: empty).
    int32_t FirstColumn() const { return first_; }
    int32_t LastColumn() const { return last_; }
    bool Empty() const { return last_ < first_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bar_;
    QImage trough_;
    QImage column_;
    int32_t first_ = 0;
    int32_t last_ = -1;
};

// The 1 x 17 source picture pctBar(N), shaded from the bar's full colour.
QImage BarSourcePicture(int bar);

class EndGameWindow : public QWidget {
    Q_OBJECT

public:
    // openHighScores shows the high-score window for the finished game, modally, and calls `closed`
    // once it has closed (unless the program ended first).
    using HighScoresOpener = std::function<void(std::function<void()> closed)>;
    EndGameWindow(ScreenHost& main, const Clock& clock, HighScoresOpener openHighScores);
    ~EndGameWindow() override;

    // --- Window state ----------------------------------------------------------------------------
    int16_t StatsCounty = 1;     // 1..7, 7 all counties
    int16_t StatsProduct = 1;    // 1..6, 6 all products
    int16_t BarSoundOn = 0;      // flag: a run has started the looped bar sound
    int16_t EndGameClosing = 0;  // flag: "&Done" has run its course; the window goes

    // Opening (the game has ended: EndTheGame, state/shared_rules.h): maximised on a 640-wide screen,
    // else centred; shown; the figures gathered; every bar's animation started. Returns once the
    // animation has started.
    void Form_Load();
    // Writes every value label and starts the animation of group `which` (BarGroupCode). A figure
    // beyond the game's numbers throws before anything is written. The arrows run it through the main
    // window's Guarded: a failure is said and the window stays on the county or product it showed.
    void DisplayEndGameStatistics(int16_t which);

    // Shown again in front, as it was (the main menu's turn and sell-out buttons after "&View
    // Graphs"); nothing once "&Done" has run.
    void ShowAgain();

    void Command1_Click();  // "&View Graphs"
    void Command2_Click();  // "&Done"

    // One tick of the bars' pacing timer; tests call it after moving the clock on.
    void Tick();
    // True while a run of the county bars or of the product bars goes on.
    bool Animating() const { return county_.Active || product_.Active; }
    bool CountyBarsAnimating() const { return county_.Active; }
    bool ProductBarsAnimating() const { return product_.Active; }
    const EndGameStatistics& Statistics() const { return stats_; }
    BarTrough* Trough(int bar) const { return troughs_[static_cast<std::size_t>(bar)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct BarRun {
        bool Active = false;
        int16_t Group = BarGroupCode::CountyBars;
        BarShares Shares{};
        double Largest = kSmallestLargestShare;
        int32_t LastStep = 0;
        int32_t Step = 0;
        std::int64_t StepStart = 0;
    };

    void BuildControls();
    void BuildArrow(const QString& name, int x, int y, bool next, bool county);
    void ArrowReleased(bool next, bool county);
    void StartRun(BarRun& run, int16_t group, const BarShares& shares, double largest);
    void DrawStep(const BarRun& run);
    void ArmTimer();
    void StopAnimations();
    bool SoundTicked() const;
    void Play(const QString& file, int mode);

    ScreenHost& main_;
    const Clock& clock_;
    HighScoresOpener openHighScores_;
    EndGameStatistics stats_;
    BarRun county_;
    BarRun product_;
    QTimer timer_;
    std::array<BarTrough*, kBarCount> troughs_{};
    std::array<QLabel*, kBarCount> percents_{};
    QLabel* countyName_ = nullptr;
    QLabel* productName_ = nullptr;
    bool done_ = false;  // "&Done" (or the close box) has run
};

}  // namespace gusherton
