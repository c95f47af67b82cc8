// frmInetSetup, the Internet setup dialog: whether the transfers with the high-score server go through
// the system's default connection or a named proxy server. It only stores the choice ("Proxy" "0" or
// "-1", and "ProxyAddress" with "-1"); the high-score window applies it each time it opens.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gusherton {

class Dialogs;
class ScreenProbe;
class SettingsStore;

class InetSetupWindow : public QDialog {
    Q_OBJECT

public:
    // A modal dialog over parent (so it has no taskbar entry of its own), deleted when closed.
    // `refused` runs when OK's choice could not be written to the store (the dialog closes all the same).
    InetSetupWindow(QWidget* parent, SettingsStore& settings, Dialogs& dialogs, const ScreenProbe* screen,
                    std::function<void()> refused);

    // Reads the stored choice, centres the dialog on the screen and shows it modally.
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void EnableAddress();

    SettingsStore& settings_;
    Dialogs& dialogs_;
    const ScreenProbe* screen_;
    std::function<void()> refused_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
};

}  // namespace gusherton
