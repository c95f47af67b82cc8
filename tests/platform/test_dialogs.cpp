// The dialogs: message boxes show exactly the caller's caption, text, buttons and icon and answer
// with the button pressed; the input box and the file dialogs give the text or path, or cancel; the
// filter text becomes the toolkit's; the fake answers from its script and records every question.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "fakes/fake_services.h"
#include "platform/qt_dialogs.h"

using namespace gusherton;

namespace {

// Pipe-separated pairs of description and patterns; the same string is used as input to the
// conversion, to the file dialogs and to the fake.
const QString kSaveFilter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*");

// Runs inspect on the next modal dialog once it is shown, then lets it close. Gives up after 10 s.
void WhenModalShows(std::function<void(QWidget*)> inspect) {
    // Both timers live on the heap because this function returns before the dialog shows; the
    // lambda frees them once it has inspected a dialog or given up.
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, inspect] {
        // Polls every 10 ms for the topmost modal widget, and requires it to be visible, since it
        // can exist before it is shown.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            // QPointer because inspect may click a button, closing and possibly deleting the
            // dialog; the pointer then reads null and no reject is attempted.
            QPointer<QWidget> open(modal);
            inspect(modal);
            // A failed check must not leave the dialog waiting for ever.
            if (open && open->isVisible()) {
                // Only a QDialog can be rejected here; any other kind of modal widget is left as
                // it is.
                if (auto* dialog = qobject_cast<QDialog*>(open.data())) dialog->reject();
            }
        } else if (waited->elapsed() < 10000) {
            // No visible modal yet and under 10 s: keep polling on the next tick.
            return;
        } else {
            // After 10 s with no modal, inspect is never called, so flags such as inspected stay
            // false and the test fails.
            timer->stop();
        }
        // deleteLater because this code runs inside the timer's own timeout signal.
        timer->deleteLater();
        delete waited;
    });
    timer->start(10);
}

