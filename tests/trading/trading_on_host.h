// One trading screen on the small fake host, as the player meets it: the game the window starts with
// (the same figures), the screen built for its place around its trend chart and shown alone in the
// host's window, the warnings fading on a fader of their own. The player's hands work on that window:
// clicks at the controls' places and keys sent to it, so Qt's routing, grabs and focus take part.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "fakes/fake_screen_host.h"
#include "shell/screen_host.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"

namespace gusherton {

class LazyChartControl;
class TradingScreen;

namespace testing {

// The game the window starts with on its fake services: the new game of the seeded random source
// (20010115) and plot library (7), dated 15 January 2001, with start-up's own settings after it. Made
// once; each call gives a copy.
std::unique_ptr<GameState> StartingGame();

class TradingOnHost {
public:
    // The screen of `place` (one of the trading places), built but not yet shown.
    explicit TradingOnHost(int16_t place);
    ~TradingOnHost();
    TradingOnHost(const TradingOnHost&) = delete;
    TradingOnHost& operator=(const TradingOnHost&) = delete;

    GameState& G() { return *game_; }
    int M() { return game_->CurrentMonth; }
    FakeScreenHost& Host() { return *host_; }
    QWidget& Window() { return host_->Window(); }
    TradingScreen& Screen() { return *screen_; }
    LazyChartControl& Chart() { return *chart_; }
    WarningFader& Fader() { return fader_; }

    // The window shows the screen: the host's window shown on the desktop, the screen's figures drawn
    // (what the window does when the screen is opened); every later call redraws the figures only.
    void Open();
    // The screen's procedures, as the window runs them: its refresh, and its cancel when it is left.
    void Refresh();
    void Cancel();
    // The operation open on the screen (0: none).
    int Mode();

    // The control named `name`; a warning names a control that is missing.
    template <typename T = QWidget>
    T* Get(const QString& name) {
        T* widget = Window().findChild<T*>(name);
        if (widget == nullptr) qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QString Text(const QString& name);    // of a label
    int32_t Colour(const QString& name);  // a label's text colour, as the warnings set it

    // Where a control's point (its middle unless given) lies in the window; the test fails when a click
    // there would not reach the control.
    QPoint At(QWidget* control, QPoint inside = QPoint(-1, -1));
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    // A lone "-" reads 0 and is rewritten so: a negative amount is typed as its digits, then the sign
    // in front of them.
    void TypeNegative(const QString& digits);

    // The help balloon as the host was asked for it: the text of the last help shown, or "" when none
    // was shown since the log was cleared or the balloon was hidden after it.
    QString ShownHelp() const;
    // The help a right click on the control shows ("" for none).
    QString HelpOf(const QString& name);

private:
    std::unique_ptr<GameState> game_;
    WarningFader fader_;
    std::unique_ptr<FakeScreenHost> host_;
    TradingScreen* screen_ = nullptr;
    LazyChartControl* chart_ = nullptr;
    ScreenProcedures procedures_;
    bool shown_ = false;
};

}  // namespace testing
}  // namespace gusherton
