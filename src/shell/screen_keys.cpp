#include "shell/screen_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace gusherton {

namespace {

// Alt and a letter or digit, nothing else held.
bool IsAltMnemonic(const QKeyEvent& key) {
    const int k = key.key();
    return key.modifiers() == Qt::AltModifier &&
           ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9));
}

// The key a caption's "&" marks (0 for none).
int MnemonicOf(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : static_cast<int>(mnemonic[0].key());
}

// True when the button can be reached: shown, enabled, and not under another control at its centre.
bool Reachable(const QAbstractButton& button) {
    if (!button.isVisible() || !button.isEnabled()) return false;
    QWidget* top = button.window();
    QWidget* hit = top->childAt(button.mapTo(top, button.rect().center()));
    return hit == &button || button.isAncestorOf(hit);
}

QWidget* AsWidget(QObject* object) {
    return object != nullptr && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

}  // namespace

bool IsReturnKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_Enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

ScreenKeys::ScreenKeys(QMainWindow& window, std::function<QWidget*()> shownScreen)
    : QObject(&window), window_(window), shownScreen_(std::move(shownScreen)) {
    qApp->installEventFilter(this);
}

QList<QAbstractButton*> ScreenKeys::MnemonicButtons(int key) const {
    QList<QAbstractButton*> found;
    QWidget* screen = shownScreen_ ? shownScreen_() : nullptr;
    if (screen == nullptr || !screen->isVisible()) return found;
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (MnemonicOf(button->text()) == key && Reachable(*button)) found.append(button);
    }
    return found;
}

ScreenKeys::Mnemonic ScreenKeys::Resolve(const QKeyEvent& key) const {
    if (!IsAltMnemonic(key)) return Mnemonic::NotOurs;
    if (!MnemonicButtons(key.key()).isEmpty()) return Mnemonic::Buttons;
    // A letter that only covered buttons (or those of no screen) hold is the menu bar's, or nobody's:
    // Qt would press such a button, or take the key for ambiguous and only move the focus.
    const QList<QAbstractButton*> all = window_.findChildren<QAbstractButton*>();
    const bool heldElsewhere = std::any_of(all.begin(), all.end(), [&key](const QAbstractButton* button) {
        return button->isVisible() && button->isEnabled() && MnemonicOf(button->text()) == key.key();
    });
    if (!heldElsewhere) return Mnemonic::NotOurs;
    return Mnemonic::MenuBar;
}

void ScreenKeys::PressMnemonic(const QKeyEvent& key) {
    const QList<QAbstractButton*> buttons = MnemonicButtons(key.key());
    if (buttons.size() == 1) {
        buttons.front()->animateClick();
        return;
    }
    if (buttons.size() > 1) {
        // One letter, several buttons: each press gives the next one the focus, without pressing it.
        const auto focused = std::find_if(buttons.begin(), buttons.end(),
                                          [](const QAbstractButton* button) { return button->hasFocus(); });
        QAbstractButton* next =
            focused == buttons.end() || focused + 1 == buttons.end() ? buttons.front() : *(focused + 1);
        next->setFocus(Qt::ShortcutFocusReason);
        window_.setAttribute(Qt::WA_KeyboardFocusChange);
        return;
    }
    // The menu bar's own letter opens its menu with the first entry lit, as a press of it does.
    QMenuBar* bar = window_.menuBar();
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || !action->isEnabled() || MnemonicOf(action->text()) != key.key()) continue;
        bar->setActiveAction(action);
        if (QMenu* menu = action->menu()) {
            for (QAction* entry : menu->actions()) {
                if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                    menu->setActiveAction(entry);
                    break;
                }
            }
        }
        return;
    }
}

bool ScreenKeys::PressFocusedButton(QObject* watched, const QKeyEvent& key) {
    if (!IsReturnKey(key)) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->hasFocus() || !button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
}

bool ScreenKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    QWidget* widget = AsWidget(watched);
    if (widget == nullptr) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && PressFocusedButton(watched, key)) return true;
    if (widget->window() != &window_ || Resolve(key) == Mnemonic::NotOurs) return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken here, the key is no shortcut of Qt's: it comes back as a key press, handled below.
        event->accept();
        return true;
    }
    PressMnemonic(key);
    return true;
}

}  // namespace gusherton
