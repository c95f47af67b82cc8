// The Import / Export, Refine Products and Sell Products screens, each on a small fake host, driven as
// a player does: clicks on the buttons and keys typed into the prompt, sent to the host's window at
// the controls' places, and right clicks for help. The window's part (Return and Escape, leaving a
// screen, its message boxes and spoken confirmations) is tested in test_trading_window.cpp.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/game_comparison.h"
#include "trading/amount_prompt.h"
#include "trading/selling_screen.h"
#include "trading/trading_on_host.h"

using namespace gusherton;

namespace {

constexpr int32_t kWhite = RgbNumber(255, 255, 255);
constexpr int32_t kLightRed = RgbNumber(255, 192, 192);

struct Rig : gusherton::testing::TradingOnHost {
    explicit Rig(int16_t place) : TradingOnHost(place) {}
    QLineEdit* Box(const QString& prompt) { return Get<QLineEdit>(prompt); }
    // Back in the prompt with the mouse, all of its text selected, as the player does after the focus
    // went elsewhere.
    void SelectPrompt(const QString& prompt) {
        Click(prompt);
        Key(Qt::Key_A, Qt::ControlModifier);
    }
};

// The screen of each main-menu button of these three.
int16_t PlaceOfButton(int button) { return static_cast<int16_t>(button + 1); }

// The open state every start shares: the prompt holding `shown`, all selected, the caret at its end,
// with the focus; OK and Cancel enabled and Return's and Escape's buttons; the chart and its frame
// out of the way.
void CheckOpen(Rig& rig, const QString& prompt, const QString& shown, const QString& ok, const QString& cancel,
               int chart) {
    QLineEdit* box = rig.Box(prompt);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->selectedText(), shown);
    QCOMPARE(box->cursorPosition(), int(shown.size()));
    QCOMPARE(rig.Window().focusWidget(), box);
    QVERIFY(box->isVisible());
    QVERIFY(rig.Get<QPushButton>(ok)->isEnabled());
    QVERIFY(rig.Get<QPushButton>(cancel)->isEnabled());
    QCOMPARE(rig.Host().DefaultButton, rig.Get<QPushButton>(ok));
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(cancel));
    QVERIFY(!rig.Get(QStringLiteral("MSChart%1").arg(chart))->isVisible());
    QVERIFY(!rig.Get(QStringLiteral("Image%1").arg(chart))->isVisible());
}

void CheckClosed(Rig& rig, int place, const QString& prompt, const QString& ok, const QString& cancel, int chart) {
    QVERIFY(!rig.Get<QPushButton>(ok)->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(cancel)->isEnabled());
    QVERIFY(rig.Host().DefaultButton == nullptr);
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdClose(%1)").arg(place - 1)));
    QVERIFY(!rig.Get(prompt)->isVisibleTo(&rig.Screen()));
    if (rig.Screen().isVisible()) {
        QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(chart))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image%1").arg(chart))->isVisible());
    }
}

// The warning in the label in yellow, held at full colour before it starts to fade.
void CheckWarning(Rig& rig, const QString& label, const QString& message) {
    auto* shown = rig.Get<QLabel>(label);
    QVERIFY2(shown != nullptr, qPrintable(label));
    QCOMPARE(shown->text(), message);
    QCOMPARE(WarningFader::LabelColour(*shown), kWarningYellow);
    QCOMPARE(rig.Fader().FadingWarningLabel(), shown);
    QCOMPARE(rig.Fader().Interval(), WarningFader::kHoldInterval);
}

}  // namespace

class TestTradingScreens : public QObject {
    Q_OBJECT

private slots:
    // A control the window would not hand the click to, or one that is missing, fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("under the pointer|no control"))); }

    // Figures beyond what the game's numbers hold (values a save file may still carry): the start
    // button, Maximum and OK stop inside the host's guard, which the window turns into a message box,
    // and leave the game as it was, the screen going on.
    void FiguresBeyondTheNumbersChangeNothing() {
        const struct {
            const char* name;
            int16_t place;
            std::function<void(GameState&)> set;
            std::vector<const char*> clicks;  // in order, on the window
            const char* failed;               // the guard's first words
            int16_t modeAfter;
        } cases[] = {
            // The refining orders sum beyond the double range: no maximum can be worked out.
            {"refining",
             PlaceCode::Refine,
             [](GameState& g) {
                 for (int p = 1; p <= kProductCount; ++p) g.Product(g.CurrentMonth, p).ToRefine = TaggedNumber(1e308);
             },
             {"cmdRefGas"},
             "The figures could not be worked out",
             0},
            // All the gasoline sold fills the free storage beyond the double range.
            {"selling",
             PlaceCode::Sell,
             [](GameState& g) {
                 g.Product(g.CurrentMonth, ProductCode::Gasoline).InStock = TaggedNumber(1e308);
                 g.StorageAvailable[g.CurrentMonth] = TaggedNumber(1e308);
             },
             {"cmdSelGas", "cmdSelOK"},
             "The order could not be placed",
             ProductCode::Gasoline},
            // The crude exported this month and the crude in stock at the end of the range.
            {"export",
             PlaceCode::ImportExport,
             [](GameState& g) {
                 g.CrudeInStock[g.CurrentMonth] = TaggedNumber(1e308);
                 g.CrudeMarket[g.CurrentMonth].CrudeExported = TaggedNumber(1e308);
                 g.CrudeMarket[g.CurrentMonth].CrudeDemand = TaggedNumber(1e308);
             },
             {"cmdExpCrude", "cmdIecOK"},
             "The order could not be placed",
             2},
        };
        for (const auto& c : cases) {
            qInfo("%s", c.name);
            Rig rig(c.place);
            c.set(rig.G());
            rig.Open();
            const auto before = std::make_unique<GameState>(rig.G());
            rig.Host().Log.clear();
            rig.Host().Failure.clear();
            for (const char* click : c.clicks) rig.Click(QLatin1String(click));
            QVERIFY2(rig.Host().Log.contains(QStringLiteral("failed ") + QLatin1String(c.failed)),
                     qPrintable(rig.Host().Log.join(QStringLiteral(" | "))));
            QCOMPARE(rig.Host().Failure, QStringLiteral("Overflow"));
            QCOMPARE(gusherton::testing::AllDifferences(*before, rig.G()), std::vector<std::string>{});
            QCOMPARE(rig.Mode(), int(c.modeAfter));
            QVERIFY(rig.Window().isVisible());
        }
    }

