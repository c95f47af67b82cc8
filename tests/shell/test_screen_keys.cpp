// The keys a player expects of the screens, on the real screens with the keys sent to the window:
// Return presses the focused button (the screen's default button only when the focus is on no
// button), Escape the cancel button, and Alt with a letter presses the shown screen's button of that
// letter ahead of the menu bar, whose letters hold everywhere else.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "land/county_overview.h"
#include "land/land_plot_screen.h"
#include "state/records.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

struct KeysRig : PlayingRig {
    KeysRig() {
        GameState& g = G();
        const int m = g.CurrentMonth;
        g.Cash[m] = 1000000;
        // One loan, for the payment.
        LoanRecord loan;
        loan.Balance = 50000;
        loan.Rate = 0.1f;
        loan.MonthTaken = 1;
        loan.MaturityMonth = 14;
        loan.MonthlyPrincipal = TaggedNumber(50000.0 / 12);
        loan.MonthlyInterest = 50000 * 0.1 / 12;
        loan.PaymentDue = loan.MonthlyInterest + loan.MonthlyPrincipal.ToDouble();
        loan.Arrears = TaggedNumber::FromInt16(0);
        g.Loans.resize(1);
        g.Loans.push_back(loan);
        g.LoanCount = 1;
        g.SelectedLoan = 1;
        g.TotalDebt[m] = 50000;
    }
    double Cash() { return G().Cash[M()]; }
    // Tab until the focus is on `control` (false when it never gets there).
    bool TabTo(QWidget* control) {
        for (int i = 0; i < 16 && W().focusWidget() != control; ++i) Key(Qt::Key_Tab);
        return W().focusWidget() == control;
    }
    QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void OpenCounty1() {
        Menu(3);
        auto* overview = qobject_cast<CountyOverviewScreen*>(W().Place(PlaceCode::CountyOverview));
        QTest::mouseClick(Handle(), Qt::LeftButton, {}, At(overview->Box(0), QPoint(3, 158)));
    }
};

// A screen's operation opened by its start button, with an amount typed.
struct Operation {
    const char* name;
    int menu;           // main-menu button of the screen
    const char* start;  // the button that opens the operation
    const char* ok;
    const char* cancel;
    int16_t place;  // the screen, whose operation's mode is 0 once it is closed
};

const Operation kOperations[] = {
    {"import", 0, "cmdImpCrude", "cmdIecOK", "cmdIecCancel", PlaceCode::ImportExport},
    {"loan payment", 6, "cmdBnkPayment", "cmdBnkOK", "cmdBnkCancel", PlaceCode::Bank},
};

}  // namespace

class TestScreenKeys : public QObject {
    Q_OBJECT

private slots:
    void ReturnPressesTheFocusedButton_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("focus");  // "" the amount prompt, else the button named
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("booked");
        for (int o = 0; o < int(std::size(kOperations)); ++o) {
            const Operation& op = kOperations[o];
            const QString ok = QString::fromLatin1(op.ok);
            const QString cancel = QString::fromLatin1(op.cancel);
            const auto row = [&op](const char* what) -> QTestData& { return QTest::addRow("%s, %s", op.name, what); };
            row("Return in the prompt") << o << QString() << int(Qt::Key_Return) << true;
            row("Enter in the prompt") << o << QString() << int(Qt::Key_Enter) << true;
            row("Return on OK") << o << ok << int(Qt::Key_Return) << true;
            row("Return on Cancel") << o << cancel << int(Qt::Key_Return) << false;
            row("Enter on Cancel") << o << cancel << int(Qt::Key_Enter) << false;
            row("Escape on OK") << o << ok << int(Qt::Key_Escape) << false;
        }
    }

    void ReturnPressesTheFocusedButton() {
        QFETCH(int, operation);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, booked);
        const Operation& op = kOperations[operation];
        KeysRig rig;
        rig.Menu(op.menu);
        rig.Click(QString::fromLatin1(op.start));
        QVERIFY(OperationMode(rig.W(), op.place) != 0);
        rig.Type(QStringLiteral("400"));
        if (!focus.isEmpty()) QVERIFY(rig.TabTo(rig.Get(focus)));
        const double cash = rig.Cash();
        rig.Key(static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(rig.Cash() != cash, booked);
        QCOMPARE(OperationMode(rig.W(), op.place), 0);
        QCOMPARE(int(rig.W().CurrentPlace()), op.menu == 0 ? int(PlaceCode::ImportExport) : int(PlaceCode::Bank));
    }

    // On any other button the focus is no default button either: Return presses that one.
    void ReturnOnTheToggleButtonShowsTheMenu() {
        KeysRig rig;
        rig.Menu(0);
        QVERIFY(MainMenuOf(rig.W())->isHidden());
        QVERIFY(rig.TabTo(rig.Get(QStringLiteral("cmdShowMainMenu(1)"))));
        rig.Key(Qt::Key_Return);
        QVERIFY(!MainMenuOf(rig.W())->isHidden());
    }

    // An open operation's "&OK" takes Alt+O from the Options menu; without it the menu has its letter.
    void AltAndALetterPressTheShownScreensButton() {
        KeysRig rig;
        rig.OpenCounty1();
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::LandPlotMap));
        // No operation open: the OK is hidden and the Options menu opens.
        rig.Key(Qt::Key_O, Qt::AltModifier);
        QMenu* popup = rig.OpenPopup();
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->objectName(), QStringLiteral("mnuOptions"));
        QVERIFY(popup->activeAction() != nullptr && popup->activeAction()->isEnabled());
        rig.Key(Qt::Key_Escape);
        QTRY_VERIFY(rig.OpenPopup() == nullptr);

        rig.Click(QStringLiteral("optDoSurvey"));
        QCOMPARE(int(qobject_cast<LandPlotScreen*>(rig.W().Place(PlaceCode::LandPlotMap))->Operation()), 1);
        auto* ok = rig.Get<QPushButton>(QStringLiteral("cmdLPOK"));
        QSignalSpy pressed(ok, &QPushButton::clicked);
        rig.Key(Qt::Key_O, Qt::AltModifier);
        QVERIFY(rig.OpenPopup() == nullptr);
        QTRY_COMPARE(pressed.count(), 1);
        // A letter no button of the screen holds stays the menu bar's.
        rig.Key(Qt::Key_F, Qt::AltModifier);
        QVERIFY(rig.OpenPopup() != nullptr);
        QCOMPARE(rig.OpenPopup()->objectName(), QStringLiteral("mnuFile"));
        rig.Key(Qt::Key_Escape);
        QTRY_VERIFY(rig.OpenPopup() == nullptr);
    }

    // "&Cancel" and "&Close" shown at once: each Alt+C gives the next of them the focus, as Qt's own
    // shortcuts of one letter do, and presses neither.
    void TwoButtonsOfOneLetterTakeTheFocusInTurn() {
        KeysRig rig;
        rig.Menu(0);
        rig.Click(QStringLiteral("cmdImpCrude"));
        QWidget* cancel = rig.Get(QStringLiteral("cmdIecCancel"));
        QWidget* close = rig.Get(QStringLiteral("cmdClose(0)"));
        for (QWidget* expected : {cancel, close, cancel}) {
            rig.Key(Qt::Key_C, Qt::AltModifier);
            QCOMPARE(rig.W().focusWidget(), expected);
        }
        QCOMPARE(OperationMode(rig.W(), PlaceCode::ImportExport), 1);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::ImportExport));
    }
};

QTEST_MAIN(TestScreenKeys)
#include "test_screen_keys.moc"
