// The land-plot screen, pctPlaces(7): one county as a map of its plots in one of five map types, the
// selected plot's name, status and figures, and the four land operations (survey, purchase, drill
// wells, sell) with their selection modes (single, multiple, all plots), total, OK and Cancel.
//
// The map: the whole county is painted into the back buffer pctBackDC (576 x 520) at cell size 4; the
// front image of pctLandPlot (408 x 328) holds a copy of it with the plot outlines, and every
// selection or mark restores the plots it touches from the back buffer and outlines them again. A
// repaint of pctLandPlot only shows the front image. The rules of the operations are the land orders'
// (orders/land.h); the screen draws and writes labels.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "orders/land.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gusherton {

class ImageControl;
class MouseLabel;
class ScreenHost;
struct PixelSurface;

// pctLandPlot: shows the front image; its releases are the map's clicks.
class LandPlotMap : public QWidget {
    Q_OBJECT

public:
    explicit LandPlotMap(QWidget* parent);
    // The map's picture, made (black) when first asked for: a hidden screen's map costs nothing.
    QImage& Front();
    const QImage& Front() const { return const_cast<LandPlotMap*>(this)->Front(); }
    std::function<void(int button, float x, float y)> MouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage front_;
};

class LandPlotScreen : public QWidget {
    Q_OBJECT

public:
    explicit LandPlotScreen(ScreenHost& host, QWidget* parent = nullptr);

    // --- Opening a county and the map -------------------------------------------------------------
    // Opens county `county` (1..6; any other number opens nothing): its map on the survey map type,
    // plot 1 selected, shown in place of the county overview with its figures and its sound.
    void OpenCounty(int county);
    void optMap_MouseUp(int index, int button);
    // The Part's paint of the whole map: the back buffer copied into the front image and every outline
    // drawn over it, then shown.
    void RedrawMap();
    // The back buffer painted again in MapType (after a turn), the map redrawn, the figures written.
    void RefreshAfterTurn();
    void UpdateLandPlotScreen();

    // --- Selection and operations -----------------------------------------------------------------
    void pctLandPlot_MouseUp(int button, float x, float y);
    void optSelectPlot_MouseUp(int index, int button);
    void OpenOperation(int16_t operation);  // the four options' clicks
    void txtDrillWellPrompt_Change();
    void cmdLPOK_Click();
    void cmdLPCancel_Click();
    void cmdSelDiffCounty_Click();
    // After every month played: the running totals of the marked plots start afresh.
    void MonthPlayed();

    // The open operation (PlotOperationCode: 0 none, 1 survey, 2 purchase, 3 drill, 4 sell).
    int16_t Operation() const { return operation_; }
    // The running totals of the plots marked for survey, purchase and sale.
    const orders::MarkedTotals& MarkedTotals() const { return totals_; }
    // The back buffer, made (black) when first asked for.
    const QImage& BackBuffer() const { return const_cast<LandPlotScreen*>(this)->Back(); }
    const QImage& FrontImage() const;
    QPushButton* CloseButton() const { return close_; }
    QLabel* WarningLabel() const;
    // The plate behind the selected plot's name, status and the operations' warnings.
    static QRect PlotPlate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* AddCaption(int index, const QString& text, const QRect& geometry);
    MouseLabel* AddValue(int index, const QRect& geometry);
    void ShowOperationControls(bool open);
    void ClearOptions();
    void CloseOperation();
    void RestoreAndOutline(int plot);
    void ShowWarning(const std::string& text);
    double TypedWells() const;
    void RefillWells(const QString& text);
    int16_t County() const;
    int SelectedPlot() const;
    QImage& Back();
    PixelSurface BackSurface();
    PixelSurface FrontSurface();

    ScreenHost& host_;
    QImage back_;
    LandPlotMap* map_ = nullptr;
    std::array<MouseLabel*, 14> values_{};
    std::array<QLabel*, 183> captions_{};
    std::array<MouseLabel*, 5> optMap_{};
    std::array<MouseLabel*, 3> optSelectPlot_{};
    ImageControl* imgChkMap_ = nullptr;
    ImageControl* imgChkSelPlot_ = nullptr;
    std::array<QRadioButton*, 4> options_{};
    QButtonGroup* optionGroup_ = nullptr;
    QLabel* lblWarningMessage_ = nullptr;
    QLineEdit* txtDrillWellPrompt_ = nullptr;
    QPushButton* cmdLPOK_ = nullptr;
    QPushButton* cmdLPCancel_ = nullptr;
    QPushButton* cmdSelDiffCounty_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* toggle_ = nullptr;
    QPixmap background_;
    int16_t selectionMode_ = 0;  // shown by imgChkSelPlot: 0 single, 1 multiple, 2 all
    int16_t operation_ = 0;
    orders::MarkedTotals totals_;
};

}  // namespace gusherton
