// The Buy / Sell Refineries and Buy / Sell Storage Units screens, each on a small fake host, driven as
// a player does: clicks and keys sent to the host's window at the controls' places, so Qt's routing
// and the hidden prompt area take part. The two screens are twins; each runs the same course from its
// own table. The window's part (Return and Escape, leaving the screen, the help of the figures, one
// fader for every screen) is tested in test_trading_window.cpp.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_lazy.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trading/facility_screen.h"
#include "trading/trading_on_host.h"

using namespace gusherton;

namespace {

constexpr int32_t kWhite = RgbNumber(255, 255, 255);
constexpr int32_t kYellow = RgbNumber(255, 255, 0);
constexpr int32_t kLightRed = RgbNumber(255, 192, 192);

// One screen's names, texts and game fields.
struct ScreenTable {
    const char* Name;
    int16_t Place;
    int MenuButton, Chart;
    const char *Array, *Buy, *Sell, *Prompt, *Maximum, *Ok, *Cancel, *Warning, *Close;
    int Question, Total;
    // The captions of elements 3 to 6: cost, price, most the cash buys, units owned.
    int Cost, Price, MostBought, Owned;
    const char *DesignQuestion, *BuyQuestion, *SellQuestion, *SellTotal;
    const char *TooDear, *BuyNegative, *TooMany, *SellNegative;
    int32_t WarningColour;
    int TicksToClear;  // fade ticks from the hold's end until the warning is gone
    const char *BuyHelp, *SellHelp, *MaximumBuyHelp, *MaximumSellHelp;
    const char* PriceHelp;  // the unit price's caption and figure
    int32_t FacilityMarketRecord::*CostField;
    int32_t FacilityMarketRecord::*PriceField;
    int32_t FacilityMarketRecord::*BoughtField;
    int32_t FacilityMarketRecord::*SoldField;
    int32_t (GameState::*OwnedField)[kMonthSlots];
    bool FreesStorage;  // a unit sold takes its 15,000,000 gallons off the free storage
};

const ScreenTable kRefineries{
    "refineries",
    PlaceCode::Refineries,
    4,
    4,
    "lblBuySelRef",
    "cmdBuyRef",
    "cmdSelRef",
    "txtBsrPrompt",
    "cmdBsrMax",
    "cmdBsrOK",
    "cmdBsrCancel",
    "lblBsrWarningMessage",
    "cmdClose(3)",
    55,
    144,
    48,
    49,
    50,
    51,
    "How many refineries would you like to ---?",
    "How many refineries would you like to buy?",
    "How many refineries would you like to sell?",
    "Total Price:",
    "You do not have enough money to buy that many refineries!",
    "You cannot buy a negative number of refineries!",
    "You do not have that many refineries to sell!",
    "You cannot sell a negative number of refineries!",
    kYellow,
    5,  // darkened at 3.00, 3.05, 3.10 and 3.15 s, cleared at 3.20 s
    "Click this button to buy refineries.",
    "Click this button to sell refineries.",
    "Sets the number of refineries to buy to maximum.",
    "Sets the number of refineries to sell to maximum.",
    "The selling price of refineries",
    &FacilityMarketRecord::RefineryCost,
    &FacilityMarketRecord::RefineryPrice,
    &FacilityMarketRecord::RefineriesBought,
    &FacilityMarketRecord::RefineriesSold,
    &GameState::Refineries,
    false,
};

const ScreenTable kStorageUnits{
    "storage units",
    PlaceCode::StorageUnits,
    5,
    5,
    "lblBuySelStor",
    "cmdBuyStor",
    "cmdSelStor",
    "txtBssuPrompt",
    "cmdBssuMax",
    "cmdBssuOK",
    "cmdBssuCancel",
    "lblBssuWarningMessage",
    "cmdClose(4)",
    71,
    145,
    61,
    62,
    63,
    65,
    "How many storage units would you like to ---?",
    "How many storage units would you like to buy?",
    "How many storage units would you like to sell?",
    "Total Price:",
    "You do not have enough money to buy that many storage units!",
    "You cannot buy a negative number of storage units!",
    "You do not have that many storage units to sell!",
    "You cannot sell a negative number of storage units!",
    RgbNumber(192, 0, 0),
    3,  // darkened at 3.00 and 3.05 s, cleared at 3.10 s
    "Click this button to buy storage units.",
    "Click this button to sell some of your storage units.",
    "Sets the number of storage units to buy to maximum.",
    "Sets the number of storage units to sell to maximum.",
    "The amount received per storage unit when selling a storage unit.",
    &FacilityMarketRecord::StorageUnitCost,
    &FacilityMarketRecord::StorageUnitPrice,
    &FacilityMarketRecord::StorageUnitsBought,
    &FacilityMarketRecord::StorageUnitsSold,
    &GameState::StorageUnits,
    true,
};

QString L(const char* text) { return QString::fromLatin1(text); }
QString Element(const ScreenTable& s, int index) { return QStringLiteral("%1(%2)").arg(L(s.Array)).arg(index); }
QString Caption(int index) { return QStringLiteral("TheLabel(%1)").arg(index); }

struct Rig : gusherton::testing::TradingOnHost {
    const ScreenTable& S;

