// The Internet setup dialog, opened by the end of the game on a small fake host as Options > Internet
// Setup... opens it, and driven with clicks and keys. The menu entry itself, and a refused setting said
// once beside the main window's own, are in test_end_of_game_on_window.cpp.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "endgame/end_of_game.h"
#include "endgame/support_end_game_rigs.h"
#include "endgame/support_end_of_game_host.h"

using namespace gusherton;

namespace {

// The end of the game on the Internet, on a fake host.
struct SetupRig : testing::SetupRigOn<testing::EndOfGameHost> {
    // The factory builds the host on the transfer that SetupRigOn passes in, with an empty first
    // argument; `end` is taken from the host once it exists, so every helper below works on that
    // one end of the game.
    SetupRig() : SetupRigOn([](HttpTransfer* internet) { return testing::EndOfGameHost("", internet); }) {
        end = rig.EndGame();
    }
    // Returns the dialog only once it is shown on screen. A missing dialog and one that is not
    // exposed in time both give nullptr, so a single null check in a test covers both cases.
    InetSetupWindow* Open() {
        end->OpenInternetSetup();
        InetSetupWindow* w = end->InternetSetup();
        // qWaitForWindowExposed returns false if the window is not exposed within its default
        // timeout.
        if (w != nullptr && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
};

}  // namespace

class TestInetSetupWindow : public QObject {
    Q_OBJECT

private slots:
    // With nothing stored yet, the dialog opens on Default with an empty, disabled address box.
    // The checks cover the title, modality, fixed size, parent and centring before any click is
    // made.
    void FirstUseShowsDefault() {
        SetupRig r;
        InetSetupWindow* w = r.Open();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Internet Setup"));
        QVERIFY(w->isModal());
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->parentWidget(), &r.rig.Window());  // no taskbar entry of its own
        QVERIFY(r.Get<QRadioButton>("Option1")->isChecked());
        QCOMPARE(r.Get<QRadioButton>("Option1")->text(), QStringLiteral("Default"));
        QCOMPARE(r.Get<QRadioButton>("Option2")->text(), QStringLiteral("Proxy Server:"));
        QCOMPARE(r.Get<QLabel>("Label1")->text(), QStringLiteral("Proxy Address:"));
        // Command1 is the default button, so Return presses it wherever the focus is;
        // AProxyNeedsAName relies on this.
        QVERIFY(r.Get<QPushButton>("Command1")->isDefault());
        QVERIFY(!r.AddressEnabled());
        QCOMPARE(r.Get<QLineEdit>("Text1")->text(), QString());
        // Centred on the 1024 x 768 screen.
        QVERIFY(std::abs(w->frameGeometry().center().x() - 512) <= 1);
        // The frame's centre must lie within one pixel of (512, 384), the middle of the 1024 x 768
        // screen, on both axes.
        QVERIFY(std::abs(w->frameGeometry().center().y() - 384) <= 1);
        // The options switch the address.
        r.Click("Option2");
        QVERIFY(r.AddressEnabled());
        r.Click("Option1");
        QVERIFY(!r.AddressEnabled());
        // OK stores the default connection.
        r.Click("Command1");
        QVERIFY(r.Closed());
        QCOMPARE(r.Setting("Proxy"), QStringLiteral("0"));
        QCOMPARE(r.Setting("ProxyAddress"), QStringLiteral("<none>"));
    }

