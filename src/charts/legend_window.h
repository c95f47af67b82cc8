// frmLegend: the floating legend of the enlarged graph, a small fixed tool window above the other
// windows, kept out of the task bar, with the six rows of the graph screen's legend (a colour swatch
// lblBlkLegend(r) and a text lblLegend(r)). The graph screen fills and places it; its rows pass their
// releases on. The close box destroys the window; the screen makes it again when it next needs it.
//
// On X11 the window goes exactly where it is placed and stays on top. Under Wayland Qt can neither
// place a top-level window nor keep it above others: it opens where the compositor puts it, as a
// transient of the main window.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace gusherton {

struct LegendWindowPlace;

class LegendWindow : public QWidget {
    Q_OBJECT

public:
    explicit LegendWindow(QWidget* mainWindow);

    QLabel* Text(int row) const { return lblLegend_[static_cast<size_t>(row)]; }
    QLabel* Swatch(int row) const { return lblBlkLegend_[static_cast<size_t>(row)]; }
    // Rows whose text shows (the widget's own flag).
    int VisibleRows() const;
    // The window's frame margins as the window system draws them (0 before it is first shown, or
    // without a window manager).
    struct Margins {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        friend bool operator==(const Margins&, const Margins&) = default;
    };
    Margins FrameMargins() const;
    // Puts the outer frame and the client size where the place says; keepLeft leaves the left edge.
    void ApplyPlace(const LegendWindowPlace& place, bool keepLeft);
    // Called when the window system reports a frame other than the one the last place was made with
    // (a window manager frames the window only once it is shown), so the place can be made again.
    void SetFrameChangedHandler(std::function<void()> handler) { frameChanged_ = std::move(handler); }

    // A release on a row (row 0..5, button the released button's mask, mouse_buttons.h).
    void SetRowClickHandler(std::function<void(int row, int button)> handler) { rowClick_ = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 6> lblBlkLegend_{};
    std::array<QLabel*, 6> lblLegend_{};
    std::function<void(int, int)> rowClick_;
    std::function<void()> frameChanged_;
    Margins placedWith_;
};

// The legend's text font: "Courier New" 9.75 pt bold, which is Liberation Mono bold at 13 pixels.
QFont LegendFont();
// The swatch colours of rows 0..5, also the colours of the graph's series 1..6.
QColor LegendColour(int row);

// One legend row of `parent`, as the graph screen and the legend window both show it: the swatch
// lblBlkLegend(row) (25 x 17, boxed, in the row's colour) at `swatchAt` and the white text lblLegend(row)
// (273 x 17) at `textAt`, both hidden, their events watched by `filter`.
struct LegendRowLabels {
    QLabel* Swatch;
    QLabel* Text;
};
LegendRowLabels MakeLegendRow(QWidget& parent, int row, QPoint swatchAt, QPoint textAt, QObject* filter);

}  // namespace gusherton
