/*
 * Runs a help request in two stages. DisplayHelp or DisplayHelpFrom records the start point, the
 * target rectangle and the message; MoveStep then grows an outline frame on the current screen,
 * one twentieth of the way per step. A single-shot timer calls Tick, which checks the elapsed time
 * on the injected clock before it advances a step. After the last step, Complete hides the outline
 * and shows the box and label with the message. The event filter closes the box on a mouse
 * release; closing leaves any zoom in progress running.
 */
#include "shell/help_balloon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace gusherton {

HelpBalloon::HelpBalloon(QWidget* window, const Clock& clock, std::function<QWidget*(int)> screenAt,
                         std::function<int()> currentPlace, QObject* parent)
    : QObject(parent),
      window_(window),
      clock_(clock),
      screenAt_(std::move(screenAt)),
      currentPlace_(std::move(currentPlace)),
      box_(new QFrame(window)),
      text_(new QLabel(box_)) {
    box_->setObjectName(QStringLiteral("pctHelp"));
    box_->setFrameShape(QFrame::Box);
    box_->setLineWidth(1);
    box_->setAutoFillBackground(true);
    QPalette palette = box_->palette();
    // With autoFillBackground set, the box paints itself in the palette's tooltip colour.
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    box_->setPalette(palette);
    box_->hide();

    text_->setObjectName(QStringLiteral("lblHelp"));
    text_->setFont(HelpFont());
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label lets the box's fill show through and sits 4 pixels in from the box's top-left
    // corner.
    text_->setAttribute(Qt::WA_TranslucentBackground);
    text_->move(4, 4);

    // Both widgets are filtered, because a release over the label is delivered to the label and
    // not to the box.
    box_->installEventFilter(this);
    text_->installEventFilter(this);

    timer_.setSingleShot(true);
    // Single-shot: each step restarts the timer itself, and Tick re-arms it for any remainder.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HelpBalloon::Tick);
}

QFont HelpBalloon::HelpFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

QFrame* HelpBalloon::ZoomShape(int place) {
    // operator[] stores a null QPointer for a place seen for the first time. A QPointer also turns
    // null once its frame is deleted along with its parent screen, and the frame is then built
    // again.
    QPointer<QFrame>& shape = shapes_[place];
    if (shape == nullptr) {
        QWidget* screen = screenAt_ ? screenAt_(place) : nullptr;
        // The parent is the same widget that DisplayHelp maps the pointer into, so the outline and
        // the start point share coordinates.
        shape = new QFrame(screen != nullptr ? screen : window_);
        shape->setObjectName(QStringLiteral("shpDispHelp(%1)").arg(place));
        shape->setFrameShape(QFrame::Box);
        shape->setLineWidth(1);
        // Clicks pass through the outline to the controls beneath it.
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->hide();
    }
    return shape;
}

void HelpBalloon::DisplayHelp(const QString& message, double x, double y, double width, double height) {
    const int place = currentPlace_ ? currentPlace_() : 0;
    QWidget* screen = screenAt_ ? screenAt_(place) : nullptr;
    const QPoint pointer = QCursor::pos();
    const QPoint start = screen != nullptr ? screen->mapFromGlobal(pointer) : window_->mapFromGlobal(pointer);
    DisplayHelpFrom(start, message, x, y, width, height);
}

void HelpBalloon::DisplayHelpFrom(QPoint start, const QString& message, double x, double y, double width,
                                  double height) {
    // A newer request replaces the one running: the older one never shows its balloon.
    timer_.stop();
    start_ = QPointF(start);
    target_ = QRectF(x, y, width, height);
    message_ = message;
    QFrame* shape = ZoomShape(currentPlace_ ? currentPlace_() : 0);
    // The outline starts as a zero-size box at the pointer, and step 1 is drawn at once, without
    // waiting for the timer.
    shape->setGeometry(start.x(), start.y(), 0, 0);
    shape->show();
    shape->raise();
    helpShown_ = false;
    step_ = 1;
    MoveStep();
}

void HelpBalloon::MoveStep() {
    // The start time of each step is recorded so that Tick can check that a full 15 ms has passed
    // on the clock.
    stepStart_ = clock_.MillisecondsSinceStart();
    // Linear interpolation, with the size growing from zero. Going from (100, 100) towards (6,
    // 272, 483, 25), step 10 has f = 0.5 and gives a 242 by 13 outline at (53, 186).
    const double f = static_cast<double>(step_) / kZoomSteps;
    const double left = start_.x() + (target_.x() - start_.x()) * f;
    const double top = start_.y() + (target_.y() - start_.y()) * f;
    QFrame* shape = ZoomShape(currentPlace_ ? currentPlace_() : 0);
    shape->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                       static_cast<int>(std::lround(target_.width() * f)),
                       static_cast<int>(std::lround(target_.height() * f)));
    shape->show();
    shape->raise();
    timer_.start(kStepMilliseconds);
}

void HelpBalloon::Tick() {
    // An idle balloon ignores the tick, including a call that comes after Complete.
    if (step_ == 0) return;
    const std::int64_t elapsed = clock_.MillisecondsSinceStart() - stepStart_;
    if (elapsed < kStepMilliseconds) {  // the step is not over yet: wait for the rest of it
        // A timer that fires early by the clock waits out the rest: after 6 ms it is re-armed for
        // 9. The balloon therefore appears no sooner than 20 * 15 = 300 ms after the request.
        timer_.start(static_cast<int>(kStepMilliseconds - elapsed));
        return;
    }
    if (step_ == kZoomSteps) {
        Complete();
        return;
    }
    ++step_;
    MoveStep();
}

void HelpBalloon::Complete() {
    // step_ is cleared first, so Zooming already reads false when BalloonShown is emitted.
    step_ = 0;
    timer_.stop();
    ZoomShape(currentPlace_ ? currentPlace_() : 0)->hide();
    helpShown_ = true;
    const QRect rect(static_cast<int>(std::lround(target_.x())), static_cast<int>(std::lround(target_.y())),
                     static_cast<int>(std::lround(target_.width())), static_cast<int>(std::lround(target_.height())));
    box_->setGeometry(rect);
    // The label takes 12 pixels off the width and height, clamped at zero: a 483 by 25 balloon
    // gets a 471 by 13 label.
    text_->setGeometry(4, 4, std::max(0, rect.width() - 12), std::max(0, rect.height() - 12));
    text_->setText(message_);
    box_->show();
    box_->raise();
    emit BalloonShown();
}

// Only the box is hidden; step_ and the timer are left alone.
void HelpBalloon::Close() { box_->hide(); }

bool HelpBalloon::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == box_ || watched == text_) && event->type() == QEvent::MouseButtonRelease) {
        Close();  // pctHelp_Click and lblHelp_Click
        // The release is consumed, so neither widget handles it further.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gusherton
