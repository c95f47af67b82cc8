/*
 * Edits the stored proxy choice for transfers with the high-score server: either the default
 * connection or a named proxy with its address. Form_Load reads the stored "Proxy" and
 * "ProxyAddress" settings into the two options and the address box, then shows the dialog centred
 * on the screen. Either option becoming selected enables the address box only for the proxy
 * choice. OK checks that a proxy has an address, writes the settings, runs `refused` if any write
 * failed, and closes the dialog. Cancel just closes it.
 */
#include "endgame/inet_setup_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "endgame/score_protocol.h"
#include "platform/dialogs.h"
#include "platform/screen_probe.h"
#include "platform/settings_store.h"
#include "platform/window_frames.h"

namespace gusherton {

namespace {

const QString kProxyKey = QStringLiteral("Proxy");
const QString kProxyAddressKey = QStringLiteral("ProxyAddress");

}  // namespace

InetSetupWindow::InetSetupWindow(QWidget* parent, SettingsStore& settings, Dialogs& dialogs, const ScreenProbe* screen,
                                 std::function<void()> refused)
    : QDialog(parent, kFixedDialogFrame),
      settings_(settings),
      dialogs_(dialogs),
      screen_(screen),
      refused_(std::move(refused)) {
    setObjectName(QStringLiteral("frmInetSetup"));
    setWindowTitle(QStringLiteral("Internet Setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(321, 129);

    option1_ = new QRadioButton(QStringLiteral("Default"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(16, 12, 120, 20);
    option2_ = new QRadioButton(QStringLiteral("Proxy Server:"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(16, 36, 120, 20);
    // A click counts on the option's circle and text only: each is as wide as what it shows.
    for (QRadioButton* option : {option1_, option2_}) option->resize(option->sizeHint().width(), 20);
    label1_ = new QLabel(QStringLiteral("Proxy Address:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(36, 62, 90, 20);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(128, 60, 177, 22);
    text1_->setMaxLength(32767);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(128, 94, 81, 25);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(224, 94, 81, 25);
    cancel->setAutoDefault(false);

    // The default option is checked before the toggled signals are connected, so EnableAddress is
    // called directly to disable the address box.
    option1_->setChecked(true);
    EnableAddress();
    // However an option becomes selected, the address follows it.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option1_Click();
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option2_Click();
    });
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void InetSetupWindow::Form_Load() {
    const std::optional<double> proxy = ReadPlainNumber(settings_.GetSetting(kProxyKey, QStringLiteral("0")).trimmed());
    // Only a stored -1 selects the proxy and loads its address. A missing, unreadable or other
    // value selects the default connection.
    if (proxy && *proxy == -1) {
        option2_->setChecked(true);
        text1_->setText(settings_.GetSetting(kProxyAddressKey, QString()));
    } else {
        option1_->setChecked(true);
    }
    EnableAddress();
    if (screen_ != nullptr) {
        // The dialog is placed once before it is shown, so it appears roughly centred. It is
        // placed again after show, when the real frame size is known.
        move((screen_->ScreenWidth() - frameGeometry().width()) / 2,
             (screen_->ScreenHeight() - frameGeometry().height()) / 2);
    }
    show();
    if (screen_ != nullptr) {
        // Once shown the frame is known: centre the whole window.
        move((screen_->ScreenWidth() - frameGeometry().width()) / 2,
             (screen_->ScreenHeight() - frameGeometry().height()) / 2);
    }
}

void InetSetupWindow::EnableAddress() {
    const bool proxy = option2_->isChecked();
    label1_->setEnabled(proxy);
    text1_->setEnabled(proxy);
}

void InetSetupWindow::Option1_Click() { EnableAddress(); }

void InetSetupWindow::Option2_Click() { EnableAddress(); }

void InetSetupWindow::Command1_Click() {
    // A proxy without an address leaves the dialog open after the message, and nothing is written.
    if (option2_->isChecked() && text1_->text().isEmpty()) {
        dialogs_.MsgBox(QStringLiteral("Please provide the name of the proxy server you are using."), MsgBoxButtons::Ok,
                        MsgBoxIcon::Exclamation, QStringLiteral("Proxy"));
        return;
    }
    bool written = true;
    if (option1_->isChecked()) {
        // Choosing the default connection writes only "Proxy", so any stored address is left in
        // place.
        written = settings_.SaveSetting(kProxyKey, QStringLiteral("0"));
    } else {
        written = settings_.SaveSetting(kProxyKey, QStringLiteral("-1"));
        // Both writes are always attempted, and written ends false if either one fails.
        written = settings_.SaveSetting(kProxyAddressKey, text1_->text()) && written;
    }
    // The dialog closes with accept even after a failed write. `refused` is only a notice of the
    // failure.
    if (!written && refused_) refused_();
    accept();
}

void InetSetupWindow::Command2_Click() { reject(); }

}  // namespace gusherton
