// The trading screens in the real window with fake services: what the window adds to a screen, driven
// as a player does through the main menu, clicks at the controls' places and keys sent to the window.
// The screens installed with their registered and laid-out charts; Return and Escape; leaving a screen
// by its Close button, the main menu or a load; one fader for every screen; the help of the figures,
// captions and options; the message box of a figure beyond the game's numbers; the spoken
// confirmations by the voice mode. Each screen's own behaviour is tested on a small host
// (test_bank_screen.cpp, test_facility_screens.cpp, test_trading_screens.cpp).
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/help_balloon.h"
#include "shell/messages_and_help.h"
#include "shell/picture_button.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/game_comparison.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

struct Rig : PlayingRig {
    QString HelpOf(const QString& control) {
        Click(control, Qt::RightButton);
        FinishZoom();
        return BalloonShown() ? Messages->Balloon().lblHelp()->text() : QString();
    }
    QRect BalloonRect() { return Messages->Balloon().pctHelp()->geometry(); }
    int Place() { return W().CurrentPlace(); }
    // The shown screen has no operation open, as the keys tell with the focus on no button (the
    // player clicks its chart first): Return clicks nothing, and Escape the screen's Close button,
    // which closes it.
    void CheckNoOperationKeys(int chart, const QString& close) {
        QtChartControl* view = Get<LazyChartControl>(QStringLiteral("MSChart%1").arg(chart))->Chart();
        QTest::mouseClick(Handle(), Qt::LeftButton, {}, At(view->viewport(), QPoint(40, 40)));
        QVERIFY(qobject_cast<QPushButton*>(W().focusWidget()) == nullptr);
        QCOMPARE(ButtonsClickedBy(W(), Qt::Key_Return), QStringList{});
        QCOMPARE(ButtonsClickedBy(W(), Qt::Key_Escape), QStringList{close});
        QCOMPARE(Place(), int(PlaceCode::Home));
    }
};

// A trading screen as the window shows it, with an order it refuses and one it books from the game
// its set-up makes.
struct TradingPlace {
    const char* Name;
    int16_t Place;
    int MenuButton, Chart;
    const char* AxisFormat;  // the chart's value axes, as the new game lays them out
    const char *Start, *Ok, *Warning, *Refused, *Refusal, *Booked;
    std::function<void(GameState&)> SetUp;
    std::function<bool(const GameState&)> BookedIt;
};

const std::vector<TradingPlace>& Places() {
    static const std::vector<TradingPlace> places{
        {"import / export", PlaceCode::ImportExport, 0, 3, "$0.000", "cmdImpCrude", "cmdIecOK", "lblIecWarningMessage",
         "334", "You do not have enough money to import that much crude!", "333",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.Cash[m] = 100;
             g.CrudeMarket[m].ImportPrice = 0.3;
             g.CrudeMarket[m].CrudeDemand = TaggedNumber(200.0);
         },
         [](const GameState& g) { return g.CrudeMarket[g.CurrentMonth].CrudeImported == 333; }},
        {"refining", PlaceCode::Refine, 1, 2, "$0.000", "cmdRefGas", "cmdRefOK", "lblRefWarningMessage", "8334",
         "You do not have enough money to refine that much gasoline!", "1000",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.Refineries[m] = 2;
             g.Cash[m] = 1000;
             g.Product(m, 2).RefineCost = 0.12;
             g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
             g.StorageAvailable[m] = TaggedNumber::FromInt32(0);
         },
         [](const GameState& g) { return g.Cash[g.CurrentMonth] == 880.0; }},
        {"selling", PlaceCode::Sell, 2, 1, "$0.000", "cmdSelGas", "cmdSelOK", "lblSelWarningMessage", "501",
         "You do not have that much gasoline to sell!", "500",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
             g.Product(m, 2).MarketPrice = 1.5;
         },
         [](const GameState& g) { return g.Product(g.CurrentMonth, 2).ToSell == 500; }},
        {"refineries", PlaceCode::Refineries, 4, 4, "$###,##0", "cmdBuyRef", "cmdBsrOK", "lblBsrWarningMessage", "4",
         "You do not have enough money to buy that many refineries!", "1",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.Cash[m] = 25000000.5;
             g.FacilityMarket[m].RefineryCost = 8000000;
             g.FacilityMarket[m].RefineriesBought = 0;
         },
         [](const GameState& g) { return g.FacilityMarket[g.CurrentMonth].RefineriesBought == 1; }},
        {"storage units", PlaceCode::StorageUnits, 5, 5, "$###,##0", "cmdBuyStor", "cmdBssuOK", "lblBssuWarningMessage",
         "4", "You do not have enough money to buy that many storage units!", "1",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.Cash[m] = 25000000.5;
             g.FacilityMarket[m].StorageUnitCost = 8000000;
             g.FacilityMarket[m].StorageUnitsBought = 0;
         },
         [](const GameState& g) { return g.FacilityMarket[g.CurrentMonth].StorageUnitsBought == 1; }},
        {"bank", PlaceCode::Bank, 6, 7, "#0.00%", "cmdBnkApply", "cmdBnkOK", "lblBnkWarningMessage", "0",
         "You cannot take out a loan for $0.00!", "1200000",
         [](GameState& g) {
             const int m = g.CurrentMonth;
             g.NetWorth[m] = 4000000;
             g.Cash[m] = 1000000;
             g.CreditRating[m] = CreditRatingCode::AAA;
             g.InterestRate[m] = 0.05f;
             g.TotalDebt[m] = 0;
         },
         [](const GameState& g) { return g.LoanCount == 1 && g.Loans[1].Balance == 1200000.0; }},
    };
    return places;
}

