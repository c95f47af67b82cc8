/*
 * Builds the Refine Products screen on TradingScreen. Names supplies the shared prompt and caption
 * names, and kProducts holds one row per product. The constructor lays out cost, price and stock
 * rows, the start buttons, and the crude and capacity rows. It then gives StartFlow every label it
 * may light, together with the rules for modes 1 to 5. UpdateRefiningScreen fills the labels from
 * RefiningFigures and the chart from the refining cost trend.
 */
#include "trading/refining_screen.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "orders/refining.h"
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
    n.Place = PlaceCode::Refine;
    n.Title = QStringLiteral("Refine Products");
    n.Prompt = QStringLiteral("txtRefPrompt");
    n.Preview = QStringLiteral("refLabel29");
    n.Warning = QStringLiteral("lblRefWarningMessage");
    n.Ok = QStringLiteral("cmdRefOK");
    n.Cancel = QStringLiteral("cmdRefCancel");
    n.Maximum = QStringLiteral("cmdRefMax");
    n.MaximumCaption = QStringLiteral("Maximum Refinable");
    // The question and the caption are the same for every product.
    n.QuestionIndex = 34;
    n.QuestionText = QStringLiteral("How many gallons of crude would you like to refine?");
    n.PreviewCaptionIndex = 142;
    n.PreviewCaptionText = QStringLiteral("Total Cost:");
    n.MonthCaptionIndex = 10;
    n.CashCaptionIndex = 11;
    n.MonthLabel = QStringLiteral("refLabel12");
    n.CashLabel = QStringLiteral("refLabel13");
    return n;
}

// One product's button name, click handler and button caption, plus the caption indexes and texts
// of its cost, stock and market price rows.
struct ProductRow {
    const char* Button;
    void (RefiningScreen::*Click)();
    const char* Caption;
    int CostCaption;
    const char* CostText;
    int StockCaption;
    const char* StockText;
    int PriceCaption;
};

// Product 1..5 in ProductCode order; the stock captions of oil products and kerosene are 26 and 25.
constexpr std::array<ProductRow, 5> kProducts{{
    {"cmdRefLubs", &RefiningScreen::cmdRefLubs_Click, "Refine &Lubricants...", 12, "Refine Lubricants Cost :", 22,
     "Lubricants in Stock:", 148},
    {"cmdRefGas", &RefiningScreen::cmdRefGas_Click, "Refine &Gasoline...", 13, "Refine Gasoline Cost:", 23,
     "Gasoline in Stock:", 169},
    {"cmdRefFuel", &RefiningScreen::cmdRefFuel_Click, "Refine &Fuel Oil...", 14, "Refine Fuel Oil Cost:", 24,
     "Fuel Oil in Stock:", 170},
    {"cmdRefOil", &RefiningScreen::cmdRefOil_Click, "Refine &Oil Products...", 15, "Refine Oil Products Cost:", 26,
     "Oil Products in Stock:", 171},
    {"cmdRefKero", &RefiningScreen::cmdRefKero_Click, "Refine &Kerosene...", 16, "Refine Kerosene Cost:", 25,
     "Kerosene in Stock:", 172},
}};

}  // namespace

RefiningScreen::RefiningScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : TradingScreen(host, Names(), chart, parent) {
    SetColumns({12, 152, 104}, {276, 128, 92});
    // Indexed by product mode 1 to 5, so lit[mode] needs no shift. Element 0 is never filled.
    std::array<std::vector<QLabel*>, 6> lit;
    for (int p = 1; p <= 5; ++p) {
        const ProductRow& row = kProducts[static_cast<std::size_t>(p - 1)];
        // The value labels are refLabel14 to 18 for cost, 30 to 34 for market price and 24 to 28
        // for stock. These are the same names RefiningFigures writes, so the two must change
        // together.
        QLabel* cost = AddRow(0, p - 1, row.CostCaption, QString::fromLatin1(row.CostText),
                              QStringLiteral("refLabel%1").arg(13 + p));
        AddRow(1, p - 1, row.PriceCaption, QStringLiteral("Market Price:"), QStringLiteral("refLabel%1").arg(29 + p));
        // Stock rows sit in column 1, rows 5 to 9, below the five price rows.
        QLabel* stock = AddRow(1, p + 4, row.StockCaption, QString::fromLatin1(row.StockText),
                               QStringLiteral("refLabel%1").arg(23 + p));
        // A product's highlight is its cost caption and value and its stock caption and value. The
        // crude caption and value are appended after the layout.
        lit[static_cast<std::size_t>(p)] = {Caption(row.CostCaption), cost, Caption(row.StockCaption), stock};
        HelpButton* button = AddStartButton(p - 1, QString::fromLatin1(row.Button), QString::fromLatin1(row.Caption));
        connect(button, &QPushButton::clicked, this, row.Click);
    }
    // Kept because the full row list and each product's highlight both include the crude row.
    QLabel* crude = AddRow(0, 5, 17, QStringLiteral("Crude in Stock:"), QStringLiteral("refLabel19"));
    AddRow(0, 6, 18, QStringLiteral("Refineries:"), QStringLiteral("refLabel20"));
    AddRow(0, 7, 19, QStringLiteral("Refinable Gallons:"), QStringLiteral("refLabel21"));
    AddRow(0, 8, 20, QStringLiteral("Storage Available:"), QStringLiteral("refLabel22"));
    AddRow(0, 9, 21, QStringLiteral("Products to Refine:"), QStringLiteral("refLabel23"));
    WirePromptButtons(&RefiningScreen::cmdRefMax_Click, &RefiningScreen::cmdRefOK_Click,
                      &RefiningScreen::cmdRefCancel_Click);

    // The crude row goes in first. The insert below must run before the push_back; otherwise crude
    // would be copied into rows once more per product.
    std::vector<QLabel*> rows{Caption(17), crude};
    for (int p = 1; p <= 5; ++p) {
        auto& productRows = lit[static_cast<std::size_t>(p)];
        rows.insert(rows.end(), productRows.begin(), productRows.end());
        productRows.push_back(Caption(17));
        productRows.push_back(crude);
    }
    OperationRules rules;
    // The flow's mode is the product number, passed unchanged to the refining operation.
    rules.RowFor = [](int mode) { return orders::RefiningOperation(mode); };
    // lit is captured by copy, so the label lists outlive the constructor's local array.
    rules.ViewFor = [lit](int mode) {
        OperationView view;
        if (mode >= 1 && mode <= 5) view.Yellow = lit[static_cast<std::size_t>(mode)];
        return view;
    };
    // The selling screen leaves this flag unset.
    rules.MaximumWithoutRowEmpties = true;
    // Lets the flow redraw this screen's figures and chart through UpdateRefiningScreen.
    rules.Refresh = [this] { UpdateRefiningScreen(); };
    // The money pattern with cents is the one the figures use for cash.
    StartFlow(kWarningYellow, "$###,###,###,###,##0.00", rows, std::move(rules));
}

// Reads the current month from the host on each call, so the labels show the state as it stands
// now.
void RefiningScreen::UpdateRefiningScreen() {
    ShowFigures(RefiningFigures(Host().Game()));
    FillChart(RefiningCostTrend(Host().Game()));
}

}  // namespace gusherton
