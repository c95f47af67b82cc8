// The Import / Export, Refine Products and Sell Products screens on the real window with fake
// services, driven as a player does: the main menu, clicks on the buttons, typing into the prompt,
// Return and Escape, right clicks for help.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_qt.h"
#include "shell/help_balloon.h"
#include "shell/messages_and_help.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/game_comparison.h"
#include "support/shell_rig.h"
#include "trading/amount_prompt.h"
#include "trading/import_export_screen.h"
#include "trading/refining_screen.h"
#include "trading/selling_screen.h"

using namespace gusherton;

namespace {

constexpr int32_t kWhite = RgbNumber(255, 255, 255);
constexpr int32_t kLightRed = RgbNumber(255, 192, 192);

struct Rig : PlayingRig {
    // The player opens a screen with its main-menu button: the menu is shown over the home screen.
    void Open(int button) {
        W().cmdClose_Click(W().CurrentPlace());
        QWidget* menu = W().MainMenu();
        const QPoint at(100, 44 * button + 21);
        MoveMouse(menu, at);
        PressMouse(menu, at, Qt::LeftButton);
        ReleaseMouse(menu, at, Qt::LeftButton);
    }
    void Click(const QString& button) { QTest::mouseClick(Get(button), Qt::LeftButton, {}, QPoint(5, 5)); }
    // A click on the window at the middle of a control: the window hands it to whatever lies there.
    void WindowClick(const QString& name) {
        QWidget* control = Get(name);
        QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, control->mapTo(&W(), control->rect().center()));
    }
    // Typing replaces the selected text.
    void Type(const QString& prompt, const QString& text) { QTest::keyClicks(Get(prompt), text); }
    void Key(const QString& control, Qt::Key key) { QTest::keyClick(Get(control), key); }
    // A lone "-" reads 0 and is rewritten so: a negative amount is typed as its digits, then the sign
    // in front of them.
    void TypeNegative(const QString& prompt, const QString& digits) {
        Type(prompt, digits);
        Key(prompt, Qt::Key_Home);
        Type(prompt, QStringLiteral("-"));
    }
    // Keys sent to the window, which hands them to the control with the focus.
    void WindowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(W().windowHandle(), key, modifiers);
    }
    void WindowType(const QString& text) {
        for (const QChar c : text) QTest::keyClick(W().windowHandle(), c.toLatin1());
    }
    void FinishZoom() {
        for (int i = 0; i < HelpBalloon::kZoomSteps + 1; ++i) {
            Clock.Advance(HelpBalloon::kStepMilliseconds);
            Messages->Balloon().Tick();
        }
    }
    QString HelpOf(const QString& control) {
        ReleaseMouse(Get(control), QPoint(4, 4), Qt::RightButton);
        FinishZoom();
        return Messages->Balloon().pctHelp()->isHidden() ? QString() : Messages->Balloon().lblHelp()->text();
    }
};

// The open state every start shares.
void CheckOpen(Rig& rig, int place, const QString& prompt, const QString& shown, const QString& ok,
               const QString& cancel, int chart) {
    MainWindow& w = rig.W();
    QLineEdit* box = rig.Get<QLineEdit>(prompt);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->selectedText(), shown);
    QCOMPARE(box->cursorPosition(), int(shown.size()));
    QCOMPARE(w.focusWidget(), box);
    QVERIFY(box->isVisible());
    QVERIFY(rig.Get<QPushButton>(ok)->isEnabled());
    QVERIFY(rig.Get<QPushButton>(cancel)->isEnabled());
    QCOMPARE(w.DefaultButton(int16_t(place)), rig.Get<QPushButton>(ok));
    QCOMPARE(w.CancelButton(int16_t(place)), rig.Get<QPushButton>(cancel));
    QVERIFY(!rig.Get(QStringLiteral("MSChart%1").arg(chart))->isVisible());
    QVERIFY(!rig.Get(QStringLiteral("Image%1").arg(chart))->isVisible());
}

void CheckClosed(Rig& rig, int place, const QString& prompt, const QString& ok, const QString& cancel, int chart) {
    MainWindow& w = rig.W();
    QVERIFY(!rig.Get<QPushButton>(ok)->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(cancel)->isEnabled());
    QVERIFY(w.DefaultButton(int16_t(place)) == nullptr);
    QCOMPARE(w.CancelButton(int16_t(place)), rig.Get<QPushButton>(QStringLiteral("cmdClose(%1)").arg(place - 1)));
    QVERIFY(!rig.Get(prompt)->isVisibleTo(w.Place(place)));
    if (w.CurrentPlace() == place) {
        QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(chart))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image%1").arg(chart))->isVisible());
    }
}

void CheckWarning(Rig& rig, const QString& label, const QString& message) {
    CheckFadingWarning(rig.W(), label, message, kWarningYellow);
}

}  // namespace

class TestTradingScreens : public QObject {
    Q_OBJECT

private slots:
    // Figures beyond what the game's numbers hold (values a save file may still carry): the start
    // button, Maximum and OK say so in a message box and leave the game as it was, the program and
    // the screen going on.
    void FiguresBeyondTheNumbersChangeNothing() {
        const struct {
            const char* name;
            int button;  // main-menu button of the screen
            std::function<void(GameState&)> set;
            std::vector<const char*> clicks;  // in order, on the window
            int16_t place;                    // the screen whose operation's mode is read
            int16_t modeAfter;
        } cases[] = {
            // The refining orders sum beyond the double range: no maximum can be worked out.
            {"refining",
             1,
             [](GameState& g) {
                 for (int p = 1; p <= kProductCount; ++p) g.Product(g.CurrentMonth, p).ToRefine = TaggedNumber(1e308);
             },
             {"cmdRefGas"},
             PlaceCode::Refine,
             0},
            // All the gasoline sold fills the free storage beyond the double range.
            {"selling",
             2,
             [](GameState& g) {
                 g.Product(g.CurrentMonth, ProductCode::Gasoline).InStock = TaggedNumber(1e308);
                 g.StorageAvailable[g.CurrentMonth] = TaggedNumber(1e308);
             },
             {"cmdSelGas", "cmdSelOK"},
             PlaceCode::Sell,
             ProductCode::Gasoline},
            // The crude exported this month and the crude in stock at the end of the range.
            {"export",
             0,
             [](GameState& g) {
                 g.CrudeInStock[g.CurrentMonth] = TaggedNumber(1e308);
                 g.CrudeMarket[g.CurrentMonth].CrudeExported = TaggedNumber(1e308);
                 g.CrudeMarket[g.CurrentMonth].CrudeDemand = TaggedNumber(1e308);
             },
             {"cmdExpCrude", "cmdIecOK"},
             PlaceCode::ImportExport,
             2},
        };
        for (const auto& c : cases) {
            Rig rig;
            c.set(rig.G());
            rig.Open(c.button);
            const auto before = std::make_unique<GameState>(rig.G());
            rig.Shell.Dialogs.ClearRequests();
            for (const char* click : c.clicks) rig.WindowClick(QLatin1String(click));
            QVERIFY2(!rig.Shell.Dialogs.Requests().isEmpty(), c.name);
            const FakeDialogs::Request& told = rig.Shell.Dialogs.Requests().last();
            QVERIFY2(told.Text.contains(QStringLiteral("beyond what the game's numbers can hold (Overflow). The game "
                                                       "is as it was before.")),
                     qPrintable(told.Text));
            QCOMPARE(told.Icon, MsgBoxIcon::Exclamation);
            QCOMPARE(gusherton::testing::AllDifferences(*before, rig.G()), std::vector<std::string>{});
            QCOMPARE(OperationMode(rig.W(), c.place), int(c.modeAfter));
            QVERIFY(rig.W().isVisible());
        }
    }

