/*
 * Lays out and drives the county overview: six CountyBox widgets in a three-by-two grid, each
 * holding a name label and eight caption and value rows, over a ground with a title and a hint. A
 * box paints the host's picture of its county under a veil, or a plain plate when there is none.
 * Releases on a box, its name or a value all reach pctCounties_MouseUp, which hides the help
 * balloon and hands the one-based county to openCounty_. UpdateCountiesScreen refills every label
 * from ComputeCountyBoxFigures, and Value looks a value label up by its name.
 */
#include "land/county_overview.h"

#include <QPainter>
#include <QPushButton>
#include <utility>

#include "land/land_figures.h"
#include "land/mouse_label.h"
#include "platform/twips.h"
#include "shell/county_captions.h"
#include "shell/main_menu.h"
#include "shell/mouse_buttons.h"
#include "shell/screen_controls.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "state/records.h"

namespace gusherton {

namespace {

// Layout is given in twips and truncated to pixels by integer division; at 15 twips a pixel, for
// instance, 3240 would become 216.
constexpr int kTwips = kTwipsPerPixel;
constexpr int kBoxLefts[3] = {120 / kTwips, 3240 / kTwips, 6360 / kTwips};
constexpr int kBoxTops[2] = {480 / kTwips, 3120 / kTwips};
constexpr int kBoxWidth = 3030 / kTwips;
constexpr int kBoxHeight = 2430 / kTwips;
// Row tops stay in twips and are divided where they are used.
constexpr int kRowTops[8] = {360, 600, 840, 1080, 1320, 1560, 1800, 2040};
constexpr int kRowHeight = 240 / kTwips;

const char* const kCaptions[8] = {
    "Total Owned Plots:",  "Plots for Sale:", "Avg. Plot Price:",   "Total Depletion Rate:",
    "Reserves Remaining:", "Wells Owned:",    "Avg. Oil Reserves:", "Avg. Strike Percent.:"};
// The value labels, row by row (the first two carry each other's meaning in their names).
const char* const kValueNames[8] = {"lblPlotsSale",      "lblOwnedPlots", "lblPlotPrice",   "lblDepletionRate",
                                    "lblReservesRemain", "lblWellsOwned", "lblOilReserves", "lblAvgStrikePercent"};

}  // namespace

CountyBox::CountyBox(ScreenHost& host, int index, QWidget* parent) : QWidget(parent), host_(host), index_(index) {
    setObjectName(QStringLiteral("pctCounties(%1)").arg(index));
    // Box index 0..5 gives column index % 3 and row index / 3, so box 4 sits in the middle column
    // of the lower row.
    setGeometry(kBoxLefts[index % 3], kBoxTops[index / 3], kBoxWidth, kBoxHeight);
}

void CountyBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage picture = host_.CountyPicture(index_);
    if (picture.isNull()) {
        DrawPlate(painter, rect());
    } else {
        painter.drawImage(rect(), picture);
        painter.fillRect(rect(), kVeil);
    }
    painter.setPen(kPlateEdgeLight);
    // The outline is shrunk by one pixel so its right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Accepting the press keeps it from reaching the screen behind; Qt sends the matching release to
// this widget.
void CountyBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CountyBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // MouseUp may be empty; the screen sets it when it makes the box.
    if (MouseUp) MouseUp(ButtonBits(event->button()));
}

