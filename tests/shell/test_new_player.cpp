// A new player's sessions, on the real window with fake services. The first: start, close the splash,
// open every screen from the main menu, import crude and refine gasoline through the screens, play two
// months of a seeded game selling the gasoline after the first, browse the warnings, ask for a help
// balloon, work a plot from survey to sale, store a graph set and meet its review the next month,
// save, load and leave with Yes. The second: a few months, sell out, the statistics and the graphs,
// then the high scores with the player's name, and exit.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "endgame/end_game_display.h"
#include "endgame/end_of_game.h"
#include "numeric/number_format.h"
#include "platform/curl_http_transfer.h"
#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "state/records.h"
#include "support/http_test_server.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// --- The facilities: a refinery and storage units bought one month and sold the next ----------------

// What the player held before the purchases.
struct FacilitiesHeld {
    int32_t Refineries = 0;
    int32_t StorageUnits = 0;
};

// A main-menu button, the menu shown over the home screen.
void OpenFromMenu(MainWindow& w, int button) {
    QWidget* menu = MainMenuOf(w);
    const QPoint at(100, 44 * button + 21);
    MoveMouse(menu, at);
    PressMouse(menu, at, Qt::LeftButton);
    ReleaseMouse(menu, at, Qt::LeftButton);
}

// A click in the middle of a shown button, and an amount typed over the prompt's selected maximum and
// confirmed with Return, all sent to the window.
void PressOnScreen(MainWindow& w, const char* name) {
    auto* button = Find<QPushButton>(&w, QLatin1String(name));
    QVERIFY2(button != nullptr && button->isVisible(), name);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, button->mapTo(&w, button->rect().center()));
}
void TypeOrder(MainWindow& w, const char* prompt, const QString& amount) {
    auto* box = Find<QLineEdit>(&w, QLatin1String(prompt));
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(box->selectedText(), box->text());
    for (const QChar c : amount) QTest::keyClick(w.windowHandle(), c.toLatin1());
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
}

// From the home screen: one refinery and two storage units bought through their screens, paid at once.
void BuyFacilities(MainWindow& w, FacilitiesHeld& held) {
    GameState& game = w.GameToChange();
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    held = {game.Refineries[m], game.StorageUnits[m]};
    game.Cash[m] += market.RefineryCost + 2.0 * market.StorageUnitCost;  // enough for the three
    const double cash = game.Cash[m];
    OpenFromMenu(w, 4);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refineries));
    PressOnScreen(w, "cmdBuyRef");
    TypeOrder(w, "txtBsrPrompt", QStringLiteral("1"));
    QCOMPARE(market.RefineriesBought, 1);
    QCOMPARE(OperationMode(w, PlaceCode::Refineries), 0);
    PressOnScreen(w, "cmdClose(3)");
    OpenFromMenu(w, 5);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::StorageUnits));
    PressOnScreen(w, "cmdBuyStor");
    TypeOrder(w, "txtBssuPrompt", QStringLiteral("2"));
    QCOMPARE(market.StorageUnitsBought, 2);
    QCOMPARE(game.Cash[m], cash - market.RefineryCost - 2.0 * market.StorageUnitCost);
    QCOMPARE(game.Refineries[m], held.Refineries);  // delivered by the turn
    PressOnScreen(w, "cmdClose(4)");
}

// The next month, from the home screen: the units have come; a refinery and a storage unit sold again,
// gone at once (the storage unit with its 15,000,000 gallons of free storage).
void SellFacilities(MainWindow& w, const FacilitiesHeld& held) {
    const GameState& game = w.Game();
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    QCOMPARE(game.Refineries[m], held.Refineries + 1);
    QCOMPARE(game.StorageUnits[m], held.StorageUnits + 2);
    OpenFromMenu(w, 4);
    PressOnScreen(w, "cmdSelRef");
    QCOMPARE(Find<QLineEdit>(&w, QStringLiteral("txtBsrPrompt"))->text(), QString::number(held.Refineries + 1));
    TypeOrder(w, "txtBsrPrompt", QStringLiteral("1"));
    QCOMPARE(game.Refineries[m], held.Refineries);
    QCOMPARE(market.RefineriesSold, 1);
    PressOnScreen(w, "cmdClose(3)");
    OpenFromMenu(w, 5);
    PressOnScreen(w, "cmdSelStor");
    const TaggedNumber free = game.StorageAvailable[m];
    TypeOrder(w, "txtBssuPrompt", QStringLiteral("1"));
    QCOMPARE(game.StorageUnits[m], held.StorageUnits + 1);
    QCOMPARE(market.StorageUnitsSold, 1);
    QCOMPARE(game.StorageAvailable[m].ToDouble(), free.ToDouble() - 15000000.0);
    QCOMPARE(Find<QLabel>(&w, QStringLiteral("lblBuySelStor(11)"))->text(), QStringLiteral("1"));
    PressOnScreen(w, "cmdClose(4)");
}

