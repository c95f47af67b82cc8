// The Sell Products screen, pctPlaces(3): the five products sold out of stock; the gallons leave the
// stock and free their storage at once, and the next turn pays them.
#pragma once

#include "trading/trading_screen.h"

namespace gusherton {

class SellingScreen : public TradingScreen {
    Q_OBJECT

public:
    SellingScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateSellingScreen();

    void cmdSelLubs_Click() { Flow().Open(1); }
    void cmdSelGas_Click() { Flow().Open(2); }
    void cmdSelFuel_Click() { Flow().Open(3); }
    void cmdSelOil_Click() { Flow().Open(4); }
    void cmdSelKerosene_Click() { Flow().Open(5); }
    void cmdSelMax_Click() { Flow().Maximum(true, true); }
    void cmdSelOK_Click() { Flow().Ok(); }
    void cmdSelCancel_Click() { Flow().Cancel(); }
};

}  // namespace gusherton
