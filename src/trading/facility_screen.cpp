#include "trading/facility_screen.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "orders/facilities.h"
#include "shell/main_window.h"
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

FacilityScreen::FacilityScreen(MainWindow& window, const FacilityScreenPlan& plan, QWidget* parent)
    : TradingScreen(window, plan.Names, parent), plan_(plan) {
    // Elements 0 and 1 are the header's month and cash; 2 to 11 go down the plate.
    SetColumns({24, 190, 240}, {280, 128, 92});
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

    HelpButton* buy = AddStartButton(0, QString::fromLatin1(plan_.Buy.Button), QString::fromLatin1(plan_.Buy.Caption),
                                     QString::fromLatin1(plan_.Buy.Help));
    HelpButton* sell = AddStartButton(1, QString::fromLatin1(plan_.Sell.Button),
                                      QString::fromLatin1(plan_.Sell.Caption), QString::fromLatin1(plan_.Sell.Help));
    maximum_->SetHelp([this] { return MaximumHelp(); });
    connect(buy, &QPushButton::clicked, this, [this] { OpenBuy(); });
    connect(sell, &QPushButton::clicked, this, [this] { OpenSell(); });
    connect(maximum_, &QPushButton::clicked, this, [this] { PressMaximum(); });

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
    StartFlow(&window.TradeMode, plan_.WarningColour, "$###,###,###,###,##0.00", rows, std::move(rules));
}

void FacilityScreen::Refresh() {
    ShowFigures(plan_.Figures(Window().Game()));
    FillChart(plan_.Trend(Window().Game()));
}

QString FacilityScreen::MaximumHelp() const {
    const QLabel* question = Caption(plan_.Names.QuestionIndex);
    const bool buying = question != nullptr && question->text().contains(QStringLiteral("buy"), Qt::CaseSensitive);
    return QString::fromLatin1(buying ? plan_.Buy.MaximumHelp : plan_.Sell.MaximumHelp);
}

}  // namespace gusherton
