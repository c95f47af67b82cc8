// The Buy / Sell Refineries screen, pctPlaces(4): whole refineries bought at the month's cost (paid at
// once, delivered by the next turn) and sold at its price (gone at once, paid by the next turn).
#pragma once

#include "trading/facility_screen.h"

namespace gusherton {

class RefineriesScreen : public FacilityScreen {
    Q_OBJECT

public:
    RefineriesScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateRefineriesScreen() { Refresh(); }

    void cmdBuyRef_Click() { OpenBuy(); }
    void cmdSelRef_Click() { OpenSell(); }
    void cmdBsrMax_Click() { PressMaximum(); }
    void cmdBsrOK_Click() { PressOk(); }
    void cmdBsrCancel_Click() { PressCancel(); }
};

}  // namespace gusherton
