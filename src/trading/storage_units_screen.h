// The Buy / Sell Storage Units screen, pctPlaces(5): whole storage units bought at the month's cost
// (paid at once, delivered by the next turn) and sold at its price (gone at once with their free
// storage of 15,000,000 gallons each, paid by the next turn). Its warnings are dark red.
#pragma once

#include "trading/facility_screen.h"

namespace gusherton {

class StorageUnitsScreen : public FacilityScreen {
    Q_OBJECT

public:
    StorageUnitsScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateStorageScreen() { Refresh(); }

    void cmdBuyStor_Click() { OpenBuy(); }
    void cmdSelStor_Click() { OpenSell(); }
    void cmdBssuMax_Click() { PressMaximum(); }
    void cmdBssuOK_Click() { PressOk(); }
    void cmdBssuCancel_Click() { PressCancel(); }
};

}  // namespace gusherton
