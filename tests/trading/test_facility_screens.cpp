// The Buy / Sell Refineries and Buy / Sell Storage Units screens on the real window with fake services,
// driven as a player does: clicks and keys sent to the window at the controls' places, so Qt's routing,
// the hidden prompt area and the Return and Escape buttons all take part. The two screens are twins;
// each runs the same course from its own table.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_lazy.h"
#include "shell/help_balloon.h"
#include "shell/messages_and_help.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/shell_rig.h"
#include "trading/refineries_screen.h"
#include "trading/storage_units_screen.h"

using namespace gusherton;

namespace {

constexpr int32_t kWhite = RgbNumber(255, 255, 255);
constexpr int32_t kYellow = RgbNumber(255, 255, 0);
constexpr int32_t kLightRed = RgbNumber(255, 192, 192);

// One screen's names, texts and game fields.
struct Screen {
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

const Screen kRefineries{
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

const Screen kStorageUnits{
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
QString Element(const Screen& s, int index) { return QStringLiteral("%1(%2)").arg(L(s.Array)).arg(index); }
QString Caption(int index) { return QStringLiteral("TheLabel(%1)").arg(index); }

struct Rig : PlayingRig {
    const Screen& S;

    explicit Rig(const Screen& screen) : S(screen) {}
    FacilityMarketRecord& Market() { return G().FacilityMarket[M()]; }
    int32_t& Owned() { return (G().*S.OwnedField)[M()]; }
    QLineEdit* Box() { return Get<QLineEdit>(L(S.Prompt)); }

    // The middle of a control, in the window's pixels.
    QPoint At(const QString& name) {
        QWidget* control = Get(name);
        return control->mapTo(&W(), control->rect().center());
    }
    void Click(const QString& name) { QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, At(name)); }
    void RightClick(const QString& name) {
        const QPoint at = At(name);
        QTest::mousePress(W().windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(W().windowHandle(), Qt::RightButton, {}, at);
    }
    // Keys go to the window, which hands them to the control with the focus.
    void Key(Qt::Key key) { QTest::keyClick(W().windowHandle(), key); }
    void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(W().windowHandle(), c.toLatin1());
    }
    // A lone "-" reads 0 and is rewritten so: the digits first, then the sign in front of them.
    void TypeNegative(const QString& digits) {
        Type(digits);
        Key(Qt::Key_Home);
        Type(QStringLiteral("-"));
    }
    // The player opens the screen from the main menu, shown over the home screen.
    void OpenScreen() {
        W().cmdClose_Click(W().CurrentPlace());
        QWidget* menu = W().MainMenu();
        const QPoint at(100, 44 * S.MenuButton + 21);
        MoveMouse(menu, at);
        PressMouse(menu, at, Qt::LeftButton);
        ReleaseMouse(menu, at, Qt::LeftButton);
    }
    void FinishZoom() {
        for (int i = 0; i < HelpBalloon::kZoomSteps + 1; ++i) {
            Clock.Advance(HelpBalloon::kStepMilliseconds);
            Messages->Balloon().Tick();
        }
    }
    QString HelpOf(const QString& control) {
        RightClick(control);
        FinishZoom();
        return Messages->Balloon().pctHelp()->isHidden() ? QString() : Messages->Balloon().lblHelp()->text();
    }
    void CloseBalloon() { W().HideHelp(); }
};

// The rows each operation lights: caption and value of cost and most bought, or of price and owned.
std::vector<QString> BuyRows(const Screen& s) {
    return {Caption(s.Cost), Element(s, 3), Caption(s.MostBought), Element(s, 5)};
}
std::vector<QString> SellRows(const Screen& s) {
    return {Caption(s.Price), Element(s, 4), Caption(s.Owned), Element(s, 6)};
}

void CheckRows(Rig& rig, int32_t buy, int32_t sell) {
    for (const QString& row : BuyRows(rig.S)) QCOMPARE(rig.Colour(row), buy);
    for (const QString& row : SellRows(rig.S)) QCOMPARE(rig.Colour(row), sell);
}

// An open operation: the mode, the prompt holding `shown` all selected with the caret at its end and
// the focus, the question, the caption and the preview, OK and Cancel as Return and Escape, the chart
// and its frame out of the way, and the operation's rows lit.
void CheckOpen(Rig& rig, int mode, const QString& shown, const QString& preview) {
    const Screen& s = rig.S;
    MainWindow& w = rig.W();
    QCOMPARE(OperationMode(w, s.Place), mode);
    QLineEdit* box = rig.Box();
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->selectedText(), shown);
    QCOMPARE(box->cursorPosition(), int(shown.size()));
    QVERIFY(box->isVisible());
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(rig.Text(Caption(s.Question)), L(mode == 1 ? s.BuyQuestion : s.SellQuestion));
    QCOMPARE(rig.Text(Caption(s.Total)), mode == 1 ? QStringLiteral("Total Cost:") : L(s.SellTotal));
    QCOMPARE(rig.Text(Element(s, 12)), preview);
    QVERIFY(rig.Get<QPushButton>(L(s.Ok))->isEnabled());
    QVERIFY(rig.Get<QPushButton>(L(s.Cancel))->isEnabled());
    QCOMPARE(w.DefaultButton(s.Place), rig.Get<QPushButton>(L(s.Ok)));
    QCOMPARE(w.CancelButton(s.Place), rig.Get<QPushButton>(L(s.Cancel)));
    QVERIFY(!rig.Get(QStringLiteral("MSChart%1").arg(s.Chart))->isVisible());
    QVERIFY(!rig.Get(QStringLiteral("Image%1").arg(s.Chart))->isVisible());
    CheckRows(rig, mode == 1 ? kYellow : kWhite, mode == 1 ? kWhite : kYellow);
}

// Closed: the rows white, captions too, from the start and after every close.
void CheckClosed(Rig& rig) {
    const Screen& s = rig.S;
    MainWindow& w = rig.W();
    QCOMPARE(OperationMode(w, s.Place), 0);
    QVERIFY(!rig.Get<QPushButton>(L(s.Ok))->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(L(s.Cancel))->isEnabled());
    QVERIFY(w.DefaultButton(s.Place) == nullptr);
    QCOMPARE(w.CancelButton(s.Place), rig.Get<QPushButton>(L(s.Close)));
    QVERIFY(!rig.Box()->isVisibleTo(w.Place(s.Place)));
    if (w.CurrentPlace() == s.Place) {
        QVERIFY(rig.Get(QStringLiteral("MSChart%1").arg(s.Chart))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image%1").arg(s.Chart))->isVisible());
    }
    CheckRows(rig, kWhite, kWhite);
}

void CheckWarning(Rig& rig, const char* message) {
    CheckFadingWarning(rig.W(), L(rig.S.Warning), L(message), rig.S.WarningColour);
}

// The whole course of one screen. Cash $25,000,000.50, a unit at $8,000,000 to buy and $7,000,000 to
// sell, two owned, 10,000,000 gallons of free storage.
void RunCourse(const Screen& s) {
    Rig rig(s);
    GameState& g = rig.G();
    const int m = rig.M();
    MainWindow& w = rig.W();
    g.Cash[m] = 25000000.5;
    rig.Market().*s.CostField = 8000000;
    rig.Market().*s.PriceField = 7000000;
    rig.Market().*s.BoughtField = 0;
    rig.Market().*s.SoldField = 0;
    rig.Owned() = 2;
    g.StorageAvailable[m] = TaggedNumber::FromInt32(10000000);

    // Until the screen first shows, its chart is a stand-in: the start-up builds no chart view for it.
    auto* lazy = Find<LazyChartControl>(w.Place(s.Place), QStringLiteral("MSChart%1").arg(s.Chart));
    QVERIFY(lazy != nullptr);
    QCOMPARE(static_cast<ChartControl*>(lazy), w.Charts()[static_cast<std::size_t>(s.Chart)]);
    QVERIFY(!lazy->Built());

    // The screen opens closed, with its figures and its chart and the prompt's design texts; Return does
    // nothing.
    rig.OpenScreen();
    QVERIFY(lazy->Built());
    QCOMPARE(rig.Text(Caption(s.Question)), L(s.DesignQuestion));
    QCOMPARE(rig.Text(Caption(s.Total)), QStringLiteral("Total ---:"));
    QCOMPARE(rig.Box()->text(), QStringLiteral("0"));
    QCOMPARE(rig.Get<QPushButton>(L(s.Maximum))->text(), QStringLiteral("Maximum"));
    QCOMPARE(int(w.CurrentPlace()), int(s.Place));
    CheckClosed(rig);
    QCOMPARE(rig.Text(Element(s, 5)), QStringLiteral("3"));
    QCOMPARE(rig.Text(Element(s, 6)), QStringLiteral("2"));
    QCOMPARE(rig.Text(Element(s, 3)), QStringLiteral("$8,000,000.00"));
    ChartControl* chart = w.Charts()[static_cast<std::size_t>(s.Chart)];
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->DataPoint(chart->RowCount(), 1), 8000000.0);
    QCOMPARE(chart->DataPoint(chart->RowCount(), 2), 7000000.0);
    QVERIFY(chart->ValueAxisMaximum(kPrimaryValueAxis) >= 8100000.0);
    rig.Key(Qt::Key_Return);
    QCOMPARE(int(w.CurrentPlace()), int(s.Place));
    QCOMPARE(OperationMode(w, s.Place), 0);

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
        bool Enter;  // Return from the prompt, or a click on OK
        const char* Message;
        const char *Refill, *Preview;
    } refusals[] = {
        {s.Buy, "4", false, true, s.TooDear, "3", "$24,000,000.00"},
        {s.Buy, "1", true, false, s.BuyNegative, "3", "$24,000,000.00"},
        {s.Sell, "3", false, false, s.TooMany, "2", "$14,000,000.00"},
        {s.Sell, "1", true, true, s.SellNegative, "2", "$14,000,000.00"},
    };
    for (const auto& r : refusals) {
        rig.Click(L(r.Button));
        if (r.Negative) {
            rig.TypeNegative(L(r.Typed));
        } else {
            rig.Type(L(r.Typed));
        }
        if (r.Enter) {
            rig.Key(Qt::Key_Return);
        } else {
            rig.Click(L(s.Ok));
        }
        CheckWarning(rig, r.Message);
        CheckOpen(rig, r.Button == s.Buy ? 1 : 2, L(r.Refill), L(r.Preview));
        QCOMPARE(g.Cash[m], 25000000.5);
        QCOMPARE(rig.Owned(), 2);
        QCOMPARE(rig.Market().*s.BoughtField, 0);
        QCOMPARE(rig.Market().*s.SoldField, 0);
    }
    // The warning holds three seconds, then darkens by the screen's rule and is cleared.
    rig.W().Fader().timWarningFade_Timer();
    QVERIFY(rig.Colour(L(s.Warning)) != s.WarningColour);
    for (int tick = 1; tick < s.TicksToClear; ++tick) {
        QVERIFY(!rig.Text(L(s.Warning)).isEmpty());
        rig.W().Fader().timWarningFade_Timer();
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
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(rig.Box()));
        } else {
            // While nothing is open the preview follows the text at the sale price.
            rig.Click(L(s.Cancel));
            rig.Box()->setText(QStringLiteral("5"));
            QCOMPARE(rig.Text(Element(s, 12)), QStringLiteral("$35,000,000.00"));
            auto* screen = qobject_cast<FacilityScreen*>(w.Place(s.Place));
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

    // A purchase of all the cash buys, with Return: paid at once, delivered by the next turn.
    rig.Click(L(s.Buy));
    CheckOpen(rig, 1, QStringLiteral("3"), QStringLiteral("$24,000,000.00"));
    rig.Key(Qt::Key_Return);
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
    rig.Key(Qt::Key_Enter);
    CheckClosed(rig);
    QCOMPARE(g.Cash[m], 1000000.5);
    QCOMPARE(rig.Market().*s.BoughtField, 3);

    // With negative cash the maximum is negative and every purchase is refused, 0 too.
    g.Cash[m] = -1500000;
    rig.Market().*s.CostField = 1000000;
    w.RefreshScreen(s.Place);
    QCOMPARE(rig.Text(Element(s, 5)), QStringLiteral("-1"));
    rig.Click(L(s.Buy));
    CheckOpen(rig, 1, QStringLiteral("-1"), QStringLiteral("-$1,000,000.00"));
    rig.Type(QStringLiteral("0"));
    rig.Key(Qt::Key_Return);
    CheckWarning(rig, s.TooDear);
    CheckOpen(rig, 1, QStringLiteral("-1"), QStringLiteral("-$1,000,000.00"));

    // Cancel closes and keeps the warning; Escape cancels an open operation, then closes the screen.
    rig.Click(L(s.Cancel));
    CheckClosed(rig);
    QCOMPARE(rig.Text(L(s.Warning)), L(s.TooDear));
    QCOMPARE(g.Cash[m], -1500000.0);
    rig.Click(L(s.Sell));
    rig.Key(Qt::Key_Escape);
    CheckClosed(rig);
    QCOMPARE(int(w.CurrentPlace()), int(s.Place));
    rig.Key(Qt::Key_Escape);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));

    // Leaving closes the operation: the Close button, and the main menu.
    rig.OpenScreen();
    rig.Click(L(s.Sell));
    rig.Click(L(s.Close));
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
    CheckClosed(rig);
    rig.OpenScreen();
    CheckClosed(rig);
    rig.Click(L(s.Buy));
    rig.Click(QStringLiteral("cmdShowMainMenu(%1)").arg(s.Place));
    QWidget* menu = w.MainMenu();
    const QPoint graphs(100, 44 * 7 + 21);
    MoveMouse(menu, graphs);
    PressMouse(menu, graphs, Qt::LeftButton);
    ReleaseMouse(menu, graphs, Qt::LeftButton);
    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Graphs));
    CheckClosed(rig);
}

}  // namespace

