#include "trading/operation_flow.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/chart/chart_control.h"
#include "shell/main_window.h"
#include "shell/screen_style.h"
#include "trading/amount_prompt.h"
#include "trading/prompt_reading.h"

namespace gusherton {

namespace {
const QColor kRowYellow{255, 255, 0};
}  // namespace

OperationFlow::OperationFlow(MainWindow& window, OperationControls controls, OperationRules rules)
    : window_(window), controls_(std::move(controls)), rules_(std::move(rules)) {
    controls_.Prompt->SetPreviewHandler([this](const TaggedNumber& amount) { ShowPreview(amount); });
    controls_.Ok->setEnabled(false);
    controls_.Cancel->setEnabled(false);
    controls_.PromptArea->hide();
    // No operation is open: every row it could light is white, captions too.
    ColourRows({});
}

void OperationFlow::ShowPreview(const TaggedNumber& amount) {
    const int mode = *controls_.Mode;
    if (mode == 0 && !rules_.PreviewWhileClosed) return;
    const orders::TradeOperation* row = rules_.RowFor(mode);
    if (row == nullptr) return;
    window_.Guarded(kFiguresNotShown, [&] {
        controls_.Preview->setText(
            QString::fromStdString(PreviewText(*row, window_.Game(), amount, controls_.PreviewPattern)));
    });
}

void OperationFlow::Warn(const std::string& message) {
    window_.ShowFadingWarning(controls_.Warning, QString::fromStdString(message), controls_.WarningColour);
}

void OperationFlow::WriteMaximum(const TaggedNumber& maximum) { controls_.Prompt->Write(MaximumDigits(maximum)); }

void OperationFlow::SelectAndFocus() {
    controls_.Prompt->selectAll();
    controls_.Prompt->setFocus(Qt::OtherFocusReason);
}

void OperationFlow::ColourRows(const std::vector<QLabel*>& yellow) {
    for (QLabel* label : controls_.Rows) {
        const bool lit = std::find(yellow.begin(), yellow.end(), label) != yellow.end();
        SetTextColour(*label, lit ? kRowYellow : kFigureWhite);
    }
}

void OperationFlow::Open(int mode) {
    window_.HideHelp();
    const orders::TradeOperation* row = rules_.RowFor(mode);
    if (row == nullptr) return;
    // Opening reads the game only: a failure leaves the screen as it was.
    window_.Guarded(kFiguresNotShown, [&] { OpenRow(mode, *row); });
}

void OperationFlow::OpenRow(int mode, const orders::TradeOperation& row) {
    GameState& game = window_.Game();
    if (orders::StartRefused(row, game)) {
        Warn(std::string(row.StartMessage));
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
    window_.OpenOperationButtons(controls_.Place, controls_.Ok, controls_.Cancel);
    *controls_.Mode = static_cast<int16_t>(mode);
    const OperationView view = rules_.ViewFor(mode);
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
    window_.HideHelp();
    if (const orders::TradeOperation* row = rules_.RowFor(*controls_.Mode)) {
        if (!window_.Guarded(kFiguresNotShown, [&] { WriteMaximum(row->ButtonMaximum(window_.Game())); })) return;
    } else if (rules_.MaximumWithoutRowEmpties) {
        controls_.Prompt->Write(std::string());
    }
    if (select) controls_.Prompt->selectAll();
    if (focus) controls_.Prompt->setFocus(Qt::OtherFocusReason);
}

void OperationFlow::Ok() {
    window_.HideHelp();
    const double amount = controls_.Prompt->OkAmount();
    const orders::TradeOperation* row = rules_.RowFor(*controls_.Mode);
    if (row == nullptr) return;
    GameState& game = window_.Game();
    // A failure in the checks or the booking leaves the game as it was and the operation open.
    orders::OrderResult result;
    if (!window_.Guarded(kOrderNotPlaced, [&] { result = orders::PlaceOperation(*row, game, amount); })) return;
    if (!result) {
        Warn(result.Message);
        window_.Guarded(kFiguresNotShown, [&] { WriteMaximum(row->RefillMaximum(game)); });
        SelectAndFocus();
        return;
    }
    window_.Guarded(kFiguresNotShown, [&] {
        if (orders::Announces(*row, game)) window_.SpeakConfirmation(row->Announcement);
    });
    Close();
    if (rules_.Refresh) window_.Guarded(kFiguresNotShown, rules_.Refresh);
}

void OperationFlow::Cancel() {
    window_.HideHelp();
    Close();
}

void OperationFlow::Close() {
    *controls_.Mode = 0;
    controls_.Ok->setEnabled(false);
    controls_.Cancel->setEnabled(false);
    window_.CloseOperationButtons(controls_.Place);
    controls_.PromptArea->hide();
    controls_.Frame->show();
    controls_.Chart->SetVisible(true);
    ColourRows({});
}

}  // namespace gusherton
