/*
 * Draws the main menu's picture and sends every mouse event over it to the main window's handler
 * for the control it belongs to, by hit-testing the button images the box owns instead of letting
 * them take events. ControlAt picks the control, Local turns the point into that control's
 * coordinates, and held_ keeps the control of a press until all buttons are up. Presses are
 * reported only for raised images, moves only for the picture and pressed images, and releases on
 * either kind of image go to imgButtonUp_MouseUp.
 */
#include "shell/main_menu.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/data_folder.h"
#include "platform/missing_pictures.h"
#include "shell/image_control.h"
#include "shell/main_window.h"

namespace gusherton {

namespace {

// The size of the menu picture; the box sits at the client area's top-left corner.
constexpr int kMenuWidth = 204;
constexpr int kMenuHeight = 444;
constexpr int kButtonWidth = 200;
// Filled under the picture, so any part the picture does not cover, or the whole box when it
// cannot be read, shows this colour.
const QColor kEdge{8, 9, 11};

// Example: button 3 starts at y = 132 and is 43 high; button 9 starts at 396 and is 44 high,
// ending at 440 inside the 444-high box.
QRect ButtonRect(int index) {
    // Buttons 0 to 8 leave the menu picture's groove below them; the last one reaches its bottom.
    return QRect(0, kMenuRowHeight * index, kButtonWidth, index == kMenuButtonCount - 1 ? 44 : 43);
}

}  // namespace

MainMenuBox::MainMenuBox(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("pctMainMenu"));
    setGeometry(0, 0, kMenuWidth, kMenuHeight);
    // Moves arrive without a button held, so the picture and the pressed images can report the
    // pointer passing over them.
    setMouseTracking(true);
    // Pressed images first, so that the raised ones lie above them.
    for (int i = 0; i < kMenuButtonCount; ++i) {
        down_[static_cast<std::size_t>(i)] = new ImageControl(QStringLiteral("imgButtonDown(%1)").arg(i), ButtonRect(i),
                                                              QStringLiteral("menubutton%1down.png").arg(i), this);
    }
    for (int i = 0; i < kMenuButtonCount; ++i) {
        up_[static_cast<std::size_t>(i)] = new ImageControl(QStringLiteral("imgButtonUp(%1)").arg(i), ButtonRect(i),
                                                            QStringLiteral("menubutton%1lit.png").arg(i), this);
    }
    for (int i = 0; i < kMenuButtonCount; ++i) {
        for (ImageControl* image : {up_[static_cast<std::size_t>(i)], down_[static_cast<std::size_t>(i)]}) {
            // The images never take mouse events themselves; the box decides which one is under
            // the pointer in ControlAt, so a press stays with the box even over an image.
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Only the picture shows at first; each image is read from its file when it is first
            // shown.
            image->hide();
        }
    }
}

ImageControl* MainMenuBox::ButtonUp(int index) const {
    // Null for an index outside 0..9.
    return index >= 0 && index < kMenuButtonCount ? up_[static_cast<std::size_t>(index)] : nullptr;
}

ImageControl* MainMenuBox::ButtonDown(int index) const {
    return index >= 0 && index < kMenuButtonCount ? down_[static_cast<std::size_t>(index)] : nullptr;
}

void MainMenuBox::paintEvent(QPaintEvent*) {
    // The picture is read once, on the first paint; a failed read is reported once and leaves
    // picture_ empty, so only the edge colour is drawn.
    if (!pictureRead_) {
        pictureRead_ = true;
        const QString path = DataFilePath(QStringLiteral("mainmenu.png"));
        if (!picture_.load(path)) ReportMissingPicture(path);
    }
    QPainter painter(this);
    painter.fillRect(rect(), kEdge);
    painter.drawPixmap(0, 0, picture_);
}

MainMenuBox::Control MainMenuBox::ControlAt(const QPoint& point) const {
    // Raised images are checked first because they lie above the pressed ones; hidden images never
    // match.
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ImageControl* image = up_[static_cast<std::size_t>(i)];
        if (!image->isHidden() && image->geometry().contains(point)) return {Part::Up, i};
    }
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const ImageControl* image = down_[static_cast<std::size_t>(i)];
        if (!image->isHidden() && image->geometry().contains(point)) return {Part::Down, i};
    }
    // Any point no shown image covers belongs to the picture, points outside the box included; the
    // index is then unused.
    return {Part::Picture, 0};
}

QPointF MainMenuBox::Local(const Control& control, const QPointF& point) const {
    // Subtracts the image's position in the box: a point at (10, 140) over button 3 becomes (10,
    // 8).
    if (control.What == Part::Up) return point - QPointF(ButtonUp(control.Index)->pos());
    if (control.What == Part::Down) return point - QPointF(ButtonDown(control.Index)->pos());
    return point;
}

void MainMenuBox::Move(const Control& control, int buttons, int shift, const QPointF& point) {
    const QPointF at = Local(control, point);
    // The window's handlers take single-precision coordinates.
    const auto x = static_cast<float>(at.x());
    const auto y = static_cast<float>(at.y());
    switch (control.What) {
        case Part::Picture: window_.pctMainMenu_MouseMove(buttons, shift, x, y); break;
        case Part::Down: window_.imgButtonDown_MouseMove(control.Index, buttons, shift, x, y); break;
        case Part::Up:  // the raised images do nothing on a move
        case Part::None: break;
    }
}

void MainMenuBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPointF point = event->position();
    // Another button pressed during a held press does not move the press to another control.
    if (held_.What == Part::None) held_ = ControlAt(point.toPoint());
    // Only a press on a raised image is reported; a press on the picture or a pressed image is
    // held but tells the window nothing.
    if (held_.What == Part::Up) {
        const QPointF at = Local(held_, point);
        window_.imgButtonUp_MouseDown(held_.Index, ButtonBits(event->button()), ShiftBits(event->modifiers()),
                                      static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

void MainMenuBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const int buttons = ButtonBits(event->buttons());
    // During a press the move goes to the held control even after the pointer has left it, in that
    // control's coordinates, which can then be negative or beyond its size.
    const Control control = held_.What != Part::None ? held_ : ControlAt(event->position().toPoint());
    Move(control, buttons, ShiftBits(event->modifiers()), event->position());
}

void MainMenuBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Only the release of a press that began on the menu acts.
    const Control control = held_;
    // The press ends before the action runs: the action may open message boxes and let events run.
    if (ButtonBits(event->buttons()) == 0) held_ = {};
    // Buttons still down after this release keep held_, so each release of a several-button press
    // reaches the same image.
    if (control.What == Part::Up || control.What == Part::Down) {
        const QPointF at = Local(control, event->position());
        // A release on a pressed image goes to the raised image's handler as well, with the same
        // index.
        window_.imgButtonUp_MouseUp(control.Index, ButtonBits(event->button()), ShiftBits(event->modifiers()),
                                    static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

}  // namespace gusherton
