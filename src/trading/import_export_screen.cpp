/*
 * Builds the Import / Export screen on the shared TradingScreen: nine figure rows, an import and
 * an export start button, and the prompt with its Maximum, OK and Cancel. It then gives an
 * OperationFlow the rules that make mode 1 the crude import and every other mode the export. The
 * start buttons open a mode, and the prompt's buttons hand on to the flow, which lights the
 * operation's rows, previews and books. After a booking the flow runs UpdateImportExportScreen,
 * which rewrites the figures and the crude price chart from the game.
 */
#include "trading/import_export_screen.h"

#include <QLabel>
#include <QPushButton>

#include "orders/crude.h"
#include "shell/help_texts.h"
#include "shell/screen_host.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trading/help_button.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

// The names and captions the screen is built with; the "---" texts stand until an operation first
// opens, when its OperationView's question, preview caption and Maximum caption replace them.
TradingScreenNames Names() {
    TradingScreenNames n;
    n.Place = PlaceCode::ImportExport;
    n.Title = QStringLiteral("Import / Export");
    n.Prompt = QStringLiteral("txtIecPrompt");
    n.Preview = QStringLiteral("iecLabel25");
    n.Warning = QStringLiteral("lblIecWarningMessage");
    n.Ok = QStringLiteral("cmdIecOK");
    n.Cancel = QStringLiteral("cmdIecCancel");
    n.Maximum = QStringLiteral("cmdMaxImpExp");
    n.MaximumCaption = QStringLiteral("Maximum ---");
    n.QuestionIndex = 43;
    n.QuestionText = QStringLiteral("How much crude oil would you like to ---?");
    n.PreviewCaptionIndex = 141;
    n.PreviewCaptionText = QStringLiteral("Total ---:");
    n.MonthCaptionIndex = 0;
    n.CashCaptionIndex = 1;
    n.MonthLabel = QStringLiteral("iecLabel12");
    n.CashLabel = QStringLiteral("iecLabel13");
    return n;
}

}  // namespace

ImportExportScreen::ImportExportScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : TradingScreen(host, Names(), chart, parent) {
    SetColumns({12, 190, 130}, {276, 128, 92});
    // Rows go down from 0 to 8. Only the value labels that an operation lights are kept: the
    // import price, importable gallons, export price and crude in stock.
    QLabel* importPrice = AddRow(0, 0, 2, QStringLiteral("Import Price / Gallon:"), QStringLiteral("iecLabel14"));
    QLabel* importable = AddRow(0, 1, 3, QStringLiteral("Maximum Importable Gallons:"), QStringLiteral("iecLabel16"));
    QLabel* exportPrice = AddRow(0, 2, 4, QStringLiteral("Export Price / Gallon:"), QStringLiteral("iecLabel17"));
    QLabel* crude = AddRow(0, 3, 5, QStringLiteral("Crude in Stock:"), QStringLiteral("iecLabel20"));
    AddRow(0, 4, 6, QStringLiteral("Average Crude Cost:"), QStringLiteral("iecLabel21"));
    AddRow(0, 5, 7, QStringLiteral("Storage Available:"), QStringLiteral("iecLabel22"));
    AddRow(0, 6, 8, QStringLiteral("Crude to Import:"), QStringLiteral("iecLabel23"));
    AddRow(0, 7, 9, QStringLiteral("Crude to Export:"), QStringLiteral("iecLabel24"));
    AddRow(0, 8, 181, QStringLiteral("Demand for Crude:"), QStringLiteral("iecLabel26"));

    HelpButton* import = AddStartButton(0, QStringLiteral("cmdImpCrude"), QStringLiteral("&Import Crude..."));
    HelpButton* exportButton = AddStartButton(1, QStringLiteral("cmdExpCrude"), QStringLiteral("&Export Crude..."));
    // The help is asked for at each right release, so it follows whichever operation's captions
    // the prompt shows at that moment.
    maximum_->SetHelp([this] { return MaximumHelp(); });
    connect(import, &QPushButton::clicked, this, &ImportExportScreen::cmdImpCrude_Click);
    connect(exportButton, &QPushButton::clicked, this, &ImportExportScreen::cmdExpCrude_Click);
    WirePromptButtons(&ImportExportScreen::cmdMaxImpExp_Click, &ImportExportScreen::cmdIecOK_Click,
                      &ImportExportScreen::cmdIecCancel_Click);

    // Each operation lights two rows, caption and value: the import its price and the gallons
    // importable, the export its price and the crude in stock. rows holds all eight, which the
    // flow turns white while none is open.
    const std::vector<QLabel*> importRows{Caption(2), importPrice, Caption(3), importable};
    const std::vector<QLabel*> exportRows{Caption(4), exportPrice, Caption(5), crude};
    std::vector<QLabel*> rows = importRows;
    rows.insert(rows.end(), exportRows.begin(), exportRows.end());
    OperationRules rules;
    // Every mode but import is the export to OK and Maximum.
    rules.RowFor = [](int mode) { return mode == 1 ? &orders::ImportOperation() : &orders::ExportOperation(); };
    // The lambda captures copies of both lists, so it stays valid after the constructor's locals
    // are gone.
    rules.ViewFor = [importRows, exportRows](int mode) {
        return mode == 1
                   ? OperationView{QStringLiteral("How much crude oil would you like to import?"),
                                   QStringLiteral("Total Cost:"), QStringLiteral("Maximum Importable"), importRows}
                   : OperationView{QStringLiteral("How much crude oil would you like to export?"),
                                   QStringLiteral("Total Price:"), QStringLiteral("Maximum Exportable"), exportRows};
    };
    // Runs after a successful booking, inside the host's guard, so the figures show the game as
    // the booking left it.
    rules.Refresh = [this] { UpdateImportExportScreen(); };
    StartFlow(kWarningYellow, "$###,###,###,##0.00", rows, std::move(rules));
}

QString ImportExportScreen::MaximumHelp() const {
    // The help of the operation whose captions the prompt shows: the export's until the import opens.
    return ButtonHelp(maximum_->objectName(),
                      Flow().LastOpened() == 1 ? QStringLiteral("cmdImpCrude") : QStringLiteral("cmdExpCrude"));
}

// Reads the game through the host on each call, so the figures and the chart always come from the
// current state.
void ImportExportScreen::UpdateImportExportScreen() {
    ShowFigures(ImportExportFigures(Host().Game()));
    FillChart(CrudePriceTrend(Host().Game()));
}

// Mode 1 is the import and mode 2 the export, matching RowFor and ViewFor. Maximum, OK and Cancel
// act on whatever mode the flow holds.
void ImportExportScreen::cmdImpCrude_Click() { Flow().Open(1); }
void ImportExportScreen::cmdExpCrude_Click() { Flow().Open(2); }
// Maximum also selects the prompt's text and puts the focus in the prompt.
void ImportExportScreen::cmdMaxImpExp_Click() { Flow().Maximum(true, true); }
void ImportExportScreen::cmdIecOK_Click() { Flow().Ok(); }
void ImportExportScreen::cmdIecCancel_Click() { Flow().Cancel(); }

}  // namespace gusherton
