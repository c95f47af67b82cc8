// A label that takes its own presses and releases (a plain label lets them through to what lies
// beneath, so a click on a label inside a county box would reach the box a second time).
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace gusherton {

class MouseLabel : public QLabel {
    Q_OBJECT

public:
    using Handler = std::function<void(QMouseEvent*)>;
    MouseLabel(const QString& name, const QString& text, const QRect& geometry, QWidget* parent)
        : QLabel(text, parent) {
        setObjectName(name);
        setGeometry(geometry);
    }
    void SetMouseDownHandler(Handler handler) { down_ = std::move(handler); }
    void SetMouseUpHandler(Handler handler) { up_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (down_) down_(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (up_) up_(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    Handler down_;
    Handler up_;
};

}  // namespace gusherton