    // Choosing Proxy Server with an empty address and pressing OK brings one exclamation box
    // titled "Proxy". The dialog stays open and nothing is written until the address holds some
    // text.
    void AProxyNeedsAName() {
        SetupRig r;
        r.Open();
        r.Click("Option2");
        r.Click("Command1");
        // Exactly one box request, so the refusal is not shown twice.
        QCOMPARE(r.rig.Dialogs.Requests().size(), qsizetype(1));
        const FakeDialogs::Request& box = r.rig.Dialogs.Requests().front();
        QCOMPARE(box.Text, QStringLiteral("Please provide the name of the proxy server you are using."));
        QCOMPARE(box.Title, QStringLiteral("Proxy"));
        QCOMPARE(int(box.Icon), int(MsgBoxIcon::Exclamation));
        QVERIFY(!r.Closed());
        // Presets do not count as writes, so an empty list means OK wrote nothing at all.
        QVERIFY(r.rig.Settings.Writes().isEmpty());
        // Only blanks are accepted and stored as they are; Enter presses OK.
        r.Type(QStringLiteral("   "));
        // Return goes to the window handle rather than to a control, so the default button answers
        // it.
        QTest::keyClick(r.end->InternetSetup()->windowHandle(), Qt::Key_Return);
        QVERIFY(r.Closed());
        QCOMPARE(r.Setting("Proxy"), QStringLiteral("-1"));
        // Three blanks are stored unchanged and with "-1", so the address is not trimmed before it
        // is checked or saved.
        QCOMPARE(r.Setting("ProxyAddress"), QStringLiteral("   "));
    }

    // Going back to Default stores "0" but leaves the earlier proxy address in the store.
    // Reopening the dialog then shows an empty, disabled address box rather than that address.
    void DefaultKeepsTheStoredAddress() {
        SetupRig r;
        r.Open();
        r.Click("Option2");
        r.Type(QStringLiteral("proxy.test:3128"));
        r.Click("Command1");
        QVERIFY(r.Closed());
        // The second Open reads the values the first OK stored: Option2 checked and the address
        // filled in.
        r.Open();
        QVERIFY(r.Get<QRadioButton>("Option2")->isChecked());
        QVERIFY(r.AddressEnabled());
        QCOMPARE(r.Get<QLineEdit>("Text1")->text(), QStringLiteral("proxy.test:3128"));
        r.Click("Option1");
        QVERIFY(r.Get<QRadioButton>("Option1")->isChecked());
        r.Click("Command1");
        QVERIFY(r.Closed());
        QCOMPARE(r.Setting("Proxy"), QStringLiteral("0"));
        QCOMPARE(r.Setting("ProxyAddress"), QStringLiteral("proxy.test:3128"));
        r.Open();
        QVERIFY(r.Get<QRadioButton>("Option1")->isChecked());
        // The address is still stored (checked just above), yet the box shows nothing while
        // Default is selected.
        QCOMPARE(r.Get<QLineEdit>("Text1")->text(), QString());
        QVERIFY(!r.AddressEnabled());
    }

    // Each way of leaving without OK runs on a fresh rig, with a proxy preset and the fields
    // changed: way 0 clicks Cancel (Command2), way 1 presses Escape, way 2 closes the window. None
    // of them may write, and the presets must read back unchanged.
    void CancelEscapeAndTheCloseBoxStoreNothing() {
        for (int way = 0; way < 3; ++way) {
            SetupRig r;
            r.rig.Settings.Preset(QStringLiteral("Proxy"), QStringLiteral("-1"));
            r.rig.Settings.Preset(QStringLiteral("ProxyAddress"), QStringLiteral("old:80"));
            r.Open();
            // The field is cleared first so that it holds only the newly typed text, not the
            // preset "old:80" with text added to it.
            r.Get<QLineEdit>("Text1")->clear();
            r.Type(QStringLiteral("new:81"));
            r.Click("Option1");
            if (way == 0) r.Click("Command2");
            if (way == 1) QTest::keyClick(r.end->InternetSetup()->windowHandle(), Qt::Key_Escape);
            if (way == 2) r.end->InternetSetup()->close();
            QVERIFY(r.Closed());
            QVERIFY(r.rig.Settings.Writes().isEmpty());
            QCOMPARE(r.Setting("Proxy"), QStringLiteral("-1"));
            QCOMPARE(r.Setting("ProxyAddress"), QStringLiteral("old:80"));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestInetSetupWindow)
#include "test_inet_setup_window.moc"
