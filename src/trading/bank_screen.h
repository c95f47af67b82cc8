// The Visit Bank screen, pctPlaces(9): the standing with the bank, one loan at a time with the two
// arrows that step through the loans, and the two operations: a new loan (paid out, less its
// processing fee, by the next turn) and a payment on the loan shown (taken from the cash at once).
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "trading/trading_screen.h"

class QLabel;
class QRadioButton;

namespace gusherton {

class PictureButtonPair;

namespace orders {
struct TradeOperation;
}

class BankScreen : public TradingScreen {
    Q_OBJECT

public:
    BankScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent = nullptr);

    void UpdateBankScreen();

    void cmdBnkApply_Click();
    void cmdBnkPayment_Click();
    void cmdBnkMax_Click() { Flow().Maximum(true, true); }
    void cmdBnkOK_Click() { Flow().Ok(); }
    void cmdBnkCancel_Click() { Flow().Cancel(); }

    // The loan arrows: the previous loan (imgSwitchLoanUp) and the next one (imgSwitchLoanUp2).
    void imgSwitchLoanUp_MouseDown();
    void imgSwitchLoanUp_MouseUp();
    void imgSwitchLoanUp2_MouseDown();
    void imgSwitchLoanUp2_MouseUp();

    // The Maximum button's help, chosen by the question shown.
    QString MaximumHelp() const;

private:
    void ArrowPressed(PictureButtonPair& arrow);
    void ArrowReleased(PictureButtonPair& arrow, bool next);
    // The payment's preview as the bank writes it after filling the prompt (nothing: left as it is).
    void ShowPaymentPreview(const std::optional<double>& preview);
    // The row of the open new loan: fixed or variable as the options say.
    const orders::TradeOperation& NewLoanRow() const;

    QLabel* heading_ = nullptr;
    std::vector<QLabel*> loanRows_;  // captions and values, shown while a loan is selected
    QRadioButton* fixed_ = nullptr;
    QRadioButton* variable_ = nullptr;
    PictureButtonPair* previous_ = nullptr;
    PictureButtonPair* next_ = nullptr;
};

// The question of a new loan (the Maximum button's help follows it).
inline const QString kNewLoanQuestion = QStringLiteral("Please enter the amount of the new loan:");

}  // namespace gusherton
