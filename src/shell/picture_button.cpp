/*
 * Builds the two-image button pair and passes its mouse presses and releases to the handlers the
 * owner sets. Both images let the mouse through, so the pair itself gets every press and keeps the
 * grab while a handler changes the look. held_ records which buttons were pressed on the pair, and
 * a release reaches the up handler only for a button whose press the pair saw. The look changes
 * only through ShowPressed, which hides or shows the raised image.
 */
#include "shell/picture_button.h"

#include <QMouseEvent>

#include "shell/image_control.h"

namespace gusherton {

namespace {

PictureButtonMouse MouseOf(const QMouseEvent& event) {
    return {event.button(), event.buttons(), event.modifiers(), event.position()};
}

}  // namespace

PictureButtonPair::PictureButtonPair(const QString& name, const QRect& geometry, const QString& raisedName,
                                     const QString& raisedFile, const QString& pressedName, const QString& pressedFile,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    const QRect whole(QPoint(0, 0), geometry.size());
    // The pressed image first, so that the raised one lies above it.
    pressed_ = new ImageControl(pressedName, whole, pressedFile, this);
    raised_ = new ImageControl(raisedName, whole, raisedFile, this);
    for (ImageControl* image : {pressed_, raised_}) image->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only the raised image's visibility changes; the pressed image stays visible beneath it.
void PictureButtonPair::ShowPressed(bool pressed) { raised_->setVisible(!pressed); }

bool PictureButtonPair::PressedShown() const { return raised_->isHidden(); }

void PictureButtonPair::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The bit is set before the handler runs, so the matching release passes even if the handler
    // hides the raised image.
    held_ |= event->button();
    if (mouseDown_) mouseDown_(MouseOf(*event));
}

void PictureButtonPair::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!(held_ & event->button())) return;  // a press that began elsewhere
    held_ &= ~event->button();
    if (mouseUp_) mouseUp_(MouseOf(*event));
}

}  // namespace gusherton
