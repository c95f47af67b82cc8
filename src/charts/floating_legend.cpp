#include "charts/floating_legend.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace gusherton {

FloatingLegend::FloatingLegend(QWidget& mainWindow, std::function<void(int row, int button)> rowClick,
                               std::function<bool()> stillWanted)
    : mainWindow_(mainWindow), rowClick_(std::move(rowClick)), stillWanted_(std::move(stillWanted)) {
    mainWindow_.installEventFilter(this);
}

FloatingLegend::~FloatingLegend() {
    if (window_) delete window_.data();
}

void FloatingLegend::Fill(const std::array<QString, kLegendRows>& texts, int drawnRows, bool keepLeft) {
    if (!window_) {
        window_ = new LegendWindow(&mainWindow_);
        window_->SetRowClickHandler([this](int row, int button) {
            if (rowClick_) rowClick_(row, button);
        });
        // Placed from the frame the window system reports once the window is shown: a window
        // manager's frame is not known before, and the window would stand its title bar too low.
        window_->SetFrameChangedHandler([this] { Place(true); });
    }
    for (int r = 0; r < kLegendRows; ++r) {
        window_->Text(r)->setText(texts[static_cast<size_t>(r)]);
        window_->Text(r)->setVisible(r < drawnRows);
        window_->Swatch(r)->setVisible(r < drawnRows);
    }
    Place(keepLeft);
}

void FloatingLegend::Place(bool keepLeft) {
    const LegendWindow::Margins m = window_->FrameMargins();
    const QRect main = mainWindow_.frameGeometry();
    const LegendWindowPlace place = PlaceLegendWindow(main.left(), main.top(), window_->VisibleRows(),
                                                      FrameMargins{m.Left, m.Top, m.Right, m.Bottom});
    window_->ApplyPlace(place, keepLeft);
}

void FloatingLegend::Show() {
    window_->show();
    window_->raise();
    // The window system's frame is known once the window is shown: place the frame again with it.
    Place(false);
    mainWindow_.activateWindow();
}

void FloatingLegend::Hide() {
    hiddenWithMainWindow_ = false;
    awaitsMainWindow_ = false;
    if (window_) window_->hide();
}

bool FloatingLegend::eventFilter(QObject* watched, QEvent* event) {
    // A legend window standing above every window would float over the windows shown in the main
    // window's stead (the end of the game): it is hidden with the main window, and shown again with
    // it while the graph still wants it, once the main window is on the screen again (placed and
    // framed by the window system, so the legend can be placed beside it).
    if (watched == &mainWindow_) {
        if (event->type() == QEvent::Hide && window_ && !window_->isHidden()) {
            window_->hide();
            hiddenWithMainWindow_ = true;
        } else if (event->type() == QEvent::Show && hiddenWithMainWindow_) {
            hiddenWithMainWindow_ = false;
            if (QWindow* handle = mainWindow_.windowHandle()) {
                awaitsMainWindow_ = true;
                handle->installEventFilter(this);
            }
        }
    } else if (awaitsMainWindow_ && watched == mainWindow_.windowHandle() && event->type() == QEvent::Expose &&
               mainWindow_.windowHandle()->isExposed()) {
        awaitsMainWindow_ = false;
        watched->removeEventFilter(this);
        if (window_ && mainWindow_.isVisible() && stillWanted_ && stillWanted_()) Show();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gusherton
