#include "trading/install_trading.h"

#include "shell/main_window.h"
#include "state/records.h"
#include "trading/bank_screen.h"
#include "trading/import_export_screen.h"
#include "trading/refineries_screen.h"
#include "trading/refining_screen.h"
#include "trading/selling_screen.h"
#include "trading/storage_units_screen.h"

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

    auto* refineries = new RefineriesScreen(window);
    window.InstallScreen(
        PlaceCode::Refineries, refineries,
        {[refineries] { refineries->cmdBsrCancel_Click(); }, [refineries] { refineries->UpdateRefineriesScreen(); }});
    window.SetCloseButton(PlaceCode::Refineries, refineries->CloseButton());

    auto* storage = new StorageUnitsScreen(window);
    window.InstallScreen(
        PlaceCode::StorageUnits, storage,
        {[storage] { storage->cmdBssuCancel_Click(); }, [storage] { storage->UpdateStorageScreen(); }});
    window.SetCloseButton(PlaceCode::StorageUnits, storage->CloseButton());

    window.RegisterChart(3, crude->TrendChart());
    window.RegisterChart(2, refining->TrendChart());
    window.RegisterChart(1, selling->TrendChart());
    window.RegisterChart(4, refineries->TrendChart());
    window.RegisterChart(5, storage->TrendChart());
}

}  // namespace gusherton
