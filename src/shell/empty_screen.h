// The page shown in the place of a screen that this build does not have: its name, a Close button
// and a Toggle Main Menu button, so the main menu can open it and the player can leave it. As on
// every screen, the Close button of screen n is cmdClose(n - 1).
#pragma once

#include <QWidget>

class QPushButton;

namespace gusherton {

class MainWindow;

class EmptyScreen : public QWidget {
    Q_OBJECT

public:
    EmptyScreen(MainWindow& window, int place, const QString& title, QWidget* parent = nullptr);

    QPushButton* CloseButton() const { return close_; }
    QPushButton* ToggleButton() const { return toggle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QPushButton* close_ = nullptr;
    QPushButton* toggle_ = nullptr;
};

// The name of screen `place` 1..9 as the main menu's buttons read.
QString ScreenTitle(int place);

}  // namespace gusherton
