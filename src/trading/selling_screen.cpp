/*
 * Builds the Sell Products screen on TradingScreen in the manner of the refining screen, with
 * per-product rows for market price, breakeven and stock, and with a question for each product.
 * Each product's price and stock labels become both its highlight and part of the full row list.
 * The flow then maps each mode to SaleOperation. UpdateSellingScreen fills the labels from
 * SellingFigures and the chart from the market price trend.
 */
#include "trading/selling_screen.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "orders/selling.h"
#include "shell/screen_host.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trading/help_button.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

TradingScreenNames Names() {
    TradingScreenNames n;
    n.Place = PlaceCode::Sell;
    n.Title = QStringLiteral("Sell Products");
    n.Prompt = QStringLiteral("txtSelPrompt");
    n.Preview = QStringLiteral("selLabel27");
    n.Warning = QStringLiteral("lblSelWarningMessage");
    n.Ok = QStringLiteral("cmdSelOK");
    n.Cancel = QStringLiteral("cmdSelCancel");
    n.Maximum = QStringLiteral("cmdSelMax");
    n.MaximumCaption = QStringLiteral("Maximum");
    n.QuestionIndex = 44;
    n.QuestionText = QStringLiteral("How many gallons of --- would you like to sell?");
    n.PreviewCaptionIndex = 143;
    n.PreviewCaptionText = QStringLiteral("Total Price:");
    n.MonthCaptionIndex = 27;
    n.CashCaptionIndex = 28;
    n.MonthLabel = QStringLiteral("selLabel11");
    n.CashLabel = QStringLiteral("selLabel12");
    return n;
}

// One product's button name, click handler, button caption, price and stock captions, and the
// question shown when its sale opens.
struct ProductRow {
    const char* Button;
    void (SellingScreen::*Click)();
    const char* Caption;
    const char* PriceText;
    const char* StockText;
    const char* Question;
};

// Listed in mode order 1 to 5: entry mode - 1 belongs to the handler that opens that mode.
constexpr std::array<ProductRow, 5> kProducts{{
    {"cmdSelLubs", &SellingScreen::cmdSelLubs_Click, "Sell &Lubricants...",
     "Market Price of Lubricants:", "Lubricants in Stock:", "How many gallons of lubricants would you like to sell?"},
    {"cmdSelGas", &SellingScreen::cmdSelGas_Click, "Sell &Gasoline...",
     "Market Price of Gasoline:", "Gasoline in Stock:", "How many gallons of gasoline would you like to sell?"},
    {"cmdSelFuel", &SellingScreen::cmdSelFuel_Click, "Sell &Fuel Oil...",
     "Market Price of Fuel Oil:", "Fuel Oil in Stock:", "How many gallons of fuel oil would you like to sell?"},
    {"cmdSelOil", &SellingScreen::cmdSelOil_Click, "Sell &Oil Products...", "Market Price of Oil Products:",
     "Oil Products in Stock:", "How many gallons of oil products would you like to sell?"},
    {"cmdSelKerosene", &SellingScreen::cmdSelKerosene_Click, "Sell &Kerosene...",
     "Market Price of Kerosene:", "Kerosene in Stock:", "How many gallons of kerosene would you like to sell?"},
}};

}  // namespace

SellingScreen::SellingScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : TradingScreen(host, Names(), chart, parent) {
    SetColumns({12, 168, 88}, {276, 128, 92});
    std::array<std::vector<QLabel*>, 6> lit;
    std::vector<QLabel*> rows;
    for (int p = 1; p <= 5; ++p) {
        const ProductRow& row = kProducts[static_cast<std::size_t>(p - 1)];
        // The captions are 29 to 33, 173 to 177 and 38 to 42. The labels are selLabel13 to 17, 28
        // to 32 and 22 to 26, matching the names SellingFigures writes for price, breakeven and
        // stock.
        QLabel* price =
            AddRow(0, p - 1, 28 + p, QString::fromLatin1(row.PriceText), QStringLiteral("selLabel%1").arg(12 + p));
        AddRow(1, p - 1, 172 + p, QStringLiteral("Breakeven:"), QStringLiteral("selLabel%1").arg(27 + p));
        QLabel* stock =
            AddRow(1, p + 4, 37 + p, QString::fromLatin1(row.StockText), QStringLiteral("selLabel%1").arg(21 + p));
        // There is no crude row here: a product's highlight is only its price and stock.
        lit[static_cast<std::size_t>(p)] = {Caption(28 + p), price, Caption(37 + p), stock};
        // rows receives the same four labels, so the full list is the five highlights in product
        // order, 20 labels.
        rows.insert(rows.end(), lit[static_cast<std::size_t>(p)].begin(), lit[static_cast<std::size_t>(p)].end());
        HelpButton* button = AddStartButton(p - 1, QString::fromLatin1(row.Button), QString::fromLatin1(row.Caption));
        connect(button, &QPushButton::clicked, this, row.Click);
    }
    // Column 0 below the prices. selLabel19 to 21 hold storage units, free storage and the month's
    // total to sell.
    AddRow(0, 5, 35, QStringLiteral("Storage Units:"), QStringLiteral("selLabel19"));
    AddRow(0, 6, 36, QStringLiteral("Storage Available:"), QStringLiteral("selLabel20"));
    AddRow(0, 7, 37, QStringLiteral("Products to Sell:"), QStringLiteral("selLabel21"));
    WirePromptButtons(&SellingScreen::cmdSelMax_Click, &SellingScreen::cmdSelOK_Click,
                      &SellingScreen::cmdSelCancel_Click);

    OperationRules rules;
    // Each mode is the product number handed to SaleOperation.
    rules.RowFor = [](int mode) { return orders::SaleOperation(mode); };
    // The question comes from kProducts, since Names holds only the "---" form. A mode outside 1
    // to 5 gets a default view with no question and no highlight.
    rules.ViewFor = [lit](int mode) {
        OperationView view;
        if (mode >= 1 && mode <= 5) {
            view.Question = QString::fromLatin1(kProducts[static_cast<std::size_t>(mode - 1)].Question);
            view.Yellow = lit[static_cast<std::size_t>(mode)];
        }
        return view;
    };
    // Lets the flow redraw the figures and chart through UpdateSellingScreen.
    rules.Refresh = [this] { UpdateSellingScreen(); };
    // Same warning colour and preview pattern as refining. MaximumWithoutRowEmpties keeps its
    // default.
    StartFlow(kWarningYellow, "$###,###,###,###,##0.00", rows, std::move(rules));
}

void SellingScreen::UpdateSellingScreen() {
    ShowFigures(SellingFigures(Host().Game()));
    FillChart(MarketPriceTrend(Host().Game()));
}

}  // namespace gusherton