// The bank, through the screen: a loan taken this month, paid out by the turn that `menu`(8) plays,
// and paid back whole the next month. `menu` presses a main-menu button.
void BorrowAndRepayOverATurn(MainWindow& w, const std::function<void(int)>& menu) {
    const GameState& game = w.Game();
    const auto press = [&](const char* name) {
        auto* button = Find<QPushButton>(&w, QLatin1String(name));
        QVERIFY2(button != nullptr && button->isVisible(), name);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, button->mapTo(&w, button->rect().center()));
    };
    const auto bank = [&](int index) { return Find<QLabel>(&w, QStringLiteral("lblBank(%1)").arg(index))->text(); };
    auto* prompt = Find<QLineEdit>(&w, QStringLiteral("txtBnkPrompt"));
    QVERIFY(prompt != nullptr);

    const int16_t taken = game.CurrentMonth;
    const double cashBefore = game.Cash[taken];
    menu(6);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Bank));
    QCOMPARE(bank(3), QStringLiteral("0"));
    press("cmdBnkApply");
    QVERIFY(prompt->isVisible());
    QTest::keyClicks(prompt, QStringLiteral("100000"));
    QCOMPARE(Find<QLabel>(&w, QStringLiteral("lblBank(15)"))->text(), QStringLiteral("$5,000"));
    QTest::keyClick(prompt, Qt::Key_Return);
    QCOMPARE(int(game.LoanCount), 1);
    QCOMPARE(game.Loans[1].Balance, 100000.0);
    QCOMPARE(OperationMode(w, PlaceCode::Bank), 0);
    QCOMPARE(bank(8), QStringLiteral("$100,000"));
    press("cmdClose(8)");

    menu(8);
    const int16_t next = game.CurrentMonth;
    QCOMPARE(int(next), taken + 1);
    QCOMPARE(game.Loans[1].ProcessingFee, 0.0);
    menu(6);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Bank));
    press("cmdBnkPayment");
    QCOMPARE(prompt->text(), QStringLiteral("100,000"));
    const double cash = game.Cash[next];
    QVERIFY2(cash >= 100000 && cash >= cashBefore, qPrintable(QString::number(cash)));
    QTest::keyClick(prompt, Qt::Key_Return);
    QCOMPARE(game.Loans[1].Balance, 0.0);
    QCOMPARE(game.Cash[next], cash - 100000);
    QCOMPARE(game.TotalDebt[next], 0.0);
    QCOMPARE(bank(8), QStringLiteral("$0"));
    press("cmdClose(8)");
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
}

}  // namespace