// Gives a file dialog its answer as a player does: the name in the file name box, then the accept
// button. QFileDialog::selectFile would not do: it leaves the box alone while the box has the focus,
// and whether the window has been activated by then is up to the window system.
void ChooseInFileDialog(QFileDialog* dialog, const QString& name, QDialogButtonBox::StandardButton accept) {
    // These object names belong to the toolkit's widget-based file dialog; if a lookup fails, the
    // QVERIFY returns from this helper and WhenModalShows then rejects the dialog.
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameBox);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QPushButton* button = buttons->button(accept);
    QVERIFY(button);
    nameBox->setText(name);
    // The name is typed first so the check sees the button's state with a name present.
    QVERIFY(button->isEnabled());
    // The click accepts the dialog, and the blocking ShowOpen or ShowSave returns the chosen path.
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Registers the enums with the meta-type system so they can be QTest columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(MsgBoxButtons)
Q_DECLARE_METATYPE(MsgBoxIcon)
Q_DECLARE_METATYPE(MsgBoxResult)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Pairs are joined with ";;", and semicolons between patterns become spaces. When the
    // description already ends with the same patterns in parentheses, nothing is added; "Text
    // (*.doc)|*.txt" differs, so "(*.txt)" is appended. A pair with empty patterns and a trailing
    // description without a partner are dropped.
    void FilterBecomesTheToolkitsForm_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save files") << kSaveFilter << QStringLiteral("Gusherton! Save Files (*.sav);;All Files (*.*)");
        QTest::newRow("patterns added") << QStringLiteral("Pictures|*.bmp;*.gif")
                                        << QStringLiteral("Pictures (*.bmp *.gif)");
        QTest::newRow("semicolons in the description")
            << QStringLiteral("Pictures (*.bmp;*.gif)|*.bmp;*.gif") << QStringLiteral("Pictures (*.bmp *.gif)");
        QTest::newRow("description names other patterns")
            << QStringLiteral("Text (*.doc)|*.txt") << QStringLiteral("Text (*.doc) (*.txt)");
        QTest::newRow("empty description") << QStringLiteral("|*.sav") << QStringLiteral("(*.sav)");
        QTest::newRow("pair without patterns dropped")
            << QStringLiteral("None||Saves|*.sav") << QStringLiteral("Saves (*.sav)");
        QTest::newRow("odd part ignored") << QStringLiteral("Saves|*.sav|Dangling") << QStringLiteral("Saves (*.sav)");
        QTest::newRow("empty") << QString() << QString();
    }

    void FilterBecomesTheToolkitsForm() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(ToQtFilter(filter), expected);
    }

    // Each row gives the caller's buttons and icon, the icon the box must show (Exclamation shows
    // as Warning), the set of standard buttons it must show, the one pressed and the result
    // expected.
    void MessageBoxShowsWhatTheCallerGives_data() {
        QTest::addColumn<MsgBoxButtons>("buttons");
        QTest::addColumn<MsgBoxIcon>("icon");
        QTest::addColumn<QMessageBox::Icon>("qtIcon");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<MsgBoxResult>("result");
        using SB = QMessageBox::StandardButton;
        QTest::newRow("ok, no icon") << MsgBoxButtons::Ok << MsgBoxIcon::None << QMessageBox::NoIcon
                                     << QList<int>{SB::Ok} << SB::Ok << MsgBoxResult::Ok;
        QTest::newRow("yes no cancel, question: cancel")
            << MsgBoxButtons::YesNoCancel << MsgBoxIcon::Question << QMessageBox::Question
            << QList<int>{SB::Yes, SB::No, SB::Cancel} << SB::Cancel << MsgBoxResult::Cancel;
        QTest::newRow("yes no cancel: no")
            << MsgBoxButtons::YesNoCancel << MsgBoxIcon::Question << QMessageBox::Question
            << QList<int>{SB::Yes, SB::No, SB::Cancel} << SB::No << MsgBoxResult::No;
        QTest::newRow("yes no, exclamation: yes")
            << MsgBoxButtons::YesNo << MsgBoxIcon::Exclamation << QMessageBox::Warning << QList<int>{SB::Yes, SB::No}
            << SB::Yes << MsgBoxResult::Yes;
        QTest::newRow("ok, critical") << MsgBoxButtons::Ok << MsgBoxIcon::Critical << QMessageBox::Critical
                                      << QList<int>{SB::Ok} << SB::Ok << MsgBoxResult::Ok;
        QTest::newRow("ok cancel, information")
            << MsgBoxButtons::OkCancel << MsgBoxIcon::Information << QMessageBox::Information
            << QList<int>{SB::Ok, SB::Cancel} << SB::Cancel << MsgBoxResult::Cancel;
        QTest::newRow("abort retry ignore")
            << MsgBoxButtons::AbortRetryIgnore << MsgBoxIcon::None << QMessageBox::NoIcon
            << QList<int>{SB::Abort, SB::Retry, SB::Ignore} << SB::Retry << MsgBoxResult::Retry;
        QTest::newRow("retry cancel") << MsgBoxButtons::RetryCancel << MsgBoxIcon::None << QMessageBox::NoIcon
                                      << QList<int>{SB::Retry, SB::Cancel} << SB::Retry << MsgBoxResult::Retry;
    }

    // The text holds markup-like characters and blank lines; the plain-text format check keeps
    // them shown literally.
    void MessageBoxShowsWhatTheCallerGives() {
        QFETCH(MsgBoxButtons, buttons);
        QFETCH(MsgBoxIcon, icon);
        QFETCH(QMessageBox::Icon, qtIcon);
        QFETCH(QList<int>, shown);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(MsgBoxResult, result);
        // A server's reply shown in a box must stay text, and line breaks stay.
        const QString text = QStringLiteral("The following error has occurred:\n\n<b>not bold</b> & <img src=x>");
        // Set only after the widget proves to be a QMessageBox; a QVERIFY failing inside the
        // lambda returns only from the lambda, so this flag carries that failure to the test.
        bool inspected = false;
        WhenModalShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            inspected = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Save Game"));
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), qtIcon);
            QList<int> actual;
            // Sorting both lists compares the sets, whatever order the box lays its buttons out
            // in.
            for (QAbstractButton* b : box->buttons()) actual << box->standardButton(b);
            std::sort(actual.begin(), actual.end());
            std::sort(shown.begin(), shown.end());
            QCOMPARE(actual, shown);
            box->button(press)->click();
        });
        // WhenModalShows is armed before the blocking MsgBox call; its timer then fires inside the
        // box's own event loop.
        QtDialogs dialogs;
        QCOMPARE(dialogs.MsgBox(text, buttons, icon, QStringLiteral("Save Game")), result);
        QVERIFY(inspected);
    }

    void MessageBoxDefaultIsTheFirstButtonAndEscapeCancels_data() {
        QTest::addColumn<MsgBoxButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<MsgBoxResult>("escape");
        QTest::newRow("yes no cancel") << MsgBoxButtons::YesNoCancel << QMessageBox::Yes << MsgBoxResult::Cancel;
        QTest::newRow("yes no") << MsgBoxButtons::YesNo << QMessageBox::Yes << MsgBoxResult::No;
        QTest::newRow("ok") << MsgBoxButtons::Ok << QMessageBox::Ok << MsgBoxResult::Ok;
        QTest::newRow("ok cancel") << MsgBoxButtons::OkCancel << QMessageBox::Ok << MsgBoxResult::Cancel;
    }

    // The first listed button is the default, and Escape gives the cancel-like answer: Cancel when
    // there is one, No for yes/no, and Ok when Ok is the only button.
    void MessageBoxDefaultIsTheFirstButtonAndEscapeCancels() {
        QFETCH(MsgBoxButtons, buttons);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(MsgBoxResult, escape);
        bool inspected = false;
        WhenModalShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            inspected = true;
            QCOMPARE(box->defaultButton(), box->button(defaultButton));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.MsgBox(QStringLiteral("Are you sure you wish to sell out?"), buttons, MsgBoxIcon::Question,
                                QStringLiteral("Sell Out")),
                 escape);
        QVERIFY(inspected);
    }

    // The default text "Anon" must be shown prefilled; the entered name, with an accented letter,
    // comma and colon, must come back unchanged.
    void InputBoxGivesTheTextOrCancel() {
        const QString prompt = QStringLiteral(
            "Congratulations!!!  You have received a new high score!  Please enter your name in the box below (max 40 "
            "characters).");
        QtDialogs dialogs;
        WhenModalShows([&](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("New HighScore"));
            QCOMPARE(input->labelText(), prompt);
            QCOMPARE(input->textValue(), QStringLiteral("Anon"));
            input->setTextValue(QStringLiteral("Jos\u00e9, Oil: Baron"));
            input->accept();
        });
        QCOMPARE(dialogs.InputBox(prompt, QStringLiteral("New HighScore"), QStringLiteral("Anon")),
                 std::optional<QString>(QStringLiteral("Jos\u00e9, Oil: Baron")));
        // Escape closes the input dialog without accepting it, which InputBox reports as nullopt.
        WhenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(dialogs.InputBox(prompt, QStringLiteral("New HighScore"), QString()), std::nullopt);
    }

    // A message or a prompt asked for while a modal window is open (the high-score window) comes up over
    // that window; otherwise over the program's window once it is shown.
    void DialogsOpenOverTheOpenModalWindow() {
        // main is not shown at first; the application-modal scores window is, so both dialogs must
        // take it as their parent.
        QWidget main;
        main.resize(300, 200);
        QtDialogs dialogs(&main);
        QDialog scores;
        scores.setWindowModality(Qt::ApplicationModal);
        scores.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scores));
        QWidget* owner = nullptr;
        WhenModalShows([&](QWidget* w) { owner = w->parentWidget(); });
        dialogs.MsgBox(QStringLiteral("Transfer Error"), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QString());
        QCOMPARE(owner, &scores);
        owner = nullptr;
        WhenModalShows([&](QWidget* w) { owner = w->parentWidget(); });
        dialogs.InputBox(QStringLiteral("Name?"), QStringLiteral("New HighScore"), QString());
        QCOMPARE(owner, &scores);

        // Once scores is hidden and main is shown, main is the parent.
        scores.hide();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        owner = nullptr;
        WhenModalShows([&](QWidget* w) { owner = w->parentWidget(); });
        dialogs.MsgBox(QStringLiteral("Saved."), MsgBoxButtons::Ok, MsgBoxIcon::Information, QString());
        QCOMPARE(owner, &main);
    }

    // The dialog lists the second filter as "All Files (*)", not the "(*.*)" that ToQtFilter
    // gives; the file must already exist for the Open button to accept it.
    void OpenDialogOffersTheFilterAndExistingFilesOnly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("game.sav"));
        QFile f(game);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // With the list's own type name for the saved games (a proxy of the dialog's), the file is chosen
        // as ever.
        FileDialogRequest request{QStringLiteral("Load Game"),
                                  kSaveFilter,
                                  kFileDialogHideReadOnly | kFileDialogFileMustExist,
                                  QString(),
                                  dir.path(),
                                  QStringLiteral("Gusherton game")};
        QtDialogs dialogs;
        WhenModalShows([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Load Game"));
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(d->nameFilters(),
                     (QStringList{QStringLiteral("Gusherton! Save Files (*.sav)"), QStringLiteral("All Files (*)")}));
            ChooseInFileDialog(d, QStringLiteral("game.sav"), QDialogButtonBox::Open);
        });
        QCOMPARE(dialogs.ShowOpen(request), std::optional<QString>(game));
        // The static_cast assumes the modal found is a QDialog; rejecting it makes ShowOpen return
        // nullopt.
        WhenModalShows([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QCOMPARE(dialogs.ShowOpen(request), std::nullopt);
    }

    // "mine" is typed without an extension; the default suffix "sav" makes the result
    // dir/mine.sav. DontConfirmOverwrite must be set, so no overwrite prompt is expected.
    void SaveDialogGivesTheChosenPath() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FileDialogRequest request{QStringLiteral("Save Game"), kSaveFilter, kFileDialogHideReadOnly,
                                  QStringLiteral("sav"),       dir.path(),  QStringLiteral("Gusherton game")};
        QtDialogs dialogs;
        WhenModalShows([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Save Game"));
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(d->defaultSuffix(), QStringLiteral("sav"));
            QCOMPARE(d->directory().canonicalPath(), QDir(dir.path()).canonicalPath());
            ChooseInFileDialog(d, QStringLiteral("mine"), QDialogButtonBox::Save);
        });
        QCOMPARE(dialogs.ShowSave(request), std::optional<QString>(dir.filePath(QStringLiteral("mine.sav"))));
    }

    // Answers are queued by kind: message boxes take Cancel then No, in their order, while both
    // file dialogs share one queue, so ShowSave gets nullopt and the later ShowOpen gets
    // "/tmp/x.sav".
    void FakeAnswersFromItsScriptAndRecords() {
        FakeDialogs dialogs;
        dialogs.AnswerMsgBox(MsgBoxResult::Cancel);
        dialogs.AnswerMsgBox(MsgBoxResult::No);
        dialogs.AnswerInputBox(QStringLiteral("Ann"));
        dialogs.AnswerFileDialog(std::nullopt);
        dialogs.AnswerFileDialog(QStringLiteral("/tmp/x.sav"));
        QCOMPARE(dialogs.MsgBox(QStringLiteral("Would you like to save your game before you exit?"),
                                MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question, QStringLiteral("Save Game")),
                 MsgBoxResult::Cancel);
        QCOMPARE(dialogs.ShowSave({QStringLiteral("Save Game"), kSaveFilter, kFileDialogHideReadOnly, {}, {}, {}}),
                 std::nullopt);
        QCOMPARE(dialogs.MsgBox(QStringLiteral("Are you sure you wish to sell out?"), MsgBoxButtons::YesNo,
                                MsgBoxIcon::Question, QStringLiteral("Sell Out")),
                 MsgBoxResult::No);
        QCOMPARE(dialogs.ShowOpen({QStringLiteral("Load Game"), kSaveFilter, 4100, {}, {}, {}}),
                 std::optional<QString>(QStringLiteral("/tmp/x.sav")));
        QCOMPARE(dialogs.InputBox(QStringLiteral("Name?"), QStringLiteral("New HighScore"), QString()),
                 std::optional<QString>(QStringLiteral("Ann")));
        // Five calls use all five scripted answers, and none falls back to the unscripted
        // defaults.
        QCOMPARE(dialogs.AnswersLeft(), std::size_t(0));
        QCOMPARE(dialogs.UnscriptedCount(), 0);

        // Every call is recorded in call order: index 2 is the second message box, and the flags
        // 4100 are kept exactly as passed.
        const auto& r = dialogs.Requests();
        QCOMPARE(r.size(), 5);
        QCOMPARE(r[0].What, FakeDialogs::Kind::MsgBox);
        QCOMPARE(r[0].Title, QStringLiteral("Save Game"));
        QCOMPARE(r[0].Buttons, MsgBoxButtons::YesNoCancel);
        QCOMPARE(r[0].Icon, MsgBoxIcon::Question);
        QCOMPARE(r[1].What, FakeDialogs::Kind::Save);
        QCOMPARE(r[1].File.Filter, kSaveFilter);
        QCOMPARE(r[3].What, FakeDialogs::Kind::Open);
        QCOMPARE(r[3].File.Flags, 4100);
        QCOMPARE(r[4].What, FakeDialogs::Kind::InputBox);

        // Unscripted: the first button, or cancel.
        QCOMPARE(dialogs.MsgBox(QStringLiteral("x"), MsgBoxButtons::YesNo, MsgBoxIcon::None, QStringLiteral("t")),
                 MsgBoxResult::Yes);
        // Unscripted answers are the first button (Yes for YesNo) or a cancel for the input and
        // file dialogs; each one adds to UnscriptedCount, giving 3.
        QCOMPARE(dialogs.InputBox(QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("d")), std::nullopt);
        QCOMPARE(dialogs.ShowOpen({}), std::nullopt);
        QCOMPARE(dialogs.UnscriptedCount(), 3);
    }
};

// QTEST_MAIN creates the application the dialogs need and runs each private slot in turn.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
