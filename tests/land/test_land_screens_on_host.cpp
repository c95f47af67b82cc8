// The county overview and the land-plot screen on a small fake host, built by their folder and
// driven by mouse and key events sent to their windows at the controls' positions: what each screen
// shows, marks, orders and refuses, and what it asks of its host.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "land/land_host_rig.h"
#include "landplot/landplot.h"
#include "orders/land.h"
#include "shell/screen_style.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "support/shown_image.h"

using namespace gusherton;
using testing::On;
using testing::ShownImage;
namespace PlotOperationCode = orders::PlotOperationCode;

namespace {

using Rig = testing::LandHostRig;

const QString kPumpjack = QStringLiteral("sound oilpump.wav");

bool Holds(const std::vector<int>& plots, int plot) {
    return std::find(plots.begin(), plots.end(), plot) != plots.end();
}

// An operation's OK in one selection mode: the plots chosen, the total shown, then the order placed
// and paid for, or refused by the first of its checks that fails.
struct OkCase {
    const char* name;
    int16_t mode;
    std::vector<int> clicks;  // plots clicked in the mode
    double cash;
    std::function<void(CountyRecord&)> setup;  // the county beyond the test's own, or nullptr
    const char* total;
    const char* refusal;     // nullptr: the order is placed
    std::vector<int> plots;  // the plots OK acts on: marked, or selected in the single mode
    double paid;
};

// The operation the cases open.
struct OkOperation {
    const char* option;
    int16_t operation;
    uint32_t markColour;
    bool (*ordered)(const CountyRecord& county, int plot);
};

void RunOkCases(const OkOperation& op, const std::function<void(Rig&)>& county, std::span<const OkCase> cases) {
    for (const OkCase& c : cases) {
        Rig rig;
        county(rig);
        if (c.setup) c.setup(rig.County());
        rig.G().Cash[rig.G().CurrentMonth] = c.cash;
        rig.OpenCounty1();
        rig.Click(QString::fromLatin1(op.option));
        if (c.mode != 0) rig.Click(QStringLiteral("optSelectPlot(%1)").arg(c.mode));
        for (int plot : c.clicks) rig.ClickMap(On(plot));
        QVERIFY2(rig.Total() == QLatin1String(c.total),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), rig.Total())));
        for (int p = 1; p <= 4; ++p)
            QVERIFY2(rig.OutlineShows(p, op.markColour) == (c.mode != 0 && Holds(c.plots, p)), c.name);
        const CountyRecord before = rig.County();
        const int64_t surveyCost = rig.Land()->MarkedTotals().SurveyCost;
        const int64_t purchaseCost = rig.Land()->MarkedTotals().PurchaseCost;
        rig.Click(QStringLiteral("cmdLPOK"));
        if (c.refusal != nullptr) {
            rig.CheckRefused(c.refusal, op.operation);
            QVERIFY2(rig.Cash() == c.cash, c.name);
            QCOMPARE(rig.Total(), QString::fromLatin1(c.total));
            for (int p = 1; p <= 4; ++p) {
                QVERIFY2(rig.County().SurveyState[p] == before.SurveyState[p], c.name);
                QVERIFY2(rig.County().OwnState[p] == before.OwnState[p], c.name);
                QVERIFY2(rig.County().SaleState[p] == before.SaleState[p], c.name);
                QVERIFY2(rig.OutlineShows(p, op.markColour) == (c.mode != 0 && Holds(c.plots, p)), c.name);
            }
            QCOMPARE(rig.Land()->MarkedTotals().SurveyCost, surveyCost);
            QCOMPARE(rig.Land()->MarkedTotals().PurchaseCost, purchaseCost);
        } else {
            QVERIFY2(rig.Land()->Operation() == 0, c.name);
            QVERIFY2(rig.Cash() == c.cash - c.paid, c.name);
            for (int p = 1; p <= 4; ++p) {
                QVERIFY2(op.ordered(rig.County(), p) == Holds(c.plots, p), c.name);
                QVERIFY2(!rig.OutlineShows(p, op.markColour), c.name);
            }
            QVERIFY(rig.ShowsThePaint());
            QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString());
            QCOMPARE(rig.Land()->MarkedTotals().SurveyCost, int64_t{0});
            QCOMPARE(rig.Land()->MarkedTotals().PurchaseCost, int64_t{0});
        }
    }
}

}  // namespace

