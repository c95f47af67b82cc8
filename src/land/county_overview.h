// The county overview, pctPlaces(6): the six counties side by side, each a box with its picture, its
// name and eight figures about its plots. A click anywhere in a box opens that county on the
// land-plot screen.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace gusherton {

class MouseLabel;
class ScreenHost;

// One county box, pctCounties(index): the county picture behind its labels.
class CountyBox : public QWidget {
    Q_OBJECT

public:
    // Laid over the county picture, so the figures read on any colour of land.
    static inline const QColor kVeil{10, 12, 16, 150};

    CountyBox(ScreenHost& host, int index, QWidget* parent);
    // Every release on the box, with its button's bits (mouse_buttons.h).
    std::function<void(int button)> MouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ScreenHost& host_;
    int index_;
};

class CountyOverviewScreen : public QWidget {
    Q_OBJECT

public:
    // `openCounty` opens county 1..6 on the land-plot screen.
    CountyOverviewScreen(ScreenHost& host, std::function<void(int county)> openCounty, QWidget* parent = nullptr);

    // A release on county box `index` (or on its labels): opens county index + 1 unless the right
    // button (bit 2) was released.
    void pctCounties_MouseUp(int index, int button);

    // Rewrites every box's name and figures from the game.
    void UpdateCountiesScreen();
    // The county pictures were drawn again: every box repaints its own.
    void RepaintCountyPictures();

    QPushButton* CloseButton() const { return close_; }
    CountyBox* Box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    // The value label `name` ("lblPlotPrice") of box `index`.
    QLabel* Value(const char* name, int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenHost& host_;
    std::function<void(int county)> openCounty_;
    std::array<CountyBox*, 6> boxes_{};
    std::array<std::array<MouseLabel*, 9>, 6> values_{};  // the name, then the eight figures
    QPushButton* close_ = nullptr;
    QPushButton* toggle_ = nullptr;
};

}  // namespace gusherton
