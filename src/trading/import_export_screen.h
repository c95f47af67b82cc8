// The Import / Export screen, pctPlaces(1): the month's crude figures, imports paid at once and
// delivered by the next turn, exports taken from the stock at once and paid by the next turn.
#pragma once

#include "trading/trading_screen.h"

namespace gusherton {

class ImportExportScreen : public TradingScreen {
    Q_OBJECT

public:
    ImportExportScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateImportExportScreen();

    void cmdImpCrude_Click();
    void cmdExpCrude_Click();
    void cmdMaxImpExp_Click();
    void cmdIecOK_Click();
    void cmdIecCancel_Click();
    // The Maximum button's help names import or export by its caption.
    QString MaximumHelp() const;
};

}  // namespace gusherton