class TestLandScreensOnHost : public QObject {
    Q_OBJECT

private slots:
    void OverviewShowsEachCountysFigures() {
        Rig rig;
        QVERIFY(rig.Started);
        rig.County().OwnState[1] = OwnStateCode::Owned;
        rig.County().Wells[1] = 3;
        rig.County().OwnState[2] = OwnStateCode::PurchaseOrdered;
        const int32_t reserves[5] = {0, 1000, 2000, 3000, 4001};
        const float strike[5] = {0, 0.4f, 0.5f, 0.4268f, 0.5f};
        for (int p = 1; p <= 4; ++p) {
            rig.County().ReservesRemaining[p] = reserves[p];
            rig.County().StrikePct[p] = strike[p];
        }
        rig.ShowOverview();
        QCOMPARE(rig.Text(QStringLiteral("lblPlotsSale(0)")), QStringLiteral("2"));
        QCOMPARE(rig.Text(QStringLiteral("lblOwnedPlots(0)")), QStringLiteral("2"));
        QCOMPARE(rig.Text(QStringLiteral("lblPlotPrice(0)")), QStringLiteral("$250,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblDepletionRate(0)")), QStringLiteral("1,000"));  // 1,500 > 1,000 left
        QCOMPARE(rig.Text(QStringLiteral("lblReservesRemain(0)")), QStringLiteral("10,001"));
        QCOMPARE(rig.Text(QStringLiteral("lblWellsOwned(0)")), QStringLiteral("3"));
        QCOMPARE(rig.Text(QStringLiteral("lblOilReserves(0)")), QStringLiteral("2,500"));        // 2,500.25
        QCOMPARE(rig.Text(QStringLiteral("lblAvgStrikePercent(0)")), QStringLiteral("45.67%"));  // 1.8268 / 4
        QCOMPARE(rig.Text(QStringLiteral("lblCountyName(0)")), QString::fromStdString(rig.G().CountyName[1]));
        QVERIFY(rig.Label(QStringLiteral("lblCountyName(0)"))->font().bold());
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(119)")), QStringLiteral("Wells Owned:"));
        QCOMPARE(rig.Control(QStringLiteral("pctCounties(4)"))->geometry(), QRect(216, 208, 202, 162));
    }

    // Each box shows its own county's picture of the host under the veil, shows new pictures as soon
    // as the host says they changed, and a plain plate for a county without one.
    void CountyBoxesShowTheirPictures() {
        Rig rig;
        // Pictures in which each pixel differs from its neighbours: red and green from the place, blue
        // from the county.
        const auto pictures = [](int blue) {
            std::array<QImage, 6> drawn;
            for (int i = 0; i < 6; ++i) {
                QImage picture(202, 162, QImage::Format_RGB32);
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, blue + 20 * i));
                drawn[static_cast<std::size_t>(i)] = picture;
            }
            return drawn;
        };
        // Pixels of a box that no label covers.
        const QPoint open[] = {{3, 3}, {100, 4}, {198, 4}, {4, 80}, {197, 90}, {100, 157}, {198, 158}};
        const auto showsPictures = [&](const std::array<QImage, 6>& drawn) {
            const QImage shown = ShownImage(*rig.Overview());
            for (int i = 0; i < 6; ++i) {
                QWidget* box = rig.Control(QStringLiteral("pctCounties(%1)").arg(i));
                // What the box should show: its picture under the veil, or the plate.
                QImage look(box->size(), QImage::Format_RGB32);
                QPainter painter(&look);
                const QImage& picture = drawn[static_cast<std::size_t>(i)];
                if (picture.isNull()) {
                    DrawPlate(painter, look.rect());
                } else {
                    painter.drawImage(0, 0, picture);
                    painter.fillRect(look.rect(), CountyBox::kVeil);
                }
                painter.end();
                for (QPoint at : open) {
                    const QRgb want = look.pixel(at);
                    const QRgb got = shown.pixel(box->mapTo(rig.Overview(), at));
                    if (std::abs(qRed(got) - qRed(want)) > 1 || std::abs(qGreen(got) - qGreen(want)) > 1 ||
                        std::abs(qBlue(got) - qBlue(want)) > 1) {
                        qWarning("box %d at (%d, %d): shown #%06x, the picture #%06x", i, at.x(), at.y(),
                                 got & 0xFFFFFF, want & 0xFFFFFF);
                        return false;
                    }
                }
            }
            return true;
        };
        auto drawn = pictures(0);
        rig.host->CountyPictures = drawn;
        rig.screens.CountyPicturesChanged();
        QVERIFY(showsPictures(drawn));
        drawn = pictures(100);
        rig.host->CountyPictures = drawn;
        rig.screens.CountyPicturesChanged();
        QVERIFY(showsPictures(drawn));
        drawn[2] = QImage();
        rig.host->CountyPictures = drawn;
        rig.screens.CountyPicturesChanged();
        QVERIFY(showsPictures(drawn));
    }

    // Where the land-plot screen's controls stand, in twips from the screen's top left (15 to a
    // pixel); a size of 0 is the control's own.
    void TheLandPlotControlsInTheirPlaces() {
        Rig rig;
        rig.OpenCounty1();
        const struct {
            const char* name;
            int left, top, width, height;
        } places[] = {
            {"lblLandPlot(11)", 120, 0, 6135, 0},
            {"pctLandPlot", 120, 240, 408 * 15, 328 * 15},
            {"lblLandPlot(13)", 6360, 120, 0, 0},
            {"lblLandPlot(12)", 6360, 360, 0, 0},
            // The warning from its place across the plate's width, as the name and status above it, and
            // within the plate.
            {"lblWarningMessage", 6360, 600, 3120, 405},
            {"optDoSurvey", 6360, 1080, 0, 0},
            {"optDoPurchasePlot", 7920, 1080, 0, 0},
            {"optDoDrillWells", 6360, 1560, 0, 0},
            {"optDoSellPlot", 7920, 1560, 0, 0},
            {"optMap(0)", 6960, 2040, 2535, 375},
            {"optMap(1)", 6960, 2400, 2535, 375},
            {"optMap(2)", 6960, 2760, 2535, 375},
            {"optMap(3)", 6960, 3120, 2535, 375},
            {"optMap(4)", 6960, 3480, 2535, 375},
            {"optSelectPlot(0)", 6960, 2040, 2535, 375},
            {"optSelectPlot(1)", 6960, 2400, 2535, 375},
            {"optSelectPlot(2)", 6960, 2760, 2535, 375},
            {"TheLabel(178)", 6360, 3120, 0, 0},
            {"txtDrillWellPrompt", 8400, 3120, 0, 0},
            {"TheLabel(140)", 6360, 3480, 0, 0},
            {"lblLandPlot(10)", 7920, 3480, 0, 0},
            {"cmdLPOK", 6360, 3840, 0, 0},
            {"cmdLPCancel", 7920, 3840, 0, 0},
            {"cmdSelDiffCounty", 6840, 4320, 0, 0},
            // The figure rows: caption, then value.
            {"TheLabel(138)", 120, 5280, 0, 0},
            {"lblLandPlot(9)", 2400, 5280, 0, 0},
            {"TheLabel(81)", 120, 5520, 0, 0},
            {"lblLandPlot(0)", 2400, 5520, 0, 0},
            {"TheLabel(88)", 120, 5760, 0, 0},
            {"lblLandPlot(1)", 2400, 5760, 0, 0},
            {"TheLabel(94)", 120, 6000, 0, 0},
            {"lblLandPlot(2)", 2400, 6000, 0, 0},
            {"TheLabel(100)", 120, 6240, 0, 0},
            {"lblLandPlot(3)", 2400, 6240, 0, 0},
            {"TheLabel(106)", 4680, 5280, 0, 0},
            {"lblLandPlot(4)", 7080, 5280, 0, 0},
            {"TheLabel(112)", 4680, 5520, 0, 0},
            {"lblLandPlot(5)", 6960, 5520, 0, 0},
            {"TheLabel(135)", 4680, 5760, 0, 0},
            {"lblLandPlot(6)", 6960, 5760, 0, 0},
            {"TheLabel(136)", 4680, 6000, 0, 0},
            {"lblLandPlot(7)", 6960, 6000, 0, 0},
            {"TheLabel(137)", 4680, 6240, 0, 0},
            {"lblLandPlot(8)", 6960, 6240, 0, 0},
        };
        QWidget* screen = rig.Land();
        const auto text = [](const QRect& r) {
            return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        for (const auto& c : places) {
            QWidget* control = rig.Control(QString::fromLatin1(c.name));
            QVERIFY2(control != nullptr, c.name);
            QVERIFY2(control->parentWidget() != nullptr && screen->isAncestorOf(control), c.name);
            const QRect shown(control->mapTo(screen, QPoint(0, 0)), control->size());
            const QRect wanted(c.left / 15, c.top / 15, c.width == 0 ? shown.width() : c.width / 15,
                               c.height == 0 ? shown.height() : c.height / 15);
            QVERIFY2(
                shown == wanted,
                qPrintable(QStringLiteral("%1 at %2, not %3").arg(QLatin1String(c.name), text(shown), text(wanted))));
        }
    }

    // A click anywhere in a box, on its name and figures too, opens its county once (the host switches
    // to the land-plot screen, and the pumpjack plays); the right button never does. (The captions are
    // the window's to pass on to their box: the whole-window tests click them.)
    void ABoxOpensFromEveryPartOfIt() {
        Rig rig;
        const struct {
            const char* control;
            Qt::MouseButton button;
            int county;  // 0: stays on the overview
        } cases[] = {
            {"pctCounties(2)", Qt::LeftButton, 3},    {"pctCounties(2)", Qt::MiddleButton, 3},
            {"pctCounties(2)", Qt::RightButton, 0},   {"lblPlotPrice(2)", Qt::LeftButton, 3},
            {"lblPlotPrice(2)", Qt::MiddleButton, 0}, {"lblPlotPrice(2)", Qt::RightButton, 0},
            {"lblCountyName(2)", Qt::LeftButton, 3},  {"lblCountyName(2)", Qt::MiddleButton, 3},
            {"lblCountyName(2)", Qt::RightButton, 0}, {"lblWellsOwned(5)", Qt::LeftButton, 6},
        };
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.control);
            rig.ShowOverview();
            rig.host->Log.clear();
            QWidget* control = rig.Control(name);
            QVERIFY2(control != nullptr, c.control);
            rig.Click(control, QPoint(2, control->height() - 3), c.button);
            const QString switched = QStringLiteral("switch to %1").arg(PlaceCode::LandPlotMap);
            if (c.county == 0) {
                QCOMPARE(int(rig.host->Place), int(PlaceCode::CountyOverview));
                QCOMPARE(rig.Count(switched), 0);
                QCOMPARE(rig.Count(kPumpjack), 0);
            } else {
                QCOMPARE(int(rig.host->Place), int(PlaceCode::LandPlotMap));
                QCOMPARE(int(rig.G().CurrentCounty), c.county);
                QCOMPARE(rig.Count(switched), 1);  // opened exactly once
                QCOMPARE(rig.Count(kPumpjack), 1);
            }
        }
    }

    void OpeningResetsTheMapTypeAndThePlot() {
        Rig rig;
        rig.OpenCounty1();
        QCOMPARE(int(rig.G().MapType), int(MapTypeCode::SurveyMap));
        QCOMPARE(rig.Control(QStringLiteral("imgChkMap"))->y(), 152);
        rig.Click(QStringLiteral("optMap(3)"));
        QCOMPARE(int(rig.G().MapType), int(MapTypeCode::LandValueMap));
        QCOMPARE(rig.Control(QStringLiteral("imgChkMap"))->y(), 200);
        rig.ClickMap(On(4));
        QCOMPARE(int(rig.County().SelectedPlot), 4);
        QVERIFY(rig.ShowsThePaint());
        rig.host->Log.clear();
        rig.Click(QStringLiteral("cmdSelDiffCounty"));
        // The overview comes back, and is refreshed once the marks have gone.
        QCOMPARE(int(rig.host->Place), int(PlaceCode::CountyOverview));
        const qsizetype switched = rig.host->Log.indexOf(QStringLiteral("switch to %1").arg(PlaceCode::CountyOverview));
        QVERIFY(switched >= 0);
        QVERIFY(rig.host->Log.indexOf(QStringLiteral("refresh %1").arg(PlaceCode::CountyOverview)) > switched);
        rig.Click(rig.Overview()->Box(0), QPoint(3, 158));
        QCOMPARE(int(rig.G().MapType), int(MapTypeCode::SurveyMap));
        QCOMPARE(int(rig.County().SelectedPlot), 1);
        QCOMPARE(rig.Control(QStringLiteral("imgChkMap"))->y(), 152);
        QVERIFY(rig.ShowsThePaint());
        QVERIFY(rig.OutlineShows(1, kSelectedOutline));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(11)")), QString::fromStdString(rig.G().CountyName[1]));
    }

    void StatusRowsAndDepletionMonth() {
        Rig rig;
        rig.G().StartDate = OleDateFromCivil(2001, 1, 10);
        rig.Owned(2);
        rig.County().Wells[2] = 2;
        rig.OpenCounty1();
        const auto shown = [&](int value) {
            return rig.Label(QStringLiteral("lblLandPlot(%1)").arg(value))->isVisible();
        };
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("For Sale"));
        QVERIFY(shown(9) && shown(0) && shown(8));
        QVERIFY(!shown(2) && !shown(1) && !shown(7));
        QVERIFY(!rig.Label(QStringLiteral("TheLabel(94)"))->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(7)")), QStringLiteral("0"));  // computed though hidden
        rig.ClickMap(On(2));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("Purchased / Improved"));
        QVERIFY(shown(1) && shown(2) && shown(6) && shown(7));
        const int m = rig.G().CurrentMonth;
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(7)")),
                 QString::fromStdString(MonthCaption(rig.G(), m + 1)));  // 1,000 gallons, 2 wells at 500
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(6)")), QStringLiteral("1,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(8)")), QStringLiteral("5,100 acres"));
    }

    // Clicks at the map's edges: the last block's pixels select, the margins and blocks of no plot
    // do nothing at all; a release dragged from a plot acts where it lands, also off the map.
    void TheMapsEdges() {
        Rig rig;
        rig.OpenCounty1();
        const struct {
            QPoint at;
            int selected;
            int pressedOn;  // the plot the press began on, or 0 for a plain click
        } cases[] = {
            {QPoint(403, 323), 4, 0}, {QPoint(404, 100), 1, 0}, {QPoint(200, 324), 1, 0},
            {QPoint(2, 322), 1, 0},   {QPoint(403, 2), 2, 0},   {QPoint(-1, 10), 1, 4},
            {QPoint(10, -1), 1, 4},   {QPoint(500, 100), 1, 4}, {QPoint(403, 323), 4, 2},
        };
        for (const auto& c : cases) {
            rig.County().SelectedPlot = 1;
            if (c.pressedOn != 0) {
                rig.DragOnMap(On(c.pressedOn), c.at);
            } else {
                rig.ClickMap(c.at);
            }
            QCOMPARE(int(rig.County().SelectedPlot), c.selected);
        }
    }

    // What each operation shows when it opens: its total's caption and figure, the all-mode caption
    // and the wells box.
    void EachOperationOpensWithItsCaptions() {
        Rig rig;
        rig.OpenCounty1();
        const struct {
            const char* option;
            const char* allCaption;
            const char* totalCaption;
            const char* total;  // plot 1: 5,000 acres not surveyed, land value 100,000
            bool wells;
        } cases[] = {
            {"optDoSurvey", "All Unsurveyed Plots", "Total Cost:", "$75,000", false},
            {"optDoPurchasePlot", "All Surveyed Plots", "Total Cost:", "$100,000", false},
            {"optDoDrillWells", "All Unimproved Plots", "Total Cost:", "$0", true},
            {"optDoSellPlot", "All Purchased Plots", "Total Price:", "$1,000", false},  // its bare-land value
        };
        for (const auto& c : cases) {
            rig.Click(QString::fromLatin1(c.option));
            QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QString::fromLatin1(c.allCaption));
            QCOMPARE(rig.Text(QStringLiteral("TheLabel(140)")), QString::fromLatin1(c.totalCaption));
            QCOMPARE(rig.Total(), QString::fromLatin1(c.total));
            QVERIFY(rig.Label(QStringLiteral("lblLandPlot(10)"))->isVisible());
            QCOMPARE(rig.Control(QStringLiteral("txtDrillWellPrompt"))->isVisible(), c.wells);
            QCOMPARE(rig.Control(QStringLiteral("TheLabel(178)"))->isVisible(), c.wells);
        }
    }

    // A survey in the multiple mode: the marks and their total, OK refused for the money, one plot
    // taken off again, and OK ordering the other. The operation's OK and Cancel are handed to the host
    // for Return and Escape while it is open.
    void SurveyInTheMultipleMode() {
        Rig rig;
        rig.OpenCounty1();
        rig.host->Log.clear();
        rig.Click(QStringLiteral("optDoSurvey"));
        QCOMPARE(int(rig.Land()->Operation()), 1);
        QCOMPARE(rig.Count(QStringLiteral("operation buttons %1").arg(PlaceCode::LandPlotMap)), 1);
        QCOMPARE(rig.Total(), QStringLiteral("$75,000"));  // 5,000 acres x 15
        QVERIFY(rig.Control(QStringLiteral("cmdLPOK"))->isVisible());
        QVERIFY(!rig.Control(QStringLiteral("optMap(0)"))->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QStringLiteral("All Unsurveyed Plots"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(rig.Control(QStringLiteral("imgChkSelPlot"))->y(), 152);
        rig.ClickMap(On(1));
        QCOMPARE(rig.Total(), QStringLiteral("$500,000"));
        rig.ClickMap(On(2));
        QCOMPARE(rig.Total(), QStringLiteral("$1,010,000"));
        QVERIFY(rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(rig.OutlineShows(2, kSurveyMarkColour));
        QVERIFY(rig.OutlineShows(2, kSelectedOutline));
        QVERIFY(!rig.OutlineShows(3, kSurveyMarkColour));
        QVERIFY(rig.ShowsThePaint());
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("For Sale / Surveying"));
        // Not enough money: refused, yellow, the operation open.
        rig.Ok();
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QStringLiteral("You do not have enough money!"));
        QCOMPARE(WarningFader::LabelColour(*rig.Label(QStringLiteral("lblWarningMessage"))), kWarningYellow);
        QCOMPARE(int(rig.Land()->Operation()), 1);
        // One plot off again: the total returns, and OK orders the other.
        rig.ClickMap(On(2));
        QCOMPARE(rig.Total(), QStringLiteral("$500,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString());
        rig.Ok();
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(rig.Count(QStringLiteral("close buttons %1").arg(PlaceCode::LandPlotMap)), 1);
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.County().SurveyState[2], SurveyStateCode::NotSurveyed);
        QCOMPARE(rig.Cash(), 500000.0);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(9)")), QStringLiteral("$500,000.00"));
        QVERIFY(!rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(rig.ShowsThePaint());
        QVERIFY(rig.Control(QStringLiteral("optMap(0)"))->isVisible());
        QVERIFY(!rig.Control<QRadioButton>(QStringLiteral("optDoSurvey"))->isChecked());
    }

    // A purchase's OK in each mode: the plots bought, paid for at once, and their marks gone; or its
    // checks in their order (sold or up for sale, owned, the money, not surveyed), the first failing
    // one's message shown and nothing bought.
    void PurchaseInEveryMode() {
        const char* money = "You do not have enough money!";
        const char* sold = "Plot has been sold!";
        const char* owned = "Plot is already owned!";
        const auto upForSale = [](CountyRecord& r) { r.SaleState[4] = SaleStateCode::FindingBuyer; };
        const auto sold3 = [](CountyRecord& r) { r.SaleState[3] = SaleStateCode::Sold; };
        const auto bought = [](CountyRecord& r) { r.OwnState[3] = OwnStateCode::PurchaseOrdered; };
        const OkCase cases[] = {
            {"single", 0, {2}, 1000000, nullptr, "$200,000", nullptr, {2}, 200000},
            {"single, the cash exactly", 0, {2}, 200000, nullptr, "$200,000", nullptr, {2}, 200000},
            {"single, a dollar short", 0, {2}, 199999, nullptr, "$200,000", money, {2}, 0},
            {"single, owned and up for sale", 0, {4}, 0, upForSale, "$0", sold, {4}, 0},
            {"single, sold", 0, {3}, 0, sold3, "Sold", sold, {3}, 0},
            {"single, owned", 0, {4}, 0, nullptr, "$0", owned, {4}, 0},
            {"single, bought this month", 0, {3}, 0, bought, "$0", owned, {3}, 0},
            {"single, not surveyed nor affordable", 0, {1}, 99999, nullptr, "$100,000", money, {1}, 0},
            {"single, not surveyed", 0, {1}, 1000000, nullptr, "$100,000", "Plot is not yet surveyed!", {1}, 0},
            {"multiple", 1, {2, 3}, 1000000, nullptr, "$500,000", nullptr, {2, 3}, 500000},
            {"multiple, a dollar short", 1, {2, 3}, 499999, nullptr, "$500,000", money, {2, 3}, 0},
            // Plots 2 and 3: surveyed and for sale.
            {"all", 2, {}, 1000000, nullptr, "$500,000", nullptr, {2, 3}, 500000},
            {"all, a dollar short", 2, {}, 499999, nullptr, "$500,000", money, {2, 3}, 0},
        };
        const OkOperation purchase{
            "optDoPurchasePlot", PlotOperationCode::Purchase, kPurchaseMarkColour,
            [](const CountyRecord& r, int p) { return r.OwnState[p] == OwnStateCode::PurchaseOrdered; }};
        RunOkCases(
            purchase,
            [](Rig& rig) {
                rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
                rig.County().SurveyState[3] = SurveyStateCode::Surveyed;
                rig.Owned(4);
            },
            cases);
    }

    // A survey's OK in the single and all modes: the plots ordered and paid for at once, or the first
    // failing check's message (surveyed or ordered, then the money).
    void SurveyInEveryMode() {
        const char* money = "You do not have enough money!";
        const char* surveyed = "Plot is already surveyed!";
        const auto ordered = [](CountyRecord& r) { r.SurveyState[3] = SurveyStateCode::SurveyOrdered; };
        const OkCase cases[] = {
            {"single, the cash exactly", 0, {}, 75000, nullptr, "$75,000", nullptr, {1}, 75000},  // 5,000 acres x 15
            {"single, a dollar short", 0, {}, 74999, nullptr, "$75,000", money, {1}, 0},
            {"single, surveyed", 0, {2}, 1000000, nullptr, "$0", surveyed, {2}, 0},
            {"single, ordered this month", 0, {3}, 0, ordered, "$0", surveyed, {3}, 0},
            // Plots 1, 3 and 4: 5,000 + 5,122 + 5,228 acres at 100 dollars.
            {"all, the cash exactly", 2, {}, 1535000, nullptr, "$1,535,000", nullptr, {1, 3, 4}, 1535000},
            {"all, a dollar short", 2, {}, 1534999, nullptr, "$1,535,000", money, {1, 3, 4}, 0},
        };
        const OkOperation survey{
            "optDoSurvey", PlotOperationCode::Survey, kSurveyMarkColour,
            [](const CountyRecord& r, int p) { return r.SurveyState[p] == SurveyStateCode::SurveyOrdered; }};
        RunOkCases(
            survey, [](Rig& rig) { rig.County().SurveyState[2] = SurveyStateCode::Surveyed; }, cases);
    }

    // Marks outlive the operation that made them (another option opened over them, or another
    // operation's OK); the totals of the multiple and all modes always show what their OK charges.
    void TheTotalsShowWhatOkCharges() {
        Rig rig;
        rig.G().Cash[rig.G().CurrentMonth] = 10000000;
        rig.Owned(4);
        rig.OpenCounty1();
        // Plots 1 and 2 marked for survey: 5,000 + 5,100 acres at 100 dollars.
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(1));
        rig.ClickMap(On(2));
        QCOMPARE(rig.Total(), QStringLiteral("$1,010,000"));
        // Purchase, then Survey again: it opens in the single mode with both marks kept; plot 3's single
        // survey (5,122 acres at 15 dollars) is ordered.
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.ClickMap(On(3));
        QCOMPARE(rig.Total(), QStringLiteral("$76,830"));
        rig.Ok();
        QCOMPARE(rig.County().SurveyState[3], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.Cash(), 10000000.0 - 76830);
        // The multiple mode shows the two plots still marked, and OK takes exactly that.
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(rig.Total(), QStringLiteral("$1,010,000"));
        rig.Ok();
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.County().SurveyState[2], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.Cash(), 10000000.0 - 76830 - 1010000);

        // Plots 1 and 2 marked for purchase, then another operation's OK (plot 4 put up for sale).
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.County().SurveyState[1] = SurveyStateCode::Surveyed;
        rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
        rig.ClickMap(On(1));
        rig.ClickMap(On(2));
        QCOMPARE(rig.Total(), QStringLiteral("$300,000"));
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.ClickMap(On(4));
        rig.Ok();
        QCOMPARE(rig.County().SaleState[4], SaleStateCode::FindingBuyer);
        // A click taking an old mark off shows what is still marked, never less than nothing; the all
        // mode the same sum.
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(rig.Total(), QStringLiteral("$300,000"));
        rig.ClickMap(On(1));
        QCOMPARE(rig.Total(), QStringLiteral("$200,000"));
        rig.Click(QStringLiteral("optSelectPlot(2)"));
        QCOMPARE(rig.Total(), QStringLiteral("$300,000"));
        const double before = rig.Cash();
        rig.Ok();
        QCOMPARE(rig.Cash(), before - 300000);
    }

    // A wells count whose cost no double holds shows no figure (never "Infinity"); a large negative
    // count is refused as negative, the money check coming first only for what can be paid.
    void WellsCountsBeyondEveryCost() {
        Rig rig;
        rig.Owned(1);
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoDrillWells"));
        const std::string endless = "1" + std::string(400, '0');
        rig.Type(endless.c_str());
        QCOMPARE(rig.Control<QLineEdit>(QStringLiteral("txtDrillWellPrompt"))->text(), QString::fromStdString(endless));
        QCOMPARE(rig.Total(), QString());
        rig.Ok();
        rig.CheckRefused("You do not have enough money!", PlotOperationCode::DrillWells);
        // The refill is selected: typing replaces it.
        rig.Type("-99999999999");
        QCOMPARE(rig.Total(), QStringLiteral("-$999,999,999,990,000"));
        rig.Ok();
        rig.CheckRefused("You cannot drill less than 0 wells!", PlotOperationCode::DrillWells);
        QCOMPARE(rig.County().DrillOrder[1], 0);
        QCOMPARE(rig.Cash(), 1000000.0);
    }

    // A click refused outside the single mode: the warning shown, the selection kept. The fade is the
    // host's (the whole-window tests step it).
    void ARefusedClickKeepsTheSelection() {
        Rig rig;
        rig.Owned(3);
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(3));
        rig.CheckWarning(QStringLiteral("Plot is already purchased!"));
        QCOMPARE(int(rig.County().SelectedPlot), 1);
        // An unsurveyed plot is selected without a word and without a mark, and the warning goes.
        rig.host->Log.clear();
        rig.ClickMap(On(2));
        QCOMPARE(int(rig.County().SelectedPlot), 2);
        QCOMPARE(rig.Count(QStringLiteral("drop warning")), 1);
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString());
        QCOMPARE(rig.County().OwnState[2], OwnStateCode::NotOwned);
        // In the single mode nothing is refused.
        rig.Click(QStringLiteral("optSelectPlot(0)"));
        rig.ClickMap(On(3));
        QCOMPARE(int(rig.County().SelectedPlot), 3);
        QCOMPARE(rig.Total(), QStringLiteral("$0"));
    }

    // The wells box in each mode. Every key goes to the window: what is typed lands in the box only
    // while the box has the focus, and replaces its text only while that is selected whole, as it is
    // after the operation opens, after a single-mode click on the map and after every refill, though
    // the click on OK took the focus. (Return in the box is the whole-window tests'.)
    void DrillingWellsByTheBox() {
        struct Move {
            int plot;          // a click on this plot of the map, or 0
            const char* mode;  // or a click on this mode label
            const char* total;
        };
        struct Refusal {
            const char* typed;  // nullptr: the box as it is
            const char* total;
            const char* message;
            const char* refill;
            const char* refilledTotal;
        };
        const char* money = "You do not have enough money!";
        const char* negative = "You cannot drill less than 0 wells!";
        const char* fraction = "You cannot drill a fraction of a well!";
        // Plots 1 and 2 owned without wells (10,000 and 15,000 a well), 3 owned with wells, 4 not
        // owned; 25,000 dollars.
        const struct {
            const char* name;
            const char* typed;
            const char* typedTotal;  // on plot 1
            std::vector<Move> moves;
            std::vector<int> marked;  // the plots that show the drilling mark
            std::vector<Refusal> refusals;
            std::vector<int> ordered;  // the plots the last refill is ordered on
            int32_t wells;
            double cash;
        } cases[] = {
            {"single",
             "3",
             "$30,000",
             {{2, nullptr, "$45,000"}},  // the dearer plot's cost at once
             {},
             {{"4", "$60,000", money, "1", "$15,000"},
              {"-1", "-$15,000", negative, "1", "$15,000"},
              {"1.5", "$22,500", fraction, "1", "$15,000"}},
             {2},
             1,
             10000},
            {"multiple",
             "2",
             "$20,000",
             {{0, "optSelectPlot(1)", "$20,000"}, {1, nullptr, "$20,000"}, {2, nullptr, "$50,000"}},
             {1, 2},
             {{nullptr, "$50,000", money, "1", "$25,000"},
              {"-1", "-$25,000", negative, "1", "$25,000"},
              {"2.5", "$62,500", fraction, "1", "$25,000"}},
             {1, 2},
             1,
             0},
            {"all",
             "2",
             "$20,000",
             {{0, "optSelectPlot(2)", "$50,000"}},  // plots 1 and 2
             {1, 2},
             {{nullptr, "$50,000", money, "1", "$25,000"},
              {"-1", "-$25,000", negative, "1", "$25,000"},
              {"2.5", "$62,500", fraction, "1", "$25,000"}},
             {1, 2},
             1,
             0},
            {"multiple, none marked",
             "-1",
             "-$10,000",
             {{0, "optSelectPlot(1)", "-$10,000"}},
             {},
             {{nullptr, "-$10,000", negative, "0", "$0"}, {"1.5", "$0", fraction, "0", "$0"}},
             {},
             0,
             25000},
        };
        for (const auto& c : cases) {
            Rig rig;
            rig.Owned(1);
            rig.Owned(2);
            rig.County().CostPerWell[2] = 15000;
            rig.Owned(3);
            rig.County().Wells[3] = 2;
            rig.G().Cash[rig.G().CurrentMonth] = 25000;
            rig.OpenCounty1();
            rig.Click(QStringLiteral("optDoDrillWells"));
            auto* box = rig.Control<QLineEdit>(QStringLiteral("txtDrillWellPrompt"));
            QVERIFY2(box->isVisible(), c.name);
            QCOMPARE(rig.Total(), QStringLiteral("$0"));
            QCOMPARE(box->text(), QStringLiteral("0"));
            QCOMPARE(rig.Focus(), box);
            rig.Type(c.typed);
            QCOMPARE(box->text(), QString::fromLatin1(c.typed));
            QCOMPARE(rig.Total(), QString::fromLatin1(c.typedTotal));
            for (const Move& move : c.moves) {
                if (move.plot != 0) rig.ClickMap(On(move.plot));
                if (move.mode != nullptr) rig.Click(QString::fromLatin1(move.mode));
                QVERIFY2(rig.Total() == QLatin1String(move.total), c.name);
            }
            for (int p = 1; p <= 4; ++p) {
                const bool marked = std::find(c.marked.begin(), c.marked.end(), p) != c.marked.end();
                QVERIFY2(rig.OutlineShows(p, kDrillMarkColour) == marked, c.name);
            }
            for (const Refusal& r : c.refusals) {
                if (r.typed != nullptr) {
                    rig.Type(r.typed);
                    QVERIFY2(box->text() == QLatin1String(r.typed), c.name);
                }
                QVERIFY2(rig.Total() == QLatin1String(r.total), c.name);
                rig.Ok();
                QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString::fromLatin1(r.message));
                QCOMPARE(WarningFader::LabelColour(*rig.Label(QStringLiteral("lblWarningMessage"))), kWarningYellow);
                QCOMPARE(int(rig.Land()->Operation()), 3);
                QCOMPARE(box->text(), QString::fromLatin1(r.refill));
                QCOMPARE(box->selectedText(), QString::fromLatin1(r.refill));
                QCOMPARE(rig.Focus(), box);
                QCOMPARE(rig.Total(), QString::fromLatin1(r.refilledTotal));
            }
            rig.Ok();  // the last refill
            QCOMPARE(int(rig.Land()->Operation()), 0);
            for (int p = 1; p <= 4; ++p) {
                const bool ordered = std::find(c.ordered.begin(), c.ordered.end(), p) != c.ordered.end();
                QCOMPARE(rig.County().DrillOrder[p], ordered ? c.wells : 0);
            }
            QCOMPARE(rig.Cash(), c.cash);
            QVERIFY(!box->isVisible());
            for (int p = 1; p <= 4; ++p) QVERIFY(!rig.OutlineShows(p, kDrillMarkColour));
            QVERIFY(rig.ShowsThePaint());
            if (!c.ordered.empty())
                QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("Purchased / Drilling"));
        }
    }

    // A sale is priced at what it pays, the bare-land value, in every mode, whatever reserves are
    // left; OK puts the plots up for sale and takes no money.
    void SellingInEveryMode() {
        Rig rig;
        for (int p = 1; p <= 4; ++p) rig.Owned(p);
        // Bare-land values 1,000, 1,200, 1,000 and 800; with their reserves the plots are worth 2,000,
        // 3,000, 1,500 and 1,900, which no total shows.
        rig.County().ReservesRemaining[2] = 2000;
        rig.G().PlotDepletedValue[1][2] = 1200;
        rig.County().ReservesRemaining[3] = 500;
        rig.County().Wells[3] = 1;
        rig.G().PlotDepletedValue[1][4] = 800;
        rig.OpenCounty1();
        const auto sale = [&](int p) { return rig.County().SaleState[p]; };

        rig.Click(QStringLiteral("optDoSellPlot"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(140)")), QStringLiteral("Total Price:"));
        QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QStringLiteral("All Purchased Plots"));
        QCOMPARE(rig.Total(), QStringLiteral("$1,000"));
        // Single: plot 3.
        rig.ClickMap(On(3));
        QCOMPARE(rig.Total(), QStringLiteral("$1,000"));
        rig.Click(QStringLiteral("cmdLPOK"));
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(sale(3), SaleStateCode::FindingBuyer);
        QCOMPARE(sale(1), SaleStateCode::NotForSale);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("Purchased / Finding Buyer"));

        // Multiple: plots 1 and 2 marked, 1 taken off again; plot 2 goes up for sale.
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(1));
        QCOMPARE(rig.Total(), QStringLiteral("$1,000"));
        rig.ClickMap(On(2));
        QCOMPARE(rig.Total(), QStringLiteral("$2,200"));
        QVERIFY(rig.OutlineShows(1, kSaleMarkColour));
        QVERIFY(rig.OutlineShows(2, kSaleMarkColour));
        rig.ClickMap(On(3));  // already up for sale: selected, not marked
        QCOMPARE(rig.Total(), QStringLiteral("$2,200"));
        QVERIFY(!rig.OutlineShows(3, kSaleMarkColour));
        rig.ClickMap(On(1));
        QCOMPARE(rig.Total(), QStringLiteral("$1,200"));
        QVERIFY(!rig.OutlineShows(1, kSaleMarkColour));
        rig.Click(QStringLiteral("cmdLPOK"));
        QCOMPARE(sale(2), SaleStateCode::FindingBuyer);
        QCOMPARE(sale(1), SaleStateCode::NotForSale);
        QVERIFY(!rig.OutlineShows(2, kSaleMarkColour));

        // All: plots 1 and 4, at their bare-land values.
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.Click(QStringLiteral("optSelectPlot(2)"));
        QCOMPARE(rig.Total(), QStringLiteral("$1,800"));
        QVERIFY(rig.OutlineShows(1, kSaleMarkColour));
        QVERIFY(rig.OutlineShows(4, kSaleMarkColour));
        QVERIFY(!rig.OutlineShows(2, kSaleMarkColour));
        QVERIFY(rig.ShowsThePaint());
        rig.Ok();
        QCOMPARE(int(rig.Land()->Operation()), 0);
        for (int p = 1; p <= 4; ++p) QCOMPARE(sale(p), SaleStateCode::FindingBuyer);
        for (int p = 1; p <= 4; ++p) QVERIFY(!rig.OutlineShows(p, kSaleMarkColour));
        QCOMPARE(rig.Cash(), 1000000.0);
        QCOMPARE(rig.Land()->MarkedTotals().SaleValue, 0.0f);

        // A single sale refused, the operation left open: a plot up for sale or sold (asked before
        // whether the company owns it), and a plot the company does not own.
        const struct {
            int plot;
            int16_t own;
            int16_t sale;
            const char* total;
            const char* message;
        } refused[] = {
            {3, OwnStateCode::Owned, SaleStateCode::FindingBuyer, "$0", "Plot is already sold!"},
            {1, OwnStateCode::NotOwned, SaleStateCode::Sold, "$0", "Plot is already sold!"},
            {2, OwnStateCode::PurchaseOrdered, SaleStateCode::NotForSale, "$1,200", "You do not own that plot!"},
            {4, OwnStateCode::NotOwned, SaleStateCode::NotForSale, "$800", "You do not own that plot!"},
        };
        rig.Click(QStringLiteral("optDoSellPlot"));
        for (const auto& r : refused) {
            rig.County().OwnState[r.plot] = r.own;
            rig.County().SaleState[r.plot] = r.sale;
            rig.ClickMap(On(r.plot));
            QCOMPARE(rig.Total(), QString::fromLatin1(r.total));
            rig.Click(QStringLiteral("cmdLPOK"));
            rig.CheckRefused(r.message, PlotOperationCode::Sell);
            QCOMPARE(rig.County().OwnState[r.plot], r.own);
            QCOMPARE(sale(r.plot), r.sale);
            QCOMPARE(rig.Total(), QString::fromLatin1(r.total));
        }
        QCOMPARE(rig.Cash(), 1000000.0);
    }

    // Choosing an operation's option again changes nothing; Cancel empties the options without running
    // a click, and every mark of every operation goes.
    void CancelAndTheOptions() {
        Rig rig;
        rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(1));
        rig.Click(QStringLiteral("optDoSurvey"));  // the open one's own option
        QCOMPARE(rig.Control(QStringLiteral("imgChkSelPlot"))->y(), 152);
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        QCOMPARE(int(rig.Land()->Operation()), 2);
        QCOMPARE(rig.Control(QStringLiteral("imgChkSelPlot"))->y(), 128);
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyMarked);  // kept
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(2));
        QVERIFY(rig.OutlineShows(2, kPurchaseMarkColour));
        QVERIFY(rig.OutlineShows(1, kSurveyMarkColour));
        rig.Click(QStringLiteral("cmdLPCancel"));
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(int(rig.host->Place), int(PlaceCode::LandPlotMap));
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::NotSurveyed);
        QCOMPARE(rig.County().OwnState[2], OwnStateCode::NotOwned);
        QVERIFY(!rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(!rig.OutlineShows(2, kPurchaseMarkColour));
        QVERIFY(rig.ShowsThePaint());
        for (const char* name : {"optDoSurvey", "optDoPurchasePlot", "optDoDrillWells", "optDoSellPlot"})
            QVERIFY(!rig.Control<QRadioButton>(QString::fromLatin1(name))->isChecked());
        QCOMPARE(rig.Land()->MarkedTotals().PurchaseCost, int64_t{0});
        rig.Click(QStringLiteral("optDoPurchasePlot"));  // opens again
        QCOMPARE(int(rig.Land()->Operation()), 2);
    }

    // With no operation open, the cancel the host runs when the Close button leaves the screen runs
    // the same way: every outline drawn again from the county as it is, the figures written, and no
    // ordered plot touched.
    void CancelWithNoOperationOpen() {
        Rig rig;
        rig.County().SurveyState[2] = SurveyStateCode::SurveyOrdered;
        rig.Owned(3);
        rig.County().DrillOrder[3] = 3;
        rig.Owned(4);
        rig.County().SaleState[4] = SaleStateCode::FindingBuyer;
        rig.OpenCounty1();
        const CountyRecord before = rig.County();
        // Behind the screen's back: another plot selected, the cash changed.
        rig.County().SelectedPlot = 3;
        rig.G().Cash[rig.G().CurrentMonth] = 1234;
        QVERIFY(!rig.ShowsThePaint());
        rig.host->Log.clear();
        rig.Click(QStringLiteral("cmdClose(6)"));
        QCOMPARE(rig.host->Log, QStringList{QStringLiteral("close screen")});
        rig.LeaveLandPlot();
        QVERIFY(rig.ShowsThePaint());
        QVERIFY(rig.OutlineShows(3, kSelectedOutline));
        QVERIFY(!rig.OutlineShows(1, kSelectedOutline));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(9)")), QStringLiteral("$1,234.00"));
        for (int p = 1; p <= 4; ++p) {
            QCOMPARE(rig.County().SurveyState[p], before.SurveyState[p]);
            QCOMPARE(rig.County().OwnState[p], before.OwnState[p]);
            QCOMPARE(rig.County().DrillOrder[p], before.DrillOrder[p]);
            QCOMPARE(rig.County().SaleState[p], before.SaleState[p]);
        }
        QCOMPARE(int(rig.Land()->Operation()), 0);
    }
};

QTEST_MAIN(TestLandScreensOnHost)
#include "test_land_screens_on_host.moc"
