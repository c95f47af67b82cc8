/*
 * Makes the trading screen of a place code and packages it as a BuiltScreen. The package holds two
 * procedures bound to that screen, its cancel handler and its refresher, and its Close button. A
 * place outside the six codes gives an empty BuiltScreen, and no screen is made.
 */
#include "trading/install_trading.h"

#include "trading/bank_screen.h"
#include "trading/import_export_screen.h"
#include "trading/refineries_screen.h"
#include "trading/refining_screen.h"
#include "trading/selling_screen.h"
#include "trading/storage_units_screen.h"

namespace gusherton {

namespace {

// The screen with its procedures and its Close button.
template <typename Screen>
BuiltScreen Built(Screen* screen, void (Screen::*cancel)(), void (Screen::*refresh)()) {
    // Each lambda captures the screen pointer and the member pointer, so calling the procedure
    // runs that member on that very screen. The screen has to live as long as the procedures are
    // used.
    return {screen,
            {[screen, cancel] { (screen->*cancel)(); }, [screen, refresh] { (screen->*refresh)(); }},
            screen->CloseButton()};
}

}  // namespace

BuiltScreen BuildTradingScreen(ScreenHost& host, int16_t place, LazyChartControl* chart) {
    switch (place) {
        case PlaceCode::Bank:
            return Built(new BankScreen(host, chart), &BankScreen::cmdBnkCancel_Click, &BankScreen::UpdateBankScreen);
        case PlaceCode::ImportExport:
            return Built(new ImportExportScreen(host, chart), &ImportExportScreen::cmdIecCancel_Click,
                         &ImportExportScreen::UpdateImportExportScreen);
        case PlaceCode::Refine:
            return Built(new RefiningScreen(host, chart), &RefiningScreen::cmdRefCancel_Click,
                         &RefiningScreen::UpdateRefiningScreen);
        case PlaceCode::Sell:
            return Built(new SellingScreen(host, chart), &SellingScreen::cmdSelCancel_Click,
                         &SellingScreen::UpdateSellingScreen);
        case PlaceCode::Refineries:
            return Built(new RefineriesScreen(host, chart), &RefineriesScreen::cmdBsrCancel_Click,
                         &RefineriesScreen::UpdateRefineriesScreen);
        case PlaceCode::StorageUnits:
            return Built(new StorageUnitsScreen(host, chart), &StorageUnitsScreen::cmdBssuCancel_Click,
                         &StorageUnitsScreen::UpdateStorageScreen);
        // For any other place the default BuiltScreen is returned and nothing is allocated.
        default: return {};
    }
}

}  // namespace gusherton
