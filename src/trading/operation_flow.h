// The operation flow that every trading screen shares, driven by the rows of src/orders: opening an
// operation, the Maximum button, OK with its ordered checks, fading warnings and refill, the booking
// with its announcement, the tidy-up, Cancel and leaving the screen. The flow keeps the screen's mode,
// the operation open (0 while none is); a screen gives its controls and, per mode, the row and what the
// prompt shows, and the flow does the rest.
//
// The prompt area (question, amount box, Maximum, preview, OK, Cancel) and the trend chart with its
// frame share the lower part of the screen: exactly one of the two is visible. The prompt area is
// hidden, not only covered, while no operation is open, so the keyboard cannot reach it; the
// handlers behave the same when called then.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "orders/trade_operation.h"

class QLabel;
class QPushButton;
class QWidget;

namespace gusherton {

class AmountPrompt;
class ChartControl;
class ScreenHost;

// What the prompt shows for one operation.
struct OperationView {
    QString Question;             // the question above the prompt ("" leaves it)
    QString PreviewCaption;       // the caption beside the preview ("" leaves it)
    QString MaximumCaption;       // the Maximum button's caption ("" leaves it)
    std::vector<QLabel*> Yellow;  // the rows the operation depends on, captions and values
};

struct OperationControls {
    int16_t Place = 0;
    AmountPrompt* Prompt = nullptr;
    QLabel* Preview = nullptr;
    QLabel* Question = nullptr;
    QLabel* PreviewCaption = nullptr;
    QPushButton* Maximum = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    QWidget* PromptArea = nullptr;
    ChartControl* Chart = nullptr;
    QWidget* Frame = nullptr;
    QLabel* Warning = nullptr;
    int32_t WarningColour = 0;   // a 24-bit colour number (warning_fader.h)
    std::string PreviewPattern;  // the preview's number pattern
    std::vector<QLabel*> Rows;   // every row an operation colours, white while none is open
};

struct OperationRules {
    // The row of a mode (nullptr: none). OK and Maximum use it whatever the mode, so a screen whose
    // handlers treat every other mode as one of its operations returns that row for them.
    std::function<const orders::TradeOperation*(int mode)> RowFor;
    std::function<OperationView(int mode)> ViewFor;
    // Whether the preview follows the text while no operation is open (never on these screens).
    bool PreviewWhileClosed = false;
    // Whether Maximum with no row for the mode empties the prompt (the refining screen writes its
    // maximum of no product, which is Empty) or leaves it as it is.
    bool MaximumWithoutRowEmpties = false;
    // The screen's refresher, run after a booking.
    std::function<void()> Refresh;
};

class OperationFlow {
public:
    OperationFlow(ScreenHost& host, OperationControls controls, OperationRules rules);

    // A start button: opens the operation of `mode` (or shows why it cannot open, and gives the prompt
    // the row's fill for a refusal); an operation already open stays open when it cannot.
    void Open(int mode);
    // The Maximum button: the row's button maximum into the prompt, then the text selected and the
    // focus in the prompt as asked.
    void Maximum(bool select, bool focus);
    // OK: the checks of the open row in their order; the first refusal warns and refills, a booking
    // announces, tidies up and refreshes.
    void Ok();
    // Cancel, and whoever leaves the screen: closes the operation; the game, the prompt, the preview
    // and any warning stay as they are.
    void Cancel();

    // The change handler's preview of an amount (the prompt calls it).
    void ShowPreview(const TaggedNumber& amount);
    // A refusal: the message in the warning label, fading.
    void Warn(const std::string& message);

    // The operation open: the screen's mode of it, 0 while none is.
    int16_t Mode() const { return mode_; }
    // The mode of the operation last opened, whose question and captions the prompt area still shows
    // after it has closed; 0 until one has opened.
    int16_t LastOpened() const { return lastOpened_; }

private:
    void OpenRow(int mode, const orders::TradeOperation& row);
    void Close();
    void WriteMaximum(const TaggedNumber& maximum);
    void SelectAndFocus();
    void ColourRows(const std::vector<QLabel*>& yellow);

    ScreenHost& host_;
    OperationControls controls_;
    OperationRules rules_;
    int16_t mode_ = 0;
    int16_t lastOpened_ = 0;
};

}  // namespace gusherton
