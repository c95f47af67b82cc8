/*
 * Runs one trading operation at a time for a screen. Open checks the row's start rule; when the
 * start is allowed, it swaps the chart for the prompt area, records the mode, writes the maximum
 * and lights the operation's rows. Maximum, Ok and Cancel then act on mode_. Ok books through
 * PlaceOperation: a refusal warns and refills the prompt, while a success announces, closes and
 * refreshes. Each read or change of the game runs inside host_.Guarded with a message key, and
 * Maximum and Ok stop where Guarded reports failure.
 */
#include "trading/operation_flow.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/chart/chart_control.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "trading/amount_prompt.h"
#include "trading/prompt_reading.h"

namespace gusherton {

namespace {
const QColor kRowYellow{255, 255, 0};
}  // namespace

OperationFlow::OperationFlow(ScreenHost& host, OperationControls controls, OperationRules rules)
    : host_(host), controls_(std::move(controls)), rules_(std::move(rules)) {
    controls_.Prompt->SetPreviewHandler([this](const TaggedNumber& amount) { ShowPreview(amount); });
    controls_.Ok->setEnabled(false);
    controls_.Cancel->setEnabled(false);
    // The flow starts closed, with OK and Cancel disabled and the prompt area hidden, which
    // matches mode_ 0.
    controls_.PromptArea->hide();
    // No operation is open: every row it could light is white, captions too.
    ColourRows({});
}

void OperationFlow::ShowPreview(const TaggedNumber& amount) {
    const int mode = mode_;
    // With mode 0 the preview is written only if the screen set PreviewWhileClosed; otherwise the
    // preview label keeps its last text.
    if (mode == 0 && !rules_.PreviewWhileClosed) return;
    const orders::TradeOperation* row = rules_.RowFor(mode);
    if (row == nullptr) return;
    host_.Guarded(kFiguresNotShown, [&] {
        controls_.Preview->setText(
            QString::fromStdString(PreviewText(*row, host_.Game(), amount, controls_.PreviewPattern)));
    });
}

void OperationFlow::Warn(const std::string& message) {
    host_.ShowFadingWarning(controls_.Warning, QString::fromStdString(message), controls_.WarningColour);
}

void OperationFlow::WriteMaximum(const TaggedNumber& maximum) { controls_.Prompt->Write(MaximumDigits(maximum)); }

void OperationFlow::SelectAndFocus() {
    controls_.Prompt->selectAll();
    controls_.Prompt->setFocus(Qt::OtherFocusReason);
}

void OperationFlow::ColourRows(const std::vector<QLabel*>& yellow) {
    for (QLabel* label : controls_.Rows) {
        // A label is yellow if it is in yellow and white otherwise, so an empty list turns every
        // row white.
        const bool lit = std::find(yellow.begin(), yellow.end(), label) != yellow.end();
        SetTextColour(*label, lit ? kRowYellow : kFigureWhite);
    }
}

void OperationFlow::Open(int mode) {
    host_.HideHelp();
    const orders::TradeOperation* row = rules_.RowFor(mode);
    if (row == nullptr) return;
    // Opening reads the game only: a failure leaves the screen as it was.
    host_.Guarded(kFiguresNotShown, [&] { OpenRow(mode, *row); });
}

void OperationFlow::OpenRow(int mode, const orders::TradeOperation& row) {
    const GameState& game = host_.Game();
    // A refused start changes neither mode_ nor the visible area, so an operation already open
    // stays open. The row may still put its fill into the prompt.
    if (orders::StartRefused(row, game)) {
        Warn(std::string(row.StartMessage));
        if (row.StartRefusedFill != nullptr) {
            WriteMaximum(row.StartRefusedFill(game));
            SelectAndFocus();
        }
        return;
    }
    // Worked out before anything changes: an operation that cannot be given its maximum stays shut.
    const TaggedNumber maximum = row.StartMaximum(game);
    // The chart and its frame give way to the prompt area.
    controls_.Chart->SetVisible(false);
    controls_.Frame->hide();
    controls_.PromptArea->show();
    controls_.Ok->setEnabled(true);
    controls_.Cancel->setEnabled(true);
    host_.OpenOperationButtons(controls_.Place, controls_.Ok, controls_.Cancel);
    mode_ = static_cast<int16_t>(mode);
    // lastOpened_ is not reset by Close, so the Maximum help keeps following the captions still on
    // show.
    lastOpened_ = mode_;
    const OperationView view = rules_.ViewFor(mode);
    // An empty text leaves its label or button as it was.
    if (!view.Question.isEmpty()) controls_.Question->setText(view.Question);
    if (!view.PreviewCaption.isEmpty()) controls_.PreviewCaption->setText(view.PreviewCaption);
    if (!view.MaximumCaption.isEmpty()) controls_.Maximum->setText(view.MaximumCaption);
    WriteMaximum(maximum);
    // The same text written again raises no change: the preview is made for the new operation here.
    controls_.Prompt->RunChange();
    SelectAndFocus();
    ColourRows(view.Yellow);
}

void OperationFlow::Maximum(bool select, bool focus) {
    host_.HideHelp();
    // RowFor is asked for mode_ even when it is 0. On Import / Export that gives the export row,
    // so Maximum with nothing open writes the export's maximum.
    if (const orders::TradeOperation* row = rules_.RowFor(mode_)) {
        // When the guarded read fails, the method returns before any selecting or focusing.
        if (!host_.Guarded(kFiguresNotShown, [&] { WriteMaximum(row->ButtonMaximum(host_.Game())); })) return;
    } else if (rules_.MaximumWithoutRowEmpties) {
        controls_.Prompt->Write(std::string());
    }
    if (select) controls_.Prompt->selectAll();
    if (focus) controls_.Prompt->setFocus(Qt::OtherFocusReason);
}

void OperationFlow::Ok() {
    host_.HideHelp();
    const double amount = controls_.Prompt->OkAmount();
    const orders::TradeOperation* row = rules_.RowFor(mode_);
    if (row == nullptr) return;
    const GameState& game = host_.Game();
    // A failure in the checks or the booking leaves the game as it was and the operation open.
    orders::OrderResult result;
    // The booking runs against the game to change. If the guard fails, the method returns here and
    // the operation stays open.
    if (!host_.Guarded(kOrderNotPlaced, [&] { result = orders::PlaceOperation(*row, host_.GameToChange(), amount); }))
        return;
    // On a refusal the operation stays open, and the row's refill maximum, read after the attempt,
    // replaces the prompt's text.
    if (!result) {
        Warn(result.Message);
        host_.Guarded(kFiguresNotShown, [&] { WriteMaximum(row->RefillMaximum(game)); });
        SelectAndFocus();
        return;
    }
    host_.Guarded(kFiguresNotShown, [&] {
        if (orders::Announces(*row, game)) host_.SpeakConfirmation(row->Announcement);
    });
    // Close comes before the refresh, so the new figures appear with the chart back in view and
    // every row white.
    Close();
    if (rules_.Refresh) host_.Guarded(kFiguresNotShown, rules_.Refresh);
}

void OperationFlow::Cancel() {
    host_.HideHelp();
    Close();
}

void OperationFlow::Close() {
    // Only mode_ is reset; lastOpened_ keeps the last mode for the help and captions.
    mode_ = 0;
    controls_.Ok->setEnabled(false);
    controls_.Cancel->setEnabled(false);
    host_.CloseOperationButtons(controls_.Place);
    controls_.PromptArea->hide();
    controls_.Frame->show();
    controls_.Chart->SetVisible(true);
    ColourRows({});
}

}  // namespace gusherton