    explicit Rig(const ScreenTable& screen) : TradingOnHost(screen.Place), S(screen) {}
    FacilityMarketRecord& Market() { return G().FacilityMarket[M()]; }
    int32_t& Owned() { return (G().*S.OwnedField)[M()]; }
    QLineEdit* Box() { return Get<QLineEdit>(L(S.Prompt)); }
};

// The rows each operation lights: caption and value of cost and most bought, or of price and owned.
std::vector<QString> BuyRows(const ScreenTable& s) {
    return {Caption(s.Cost), Element(s, 3), Caption(s.MostBought), Element(s, 5)};
}
std::vector<QString> SellRows(const ScreenTable& s) {
    return {Caption(s.Price), Element(s, 4), Caption(s.Owned), Element(s, 6)};
}

void CheckRows(Rig& rig, int32_t buy, int32_t sell) {
    for (const QString& row : BuyRows(rig.S)) QCOMPARE(rig.Colour(row), buy);
    for (const QString& row : SellRows(rig.S)) QCOMPARE(rig.Colour(row), sell);
}

// An open operation: the mode, the prompt holding `shown` all selected with the caret at its end and
// the focus, the question, the caption and the preview, OK and Cancel as Return's and Escape's
// buttons, the chart and its frame out of the way, and the operation's rows lit.
void CheckOpen(Rig& rig, int mode, const QString& shown, const QString& preview) {
    const ScreenTable& s = rig.S;
    QCOMPARE(rig.Mode(), mode);
    QLineEdit* box = rig.Box();
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->selectedText(), shown);
    QCOMPARE(box->cursorPosition(), int(shown.size()));
    QVERIFY(box->isVisible());
    QCOMPARE(rig.Window().focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(rig.Text(Caption(s.Question)), L(mode == 1 ? s.BuyQuestion : s.SellQuestion));
    QCOMPARE(rig.Text(Caption(s.Total)), mode == 1 ? QStringLiteral("Total Cost:") : L(s.SellTotal));
    QCOMPARE(rig.Text(Element(s, 12)), preview);
    QVERIFY(rig.Get<QPushButton>(L(s.Ok))->isEnabled());
    QVERIFY(rig.Get<QPushButton>(L(s.Cancel))->isEnabled());
    QCOMPARE(rig.Host().DefaultButton, rig.Get<QPushButton>(L(s.Ok)));
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(L(s.Cancel)));
    QVERIFY(!rig.Get(QStringLiteral("MSChart%1").arg(s.Chart))->isVisible());
    QVERIFY(!rig.Get(QStringLiteral("Image%1").arg(s.Chart))->isVisible());
    CheckRows(rig, mode == 1 ? kYellow : kWhite, mode == 1 ? kWhite : kYellow);
}

// Closed: the rows white, captions too, from the start and after every close.
void CheckClosed(Rig& rig) {
    const ScreenTable& s = rig.S;
    QCOMPARE(rig.Mode(), 0);
    QVERIFY(!rig.Get<QPushButton>(L(s.Ok))->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(L(s.Cancel))->isEnabled());
    QVERIFY(rig.Host().DefaultButton == nullptr);
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(L(s.Close)));
    QVERIFY(!rig.Box()->isVisibleTo(&rig.Screen()));
    if (rig.Screen().isVisible()) {
        QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(s.Chart))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image%1").arg(s.Chart))->isVisible());
    }
    CheckRows(rig, kWhite, kWhite);
}

