// The Visit Bank screen on a small fake host, driven as a player does: mouse and key events sent to
// the host's window at the controls' places, through the start buttons, the prompt, the loan arrows
// and right clicks for help. The window's part (Return and Escape, leaving the screen, the help of
// the figures and options) is tested in test_trading_window.cpp.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/help_texts.h"
#include "shell/image_control.h"
#include "shell/picture_button.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/records.h"
#include "trading/bank_screen.h"
#include "trading/trading_on_host.h"

using namespace gusherton;

namespace {

// The colour number of an unlit row, caption or value.
constexpr int32_t kWhite = RgbNumber(255, 255, 255);
const QString kPrompt = QStringLiteral("txtBnkPrompt");
// When applying it shows the fee; when paying, the balance after the payment.
const QString kPreview = QStringLiteral("lblBank(15)");
const QString kWarning = QStringLiteral("lblBnkWarningMessage");
const QString kNoLoanNow = QStringLiteral("You cannot take out a loan at the moment!");
const QString kPaymentQuestion = QStringLiteral("Please enter the amount of the loan payment:");
// The buttons' help.
const QString kApplyHelp = QStringLiteral("Click this button to apply for a new loan.");
const QString kPaymentHelp =
    QStringLiteral("Click this button to pay off some or all of the balance on the current loan.");
const QString kNewLoanMaximumHelp =
    QStringLiteral("Click this button to set the amount of the new loan to the maximum you can currently take out.");
const QString kPaymentMaximumHelp =
    QStringLiteral("Click this button to set the amount of the payment to the balance of the current loan.");
// The two figures each operation lights, caption and value.
const QStringList kApplyRows{QStringLiteral("TheLabel(152)"), QStringLiteral("lblBank(1)"),
                             QStringLiteral("TheLabel(158)"), QStringLiteral("lblBank(7)")};
// Lit yellow while paying: the selected loan's balance and its monthly principal.
const QStringList kPaymentRows{QStringLiteral("TheLabel(159)"), QStringLiteral("lblBank(8)"),
                               QStringLiteral("TheLabel(163)"), QStringLiteral("lblBank(12)")};

// Each Rig is a separate host and game, so every case below begins from the same standing. The
// maximum new loan is 0.75 × 4,000,000 − 0 debt = 3,000,000.
struct Rig : gusherton::testing::TradingOnHost {
    // Month 1 of the starting game with a standing of its own: AAA on a net worth of 4,000,000 lends
    // 3,000,000; the prime rate 0.05; no loans.
    Rig() : TradingOnHost(PlaceCode::Bank) {
        GameState& g = G();
        const int m = g.CurrentMonth;
        g.NetWorth[m] = 4000000;
        g.Cash[m] = 1000000;
        g.CreditRating[m] = CreditRatingCode::AAA;
        g.InterestRate[m] = 0.05f;
        g.TotalDebt[m] = 0;
    }
    QString PromptText() { return Get<QLineEdit>(kPrompt)->text(); }
};

// A loan that is not new (its fee paid out), taken in month `taken`, at 0.1.
void AddLoan(GameState& g, double balance, int16_t taken = 1, double fee = 0, bool variable = false) {
    // Loans is indexed from 1, with element 0 unused, so the vector is sized to LoanCount + 1
    // before the push. With no loans it grows to size 1, and the new loan lands at index 1.
    if (g.Loans.size() != static_cast<size_t>(g.LoanCount) + 1) g.Loans.resize(static_cast<size_t>(g.LoanCount) + 1);
    LoanRecord loan;
    loan.Balance = balance;
    loan.VariableRate = variable ? kTrue : kFalse;
    loan.Rate = 0.1f;
    loan.MonthTaken = taken;
    loan.MaturityMonth = static_cast<int16_t>(taken + 13);
    // For 1,000.70 this gives a principal of about 83.39, interest of 1,000.70 × 0.1 / 12 ≈ 8.34,
    // and a payment due of their sum.
    loan.MonthlyPrincipal = TaggedNumber(balance / 12);
    loan.MonthlyInterest = balance * 0.1 / 12;
    loan.PaymentDue = loan.MonthlyInterest + loan.MonthlyPrincipal.ToDouble();
    loan.ProcessingFee = fee;
    loan.Arrears = TaggedNumber::FromInt16(0);
    g.Loans.push_back(loan);
    ++g.LoanCount;
    // Always selects the first loan, whichever one was added last.
    g.SelectedLoan = 1;
    // Keeps TotalDebt equal to the sum of the balances, which the maximum new loan depends on.
    g.TotalDebt[g.CurrentMonth] += balance;
}

// Mode 1 is applying and mode 2 is paying. Checks that the prompt is shown, fully selected and
// focused; that OK and Cancel are enabled and bound to Return and Escape; that the chart is
// hidden; and that the question, caption, interest options and lit rows match the mode.
void CheckOpen(Rig& rig, int mode) {
    QCOMPARE(rig.Mode(), mode);
    auto* box = rig.Get<QLineEdit>(kPrompt);
    QVERIFY(box->isVisible());
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(rig.Window().focusWidget(), box);
    QVERIFY(rig.Get<QPushButton>(QStringLiteral("cmdBnkOK"))->isEnabled());
    QVERIFY(rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel"))->isEnabled());
    // Return and Escape: OK and Cancel.
    QCOMPARE(rig.Host().DefaultButton, rig.Get<QPushButton>(QStringLiteral("cmdBnkOK")));
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel")));
    QVERIFY(!rig.Get(QStringLiteral("MSChart7"))->isVisible());
    QVERIFY(!rig.Get(QStringLiteral("Image7"))->isVisible());
    const bool apply = mode == 1;
    QCOMPARE(rig.Text(QStringLiteral("TheLabel(150)")), apply ? kNewLoanQuestion : kPaymentQuestion);
    QCOMPARE(rig.Text(QStringLiteral("TheLabel(149)")),
             apply ? QStringLiteral("Processing Fees:") : QStringLiteral("Balance after Payment:"));
    QCOMPARE(rig.Get(QStringLiteral("optInterestType(0)"))->isVisible(), apply);
    QCOMPARE(rig.Get(QStringLiteral("optInterestType(1)"))->isVisible(), apply);
    for (const QString& lit : kApplyRows) QCOMPARE(rig.Colour(lit), apply ? kWarningYellow : kWhite);
    for (const QString& lit : kPaymentRows) QCOMPARE(rig.Colour(lit), apply ? kWhite : kWarningYellow);
}

// Also called on a Rig whose screen was never shown, hence the visibility guard on the chart and
// image below.
void CheckClosed(Rig& rig) {
    QCOMPARE(rig.Mode(), 0);
    QVERIFY(!rig.Get<QPushButton>(QStringLiteral("cmdBnkOK"))->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel"))->isEnabled());
    // No Return button; Escape is the Close button.
    QVERIFY(rig.Host().DefaultButton == nullptr);
    QCOMPARE(rig.Host().CancelButton, rig.Get<QPushButton>(QStringLiteral("cmdClose(8)")));
    QVERIFY(!rig.Get(kPrompt)->isVisibleTo(&rig.Screen()));
    if (rig.Screen().isVisible()) {
        QVERIFY(rig.Get(QStringLiteral("MSChart7"))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image7"))->isVisible());
    }
    // Nothing lit: the rows white, captions and values, from the start and after every close.
    for (const QStringList& rows : {kApplyRows, kPaymentRows}) {
        for (const QString& row : rows) QCOMPARE(rig.Colour(row), kWhite);
    }
}

// The warning in the label in yellow, held at full colour before it starts to fade.
void CheckWarning(Rig& rig, const QString& message) {
    // Kept as a helper because the same four checks run both for table rows and inside a row's own
    // check.
    auto* label = rig.Get<QLabel>(kWarning);
    QCOMPARE(label->text(), message);
    QCOMPARE(WarningFader::LabelColour(*label), kWarningYellow);
    QCOMPARE(rig.Fader().FadingWarningLabel(), label);
    QCOMPARE(rig.Fader().Interval(), WarningFader::kHoldInterval);
}

}  // namespace

class TestBankScreen : public QObject {
    Q_OBJECT

private slots:
    // A control the window would not hand the click to, or one that is missing, fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("under the pointer|no control"))); }

    void StartsClosedWithItsControls() {
        Rig rig;
        // The chart view is built lazily, on the first show.
        QVERIFY(!rig.Chart().Built());  // not shown yet
        rig.Open();
        CheckClosed(rig);
        QCOMPARE(rig.PromptText(), QStringLiteral("0"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(167)")), QStringLiteral("List of Loans"));
        // Teal marks the list heading; a shown loan's heading turns light cyan, as the fixed-loan
        // case checks.
        QCOMPARE(rig.Colour(QStringLiteral("TheLabel(167)")), RgbNumber(0, 128, 128));
        for (int i = 8; i <= 16; ++i) {
            // lblBank(15) is the preview, which belongs to the prompt and not to the loan rows.
            if (i == 15) continue;
            QVERIFY(rig.Get(QStringLiteral("lblBank(%1)").arg(i))->isHidden());
        }
        for (int i = 159; i <= 166; ++i) QVERIFY(rig.Get(QStringLiteral("TheLabel(%1)").arg(i))->isHidden());
        QCOMPARE(rig.Text(QStringLiteral("lblBank(3)")), QStringLiteral("0"));
        // 0.75 × 4,000,000 net worth, less no debt.
        QCOMPARE(rig.Text(QStringLiteral("lblBank(7)")), QStringLiteral("$3,000,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblBank(6)")), QStringLiteral("AAA"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(158)")), QStringLiteral("Maxiumum New Loan:"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkApply"))->text(), QStringLiteral("Apply for New Loan"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkPayment"))->text(), QStringLiteral("Make Loan Payment"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkMax"))->text(), QStringLiteral("Maximum"));
        // The chart is the screen's MSChart7, with its rate axis; its view is built when the screen is
        // first shown.
        auto* chart = rig.Get<LazyChartControl>(QStringLiteral("MSChart7"));
        QCOMPARE(chart, &rig.Chart());
        QVERIFY(chart->Built());
        // The rate is stored as a float, so the expected value is 0.05f widened, not the double
        // 0.05.
        QCOMPARE(chart->Chart()->DataPoint(1, 1), static_cast<double>(0.05f));
        // For a largest rate of 0.05 the axis ends at 0.07, one step below the 0.08 that 6% gives
        // in the bank figures test.
        QCOMPARE(chart->Chart()->ValueAxisMaximum(kSecondaryValueAxis), 0.07);
        // Month 1 has only one month of rates to chart.
        QCOMPARE(chart->RowCount(), 1);
        QCOMPARE(chart->DataPoint(1, 1), static_cast<double>(0.05f));
        QCOMPARE(chart->ValueAxisMaximum(kPrimaryValueAxis), 0.07);
        QCOMPARE(chart->ValueAxisMaximum(kSecondaryValueAxis), 0.07);
        // The arrows lie where they are drawn, each an 18 x 25 pair with its tooltip.
        const struct {
            const char *Raised, *Pressed, *Tip;
            QRect Place;
        } arrows[] = {{"imgSwitchLoanUp", "imgSwitchLoanDown", "Previous Loan", QRect(8, 144, 18, 25)},
                      {"imgSwitchLoanUp2", "imgSwitchLoanDown2", "Next Loan", QRect(424, 144, 18, 25)}};
        for (const auto& a : arrows) {
            auto* raised = rig.Get<ImageControl>(QLatin1String(a.Raised));
            // The raised image's parent is the button pair, which also holds the pressed image.
            auto* pair = qobject_cast<PictureButtonPair*>(raised->parentWidget());
            QVERIFY(pair != nullptr);
            QCOMPARE(pair->Pressed()->objectName(), QLatin1String(a.Pressed));
            QCOMPARE(pair->geometry(), a.Place);
            QCOMPARE(pair->parentWidget(), &rig.Screen());
            QCOMPARE(pair->toolTip(), QLatin1String(a.Tip));
            QCOMPARE(raised->toolTip(), QLatin1String(a.Tip));
            QVERIFY(!raised->pixmap().isNull());
            QVERIFY(!pair->Pressed()->pixmap().isNull());
        }
    }

    // Each start, refusal, refill and success, from the state its row sets up.
    void Operations() {
        // A null QString in Prompt or Preview skips that comparison in the loop. An empty Warning
        // requires the warning label to be empty.
        struct Case {
            const char* Name;
            std::function<void(Rig&)> Act;  // the player's steps on the open bank screen
            int Mode;                       // the bank's operation afterwards
            QString Prompt, Preview, Warning;
            std::function<void(Rig&)> Check;  // what else the row shows
        };
        const auto apply = [](Rig& rig) { rig.Click(QStringLiteral("cmdBnkApply")); };
        const auto pay = [](Rig& rig) { rig.Click(QStringLiteral("cmdBnkPayment")); };
        const auto withLoan = [](Rig& rig) {
            AddLoan(rig.G(), 1000.70);
            rig.Refresh();
        };
        const auto ok = [](Rig& rig) { rig.Click(QStringLiteral("cmdBnkOK")); };
        // Default-constructed, so it is null and the loop skips the field. A literal "" is empty
        // but not null, and would require empty text.
        const QString same;  // a field not checked
        const std::vector<Case> cases{
            {"apply opens with the maximum and its fee", apply, 1, "3,000,000", "$150,000", "",
             [](Rig& rig) {
                 CheckOpen(rig, 1);
                 QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(0)"))->isChecked());
             }},
            {"apply at rating D is refused with 0 in the prompt",
             [](Rig& rig) {
                 rig.G().CreditRating[rig.M()] = CreditRatingCode::D;
                 rig.Click(QStringLiteral("cmdBnkApply"));
             },
             0, "0", "", kNoLoanNow, CheckClosed},
            {"apply with the debt at the share of the net worth is refused",
             [](Rig& rig) {
                 // A debt of 3,000,000 against 0.75 × 4,000,000 leaves a maximum of 0, and
                 // applying is refused.
                 rig.G().TotalDebt[rig.M()] = 3000000;
                 rig.Click(QStringLiteral("cmdBnkApply"));
             },
             0, "0", "", kNoLoanNow, CheckClosed},
            {"apply refused while a payment is open leaves it open, 0 in the prompt",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.G().CreditRating[rig.M()] = CreditRatingCode::D;
                 apply(rig);
             },
             2, "0", "$1,001", kNoLoanNow, [](Rig& rig) { CheckOpen(rig, 2); }},
            {"payment without loans is refused, the prompt untouched", pay, 0, "0", "",
             "There are no loans to pay back!", CheckClosed},
            {"payment refused while applying leaves the application",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("5000"));
                 pay(rig);
             },
             1, "5,000", "$250", "There are no loans to pay back!",
             [](Rig& rig) {
                 QVERIFY(!rig.Get(QStringLiteral("MSChart7"))->isVisible());
                 QVERIFY(rig.Get(QStringLiteral("optInterestType(0)"))->isVisible());
                 QCOMPARE(rig.Text(QStringLiteral("TheLabel(150)")), kNewLoanQuestion);
             }},
            {"payment opens with the whole dollars and $0 after it",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
             },
             2, "1,000", "$0", "", [](Rig& rig) { CheckOpen(rig, 2); }},
            {"typing a smaller payment shows the remainder",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("400"));
             },
             2,
             "400",
             "$601",
             "",
             {}},
            {"a typed payment beyond a double's precision previews the exact balance after it",
             [&](Rig& rig) {
                 AddLoan(rig.G(), 352522.60);
                 rig.Refresh();
                 pay(rig);
                 rig.Type(QStringLiteral("99999999999999999999"));
             },
             2,
             "99,999,999,999,999,999,999",
             "-$99,999,999,999,999,647,476",
             "",
             {}},
            {"a typed loan beyond a double's precision previews its exact fee",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("12345678901234567891"));
             },
             1,
             "12,345,678,901,234,567,891",
             "$617,283,945,061,728,395",
             "",
             {}},
            {"a loan above the maximum is refused and refilled",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("3000001"));
                 ok(rig);
             },
             1, "3,000,000", "$150,000", "You cannot take out a loan for that much!",
             [](Rig& rig) {
                 CheckOpen(rig, 1);
                 QCOMPARE(int(rig.G().LoanCount), 0);
             }},
            {"a negative loan is refused",
             [&](Rig& rig) {
                 apply(rig);
                 rig.TypeNegative(QStringLiteral("5"));
                 ok(rig);
             },
             1,
             "3,000,000",
             "$150,000",
             "You cannot take out a negative loan!",
             {}},
            {"a loan of 0 is refused",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("0"));
                 ok(rig);
             },
             1,
             "3,000,000",
             "$150,000",
             "You cannot take out a loan for $0.00!",
             {}},
            {"a fixed loan: the new loan shown, the operation closed",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("1200000"));
                 ok(rig);
             },
             0, "1,200,000", "$60,000", "",
             [](Rig& rig) {
                 CheckClosed(rig);
                 GameState& g = rig.G();
                 QCOMPARE(int(g.LoanCount), 1);
                 QCOMPARE(int(g.SelectedLoan), 1);
                 QCOMPARE(g.Loans[1].Balance, 1200000.0);
                 QCOMPARE(g.Loans[1].ProcessingFee, 60000.0);
                 // The rate is computed in double from the widened float prime, then stored back
                 // as a float.
                 QCOMPARE(g.Loans[1].Rate, static_cast<float>(static_cast<double>(0.05f) + 0.03));
                 QCOMPARE(int(g.Loans[1].VariableRate), 0);
                 QCOMPARE(g.Cash[rig.M()], 1000000.0);
                 QCOMPARE(g.TotalDebt[rig.M()], 1200000.0);
                 QCOMPARE(rig.Text(QStringLiteral("TheLabel(167)")),
                          QStringLiteral("Loan for ") + QString::fromStdString(MonthCaption(g, rig.M())));
                 QCOMPARE(rig.Colour(QStringLiteral("TheLabel(167)")), RgbNumber(192, 255, 255));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$1,200,000"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(9)")), QStringLiteral("Fixed"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(12)")), QStringLiteral("$100,000"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(13)")), QStringLiteral("$108,000"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(3)")), QStringLiteral("1"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(7)")), QStringLiteral("$1,800,000"));
                 for (int i = 159; i <= 166; ++i) QVERIFY(rig.Get(QStringLiteral("TheLabel(%1)").arg(i))->isVisible());
                 QVERIFY(rig.Get(QStringLiteral("lblBank(16)"))->isVisible());
                 // Paid out only by the next turn: a payment now is refused even for 0.
                 rig.Click(QStringLiteral("cmdBnkPayment"));
                 rig.Type(QStringLiteral("0"));
                 rig.Click(QStringLiteral("cmdBnkOK"));
                 CheckWarning(rig, QStringLiteral("You cannot payback a loan on the same day it is issued!"));
                 // The refused payment is refilled with the loan's whole dollars.
                 QCOMPARE(rig.PromptText(), QStringLiteral("1,200,000"));
                 QCOMPARE(g.Loans[1].Balance, 1200000.0);
             }},
            {"a variable loan",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Click(QStringLiteral("optInterestType(1)"));
                 QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(1)"))->isChecked());
                 // Back in the prompt, all of it selected, the amount typed over it.
                 rig.Click(kPrompt);
                 rig.Key(Qt::Key_A, Qt::ControlModifier);
                 rig.Type(QStringLiteral("1200000"));
                 ok(rig);
             },
             0, "1,200,000", "$60,000", "",
             [](Rig& rig) {
                 const LoanRecord& loan = rig.G().Loans[1];
                 QCOMPARE(loan.Rate, 0.05f);
                 QCOMPARE(int(loan.VariableRate), -1);
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(9)")), QStringLiteral("Variable"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(13)")), QStringLiteral("$105,000"));
             }},
            {"a payment above the balance is refused and refilled",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("1001"));
                 ok(rig);
             },
             2, "1,000", "$1", "You cannot pay back more than the loan balance!", [](Rig& rig) { CheckOpen(rig, 2); }},
            {"a negative payment is refused",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.TypeNegative(QStringLiteral("5"));
                 ok(rig);
             },
             2,
             "1,000",
             "$1",
             "You cannot pay back a negative amount!",
             {}},
            {"a payment above the cash is refused",
             [&](Rig& rig) {
                 withLoan(rig);
                 rig.G().Cash[rig.M()] = 500;
                 pay(rig);
                 rig.Type(QStringLiteral("600"));
                 ok(rig);
             },
             2,
             "1,000",
             "$1",
             "You do not have enough money to pay that amount!",
             {}},
            {"with cash below 0 even a payment of 0 is refused",
             [&](Rig& rig) {
                 withLoan(rig);
                 // Cash below 0 fails the cash check even for 0, since 0 is more than −1.
                 rig.G().Cash[rig.M()] = -1;
                 pay(rig);
                 rig.Type(QStringLiteral("0"));
                 ok(rig);
             },
             2,
             "1,000",
             "$1",
             "You do not have enough money to pay that amount!",
             {}},
            {"a payment of 0 is accepted and moves no money",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("0"));
                 ok(rig);
             },
             0, "0", "$1,001", "",
             [](Rig& rig) {
                 CheckClosed(rig);
                 QCOMPARE(rig.G().Cash[rig.M()], 1000000.0);
                 // The principal is recomputed from the unchanged balance: 1,000.70 / 13, the 13
                 // months from month 1 to maturity at month 14.
                 QCOMPARE(rig.G().Loans[1].MonthlyPrincipal.ToDouble(), 1000.70 / 13);
             }},
            {"a payment of 600 leaves 400.70",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("600"));
                 ok(rig);
             },
             0, "600", "$401", "",
             [](Rig& rig) {
                 CheckClosed(rig);
                 GameState& g = rig.G();
                 QVERIFY(std::abs(g.Loans[1].Balance - 400.70) < 1e-9);
                 QCOMPARE(g.Cash[rig.M()], 999400.0);
                 QVERIFY(std::abs(g.TotalDebt[rig.M()] - 400.70) < 1e-9);
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$400"));
                 QCOMPARE(rig.Text(QStringLiteral("lblBank(2)")), QStringLiteral("$999,400"));
                 QCOMPARE(int(g.Loans[1].Arrears.ToDouble()), 0);
             }},
            {"Maximum while applying",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("12"));
                 rig.Click(QStringLiteral("cmdBnkMax"));
             },
             1, "3,000,000", "$150,000", "", [](Rig& rig) { CheckOpen(rig, 1); }},
            {"Maximum while paying: the change handler's balance after payment is not truncated",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("12"));
                 rig.Click(QStringLiteral("cmdBnkMax"));
             },
             2, "1,000", "$1", "", [](Rig& rig) { CheckOpen(rig, 2); }},
            {"Maximum with nothing open writes nothing (its button is hidden then)",
             [](Rig& rig) {
                 rig.Get<QLineEdit>(kPrompt)->setText(QStringLiteral("77"));
                 // Called directly because the button is hidden with nothing open; the prompt
                 // keeps 77 with its selection untouched.
                 static_cast<BankScreen&>(rig.Screen()).cmdBnkMax_Click();
             },
             0, "77", "", "",
             [](Rig& rig) { QCOMPARE(rig.Get<QLineEdit>(kPrompt)->selectedText(), QStringLiteral("77")); }},
            {"switching from a payment to a new loan swaps the rows and sets Fixed again",
             [&](Rig& rig) {
                 withLoan(rig);
                 apply(rig);
                 rig.Click(QStringLiteral("optInterestType(1)"));
                 pay(rig);
                 apply(rig);
             },
             1, "2,998,999", "$149,950", "",
             [](Rig& rig) {
                 CheckOpen(rig, 1);
                 QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(0)"))->isChecked());
             }},
            {"switching from a new loan to a payment",
             [&](Rig& rig) {
                 withLoan(rig);
                 apply(rig);
                 pay(rig);
             },
             2, "1,000", "$0", "", [](Rig& rig) { CheckOpen(rig, 2); }},
            {"Cancel closes and changes nothing",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Type(QStringLiteral("0"));
                 ok(rig);
                 rig.Click(QStringLiteral("cmdBnkCancel"));
             },
             0, "3,000,000", "$150,000", "You cannot take out a loan for $0.00!",
             [](Rig& rig) {
                 CheckClosed(rig);
                 QCOMPARE(int(rig.G().LoanCount), 0);
             }},
            {"the cancel procedure of a screen left closes the operation and stays",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Cancel();
             },
             0, "1,000", "$0", "", CheckClosed},
            {"the Close button asks the window to close the screen",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Host().Log.clear();
                 rig.Click(QStringLiteral("cmdClose(8)"));
             },
             1, same, same, "",
             [](Rig& rig) { QCOMPARE(rig.Host().Log, QStringList{QStringLiteral("close screen")}); }},
            {"the Toggle Main Menu button asks the window for the menu",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Host().Log.clear();
                 rig.Click(QStringLiteral("cmdShowMainMenu(9)"));
             },
             1, same, same, "",
             [](Rig& rig) { QCOMPARE(rig.Host().Log, QStringList{QStringLiteral("toggle main menu")}); }},
        };
        // A QCOMPARE inside a case's lambda returns only from the lambda, so the loop checks
        // currentTestFailed itself and stops at the first failing case.
        for (const Case& c : cases) {
            qInfo("%s", c.Name);
            Rig rig;
            rig.Open();
            c.Act(rig);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(rig.Mode(), c.Mode);
            if (!c.Prompt.isNull()) QCOMPARE(rig.PromptText(), c.Prompt);
            if (!c.Preview.isNull()) QCOMPARE(rig.Text(kPreview), c.Preview);
            if (c.Warning.isEmpty()) {
                QCOMPARE(rig.Text(kWarning), QString());
            } else {
                CheckWarning(rig, c.Warning);
            }
            if (c.Check) c.Check(rig);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The arrows step SelectedLoan round the loans on the release of any button, the press showing
    // the pressed image; with no loans they do nothing.
    void LoanArrows() {
        // Loans is how many loans to add, Selected the loan selected beforehand, Next chooses the
        // right arrow, and After is the expected selection.
        struct Case {
            const char* Name;
            int Loans, Selected;
            bool Next;
            Qt::MouseButton Button;
            int After;
        };
        const Case cases[] = {
            {"previous from the first of three wraps to the last", 3, 1, false, Qt::LeftButton, 3},
            {"previous from the second", 3, 2, false, Qt::LeftButton, 1},
            {"next from the last of three wraps to the first", 3, 3, true, Qt::LeftButton, 1},
            {"next from the second", 3, 2, true, Qt::LeftButton, 3},
            {"a right click steps as a left one", 3, 1, true, Qt::RightButton, 2},
            {"one loan stays selected going back", 1, 1, false, Qt::LeftButton, 1},
            {"one loan stays selected going on", 1, 1, true, Qt::LeftButton, 1},
            {"no loans: nothing", 0, 0, true, Qt::LeftButton, 0},
            {"no loans, going back: nothing", 0, 0, false, Qt::LeftButton, 0},
        };
        for (const Case& c : cases) {
            qInfo("%s", c.Name);
            Rig rig;
            GameState& g = rig.G();
            // Loan k has a balance of k × 1,000 and was taken in month k, so the row and heading
            // checked below identify it.
            for (int k = 1; k <= c.Loans; ++k) AddLoan(g, 1000.0 * k, static_cast<int16_t>(k));
            g.SelectedLoan = static_cast<int16_t>(c.Selected);
            rig.Open();
            auto* raised = rig.Get(c.Next ? QStringLiteral("imgSwitchLoanUp2") : QStringLiteral("imgSwitchLoanUp"));
            auto* pair = qobject_cast<PictureButtonPair*>(raised->parentWidget());
            const QPoint at = rig.At(pair);
            rig.Host().Log.clear();
            QTest::mousePress(rig.Window().windowHandle(), c.Button, {}, at);
            // The press hides the raised image, showing the pressed one, only when there are
            // loans.
            QCOMPARE(raised->isHidden(), c.Loans > 0);
            QTest::mouseRelease(rig.Window().windowHandle(), c.Button, {}, at);
            // The release always restores the raised image.
            QVERIFY(!raised->isHidden());
            QCOMPARE(int(g.SelectedLoan), c.After);
            if (c.After > 0) {
                QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")),
                         QStringLiteral("$%1,000").arg(c.After));  // the loan shown
                QCOMPARE(rig.Text(QStringLiteral("TheLabel(167)")),
                         QStringLiteral("Loan for ") + QString::fromStdString(MonthCaption(g, c.After)));
            } else {
                QCOMPARE(rig.Text(QStringLiteral("TheLabel(167)")), QStringLiteral("List of Loans"));
            }
            // No help: the press hides the balloon and nothing shows one, neither the screen nor the
            // window's help table.
            QCOMPARE(rig.Host().Log.first(), QStringLiteral("hide help"));
            QCOMPARE(rig.ShownHelp(), QString());
            for (const QString& name : {pair->objectName(), raised->objectName(), pair->Pressed()->objectName()})
                QVERIFY2(FindHelpText(name) == nullptr, qPrintable(name));
            if (QTest::currentTestFailed()) return;
        }

        // A payment open moves to the loan now shown, with its whole dollars; OK then pays that loan.
        {
            Rig rig;
            GameState& g = rig.G();
            AddLoan(g, 1000.70);
            AddLoan(g, 2500.30);
            rig.Open();
            rig.Click(QStringLiteral("cmdBnkPayment"));
            rig.Type(QStringLiteral("10"));
            // 1,000.70 − 10 = 990.70, shown as $991.
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$991"));
            rig.Click(QStringLiteral("imgSwitchLoan2"));
            QCOMPARE(int(g.SelectedLoan), 2);
            // Switching loans refills the prompt with the new loan's whole dollars: 2,500.30 gives
            // 2,500, and the 0.30 left shows as $0.
            QCOMPARE(rig.PromptText(), QStringLiteral("2,500"));
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$0"));
            CheckOpen(rig, 2);
            QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$2,500"));
            rig.Click(QStringLiteral("cmdBnkOK"));
            // OK pays the loan shown, leaving 0.30 on loan 2 and taking 2,500 from cash, while
            // loan 1 is untouched.
            QVERIFY(std::abs(g.Loans[2].Balance - 0.30) < 1e-9);
            QCOMPARE(g.Loans[1].Balance, 1000.70);
            QCOMPARE(g.Cash[rig.M()], 1000000.0 - 2500);
        }
        // While applying, the amount and its fee stay as they were.
        {
            Rig rig;
            GameState& g = rig.G();
            AddLoan(g, 1000.70);
            AddLoan(g, 2500.30);
            rig.Open();
            rig.Click(QStringLiteral("cmdBnkApply"));
            rig.Type(QStringLiteral("5000"));
            // Previous from loan 1 of two wraps to loan 2.
            rig.Click(QStringLiteral("imgSwitchLoan"));
            QCOMPARE(int(g.SelectedLoan), 2);
            // While applying, switching loans leaves the amount and its fee untouched, though the
            // loan row changes.
            QCOMPARE(rig.PromptText(), QStringLiteral("5,000"));
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$250"));
            QCOMPARE(rig.Mode(), 1);
            QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$2,500"));
        }
    }

    void ButtonsShowTheirHelp() {
        Rig rig;
        AddLoan(rig.G(), 1000.70);
        rig.Open();
        // Help for a start button is one line, 25 high. Maximum's help is two lines, 38 high, from
        // y 267, so both end at 305.
        const QRectF line(8, 280, 481, 25);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkApply")), kApplyHelp);
        QCOMPARE(rig.Host().HelpRect(), line);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkPayment")), kPaymentHelp);
        QCOMPARE(rig.Host().HelpRect(), line);
        // Asking a button for its help does not press it.
        QCOMPARE(rig.Mode(), 0);  // a right click opens nothing
        // Maximum by the question shown: the new loan's exact question, anything else the payment's.
        rig.Click(QStringLiteral("cmdBnkApply"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kNewLoanMaximumHelp);
        QCOMPARE(rig.Host().HelpRect(), QRectF(8, 267, 481, 38));
        // 3,000,000 − 1,000.70 debt, truncated.
        QCOMPARE(rig.PromptText(), QStringLiteral("2,998,999"));  // the right click writes nothing
        rig.Click(QStringLiteral("cmdBnkPayment"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kPaymentMaximumHelp);
        QCOMPARE(rig.Host().HelpRect(), QRectF(8, 267, 481, 38));
        // A trailing space makes the question text differ from the new-loan question, but the
        // paying help still shows because paying was the last operation opened.
        rig.Get<QLabel>(QStringLiteral("TheLabel(150)"))->setText(kNewLoanQuestion + QStringLiteral(" "));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kPaymentMaximumHelp);
        // The screen keeps which operation it opened last; what a label reads does not decide.
        rig.Get<QLabel>(QStringLiteral("TheLabel(150)"))->setText(kNewLoanQuestion);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kPaymentMaximumHelp);
        // A start button closes the balloon before it opens its operation.
        rig.Click(QStringLiteral("cmdBnkApply"));
        // The start button closes the balloon before opening its operation, so no help remains
        // shown afterwards.
        QCOMPARE(rig.ShownHelp(), QString());
        QCOMPARE(rig.Mode(), 1);
    }
};

QTEST_MAIN(TestBankScreen)
#include "test_bank_screen.moc"
