// The Refine Products screen, pctPlaces(2): crude refined into the five products, paid at once; the
// crude leaves the stock now and the product comes with the next turn.
#pragma once

#include "trading/trading_screen.h"

namespace gusherton {

class RefiningScreen : public TradingScreen {
    Q_OBJECT

public:
    RefiningScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateRefiningScreen();

    void cmdRefLubs_Click() { Flow().Open(1); }
    void cmdRefGas_Click() { Flow().Open(2); }
    void cmdRefFuel_Click() { Flow().Open(3); }
    void cmdRefOil_Click() { Flow().Open(4); }
    void cmdRefKero_Click() { Flow().Open(5); }
    // Neither selects the text nor puts the focus back into the prompt.
    void cmdRefMax_Click() { Flow().Maximum(false, false); }
    void cmdRefOK_Click() { Flow().Ok(); }
    void cmdRefCancel_Click() { Flow().Cancel(); }
};

}  // namespace gusherton