class TestFacilityScreens : public QObject {
    Q_OBJECT

private slots:
    void Refineries() { RunCourse(kRefineries); }
    void StorageUnits() { RunCourse(kStorageUnits); }

    // Every button's help on a right click, Maximum's by the question it stands under; a right click
    // opens nothing.
    void ButtonsShowTheirHelp() {
        for (const Screen* s : {&kRefineries, &kStorageUnits}) {
            Rig rig(*s);
            rig.OpenScreen();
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
                const int mode = OperationMode(rig.W(), s->Place);
                QCOMPARE(rig.HelpOf(L(c.Control)), L(c.Help));
                QCOMPARE(rig.Messages->Balloon().pctHelp()->geometry(), QRect(6, 272, 483, 25));
                QCOMPARE(OperationMode(rig.W(), s->Place), mode);
                rig.CloseBalloon();
            }
            // The question is read as it stands, letter case too: the design question holds no "buy", and
            // neither does "Buy".
            rig.Click(L(s->Buy));
            QLabel* question = rig.Get<QLabel>(Caption(s->Question));
            for (const QString& text : {L(s->DesignQuestion), QStringLiteral("Buy how many?")}) {
                question->setText(text);
                QCOMPARE(rig.HelpOf(L(s->Maximum)), L(s->MaximumSellHelp));
                rig.CloseBalloon();
            }
        }
    }

    // The question, the preview's caption and the preview have no help: a right click on either
    // caption closes a balloon that is shown, one on the preview leaves it.
    void PromptLabelsHaveNoHelp() {
        for (const Screen* s : {&kRefineries, &kStorageUnits}) {
            Rig rig(*s);
            rig.OpenScreen();
            rig.Click(L(s->Sell));
            const struct {
                QString Control;
                bool Closes;
            } cases[] = {{Caption(s->Question), true}, {Caption(s->Total), true}, {Element(*s, 12), false}};
            for (const auto& c : cases) {
                QCOMPARE(rig.HelpOf(Caption(s->Price)).isEmpty(), false);
                rig.RightClick(c.Control);
                rig.FinishZoom();
                QCOMPARE(rig.Messages->Balloon().pctHelp()->isHidden(), c.Closes);
                if (!c.Closes) QCOMPARE(rig.Messages->Balloon().lblHelp()->text(), L(s->PriceHelp));
            }
        }
    }

    // A refusal while the other screen's warning fades takes the fader over; the red rule keys on the
    // storage screen's label.
    void WarningsTakeTheFaderOver() {
        Rig rig(kRefineries);
        GameState& g = rig.G();
        g.Cash[rig.M()] = 0;
        rig.OpenScreen();
        rig.Click(QStringLiteral("cmdBuyRef"));
        rig.Type(QStringLiteral("1"));
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.Colour(QStringLiteral("lblBsrWarningMessage")), kYellow);
        rig.W().cmdClose_Click(PlaceCode::Refineries);
        QWidget* menu = rig.W().MainMenu();
        const QPoint storage(100, 44 * 5 + 21);
        MoveMouse(menu, storage);
        PressMouse(menu, storage, Qt::LeftButton);
        ReleaseMouse(menu, storage, Qt::LeftButton);
        rig.Click(QStringLiteral("cmdBuyStor"));
        rig.Type(QStringLiteral("1"));
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.W().FadingWarningLabel(), rig.Get<QLabel>(kRedFadeLabelName));
        QCOMPARE(rig.Colour(kRedFadeLabelName), RgbNumber(192, 0, 0));
        rig.W().Fader().timWarningFade_Timer();
        QCOMPARE(rig.Colour(kRedFadeLabelName), RgbNumber(144, 0, 0));
        // The refineries' warning keeps its text and colour.
        QCOMPARE(rig.Colour(QStringLiteral("lblBsrWarningMessage")), kYellow);
        QVERIFY(!rig.Text(QStringLiteral("lblBsrWarningMessage")).isEmpty());
    }
};

QTEST_MAIN(TestFacilityScreens)
#include "test_facility_screens.moc"