    void EveryScreenStartsClosed() {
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
            const char *Prompt, *Ok, *Cancel, *Maximum, *MaximumCaption;
            int Chart;
            QStringList Rows;  // the rows an operation lights, captions and values: white from the start
        } screens[] = {
            {1, "txtIecPrompt", "cmdIecOK", "cmdIecCancel", "cmdMaxImpExp", "Maximum ---", 3,
             captions({2, 3, 4, 5}) + labels("iecLabel", {14, 16, 17, 20})},
            {2, "txtRefPrompt", "cmdRefOK", "cmdRefCancel", "cmdRefMax", "Maximum Refinable", 2,
             captions({12, 13, 14, 15, 16, 17, 22, 23, 24, 25, 26}) +
                 labels("refLabel", {14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28})},
            {3, "txtSelPrompt", "cmdSelOK", "cmdSelCancel", "cmdSelMax", "Maximum", 1,
             captions({29, 30, 31, 32, 33, 38, 39, 40, 41, 42}) +
                 labels("selLabel", {13, 14, 15, 16, 17, 22, 23, 24, 25, 26})},
        };
        for (const auto& s : screens) {
            Rig rig(int16_t(s.Place));
            QCOMPARE(rig.Get<QPushButton>(QLatin1String(s.Maximum))->text(), QLatin1String(s.MaximumCaption));
            rig.Open();
            CheckClosed(rig, s.Place, QLatin1String(s.Prompt), QLatin1String(s.Ok), QLatin1String(s.Cancel), s.Chart);
            for (const QString& row : s.Rows) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            QCOMPARE(rig.Box(QLatin1String(s.Prompt))->text(), QStringLiteral("0"));
            QVERIFY(rig.Get(QStringLiteral("cmdShowMainMenu(%1)").arg(s.Place)) != nullptr);
            QCOMPARE(rig.Get<LazyChartControl>(QStringLiteral("MSChart%1").arg(s.Chart)), &rig.Chart());
        }
    }

    void ImportAndExport() {
        Rig rig(PlaceCode::ImportExport);
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 100;
        g.CrudeMarket[m].ImportPrice = 0.3;
        g.CrudeMarket[m].ExportPrice = 0.25;
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(300.5);
        g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
        rig.Open();
        QCOMPARE(rig.Text(QStringLiteral("iecLabel16")), QStringLiteral("333"));
        const QString prompt = QStringLiteral("txtIecPrompt");
        const QString ok = QStringLiteral("cmdIecOK");

        // Import: the start is not capped by the demand.
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(200.0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        QCOMPARE(rig.Mode(), 1);
        CheckOpen(rig, prompt, QStringLiteral("333"), ok, QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(43)")),
                 QStringLiteral("How much crude oil would you like to import?"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdMaxImpExp"))->text(), QStringLiteral("Maximum Importable"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(141)")), QStringLiteral("Total Cost:"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$99.90"));
        for (const char* lit : {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"})
            QCOMPARE(rig.Colour(QLatin1String(lit)), kWarningYellow);
        for (const char* white : {"TheLabel(4)", "iecLabel17", "TheLabel(5)", "iecLabel20"})
            QCOMPARE(rig.Colour(QLatin1String(white)), kWhite);

        // 334: the money message, the capped maximum back.
        rig.Type(QStringLiteral("334"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$100.20"));
        rig.Click(ok);
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("You do not have enough money to import that much crude!"));
        CheckOpen(rig, prompt, QStringLiteral("200"), ok, QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(g.Cash[m], 100.0);
        rig.TypeNegative(QStringLiteral("5"));
        QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("-5"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("-$1.50"));
        rig.Click(ok);
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("You cannot import a negative amount of crude!"));
        // An import above the demand is accepted.
        rig.Type(QStringLiteral("333"));
        rig.Click(ok);
        QVERIFY(std::abs(g.Cash[m] - 0.1) < 1e-9);
        QCOMPARE(g.CrudeMarket[m].CrudeImported, 333);
        QCOMPARE(rig.Mode(), 0);
        CheckClosed(rig, 1, prompt, ok, QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("iecLabel23")), QStringLiteral("333"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel13")), QStringLiteral("$0.10"));
        for (const char* white : {"TheLabel(2)", "iecLabel14", "TheLabel(3)", "iecLabel16"})
            QCOMPARE(rig.Colour(QLatin1String(white)), kWhite);

        // Export: stock 500, demand 300.5.
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(300.5);
        rig.Click(QStringLiteral("cmdExpCrude"));
        QCOMPARE(rig.Mode(), 2);
        CheckOpen(rig, prompt, QStringLiteral("300"), ok, QStringLiteral("cmdIecCancel"), 3);
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(43)")),
                 QStringLiteral("How much crude oil would you like to export?"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(141)")), QStringLiteral("Total Price:"));
        QCOMPARE(rig.Text(QStringLiteral("iecLabel25")), QStringLiteral("$75.00"));
        QCOMPARE(rig.Colour(QStringLiteral("iecLabel20")), kWarningYellow);
        QCOMPARE(rig.Colour(QStringLiteral("iecLabel14")), kWhite);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdMaxImpExp")),
                 QStringLiteral("Click this button to specify the maximum amount you can export."));
        rig.SelectPrompt(prompt);
        rig.Type(QStringLiteral("301"));
        rig.Click(ok);
        CheckWarning(rig, QStringLiteral("lblIecWarningMessage"),
                     QStringLiteral("That amount exceeds demand for crude."));
        QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("300"));
        rig.Type(QStringLiteral("200"));
        rig.Click(ok);
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(QStringLiteral("200"));
        rig.Click(ok);
        QCOMPARE(g.CrudeMarket[m].CrudeExported, 400);
        QCOMPARE(g.CrudeInStock[m], 100);
        // After a success Escape is the Close button again.
        QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdClose(0)")));
    }

    void ButtonsShowTheirHelp() {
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
            Rig rig(PlaceOfButton(c.Button));
            rig.Open();
            // The Maximum buttons stand in the prompt area, which shows while an operation is open.
            if (QLatin1String(c.Control).contains(QLatin1String("Max"))) rig.Screen().PromptPanel()->show();
            QCOMPARE(rig.HelpOf(QLatin1String(c.Control)), QLatin1String(c.Help));
            QCOMPARE(rig.Host().HelpRect(), QRectF(6, 272, 483, 25));
            // A right click opens nothing.
            QCOMPARE(rig.Mode(), 0);
        }
        Rig rig(PlaceCode::ImportExport);
        rig.Open();
        rig.Click(QStringLiteral("cmdImpCrude"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdMaxImpExp")),
                 QStringLiteral("Click this button to specify the maximum amount you can import."));
        // The screen keeps which operation it opened last; what the button reads does not decide.
        rig.Get<QPushButton>(QStringLiteral("cmdMaxImpExp"))->setText(QStringLiteral("Maximum Exportable"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdMaxImpExp")),
                 QStringLiteral("Click this button to specify the maximum amount you can import."));
    }

    void Refining() {
        Rig rig(PlaceCode::Refine);
        GameState& g = rig.G();
        const int m = rig.M();
        const QString prompt = QStringLiteral("txtRefPrompt");
        const QString ok = QStringLiteral("cmdRefOK");
        g.Refineries[m] = 0;
        rig.Open();
        const char* buttons[] = {"", "cmdRefLubs", "cmdRefGas", "cmdRefFuel", "cmdRefOil", "cmdRefKero"};
        const char* names[] = {"", "lubricants", "gasoline", "fuel oil", "oil products", "kerosene"};
        for (int p = 1; p <= 5; ++p) {
            rig.Click(QLatin1String(buttons[p]));
            CheckWarning(rig, QStringLiteral("lblRefWarningMessage"),
                         QStringLiteral("No refineries are available to refine %1!").arg(QLatin1String(names[p])));
            QVERIFY(rig.Get(QStringLiteral("MSChart2"))->isVisible());
            QCOMPARE(rig.Mode(), 0);
        }
        // Two refineries, 1,000 at 0.12.
        g.Refineries[m] = 2;
        g.Cash[m] = 1000;
        g.Product(m, 2).RefineCost = 0.12;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
        g.StorageAvailable[m] = TaggedNumber::FromInt32(0);
        rig.Refresh();
        rig.Click(QStringLiteral("cmdRefGas"));
        QCOMPARE(rig.Mode(), 2);
        CheckOpen(rig, prompt, QStringLiteral("8,333"), ok, QStringLiteral("cmdRefCancel"), 2);
        QCOMPARE(rig.Text(QStringLiteral("refLabel29")), QStringLiteral("$999.96"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(34)")),
                 QStringLiteral("How many gallons of crude would you like to refine?"));
        for (const char* lit :
             {"TheLabel(13)", "refLabel15", "TheLabel(23)", "refLabel25", "TheLabel(17)", "refLabel19"})
            QCOMPARE(rig.Colour(QLatin1String(lit)), kWarningYellow);
        QCOMPARE(rig.Colour(QStringLiteral("refLabel14")), kWhite);
        // Maximum neither selects nor focuses.
        rig.Type(QStringLiteral("12"));
        rig.Get(ok)->setFocus();
        rig.Click(QStringLiteral("cmdRefMax"));
        QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("8,333"));
        QCOMPARE(rig.Box(prompt)->selectedText(), QString());
        QVERIFY(rig.Window().focusWidget() != rig.Box(prompt));
        // Typed after the rewrite, with the caret at its end: appended.
        QLineEdit* box = rig.Box(prompt);
        QTest::mouseClick(rig.Window().windowHandle(), Qt::LeftButton, {}, rig.At(box, QPoint(box->width() - 4, 12)));
        rig.Type(QStringLiteral("9999"));
        QCOMPARE(box->text(), QStringLiteral("83,339,999"));
        rig.Key(Qt::Key_A, Qt::ControlModifier);
        rig.Type(QStringLiteral("8334"));
        rig.Click(ok);
        CheckWarning(rig, QStringLiteral("lblRefWarningMessage"),
                     QStringLiteral("You do not have enough money to refine that much gasoline!"));
        QCOMPARE(rig.Box(prompt)->selectedText(), QStringLiteral("8,333"));
        rig.Type(QStringLiteral("1000"));
        rig.Click(ok);
        QCOMPARE(g.Cash[m], 880.0);
        QCOMPARE(g.StorageAvailable[m], 1000);
        QCOMPARE(rig.Text(QStringLiteral("refLabel23")), QStringLiteral("1,000"));
        QCOMPARE(rig.Text(QStringLiteral("refLabel21")), QStringLiteral("49,999,000"));
        CheckClosed(rig, 2, prompt, ok, QStringLiteral("cmdRefCancel"), 2);
    }

    // A booking that reaches the refineries' full capacity or the crude demand asks for its sentence to
    // be spoken (the window speaks it by the voice mode); one short of it asks for nothing.
    void ConfirmationsOnReachingTheLimit() {
        const QString fullCapacity = QStringLiteral("speak Refineries are running at full capacity.");
        const QString equalsDemand = QStringLiteral("speak The amount exported equals demand.");
        const auto spoken = [](Rig& rig) {
            return rig.Host().Log.filter(QRegularExpression(QStringLiteral("^speak ")));
        };
        {
            Rig rig(PlaceCode::Refine);
            GameState& g = rig.G();
            const int m = rig.M();
            g.Refineries[m] = 1;
            g.Cash[m] = 100000000;
            g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
            for (int p = 1; p <= 5; ++p) g.Product(m, p).RefineCost = 0.1;
            rig.Open();
            const QString prompt = QStringLiteral("txtRefPrompt");
            // One gallon short: nothing said.
            rig.Click(QStringLiteral("cmdRefLubs"));
            rig.Type(QStringLiteral("24999999"));
            rig.Host().Log.clear();
            rig.Click(QStringLiteral("cmdRefOK"));
            QCOMPARE(spoken(rig), QStringList());
            // The last gallon: full capacity.
            rig.Click(QStringLiteral("cmdRefFuel"));
            QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("1"));
            rig.Host().Log.clear();
            rig.Click(QStringLiteral("cmdRefOK"));
            QCOMPARE(spoken(rig), QStringList{fullCapacity});
            // Capacity used up: the maximum is 0, and 0 passes (and is announced again).
            rig.Click(QStringLiteral("cmdRefGas"));
            QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("0"));
            rig.Host().Log.clear();
            rig.Click(QStringLiteral("cmdRefOK"));
            QCOMPARE(rig.Mode(), 0);
            QCOMPARE(spoken(rig), QStringList{fullCapacity});
        }
        // Exports reaching the demand, then an import: both announced.
        Rig rig(PlaceCode::ImportExport);
        GameState& g = rig.G();
        const int m = rig.M();
        g.Cash[m] = 100000000;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(30000000);
        g.CrudeMarket[m].CrudeDemand = TaggedNumber(1000.0);
        rig.Open();
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(QStringLiteral("999"));
        rig.Host().Log.clear();
        rig.Click(QStringLiteral("cmdIecOK"));
        QCOMPARE(spoken(rig), QStringList());
        rig.Click(QStringLiteral("cmdExpCrude"));
        rig.Type(QStringLiteral("1"));
        rig.Click(QStringLiteral("cmdIecOK"));
        rig.Click(QStringLiteral("cmdImpCrude"));
        rig.Type(QStringLiteral("10"));
        rig.Click(QStringLiteral("cmdIecOK"));
        QCOMPARE(spoken(rig), (QStringList{equalsDemand, equalsDemand}));
    }

    void Selling() {
        Rig rig(PlaceCode::Sell);
        GameState& g = rig.G();
        const int m = rig.M();
        const QString prompt = QStringLiteral("txtSelPrompt");
        const QString ok = QStringLiteral("cmdSelOK");
        for (int p = 1; p <= 5; ++p) g.Product(m, p).InStock = TaggedNumber::FromInt16(0);
        g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
        g.Product(m, 2).MarketPrice = 1.5;
        g.StorageAvailable[m] = TaggedNumber::FromInt16(-3000);
        rig.Open();
        QCOMPARE(rig.Colour(QStringLiteral("selLabel20")), kLightRed);
        rig.Click(QStringLiteral("cmdSelGas"));
        QCOMPARE(rig.Mode(), 2);
        CheckOpen(rig, prompt, QStringLiteral("500"), ok, QStringLiteral("cmdSelCancel"), 1);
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
        QCOMPARE(rig.Mode(), 2);
        const struct {
            const char* Typed;
            bool Negative;
            const char* Warning;
        } refusals[] = {{"501", false, "You do not have that much gasoline to sell!"},
                        {"10", true, "You cannot sell a negative amount of gasoline!"}};
        for (const auto& r : refusals) {
            rig.SelectPrompt(prompt);
            if (r.Negative) {
                rig.TypeNegative(QLatin1String(r.Typed));
            } else {
                rig.Type(QLatin1String(r.Typed));
            }
            rig.Click(ok);
            CheckWarning(rig, QStringLiteral("lblSelWarningMessage"), QLatin1String(r.Warning));
            CheckOpen(rig, prompt, QStringLiteral("500"), ok, QStringLiteral("cmdSelCancel"), 1);
        }
        // 0 passes and changes nothing; an emptied prompt reads 0.
        rig.Key(Qt::Key_Delete);
        QCOMPARE(rig.Box(prompt)->text(), QStringLiteral("0"));
        rig.Click(ok);
        QCOMPARE(g.Product(m, 2).InStock, 500);
        QCOMPARE(rig.Mode(), 0);
        // The whole stock.
        rig.Click(QStringLiteral("cmdSelGas"));
        rig.Click(ok);
        QCOMPARE(g.Product(m, 2).InStock, 0);
        QCOMPARE(g.Product(m, 2).ToSell, 500);
        QCOMPARE(g.StorageAvailable[m], -2500);
        QCOMPARE(rig.Text(QStringLiteral("selLabel21")), QStringLiteral("500"));
        for (int p = 1; p <= 5; ++p) QCOMPARE(rig.Colour(QStringLiteral("selLabel%1").arg(21 + p)), kWhite);
        // After the sale its Close button is the cancel button again.
        QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdClose(2)")));
        rig.Click(QStringLiteral("cmdSelGas"));
        CheckWarning(rig, QStringLiteral("lblSelWarningMessage"),
                     QStringLiteral("You do not have any gasoline to sell!"));
        // Closed: Maximum only selects the prompt's text. The button is hidden with the prompt area
        // then, so no click reaches it; its handler runs as the window would run it.
        QCOMPARE(rig.Mode(), 0);
        QVERIFY(!rig.Get(QStringLiteral("cmdSelMax"))->isVisibleTo(&rig.Screen()));
        auto* box = rig.Box(prompt);
        box->deselect();
        const QString preview = rig.Text(QStringLiteral("selLabel27"));
        auto* screen = dynamic_cast<SellingScreen*>(&rig.Screen());
        QVERIFY(screen != nullptr);
        screen->cmdSelMax_Click();
        QCOMPARE(box->text(), QStringLiteral("500"));
        QCOMPARE(box->selectedText(), QStringLiteral("500"));
        QCOMPARE(rig.Text(QStringLiteral("selLabel27")), preview);
    }

    void PromptTypingAndWrites() {
        Rig rig(PlaceCode::Sell);
        rig.Open();
        auto* box = rig.Get<AmountPrompt>(QStringLiteral("txtSelPrompt"));
        // Typing reaches the box only while a sale is open (the area is hidden otherwise); here it is
        // shown by hand to try the box alone, and the player clicks into it.
        box->parentWidget()->show();
        const auto all = [&] { rig.Key(Qt::Key_A, Qt::ControlModifier); };
        rig.Click(QStringLiteral("txtSelPrompt"));
        QCOMPARE(rig.Window().focusWidget(), box);
        all();
        rig.Type(QStringLiteral("12.5"));
        QCOMPARE(box->text(), QStringLiteral("125"));
        // A lone "-" shows 0; a second minus sign removes both; a sign after a digit reads as the digits
        // before it.
        all();
        rig.Type(QStringLiteral("-"));
        QCOMPARE(box->text(), QStringLiteral("0"));
        box->selectAll();
        box->insert(QStringLiteral("-5"));
        QCOMPARE(box->text(), QStringLiteral("-5"));
        rig.Key(Qt::Key_Home);
        rig.Type(QStringLiteral("-"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        box->selectAll();
        box->insert(QStringLiteral("5-3"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        all();
        rig.Type(QStringLiteral("5-"));
        QCOMPARE(box->text(), QStringLiteral("5"));
        all();
        rig.Type(QStringLiteral("1250"));
        QCOMPARE(box->text(), QStringLiteral("1,250"));
        QCOMPARE(box->cursorPosition(), 5);
        // 23 digits fill 30 characters with their separators; a 31st is refused.
        all();
        rig.Type(QStringLiteral("12345678901234567890123"));
        QCOMPARE(box->text(), QStringLiteral("12,345,678,901,234,567,890,123"));
        rig.Key(Qt::Key_4);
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
        rig.Key(Qt::Key_Backspace);
        QVERIFY(box->text().size() > 30);
        QVERIFY(box->OkAmount() > 1e38);
        box->setText(QString());
        QCOMPARE(box->text(), QStringLiteral("0"));
    }

    // The player may type or paste no more than 30 characters; the program's own longer write stands
    // whole and leaves the box editable: deleting works, and so does typing once the text is back
    // within the limit. Keys reach the prompt through the window.
    void TypedLimitAfterALongWrite() {
        Rig rig(PlaceCode::Sell);
        GameState& g = rig.G();
        const int m = rig.M();
        // 2^80 gallons: a start writes its 25 digits (15 significant), 33 characters with their separators.
        g.Product(m, 2).InStock = TaggedNumber(std::ldexp(1.0, 80));
        rig.Open();
        rig.Click(QStringLiteral("cmdSelGas"));
        auto* box = rig.Box(QStringLiteral("txtSelPrompt"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        QCOMPARE(rig.Window().focusWidget(), box);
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
                rig.Type(QLatin1String(step.Typed));
            } else {
                rig.Key(step.Key, step.Modifiers);
            }
            QCOMPARE(box->text(), QLatin1String(step.Shown));
        }
        // The program writes the long text again (the Maximum button); typed over, the box sells.
        rig.Click(QStringLiteral("cmdSelMax"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        rig.Key(Qt::Key_End);
        rig.Type(QStringLiteral("9"));
        QCOMPARE(box->text(), QStringLiteral("1,208,925,819,614,630,000,000,000"));
        rig.Key(Qt::Key_A, Qt::ControlModifier);
        rig.Type(QStringLiteral("1000"));
        QCOMPARE(box->text(), QStringLiteral("1,000"));
        rig.Click(QStringLiteral("cmdSelOK"));
        QCOMPARE(rig.Mode(), 0);
        QCOMPARE(g.Product(m, 2).ToSell, 1000);
    }

    // A start button pressed while another operation is open switches to its own at once: mode,
    // prompt, question, captions, preview and lit rows are the new operation's, OK and Cancel still
    // Return's and Escape's buttons.
    void StartWhileOpenSwitches() {
        const auto setUp = [](GameState& g) {
            const int m = g.CurrentMonth;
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
        };
        const struct {
            int Place, Chart;
            const char *Prompt, *Ok, *Cancel, *Question, *Preview, *PreviewCaption;
            const char *From, *To;
            int ToMode;
            const char *Shown, *Asked, *Shows, *Captioned;
            QStringList Lit, Unlit;
        } cases[] = {
            {1,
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
            {1,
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
            {2,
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
            {3,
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
            Rig rig(int16_t(c.Place));
            setUp(rig.G());
            rig.Open();
            rig.Click(QLatin1String(c.From));
            QVERIFY(rig.Mode() != 0);
            rig.Click(QLatin1String(c.To));
            QCOMPARE(rig.Mode(), c.ToMode);
            CheckOpen(rig, QLatin1String(c.Prompt), QLatin1String(c.Shown), QLatin1String(c.Ok),
                      QLatin1String(c.Cancel), c.Chart);
            if (c.Asked != nullptr) QCOMPARE(rig.Text(QLatin1String(c.Question)), QLatin1String(c.Asked));
            if (c.Captioned != nullptr) QCOMPARE(rig.Text(QLatin1String(c.PreviewCaption)), QLatin1String(c.Captioned));
            QCOMPARE(rig.Text(QLatin1String(c.Preview)), QLatin1String(c.Shows));
            for (const QString& row : c.Lit) QVERIFY2(rig.Colour(row) == kWarningYellow, qPrintable(row));
            for (const QString& row : c.Unlit) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            // The new operation's Cancel closes it.
            rig.Click(QLatin1String(c.Cancel));
            QCOMPARE(rig.Mode(), 0);
        }
    }

    // A refusal while the last warning is fading renews it: the new message in full yellow, held for
    // another 3,000 ms before it darkens again. A refused start does the same.
    void AWarningThatFadesIsRenewed() {
        constexpr int32_t kOneStepDown = RgbNumber(207, 207, 0);
        constexpr int32_t kTwoStepsDown = RgbNumber(159, 159, 0);
        const struct {
            int16_t Place;
            const char *Start, *Ok, *Warning, *Typed, *First;
            const char* Second;  // the next refusal's start button, or nullptr: "-5" typed into the prompt
            const char* Renewed;
        } cases[] = {
            {PlaceCode::ImportExport, "cmdImpCrude", "cmdIecOK", "lblIecWarningMessage", "334",
             "You do not have enough money to import that much crude!", nullptr,
             "You cannot import a negative amount of crude!"},
            {PlaceCode::Refine, "cmdRefGas", "cmdRefOK", "lblRefWarningMessage", "201",
             "You do not have enough money to refine that much gasoline!", nullptr,
             "You cannot refine a negative amount of gasoline!"},
            {PlaceCode::Sell, "cmdSelGas", "cmdSelOK", "lblSelWarningMessage", "501",
             "You do not have that much gasoline to sell!", "cmdSelKerosene", "You do not have any kerosene to sell!"},
        };
        for (const auto& c : cases) {
            Rig rig(c.Place);
            GameState& g = rig.G();
            const int m = rig.M();
            g.Cash[m] = 100;
            g.CrudeMarket[m].ImportPrice = 0.3;
            g.Refineries[m] = 1;
            g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
            g.Product(m, 2).RefineCost = 0.5;
            for (int p = 1; p <= 5; ++p) g.Product(m, p).InStock = TaggedNumber::FromInt16(0);
            g.Product(m, 2).InStock = TaggedNumber::FromInt16(500);
            rig.Open();
            WarningFader& fader = rig.Fader();
            const QString warning = QLatin1String(c.Warning);
            rig.Click(QLatin1String(c.Start));
            rig.Type(QLatin1String(c.Typed));
            rig.Click(QLatin1String(c.Ok));
            CheckWarning(rig, warning, QLatin1String(c.First));
            // The hold passes and the fade takes two steps.
            fader.timWarningFade_Timer();
            fader.timWarningFade_Timer();
            QCOMPARE(rig.Colour(warning), kTwoStepsDown);
            QCOMPARE(fader.Interval(), WarningFader::kStepInterval);
            if (c.Second != nullptr) {
                rig.Click(QLatin1String(c.Second));
            } else {
                rig.TypeNegative(QStringLiteral("5"));
                rig.Click(QLatin1String(c.Ok));
            }
            CheckWarning(rig, warning, QLatin1String(c.Renewed));
            // Held again from the start: the hold's end takes the first step only.
            fader.timWarningFade_Timer();
            QCOMPARE(rig.Colour(warning), kOneStepDown);
            QCOMPARE(rig.Text(warning), QLatin1String(c.Renewed));
        }
    }

    // Cancel, by its button or by the cancel procedure the window runs when the screen is left, closes
    // the refining order or the sale: the rows white, the game and the figures as they were (no
    // refresh), the prompt, the preview and the warning kept.
    void CancelOnRefiningAndSelling() {
        const struct {
            int Place, Chart;
            const char *Start, *Prompt, *Preview, *Warning, *Ok, *Cancel, *Cash;
            bool ByProcedure;
            const char *Typed, *Refusal, *Shown, *Previewed;
            QStringList Rows;
        } cases[] = {
            {2,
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
            {2,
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
            {3,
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
            {3,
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
            Rig rig(int16_t(c.Place));
            GameState& g = rig.G();
            const int m = rig.M();
            g.Cash[m] = 100;
            g.Refineries[m] = 1;
            g.CrudeInStock[m] = TaggedNumber::FromInt32(500);
            g.Product(m, 3).RefineCost = 0.5;
            g.Product(m, 3).InStock = TaggedNumber::FromInt16(400);
            g.Product(m, 3).MarketPrice = 1.25;
            rig.Open();
            rig.Click(QLatin1String(c.Start));
            rig.Type(QLatin1String(c.Typed));
            rig.Click(QLatin1String(c.Ok));
            CheckWarning(rig, QLatin1String(c.Warning), QLatin1String(c.Refusal));
            const QString cash = rig.Text(QLatin1String(c.Cash));
            g.Cash[m] = 50;  // a refresh would show it
            if (c.ByProcedure) {
                rig.Cancel();
            } else {
                rig.Click(QLatin1String(c.Cancel));
            }
            QCOMPARE(rig.Mode(), 0);
            CheckClosed(rig, c.Place, QLatin1String(c.Prompt), QLatin1String(c.Ok), QLatin1String(c.Cancel), c.Chart);
            for (const QString& row : c.Rows) QVERIFY2(rig.Colour(row) == kWhite, qPrintable(row));
            QCOMPARE(rig.Text(QLatin1String(c.Cash)), cash);
            QCOMPARE(rig.Box(QLatin1String(c.Prompt))->text(), QLatin1String(c.Shown));
            QCOMPARE(rig.Text(QLatin1String(c.Preview)), QLatin1String(c.Previewed));
            QCOMPARE(rig.Text(QLatin1String(c.Warning)), QLatin1String(c.Refusal));
            QCOMPARE(g.CrudeInStock[m], 500);
            QCOMPARE(g.Product(m, 3).ToRefine, 0);
            QCOMPARE(g.Product(m, 3).InStock, 400);
            // Escape is the Close button again.
            QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdClose(%1)").arg(c.Place - 1)));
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
            Rig rig(PlaceCode::ImportExport);
            GameState& g = rig.G();
            const int m = rig.M();
            g.CrudeInStock[m] = TaggedNumber(c.Stock);
            g.CrudeMarket[m].CrudeDemand = TaggedNumber(c.Demand);
            rig.Open();
            rig.Click(QStringLiteral("cmdExpCrude"));
            rig.Type(QLatin1String(c.Typed));  // over the selected maximum
            if (c.Negative) {
                rig.Key(Qt::Key_Home);
                rig.Type(QStringLiteral("-"));
            }
            rig.Click(QStringLiteral("cmdIecOK"));
            CheckWarning(rig, QStringLiteral("lblIecWarningMessage"), QLatin1String(c.Refusal));
            CheckOpen(rig, QStringLiteral("txtIecPrompt"), QLatin1String(c.Refill), QStringLiteral("cmdIecOK"),
                      QStringLiteral("cmdIecCancel"), 3);
            QCOMPARE(rig.Mode(), 2);
            QCOMPARE(g.CrudeInStock[m].ToDouble(), c.Stock);
            QCOMPARE(g.CrudeMarket[m].CrudeExported, 0);
        }
    }

    // The crude and selling charts through their screens: months 1 to 12 at month 12, months 2 to 13
    // at month 13, each row its month's abbreviation and prices, and the axis maximum the next tenth of
    // a dollar above the largest price shown, on both axes.
    void TrendChartsRollOnAfterAYear() {
        const auto setUp = [](GameState& g) {
            for (int i = 1; i <= 13; ++i) {
                g.CrudeMarket[i].ImportPrice = 0.5 + i / 100.0;
                g.CrudeMarket[i].ExportPrice = 0.3 + i / 100.0;
                for (int p = 1; p <= 5; ++p) g.Product(i, p).MarketPrice = 0.4 + p / 10.0 + i / 1000.0;
            }
            g.CrudeMarket[1].ImportPrice = 1.95;  // shown at month 12 only
            g.Product(1, 3).MarketPrice = 2.34;
        };
        // Row 1 and row 12 at months 12 and 13.
        const char* first[2] = {"Jan", "Feb"};
        const char* last[2] = {"Dec", "Jan"};
        const struct {
            int16_t Place;
            int Chart, Series;
            double FirstValue[2], LastValue[2], Axis[2];  // of the last series, at months 12 and 13
            int FirstSeries;
            double FirstAtTwelve;  // series FirstSeries of row 1 at month 12: month 1
        } screens[] = {
            {PlaceCode::ImportExport, 3, 2, {0.31, 0.32}, {0.42, 0.43}, {2.0, 0.7}, 1, 1.95},
            {PlaceCode::Sell, 1, 5, {0.901, 0.902}, {0.912, 0.913}, {2.4, 1.0}, 3, 2.34},
        };
        for (const auto& s : screens) {
            Rig rig(s.Place);
            setUp(rig.G());
            for (int at = 0; at < 2; ++at) {
                rig.G().CurrentMonth = static_cast<int16_t>(12 + at);
                rig.Open();
                auto* chart = rig.Get<QtChartControl>(QStringLiteral("MSChart%1").arg(s.Chart));
                QCOMPARE(chart->RowCount(), 12);
                QCOMPARE(chart->RowLabel(1), std::string(first[at]));
                QCOMPARE(chart->RowLabel(12), std::string(last[at]));
                QCOMPARE(chart->DataPoint(1, s.Series), s.FirstValue[at]);
                QCOMPARE(chart->DataPoint(12, s.Series), s.LastValue[at]);
                QCOMPARE(chart->ValueAxisMaximum(kPrimaryValueAxis), s.Axis[at]);
                QCOMPARE(chart->ValueAxisMaximum(kSecondaryValueAxis), s.Axis[at]);
            }
            // Series 1 of the crude chart is the import price, series 3 of the selling chart the fuel
            // oil's price; row 1 is month 1 at month 12.
            rig.G().CurrentMonth = 12;
            rig.Refresh();
            QCOMPARE(rig.Get<QtChartControl>(QStringLiteral("MSChart%1").arg(s.Chart))->DataPoint(1, s.FirstSeries),
                     s.FirstAtTwelve);
        }
    }

    void RefresherAndChart() {
        Rig rig(PlaceCode::Refine);
        GameState& g = rig.G();
        const int m = rig.M();
        g.StorageAvailable[m] = TaggedNumber::FromInt16(0);
        for (int p = 1; p <= 5; ++p) g.Product(m, p).RefineCost = 0.047;
        g.Product(m, 4).RefineCost = 1.25;
        rig.Open();
        QCOMPARE(rig.Colour(QStringLiteral("refLabel22")), kWhite);
        auto* chart = rig.Get<QtChartControl>(QStringLiteral("MSChart2"));
        QCOMPARE(chart->RowCount(), 1);
        QCOMPARE(chart->ValueAxisMaximum(kPrimaryValueAxis), 1.3);
        QCOMPARE(chart->ValueAxisMaximum(kSecondaryValueAxis), 1.3);
        QCOMPARE(chart->DataPoint(1, 4), 1.25);
        QCOMPARE(rig.Text(QStringLiteral("refLabel12")), QString::fromStdString(MonthCaption(g, m)));
        g.StorageAvailable[m] = TaggedNumber::FromInt16(-1);
        rig.Refresh();
        QCOMPARE(rig.Text(QStringLiteral("refLabel22")), QStringLiteral("-1"));
        QCOMPARE(rig.Colour(QStringLiteral("refLabel22")), kLightRed);
        // The refresher leaves the preview alone.
        rig.Get<QLabel>(QStringLiteral("refLabel29"))->setText(QStringLiteral("kept"));
        rig.Refresh();
        QCOMPARE(rig.Text(QStringLiteral("refLabel29")), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TestTradingScreens)
#include "test_trading_screens.moc"
