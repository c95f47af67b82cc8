/*
 * Configures the shared facility screen for refineries. Plan gathers the widget names, caption
 * indexes and texts, the buy and sell prompts, the warning colour, the figure source and the price
 * trend. The constructor passes that plan to FacilityScreen and hands it the five click handlers.
 * Each handler forwards to the base's shared open, maximum, OK or cancel step.
 */
#include "trading/refineries_screen.h"

#include "orders/facilities.h"
#include "shell/warning_fader.h"
#include "state/records.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

// Plan is rebuilt for each construction. Figures is RefineriesFigures, which reads the refinery
// cost, price and order counts of the month's market record. Kind is passed to FacilityScreen.
FacilityScreenPlan Plan() {
    FacilityScreenPlan p;
    p.Kind = orders::Facility::Refinery;
    TradingScreenNames& n = p.Names;
    n.Place = PlaceCode::Refineries;
    n.Title = QStringLiteral("Buy / Sell Refineries");
    n.Prompt = QStringLiteral("txtBsrPrompt");
    n.Preview = QStringLiteral("lblBuySelRef(12)");
    n.Warning = QStringLiteral("lblBsrWarningMessage");
    n.Ok = QStringLiteral("cmdBsrOK");
    n.Cancel = QStringLiteral("cmdBsrCancel");
    n.Maximum = QStringLiteral("cmdBsrMax");
    n.MaximumCaption = QStringLiteral("Maximum");
    n.QuestionIndex = 55;
    // The "---" texts are the generic forms. The Buy and Sell entries below carry the full
    // question and total caption for each direction.
    n.QuestionText = QStringLiteral("How many refineries would you like to ---?");
    n.PreviewCaptionIndex = 144;
    n.PreviewCaptionText = QStringLiteral("Total ---:");
    n.MonthCaptionIndex = 46;
    n.CashCaptionIndex = 45;
    n.MonthLabel = QStringLiteral("lblBuySelRef(0)");
    n.CashLabel = QStringLiteral("lblBuySelRef(1)");
    p.ValueArray = QStringLiteral("lblBuySelRef");
    // Indexes and texts pair by position, twelve each, in the order of the elements
    // lblBuySelRef(0) to (11) that RefineriesFigures fills. Element 9 is Storage Available.
    p.CaptionIndex = {46, 45, 47, 48, 49, 50, 51, 52, 53, 54, 56, 57};
    p.CaptionText = {"Month:",
                     "Cash:",
                     "Crude in Stock:",
                     "Refinery Cost:",
                     "Refinery Price:",
                     "Maximum to Buy:",
                     "Refineries:",
                     "Refinable Gallons:",
                     "Storage Units:",
                     "Storage Available:",
                     "Refineries Bought:",
                     "Refineries Sold:"};
    p.Buy = {"cmdBuyRef", "&Buy Refineries...", "How many refineries would you like to buy?", "Total Cost:"};
    p.Sell = {"cmdSelRef", "&Sell Refineries...", "How many refineries would you like to sell?", "Total Price:"};
    // Yellow here; the storage units screen uses dark red.
    p.WarningColour = kWarningYellow;
    p.Figures = RefineriesFigures;
    p.Trend = RefineryPriceTrend;
    return p;
}

}  // namespace

RefineriesScreen::RefineriesScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : FacilityScreen(host, Plan(), chart, parent) {
    // The handlers are passed as member-function pointers in the order buy, sell, maximum, OK,
    // cancel, and the base connects its buttons to them.
    WireButtons(&RefineriesScreen::cmdBuyRef_Click, &RefineriesScreen::cmdSelRef_Click,
                &RefineriesScreen::cmdBsrMax_Click, &RefineriesScreen::cmdBsrOK_Click,
                &RefineriesScreen::cmdBsrCancel_Click);
}

}  // namespace gusherton
