/*
 * Builds the Visit Bank screen on the shared trading screen and keeps it up to date. The
 * constructor lays out the standing rows, the loan heading between two arrow buttons, the loan
 * rows (created hidden), the Apply and Payment start buttons and the Fixed/Variable choice. It
 * then hands StartFlow the rules that map mode 1 to a new loan and mode 2 to a payment.
 * UpdateBankScreen redraws from BankFigures whenever the flow refreshes or an arrow changes the
 * selected loan. The arrows step the selected loan and, while a payment is open, move the prompt
 * to the newly shown loan.
 */
#include "trading/bank_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "numeric/number_format.h"
#include "orders/bank.h"
#include "shell/help_texts.h"
#include "shell/image_control.h"
#include "shell/picture_button.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trading/amount_prompt.h"
#include "trading/bank_figures.h"
#include "trading/help_button.h"
#include "trading/prompt_reading.h"

namespace gusherton {

namespace {

constexpr const char* kMoney = "$###,###,###,###,##0";
const QColor kLoanHeading{192, 255, 255};  // light cyan: a loan is shown
const QColor kListHeading{0, 128, 128};    // teal: no loans
// The balloons of the bank's buttons: one line, and two for Maximum.
const QRect kButtonHelp{8, 280, 481, 25};
const QRect kMaximumHelp{8, 267, 481, 38};

// The names and fixed captions the shared trading screen looks its controls up by, with the
// new-loan question as the prompt's first question.
TradingScreenNames Names() {
    TradingScreenNames n;
    n.Place = PlaceCode::Bank;
    n.Title = QStringLiteral("Visit Bank");
    n.Prompt = QStringLiteral("txtBnkPrompt");
    n.Preview = QStringLiteral("lblBank(15)");
    n.Warning = QStringLiteral("lblBnkWarningMessage");
    n.Ok = QStringLiteral("cmdBnkOK");
    n.Cancel = QStringLiteral("cmdBnkCancel");
    n.Maximum = QStringLiteral("cmdBnkMax");
    n.MaximumCaption = QStringLiteral("Maximum");
    n.QuestionIndex = 150;
    n.QuestionText = kNewLoanQuestion;
    n.PreviewCaptionIndex = 149;
    n.PreviewCaptionText = QStringLiteral("Processing Fees:");
    // The month heads the screen; the cash stands among the figures, after the net worth.
    n.MonthCaptionIndex = 151;
    n.MonthLabel = QStringLiteral("lblBank(0)");
    return n;
}

QString Bank(int index) { return QStringLiteral("lblBank(%1)").arg(index); }

// A row of the figures' plate: caption and value side by side, the caption `captionWidth` wide.
struct Row {
    // Caption is the index AddCaption gets for the row's caption label; Value is the n of the
    // row's lblBank(n) value label.
    int Caption;
    const char* Text;
    int Value;
};

// The standing, always shown: two columns under the heading of the month.
constexpr Row kStanding[2][4] = {
    {{152, "Net Worth:", 1}, {153, "Cash:", 2}, {154, "Current Loans:", 3}, {155, "Total Loan Balance:", 4}},
    {{156, "Current Interest Rate:", 5}, {157, "Credit Rating:", 6}, {158, "Maxiumum New Loan:", 7}, {0, nullptr, 0}},
};
// The selected loan, under the loan heading.
constexpr Row kLoan[2][4] = {
    {{159, "Loan Balance:", 8},
     {160, "Interest Type:", 9},
     {161, "Current Loan Interest Rate:", 10},
     {162, "Interest Amount:", 11}},
    {{163, "Principal:", 12}, {164, "Payment Due:", 13}, {165, "Maturity Date:", 14}, {166, "Debt Accumulated:", 16}},
};

struct ColumnPlace {
    // A value label starts where its caption ends: the first standing column's values begin at 12
    // + 124 = 136 and are 136 wide.
    int Left, CaptionWidth, ValueWidth;
};
constexpr ColumnPlace kStandingColumns[2] = {{12, 124, 136}, {280, 130, 86}};
// The loan's second column leaves its month caption room for the widest ("September 2012 (132)", a
// loan maturing past the game's last month).
constexpr ColumnPlace kLoanColumns[2] = {{12, 146, 100}, {264, 104, 128}};
constexpr int kStandingTop = 46;
constexpr int kLoanTop = 176;
// Rows stand 19 apart, so the fourth standing row is at 46 + 3 x 19 = 103 and the loan rows run
// from 176 to 233.
constexpr int kRowStep = 19;

// The loan arrows and the heading between them.
const QRect kPreviousArrow{8, 144, 18, 25};
const QRect kNextArrow{424, 144, 18, 25};
const QRect kHeading{30, 144, 390, 25};

}  // namespace

BankScreen::BankScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : TradingScreen(host, Names(), chart, parent) {
    for (int column = 0; column < 2; ++column) {
        const ColumnPlace& c = kStandingColumns[column];
        for (int r = 0; r < 4; ++r) {
            const Row& row = kStanding[column][r];
            if (row.Text == nullptr) continue;
            const int top = kStandingTop + r * kRowStep;
            AddCaption(row.Caption, QString::fromLatin1(row.Text), QRect(c.Left, top, c.CaptionWidth, 18));
            AddValue(Bank(row.Value), QRect(c.Left + c.CaptionWidth, top, c.ValueWidth, 18));
        }
    }

    // Starts as the teal "List of Loans"; UpdateBankScreen sets the text and colour from the
    // figures.
    heading_ = AddCaption(167, QStringLiteral("List of Loans"), kHeading);
    heading_->setFont(ScreenFont(kLabelPointSize + 2, true));
    heading_->setAlignment(Qt::AlignCenter);
    SetTextColour(*heading_, kListHeading);
    // Each arrow is a picture pair whose raised image is file.png and pressed image filedown.png.
    // The tooltip is set on both the pair and its raised picture so it shows whichever is under
    // the mouse.
    const auto arrow = [this](const QString& pair, const QRect& place, const QString& raised, const QString& pressed,
                              const QString& file, const QString& tip) {
        auto* button = new PictureButtonPair(pair, place, raised, file + QStringLiteral(".png"), pressed,
                                             file + QStringLiteral("down.png"), this);
        button->setToolTip(tip);
        button->Raised()->setToolTip(tip);
        return button;
    };
    // The previous arrow steps backwards through the loans and the next arrow forwards, as
    // ArrowReleased's last argument tells.
    previous_ = arrow(QStringLiteral("imgSwitchLoan"), kPreviousArrow, QStringLiteral("imgSwitchLoanUp"),
                      QStringLiteral("imgSwitchLoanDown"), QStringLiteral("loanleft"), QStringLiteral("Previous Loan"));
    next_ = arrow(QStringLiteral("imgSwitchLoan2"), kNextArrow, QStringLiteral("imgSwitchLoanUp2"),
                  QStringLiteral("imgSwitchLoanDown2"), QStringLiteral("loanright"), QStringLiteral("Next Loan"));
    previous_->SetMouseDownHandler([this](const PictureButtonMouse&) { imgSwitchLoanUp_MouseDown(); });
    previous_->SetMouseUpHandler([this](const PictureButtonMouse&) { imgSwitchLoanUp_MouseUp(); });
    next_->SetMouseDownHandler([this](const PictureButtonMouse&) { imgSwitchLoanUp2_MouseDown(); });
    next_->SetMouseUpHandler([this](const PictureButtonMouse&) { imgSwitchLoanUp2_MouseUp(); });

    // All sixteen loan labels start hidden and are kept in loanRows_, caption then value, so
    // UpdateBankScreen can show or hide them together.
    for (int column = 0; column < 2; ++column) {
        const ColumnPlace& c = kLoanColumns[column];
        for (int r = 0; r < 4; ++r) {
            const Row& row = kLoan[column][r];
            const int top = kLoanTop + r * kRowStep;
            QLabel* caption =
                AddCaption(row.Caption, QString::fromLatin1(row.Text), QRect(c.Left, top, c.CaptionWidth, 18));
            QLabel* value = AddValue(Bank(row.Value), QRect(c.Left + c.CaptionWidth, top, c.ValueWidth, 18));
            caption->hide();
            value->hide();
            loanRows_.push_back(caption);
            loanRows_.push_back(value);
        }
    }

    // The warning stands on the right, between the two start buttons and the Toggle Main Menu button.
    WarningLabel()->setGeometry(kStartButtonLeft, 118, kStartButtonWidth, 88);

    // Start button 0 applies for a loan and opens mode 1; button 1 pays and opens mode 2.
    HelpButton* apply = AddStartButton(0, QStringLiteral("cmdBnkApply"), QStringLiteral("Apply for New Loan"));
    HelpButton* payment = AddStartButton(1, QStringLiteral("cmdBnkPayment"), QStringLiteral("Make Loan Payment"));
    apply->SetHelpRect(kButtonHelp);
    payment->SetHelpRect(kButtonHelp);
    connect(apply, &QPushButton::clicked, this, &BankScreen::cmdBnkApply_Click);
    connect(payment, &QPushButton::clicked, this, &BankScreen::cmdBnkPayment_Click);
    // The Maximum balloon is worked out each time it shows, because it depends on the operation
    // last opened.
    maximum_->SetHelp([this] { return MaximumHelp(); });
    maximum_->SetHelpRect(kMaximumHelp);
    WirePromptButtons(&BankScreen::cmdBnkMax_Click, &BankScreen::cmdBnkOK_Click, &BankScreen::cmdBnkCancel_Click);

    // The prompt: the preview's caption is longer here, and the interest type belongs to a new loan.
    Caption(149)->setGeometry(14, 74, 150, 20);
    Value(Bank(15))->setGeometry(164, 74, 200, 20);
    // The interest-type choice lives on the prompt panel, side by side at height 38; it is shown
    // only while a new loan is being asked for.
    const auto option = [this](int index, const QString& caption, int left) {
        auto* button = new QRadioButton(caption, PromptPanel());
        button->setObjectName(QStringLiteral("optInterestType(%1)").arg(index));
        button->setGeometry(left, 38, 96, 25);
        button->setFont(ScreenFont(kLabelPointSize, true));
        QPalette palette = button->palette();
        palette.setColor(QPalette::WindowText, kFigureWhite);
        button->setPalette(palette);
        return button;
    };
    fixed_ = option(0, QStringLiteral("Fixed"), 414);
    variable_ = option(1, QStringLiteral("Variable"), 510);
    fixed_->setChecked(true);

    // These labels turn yellow while their operation's prompt is open: net worth and maximum new
    // loan for a new loan, loan balance and principal for a payment. StartFlow gets all eight so
    // it can restore them.
    const std::vector<QLabel*> apply4{Caption(152), Value(Bank(1)), Caption(158), Value(Bank(7))};
    const std::vector<QLabel*> payment4{Caption(159), Value(Bank(8)), Caption(163), Value(Bank(12))};
    std::vector<QLabel*> rows = apply4;
    rows.insert(rows.end(), payment4.begin(), payment4.end());
    OperationRules rules;
    // Any mode other than 1 or 2 has no operation row and an empty view.
    rules.RowFor = [this](int mode) -> const orders::TradeOperation* {
        // The new-loan row is fetched at each call, so it follows the Fixed/Variable choice at the
        // moment the flow asks.
        if (mode == 1) return &NewLoanRow();
        if (mode == 2) return &orders::PaymentOperation();
        return nullptr;
    };
    // The label lists are captured by copy, so the lambda keeps them after the constructor's
    // locals are gone.
    rules.ViewFor = [apply4, payment4](int mode) {
        OperationView view;
        if (mode == 1) {
            view.Question = kNewLoanQuestion;
            view.PreviewCaption = QStringLiteral("Processing Fees:");
            view.Yellow = apply4;
        } else if (mode == 2) {
            view.Question = QStringLiteral("Please enter the amount of the loan payment:");
            view.PreviewCaption = QStringLiteral("Balance after Payment:");
            view.Yellow = payment4;
        }
        return view;
    };
    rules.Refresh = [this] { UpdateBankScreen(); };
    StartFlow(kWarningYellow, kMoney, rows, std::move(rules));
}

const orders::TradeOperation& BankScreen::NewLoanRow() const {
    // Which new-loan operation applies is decided by the Variable button alone; Fixed is simply
    // its unchecked state.
    return orders::NewLoanOperation(variable_->isChecked());
}

QString BankScreen::MaximumHelp() const {
    // The help of the operation whose question the prompt shows: the new loan's until a payment opens.
    return ButtonHelp(maximum_->objectName(),
                      Flow().LastOpened() == 2 ? QStringLiteral("cmdBnkPayment") : QStringLiteral("cmdBnkApply"));
}

void BankScreen::UpdateBankScreen() {
    const GameState& game = Host().Game();
    const BankScreenFigures figures = BankFigures(game);
    ShowFigures(figures.Figures);
    heading_->setText(QString::fromStdString(figures.Heading));
    // The heading turns light cyan only while a loan is selected, and the loan rows follow the
    // same flag.
    SetTextColour(*heading_, figures.LoanShown ? kLoanHeading : kListHeading);
    for (QLabel* label : loanRows_) label->setVisible(figures.LoanShown);
    // The prime-rate chart is redrawn on every update, not only when the month changes.
    FillChart(InterestRateTrend(game));
}

void BankScreen::cmdBnkApply_Click() {
    // A refusal warns and gives the prompt the row's fill; an operation already open stays open.
    const bool refused = orders::StartRefused(NewLoanRow(), Host().Game());
    // The mode is opened whether or not the start was refused. Only an accepted start resets the
    // choice to Fixed and shows both buttons.
    Flow().Open(1);
    if (refused) return;
    fixed_->setChecked(true);
    fixed_->show();
    variable_->show();
}

void BankScreen::cmdBnkPayment_Click() {
    const bool refused = orders::StartRefused(orders::PaymentOperation(), Host().Game());
    Flow().Open(2);  // a refusal only warns: the prompt is left as it is
    if (refused) return;
    // The interest type belongs only to a new loan, so both buttons are hidden for a payment.
    fixed_->hide();
    variable_->hide();
    // Right after the start the balance after payment, truncated, is $0.
    ShowPaymentPreview(orders::PaymentOpenedPreview(Host().Game(), Prompt()->OkAmount()));
}

void BankScreen::ShowPaymentPreview(const std::optional<double>& preview) {
    // An empty preview leaves the lblBank(15) text as it stood.
    if (preview) Value(Bank(15))->setText(QString::fromStdString(FormatNumber(*preview, kMoney)));
}

void BankScreen::imgSwitchLoanUp_MouseDown() { ArrowPressed(*previous_); }
void BankScreen::imgSwitchLoanUp_MouseUp() { ArrowReleased(*previous_, false); }
void BankScreen::imgSwitchLoanUp2_MouseDown() { ArrowPressed(*next_); }
void BankScreen::imgSwitchLoanUp2_MouseUp() { ArrowReleased(*next_, true); }

// Any press hides the help balloon, but the arrow only looks pressed when there is at least one
// loan to step to.
void BankScreen::ArrowPressed(PictureButtonPair& arrow) {
    Host().HideHelp();
    if (Host().Game().LoanCount > 0) arrow.ShowPressed(true);
}

void BankScreen::ArrowReleased(PictureButtonPair& arrow, bool next) {
    ScreenHost& host = Host();
    const GameState& game = host.Game();
    // When the step changes nothing, the arrow stays drawn as pressed and the screen is not
    // redrawn.
    if (!orders::StepSelectedLoan(host.GameToChange(), next)) return;
    arrow.ShowPressed(false);
    if (Flow().Mode() == 2 && orders::HasSelectedLoan(game)) {
        // The payment moves to the loan now shown, with its whole dollars as the amount.
        Prompt()->Write(MaximumDigits(orders::PaymentOperation().StartMaximum(game)));
        // The whole amount is selected, so the player's next typing replaces it.
        Prompt()->selectAll();
        ShowPaymentPreview(orders::PaymentSteppedPreview(game, Prompt()->OkAmount()));
        Prompt()->setFocus(Qt::OtherFocusReason);
    }
    // The redraw runs through the host's Guarded call with kFiguresNotShown, after the prompt has
    // been moved.
    host.Guarded(kFiguresNotShown, [this] { UpdateBankScreen(); });
}

}  // namespace gusherton
