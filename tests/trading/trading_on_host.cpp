/*
 * Builds one trading screen on a fake screen host from a copy of a shared starting game, then
 * drives it through the host's window with Qt test input. The constructor gives the host the fader
 * and the place, makes the place's trend chart, builds the screen into the window, registers its
 * Close button and chart, and lays the chart out. It then clears the host log, so tests see only
 * their own calls. Open shows the window once and refreshes. Click, Key and Type send events to
 * the window handle, so Qt's routing decides which control receives them, and ShownHelp reads the
 * host log from its newest entry.
 */
#include "trading/trading_on_host.h"

#include <QTest>
#include <QWindow>

#include "fakes/fake_services.h"
#include "fakes/fake_shell_services.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_lazy.h"
#include "platform/data_folder.h"
#include "shell/start_up_settings.h"
#include "state/new_game.h"
#include "support/shell_rig.h"
#include "trading/install_trading.h"
#include "trading/trading_screen.h"

namespace gusherton::testing {

namespace {

const QString kAssets = QStringLiteral(GUSHERTON_SOURCE_DIR "/assets");

// Runs new-game initialization with a local set of fake shell services, then sets the fields
// start-up sets afterwards. The fakes live only for this call.
std::unique_ptr<GameState> MakeStartingGame() {
    auto game = GameState::Create();
    // The new game on the window's fake services: their seeded source and plot library, their clocks.
    FakeShellServices fakes;
    const ShellServices services = fakes.Services();
    NewGameHost host;
    NewGameSettings settings;
    settings.DataFolder = kAssets.toStdString();
    settings.TickCount = services.TickCount;
    settings.Now = services.Now;
    // The pictures change nothing of the game; the trading screens show none.
    settings.CountyPictures = false;
    InitializeNewGame(*game, fakes.Random, fakes.Plots, host, settings);
    // What start-up sets after it: the voices by their default setting, the charts over the entire
    // game, no warning arrow lit.
    game->VoiceMode = VoicesFromSetting(kVoicesDefault).Mode;
    game->ChartSpan = ChartSpanCode::EntireTime;
    game->WarningArrowState = WarningArrowCode::NoneLit;
    return game;
}

}  // namespace

std::unique_ptr<GameState> StartingGame() {
    // A function-local static, so initialization runs only on the first call. Each caller gets its
    // own copy through GameState's copy constructor, so a test can change its game without
    // touching another's.
    static const std::unique_ptr<GameState> made = MakeStartingGame();
    return std::make_unique<GameState>(*made);
}

TradingOnHost::TradingOnHost(int16_t place) : game_(StartingGame()) {
    // The data folder is set before the screen is built. The destructor clears it again.
    SetDataFolder(kAssets);
    host_ = std::make_unique<FakeScreenHost>(*game_, ShellServices{});
    host_->Fader = &fader_;
    host_->Place = place;
    const int number = TradingChartNumber(place);
    chart_ = MakeTrendChart(number);
    const BuiltScreen built = BuildTradingScreen(*host_, place, chart_);
    screen_ = static_cast<TradingScreen*>(built.Screen);
    // Parenting the screen to the host's window puts it on screen and lets Get find its controls
    // with findChild.
    screen_->setParent(&Window());
    procedures_ = built.Procedures;
    // As the window installs the screen: its Close button cancels, its chart is registered and laid out
    // by the new game.
    host_->SetCloseButton(place, built.CloseButton);
    host_->RegisterChart(number, chart_);
    ChartControlSet charts{};
    charts[static_cast<std::size_t>(number)] = chart_;
    InitChartLayout(charts);
    // Clears the calls the setup made, so they can't show up in test assertions or in ShownHelp.
    host_->Log.clear();
}

TradingOnHost::~TradingOnHost() {
    // Deleting the screen before the host removes it from the window's children. Qt's QObject
    // destructor unparents it, so destroying the window doesn't delete it a second time.
    delete screen_;
    host_.reset();
    SetDataFolder(QString());
}

void TradingOnHost::Open() {
    if (!shown_) {
        shown_ = true;
        Window().show();
        // Only a window that never gets exposed fails the test. The result of waiting for
        // activation is ignored.
        if (!QTest::qWaitForWindowExposed(&Window())) QTest::qFail("the window never showed", __FILE__, __LINE__);
        Window().activateWindow();
        (void)QTest::qWaitForWindowActive(&Window());
    }
    Refresh();
}

void TradingOnHost::Refresh() {
    // Runs only when the build supplied a Refresh procedure, and goes through the host's Guarded
    // call.
    if (procedures_.Refresh) host_->Guarded(kFiguresNotShown, procedures_.Refresh);
}

void TradingOnHost::Cancel() {
    if (procedures_.Cancel) procedures_.Cancel();
}

int TradingOnHost::Mode() { return screen_->Flow().Mode(); }

QString TradingOnHost::Text(const QString& name) {
    auto* label = Get<QLabel>(name);
    return label != nullptr ? label->text() : QString();
}

int32_t TradingOnHost::Colour(const QString& name) {
    auto* label = Get<QLabel>(name);
    return label != nullptr ? WarningFader::LabelColour(*label) : -1;
}

QPoint TradingOnHost::At(QWidget* control, QPoint inside) { return PointOf(Window(), control, inside); }

void TradingOnHost::Click(const QString& name, Qt::MouseButton button) {
    // A missing control has already logged a warning in Get, and nothing is clicked. The point
    // comes from At with its default inside point.
    if (QWidget* control = Get(name)) QTest::mouseClick(Window().windowHandle(), button, {}, At(control));
}

void TradingOnHost::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
}

void TradingOnHost::Type(const QString& text) {
    // Each character is sent as its Latin-1 value. QChar::toLatin1 gives 0 for characters outside
    // Latin-1.
    for (const QChar c : text) QTest::keyClick(Window().windowHandle(), c.toLatin1());
}

// For "250": the digits are typed, Home moves the caret to the front, and "-" then gives "-250".
void TradingOnHost::TypeNegative(const QString& digits) {
    Type(digits);
    Key(Qt::Key_Home);
    Type(QStringLiteral("-"));
}

QString TradingOnHost::ShownHelp() const {
    // Scans from the newest entry. A log of "help Buy", "hide help" returns "", while "hide help",
    // "help Sell" returns "Sell". mid(5) drops the five characters of "help ".
    for (auto entry = host_->Log.crbegin(); entry != host_->Log.crend(); ++entry) {
        if (*entry == QStringLiteral("hide help")) return QString();
        if (entry->startsWith(QStringLiteral("help "))) return entry->mid(5);
    }
    return QString();
}

QString TradingOnHost::HelpOf(const QString& name) {
    // Reads whatever the right click left in the log, which still holds every entry since setup.
    Click(name, Qt::RightButton);
    return ShownHelp();
}

}  // namespace gusherton::testing