int32_t WarningColour(const TradingPlace& p) {
    return p.Place == PlaceCode::StorageUnits ? kWarningDarkRed : kWarningYellow;
}

}  // namespace

class TestTradingWindow : public QObject {
    Q_OBJECT

private slots:
    // A control the window would not hand the click to, or one that is missing, fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("under the pointer|no control"))); }

    // Each screen is installed in its place with its trend chart registered for the new game's layout;
    // the chart's view is built when the screen is first shown. Return does nothing while no operation
    // is open; Escape closes the screen.
    void ScreensAreInstalled() {
        Rig rig;
        for (const TradingPlace& p : Places()) {
            qInfo("%s", p.Name);
            auto* chart = rig.Get<LazyChartControl>(QStringLiteral("MSChart%1").arg(p.Chart));
            QVERIFY(chart != nullptr);
            QCOMPARE(rig.W().Charts()[static_cast<std::size_t>(p.Chart)], static_cast<ChartControl*>(chart));
            QVERIFY(!chart->Built());  // hidden since start-up
            QCOMPARE(chart->ValueAxisLabelFormat(kPrimaryValueAxis), std::string(p.AxisFormat));
            QCOMPARE(chart->ValueAxisLabelFormat(kSecondaryValueAxis), std::string(p.AxisFormat));
            rig.Menu(p.MenuButton);
            QCOMPARE(rig.Place(), int(p.Place));
            QVERIFY(chart->Built());
            QVERIFY(chart->isVisible());
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            rig.Key(Qt::Key_Return);
            QCOMPARE(rig.Place(), int(p.Place));
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            rig.Key(Qt::Key_Escape);
            QCOMPARE(rig.Place(), int(PlaceCode::Home));
        }
    }

