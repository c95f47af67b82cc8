// What the Buy / Sell Refineries and Buy / Sell Storage Units screens share: twelve figures in one
// control array (the month and the cash in the header, the other ten down the plate in element order),
// a buy and a sell start button, the prompt with its Maximum, and the 12-month chart of the facility's
// cost and price. A purchase is paid at once and delivered by the next turn; a sale leaves at once and
// is paid by the next turn. Each screen gives its plan: names, captions, texts and its warning colour.
#pragma once

#include <array>
#include <cstdint>

#include "trading/trading_screen.h"

namespace gusherton {

namespace orders {
enum class Facility;  // orders/facilities.h
}  // namespace orders

class GameState;
struct ScreenFigures;
struct TrendPlan;

struct FacilityScreenPlan {
    orders::Facility Kind{};
    TradingScreenNames Names;
    QString ValueArray;  // the figures' control array: "lblBuySelRef" gives lblBuySelRef(0) to (12)
    // By element 0 to 11: the caption's TheLabel index and text. Element 3 is the unit's cost, 4 its
    // price, 5 the most the cash buys and 6 the units owned, on both screens.
    std::array<int, 12> CaptionIndex{};
    std::array<const char*, 12> CaptionText{};
    struct Operation {
        const char* Button;
        const char* Caption;
        const char* Question;
        const char* Total;  // the preview's caption
    };
    Operation Buy{}, Sell{};
    int32_t WarningColour = 0;
    ScreenFigures (*Figures)(const GameState& game) = nullptr;
    TrendPlan (*Trend)(const GameState& game) = nullptr;
};

class FacilityScreen : public TradingScreen {
    Q_OBJECT

public:
    // The screen's refresher: elements 0 to 11 and the chart of the month. The preview, element 12,
    // is the prompt's.
    void Refresh();

    // What the start buttons, the Maximum button (with or without an open operation: the number owned
    // unless a purchase is open), OK and Cancel do; each screen wires its buttons to its handlers of them.
    void OpenBuy() { Flow().Open(1); }
    void OpenSell() { Flow().Open(2); }
    void PressMaximum() { Flow().Maximum(true, true); }
    void PressOk() { Flow().Ok(); }
    void PressCancel() { Flow().Cancel(); }

    // The Maximum button's help: the buying text while the question asks to "buy" (the letters as they
    // stand: the design question does not), the selling one otherwise.
    QString MaximumHelp() const;

protected:
    FacilityScreen(ScreenHost& host, const FacilityScreenPlan& plan, LazyChartControl* chart, QWidget* parent);

    // Wires the buy and sell start buttons and the prompt's buttons to the screen's handlers of them.
    template <typename Screen>
    void WireButtons(void (Screen::*buy)(), void (Screen::*sell)(), void (Screen::*maximum)(), void (Screen::*ok)(),
                     void (Screen::*cancel)()) {
        auto* screen = static_cast<Screen*>(this);
        connect(buy_, &QPushButton::clicked, screen, buy);
        connect(sell_, &QPushButton::clicked, screen, sell);
        WirePromptButtons(maximum, ok, cancel);
    }

private:
    FacilityScreenPlan plan_;
    QPushButton* buy_ = nullptr;
    QPushButton* sell_ = nullptr;
};

}  // namespace gusherton
