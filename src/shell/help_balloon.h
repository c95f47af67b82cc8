// The help balloon: a right click on a control zooms an outline from the mouse pointer to a fixed
// rectangle of the window, then shows a box with the control's help text there (pctHelp with its
// label lblHelp). A click on the box closes it. A newer request restarts the zoom from the pointer and
// an older one never shows its balloon.
#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/clock.h"

namespace gusherton {

class HelpBalloon : public QObject {
    Q_OBJECT

public:
    static constexpr int kZoomSteps = 20;
    static constexpr int kStepMilliseconds = 15;

    // window: the main window, parent of the balloon. screenAt(place): the screen pctPlaces(place);
    // currentPlace(): the screen in view. The zoom outline of each screen lies on that screen.
    HelpBalloon(QWidget* window, const Clock& clock, std::function<QWidget*(int)> screenAt,
                std::function<int()> currentPlace, QObject* parent = nullptr);

    // Starts a request: shows message at (x, y, width, height) of the window once the zoom from the
    // pointer has run. Width and height above 12.
    void DisplayHelp(const QString& message, double x, double y, double width, double height);
    // The same, with the pointer's position given in the current screen's coordinates.
    void DisplayHelpFrom(QPoint start, const QString& message, double x, double y, double width, double height);

    // Closes the balloon (a click on it, or an action that closes it first). A running zoom goes on.
    void Close();

    // The balloon's text font: bold, 10 pixels, narrow enough that every text wraps into the lines its
    // rectangle was sized for (heights are reckoned at 13 pixels a line; these lines are 11 apart).
    static QFont HelpFont();

    QFrame* pctHelp() const { return box_; }
    QLabel* lblHelp() const { return text_; }
    // False from the start of a request's zoom until its balloon is shown.
    bool HelpShown() const { return helpShown_; }
    bool Zooming() const { return step_ > 0; }
    int ZoomStep() const { return step_; }
    // The zoom outline of a screen (created on first use), shpDispHelp(place).
    QFrame* ZoomShape(int place);

    // One tick of the zoom's pacing timer; tests call it after moving the fake clock on.
    void Tick();

signals:
    // A request's zoom has completed and its balloon is shown.
    void BalloonShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveStep();
    void Complete();

    QWidget* window_;
    const Clock& clock_;
    std::function<QWidget*(int)> screenAt_;
    std::function<int()> currentPlace_;
    QFrame* box_;
    QLabel* text_;
    QTimer timer_;
    std::map<int, QPointer<QFrame>> shapes_;
    bool helpShown_ = false;
    int step_ = 0;  // 0 idle, 1..20 the step that is running
    std::int64_t stepStart_ = 0;
    QPointF start_;
    QRectF target_;
    QString message_;
};

}  // namespace gusherton
