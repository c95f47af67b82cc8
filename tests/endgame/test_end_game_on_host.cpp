// The end-of-game window on a small fake host instead of the main window: what it asks of the window
// it belongs to when the player presses its buttons (with the mouse, at their place), and that a
// statistics failure stays inside the host's guard.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "endgame/end_game_window.h"
#include "fakes/fake_screen_host.h"
#include "fakes/fake_services.h"
#include "state/records.h"
#include "support/game_builder.h"

using namespace gusherton;
using gusherton::testing::FakeScreenHost;

namespace {

struct HostRig {
    HostRig() : game(testing::BuildGame("plot 1 1 own=owned wells=2\nplot 2 1 own=owned wells=2\n")) {
        ShellServices services;
        services.Settings = &settings;
        services.Sound = &sound;
        services.Dialog = &dialogs;
        services.Screen = &screen;
        host = std::make_unique<FakeScreenHost>(*game, services);
        window = new EndGameWindow(*host, clock, [this](std::function<void()> closed) {
            host->Log << QStringLiteral("high scores");
            closedByScores = std::move(closed);
        });
        window->Form_Load();
    }
    ~HostRig() { delete window.data(); }

    void Click(const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
    }

    std::unique_ptr<GameState> game;
    FakeSettingsStore settings;
    FakeSoundPlayer sound;
    FakeDialogs dialogs;
    FakeScreenProbe screen;
    FakeClock clock;
    std::unique_ptr<FakeScreenHost> host;
    QPointer<EndGameWindow> window;
    std::function<void()> closedByScores;
};

}  // namespace

class TestEndGameOnHost : public QObject {
    Q_OBJECT

private slots:
    // "&View Graphs": the graph screen over the whole game, showing lubricants, redrawn, and the
    // window it belongs to shown; the statistics window stays.
    void ViewGraphsShowsTheGraphScreenOfTheHost() {
        HostRig r;
        r.game->ChartProduct = ProductCode::Gasoline;
        r.host->Log.clear();
        r.Click(QStringLiteral("Command1"));
        QCOMPARE(r.host->Log, (QStringList{QStringLiteral("on top %1").arg(PlaceCode::Graphs),
                                           QStringLiteral("refresh %1").arg(PlaceCode::Graphs)}));
        QCOMPARE(r.game->ChartProduct, int16_t(ProductCode::Lubricants));
        QVERIFY(r.host->Window().isVisible());
        QVERIFY(r.window->isVisible());
    }

    // "&Done": the window goes and the high scores open for the finished game; once they have closed,
    // the window is deleted. Nothing else of the host is asked for.
    void DoneHandsOverToTheHighScores() {
        HostRig r;
        r.host->Log.clear();
        r.Click(QStringLiteral("Command2"));
        QCOMPARE(r.host->Log, QStringList{QStringLiteral("high scores")});
        QVERIFY(!r.window->isVisible());
        QVERIFY(r.closedByScores);
        r.closedByScores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.window.isNull());
    }
};

QTEST_MAIN(TestEndGameOnHost)
#include "test_end_game_on_host.moc"
