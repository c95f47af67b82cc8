// The legend window as the graph screen keeps it: made when first needed (and again after its close
// box destroyed it), filled from the screen's own legend rows, placed beside the main window, shown
// and hidden, and taken away and brought back with the main window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "charts/legend_window.h"
#include "charts/legend_window_place.h"

class QWidget;

namespace gusherton {

class FloatingLegend : public QObject {
    Q_OBJECT

public:
    // Watches `mainWindow`, which must outlive it. rowClick takes a release on a row of the window (row 0..5, the
    // button mask); stillWanted says whether the window belongs on the screen when the main window comes back (the
    // graph still enlarged or in its review).
    FloatingLegend(QWidget& mainWindow, std::function<void(int row, int button)> rowClick,
                   std::function<bool()> stillWanted);
    ~FloatingLegend() override;
    FloatingLegend(const FloatingLegend&) = delete;
    FloatingLegend& operator=(const FloatingLegend&) = delete;

    // Rows 0 .. drawnRows - 1 with their texts, the others hidden, and the window placed for them;
    // keepLeft leaves its left edge where it is. Makes the window when there is none.
    void Fill(const std::array<QString, kLegendRows>& texts, int drawnRows, bool keepLeft);
    // Fill must have made the window first. The main window keeps the keyboard.
    void Show();
    // Hidden by the program: it stays hidden when the main window comes back.
    void Hide();
    // The window while it exists (its close box destroys it).
    LegendWindow* Window() const { return window_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(bool keepLeft);

    QWidget& mainWindow_;
    std::function<void(int, int)> rowClick_;
    std::function<bool()> stillWanted_;
    QPointer<LegendWindow> window_;
    bool hiddenWithMainWindow_ = false;
    bool awaitsMainWindow_ = false;  // to be shown once the main window is on the screen again
};

}  // namespace gusherton