    // While an operation is open Escape presses its Cancel, and Return and Enter its OK (a refusal,
    // then a booking); then Escape closes the screen again.
    void ReturnAndEscapeDriveTheOperation() {
        for (const TradingPlace& p : Places()) {
            for (const Qt::Key booking : {Qt::Key_Return, Qt::Key_Enter}) {
                qInfo("%s, %s", p.Name, booking == Qt::Key_Return ? "Return" : "Enter");
                Rig rig;
                p.SetUp(rig.G());
                rig.Menu(p.MenuButton);
                // Escape cancels an open operation and stays on the screen.
                rig.Click(QLatin1String(p.Start));
                QVERIFY(OperationMode(rig.W(), p.Place) != 0);
                rig.Key(Qt::Key_Escape);
                QCOMPARE(OperationMode(rig.W(), p.Place), 0);
                QCOMPARE(rig.Place(), int(p.Place));
                QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(p.Chart))->isVisible());
                rig.Click(QLatin1String(p.Start));
                rig.Type(QLatin1String(p.Refused));
                rig.Key(Qt::Key_Return);
                CheckFadingWarning(rig.W(), QLatin1String(p.Warning), QLatin1String(p.Refusal), WarningColour(p));
                QVERIFY(OperationMode(rig.W(), p.Place) != 0);
                rig.Type(QLatin1String(p.Booked));
                rig.Key(booking);
                QCOMPARE(OperationMode(rig.W(), p.Place), 0);
                QVERIFY(p.BookedIt(rig.G()));
                rig.Key(Qt::Key_Escape);
                QCOMPARE(rig.Place(), int(PlaceCode::Home));
                if (QTest::currentTestFailed()) return;
            }
        }
    }

    // Leaving by the Close button or the main menu closes the open operation: the screen comes back
    // closed, its rows white and its chart shown.
    void LeavingByCloseOrMenuClosesTheOperation() {
        for (const TradingPlace& p : Places()) {
            qInfo("%s", p.Name);
            Rig rig;
            p.SetUp(rig.G());
            const QString close = QStringLiteral("cmdClose(%1)").arg(p.Place - 1);
            rig.Menu(p.MenuButton);
            rig.Click(QLatin1String(p.Start));
            QVERIFY(OperationMode(rig.W(), p.Place) != 0);
            rig.Click(close);
            QCOMPARE(rig.Place(), int(PlaceCode::Home));
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            rig.Menu(p.MenuButton);
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(p.Chart))->isVisible());
            rig.CheckNoOperationKeys(p.Chart, close);
            rig.Menu(p.MenuButton);
            rig.Click(QLatin1String(p.Start));
            QVERIFY(OperationMode(rig.W(), p.Place) != 0);
            // The graphs, from the menu shown over the screen.
            rig.Menu(7);
            QCOMPARE(rig.Place(), int(PlaceCode::Graphs));
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            rig.Menu(p.MenuButton);
            QCOMPARE(OperationMode(rig.W(), p.Place), 0);
            QVERIFY(!rig.Get<QPushButton>(QLatin1String(p.Ok))->isEnabled());
            QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(p.Chart))->isVisible());
            rig.CheckNoOperationKeys(p.Chart, close);
        }
    }

    // Leaving by Cancel, the Close button, the main menu or loading a game closes the open operation;
    // the warning goes on fading.
    void LeavingClosesTheOperation() {
        QTemporaryDir files;
        Rig rig;
        MainWindow& w = rig.W();
        const QString file = files.filePath(QStringLiteral("saved.sav"));
        rig.Shell.Dialogs.AnswerFileDialog(file);
        MenuEntry(w, QStringLiteral("mnuSave"))->trigger();
        QVERIFY(QFileInfo::exists(file));
        rig.Menu(0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        rig.Type(QStringLiteral("1"));
        rig.Key(Qt::Key_Home);
        rig.Type(QStringLiteral("-"));
        rig.Key(Qt::Key_Return);
        rig.Click(QStringLiteral("cmdIecCancel"));
        QCOMPARE(OperationMode(w, PlaceCode::ImportExport), 0);
        QCOMPARE(rig.Text(QStringLiteral("lblIecWarningMessage")),
                 QStringLiteral("You cannot import a negative amount of crude!"));
        QCOMPARE(Fader(w).FadingWarningLabel(), rig.Get<QLabel>(QStringLiteral("lblIecWarningMessage")));
        rig.CheckNoOperationKeys(3, QStringLiteral("cmdClose(0)"));
        // Close.
        rig.Menu(0);
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Click(QStringLiteral("cmdClose(0)"));
        QCOMPARE(OperationMode(w, PlaceCode::ImportExport), 0);
        // The main menu.
        rig.Menu(1);
        rig.Click(QStringLiteral("cmdRefLubs"));
        QCOMPARE(OperationMode(w, PlaceCode::Refine), 1);
        rig.Menu(2);
        QCOMPARE(int(w.CurrentPlace()), 3);
        QCOMPARE(OperationMode(w, PlaceCode::Refine), 0);
        // Load.
        w.GameToChange().Product(w.Game().CurrentMonth, 1).InStock = TaggedNumber::FromInt16(10);
        rig.W().RefreshScreen(3);
        rig.Click(QStringLiteral("cmdSelLubs"));
        QCOMPARE(OperationMode(w, PlaceCode::Sell), 1);
        rig.Shell.Dialogs.AnswerFileDialog(file);
        MenuEntry(w, QStringLiteral("mnuLoad"))->trigger();
        QCOMPARE(OperationMode(w, PlaceCode::Sell), 0);
        QVERIFY(!rig.Get<QPushButton>(QStringLiteral("cmdSelOK"))->isEnabled());
        QVERIFY(!rig.Get(QStringLiteral("txtSelPrompt"))->isVisibleTo(w.Place(PlaceCode::Sell)));
        rig.Menu(2);
        rig.CheckNoOperationKeys(1, QStringLiteral("cmdClose(2)"));
    }

    // A refusal takes the window's one fader over; the red rule keys on the storage screen's label. No
    // warning outlives its fade: leaving its screen, or the month ending on it, empties it, so none is
    // found there months later.
    void WarningsTakeTheFaderOverAndNoneOutlivesItsScreen() {
        Rig rig;
        GameState& g = rig.G();
        g.Cash[rig.M()] = 0;
        rig.Menu(4);
        rig.Click(QStringLiteral("cmdBuyRef"));
        rig.Type(QStringLiteral("1"));
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.Colour(QStringLiteral("lblBsrWarningMessage")), kWarningYellow);
        QVERIFY(!rig.Text(QStringLiteral("lblBsrWarningMessage")).isEmpty());
        rig.Click(QStringLiteral("cmdClose(3)"));
        QVERIFY(rig.Text(QStringLiteral("lblBsrWarningMessage")).isEmpty());
        rig.Menu(5);
        rig.Click(QStringLiteral("cmdBuyStor"));
        rig.Type(QStringLiteral("1"));
        rig.Key(Qt::Key_Return);
        QCOMPARE(Fader(rig.W()).FadingWarningLabel(), rig.Get<QLabel>(kRedFadeLabelName));
        QCOMPARE(rig.Colour(kRedFadeLabelName), RgbNumber(192, 0, 0));
        Fader(rig.W()).timWarningFade_Timer();
        QCOMPARE(rig.Colour(kRedFadeLabelName), RgbNumber(144, 0, 0));
        // The month ends while the warning darkens, the screen still shown.
        const int month = rig.M();
        rig.Menu(8);
        QCOMPARE(rig.M(), month + 1);
        QVERIFY(rig.Text(kRedFadeLabelName).isEmpty());
        QCOMPARE(Fader(rig.W()).Interval(), 0);
        rig.Menu(4);
        QVERIFY(rig.Text(QStringLiteral("lblBsrWarningMessage")).isEmpty());
    }

    // The window's help table speaks for the controls that are not buttons: the bank's interest-type
    // options (closing a balloon first, whichever button) and its rate chart, the facility screens'
    // unit price; the question, the preview's caption and the preview have none (a right click on a
    // caption closes a balloon, one on the preview leaves it), and neither have the loan arrows.
    void HelpOfTheFiguresCaptionsAndOptions() {
        {
            Rig rig;
            GameState& g = rig.G();
            g.NetWorth[rig.M()] = 4000000;
            g.CreditRating[rig.M()] = CreditRatingCode::AAA;
            g.TotalDebt[rig.M()] = 0;
            rig.Menu(6);
            // The loan arrows: a right click leaves no balloon.
            for (const char* arrow : {"imgSwitchLoan", "imgSwitchLoan2"}) {
                rig.Click(QLatin1String(arrow), Qt::RightButton);
                rig.FinishZoom();
                QVERIFY(!rig.BalloonShown());
            }
            rig.Click(QStringLiteral("cmdBnkApply"));
            QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkApply")),
                     QStringLiteral("Click this button to apply for a new loan."));
            rig.Click(QStringLiteral("optInterestType(1)"), Qt::RightButton);
            QVERIFY(!rig.BalloonShown());
            rig.FinishZoom();
            QVERIFY(rig.BalloonShown());
            QVERIFY(rig.Messages->Balloon().lblHelp()->text().startsWith(
                QStringLiteral("Click this option to set the interest type of the new loan to 'Variable'.")));
            QCOMPARE(rig.BalloonRect(), QRect(8, 267, 481, 38));
            QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(0)"))->isChecked());
            rig.Click(QStringLiteral("optInterestType(0)"), Qt::RightButton);
            rig.FinishZoom();
            QCOMPARE(rig.BalloonRect(), QRect(8, 254, 481, 51));
            rig.Click(QStringLiteral("optInterestType(1)"));
            QVERIFY(!rig.BalloonShown());
            rig.FinishZoom();
            QVERIFY(!rig.BalloonShown());
            QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(1)"))->isChecked());

            // The rate chart, shown again once the operation closes, explains itself on a right click.
            rig.Click(QStringLiteral("cmdBnkCancel"));
            QtChartControl* chart = rig.Get<LazyChartControl>(QStringLiteral("MSChart7"))->Chart();
            QTest::mouseClick(rig.Handle(), Qt::RightButton, {}, rig.At(chart->viewport(), QPoint(40, 40)));
            rig.FinishZoom();
            QCOMPARE(rig.Messages->Balloon().lblHelp()->text(),
                     QStringLiteral("This graph displays the trend of the interest rate over the past 12 months."));
            QCOMPARE(rig.BalloonRect(), QRect(8, 280, 481, 25));
        }
        const struct {
            int MenuButton;
            const char *Sell, *PriceCaption, *Question, *Total, *Preview, *PriceHelp;
        } screens[] = {
            {4, "cmdSelRef", "TheLabel(49)", "TheLabel(55)", "TheLabel(144)", "lblBuySelRef(12)",
             "The selling price of refineries"},
            {5, "cmdSelStor", "TheLabel(62)", "TheLabel(71)", "TheLabel(145)", "lblBuySelStor(12)",
             "The amount received per storage unit when selling a storage unit."},
        };
        for (const auto& s : screens) {
            Rig rig;
            rig.Menu(s.MenuButton);
            rig.Click(QLatin1String(s.Sell));
            const struct {
                const char* Control;
                bool Closes;
            } cases[] = {{s.Question, true}, {s.Total, true}, {s.Preview, false}};
            for (const auto& c : cases) {
                QCOMPARE(rig.HelpOf(QLatin1String(s.PriceCaption)).isEmpty(), false);
                rig.Click(QLatin1String(c.Control), Qt::RightButton);
                rig.FinishZoom();
                QCOMPARE(rig.Messages->Balloon().pctHelp()->isHidden(), c.Closes);
                if (!c.Closes) QCOMPARE(rig.Messages->Balloon().lblHelp()->text(), QLatin1String(s.PriceHelp));
            }
        }
    }

    // A figure beyond what the game's numbers hold: the window tells it in a message box and the game
    // is as it was, the program and the screen going on.
    void AFigureBeyondTheNumbersIsToldInAMessageBox() {
        Rig rig;
        GameState& g = rig.G();
        g.Product(g.CurrentMonth, ProductCode::Gasoline).InStock = TaggedNumber(1e308);
        g.StorageAvailable[g.CurrentMonth] = TaggedNumber(1e308);
        rig.Menu(2);
        const auto before = std::make_unique<GameState>(rig.G());
        rig.Shell.Dialogs.ClearRequests();
        rig.Click(QStringLiteral("cmdSelGas"));
        rig.Click(QStringLiteral("cmdSelOK"));
        QVERIFY(!rig.Shell.Dialogs.Requests().isEmpty());
        const FakeDialogs::Request& told = rig.Shell.Dialogs.Requests().last();
        QCOMPARE(told.Text, QStringLiteral("The order could not be placed: a figure is beyond what the game's numbers "
                                           "can hold (Overflow). The game is as it was before."));
        QCOMPARE(told.Icon, MsgBoxIcon::Exclamation);
        QCOMPARE(gusherton::testing::AllDifferences(*before, rig.G()), std::vector<std::string>{});
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), int(ProductCode::Gasoline));
        QVERIFY(rig.W().isVisible());
    }

    // A booking's confirmation is spoken by the voice mode: on Full the silence and then the sentence,
    // on Partial nothing.
    void ConfirmationsFollowTheVoiceMode() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Refineries[m] = 1;
        g.Cash[m] = 100000000;
        for (int p = 1; p <= 5; ++p) g.Product(m, p).RefineCost = 0.1;
        rig.Shell.Speech.LogTo(&rig.Shell.Log);  // the sentence in order with the sounds
        for (int16_t mode : {VoiceModeCode::Partial, VoiceModeCode::Full}) {
            g.VoiceMode = mode;
            for (int p = 1; p <= 5; ++p) g.Product(m, p).ToRefine = TaggedNumber::FromInt16(0);
            g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
            rig.Menu(1);
            // The whole capacity at once.
            rig.Click(QStringLiteral("cmdRefLubs"));
            rig.Shell.Log.clear();
            rig.Key(Qt::Key_Return);
            QCOMPARE(rig.Shell.Log,
                     mode == VoiceModeCode::Full
                         ? (QStringList{QStringLiteral("sound silence.wav Sync"),
                                        QStringLiteral("speak Refineries are running at full capacity.")})
                         : QStringList{});
            rig.Key(Qt::Key_Escape);
        }
    }
};

QTEST_MAIN(TestTradingWindow)
#include "test_trading_window.moc"