// The warning in the screen's colour, held at full colour before it starts to fade.
void CheckWarning(Rig& rig, const char* message) {
    auto* label = rig.Get<QLabel>(L(rig.S.Warning));
    QCOMPARE(label->text(), L(message));
    QCOMPARE(WarningFader::LabelColour(*label), rig.S.WarningColour);
    QCOMPARE(rig.Fader().FadingWarningLabel(), label);
    QCOMPARE(rig.Fader().Interval(), WarningFader::kHoldInterval);
}

// The whole course of one screen. Cash $25,000,000.50, a unit at $8,000,000 to buy and $7,000,000 to
// sell, two owned, 10,000,000 gallons of free storage.
void RunCourse(const ScreenTable& s) {
    Rig rig(s);
    GameState& g = rig.G();
    const int m = rig.M();
    g.Cash[m] = 25000000.5;
    rig.Market().*s.CostField = 8000000;
    rig.Market().*s.PriceField = 7000000;
    rig.Market().*s.BoughtField = 0;
    rig.Market().*s.SoldField = 0;
    rig.Owned() = 2;
    g.StorageAvailable[m] = TaggedNumber::FromInt32(10000000);

    // Until the screen first shows, its chart is a stand-in: no chart view is built for it.
    auto* lazy = rig.Get<LazyChartControl>(QStringLiteral("MSChart%1").arg(s.Chart));
    QVERIFY(lazy != nullptr);
    QCOMPARE(lazy, &rig.Chart());
    QVERIFY(!lazy->Built());

    // The screen opens closed, with its figures and its chart and the prompt's design texts.
    rig.Open();
    QVERIFY(lazy->Built());
    QCOMPARE(rig.Text(Caption(s.Question)), L(s.DesignQuestion));
    QCOMPARE(rig.Text(Caption(s.Total)), QStringLiteral("Total ---:"));
    QCOMPARE(rig.Box()->text(), QStringLiteral("0"));
    QCOMPARE(rig.Get<QPushButton>(L(s.Maximum))->text(), QStringLiteral("Maximum"));
    CheckClosed(rig);
    QCOMPARE(rig.Text(Element(s, 5)), QStringLiteral("3"));
    QCOMPARE(rig.Text(Element(s, 6)), QStringLiteral("2"));
    QCOMPARE(rig.Text(Element(s, 3)), QStringLiteral("$8,000,000.00"));
    ChartControl* chart = lazy;
    QCOMPARE(chart->DataPoint(chart->RowCount(), 1), 8000000.0);
    QCOMPARE(chart->DataPoint(chart->RowCount(), 2), 7000000.0);
    QVERIFY(chart->ValueAxisMaximum(kPrimaryValueAxis) >= 8100000.0);

    // Each start's end state; a start while the other operation is open swaps the rows.
    const struct {
        const char* Button;
        int Mode;
        const char *Shown, *Preview;
    } starts[] = {
        {s.Buy, 1, "3", "$24,000,000.00"},
        {s.Sell, 2, "2", "$14,000,000.00"},
        {s.Buy, 1, "3", "$24,000,000.00"},
    };
    for (const auto& start : starts) {
        rig.Click(L(start.Button));
        CheckOpen(rig, start.Mode, L(start.Shown), L(start.Preview));
    }

    // Each refusal: its message in the screen's colour, the maximum back, selected, with the focus;
    // the game untouched and the operation still open.
    const struct {
        const char* Button;
        const char* Typed;
        bool Negative;
        const char* Message;
        const char *Refill, *Preview;
    } refusals[] = {
        {s.Buy, "4", false, s.TooDear, "3", "$24,000,000.00"},
        {s.Buy, "1", true, s.BuyNegative, "3", "$24,000,000.00"},
        {s.Sell, "3", false, s.TooMany, "2", "$14,000,000.00"},
        {s.Sell, "1", true, s.SellNegative, "2", "$14,000,000.00"},
    };
    for (const auto& r : refusals) {
        rig.Click(L(r.Button));
        if (r.Negative) {
            rig.TypeNegative(L(r.Typed));
        } else {
            rig.Type(L(r.Typed));
        }
        rig.Click(L(s.Ok));
        CheckWarning(rig, r.Message);
        CheckOpen(rig, r.Button == s.Buy ? 1 : 2, L(r.Refill), L(r.Preview));
        QCOMPARE(g.Cash[m], 25000000.5);
        QCOMPARE(rig.Owned(), 2);
        QCOMPARE(rig.Market().*s.BoughtField, 0);
        QCOMPARE(rig.Market().*s.SoldField, 0);
    }
    // The warning holds three seconds, then darkens by the screen's rule and is cleared.
    rig.Fader().timWarningFade_Timer();
    QVERIFY(rig.Colour(L(s.Warning)) != s.WarningColour);
    for (int tick = 1; tick < s.TicksToClear; ++tick) {
        QVERIFY(!rig.Text(L(s.Warning)).isEmpty());
        rig.Fader().timWarningFade_Timer();
    }
    QCOMPARE(rig.Text(L(s.Warning)), QString());

    // Maximum in every mode: the buying maximum while a purchase is open, the number owned otherwise,
    // with nothing open too (then the prompt area is hidden and the handler is called by its name).
    const struct {
        const char* Start;  // nullptr: nothing open
        const char* Written;
    } maxima[] = {{s.Buy, "3"}, {s.Sell, "2"}, {nullptr, "2"}};
    for (const auto& c : maxima) {
        if (c.Start != nullptr) {
            rig.Click(L(c.Start));
            rig.Type(QStringLiteral("1"));
            QCOMPARE(rig.Box()->text(), QStringLiteral("1"));
            rig.Click(L(s.Maximum));
            QCOMPARE(rig.Window().focusWidget(), static_cast<QWidget*>(rig.Box()));
        } else {
            // While nothing is open the preview follows the text at the sale price.
            rig.Click(L(s.Cancel));
            rig.Box()->setText(QStringLiteral("5"));
            QCOMPARE(rig.Text(Element(s, 12)), QStringLiteral("$35,000,000.00"));
            auto* screen = qobject_cast<FacilityScreen*>(&rig.Screen());
            QVERIFY(screen != nullptr);
            screen->PressMaximum();
        }
        QCOMPARE(rig.Box()->text(), L(c.Written));
        QCOMPARE(rig.Box()->selectedText(), L(c.Written));
    }
    QCOMPARE(rig.Text(Element(s, 12)), QStringLiteral("$14,000,000.00"));

    // A sale of one: the unit leaves at once (with its storage), the sale is booked, the operation
    // closes and the screen shows the month's new figures.
    rig.Click(L(s.Sell));
    rig.Type(QStringLiteral("1"));
    rig.Click(L(s.Ok));
    CheckClosed(rig);
    QCOMPARE(rig.Owned(), 1);
    QCOMPARE(rig.Market().*s.SoldField, 1);
    QCOMPARE(g.Cash[m], 25000000.5);
    QCOMPARE(rig.Text(Element(s, 6)), QStringLiteral("1"));
    QCOMPARE(rig.Text(Element(s, 11)), QStringLiteral("1"));
    if (s.FreesStorage) {
        QCOMPARE(g.StorageAvailable[m], -5000000);
        QCOMPARE(rig.Text(Element(s, 9)), QStringLiteral("-5,000,000"));
        QCOMPARE(rig.Colour(Element(s, 9)), kLightRed);
    } else {
        QCOMPARE(g.StorageAvailable[m], 10000000);
        QCOMPARE(rig.Colour(Element(s, 9)), kWhite);
    }

    // A purchase of all the cash buys: paid at once, delivered by the next turn.
    rig.Click(L(s.Buy));
    CheckOpen(rig, 1, QStringLiteral("3"), QStringLiteral("$24,000,000.00"));
    rig.Click(L(s.Ok));
    CheckClosed(rig);
    QCOMPARE(g.Cash[m], 1000000.5);
    QCOMPARE(rig.Market().*s.BoughtField, 3);
    QCOMPARE(rig.Owned(), 1);
    QCOMPARE(rig.Text(Element(s, 1)), QStringLiteral("$1,000,000.50"));
    QCOMPARE(rig.Text(Element(s, 5)), QStringLiteral("0"));
    QCOMPARE(rig.Text(Element(s, 10)), QStringLiteral("3"));

    // 0 is an empty order: it closes the operation and changes nothing.
    rig.Click(L(s.Buy));
    CheckOpen(rig, 1, QStringLiteral("0"), QStringLiteral("$0.00"));
    rig.Click(L(s.Ok));
    CheckClosed(rig);
    QCOMPARE(g.Cash[m], 1000000.5);
    QCOMPARE(rig.Market().*s.BoughtField, 3);

    // With negative cash the maximum is negative and every purchase is refused, 0 too.
    g.Cash[m] = -1500000;
    rig.Market().*s.CostField = 1000000;
    rig.Refresh();
    QCOMPARE(rig.Text(Element(s, 5)), QStringLiteral("-1"));
    rig.Click(L(s.Buy));
    CheckOpen(rig, 1, QStringLiteral("-1"), QStringLiteral("-$1,000,000.00"));
    rig.Type(QStringLiteral("0"));
    rig.Click(L(s.Ok));
    CheckWarning(rig, s.TooDear);
    CheckOpen(rig, 1, QStringLiteral("-1"), QStringLiteral("-$1,000,000.00"));

    // Cancel closes and keeps the warning; so does the cancel procedure the window runs when the
    // screen is left.
    rig.Click(L(s.Cancel));
    CheckClosed(rig);
    QCOMPARE(rig.Text(L(s.Warning)), L(s.TooDear));
    QCOMPARE(g.Cash[m], -1500000.0);
    rig.Click(L(s.Sell));
    rig.Cancel();
    CheckClosed(rig);
    QCOMPARE(rig.Text(L(s.Warning)), L(s.TooDear));

    // The Close and Toggle Main Menu buttons ask the window to leave the screen or show the menu.
    rig.Host().Log.clear();
    rig.Click(L(s.Close));
    rig.Click(QStringLiteral("cmdShowMainMenu(%1)").arg(s.Place));
    QCOMPARE(rig.Host().Log, (QStringList{QStringLiteral("close screen"), QStringLiteral("toggle main menu")}));
}

}  // namespace

