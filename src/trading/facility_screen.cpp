#include "trading/facility_screen.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "orders/facilities.h"
#include "shell/help_texts.h"
#include "shell/screen_host.h"
#include "trading/help_button.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

// The element of the figures' array: "lblBuySelRef(3)".
QString Element(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Elements 3 to 6, the rows the operations light.
constexpr int kCost = 3, kPrice = 4, kMostBought = 5, kOwned = 6;

}  // namespace

FacilityScreen::FacilityScreen(ScreenHost& host, const FacilityScreenPlan& plan, LazyChartControl* chart,
                               QWidget* parent)
    : TradingScreen(host, plan.Names, chart, parent), plan_(plan) {
    // Elements 0 and 1 are the header's month and cash; 2 to 11 go down the plate.
    SetColumns({24, 190, 240}, {276, 128, 92});
    for (int e = 2; e < 12; ++e) {
        const auto at = static_cast<std::size_t>(e);
        AddRow(0, e - 2, plan_.CaptionIndex[at], QString::fromLatin1(plan_.CaptionText[at]),
               Element(plan_.ValueArray, e));
    }
    const auto row = [this](int element) {
        return std::vector<QLabel*>{Caption(plan_.CaptionIndex[static_cast<std::size_t>(element)]),
                                    Value(Element(plan_.ValueArray, element))};
    };
    std::vector<QLabel*> buyRows = row(kCost), sellRows = row(kPrice);
    for (QLabel* label : row(kMostBought)) buyRows.push_back(label);
    for (QLabel* label : row(kOwned)) sellRows.push_back(label);
    std::vector<QLabel*> rows = buyRows;
    rows.insert(rows.end(), sellRows.begin(), sellRows.end());

    buy_ = AddStartButton(0, QString::fromLatin1(plan_.Buy.Button), QString::fromLatin1(plan_.Buy.Caption));
    sell_ = AddStartButton(1, QString::fromLatin1(plan_.Sell.Button), QString::fromLatin1(plan_.Sell.Caption));
    maximum_->SetHelp([this] { return MaximumHelp(); });

    OperationRules rules;
    // Every mode but the purchase is the sale: Maximum with nothing open writes the number owned.
    const orders::Facility kind = plan_.Kind;
    rules.RowFor = [kind](int mode) { return mode == 1 ? &orders::BuyOperation(kind) : &orders::SellOperation(kind); };
    rules.ViewFor = [this, buyRows, sellRows](int mode) {
        const FacilityScreenPlan::Operation& operation = mode == 1 ? plan_.Buy : plan_.Sell;
        return OperationView{QString::fromLatin1(operation.Question), QString::fromLatin1(operation.Total), QString(),
                             mode == 1 ? buyRows : sellRows};
    };
    // The preview follows the text in every mode: the sale price whenever no purchase is open.
    rules.PreviewWhileClosed = true;
    rules.Refresh = [this] { Refresh(); };
    StartFlow(plan_.WarningColour, "$###,###,###,###,##0.00", rows, std::move(rules));
}

void FacilityScreen::Refresh() {
    ShowFigures(plan_.Figures(Host().Game()));
    FillChart(plan_.Trend(Host().Game()));
}

QString FacilityScreen::MaximumHelp() const {
    // The help of the operation whose question the prompt shows: the sale's until a purchase opens.
    const bool buying = Flow().LastOpened() == 1;
    return ButtonHelp(plan_.Names.Maximum, QString::fromLatin1(buying ? plan_.Buy.Button : plan_.Sell.Button));
}

}  // namespace gusherton