    void EveryScreenStartsClosed() {
        Rig rig;
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdMaxImpExp"))->text(), QStringLiteral("Maximum ---"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdRefMax"))->text(), QStringLiteral("Maximum Refinable"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdSelMax"))->text(), QStringLiteral("Maximum"));
        // The rows an operation lights, captions and values: white from the start.
        const auto labels = [](const char* name, std::initializer_list<int> indices) {
            QStringList found;
            for (int i : indices) found << QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i);
            return found;
        };
        const auto captions = [](std::initializer_list<int> indices) {
            QStringList found;
            for (int i : indices) found << QStringLiteral("TheLabel(%1)").arg(i);
            return found;
        };
        const struct {
            int Place;
            const char *Prompt, *Ok, *Cancel;
            int Chart;
            QStringList Rows;
        } screens[] = {
            {1, "txtIecPrompt", "cmdIecOK", "cmdIecCancel", 3,
             captions({2, 3, 4, 5}) + labels("iecLabel", {14, 16, 17, 20})},
            {2, "txtRefPrompt", "cmdRefOK", "cmdRefCancel", 2,
             captions({12, 13, 14, 15, 16, 17, 22, 23, 24, 25, 26}) +
                 labels("refLabel", {14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28})},
            {3, "txtSelPrompt", "cmdSelOK", "cmdSelCancel", 1,
             captions({29, 30, 31, 32, 33, 38, 39, 40, 41, 42}) +
                 labels("selLabel", {13, 14, 15, 16, 17, 22, 23, 24, 25, 26})},
        };
        for (const auto& s : screens) {
            rig.Open(s.Place - 1);
            QCOMPARE(int(rig.W().CurrentPlace()), s.Place);
            CheckClosed(rig, s.Place, QLatin1String(s.Prompt), QLatin1String(s.Ok), QLatin1String(s.Cancel), s.Chart);
            for (const QString& row : s.Rows) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            QCOMPARE(rig.Get<QLineEdit>(QLatin1String(s.Prompt))->text(), QStringLiteral("0"));
            QVERIFY(rig.Get(QStringLiteral("cmdShowMainMenu(%1)").arg(s.Place)) != nullptr);
            QCOMPARE(rig.W().Charts()[static_cast<std::size_t>(s.Chart)],
                     dynamic_cast<ChartControl*>(rig.Get<QWidget>(QStringLiteral("MSChart%1").arg(s.Chart))));
            // Return does nothing while no operation is open; Escape closes the screen.
            rig.Key(QStringLiteral("pctPlaces(%1)").arg(s.Place), Qt::Key_Return);
            QCOMPARE(int(rig.W().CurrentPlace()), s.Place);
            rig.Key(QStringLiteral("pctPlaces(%1)").arg(s.Place), Qt::Key_Escape);
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
        }
    }

    void ImportAndExport() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 100;
        g.CrudeMarket[m].ImportPrice = 0.3;
        g.CrudeMarket[m].ExportPrice = 0.25;
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(300.5);
        g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
        rig.Open(0);
        QCOMPARE(rig.Text(QStringLiteral("iecLabel16")), QStringLiteral("333"));
        const QString prompt = QStringLiteral("txtIecPrompt");

        // Import: the start is not capped by the demand.
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(200.0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        QCOMPARE(OperationMode(rig.W(), PlaceCode::ImportExport), 1);
        CheckOpen(rig, 1, prompt, QStringLiteral("333"), QStringLiteral("cmdIecOK"), QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(43)")),
                 QStringLiteral("How much crude oil would you like to import?"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdMaxImpExp"))->text(), QStringLiteral("Maximum Importable"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(141)")), QStringLiteral("Total Cost:"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$99.90"));
        for (const char* lit : {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"})
            QCOMPARE(rig.Colour(QLatin1String(lit)), kWarningYellow);
        for (const char* white : {"TheLabel(4)", "iecLabel17", "TheLabel(5)", "iecLabel20"})
            QCOMPARE(rig.Colour(QLatin1String(white)), kWhite);

        // 334 with Return from the prompt: the money message, the capped maximum back.
        rig.Type(prompt, QStringLiteral("334"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$100.20"));
        rig.Key(prompt, Qt::Key_Return);
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("You do not have enough money to import that much crude!"));
        CheckOpen(rig, 1, prompt, QStringLiteral("200"), QStringLiteral("cmdIecOK"), QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(g.Cash[m], 100.0);
        rig.TypeNegative(prompt, QStringLiteral("5"));
        QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("-5"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("-$1.50"));
        rig.Key(prompt, Qt::Key_Return);
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("You cannot import a negative amount of crude!"));
        // An import above the demand is accepted.
        rig.Type(prompt, QStringLiteral("333"));
        rig.Click(QStringLiteral("cmdIecOK"));
        QVERIFY(std::abs(g.Cash[m] - 0.1) < 1e-9);
        QCOMPARE(g.CrudeMarket[m].CrudeImported, 333);
        QCOMPARE(OperationMode(rig.W(), PlaceCode::ImportExport), 0);
        CheckClosed(rig, 1, prompt, QStringLiteral("cmdIecOK"), QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("iecLabel23")), QStringLiteral("333"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel13")), QStringLiteral("$0.10"));
        for (const char* white : {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"})
            QCOMPARE(rig.Colour(QLatin1String(white)), kWhite);

        // Export: stock 500, demand 300.5.
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(300.5);
        rig.Click(QStringLiteral("cmdExpCrude"));
        QCOMPARE(OperationMode(rig.W(), PlaceCode::ImportExport), 2);
        CheckOpen(rig, 1, prompt, QStringLiteral("300"), QStringLiteral("cmdIecOK"), QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(43)")),
                 QStringLiteral("How much crude oil would you like to export?"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(141)")), QStringLiteral("Total Price:"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$75.00"));
        QCOMPARE(rig.Colour(QStringLiteral("iecLabel20")), kWarningYellow);
        QCOMPARE(rig.Colour(QStringLiteral("iecLabel14")), kWhite);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdMaxImpExp")),
                 QStringLiteral("Click this button to specify the maximum amount you can export."));
        rig.Type(prompt, QStringLiteral("301"));
        rig.Click(QStringLiteral("cmdIecOK"));
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("That amount exceeds demand for crude."));
        QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("300"));
        rig.Type(prompt, QStringLiteral("200"));
        rig.Key(prompt, Qt::Key_Return);
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(prompt, QStringLiteral("200"));
        rig.Key(prompt, Qt::Key_Enter);
        QCOMPARE(g.CrudeMarket[m].CrudeExported, 400);
        QCOMPARE(g.CrudeInStock[m], 100);
        // After a success Escape closes the screen.
        rig.Key(QStringLiteral("pctPlaces(1)"), Qt::Key_Escape);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
    }

    void ButtonsShowTheirHelp() {
        Rig rig;
        const struct {
            int Button;
            const char *Control, *Help;
        } cases[] = {
            {0, "cmdImpCrude", "Click this button to import crude."},
            {0, "cmdExpCrude", "Click this button to export crude."},
            {0, "cmdMaxImpExp", "Click this button to specify the maximum amount you can export."},
            {1, "cmdRefLubs", "Click this button to refine lubricants."},
            {1, "cmdRefGas", "Click this button to refine gasoline."},
            {1, "cmdRefFuel", "Click this button to refine fuel oil."},
            {1, "cmdRefOil", "Click this button to refine oil products."},
            {1, "cmdRefKero", "Click this button to refine kerosene."},
            {1, "cmdRefMax", "Click this button to set the amount to refine to the maximum amount possible."},
            {2, "cmdSelLubs", "Click this button to sell lubricants, if available."},
            {2, "cmdSelGas", "Click this button to sell gasoline, if available."},
            {2, "cmdSelFuel", "Click this button to sell fuel oil, if available."},
            {2, "cmdSelOil", "Click this button to sell oil products, if available."},
            {2, "cmdSelKerosene", "Click this button to sell kerosene, if available."},
            {2, "cmdSelMax", "Click this button to set the amount to sell to all of the product you have in stock."},
        };
        for (const auto& c : cases) {
            rig.Open(c.Button);
            QCOMPARE(rig.HelpOf(QLatin1String(c.Control)), QLatin1String(c.Help));
            QCOMPARE(rig.Messages->Balloon().pctHelp()->geometry(), QRect(6, 272, 483, 25));
            // A right click opens nothing.
            for (const int16_t place : {PlaceCode::ImportExport, PlaceCode::Refine, PlaceCode::Sell}) {
                QCOMPARE(OperationMode(rig.W(), place), 0);
            }
        }
        rig.Open(0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdMaxImpExp")),
                 QStringLiteral("Click this button to specify the maximum amount you can import."));
    }

    void Refining() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        const QString prompt = QStringLiteral("txtRefPrompt");
        g.Refineries[m] = 0;
        rig.Open(1);
        const char* buttons[] = {"", "cmdRefLubs", "cmdRefGas", "cmdRefFuel", "cmdRefOil", "cmdRefKero"};
        const char* names[] = {"", "lubricants", "gasoline", "fuel oil", "oil products", "kerosene"};
        for (int p = 1; p <= 5; ++p) {
            rig.Click(QLatin1String(buttons[p]));
            CheckWarning(rig, QStringLiteral("lblRefWarningMessage"),
                         QStringLiteral("No refineries are available to refine %1!").arg(QLatin1String(names[p])));
            QVERIFY(rig.Get(QStringLiteral("MSChart2"))->isVisible());
            QCOMPARE(OperationMode(rig.W(), PlaceCode::Refine), 0);
        }
        // Two refineries, 1,000 at 0.12.
        g.Refineries[m] = 2;
        g.Cash[m] = 1000;
        g.Product(m, 2).RefineCost = 0.12;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
        g.StorageAvailable[m] = TaggedNumber::FromInt32(0);
        rig.W().RefreshScreen(2);
        rig.Click(QStringLiteral("cmdRefGas"));
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Refine), 2);
        CheckOpen(rig, 2, prompt, QStringLiteral("8,333"), QStringLiteral("cmdRefOK"), QStringLiteral("cmdRefCancel"),
                  2);
        QCOMPARE(rig.Text(QStringLiteral("refLabel29")), QStringLiteral("$999.96"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(34)")),
                 QStringLiteral("How many gallons of crude would you like to refine?"));
        for (const char* lit :
             {"TheLabel(13)", "refLabel15", "TheLabel(23)", "refLabel25", "TheLabel(17)", "refLabel19"})
            QCOMPARE(rig.Colour(QLatin1String(lit)), kWarningYellow);
        QCOMPARE(rig.Colour(QStringLiteral("refLabel14")), kWhite);
        // Maximum neither selects nor focuses.
        rig.Type(prompt, QStringLiteral("12"));
        rig.Get(QStringLiteral("cmdRefOK"))->setFocus();
        rig.Click(QStringLiteral("cmdRefMax"));
        QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("8,333"));
        QCOMPARE(rig.Get<QLineEdit>(prompt)->selectedText(), QString());
        rig.Type(prompt, QStringLiteral("9999"));  // typed after the rewrite: appended
        rig.Get<QLineEdit>(prompt)->selectAll();
        rig.Type(prompt, QStringLiteral("8334"));
        rig.Key(prompt, Qt::Key_Return);
        CheckWarning(rig, QStringLiteral("lblRefWarningMessage"),
                     QStringLiteral("You do not have enough money to refine that much gasoline!"));
        QCOMPARE(rig.Get<QLineEdit>(prompt)->selectedText(), QStringLiteral("8,333"));
        rig.Type(prompt, QStringLiteral("1000"));
        rig.Key(prompt, Qt::Key_Return);
        QCOMPARE(g.Cash[m], 880.0);
        QCOMPARE(g.StorageAvailable[m], 1000);
        QCOMPARE(rig.Text(QStringLiteral("refLabel23")), QStringLiteral("1,000"));
        QCOMPARE(rig.Text(QStringLiteral("refLabel21")), QStringLiteral("49,999,000"));
        CheckClosed(rig, 2, prompt, QStringLiteral("cmdRefOK"), QStringLiteral("cmdRefCancel"), 2);
        rig.Key(QStringLiteral("pctPlaces(2)"), Qt::Key_Escape);
        QCOMPARE(int(rig.W().CurrentPlace()), 0);
    }

    void ConfirmationsOnFullOnly() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Refineries[m] = 1;
        g.Cash[m] = 100000000;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
        for (int p = 1; p <= 5; ++p) g.Product(m, p).RefineCost = 0.1;
        const QString prompt = QStringLiteral("txtRefPrompt");
        rig.Shell.Speech.LogTo(&rig.Shell.Log);  // the sentence in order with the sounds
        const QString fullCapacity = QStringLiteral("speak Refineries are running at full capacity.");
        const QString equalsDemand = QStringLiteral("speak The amount exported equals demand.");
        const QString silence = QStringLiteral("sound silence.wav Sync");
        for (int16_t mode : {VoiceModeCode::Partial, VoiceModeCode::Full}) {
            g.VoiceMode = mode;
            for (int p = 1; p <= 5; ++p) g.Product(m, p).ToRefine = TaggedNumber::FromInt16(0);
            g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
            rig.Shell.Log.clear();
            rig.Shell.Speech.ClearSpoken();
            rig.Open(1);
            // One gallon short: nothing said.
            rig.Click(QStringLiteral("cmdRefLubs"));
            rig.Type(prompt, QStringLiteral("24999999"));
            rig.Key(prompt, Qt::Key_Return);
            QCOMPARE(rig.Shell.Speech.Spoken(), QStringList());
            // The last gallon: full capacity, the silence first and then the sentence.
            rig.Click(QStringLiteral("cmdRefFuel"));
            QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("1"));
            rig.Shell.Log.clear();
            rig.Key(prompt, Qt::Key_Return);
            const QStringList spoken = mode == VoiceModeCode::Full ? QStringList{silence, fullCapacity} : QStringList{};
            QCOMPARE(rig.Shell.Log, spoken);
            // Capacity used up: the maximum is 0, and 0 passes (and is announced again).
            rig.Click(QStringLiteral("cmdRefGas"));
            QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("0"));
            rig.Shell.Log.clear();
            rig.Key(prompt, Qt::Key_Return);
            QCOMPARE(OperationMode(rig.W(), PlaceCode::Refine), 0);
            QCOMPARE(rig.Shell.Log, spoken);
        }
        // Exports reaching the demand, then an import: both announced, each after its silence.
        g.VoiceMode = VoiceModeCode::Full;
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(1000.0);
        rig.Open(0);
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(QStringLiteral("txtIecPrompt"), QStringLiteral("999"));
        rig.Shell.Log.clear();
        rig.Key(QStringLiteral("txtIecPrompt"), Qt::Key_Return);
        QCOMPARE(rig.Shell.Log, QStringList());
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(QStringLiteral("txtIecPrompt"), QStringLiteral("1"));
        rig.Key(QStringLiteral("txtIecPrompt"), Qt::Key_Return);
        rig.Click(QStringLiteral("cmdImpCrude"));
        rig.Type(QStringLiteral("txtIecPrompt"), QStringLiteral("10"));
        rig.Key(QStringLiteral("txtIecPrompt"), Qt::Key_Return);
        QCOMPARE(rig.Shell.Log, (QStringList{silence, equalsDemand, silence, equalsDemand}));
    }

    void Selling() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        const QString prompt = QStringLiteral("txtSelPrompt");
        for (int p = 1; p <= 5; ++p) g.Product(m, p).InStock = TaggedNumber::FromInt16(0);
        g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
        g.Product(m, 2).MarketPrice = 1.5;
        g.StorageAvailable[m] = TaggedNumber::FromInt16(-3000);
        rig.Open(2);
        QCOMPARE(rig.Colour(QStringLiteral("selLabel20")), kLightRed);
        rig.Click(QStringLiteral("cmdSelGas"));
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), 2);
        CheckOpen(rig, 3, prompt, QStringLiteral("500"), QStringLiteral("cmdSelOK"), QStringLiteral("cmdSelCancel"), 1);
        QCOMPARE(rig.Text(QStringLiteral("selLabel27")), QStringLiteral("$750.00"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(44)")),
                 QStringLiteral("How many gallons of gasoline would you like to sell?"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(143)")), QStringLiteral("Total Price:"));
        for (int p = 1; p <= 5; ++p) {
            const int32_t colour = p == 2 ? kWarningYellow : kWhite;
            QCOMPARE(rig.Colour(QStringLiteral("TheLabel(%1)").arg(28 + p)), colour);
            QCOMPARE(rig.Colour(QStringLiteral("selLabel%1").arg(12 + p)), colour);
            QCOMPARE(rig.Colour(QStringLiteral("TheLabel(%1)").arg(37 + p)), colour);
            QCOMPARE(rig.Colour(QStringLiteral("selLabel%1").arg(21 + p)), colour);
        }
        // An empty stock refuses its start and leaves the open sale.
        rig.Click(QStringLiteral("cmdSelKerosene"));
        CheckWarning(rig, QStringLiteral("lblSelWarningMessage"),
                     QStringLiteral("You do not have any kerosene to sell!"));
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), 2);
        const struct {
            const char* Typed;
            bool Negative;
            const char* Warning;
        } refusals[] = {{"501", false, "You do not have that much gasoline to sell!"},
                        {"10", true, "You cannot sell a negative amount of gasoline!"}};
        for (const auto& r : refusals) {
            rig.Get<QLineEdit>(prompt)->selectAll();
            if (r.Negative) {
                rig.TypeNegative(prompt, QLatin1String(r.Typed));
            } else {
                rig.Type(prompt, QLatin1String(r.Typed));
            }
            rig.Key(prompt, Qt::Key_Return);
            CheckWarning(rig, QStringLiteral("lblSelWarningMessage"), QLatin1String(r.Warning));
            CheckOpen(rig, 3, prompt, QStringLiteral("500"), QStringLiteral("cmdSelOK"), QStringLiteral("cmdSelCancel"),
                      1);
        }
        // 0 passes and changes nothing.
        rig.Get<QLineEdit>(prompt)->setText(QString());
        QCOMPARE(rig.Get<QLineEdit>(prompt)->text(), QStringLiteral("0"));
        rig.Click(QStringLiteral("cmdSelOK"));
        QCOMPARE(g.Product(m, 2).InStock, 500);
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), 0);
        // The whole stock.
        rig.Click(QStringLiteral("cmdSelGas"));
        rig.Key(prompt, Qt::Key_Return);
        QCOMPARE(g.Product(m, 2).InStock, 0);
        QCOMPARE(g.Product(m, 2).ToSell, 500);
        QCOMPARE(g.StorageAvailable[m], -2500);
        QCOMPARE(rig.Text(QStringLiteral("selLabel21")), QStringLiteral("500"));
        for (int p = 1; p <= 5; ++p) QCOMPARE(rig.Colour(QStringLiteral("selLabel%1").arg(21 + p)), kWhite);
        // After the sale Escape closes the screen: its Close button is the cancel button again.
        rig.WindowKey(Qt::Key_Escape);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
        rig.Open(2);
        rig.Click(QStringLiteral("cmdSelGas"));
        CheckWarning(rig, QStringLiteral("lblSelWarningMessage"),
                     QStringLiteral("You do not have any gasoline to sell!"));
        // Closed: Maximum only selects the prompt's text. The button is hidden with the prompt area
        // then, so no click reaches it; its handler runs as the window would run it.
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), 0);
        QVERIFY(!rig.Get(QStringLiteral("cmdSelMax"))->isVisibleTo(rig.W().Place(3)));
        auto* box = rig.Get<QLineEdit>(prompt);
        box->deselect();
        const QString preview = rig.Text(QStringLiteral("selLabel27"));
        auto* screen = dynamic_cast<SellingScreen*>(rig.W().Place(3));
        QVERIFY(screen != nullptr);
        screen->cmdSelMax_Click();
        QCOMPARE(box->text(), QStringLiteral("500"));
        QCOMPARE(box->selectedText(), QStringLiteral("500"));
        QCOMPARE(rig.Text(QStringLiteral("selLabel27")), preview);
    }

    // Leaving by Cancel, the Close button, the main menu or loading a game closes the open operation;
    // the warning goes on fading.
    void LeavingClosesTheOperation() {
        QTemporaryDir files;
        Rig rig;
        MainWindow& w = rig.W();
        const QString file = files.filePath(QStringLiteral("saved.sav"));
        rig.Shell.Dialogs.AnswerFileDialog(file);
        QVERIFY(w.mnuSave_Click());
        rig.Open(0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        rig.TypeNegative(QStringLiteral("txtIecPrompt"), QStringLiteral("1"));
        rig.Key(QStringLiteral("txtIecPrompt"), Qt::Key_Return);
        rig.Click(QStringLiteral("cmdIecCancel"));
        QCOMPARE(OperationMode(w, PlaceCode::ImportExport), 0);
        QCOMPARE(rig.Text(QStringLiteral("lblIecWarningMessage")),
                 QStringLiteral("You cannot import a negative amount of crude!"));
        QCOMPARE(w.FadingWarningLabel(), rig.Get<QLabel>(QStringLiteral("lblIecWarningMessage")));
        CheckClosed(rig, 1, QStringLiteral("txtIecPrompt"), QStringLiteral("cmdIecOK"), QStringLiteral("cmdIecCancel"),
                    3);
        // Close.
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Click(QStringLiteral("cmdClose(0)"));
        QCOMPARE(OperationMode(w, PlaceCode::ImportExport), 0);
        // The main menu.
        rig.Open(1);
        rig.Click(QStringLiteral("cmdRefLubs"));
        QCOMPARE(OperationMode(w, PlaceCode::Refine), 1);
        rig.Click(QStringLiteral("cmdShowMainMenu(2)"));
        QWidget* menu = w.MainMenu();
        MoveMouse(menu, QPoint(100, 44 * 2 + 21));
        PressMouse(menu, QPoint(100, 44 * 2 + 21), Qt::LeftButton);
        ReleaseMouse(menu, QPoint(100, 44 * 2 + 21), Qt::LeftButton);
        QCOMPARE(int(w.CurrentPlace()), 3);
        QCOMPARE(OperationMode(w, PlaceCode::Refine), 0);
        // Load.
        w.Game().Product(w.Game().CurrentMonth, 1).InStock = TaggedNumber::FromInt16(10);
        rig.W().RefreshScreen(3);
        rig.Click(QStringLiteral("cmdSelLubs"));
        QCOMPARE(OperationMode(w, PlaceCode::Sell), 1);
        rig.Shell.Dialogs.AnswerFileDialog(file);
        w.mnuLoad()->trigger();
        QCOMPARE(OperationMode(w, PlaceCode::Sell), 0);
        CheckClosed(rig, 3, QStringLiteral("txtSelPrompt"), QStringLiteral("cmdSelOK"), QStringLiteral("cmdSelCancel"),
                    1);
    }

    void PromptTypingAndWrites() {
        Rig rig;
        rig.Open(2);
        auto* box = rig.Get<AmountPrompt>(QStringLiteral("txtSelPrompt"));
        // Typing reaches the box only while a sale is open (the area is hidden otherwise); here it is
        // shown by hand to try the box alone.
        box->parentWidget()->show();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12.5"));
        QCOMPARE(box->text(), QStringLiteral("125"));
        // A lone "-" shows 0; a second minus sign removes both; a sign after a digit reads as the digits
        // before it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-"));
        QCOMPARE(box->text(), QStringLiteral("0"));
        box->selectAll();
        box->insert(QStringLiteral("-5"));
        QCOMPARE(box->text(), QStringLiteral("-5"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("-"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        box->selectAll();
        box->insert(QStringLiteral("5-3"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("5-"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1250"));
        QCOMPARE(box->text(), QStringLiteral("1,250"));
        QCOMPARE(box->cursorPosition(), 5);
        // 23 digits fill 30 characters with their separators; a 31st is refused.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12345678901234567890123"));
        QCOMPARE(box->text(), QStringLiteral("12,345,678,901,234,567,890,123"));
        QTest::keyClick(box, Qt::Key_4);
        QCOMPARE(box->text(), QStringLiteral("12,345,678,901,234,567,890,123"));
        // 30 digits pasted are 30 characters; their rewrite is the program's and is not cut.
        box->selectAll();
        box->insert(QStringLiteral("123456789012345678901234567890"));
        QCOMPARE(box->text(), QStringLiteral("123,456,789,012,346,000,000,000,000,000"));
        box->setText(QString());
        box->selectAll();
        box->insert(QStringLiteral("1234567890123456789012345678901"));
        QCOMPARE(box->text(), QStringLiteral("0"));
        // A long program write stands whole, and deleting from it still works.
        box->Write(std::string(40, '9'));
        QVERIFY(box->text().size() > 40);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(box->text().size() > 30);
        QVERIFY(box->OkAmount() > 1e38);
        box->setText(QString());
        QCOMPARE(box->text(), QStringLiteral("0"));
    }

    // The player may type or paste no more than 30 characters; the program's own longer write stands
    // whole and leaves the box editable: deleting works, and so does typing once the text is back
    // within the limit. Keys reach the prompt through the window.
    void TypedLimitAfterALongWrite() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        // 2^80 gallons: a start writes its 25 digits (15 significant), 33 characters with their separators.
        g.Product(m, 2).InStock = TaggedNumber(std::ldexp(1.0, 80));
        rig.Open(2);
        rig.Click(QStringLiteral("cmdSelGas"));
        auto* box = rig.Get<QLineEdit>(QStringLiteral("txtSelPrompt"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        QCOMPARE(rig.W().focusWidget(), box);
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        const struct {
            Qt::Key Key;  // or Qt::Key_unknown to type Typed
            Qt::KeyboardModifiers Modifiers;
            const char* Typed;
            const char* Shown;
        } steps[] = {
            {Qt::Key_End, {}, nullptr, "1,208,925,819,614,630,000,000,000"},
            {Qt::Key_unknown, {}, "5", "1,208,925,819,614,630,000,000,000"},  // 34: refused
            {Qt::Key_V, Qt::ControlModifier, nullptr, "1,208,925,819,614,630,000,000,000"},
            {Qt::Key_Backspace, {}, nullptr, "120,892,581,961,463,000,000,000"},  // 31
            {Qt::Key_unknown, {}, "5", "120,892,581,961,463,000,000,000"},
            {Qt::Key_Backspace, {}, nullptr, "12,089,258,196,146,300,000,000"},  // 30
            {Qt::Key_unknown, {}, "5", "12,089,258,196,146,300,000,000"},
            {Qt::Key_Home, {}, nullptr, "12,089,258,196,146,300,000,000"},
            {Qt::Key_unknown, {}, "-", "12,089,258,196,146,300,000,000"},
            {Qt::Key_End, {}, nullptr, "12,089,258,196,146,300,000,000"},
            {Qt::Key_Backspace, {}, nullptr, "1,208,925,819,614,630,000,000"},  // 29
            {Qt::Key_unknown, {}, "5", "12,089,258,196,146,300,000,005"},       // typed 30: taken
            {Qt::Key_unknown, {}, "5", "12,089,258,196,146,300,000,005"},
            {Qt::Key_Backspace, {}, nullptr, "1,208,925,819,614,630,000,000"},
            {Qt::Key_V, Qt::ControlModifier, nullptr, "1,208,925,819,614,630,000,000"},  // 31 pasted
            {Qt::Key_A, Qt::ControlModifier, nullptr, "1,208,925,819,614,630,000,000"},
            {Qt::Key_V, Qt::ControlModifier, nullptr, "77"},
            {Qt::Key_unknown, {}, "123", "77,123"},
        };
        for (const auto& step : steps) {
            if (step.Key == Qt::Key_unknown) {
                rig.WindowType(QLatin1String(step.Typed));
            } else {
                rig.WindowKey(step.Key, step.Modifiers);
            }
            QCOMPARE(box->text(), QLatin1String(step.Shown));
        }
        // The program writes the long text again (the Maximum button); typed over, the box sells.
        rig.Click(QStringLiteral("cmdSelMax"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        rig.WindowKey(Qt::Key_End);
        rig.WindowType(QStringLiteral("9"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        rig.WindowKey(Qt::Key_A, Qt::ControlModifier);
        rig.WindowType(QStringLiteral("1000"));
        QCOMPARE(box->text(), QStringLiteral("1,000"));
        rig.WindowKey(Qt::Key_Return);
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Sell), 0);
        QCOMPARE(g.Product(m, 2).ToSell, 1000);
    }

    // A start button pressed while another operation is open switches to its own at once: mode,
    // prompt, question, captions, preview and lit rows are the new operation's, OK and Cancel still
    // Return and Escape.
    void StartWhileOpenSwitches() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 1000;
        g.CrudeMarket[m].ImportPrice = 0.3;
        g.CrudeMarket[m].ExportPrice = 0.25;
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(300.5);
        g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
        g.Refineries[m] = 2;
        g.Product(m, 1).RefineCost = 0.1;
        g.Product(m, 2).RefineCost = 0.12;
        for (int p = 1; p <= 5; ++p) g.Product(m, p).InStock = TaggedNumber::FromInt16(0);
        g.Product(m, 1).InStock = TaggedNumber::FromInt16(700);
        g.Product(m, 1).MarketPrice = 2.0;
        g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
        g.Product(m, 2).MarketPrice = 1.5;
        const struct {
            int Button, Place, Chart;
            const char *Prompt, *Ok, *Cancel, *Question, *Preview, *PreviewCaption;
            const char *From, *To;
            int ToMode;
            const char *Shown, *Asked, *Shows, *Captioned;
            QStringList Lit, Unlit;
        } cases[] = {
            {0,
             1,
             3,
             "txtIecPrompt",
             "cmdIecOK",
             "cmdIecCancel",
             "TheLabel(43)",
             "iecLabel25",
             "TheLabel(141)",
             "cmdImpCrude",
             "cmdExpCrude",
             2,
             "300",
             "How much crude oil would you like to export?",
             "$75.00",
             "Total Price:",
             {"TheLabel(4)", "iecLabel17", "TheLabel(5)", "iecLabel20"},
             {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"}},
            {0,
             1,
             3,
             "txtIecPrompt",
             "cmdIecOK",
             "cmdIecCancel",
             "TheLabel(43)",
             "iecLabel25",
             "TheLabel(141)",
             "cmdExpCrude",
             "cmdImpCrude",
             1,
             "3,333",
             "How much crude oil would you like to import?",
             "$999.90",
             "Total Cost:",
             {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"},
             {"TheLabel(4)", "iecLabel17", "TheLabel(5)", "iecLabel20"}},
            {1,
             2,
             2,
             "txtRefPrompt",
             "cmdRefOK",
             "cmdRefCancel",
             "TheLabel(34)",
             "refLabel29",
             "TheLabel(142)",
             "cmdRefLubs",
             "cmdRefGas",
             2,
             "500",
             nullptr,
             "$60.00",
             nullptr,
             {"TheLabel(13)", "refLabel15", "TheLabel(23)", "refLabel25", "TheLabel(17)", "refLabel19"},
             {"TheLabel(12)", "refLabel14", "TheLabel(22)", "refLabel24"}},
            {2,
             3,
             1,
             "txtSelPrompt",
             "cmdSelOK",
             "cmdSelCancel",
             "TheLabel(44)",
             "selLabel27",
             "TheLabel(143)",
             "cmdSelLubs",
             "cmdSelGas",
             2,
             "500",
             "How many gallons of gasoline would you like to sell?",
             "$750.00",
             "Total Price:",
             {"TheLabel(30)", "selLabel14", "TheLabel(39)", "selLabel23"},
             {"TheLabel(29)", "selLabel13", "TheLabel(38)", "selLabel22"}},
        };
        for (const auto& c : cases) {
            rig.Open(c.Button);
            rig.WindowClick(QLatin1String(c.From));
            QVERIFY(OperationMode(rig.W(), int16_t(c.Place)) != 0);
            rig.WindowClick(QLatin1String(c.To));
            QCOMPARE(OperationMode(rig.W(), int16_t(c.Place)), c.ToMode);
            CheckOpen(rig, c.Place, QLatin1String(c.Prompt), QLatin1String(c.Shown), QLatin1String(c.Ok),
                      QLatin1String(c.Cancel), c.Chart);
            if (c.Asked != nullptr) QCOMPARE(rig.Text(QLatin1String(c.Question)), QLatin1String(c.Asked));
            if (c.Captioned != nullptr) QCOMPARE(rig.Text(QLatin1String(c.PreviewCaption)), QLatin1String(c.Captioned));
            QCOMPARE(rig.Text(QLatin1String(c.Preview)), QLatin1String(c.Shows));
            for (const QString& row : c.Lit) QVERIFY2(rig.Colour(row) == kWarningYellow, qPrintable(row));
            for (const QString& row : c.Unlit) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            // Escape is the new operation's Cancel.
            rig.WindowKey(Qt::Key_Escape);
            QCOMPARE(OperationMode(rig.W(), int16_t(c.Place)), 0);
            QCOMPARE(int(rig.W().CurrentPlace()), c.Place);
        }
    }

    // A refusal while the last warning is fading renews it: the new message in full yellow, held for
    // another 3,000 ms before it darkens again. A refused start does the same.
    void AWarningThatFadesIsRenewed() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 100;
        g.CrudeMarket[m].ImportPrice = 0.3;
        g.Refineries[m] = 1;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
        g.Product(m, 2).RefineCost = 0.5;
        for (int p = 1; p <= 5; ++p) g.Product(m, p).InStock = TaggedNumber::FromInt16(0);
        g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
        constexpr int32_t kOneStepDown = RgbNumber(207, 207, 0);
        constexpr int32_t kTwoStepsDown = RgbNumber(159, 159, 0);
        const struct {
            int Button;
            const char *Start, *Prompt, *Warning, *Typed, *First;
            const char* Second;  // the next refusal's start button, or nullptr: "-5" typed into the prompt
            const char* Renewed;
        } cases[] = {
            {0, "cmdImpCrude", "txtIecPrompt", "lblIecWarningMessage", "334",
             "You do not have enough money to import that much crude!", nullptr,
             "You cannot import a negative amount of crude!"},
            {1, "cmdRefGas", "txtRefPrompt", "lblRefWarningMessage", "201",
             "You do not have enough money to refine that much gasoline!", nullptr,
             "You cannot refine a negative amount of gasoline!"},
            {2, "cmdSelGas", "txtSelPrompt", "lblSelWarningMessage", "501",
             "You do not have that much gasoline to sell!", "cmdSelKerosene", "You do not have any kerosene to sell!"},
        };
        WarningFader& fader = rig.W().Fader();
        for (const auto& c : cases) {
            rig.Open(c.Button);
            const QString warning = QLatin1String(c.Warning);
            rig.WindowClick(QLatin1String(c.Start));
            rig.WindowType(QLatin1String(c.Typed));
            rig.WindowKey(Qt::Key_Return);
            CheckWarning(rig, warning, QLatin1String(c.First));
            // The hold passes and the fade takes two steps.
            fader.timWarningFade_Timer();
            fader.timWarningFade_Timer();
            QCOMPARE(rig.Colour(warning), kTwoStepsDown);
            QCOMPARE(fader.Interval(), WarningFader::kStepInterval);
            if (c.Second != nullptr) {
                rig.WindowClick(QLatin1String(c.Second));
            } else {
                rig.WindowType(QStringLiteral("5"));
                rig.WindowKey(Qt::Key_Home);
                rig.WindowType(QStringLiteral("-"));
                rig.WindowKey(Qt::Key_Return);
            }
            CheckWarning(rig, warning, QLatin1String(c.Renewed));
            // Held again from the start: the hold's end takes the first step only.
            fader.timWarningFade_Timer();
            QCOMPARE(rig.Colour(warning), kOneStepDown);
            QCOMPARE(rig.Text(warning), QLatin1String(c.Renewed));
        }
    }

    // Cancel, by its button or Escape, closes the refining order or the sale: the rows white, the game
    // and the figures as they were (no refresh), the prompt, the preview and the warning kept.
    void CancelOnRefiningAndSelling() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 100;
        g.Refineries[m] = 1;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
        g.Product(m, 3).RefineCost = 0.5;
        g.Product(m, 3).InStock = TaggedNumber::FromInt16(400);
        g.Product(m, 3).MarketPrice = 1.25;
        const struct {
            int Button, Place, Chart;
            const char *Start, *Prompt, *Preview, *Warning, *Ok, *Cancel, *Cash;
            bool ByEscape;
            const char *Typed, *Refusal, *Shown, *Previewed;
            QStringList Rows;
        } cases[] = {
            {1,
             2,
             2,
             "cmdRefFuel",
             "txtRefPrompt",
             "refLabel29",
             "lblRefWarningMessage",
             "cmdRefOK",
             "cmdRefCancel",
             "refLabel13",
             false,
             "201",
             "You do not have enough money to refine that much fuel oil!",
             "200",
             "$100.00",
             {"TheLabel(14)", "refLabel16", "TheLabel(24)", "refLabel26", "TheLabel(17)", "refLabel19"}},
            {1,
             2,
             2,
             "cmdRefFuel",
             "txtRefPrompt",
             "refLabel29",
             "lblRefWarningMessage",
             "cmdRefOK",
             "cmdRefCancel",
             "refLabel13",
             true,
             "201",
             "You do not have enough money to refine that much fuel oil!",
             "200",
             "$100.00",
             {"TheLabel(14)", "refLabel16", "TheLabel(24)", "refLabel26", "TheLabel(17)", "refLabel19"}},
            {2,
             3,
             1,
             "cmdSelFuel",
             "txtSelPrompt",
             "selLabel27",
             "lblSelWarningMessage",
             "cmdSelOK",
             "cmdSelCancel",
             "selLabel12",
             false,
             "401",
             "You do not have that much fuel oil to sell!",
             "400",
             "$500.00",
             {"TheLabel(31)", "selLabel15", "TheLabel(40)", "selLabel24"}},
            {2,
             3,
             1,
             "cmdSelFuel",
             "txtSelPrompt",
             "selLabel27",
             "lblSelWarningMessage",
             "cmdSelOK",
             "cmdSelCancel",
             "selLabel12",
             true,
             "401",
             "You do not have that much fuel oil to sell!",
             "400",
             "$500.00",
             {"TheLabel(31)", "selLabel15", "TheLabel(40)", "selLabel24"}},
        };
        for (const auto& c : cases) {
            g.Cash[m] = 100;
            rig.Open(c.Button);
            rig.WindowClick(QLatin1String(c.Start));
            rig.WindowType(QLatin1String(c.Typed));
            rig.WindowKey(Qt::Key_Return);
            CheckWarning(rig, QLatin1String(c.Warning), QLatin1String(c.Refusal));
            const QString cash = rig.Text(QLatin1String(c.Cash));
            g.Cash[m] = 50;  // a refresh would show it
            if (c.ByEscape) {
                rig.WindowKey(Qt::Key_Escape);
            } else {
                rig.WindowClick(QLatin1String(c.Cancel));
            }
            QCOMPARE(OperationMode(rig.W(), int16_t(c.Place)), 0);
            QCOMPARE(int(rig.W().CurrentPlace()), c.Place);
            CheckClosed(rig, c.Place, QLatin1String(c.Prompt), QLatin1String(c.Ok), QLatin1String(c.Cancel), c.Chart);
            for (const QString& row : c.Rows) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            QCOMPARE(rig.Text(QLatin1String(c.Cash)), cash);
            QCOMPARE(rig.Get<QLineEdit>(QLatin1String(c.Prompt))->text(), QLatin1String(c.Shown));
            QCOMPARE(rig.Text(QLatin1String(c.Preview)), QLatin1String(c.Previewed));
            QCOMPARE(rig.Text(QLatin1String(c.Warning)), QLatin1String(c.Refusal));
            QCOMPARE(g.CrudeInStock[m], 500);
            QCOMPARE(g.Product(m, 3).ToRefine, 0);
            QCOMPARE(g.Product(m, 3).InStock, 400);
            // Escape now closes the screen.
            rig.WindowKey(Qt::Key_Escape);
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
        }
    }

    // Every refused export puts the export maximum back (the stock's whole gallons, capped at the
    // demand's), selected, with the focus; nothing changes.
    void ExportRefusalsRefill() {
        const struct {
            double Stock, Demand;
            const char *Typed, *Refusal, *Refill;
            bool Negative;
        } cases[] = {
            {500, 300.5, "501", "You do not have that much crude available for export!", "300", false},
            {500, 300.5, "301", "That amount exceeds demand for crude.", "300", false},
            {500, 300.5, "10", "You cannot export a negative amount of crude!", "300", true},
            {250.7, 1000, "251", "You do not have that much crude available for export!", "250", false},
            {250.7, 1000, "1", "You cannot export a negative amount of crude!", "250", true},
        };
        for (const auto& c : cases) {
            Rig rig;
            GameState& g = rig.G();
            const int m = rig.M();
            g.CrudeInStock[m] = TaggedNumber(c.Stock);
            g.CrudeMarket[m].CrudeDemand = TaggedNumber(c.Demand);
            rig.Open(0);
            rig.WindowClick(QStringLiteral("cmdExpCrude"));
            rig.WindowType(QLatin1String(c.Typed));  // over the selected maximum
            if (c.Negative) {
                rig.WindowKey(Qt::Key_Home);
                rig.WindowType(QStringLiteral("-"));
            }
            rig.WindowKey(Qt::Key_Return);
            CheckWarning(rig, QStringLiteral("lblIecWarningMessage"), QLatin1String(c.Refusal));
            CheckOpen(rig, 1, QStringLiteral("txtIecPrompt"), QLatin1String(c.Refill), QStringLiteral("cmdIecOK"),
                      QStringLiteral("cmdIecCancel"), 3);
            QCOMPARE(OperationMode(rig.W(), PlaceCode::ImportExport), 2);
            QCOMPARE(g.CrudeInStock[m].ToDouble(), c.Stock);
            QCOMPARE(g.CrudeMarket[m].CrudeExported, 0);
        }
    }

    // The crude and selling charts through their screens: months 1 to 12 at month 12, months 2 to 13
    // at month 13, each row its month's abbreviation and prices, and the axis maximum the next tenth of
    // a dollar above the largest price shown, on both axes.
    void TrendChartsRollOnAfterAYear() {
        Rig rig;
        GameState& g = rig.G();
        for (int i = 1; i <= 13; ++i) {
            g.CrudeMarket[i].ImportPrice = 0.5 + i / 100.0;
            g.CrudeMarket[i].ExportPrice = 0.3 + i / 100.0;
            for (int p = 1; p <= 5; ++p) g.Product(i, p).MarketPrice = 0.4 + p / 10.0 + i / 1000.0;
        }
        g.CrudeMarket[1].ImportPrice = 1.95;  // shown at month 12 only
        g.Product(1, 3).MarketPrice = 2.34;
        const struct {
            int Month, Button, Chart, Series;
            const char *First, *Last;
            double FirstValue, LastValue, Axis;  // of the last series
        } cases[] = {
            {12, 0, 3, 2, "Jan", "Dec", 0.31, 0.42, 2.0},
            {13, 0, 3, 2, "Feb", "Jan", 0.32, 0.43, 0.7},
            {12, 2, 1, 5, "Jan", "Dec", 0.901, 0.912, 2.4},
            {13, 2, 1, 5, "Feb", "Jan", 0.902, 0.913, 1.0},
        };
        for (const auto& c : cases) {
            g.CurrentMonth = static_cast<int16_t>(c.Month);
            rig.Open(c.Button);
            auto* chart = rig.Get<QtChartControl>(QStringLiteral("MSChart%1").arg(c.Chart));
            QCOMPARE(chart->RowCount(), 12);
            QCOMPARE(chart->RowLabel(1), std::string(c.First));
            QCOMPARE(chart->RowLabel(12), std::string(c.Last));
            QCOMPARE(chart->DataPoint(1, c.Series), c.FirstValue);
            QCOMPARE(chart->DataPoint(12, c.Series), c.LastValue);
            QCOMPARE(chart->ValueAxisMaximum(kPrimaryValueAxis), c.Axis);
            QCOMPARE(chart->ValueAxisMaximum(kSecondaryValueAxis), c.Axis);
        }
        // Series 1 of each: the import price, the lubricants' price; row 1 is month 1 at month 12.
        g.CurrentMonth = 12;
        rig.Open(0);
        QCOMPARE(rig.Get<QtChartControl>(QStringLiteral("MSChart3"))->DataPoint(1, 1), 1.95);
        rig.Open(2);
        QCOMPARE(rig.Get<QtChartControl>(QStringLiteral("MSChart1"))->DataPoint(1, 3), 2.34);
    }

    void RefresherAndChart() {
        Rig rig;
        GameState& g = rig.G();
        const int m = rig.M();
        g.StorageAvailable[m] = TaggedNumber::FromInt16(0);
        for (int p = 1; p <= 5; ++p) g.Product(m, p).RefineCost = 0.047;
        g.Product(m, 4).RefineCost = 1.25;
        rig.Open(1);
        QCOMPARE(rig.Colour(QStringLiteral("refLabel22")), kWhite);
        auto* chart = rig.Get<QtChartControl>(QStringLiteral("MSChart2"));
        QCOMPARE(chart->RowCount(), 1);
        QCOMPARE(chart->ValueAxisMaximum(kPrimaryValueAxis), 1.3);
        QCOMPARE(chart->ValueAxisMaximum(kSecondaryValueAxis), 1.3);
        QCOMPARE(chart->DataPoint(1, 4), 1.25);
        QCOMPARE(chart->ValueAxisLabelFormat(kPrimaryValueAxis), std::string("$0.000"));
        QCOMPARE(rig.Text(QStringLiteral("refLabel12")), QString::fromStdString(MonthCaption(g, m)));
        g.StorageAvailable[m] = TaggedNumber::FromInt16(-1);
        rig.W().RefreshScreen(2);
        QCOMPARE(rig.Text(QStringLiteral("refLabel22")), QStringLiteral("-1"));
        QCOMPARE(rig.Colour(QStringLiteral("refLabel22")), kLightRed);
        // The refresher leaves the preview alone.
        rig.Get<QLabel>(QStringLiteral("refLabel29"))->setText(QStringLiteral("kept"));
        rig.W().RefreshScreen(2);
        QCOMPARE(rig.Text(QStringLiteral("refLabel29")), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TestTradingScreens)
#include "test_trading_screens.moc"
