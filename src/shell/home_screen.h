// The home screen, pctPlaces(0): the company's figures for the month, last month's result, the
// progress chart toward a billion dollars, and the turn's warning with its two browse arrows.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include "shell/screen_style.h"

class QFrame;
class QLabel;

namespace gusherton {

class GameState;
class ChartControl;
class ImageControl;
class LazyChartControl;
class PictureButtonPair;
class QtChartControl;
struct WarningArrowUpdate;

// The frame of the progress chart (a raw picture in the data folder).
inline constexpr const char* kProgressFramePicture = "progressframe.ppm";

class HomeScreen : public QWidget {
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent = nullptr);

    // Rewrites every label, both colour rules and the progress chart from month CurrentMonth.
    void UpdateMainScreen(const GameState& game);

    // The warning label lblMainWarning.
    void SetMainWarning(const QString& text);
    QLabel* MainWarning() const { return lblMainWarning_; }
    // Loads the arrow pictures the update lists, in its order.
    void LoadArrowPictures(const WarningArrowUpdate& update);

    // The value label mainLabel<number> (11..26) and the caption TheLabel(<index>).
    QLabel* Value(int number) const;
    QLabel* Caption(int index) const;
    // The progress chart MSChart8. Its Qt Charts view is built when the chart first shows (from month 2)
    // or when ProgressChart() is first asked for; ProgressChartControl() answers without building it.
    QtChartControl* ProgressChart() const;
    ChartControl* ProgressChartControl() const;
    // The arrow images by name (imgWarnArUp1, imgWarnArDn1, imgWarnArUp2, imgWarnArDn2), and the
    // picture-button pair of each arrow (1 previous, 2 next), which takes the arrow's clicks.
    ImageControl* Arrow(const QString& name) const;
    PictureButtonPair* ArrowPair(int arrow) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* AddCaption(int index, const QString& text, const QRect& geometry);
    QLabel* AddValue(int number, const QRect& geometry, int fontPointSize = 0);
    void SetPreviousMonthShown(bool shown);

    QHash<int, QLabel*> values_;
    QHash<int, QLabel*> captions_;
    QHash<QString, ImageControl*> arrows_;
    PictureButtonPair* arrowPairs_[2] = {nullptr, nullptr};
    QLabel* lblMainWarning_ = nullptr;
    ImageControl* image8_ = nullptr;
    QFrame* rules_[2] = {nullptr, nullptr};
    LazyChartControl* chart_ = nullptr;
};

}  // namespace gusherton
