// pctMainMenu: the column of ten picture buttons at the left edge of the main window, with the
// raised (lit) image imgButtonUp(i) and the pressed image imgButtonDown(i) of each button.
//
// The box takes every mouse event over it and hands it to the main window's handler of the control
// the event belongs to. A press is held by the control it began on (a raised image, a pressed image
// or the menu picture itself) until every button is released: moves and releases in between go to
// that control, wherever the pointer is and even when the control has been hidden meanwhile. Without
// a press, a move belongs to the topmost shown control under the pointer (raised images lie above
// pressed ones, both above the picture).
#pragma once

#include <QWidget>
#include <array>

#include "shell/mouse_buttons.h"

namespace gusherton {

class ImageControl;
class MainWindow;

inline constexpr int kMenuButtonCount = 10;
inline constexpr int kMenuRowHeight = 44;

class MainMenuBox : public QWidget {
    Q_OBJECT

public:
    MainMenuBox(MainWindow& window, QWidget* parent);

    ImageControl* ButtonUp(int index) const;
    ImageControl* ButtonDown(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Part { None, Picture, Up, Down };
    struct Control {
        Part What = Part::None;
        int Index = 0;
    };
    Control ControlAt(const QPoint& point) const;
    // The point in the control's own coordinates.
    QPointF Local(const Control& control, const QPointF& point) const;
    void Move(const Control& control, int buttons, int shift, const QPointF& point);

    MainWindow& window_;
    QPixmap picture_;  // the menu's picture, read when it is first painted
    bool pictureRead_ = false;
    std::array<ImageControl*, kMenuButtonCount> up_{};
    std::array<ImageControl*, kMenuButtonCount> down_{};
    Control held_;
};

}  // namespace gusherton