CountyOverviewScreen::CountyOverviewScreen(ScreenHost& host, std::function<void(int county)> openCounty,
                                           QWidget* parent)
    : QWidget(parent), host_(host), openCounty_(std::move(openCounty)) {
    setFixedSize(kClientWidth, kClientHeight);
    for (int box = 0; box < 6; ++box) {
        auto* county = new CountyBox(host, box, this);
        // box is captured by value, so each handler carries its own index.
        county->MouseUp = [this, box](int button) { pctCounties_MouseUp(box, button); };
        boxes_[static_cast<std::size_t>(box)] = county;
        auto* name = new MouseLabel(QStringLiteral("lblCountyName(%1)").arg(box), QString(),
                                    QRect(0, 120 / kTwips, 3015 / kTwips, kRowHeight), county);
        name->setFont(ScreenFont(kLabelPointSize, true));
        name->setAlignment(Qt::AlignCenter);
        SetTextColour(*name, kAmber);
        // Every release on the name goes to the box, which ignores the right button.
        name->SetMouseUpHandler([this, box](QMouseEvent* event) {
            host_.HideHelp();
            pctCounties_MouseUp(box, ButtonBits(event->button()));
        });
        values_[static_cast<std::size_t>(box)][0] = name;
        for (int row = 0; row < 8; ++row) {
            const int top = kRowTops[row] / kTwips;
            auto* caption =
                new MouseLabel(CaptionName(CountyCaptionIndex(row, box)), QString::fromLatin1(kCaptions[row]),
                               QRect(120 / kTwips, top, 112, kRowHeight), county);
            StyleCaption(*caption);
            caption->setFont(ScreenFont(kLabelPointSize - 1, false));
            // Object names such as lblWellsOwned(3) are built here; Value matches the part before
            // the index.
            auto* value = new MouseLabel(QStringLiteral("%1(%2)").arg(QLatin1String(kValueNames[row])).arg(box),
                                         QString(), QRect(1800 / kTwips, top, 1095 / kTwips, kRowHeight), county);
            StyleFigure(*value, kLabelPointSize - 1);
            // The right button only explains the figure (the help route shows it); the left opens.
            value->SetMouseUpHandler([this, box](QMouseEvent* event) {
                const int button = ButtonBits(event->button());
                // A release with bit 2 set returns before hiding the help, so the balloon stays;
                // one with neither bit only hides it.
                if ((button & 2) != 0) return;
                host_.HideHelp();
                if ((button & 1) != 0) pctCounties_MouseUp(box, button);
            });
            // Slot 0 is the name label, slots 1..8 the rows.
            values_[static_cast<std::size_t>(box)][static_cast<std::size_t>(row + 1)] = value;
        }
    }
    const ScreenButtons buttons =
        AddScreenButtons(host_, *this, PlaceCode::CountyOverview, QRect(370, 410, 121, 25), QRect(500, 410, 121, 25));
    toggle_ = buttons.Toggle;
    close_ = buttons.Close;
}

void CountyOverviewScreen::pctCounties_MouseUp(int index, int button) {
    // Any release closes the balloon; the right button opens nothing.
    host_.HideHelp();
    // Indexes outside the six boxes are ignored; box 0 opens county 1.
    if ((button & kMouseRight) != 0 || index < 0 || index >= static_cast<int>(boxes_.size())) return;
    if (openCounty_) openCounty_(index + 1);
}

void CountyOverviewScreen::RepaintCountyPictures() {
    for (CountyBox* box : boxes_) box->update();
}

QLabel* CountyOverviewScreen::Value(const char* name, int index) const {
    // Only boxes 0..5 are looked up; an unknown name also gives null, and slot 0 can never be
    // reached by name.
    if (index < 0 || index >= 6) return nullptr;
    for (int row = 0; row < 8; ++row) {
        if (QLatin1String(name) == QLatin1String(kValueNames[row]))
            return values_[static_cast<std::size_t>(index)][static_cast<std::size_t>(row + 1)];
    }
    return nullptr;
}

void CountyOverviewScreen::UpdateCountiesScreen() {
    for (int county = 1; county <= 6; ++county) {
        // County numbers 1..6 fill boxes 0..5.
        const CountyBoxFigures f = ComputeCountyBoxFigures(host_.Game(), county);
        const std::string* texts[9] = {&f.Name,          &f.OwnedPlots,        &f.PlotsForSale, &f.AveragePlotPrice,
                                       &f.DepletionRate, &f.ReservesRemaining, &f.WellsOwned,   &f.AverageReserves,
                                       &f.AverageStrike};
        // The eight figures, then the county's name.
        for (int i = 1; i <= 8; ++i)
            values_[static_cast<std::size_t>(county - 1)][static_cast<std::size_t>(i)]->setText(
                QString::fromStdString(*texts[i]));
        // The name is read as Latin-1 through c_str, while the figures are read as UTF-8.
        values_[static_cast<std::size_t>(county - 1)][0]->setText(QString::fromLatin1(texts[0]->c_str()));
    }
}

void CountyOverviewScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The ground, title and hint are painted on the screen itself; the boxes are child widgets
    // drawn over them.
    DrawGround(painter, rect());
    painter.setFont(ScreenFont(kTitlePointSize, true));
    painter.setPen(kCaptionSteel);
    painter.drawText(QRect(8, 2, 620, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Land Plots / Oil Wells"));
    painter.setFont(ScreenFont(kLabelPointSize, false));
    painter.drawText(QRect(8, 378, 620, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Choose a county to survey, buy, drill and sell its plots."));
}

}  // namespace gusherton
