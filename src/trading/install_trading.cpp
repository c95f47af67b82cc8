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

namespace {

// The screen in its place with its procedures, its Close button and its chart.
template <typename Screen>
void Install(MainWindow& window, int16_t place, Screen* screen, void (Screen::*cancel)(), void (Screen::*refresh)()) {
    window.InstallScreen(place, screen,
                         {[screen, cancel] { (screen->*cancel)(); }, [screen, refresh] { (screen->*refresh)(); }});
    window.SetCloseButton(place, screen->CloseButton());
    window.RegisterChart(TradingChartNumber(place), screen->TrendChart());
}

}  // namespace

int TradingChartNumber(int16_t place) {
    switch (place) {
        case PlaceCode::ImportExport: return 3;
        case PlaceCode::Refine: return 2;
        case PlaceCode::Sell: return 1;
        case PlaceCode::Refineries: return 4;
        case PlaceCode::StorageUnits: return 5;
        case PlaceCode::Bank: return 7;
        default: return 0;
    }
}

void InstallTradingScreen(MainWindow& window, int16_t place) {
    switch (place) {
        case PlaceCode::Bank:
            Install(window, place, new BankScreen(window), &BankScreen::cmdBnkCancel_Click,
                    &BankScreen::UpdateBankScreen);
            break;
        case PlaceCode::ImportExport:
            Install(window, place, new ImportExportScreen(window), &ImportExportScreen::cmdIecCancel_Click,
                    &ImportExportScreen::UpdateImportExportScreen);
            break;
        case PlaceCode::Refine:
            Install(window, place, new RefiningScreen(window), &RefiningScreen::cmdRefCancel_Click,
                    &RefiningScreen::UpdateRefiningScreen);
            break;
        case PlaceCode::Sell:
            Install(window, place, new SellingScreen(window), &SellingScreen::cmdSelCancel_Click,
                    &SellingScreen::UpdateSellingScreen);
            break;
        case PlaceCode::Refineries:
            Install(window, place, new RefineriesScreen(window), &RefineriesScreen::cmdBsrCancel_Click,
                    &RefineriesScreen::UpdateRefineriesScreen);
            break;
        case PlaceCode::StorageUnits:
            Install(window, place, new StorageUnitsScreen(window), &StorageUnitsScreen::cmdBssuCancel_Click,
                    &StorageUnitsScreen::UpdateStorageScreen);
            break;
        default: break;
    }
}

void InstallTradingScreens(MainWindow& window) {
    for (const int16_t place : {PlaceCode::Bank, PlaceCode::ImportExport, PlaceCode::Refine, PlaceCode::Sell,
                                PlaceCode::Refineries, PlaceCode::StorageUnits}) {
        InstallTradingScreen(window, place);
    }
}

}  // namespace gusherton
