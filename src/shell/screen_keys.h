// The keys a player expects of the program's screens and windows, beyond what each screen sets up:
//
// - Return or Enter presses the push button that has the keyboard focus, in every window. Only when
//   the focus is elsewhere (an amount prompt, a list, a check box, nothing) does the key go on to the
//   window, where the shown screen's default button takes it.
// - In the main window, Alt and a letter press the button of the shown screen whose caption marks
//   that letter, ahead of the menu bar: the menus keep their letters wherever no such button is
//   shown. A button that is hidden, disabled or covered by another control (the enlarged graph, the
//   start-of-turn review) holds no letter at all. Two buttons shown with one letter take the focus
//   in turn, as Qt's own shortcuts do; F10 and Alt alone still reach the menu bar.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QMainWindow;
class QWidget;

namespace gusherton {

// Return, or Enter of the keypad, with nothing else held.
bool IsReturnKey(const QKeyEvent& key);

class ScreenKeys : public QObject {
    Q_OBJECT

public:
    // Watches the application's key events for `window`; `shownScreen` gives the screen now shown
    // in it (null when none).
    ScreenKeys(QMainWindow& window, std::function<QWidget*()> shownScreen);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The buttons of the shown screen that Alt + `key` would press now, in the order they cycle.
    QList<QAbstractButton*> MnemonicButtons(int key) const;

private:
    // Whose an Alt + letter is: none of ours, the shown screen's buttons, or (when only covered buttons
    // hold it) the menu bar's, which may have no such letter either.
    enum class Mnemonic { NotOurs, Buttons, MenuBar };
    Mnemonic Resolve(const QKeyEvent& key) const;
    void PressMnemonic(const QKeyEvent& key);
    bool PressFocusedButton(QObject* watched, const QKeyEvent& key);

    QMainWindow& window_;
    std::function<QWidget*()> shownScreen_;
};

}  // namespace gusherton
