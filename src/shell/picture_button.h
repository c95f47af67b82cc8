// A picture button made of two images in one widget: the raised image lies over the pressed one, as
// the game draws its arrows. The pair itself takes the mouse (the images let it through), so a press
// whose handler hides the raised image keeps the pointer's grab on the pair, and the release comes
// back to the pair wherever it lands. (Were the raised image the widget under the press, hiding it
// would let the window system hand the release to whatever lies beneath.) The window's own names of
// the two images stay on them: imgWarnArUp1 over imgWarnArDn1, and so on.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

namespace gusherton {

class ImageControl;

// A press or release on the pair: the button that changed, those held after it, the keys, and the
// point in the pair's pixels.
struct PictureButtonMouse {
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    QPointF Position;
};

class PictureButtonPair : public QWidget {
    Q_OBJECT

public:
    // The pair named `name` at `geometry` of the parent; the images raisedName and pressedName show the
    // data folder's files raisedFile and pressedFile over the whole pair. The raised image shows.
    PictureButtonPair(const QString& name, const QRect& geometry, const QString& raisedName, const QString& raisedFile,
                      const QString& pressedName, const QString& pressedFile, QWidget* parent);

    ImageControl* Raised() const { return raised_; }
    ImageControl* Pressed() const { return pressed_; }

    // The pressed look (the raised image hidden, uncovering the pressed one) or the raised look.
    void ShowPressed(bool pressed);
    bool PressedShown() const;

    // MouseDown runs on every press on the pair (a double click's second press included); MouseUp on
    // the release of each button pressed on the pair, wherever the pointer then is. Either handler
    // chooses the look with ShowPressed.
    using Handler = std::function<void(const PictureButtonMouse&)>;
    void SetMouseDownHandler(Handler handler) { mouseDown_ = std::move(handler); }
    void SetMouseUpHandler(Handler handler) { mouseUp_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageControl* pressed_ = nullptr;
    ImageControl* raised_ = nullptr;
    Handler mouseDown_;
    Handler mouseUp_;
    Qt::MouseButtons held_;  // the buttons pressed on the pair and not yet released
};

}  // namespace gusherton