class TestFacilityScreens : public QObject {
    Q_OBJECT

private slots:
    // A control the window would not hand the click to, or one that is missing, fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("under the pointer|no control"))); }

    void Refineries() { RunCourse(kRefineries); }
    void StorageUnits() { RunCourse(kStorageUnits); }

    // Every button's help on a right click, Maximum's by the operation opened last; a right click
    // opens nothing.
    void ButtonsShowTheirHelp() {
        for (const ScreenTable* s : {&kRefineries, &kStorageUnits}) {
            Rig rig(*s);
            rig.Open();
            const struct {
                const char* Start;  // opened first (nullptr: nothing)
                const char* Control;
                const char* Help;
            } cases[] = {
                {nullptr, s->Buy, s->BuyHelp},           {nullptr, s->Sell, s->SellHelp},
                {s->Buy, s->Maximum, s->MaximumBuyHelp}, {s->Sell, s->Maximum, s->MaximumSellHelp},
                {s->Buy, s->Sell, s->SellHelp},
            };
            for (const auto& c : cases) {
                if (c.Start != nullptr) rig.Click(L(c.Start));
                const int mode = rig.Mode();
                QCOMPARE(rig.HelpOf(L(c.Control)), L(c.Help));
                QCOMPARE(rig.Host().HelpRect(), QRectF(6, 272, 483, 25));
                QCOMPARE(rig.Mode(), mode);
                rig.Host().HideHelp();
            }
            // The screen keeps which operation it opened last: with the sale open, Maximum's help is the
            // sale's whatever the question above it reads.
            rig.Click(L(s->Sell));
            QLabel* question = rig.Get<QLabel>(Caption(s->Question));
            for (const QString& text : {L(s->BuyQuestion), L(s->DesignQuestion), QStringLiteral("Buy how many?")}) {
                question->setText(text);
                QCOMPARE(rig.HelpOf(L(s->Maximum)), L(s->MaximumSellHelp));
                rig.Host().HideHelp();
            }
        }
    }
};

QTEST_MAIN(TestFacilityScreens)
#include "test_facility_screens.moc"
