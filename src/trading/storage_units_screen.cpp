/*
 * Configures the shared facility screen for storage units. Plan supplies the widget names,
 * captions and buy and sell prompts, and sets dark red warnings, StorageUnitsFigures and the
 * storage unit price trend. The constructor passes the plan to FacilityScreen and hands over the
 * five click handlers, which forward to the base's open, maximum, OK and cancel steps.
 */
#include "trading/storage_units_screen.h"

#include "orders/facilities.h"
#include "shell/warning_fader.h"
#include "state/records.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

// Built fresh for each construction. Kind goes to FacilityScreen, while Figures reads the storage
// unit fields of the month's market record.
FacilityScreenPlan Plan() {
    FacilityScreenPlan p;
    p.Kind = orders::Facility::StorageUnit;
    TradingScreenNames& n = p.Names;
    n.Place = PlaceCode::StorageUnits;
    n.Title = QStringLiteral("Buy / Sell Storage Units");
    n.Prompt = QStringLiteral("txtBssuPrompt");
    n.Preview = QStringLiteral("lblBuySelStor(12)");
    n.Warning = kRedFadeLabelName;  // lblBssuWarningMessage: the fader darkens it by its red rule
    n.Ok = QStringLiteral("cmdBssuOK");
    n.Cancel = QStringLiteral("cmdBssuCancel");
    n.Maximum = QStringLiteral("cmdBssuMax");
    n.MaximumCaption = QStringLiteral("Maximum");
    n.QuestionIndex = 71;
    // The "---" forms are generic. The Buy and Sell entries below give the full question and total
    // caption for each direction.
    n.QuestionText = QStringLiteral("How many storage units would you like to ---?");
    n.PreviewCaptionIndex = 145;
    n.PreviewCaptionText = QStringLiteral("Total ---:");
    n.MonthCaptionIndex = 58;
    n.CashCaptionIndex = 59;
    n.MonthLabel = QStringLiteral("lblBuySelStor(0)");
    n.CashLabel = QStringLiteral("lblBuySelStor(1)");
    p.ValueArray = QStringLiteral("lblBuySelStor");
    // Texts pair with indexes by position and with elements 0 to 11 of lblBuySelStor. Rows 6 to 8
    // read storage units, refineries and refinable gallons, the order StorageUnitsFigures picks
    // with {2, 0, 1}.
    p.CaptionIndex = {58, 59, 60, 61, 62, 63, 65, 66, 67, 68, 69, 70};
    p.CaptionText = {"Month:",
                     "Cash:",
                     "Crude in Stock:",
                     "Storage Unit Cost:",
                     "Storage Unit Price:",
                     "Maximum to Buy:",
                     "Storage Units:",
                     "Refineries:",
                     "Refinable Gallons:",
                     "Storage Available:",
                     "Storage Units Bought:",
                     "Storage Units Sold:"};
    p.Buy = {"cmdBuyStor", "&Buy Storage Units...", "How many storage units would you like to buy?", "Total Cost:"};
    p.Sell = {"cmdSelStor", "&Sell Storage Units...", "How many storage units would you like to sell?", "Total Price:"};
    // Dark red, where the refineries screen uses yellow.
    p.WarningColour = kWarningDarkRed;
    p.Figures = StorageUnitsFigures;
    p.Trend = StorageUnitPriceTrend;
    return p;
}

}  // namespace

StorageUnitsScreen::StorageUnitsScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : FacilityScreen(host, Plan(), chart, parent) {
    // Same order as the other facility screen: buy, sell, maximum, OK, cancel.
    WireButtons(&StorageUnitsScreen::cmdBuyStor_Click, &StorageUnitsScreen::cmdSelStor_Click,
                &StorageUnitsScreen::cmdBssuMax_Click, &StorageUnitsScreen::cmdBssuOK_Click,
                &StorageUnitsScreen::cmdBssuCancel_Click);
}

}  // namespace gusherton
