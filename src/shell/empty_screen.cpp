/*
 * Builds the placeholder page for a screen number: a fixed-size widget named like the screen it
 * stands in for, with two buttons that pass their clicks to the main window's handlers for that
 * place. Its paint handler draws the background and the title. ScreenTitle supplies the titles
 * from place numbers.
 */
#include "shell/empty_screen.h"

#include <QPainter>
#include <QPushButton>

#include "shell/main_window.h"
#include "shell/screen_style.h"
#include "state/records.h"

namespace gusherton {

// Any place other than the nine listed gets an empty title.
QString ScreenTitle(int place) {
    switch (place) {
        case PlaceCode::ImportExport: return QStringLiteral("Import / Export");
        case PlaceCode::Refine: return QStringLiteral("Refine Products");
        case PlaceCode::Sell: return QStringLiteral("Sell Products");
        case PlaceCode::Refineries: return QStringLiteral("Buy / Sell Refineries");
        case PlaceCode::StorageUnits: return QStringLiteral("Buy / Sell Storage Units");
        case PlaceCode::CountyOverview: return QStringLiteral("Land Plots / Oil Wells");
        case PlaceCode::LandPlotMap: return QStringLiteral("Land Plot");
        case PlaceCode::Graphs: return QStringLiteral("Graphs");
        case PlaceCode::Bank: return QStringLiteral("Visit Bank");
        default: return {};
    }
}

EmptyScreen::EmptyScreen(MainWindow& window, int place, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
    // The page, and the controls named below, carry the place number in parentheses as the array
    // index of their object names.
    setObjectName(QStringLiteral("pctPlaces(%1)").arg(place));
    setFixedSize(kClientWidth, kClientHeight);
    toggle_ = new QPushButton(QStringLiteral("&Toggle Main Menu"), this);
    toggle_->setObjectName(QStringLiteral("cmdShowMainMenu(%1)").arg(place));
    toggle_->setGeometry(370, 410, 121, 25);
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName(QStringLiteral("cmdClose(%1)").arg(place - 1));
    close_->setGeometry(500, 410, 121, 25);
    // The lambdas keep a reference to window, so the window must outlive this page. With the page
    // as the context object, the connections end when the page is destroyed.
    QObject::connect(toggle_, &QPushButton::clicked, this, [&window, place] { window.cmdShowMainMenu_Click(place); });
    QObject::connect(close_, &QPushButton::clicked, this, [&window, place] { window.cmdClose_Click(place); });
}

void EmptyScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The ground is painted first so the title is drawn on top of it.
    DrawGround(painter, rect());
    painter.setFont(ScreenFont(kTitlePointSize, true));
    painter.setPen(kCaptionSteel);
    painter.drawText(QRect(220, 16, 400, 36), Qt::AlignLeft | Qt::AlignVCenter, title_);
}

}  // namespace gusherton