class TestNewPlayer : public QObject {
    Q_OBJECT

private slots:
    void FirstSession() {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        ShellRig rig;
        QVERIFY2(rig.Start(false), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        FakeClock clock;
        MessagesAndHelp messages(w, clock, QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        w.AddHooks(messages.Hooks());

        // The splash closes with a click once the new game is built.
        QVERIFY(w.Splash() != nullptr);
        w.Splash()->close();
        QVERIFY(w.Splash() == nullptr || !w.Splash()->isVisible());

        // Every main-menu button but Advance Turn (8) and Sell Out (9) opens its screen; Close returns.
        auto click = [&](int button) {
            // The player moves onto the button's row of the menu, presses and releases.
            QWidget* menu = MainMenuOf(w);
            const QPoint at(100, 44 * button + 21);
            MoveMouse(menu, at);
            PressMouse(menu, at, Qt::LeftButton);
            ReleaseMouse(menu, at, Qt::LeftButton);
        };
        for (int button = 0; button <= 7; ++button) {
            click(button);
            QVERIFY2(w.CurrentPlace() != PlaceCode::Home, qPrintable(QString::number(button)));
            QVERIFY(w.Place(w.CurrentPlace())->isVisible());
            PressCloseButton(w);
            QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
        }

        // Imports crude and refines gasoline through the screens, then next month sells what came in.
        const GameState& played = w.Game();
        const int16_t first = played.CurrentMonth;
        auto pressButton = [&](const char* name) {
            auto* button = Find<QPushButton>(&w, QLatin1String(name));
            QVERIFY2(button != nullptr && button->isVisible(), name);
            const QPoint at = button->mapTo(&w, QPoint(6, 6));
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
        };
        auto type = [&](const char* prompt, const QString& text) {
            auto* box = Find<QLineEdit>(&w, QLatin1String(prompt));
            QVERIFY(box != nullptr && box->isVisible());
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
        click(0);
        pressButton("cmdImpCrude");
        type("txtIecPrompt", QStringLiteral("1000"));
        QCOMPARE(played.CrudeMarket[first].CrudeImported, 1000);
        QCOMPARE(OperationMode(w, PlaceCode::ImportExport), 0);
        pressButton("cmdClose(0)");
        click(1);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refine));
        pressButton("cmdRefGas");
        type("txtRefPrompt", QStringLiteral("2000"));
        QCOMPARE(played.Product(first, ProductCode::Gasoline).ToRefine, 2000);
        pressButton("cmdClose(1)");
        FacilitiesHeld held;
        BuyFacilities(w, held);
        if (QTest::currentTestFailed()) return;

        // Two months.
        const int16_t month = w.Game().CurrentMonth;
        click(8);
        QVERIFY(played.Product(month + 1, ProductCode::Gasoline).InStock >= 2000);
        SellFacilities(w, held);
        if (QTest::currentTestFailed()) return;
        click(2);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Sell));
        pressButton("cmdSelGas");
        type("txtSelPrompt", QStringLiteral("1500"));
        QCOMPARE(played.Product(month + 1, ProductCode::Gasoline).ToSell, 1500);
        pressButton("cmdClose(2)");
        BorrowAndRepayOverATurn(w, click);  // the bank's steps play the month's turn
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(w.Game().CurrentMonth), month + 2);

        // The warnings of the second month, browsed with the next arrow (a quiet month has none, and the
        // arrow then changes nothing).
        GameState& game = w.GameToChange();
        ImageControl* next = w.Home()->Arrow(QStringLiteral("imgWarnArUp2"));
        const QString shown = w.Home()->MainWarning()->text();
        PressMouse(next, QPoint(3, 3), Qt::LeftButton);
        ReleaseMouse(next, QPoint(3, 3), Qt::LeftButton);
        QVERIFY(!next->isHidden());
        if (game.WarningCount > 1) {
            QCOMPARE(int(game.CurrentWarning), 2);
            QCOMPARE(w.Home()->MainWarning()->text(), QString::fromStdString(game.Warnings[2]));
        } else {
            QCOMPARE(w.Home()->MainWarning()->text(), shown);
        }

        // A help balloon on the net worth.
        ReleaseMouse(Find<QWidget>(&w, QStringLiteral("mainLabel11")), QPoint(2, 2), Qt::RightButton);
        for (int i = 0; i <= HelpBalloon::kZoomSteps; ++i) {
            clock.Advance(HelpBalloon::kStepMilliseconds);
            messages.Balloon().Tick();
        }
        QVERIFY(!messages.Balloon().pctHelp()->isHidden());
        QVERIFY(messages.Balloon().lblHelp()->text().startsWith(QStringLiteral("Your current net worth.")));

        // A plot from survey to sale, through the land screens' own controls.
        const auto clickAt = [&](QWidget* widget, QPoint at) {
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&w, at));
        };
        const auto clickNamed = [&](const char* name) {
            QWidget* control = Find<QWidget>(&w, QString::fromLatin1(name));
            QVERIFY2(control != nullptr && control->isVisible(), name);
            clickAt(control, QPoint(control->width() / 2, control->height() / 2));
        };
        // The main menu hides behind a screen until its Toggle Main Menu button shows it.
        const auto menuButton = [&](int button) {
            if (MainMenuOf(w)->isHidden())
                clickNamed(qPrintable(QStringLiteral("cmdShowMainMenu(%1)").arg(w.CurrentPlace())));
            click(button);
        };
        // The menu stays over the left of the map after the turn; the player toggles it away again.
        const auto advance = [&] {
            menuButton(8);
            if (!MainMenuOf(w)->isHidden() && w.CurrentPlace() != PlaceCode::Home)
                clickNamed(qPrintable(QStringLiteral("cmdShowMainMenu(%1)").arg(w.CurrentPlace())));
        };
        const auto openCounty = [&] {
            menuButton(3);
            QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::CountyOverview));
            clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
            QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::LandPlotMap));
        };
        const auto status = [&] { return Find<QLabel>(&w, QStringLiteral("lblLandPlot(12)"))->text(); };
        const auto ownedInBox = [&] { return Find<QLabel>(&w, QStringLiteral("lblPlotsSale(1)"))->text(); };
        // A figure of county 2's box, as a number.
        const auto inBox = [&](const char* label) {
            return Find<QLabel>(&w, QStringLiteral("%1(1)").arg(QLatin1String(label)))
                ->text()
                .remove(u',')
                .toLongLong();
        };
        CountyRecord& county = game.Counties[2];
        // A plot of county 2 that is for sale, and a point on it.
        int plot = 0;
        QPoint onPlot;
        for (int y = 0; y < kMapHeight && plot == 0; ++y) {
            for (int x = 0; x < kMapWidth && plot == 0; ++x) {
                const int p = county.BlockAt(x, y);
                if (p > 1 && county.SurveyState[p] == SurveyStateCode::NotSurveyed &&
                    county.OwnState[p] == OwnStateCode::NotOwned) {
                    plot = p;
                    onPlot = QPoint(4 * x + 2, 4 * y + 2);
                }
            }
        }
        QVERIFY(plot > 0);
        game.Cash[game.CurrentMonth] = 1e9;  // enough for any plot
        menuButton(3);
        const QString ownedBefore = ownedInBox();
        const int64_t wellsBefore = inBox("lblWellsOwned");
        const int64_t rateBefore = inBox("lblDepletionRate");
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        QWidget* map = Find<QWidget>(&w, QStringLiteral("pctLandPlot"));
        clickAt(map, onPlot);
        QCOMPARE(status(), QStringLiteral("For Sale"));
        clickNamed("optDoSurvey");
        clickNamed("cmdLPOK");
        QCOMPARE(status(), QStringLiteral("For Sale / Surveying"));
        advance();
        clickAt(map, onPlot);
        QCOMPARE(status(), QStringLiteral("For Sale / Surveyed"));
        clickNamed("optDoPurchasePlot");
        clickNamed("cmdLPOK");
        QCOMPARE(status(), QStringLiteral("For Sale / Purchasing"));
        clickNamed("cmdSelDiffCounty");
        QCOMPARE(ownedInBox(), QString::number(ownedBefore.toInt() + 1));
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        advance();
        clickAt(map, onPlot);
        QCOMPARE(status(), QStringLiteral("Purchased / Unimproved"));
        clickNamed("optDoDrillWells");
        auto* wells = Find<QLineEdit>(&w, QStringLiteral("txtDrillWellPrompt"));
        wells->selectAll();
        QTest::keyClicks(wells, QStringLiteral("3"));
        QTest::keyClick(wells, Qt::Key_Return);
        QCOMPARE(county.DrillOrder[plot], 3);
        // Ordered wells are drilled by the turn: the box shows none of them yet.
        clickNamed("cmdSelDiffCounty");
        QCOMPARE(ownedInBox(), QString::number(ownedBefore.toInt() + 1));
        QCOMPARE(inBox("lblWellsOwned"), wellsBefore);
        QCOMPARE(inBox("lblDepletionRate"), rateBefore);
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        advance();
        // After the turn the box counts the wells that struck oil and what they pump.
        menuButton(3);
        const int64_t struck = county.Wells[plot];
        QVERIFY(struck >= 0 && struck <= 3);
        QCOMPARE(inBox("lblWellsOwned"), wellsBefore + struck);
        QCOMPARE(inBox("lblDepletionRate"),
                 rateBefore + std::min<int64_t>(struck * county.PumpingRate[plot], county.ReservesRemaining[plot]));
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        clickAt(map, onPlot);
        QVERIFY(status().startsWith(QStringLiteral("Purchased / ")));
        clickNamed("optDoSellPlot");
        clickNamed("cmdLPOK");
        QCOMPARE(county.SaleState[plot], SaleStateCode::FindingBuyer);
        advance();
        advance();
        openCounty();
        clickAt(map, onPlot);
        QCOMPARE(status(), QStringLiteral("Sold"));
        clickNamed("cmdSelDiffCounty");
        QCOMPARE(ownedInBox(), ownedBefore);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::CountyOverview));
        PressCloseButton(w);

        // Graphs: two items ticked, stored as a set shown at every turn; the next month opens its review.
        click(7);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Graphs));
        QWidget* graphs = w.Place(PlaceCode::Graphs);
        const auto press = [&](QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
            const QPoint at = control->mapTo(&w, QPoint(8, control->height() / 2));
            QTest::mousePress(w.windowHandle(), button, {}, at);
            QTest::mouseRelease(w.windowHandle(), button, {}, at);
        };
        press(Find(graphs, QStringLiteral("optChartGroups(0)")));
        press(Find(graphs, QStringLiteral("chkGeneralCharts(0)")));
        press(Find(graphs, QStringLiteral("chkGeneralCharts(1)")));
        QVERIFY(!Find(graphs, QStringLiteral("lblLegend(1)"))->isHidden());
        auto* poll = new QTimer(&w);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, [poll] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->objectName() != QStringLiteral("frmAddGS")) return;
            poll->stop();
            QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("F"));
            QApplication::sendEvent(Find(dialog, QStringLiteral("txtGSName")), &f);
            QKeyEvent i(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
            QApplication::sendEvent(Find(dialog, QStringLiteral("txtGSName")), &i);
            QWidget* ok = Find(dialog, QStringLiteral("cmdOK"));
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, ok->mapTo(dialog, ok->rect().center()));
        });
        {
            QWidget* add = Find(graphs, QStringLiteral("imgAddGS"));
            const QPoint at = add->mapTo(&w, add->rect().center());
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
            poll->start();
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(int(game.GraphSetCount), 1);
        QCOMPARE(QString::fromStdString(game.GraphSets[1].Name), QStringLiteral("Fi"));
        PressCloseButton(w);
        click(8);
        QCOMPARE(int(w.Game().CurrentMonth), month + 8);
        for (int place = 0; place < kPlaceCount; ++place)
            QCOMPARE(w.Place(place)->isHidden(), place != PlaceCode::Graphs);
        QVERIFY(MainMenuOf(w)->isHidden());
        QCOMPARE(Find<QLabel>(graphs, QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("Fi"));
        QVERIFY(!Find(graphs, QStringLiteral("TheLabel(139)"))->isHidden());
        QCOMPARE(Find(graphs, QStringLiteral("MSChart6"))->geometry(), QRect(8, 40, 617, 385));
        QWidget* legend = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("frmLegend") && !top->isHidden()) legend = top;
        }
        QVERIFY(legend != nullptr);
        int rows = 0;
        for (int r = 0; r < 6; ++r) rows += Find(legend, QStringLiteral("lblLegend(%1)").arg(r))->isHidden() ? 0 : 1;
        QCOMPARE(rows, 2);
        press(Find(graphs, QStringLiteral("cmdCloseGS")));
        QVERIFY(!w.Place(PlaceCode::Home)->isHidden());
        QVERIFY(!MainMenuOf(w)->isHidden());
        QVERIFY(legend->isHidden());

        // Save, play on, load the saved month back.
        const QString file = files.filePath(QStringLiteral("first.sav"));
        rig.Dialogs.AnswerFileDialog(file);
        MenuEntry(w, QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(QString::fromStdString(w.Game().SaveFileName), file);
        QVERIFY(QFileInfo::exists(file));
        click(8);
        QCOMPARE(int(w.Game().CurrentMonth), month + 9);
        rig.Dialogs.AnswerFileDialog(file);
        MenuEntry(w, QStringLiteral("mnuLoad"))->trigger();
        QCOMPARE(int(w.Game().CurrentMonth), month + 8);
        QVERIFY(!w.Place(PlaceCode::Home)->isHidden());

        // Exit with Yes: the game is saved again to its file and the program ends.
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        MenuEntry(w, QStringLiteral("mnuExit"))->trigger();
        QVERIFY(w.Unloaded());
        QCOMPARE(rig.QuitCount, 1);
    }

    void SecondSessionSellsOutToTheHighScores() {
        // The high-score server: the local test server on 127.0.0.1.
        gusherton::testing::ClearProxyEnvironment();
        gusherton::testing::HttpTestServer server;
        QVERIFY(server.Listen());
        CurlHttpTransfer transfer;
        ShellRig rig({.EndOfGame = true, .Internet = &transfer});
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        EndOfGame* end = rig.EndGame();
        FakeClock& clock = rig.Clock;
        auto click = [&](int button) {
            QWidget* menu = MainMenuOf(w);
            const QPoint at(100, 44 * button + 21);
            MoveMouse(menu, at);
            PressMouse(menu, at, Qt::LeftButton);
            ReleaseMouse(menu, at, Qt::LeftButton);
        };
        // A click sent to a shown window in the middle of one of its buttons.
        auto clickButton = [](QWidget* window, QPushButton* button) {
            QVERIFY(button != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(window, button->rect().center()));
        };

        // Three months, then Sell Out answered Yes.
        for (int month = 0; month < 3; ++month) click(8);
        QCOMPARE(int(w.Game().CurrentMonth), 4);
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        click(9);
        QVERIFY(!w.isVisible());
        EndGameWindow* stats = end->EndGame();
        QVERIFY(stats != nullptr);
        QVERIFY(stats->isVisible());

        // The bars run to their end; the figures are the game's.
        int steps = 0;
        while (stats->Animating() && steps < 1000) {
            clock.Advance(kBarStepMilliseconds);
            stats->Tick();
            ++steps;
        }
        QVERIFY(!stats->Animating());
        const GameState& game = w.Game();
        const auto text = [&](const char* name) { return Find<QLabel>(stats, QLatin1String(name))->text(); };
        QCOMPARE(text("lblGenInfo(0)"), QString::fromStdString(FormatNumber(game.NetWorth[4], "$###,##0.00")));
        for (const LabelText& label : EndGameLabelTexts(stats->Statistics(), 1, 1)) {
            QCOMPARE(Find<QLabel>(stats, QString::fromStdString(label.Name))->text(),
                     QString::fromStdString(label.Text));
        }
        // The starting plot is the only one owned: county 1 holds all the plots.
        QCOMPARE(text("lblCountyInfoPcts(0)"), QStringLiteral("100.00%"));
        QCOMPARE(stats->Trough(0)->LastColumn(), 574);

        // The graphs, and Close back to the statistics.
        clickButton(stats, Find<QPushButton>(stats, QStringLiteral("Command1")));
        QVERIFY(w.isVisible());
        QVERIFY(w.Place(PlaceCode::Graphs)->isVisible());
        clickButton(&w, Find<QPushButton>(w.Place(PlaceCode::Graphs), QStringLiteral("cmdClose(7)")));
        QVERIFY(!w.isVisible());
        QVERIFY(stats->isVisible());

        // Done, a name, and the local list with the new row.
        rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));
        clickButton(stats, Find<QPushButton>(stats, QStringLiteral("Command2")));
        HighScoresWindow* scores = end->HighScores();
        QVERIFY(scores != nullptr);
        QVERIFY(scores->isVisible());
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->text(), QStringLiteral("Wildcatter"));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->autoFillBackground());
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblPlacing"))->text(),
                 QStringLiteral("You have a new high score!  You placed 1st with your score of ") +
                     QString::fromStdString(FormatNumber(game.NetWorth[4], "$###,##0.00")));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblRank"))->isVisible());

        // Update Internet Scores: the new score is posted and placed 2nd among the Internet lists.
        w.GameToChange().HighScoreBaseUrl = (server.Base() + QStringLiteral("/cgi-bin/")).toStdString();
        server.ServeScores({}, "June 3, 2031:1:Gusher King:999999999:May 1, 2031:2:0:");
        rig.Dialogs.ClearRequests();
        clickButton(scores, Find<QPushButton>(scores, QStringLiteral("cmdUpdateIntScores")));
        QTRY_VERIFY_WITH_TIMEOUT(Find<QRadioButton>(scores, QStringLiteral("optInternetScores"))->isChecked(), 15000);
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->text(), QStringLiteral("Gusher King"));
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(1)"))->text(), QStringLiteral("Wildcatter"));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblNames(1)"))->autoFillBackground());
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblPlacing"))->text(),
                 QStringLiteral("You placed 2nd on the Internet with your score of ") +
                     QString::fromStdString(FormatNumber(game.NetWorth[4], "$###,##0.00")));
        QVERIFY(rig.Dialogs.Requests().isEmpty());

        // Exit: the program ends, with no save question.
        rig.Dialogs.ClearRequests();
        QPushButton* exit = Find<QPushButton>(scores, QStringLiteral("Command1"));
        QCOMPARE(exit->text(), QStringLiteral("E&xit Gusherton"));
        clickButton(scores, exit);
        QCOMPARE(rig.QuitCount, 1);
        QVERIFY(w.Unloaded());
        QVERIFY(rig.Dialogs.Requests().isEmpty());
    }
};

QTEST_MAIN(TestNewPlayer)
#include "test_new_player.moc"
