#include "trading/install_trading.h"

#include "platform/chart_qt.h"
#include "shell/main_window.h"
#include "state/records.h"
#include "trading/bank_screen.h"
#include "trading/import_export_screen.h"
#include "trading/refining_screen.h"
#include "trading/selling_screen.h"

namespace gusherton {

void InstallTradingScreens(MainWindow& window) {
    auto* bank = new BankScreen(window);
    window.InstallScreen(PlaceCode::Bank, bank,
                         {[bank] { bank->cmdBnkCancel_Click(); }, [bank] { bank->UpdateBankScreen(); }});
    window.SetCloseButton(PlaceCode::Bank, bank->CloseButton());
    window.RegisterChart(7, bank->TrendChart());

    auto* crude = new ImportExportScreen(window);
    window.InstallScreen(PlaceCode::ImportExport, crude,
                         {[crude] { crude->cmdIecCancel_Click(); }, [crude] { crude->UpdateImportExportScreen(); }});
    window.SetCloseButton(PlaceCode::ImportExport, crude->CloseButton());

    auto* refining = new RefiningScreen(window);
    window.InstallScreen(
        PlaceCode::Refine, refining,
        {[refining] { refining->cmdRefCancel_Click(); }, [refining] { refining->UpdateRefiningScreen(); }});
    window.SetCloseButton(PlaceCode::Refine, refining->CloseButton());

    auto* selling = new SellingScreen(window);
    window.InstallScreen(PlaceCode::Sell, selling,
                         {[selling] { selling->cmdSelCancel_Click(); }, [selling] { selling->UpdateSellingScreen(); }});
    window.SetCloseButton(PlaceCode::Sell, selling->CloseButton());

    window.RegisterChart(3, crude->TrendChart());
    window.RegisterChart(2, refining->TrendChart());
    window.RegisterChart(1, selling->TrendChart());
}

}  // namespace gusherton
