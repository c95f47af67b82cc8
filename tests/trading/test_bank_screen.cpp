// The Visit Bank screen on the real window with fake services, driven as a player does: mouse and
// key events sent to the window at the controls' places, through the main menu, the start buttons,
// the prompt, the loan arrows, Return and Escape, and right clicks for help.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "orders/bank.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/help_balloon.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/picture_button.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/shell_rig.h"
#include "trading/bank_screen.h"
#include "turn/loan_steps.h"

using namespace gusherton;

namespace {

constexpr int32_t kWhite = RgbNumber(255, 255, 255);
const QString kPrompt = QStringLiteral("txtBnkPrompt");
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
const QStringList kPaymentRows{QStringLiteral("TheLabel(159)"), QStringLiteral("lblBank(8)"),
                               QStringLiteral("TheLabel(163)"), QStringLiteral("lblBank(12)")};

struct Rig : PlayingRig {
    // Month 1 of the seeded game with a standing of its own: AAA on a net worth of 4,000,000 lends
    // 3,000,000; the prime rate 0.05; no loans.
    Rig() {
        GameState& g = G();
        const int m = g.CurrentMonth;
        g.NetWorth[m] = 4000000;
        g.Cash[m] = 1000000;
        g.CreditRating[m] = CreditRatingCode::AAA;
        g.InterestRate[m] = 0.05f;
        g.TotalDebt[m] = 0;
    }
    QString PromptText() { return Get<QLineEdit>(kPrompt)->text(); }
    QWindow* Window() { return W().windowHandle(); }
    void OpenBank() {
        Menu(6);
        QCOMPARE(int(W().CurrentPlace()), int(PlaceCode::Bank));
    }
    // Typing replaces the selected text; a negative amount is typed as its digits, then the sign in
    // front of them (a lone "-" reads 0 and is rewritten so).
    void TypeNegative(const QString& digits) {
        Type(digits);
        Key(Qt::Key_Home);
        Type(QStringLiteral("-"));
    }
    void FinishZoom() {
        for (int i = 0; i < HelpBalloon::kZoomSteps + 1; ++i) {
            Clock.Advance(HelpBalloon::kStepMilliseconds);
            Messages->Balloon().Tick();
        }
    }
    bool BalloonShown() { return !Messages->Balloon().pctHelp()->isHidden(); }
    QString HelpOf(const QString& control) {
        Click(control, Qt::RightButton);
        FinishZoom();
        return BalloonShown() ? Messages->Balloon().lblHelp()->text() : QString();
    }
    QRect BalloonRect() { return Messages->Balloon().pctHelp()->geometry(); }
};

// A loan that is not new (its fee paid out), taken in month `taken`, at 0.1.
void AddLoan(GameState& g, double balance, int16_t taken = 1, double fee = 0, bool variable = false) {
    if (g.Loans.size() != static_cast<size_t>(g.LoanCount) + 1) g.Loans.resize(static_cast<size_t>(g.LoanCount) + 1);
    LoanRecord loan;
    loan.Balance = balance;
    loan.VariableRate = variable ? kTrue : kFalse;
    loan.Rate = 0.1f;
    loan.MonthTaken = taken;
    loan.MaturityMonth = static_cast<int16_t>(taken + 13);
    loan.MonthlyPrincipal = TaggedNumber(balance / 12);
    loan.MonthlyInterest = balance * 0.1 / 12;
    loan.PaymentDue = loan.MonthlyInterest + loan.MonthlyPrincipal.ToDouble();
    loan.ProcessingFee = fee;
    loan.Arrears = TaggedNumber::FromInt16(0);
    g.Loans.push_back(loan);
    ++g.LoanCount;
    g.SelectedLoan = 1;
    g.TotalDebt[g.CurrentMonth] += balance;
}

void CheckOpen(Rig& rig, int mode) {
    MainWindow& w = rig.W();
    QCOMPARE(OperationMode(w, PlaceCode::Bank), mode);
    auto* box = rig.Get<QLineEdit>(kPrompt);
    QVERIFY(box->isVisible());
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(w.focusWidget(), box);
    QVERIFY(rig.Get<QPushButton>(QStringLiteral("cmdBnkOK"))->isEnabled());
    QVERIFY(rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel"))->isEnabled());
    QCOMPARE(w.DefaultButton(PlaceCode::Bank), rig.Get<QPushButton>(QStringLiteral("cmdBnkOK")));
    QCOMPARE(w.CancelButton(PlaceCode::Bank), rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel")));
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

void CheckClosed(Rig& rig) {
    MainWindow& w = rig.W();
    QCOMPARE(OperationMode(w, PlaceCode::Bank), 0);
    QVERIFY(!rig.Get<QPushButton>(QStringLiteral("cmdBnkOK"))->isEnabled());
    QVERIFY(!rig.Get<QPushButton>(QStringLiteral("cmdBnkCancel"))->isEnabled());
    QVERIFY(w.DefaultButton(PlaceCode::Bank) == nullptr);
    QCOMPARE(w.CancelButton(PlaceCode::Bank), rig.Get<QPushButton>(QStringLiteral("cmdClose(8)")));
    QVERIFY(!rig.Get(kPrompt)->isVisibleTo(w.Place(PlaceCode::Bank)));
    if (w.CurrentPlace() == PlaceCode::Bank) {
        QVERIFY(rig.Get(QStringLiteral("MSChart7"))->isVisible());
        QVERIFY(rig.Get(QStringLiteral("Image7"))->isVisible());
    }
    // Nothing lit: the rows white, captions and values, from the start and after every close.
    for (const QStringList& rows : {kApplyRows, kPaymentRows}) {
        for (const QString& row : rows) QCOMPARE(rig.Colour(row), kWhite);
    }
}

void CheckWarning(Rig& rig, const QString& message) { CheckFadingWarning(rig.W(), kWarning, message, kWarningYellow); }

}  // namespace

class TestBankScreen : public QObject {
    Q_OBJECT

private slots:
    // A control the window would not hand the click to, or one that is missing, fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("under the pointer|no control"))); }

    void StartsClosedWithItsControls() {
        Rig rig;
        QVERIFY(!rig.Get<LazyChartControl>(QStringLiteral("MSChart7"))->Built());  // hidden since start-up
        rig.OpenBank();
        CheckClosed(rig);
        QCOMPARE(rig.PromptText(), QStringLiteral("0"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(167)")), QStringLiteral("List of Loans"));
        QCOMPARE(rig.Colour(QStringLiteral("TheLabel(167)")), RgbNumber(0, 128, 128));
        for (int i = 8; i <= 16; ++i) {
            if (i == 15) continue;
            QVERIFY(rig.Get(QStringLiteral("lblBank(%1)").arg(i))->isHidden());
        }
        for (int i = 159; i <= 166; ++i) QVERIFY(rig.Get(QStringLiteral("TheLabel(%1)").arg(i))->isHidden());
        QCOMPARE(rig.Text(QStringLiteral("lblBank(3)")), QStringLiteral("0"));
        QCOMPARE(rig.Text(QStringLiteral("lblBank(7)")), QStringLiteral("$3,000,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblBank(6)")), QStringLiteral("AAA"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(158)")), QStringLiteral("Maxiumum New Loan:"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkApply"))->text(), QStringLiteral("Apply for New Loan"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkPayment"))->text(), QStringLiteral("Make Loan Payment"));
        QCOMPARE(rig.Get<QPushButton>(QStringLiteral("cmdBnkMax"))->text(), QStringLiteral("Maximum"));
        // The chart is the one registered for the layout, with its rate axis; its view is built when
        // the screen is first shown.
        auto* chart = rig.Get<LazyChartControl>(QStringLiteral("MSChart7"));
        QCOMPARE(rig.W().Charts()[7], static_cast<ChartControl*>(chart));
        QVERIFY(chart->Built());
        QCOMPARE(chart->Chart()->DataPoint(1, 1), static_cast<double>(0.05f));
        QCOMPARE(chart->Chart()->ValueAxisMaximum(kSecondaryValueAxis), 0.07);
        QCOMPARE(chart->ValueAxisLabelFormat(kPrimaryValueAxis), std::string("#0.00%"));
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
            auto* pair = qobject_cast<PictureButtonPair*>(raised->parentWidget());
            QVERIFY(pair != nullptr);
            QCOMPARE(pair->Pressed()->objectName(), QLatin1String(a.Pressed));
            QCOMPARE(pair->geometry(), a.Place);
            QCOMPARE(pair->parentWidget(), rig.W().Place(PlaceCode::Bank));
            QCOMPARE(pair->toolTip(), QLatin1String(a.Tip));
            QCOMPARE(raised->toolTip(), QLatin1String(a.Tip));
            QVERIFY(!raised->pixmap().isNull());
            QVERIFY(!pair->Pressed()->pixmap().isNull());
        }
        // Return does nothing while no operation is open; Escape leaves the screen.
        rig.Key(Qt::Key_Return);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Bank));
        rig.Key(Qt::Key_Escape);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
    }

    // Each start, refusal, refill and success, from the state its row sets up, through the window.
    void Operations() {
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
            rig.W().RefreshScreen(PlaceCode::Bank);
        };
        const auto ok = [](Rig& rig) { rig.Click(QStringLiteral("cmdBnkOK")); };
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
                 rig.W().RefreshScreen(PlaceCode::Bank);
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
                 rig.Key(Qt::Key_Return);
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
                 rig.Key(Qt::Key_Return);
             },
             0, "1,200,000", "$60,000", "",
             [](Rig& rig) {
                 CheckClosed(rig);
                 GameState& g = rig.G();
                 QCOMPARE(int(g.LoanCount), 1);
                 QCOMPARE(int(g.SelectedLoan), 1);
                 QCOMPARE(g.Loans[1].Balance, 1200000.0);
                 QCOMPARE(g.Loans[1].ProcessingFee, 60000.0);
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
                 rig.Key(Qt::Key_Return);
                 CheckWarning(rig, QStringLiteral("You cannot payback a loan on the same day it is issued!"));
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
                 QTest::keyClick(rig.Window(), Qt::Key_A, Qt::ControlModifier);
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
                 QCOMPARE(rig.G().Loans[1].MonthlyPrincipal.ToDouble(), 1000.70 / 13);
             }},
            {"a payment of 600 leaves 400.70",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Type(QStringLiteral("600"));
                 rig.Key(Qt::Key_Enter);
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
                 qobject_cast<BankScreen*>(rig.W().Place(PlaceCode::Bank))->cmdBnkMax_Click();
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
            {"Escape cancels an open operation and stays on the screen",
             [&](Rig& rig) {
                 withLoan(rig);
                 pay(rig);
                 rig.Key(Qt::Key_Escape);
             },
             0, "1,000", "$0", "",
             [](Rig& rig) {
                 CheckClosed(rig);
                 QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Bank));
             }},
            {"the Close button closes the operation and leaves",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Click(QStringLiteral("cmdClose(8)"));
             },
             0, same, same, "",
             [](Rig& rig) {
                 QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
                 CheckClosed(rig);
             }},
            {"the main menu closes the operation",
             [&](Rig& rig) {
                 apply(rig);
                 rig.Menu(0);
             },
             0, same, same, "",
             [](Rig& rig) {
                 QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::ImportExport));
                 CheckClosed(rig);
                 rig.OpenBank();
                 CheckClosed(rig);
             }},
        };
        for (const Case& c : cases) {
            qInfo("%s", c.Name);
            Rig rig;
            rig.OpenBank();
            c.Act(rig);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(OperationMode(rig.W(), PlaceCode::Bank), c.Mode);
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
            for (int k = 1; k <= c.Loans; ++k) AddLoan(g, 1000.0 * k, static_cast<int16_t>(k));
            g.SelectedLoan = static_cast<int16_t>(c.Selected);
            rig.OpenBank();
            auto* raised = rig.Get(c.Next ? QStringLiteral("imgSwitchLoanUp2") : QStringLiteral("imgSwitchLoanUp"));
            auto* pair = qobject_cast<PictureButtonPair*>(raised->parentWidget());
            const QPoint at = rig.At(pair);
            QTest::mousePress(rig.Window(), c.Button, {}, at);
            QCOMPARE(raised->isHidden(), c.Loans > 0);
            QTest::mouseRelease(rig.Window(), c.Button, {}, at);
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
            // No help: a right click leaves no balloon.
            rig.FinishZoom();
            QVERIFY(!rig.BalloonShown());
            if (QTest::currentTestFailed()) return;
        }

        // A payment open moves to the loan now shown, with its whole dollars; OK then pays that loan.
        {
            Rig rig;
            GameState& g = rig.G();
            AddLoan(g, 1000.70);
            AddLoan(g, 2500.30);
            rig.OpenBank();
            rig.Click(QStringLiteral("cmdBnkPayment"));
            rig.Type(QStringLiteral("10"));
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$991"));
            rig.Click(QStringLiteral("imgSwitchLoan2"));
            QCOMPARE(int(g.SelectedLoan), 2);
            QCOMPARE(rig.PromptText(), QStringLiteral("2,500"));
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$0"));
            CheckOpen(rig, 2);
            QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$2,500"));
            rig.Key(Qt::Key_Return);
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
            rig.OpenBank();
            rig.Click(QStringLiteral("cmdBnkApply"));
            rig.Type(QStringLiteral("5000"));
            rig.Click(QStringLiteral("imgSwitchLoan"));
            QCOMPARE(int(g.SelectedLoan), 2);
            QCOMPARE(rig.PromptText(), QStringLiteral("5,000"));
            QCOMPARE(rig.Text(kPreview), QStringLiteral("$250"));
            QCOMPARE(OperationMode(rig.W(), PlaceCode::Bank), 1);
            QCOMPARE(rig.Text(QStringLiteral("lblBank(8)")), QStringLiteral("$2,500"));
        }
    }

    void ButtonsAndOptionsShowTheirHelp() {
        Rig rig;
        AddLoan(rig.G(), 1000.70);
        rig.OpenBank();
        const QRect line(8, 280, 481, 25);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkApply")), kApplyHelp);
        QCOMPARE(rig.BalloonRect(), line);
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkPayment")), kPaymentHelp);
        QCOMPARE(rig.BalloonRect(), line);
        QCOMPARE(OperationMode(rig.W(), PlaceCode::Bank), 0);  // a right click opens nothing
        // Maximum by the question shown: the new loan's exact question, anything else the payment's.
        rig.Click(QStringLiteral("cmdBnkApply"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kNewLoanMaximumHelp);
        QCOMPARE(rig.BalloonRect(), QRect(8, 267, 481, 38));
        QCOMPARE(rig.PromptText(), QStringLiteral("2,998,999"));  // the right click writes nothing
        rig.Click(QStringLiteral("cmdBnkPayment"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kPaymentMaximumHelp);
        QCOMPARE(rig.BalloonRect(), QRect(8, 267, 481, 38));
        rig.Get<QLabel>(QStringLiteral("TheLabel(150)"))->setText(kNewLoanQuestion + QStringLiteral(" "));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkMax")), kPaymentMaximumHelp);

        // The interest-type options close a balloon first, whichever button; the right one then shows
        // the option's text.
        rig.Click(QStringLiteral("cmdBnkApply"));
        QCOMPARE(rig.HelpOf(QStringLiteral("cmdBnkApply")), kApplyHelp);
        rig.Click(QStringLiteral("optInterestType(1)"), Qt::RightButton);
        QVERIFY(!rig.BalloonShown());
        rig.FinishZoom();
        QVERIFY(rig.BalloonShown());
        QVERIFY(rig.Messages->Balloon().lblHelp()->text().startsWith(
            QStringLiteral("Click this option to set the interest type of the new loan to 'Variable'.")));
        QCOMPARE(rig.BalloonRect(), QRect(8, 267, 481, 38));
        QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(0)"))->isChecked());
        rig.Click(QStringLiteral("optInterestType(0)"), Qt::RightButton);
        rig.FinishZoom();
        QCOMPARE(rig.BalloonRect(), QRect(8, 254, 481, 51));
        rig.Click(QStringLiteral("optInterestType(1)"));
        QVERIFY(!rig.BalloonShown());
        rig.FinishZoom();
        QVERIFY(!rig.BalloonShown());
        QVERIFY(rig.Get<QRadioButton>(QStringLiteral("optInterestType(1)"))->isChecked());

        // The rate chart, shown again once the operation closes, explains itself on a right click.
        rig.Click(QStringLiteral("cmdBnkCancel"));
        QtChartControl* chart = rig.Get<LazyChartControl>(QStringLiteral("MSChart7"))->Chart();
        QTest::mouseClick(rig.Window(), Qt::RightButton, {}, rig.At(chart->viewport(), QPoint(40, 40)));
        rig.FinishZoom();
        QCOMPARE(rig.Messages->Balloon().lblHelp()->text(),
                 QStringLiteral("This graph displays the trend of the interest rate over the past 12 months."));
        QCOMPARE(rig.BalloonRect(), QRect(8, 280, 481, 25));
    }
};

QTEST_MAIN(TestBankScreen)
#include "test_bank_screen.moc"
