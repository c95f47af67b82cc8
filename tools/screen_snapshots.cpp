// screen_snapshots: a picture of every screen and window of the game in the states a player meets
// them, for showing that a change to the code leaves every pixel as it was.
//
//   QT_QPA_PLATFORM=offscreen screen_snapshots OUTPUT_FOLDER
//
// The real window on fake services (a seeded game, fixed clocks, scripted dialogs), driven through
// the window as a player drives it: the main menu's buttons, the screens' start buttons and map
// options, the magnifier, the menus, a right click for a help balloon, two months, the sale and the
// end of the game. Each picture is the window drawn by itself (QWidget::grab), so it does not depend
// on a window system; two runs of the same build give the same files.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/program.h"
#include "endgame/end_game_window.h"
#include "endgame/end_of_game.h"
#include "fakes/fake_services.h"
#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "state/game_state.h"
#include "state/records.h"

using namespace gusherton;

namespace {

QString folder;
int failures = 0;

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void Shot(QWidget* window, const QString& name) {
    Settle();
    if (window == nullptr || !window->isVisible()) {
        std::fprintf(stderr, "screen_snapshots: %s is not shown\n", qPrintable(name));
        ++failures;
        return;
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().toImage().save(path)) {
        std::fprintf(stderr, "screen_snapshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible()) return top;
    }
    return nullptr;
}

// A left (or right) click in the middle of the control named `name`, sent to its window there.
void Click(QWidget* window, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    auto* control = window->findChild<QWidget*>(name);
    if (control == nullptr || !control->isVisible()) {
        std::fprintf(stderr, "screen_snapshots: no control %s to click\n", qPrintable(name));
        ++failures;
        return;
    }
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseClick(window->windowHandle(), button, {}, at);
    Settle();
}

void Menu(MainWindow& main, int button) {
    QWidget* menu = main.findChild<QWidget*>(QStringLiteral("pctMainMenu"));
    if (menu->isHidden()) Click(&main, QStringLiteral("cmdShowMainMenu(%1)").arg(main.CurrentPlace()));
    const QPoint at = menu->mapTo(&main, QPoint(100, 44 * button + 21));
    QTest::mouseMove(main.windowHandle(), at + QPoint(1, 1));
    QTest::mouseMove(main.windowHandle(), at);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, at);
    Settle();
}

void Key(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
    Settle();
}

void Trigger(MainWindow& main, const char* action) {
    if (auto* entry = main.findChild<QAction*>(QString::fromLatin1(action))) entry->trigger();
    Settle();
}

// The shown screen's start buttons (those that open an operation), in their order on the screen.
QList<QPushButton*> StartButtons(MainWindow& main) {
    QList<QPushButton*> found;
    for (int place = 1; place < kPlaceCount; ++place) {
        QWidget* screen = main.Place(place);
        if (screen == nullptr || !screen->isVisible()) continue;
        for (QPushButton* button : screen->findChildren<QPushButton*>()) {
            const bool start = button->text().endsWith(QLatin1String("...")) ||
                               button->objectName() == QLatin1String("cmdBnkApply") ||
                               button->objectName() == QLatin1String("cmdBnkPayment");
            if (button->isVisible() && button->isEnabled() && start) found.append(button);
        }
    }
    return found;
}

// Runs `then` once the modal window that `open` opens shows, from within its own event loop.
void WhenModal(const std::function<void()>& open, const std::function<void(QWidget*)>& then) {
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&watch, then] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        watch.stop();
        then(modal);
    });
    watch.start();
    open();
    if (watch.isActive()) {
        std::fprintf(stderr, "screen_snapshots: no modal window opened\n");
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_snapshots OUTPUT_FOLDER\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));

    FakeShellServices fakes;
    FakeClock& clock = fakes.Clock;
    FakeHttpTransfer transfer;
    std::unique_ptr<GameState> game = GameState::Create();
    // The program on the fakes, without the quit signals; what its first paint sets off runs now.
    const std::unique_ptr<Program> program = ComposeProgram(*game, fakes.ForProgram(&transfer), {.QuitSignals = false});
    if (!program->Start()) return 1;
    MainWindow& main = program->Window();
    MessagesAndHelp* messages = program->Messages();
    main.RunAfterShownCalls();
    main.move(0, 0);
    game->Cash[game->CurrentMonth] = 2000000;

    Shot(TopLevel(QStringLiteral("frmSplash")), QStringLiteral("00_splash"));
    if (QWidget* splash = TopLevel(QStringLiteral("frmSplash"))) splash->close();
    Settle();
    Shot(&main, QStringLiteral("01_home"));

    // Every screen of the main menu, and each of its operations open.
    for (int button = 0; button <= 7; ++button) {
        Menu(main, button);
        Shot(&main, QStringLiteral("02_menu%1").arg(button));
        const QList<QPushButton*> starts = StartButtons(main);
        for (int s = 0; s < starts.size(); ++s) {
            starts[s]->click();
            Settle();
            Shot(&main, QStringLiteral("02_menu%1_operation%2").arg(button).arg(s));
            Key(&main, Qt::Key_Escape);
        }
        if (button == 3) {
            // A county's land plots: every map type, and the survey open.
            Click(&main, QStringLiteral("pctCounties(0)"));
            Shot(&main, QStringLiteral("03_land"));
            for (int type = 0; type < 5; ++type) {
                Click(&main, QStringLiteral("optMap(%1)").arg(type));
                Shot(&main, QStringLiteral("03_land_map%1").arg(type));
            }
            Click(&main, QStringLiteral("optDoSurvey"));
            Shot(&main, QStringLiteral("03_land_survey"));
            Key(&main, Qt::Key_Escape);
        }
        if (button == 7) {
            Click(&main, QStringLiteral("imgMagChart"));
            Shot(&main, QStringLiteral("04_graph_enlarged"));
            Shot(TopLevel(QStringLiteral("frmLegend")), QStringLiteral("04_legend"));
            Click(&main, QStringLiteral("imgMagChart"));
            WhenModal([&main] { Click(&main, QStringLiteral("imgAddGS")); },
                      [](QWidget* dialog) {
                          Shot(dialog, QStringLiteral("04_add_graph_set"));
                          if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
                      });
        }
    }
    Menu(main, 7);
    Click(&main, QStringLiteral("cmdClose(7)"));

    // A help balloon, grown to its place.
    Click(&main, QStringLiteral("pctMainMenu"), Qt::RightButton);
    for (int i = 0; i < 40; ++i) {
        clock.Advance(20);
        messages->Balloon().Tick();
    }
    Shot(&main, QStringLiteral("05_help_balloon"));
    Click(&main, QStringLiteral("pctHelp"));

    // The windows of the menus.
    Trigger(main, "mnuViewHS");
    Shot(TopLevel(QStringLiteral("frmHighScores")), QStringLiteral("06_high_scores"));
    if (QWidget* scores = TopLevel(QStringLiteral("frmHighScores"))) Click(scores, QStringLiteral("Command1"));
    Trigger(main, "mnuINetSetup");
    Shot(TopLevel(QStringLiteral("frmInetSetup")), QStringLiteral("06_internet_setup"));
    if (auto* setup = qobject_cast<QDialog*>(TopLevel(QStringLiteral("frmInetSetup")))) setup->reject();
    Settle();
    Trigger(main, "mnuContents");
    Shot(TopLevel(QStringLiteral("frmHelp")), QStringLiteral("06_guide"));
    if (QWidget* guide = TopLevel(QStringLiteral("frmHelp"))) guide->close();
    Trigger(main, "mnuAbout");
    Shot(TopLevel(QStringLiteral("frmSplash")), QStringLiteral("06_about"));
    if (QWidget* about = TopLevel(QStringLiteral("frmSplash"))) {
        // A click anywhere on it closes it.
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        Settle();
    }

    // Two months, the bank's screen after them, and the home screen with the month's warnings.
    Menu(main, 8);
    Menu(main, 8);
    Shot(&main, QStringLiteral("07_home_month3"));
    Menu(main, 6);
    Shot(&main, QStringLiteral("07_bank_month3"));

    // The sale: the end of the game with its bars run out, its graphs, then the high scores.
    fakes.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
    Menu(main, 9);
    // The bars run to their ends, step by step on the fake clock.
    if (auto* end = qobject_cast<EndGameWindow*>(TopLevel(QStringLiteral("frmEndGame")))) {
        for (int step = 0; step < 100000 && end->Animating(); ++step) {
            clock.Advance(kBarStepMilliseconds);
            end->Tick();
        }
    }
    Shot(TopLevel(QStringLiteral("frmEndGame")), QStringLiteral("08_end_game"));
    if (QWidget* end = TopLevel(QStringLiteral("frmEndGame"))) Click(end, QStringLiteral("Command1"));
    Shot(&main, QStringLiteral("08_end_game_graphs"));
    fakes.Dialogs.AnswerInputBox(QStringLiteral("Tester"));
    if (QWidget* end = TopLevel(QStringLiteral("frmEndGame"))) Click(end, QStringLiteral("Command2"));
    Shot(TopLevel(QStringLiteral("frmHighScores")), QStringLiteral("08_high_scores_after_the_game"));
    return failures == 0 ? 0 : 1;
}
