// The county overview and the land-plot screen on the real window with fake services, driven by mouse
// and key events sent to the window at the controls' positions.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "land/county_overview.h"
#include "land/land_plot_screen.h"
#include "landplot/landplot.h"
#include "orders/land.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/screen_style.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/records.h"
#include "support/shell_rig.h"

using namespace gusherton;
namespace PlotOperationCode = orders::PlotOperationCode;

namespace {

// County 1 as four quarters: plot 1 top left (x 0..49, y 0..39), 2 top right, 3 bottom left, 4 bottom
// right, 5,000 / 5,100 / 5,122.5 -> 5,122 / 5,227.5 -> 5,228 acres. Block (100, 80) belongs to plot 4; block
// (0, 80) belongs to no plot.
void FourQuarters(GameState& game) {
    CountyRecord& r = game.Counties[1];
    r.NumPlots = 4;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) r.BlockAt(x, y) = static_cast<int16_t>((y < 40 ? 1 : 3) + (x < 50 ? 0 : 1));
    r.BlockAt(0, 80) = 0;
    for (int p = 1; p <= 4; ++p) {
        r.SurveyState[p] = SurveyStateCode::NotSurveyed;
        r.OwnState[p] = OwnStateCode::NotOwned;
        r.SaleState[p] = SaleStateCode::NotForSale;
        r.DrillOrder[p] = 0;
        r.Wells[p] = 0;
        r.LandValue[p] = 100000 * p;
        r.CostPerWell[p] = 10000;
        r.PumpingRate[p] = 500;
        r.ReservesRemaining[p] = 1000;
        r.InitialReserves[p] = 2000;
        game.PlotDepletedValue[1][p] = 1000;
        game.PlotFullValue[1][p] = 3000;
    }
}

// A point on plot p of FourQuarters, in the map's pixels.
QPoint On(int plot) { return QPoint(plot % 2 == 1 ? 100 : 300, plot <= 2 ? 80 : 240); }

struct Rig {
    Rig() {
        Shell.Settings.SaveSetting(QStringLiteral("Sound"), QStringLiteral("-1"));
        Started = Shell.Start();
        Messages = new MessagesAndHelp(Shell.Window(), Clock, QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        Shell.Window().AddHooks(Messages->Hooks());
        FourQuarters(Shell.Game());
        Shell.Game().Cash[Shell.Game().CurrentMonth] = 1000000;
    }
    MainWindow& W() { return Shell.Window(); }
    GameState& G() { return Shell.Game(); }
    CountyRecord& County() { return Shell.Game().Counties[1]; }
    // Plot p surveyed and owned, with no wells.
    void Owned(int p) {
        County().SurveyState[p] = SurveyStateCode::Surveyed;
        County().OwnState[p] = OwnStateCode::Owned;
    }
    LandPlotScreen* Land() { return qobject_cast<LandPlotScreen*>(W().Place(PlaceCode::LandPlotMap)); }
    CountyOverviewScreen* Overview() {
        return qobject_cast<CountyOverviewScreen*>(W().Place(PlaceCode::CountyOverview));
    }
    template <typename T = QWidget>
    T* Control(const QString& name) {
        return Find<T>(&W(), name);
    }
    QLabel* Label(const QString& name) { return Control<QLabel>(name); }
    QString Text(const QString& name) { return Label(name)->text(); }
    // Everything the player does goes to the window at a position, so Qt routes it: the widget on
    // top takes it, a press grabs the mouse until its release, and keys go to the focus.
    QWindow* Handle() { return W().windowHandle(); }
    QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(&W(), at); }
    // Main-menu button `button`, as the player presses and releases it (over a screen the menu is
    // shown first with the screen's Toggle Main Menu button).
    void Menu(int button) {
        if (W().MainMenu()->isHidden()) Click(QStringLiteral("cmdShowMainMenu(%1)").arg(W().CurrentPlace()));
        const QPoint at = InWindow(W().MainMenu(), QPoint(100, 44 * button + 21));
        // Two moves, so that one reaches the menu even where the pointer already stood.
        QTest::mouseMove(Handle(), at - QPoint(1, 0));
        QTest::mouseMove(Handle(), at);
        QTest::mouseClick(Handle(), Qt::LeftButton, {}, at);
    }
    void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QVERIFY2(widget != nullptr && widget->isVisible(), qPrintable(widget ? widget->objectName() : QString()));
        QTest::mouseClick(Handle(), button, {}, InWindow(widget, at));
    }
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* widget = Control(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        Click(widget, QPoint(widget->width() / 2, widget->height() / 2), button);
    }
    void OpenCounty1() {
        Menu(3);
        Click(Overview()->Box(0), QPoint(3, 158));
    }
    QWidget* Map() { return Control(QStringLiteral("pctLandPlot")); }
    void ClickMap(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Click(Map(), at, button); }
    // A press on the map at `from` released at `to`, which may lie off the map.
    void DragOnMap(QPoint from, QPoint to) {
        QTest::mousePress(Handle(), Qt::LeftButton, {}, InWindow(Map(), from));
        QTest::mouseMove(Handle(), InWindow(Map(), to));
        QTest::mouseRelease(Handle(), Qt::LeftButton, {}, InWindow(Map(), to));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Handle(), key, modifiers);
    }
    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(Handle(), *c);
    }
    QWidget* Focus() { return W().focusWidget(); }
    // OK refused: the message shown in yellow on the screen's warning label, holding before it fades,
    // and the operation still open.
    void CheckRefused(const char* message, int16_t operation) {
        CheckFadingWarning(W(), QStringLiteral("lblWarningMessage"), QString::fromLatin1(message), kWarningYellow);
        QCOMPARE(int(Land()->Operation()), int(operation));
        QVERIFY(Control(QStringLiteral("cmdLPOK"))->isVisible());
        QVERIFY(Control(QStringLiteral("optSelectPlot(2)"))->isVisible());
        QVERIFY(!Control(QStringLiteral("optMap(0)"))->isVisible());
    }
    // The window as the screen shows it, once every pending paint has been done.
    QImage Shown() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return W().screen()->grabWindow(W().winId()).toImage();
    }
    // Runs the help zoom to its end.
    void FinishZoom() {
        for (int i = 0; i <= HelpBalloon::kZoomSteps; ++i) {
            Clock.Advance(HelpBalloon::kStepMilliseconds);
            Messages->Balloon().Tick();
        }
    }
    bool BalloonShown() { return !Messages->Balloon().pctHelp()->isHidden(); }
    QString BalloonText() { return Messages->Balloon().lblHelp()->text(); }
    int Count(const QString& entry) const { return static_cast<int>(Shell.Log.count(entry)); }
    double Cash() { return G().Cash[G().CurrentMonth]; }
    // Whether the map shows `colour` on the outline of plot p.
    bool OutlineShows(int plot, uint32_t colour) {
        const QImage& front = Land()->FrontImage();
        for (int y = 0; y < front.height(); ++y)
            for (int x = 0; x < front.width(); ++x)
                if (x / 4 <= 100 && y / 4 <= 80 && County().BlockAt(x / 4, y / 4) == plot &&
                    (front.pixel(x, y) | 0xFF000000u) == colour)
                    return true;
        return false;
    }
    // What the map shows equals the whole map painted again: the back buffer and every outline.
    bool ShowsThePaint() {
        QImage fresh = Land()->BackBuffer().copy(0, 0, 408, 328);
        PixelSurface s{fresh.width(), fresh.height(), static_cast<int>(fresh.bytesPerLine() / 4),
                       reinterpret_cast<uint32_t*>(fresh.bits())};
        DrawGridBorder(s, G().MapType, 4, County());
        return fresh == Land()->FrontImage();
    }

    ShellRig Shell;
    FakeClock Clock;
    MessagesAndHelp* Messages = nullptr;
    bool Started = false;
};

const QString kLoop = QStringLiteral("sound oilpump.wav Loop");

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
        QVERIFY2(rig.Text(QStringLiteral("lblLandPlot(10)")) == QLatin1String(c.total),
                 qPrintable(
                     QStringLiteral("%1: %2").arg(QLatin1String(c.name), rig.Text(QStringLiteral("lblLandPlot(10)")))));
        for (int p = 1; p <= 4; ++p)
            QVERIFY2(rig.OutlineShows(p, op.markColour) == (c.mode != 0 && Holds(c.plots, p)), c.name);
        const CountyRecord before = rig.County();
        const int64_t surveyCost = rig.Land()->MarkedTotals().SurveyCost;
        const int64_t purchaseCost = rig.Land()->MarkedTotals().PurchaseCost;
        rig.Click(QStringLiteral("cmdLPOK"));
        if (c.refusal != nullptr) {
            rig.CheckRefused(c.refusal, op.operation);
            QVERIFY2(rig.Cash() == c.cash, c.name);
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString::fromLatin1(c.total));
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

class TestLandScreens : public QObject {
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
        rig.Menu(3);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
        QVERIFY(rig.Overview()->isVisible());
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

    // Each box shows its own county's picture under the veil, shows new pictures as soon as they
    // change, and a plain plate for a county without one.
    void CountyBoxesShowTheirPictures() {
        Rig rig;
        rig.Menu(3);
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
            const QImage shown = rig.Shown();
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
                    const QRgb got = shown.pixel(rig.InWindow(box, at));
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
        rig.W().SetCountyPictures(drawn);
        QVERIFY(showsPictures(drawn));
        drawn = pictures(100);
        rig.W().SetCountyPictures(drawn);
        QVERIFY(showsPictures(drawn));
        drawn[2] = QImage();
        rig.W().SetCountyPictures(drawn);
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
            {"lblWarningMessage", 6480, 600, 3015, 495},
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

    // A click anywhere in a box opens its county once; the right button never does.
    void ABoxOpensFromEveryPartOfIt() {
        Rig rig;
        const struct {
            const char* control;
            Qt::MouseButton button;
            int county;  // 0: stays on the overview
        } cases[] = {
            {"pctCounties(2)", Qt::LeftButton, 3},     {"pctCounties(2)", Qt::MiddleButton, 3},
            {"pctCounties(2)", Qt::RightButton, 0},    {"TheLabel(95)", Qt::LeftButton, 3},
            {"TheLabel(131)", Qt::MiddleButton, 3},    {"TheLabel(119)", Qt::RightButton, 0},
            {"lblPlotPrice(2)", Qt::LeftButton, 3},    {"lblPlotPrice(2)", Qt::MiddleButton, 0},
            {"lblPlotPrice(2)", Qt::RightButton, 0},   {"lblCountyName(2)", Qt::LeftButton, 3},
            {"lblCountyName(2)", Qt::MiddleButton, 3}, {"lblCountyName(2)", Qt::RightButton, 0},
            {"lblWellsOwned(5)", Qt::LeftButton, 6},
        };
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.control);
            rig.Menu(3);
            rig.Shell.Log.clear();
            QWidget* control = rig.Control(name);
            QVERIFY2(control != nullptr, c.control);
            rig.Click(control, QPoint(2, control->height() - 3), c.button);
            if (c.county == 0) {
                QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
                QCOMPARE(rig.Count(kLoop), 0);
            } else {
                QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::LandPlotMap));
                QCOMPARE(int(rig.G().CurrentCounty), c.county);
                QCOMPARE(rig.Count(kLoop), 1);  // opened exactly once
                QVERIFY(rig.Land()->isVisible());
                QVERIFY(!rig.Overview()->isVisible());
            }
        }
    }

    // A right release on these controls closes an open balloon at once; the control's own help, if it
    // has any, follows when the zoom completes. A left release closes it as well.
    void ReleasesCloseTheBalloonFirst() {
        Rig rig;
        const struct {
            const char* control;
            const char* help;  // the balloon's text; null: the control has none
        } cases[] = {
            {"optMap(0)",
             "Displays the county map.  The county map simply shows the different plots each with their own "
             "representative color."},
            {"optMap(1)",
             "Displays the survey map.  The survey map displays all of the plots with the amount of oil remaining in "
             "each plot, surveyed or sold plots, etc."},
            {"optMap(2)",
             "Displays the strike percentage map.  The strike percentage map compares the strike percentages of each "
             "plot to the others."},
            {"optMap(3)",
             "Displays the land value map.  The land value map compares the land values of each plot to the others."},
            {"optMap(4)",
             "Displays the pumping rate map.  The pumping rate map compares the pumping rates of each plot to the "
             "others."},
            {"pctLandPlot",
             "The county snapshot.  Click on this area to select plots and view information about each plot."},
            {"lblCountyName(2)", nullptr},
            {"lblPlotPrice(2)", "The average price for a plot in this county."},
            {"TheLabel(95)", "The number of plots the you currently own in this county."},
        };
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.control);
            const bool overview = name.startsWith(QStringLiteral("lbl")) || name.startsWith(QStringLiteral("The"));
            if (overview && rig.W().CurrentPlace() != PlaceCode::CountyOverview) rig.Menu(3);
            if (!overview && rig.W().CurrentPlace() != PlaceCode::LandPlotMap) rig.OpenCounty1();
            // A balloon is up: the button back to the overview explains itself, or a county box figure.
            rig.Click(overview ? QStringLiteral("lblWellsOwned(4)") : QStringLiteral("cmdSelDiffCounty"),
                      Qt::RightButton);
            rig.FinishZoom();
            QVERIFY2(rig.BalloonShown(), c.control);
            const int16_t place = rig.W().CurrentPlace();
            const int16_t mapType = rig.G().MapType;
            rig.Click(name, Qt::RightButton);
            QVERIFY2(!rig.BalloonShown(), c.control);  // before the new zoom has run
            rig.FinishZoom();
            QCOMPARE(rig.BalloonShown(), c.help != nullptr);
            if (c.help != nullptr) QCOMPARE(rig.BalloonText(), QString::fromLatin1(c.help));
            QCOMPARE(int(rig.W().CurrentPlace()), int(place));  // the right button opens nothing
            QCOMPARE(int(rig.G().MapType), int(mapType));       // nor changes the map
            // The player clicks the balloon away, off the buttons it covers.
            if (c.help != nullptr) rig.Click(rig.Messages->Balloon().pctHelp(), QPoint(4, 4));
            QVERIFY(!rig.BalloonShown());
        }
        // A left release on a map type closes the balloon too, and chooses the type.
        rig.OpenCounty1();
        rig.Click(QStringLiteral("cmdSelDiffCounty"), Qt::RightButton);
        rig.FinishZoom();
        rig.Click(QStringLiteral("optMap(4)"));
        QVERIFY(!rig.BalloonShown());
        QCOMPARE(int(rig.G().MapType), int(MapTypeCode::PumpingRateMap));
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
        rig.Click(QStringLiteral("cmdSelDiffCounty"));
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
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
            {"optDoSellPlot", "All Purchased Plots", "Total Price:", "$2,000", false},
        };
        for (const auto& c : cases) {
            rig.Click(QString::fromLatin1(c.option));
            QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QString::fromLatin1(c.allCaption));
            QCOMPARE(rig.Text(QStringLiteral("TheLabel(140)")), QString::fromLatin1(c.totalCaption));
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString::fromLatin1(c.total));
            QVERIFY(rig.Label(QStringLiteral("lblLandPlot(10)"))->isVisible());
            QCOMPARE(rig.Control(QStringLiteral("txtDrillWellPrompt"))->isVisible(), c.wells);
            QCOMPARE(rig.Control(QStringLiteral("TheLabel(178)"))->isVisible(), c.wells);
        }
    }

    void SurveyInTheMultipleModeAndEnter() {
        Rig rig;
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoSurvey"));
        QCOMPARE(int(rig.Land()->Operation()), 1);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$75,000"));  // 5,000 acres x 15
        QVERIFY(rig.Control(QStringLiteral("cmdLPOK"))->isVisible());
        QVERIFY(!rig.Control(QStringLiteral("optMap(0)"))->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QStringLiteral("All Unsurveyed Plots"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(rig.Control(QStringLiteral("imgChkSelPlot"))->y(), 152);
        rig.ClickMap(On(1));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$500,000"));
        rig.ClickMap(On(2));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$1,010,000"));
        QVERIFY(rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(rig.OutlineShows(2, kSurveyMarkColour));
        QVERIFY(rig.OutlineShows(2, kSelectedOutline));
        QVERIFY(!rig.OutlineShows(3, kSurveyMarkColour));
        QVERIFY(rig.ShowsThePaint());
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("For Sale / Surveying"));
        // Not enough money: refused, yellow, the operation open.
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QStringLiteral("You do not have enough money!"));
        QCOMPARE(WarningFader::LabelColour(*rig.Label(QStringLiteral("lblWarningMessage"))), kWarningYellow);
        QCOMPARE(int(rig.Land()->Operation()), 1);
        // One plot off again: the total returns, and Enter orders the other.
        rig.ClickMap(On(2));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$500,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString());
        rig.Key(Qt::Key_Enter);
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.County().SurveyState[2], SurveyStateCode::NotSurveyed);
        QCOMPARE(rig.Cash(), 500000.0);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(9)")), QStringLiteral("$500,000.00"));
        QVERIFY(!rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(rig.ShowsThePaint());
        QVERIFY(rig.Control(QStringLiteral("optMap(0)"))->isVisible());
        QVERIFY(!rig.Control<QRadioButton>(QStringLiteral("optDoSurvey"))->isChecked());
        // With no operation open Escape answers Close.
        rig.Key(Qt::Key_Escape);
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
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
        const auto total = [&] { return rig.Text(QStringLiteral("lblLandPlot(10)")); };
        // Plots 1 and 2 marked for survey: 5,000 + 5,100 acres at 100 dollars.
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(1));
        rig.ClickMap(On(2));
        QCOMPARE(total(), QStringLiteral("$1,010,000"));
        // Purchase, then Survey again: it opens in the single mode with both marks kept; plot 3's single
        // survey (5,122 acres at 15 dollars) is ordered.
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.ClickMap(On(3));
        QCOMPARE(total(), QStringLiteral("$76,830"));
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.County().SurveyState[3], SurveyStateCode::SurveyOrdered);
        QCOMPARE(rig.Cash(), 10000000.0 - 76830);
        // The multiple mode shows the two plots still marked, and OK takes exactly that.
        rig.Click(QStringLiteral("optDoSurvey"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(total(), QStringLiteral("$1,010,000"));
        rig.Key(Qt::Key_Return);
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
        QCOMPARE(total(), QStringLiteral("$300,000"));
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.ClickMap(On(4));
        rig.Key(Qt::Key_Return);
        QCOMPARE(rig.County().SaleState[4], SaleStateCode::FindingBuyer);
        // A click taking an old mark off shows what is still marked, never less than nothing; the all
        // mode the same sum.
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        QCOMPARE(total(), QStringLiteral("$300,000"));
        rig.ClickMap(On(1));
        QCOMPARE(total(), QStringLiteral("$200,000"));
        rig.Click(QStringLiteral("optSelectPlot(2)"));
        QCOMPARE(total(), QStringLiteral("$300,000"));
        const double before = rig.Cash();
        rig.Key(Qt::Key_Return);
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
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString());
        rig.Key(Qt::Key_Return);
        rig.CheckRefused("You do not have enough money!", PlotOperationCode::DrillWells);
        // The refill is selected: typing replaces it.
        rig.Type("-99999999999");
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("-$999,999,999,990,000"));
        rig.Key(Qt::Key_Return);
        rig.CheckRefused("You cannot drill less than 0 wells!", PlotOperationCode::DrillWells);
        QCOMPARE(rig.County().DrillOrder[1], 0);
        QCOMPARE(rig.Cash(), 1000000.0);
    }

    void ARefusedClickFadesAndKeepsTheSelection() {
        Rig rig;
        rig.Owned(3);
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(3));
        QLabel* warning = rig.Label(QStringLiteral("lblWarningMessage"));
        QCOMPARE(warning->text(), QStringLiteral("Plot is already purchased!"));
        QCOMPARE(int(rig.County().SelectedPlot), 1);
        QCOMPARE(WarningFader::LabelColour(*warning), kWarningYellow);
        QCOMPARE(rig.W().FadingWarningLabel(), warning);
        QCOMPARE(rig.W().Fader().Interval(), WarningFader::kHoldInterval);
        // The first tick ends the 3 s hold and darkens the yellow at once; four more every 50 ms take
        // it to black, and the last empties the label.
        const int32_t fade[] = {RgbNumber(207, 207, 0), RgbNumber(159, 159, 0), RgbNumber(111, 111, 0),
                                RgbNumber(63, 63, 0), 0};
        for (int32_t colour : fade) {
            QCOMPARE(warning->text(), QStringLiteral("Plot is already purchased!"));
            rig.W().Fader().timWarningFade_Timer();
            QCOMPARE(WarningFader::LabelColour(*warning), colour);
            QCOMPARE(rig.W().Fader().Interval(), colour == 0 ? 0 : WarningFader::kStepInterval);
        }
        QCOMPARE(warning->text(), QString());
        // An unsurveyed plot is selected without a word and without a mark.
        rig.ClickMap(On(2));
        QCOMPARE(int(rig.County().SelectedPlot), 2);
        QCOMPARE(rig.County().OwnState[2], OwnStateCode::NotOwned);
        // In the single mode nothing is refused.
        rig.Click(QStringLiteral("optSelectPlot(0)"));
        rig.ClickMap(On(3));
        QCOMPARE(int(rig.County().SelectedPlot), 3);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$0"));
    }

    // The wells box in each mode. Every key goes to the window: what is typed lands in the box only
    // while the box has the focus, and replaces its text only while that is selected whole, as it is
    // after the operation opens, after a single-mode click on the map and after every refill, whether
    // OK was clicked (which takes the focus) or Enter was pressed.
    void DrillingWellsByTheBox() {
        struct Move {
            int plot;          // a click on this plot of the map, or 0
            const char* mode;  // or a click on this mode label
            const char* total;
        };
        struct Refusal {
            const char* typed;  // nullptr: the box as it is
            const char* total;
            bool byMouse;  // OK clicked rather than Enter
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
            std::vector<int> ordered;  // the plots the last refill is ordered on, by Enter
            int32_t wells;
            double cash;
        } cases[] = {
            {"single",
             "3",
             "$30,000",
             {{2, nullptr, "$45,000"}},  // the dearer plot's cost at once
             {},
             {{"4", "$60,000", true, money, "1", "$15,000"},
              {"-1", "-$15,000", false, negative, "1", "$15,000"},
              {"1.5", "$22,500", true, fraction, "1", "$15,000"}},
             {2},
             1,
             10000},
            {"multiple",
             "2",
             "$20,000",
             {{0, "optSelectPlot(1)", "$20,000"}, {1, nullptr, "$20,000"}, {2, nullptr, "$50,000"}},
             {1, 2},
             {{nullptr, "$50,000", true, money, "1", "$25,000"},
              {"-1", "-$25,000", false, negative, "1", "$25,000"},
              {"2.5", "$62,500", true, fraction, "1", "$25,000"}},
             {1, 2},
             1,
             0},
            {"all",
             "2",
             "$20,000",
             {{0, "optSelectPlot(2)", "$50,000"}},  // plots 1 and 2
             {1, 2},
             {{nullptr, "$50,000", false, money, "1", "$25,000"},
              {"-1", "-$25,000", true, negative, "1", "$25,000"},
              {"2.5", "$62,500", false, fraction, "1", "$25,000"}},
             {1, 2},
             1,
             0},
            {"multiple, none marked",
             "-1",
             "-$10,000",
             {{0, "optSelectPlot(1)", "-$10,000"}},
             {},
             {{nullptr, "-$10,000", true, negative, "0", "$0"}, {"1.5", "$0", false, fraction, "0", "$0"}},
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
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$0"));
            QCOMPARE(box->text(), QStringLiteral("0"));
            QCOMPARE(rig.Focus(), box);
            rig.Type(c.typed);
            QCOMPARE(box->text(), QString::fromLatin1(c.typed));
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString::fromLatin1(c.typedTotal));
            for (const Move& move : c.moves) {
                if (move.plot != 0) rig.ClickMap(On(move.plot));
                if (move.mode != nullptr) rig.Click(QString::fromLatin1(move.mode));
                QVERIFY2(rig.Text(QStringLiteral("lblLandPlot(10)")) == QLatin1String(move.total), c.name);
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
                QVERIFY2(rig.Text(QStringLiteral("lblLandPlot(10)")) == QLatin1String(r.total), c.name);
                if (r.byMouse) {
                    rig.Click(QStringLiteral("cmdLPOK"));
                } else {
                    rig.Key(Qt::Key_Return);
                }
                QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString::fromLatin1(r.message));
                QCOMPARE(WarningFader::LabelColour(*rig.Label(QStringLiteral("lblWarningMessage"))), kWarningYellow);
                QCOMPARE(int(rig.Land()->Operation()), 3);
                QCOMPARE(box->text(), QString::fromLatin1(r.refill));
                QCOMPARE(box->selectedText(), QString::fromLatin1(r.refill));
                QCOMPARE(rig.Focus(), box);
                QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString::fromLatin1(r.refilledTotal));
            }
            rig.Key(Qt::Key_Return);  // the last refill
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

    // A sale is priced by PlotSaleValue in the single and multiple modes and by the bare-land value
    // in the all mode; OK puts the plots up for sale and takes no money.
    void SellingInEveryMode() {
        Rig rig;
        for (int p = 1; p <= 4; ++p) rig.Owned(p);
        // Sale values: 1,000 + 1,000 / 2,000 x 2,000 = 2,000; 1,200 + 1,800 = 3,000; 1,000 + 500 = 1,500;
        // 800 + 1,100 = 1,900.
        rig.County().ReservesRemaining[2] = 2000;
        rig.G().PlotDepletedValue[1][2] = 1200;
        rig.County().ReservesRemaining[3] = 500;
        rig.County().Wells[3] = 1;
        rig.G().PlotDepletedValue[1][4] = 800;
        rig.OpenCounty1();
        const auto total = [&] { return rig.Text(QStringLiteral("lblLandPlot(10)")); };
        const auto sale = [&](int p) { return rig.County().SaleState[p]; };

        rig.Click(QStringLiteral("optDoSellPlot"));
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(140)")), QStringLiteral("Total Price:"));
        QCOMPARE(rig.Text(QStringLiteral("optSelectPlot(2)")), QStringLiteral("All Purchased Plots"));
        QCOMPARE(total(), QStringLiteral("$2,000"));
        // Single: plot 3.
        rig.ClickMap(On(3));
        QCOMPARE(total(), QStringLiteral("$1,500"));
        rig.Click(QStringLiteral("cmdLPOK"));
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(sale(3), SaleStateCode::FindingBuyer);
        QCOMPARE(sale(1), SaleStateCode::NotForSale);
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("Purchased / Finding Buyer"));

        // Multiple: plots 1 and 2 marked, 1 taken off again; plot 2 goes up for sale.
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(1));
        QCOMPARE(total(), QStringLiteral("$2,000"));
        rig.ClickMap(On(2));
        QCOMPARE(total(), QStringLiteral("$5,000"));
        QVERIFY(rig.OutlineShows(1, kSaleMarkColour));
        QVERIFY(rig.OutlineShows(2, kSaleMarkColour));
        rig.ClickMap(On(3));  // already up for sale: selected, not marked
        QCOMPARE(total(), QStringLiteral("$5,000"));
        QVERIFY(!rig.OutlineShows(3, kSaleMarkColour));
        rig.ClickMap(On(1));
        QCOMPARE(total(), QStringLiteral("$3,000"));
        QVERIFY(!rig.OutlineShows(1, kSaleMarkColour));
        rig.Click(QStringLiteral("cmdLPOK"));
        QCOMPARE(sale(2), SaleStateCode::FindingBuyer);
        QCOMPARE(sale(1), SaleStateCode::NotForSale);
        QVERIFY(!rig.OutlineShows(2, kSaleMarkColour));

        // All: plots 1 and 4, at their bare-land values.
        rig.Click(QStringLiteral("optDoSellPlot"));
        rig.Click(QStringLiteral("optSelectPlot(2)"));
        QCOMPARE(total(), QStringLiteral("$1,800"));
        QVERIFY(rig.OutlineShows(1, kSaleMarkColour));
        QVERIFY(rig.OutlineShows(4, kSaleMarkColour));
        QVERIFY(!rig.OutlineShows(2, kSaleMarkColour));
        QVERIFY(rig.ShowsThePaint());
        rig.Key(Qt::Key_Return);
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
            {2, OwnStateCode::PurchaseOrdered, SaleStateCode::NotForSale, "$3,000", "You do not own that plot!"},
            {4, OwnStateCode::NotOwned, SaleStateCode::NotForSale, "$1,900", "You do not own that plot!"},
        };
        rig.Click(QStringLiteral("optDoSellPlot"));
        for (const auto& r : refused) {
            rig.County().OwnState[r.plot] = r.own;
            rig.County().SaleState[r.plot] = r.sale;
            rig.ClickMap(On(r.plot));
            QCOMPARE(total(), QString::fromLatin1(r.total));
            rig.Click(QStringLiteral("cmdLPOK"));
            rig.CheckRefused(r.message, PlotOperationCode::Sell);
            QCOMPARE(rig.County().OwnState[r.plot], r.own);
            QCOMPARE(sale(r.plot), r.sale);
            QCOMPARE(total(), QString::fromLatin1(r.total));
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
        rig.Key(Qt::Key_Escape);
        QCOMPARE(int(rig.Land()->Operation()), 0);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::LandPlotMap));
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

    // With no operation open, the Close button's cancel runs the same way: every outline drawn again
    // from the county as it is, the figures written, and no ordered plot touched.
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
        rig.Click(QStringLiteral("cmdClose(6)"));
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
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

    // Every way off the screen, and every turn, takes the marks away first: the survey marks of
    // plots 1, 3 and 4, or the purchase mark of plot 2, left in the all mode.
    void LeavingTakesTheMarksAway() {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        // The same month played without marks, for the turn's cash.
        double plainCash = 0;
        {
            Rig plain;
            plain.County().SurveyState[2] = SurveyStateCode::Surveyed;
            plain.OpenCounty1();
            plain.Click(QStringLiteral("optDoSurvey"));
            plain.Menu(8);
            plainCash = plain.Cash();
        }
        const struct {
            const char* way;
            int16_t operation;
            std::function<void(Rig&)> leave;
            std::function<void(Rig&)> check;
        } cases[] = {
            {"menu", PlotOperationCode::Survey, [](Rig& rig) { rig.Menu(0); },
             [](Rig& rig) { QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::ImportExport)); }},
            {"close", PlotOperationCode::Purchase, [](Rig& rig) { rig.Click(QStringLiteral("cmdClose(6)")); },
             [](Rig& rig) { QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home)); }},
            // The overview counts no plot that was only marked.
            {"other county", PlotOperationCode::Purchase,
             [](Rig& rig) { rig.Click(QStringLiteral("cmdSelDiffCounty")); },
             [](Rig& rig) {
                 QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
                 QCOMPARE(rig.Text(QStringLiteral("lblPlotsSale(0)")), QStringLiteral("0"));
                 QCOMPARE(rig.Text(QStringLiteral("lblOwnedPlots(0)")), QStringLiteral("4"));
             }},
            // The turn finds no mark to take for an order: nothing surveyed, nothing paid.
            {"advance", PlotOperationCode::Survey, [](Rig& rig) { rig.Menu(8); },
             [plainCash](Rig& rig) {
                 QCOMPARE(int(rig.G().CurrentMonth), 2);
                 for (int p : {1, 3, 4}) QCOMPARE(rig.County().SurveyState[p], SurveyStateCode::NotSurveyed);
                 QCOMPARE(rig.Cash(), plainCash);
             }},
            // Saved while marked (the file holds the plots unmarked) and loaded back: the game is loaded
            // first, then the screen closes through its cancel.
            {"load", PlotOperationCode::Survey,
             [&files](Rig& rig) {
                 const QString file = files.filePath(QStringLiteral("marked.sav"));
                 rig.Shell.Dialogs.AnswerFileDialog(file);
                 QVERIFY(rig.W().mnuSave_Click());
                 rig.Shell.Dialogs.AnswerFileDialog(file);
                 rig.W().mnuLoad()->trigger();
             },
             [](Rig& rig) {
                 QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
                 QVERIFY(!rig.Land()->isVisible());
             }},
            {"sell out", PlotOperationCode::Purchase,
             [](Rig& rig) {
                 rig.Shell.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
                 rig.Menu(9);
             },
             [](Rig& rig) {
                 QVERIFY(!rig.W().isVisible());
                 QCOMPARE(rig.Shell.QuitCount, 1);  // no end-of-game window here
             }},
        };
        for (const auto& c : cases) {
            Rig rig;
            rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
            rig.OpenCounty1();
            const bool survey = c.operation == PlotOperationCode::Survey;
            rig.Click(survey ? QStringLiteral("optDoSurvey") : QStringLiteral("optDoPurchasePlot"));
            rig.Click(QStringLiteral("optSelectPlot(2)"));
            if (survey) {
                for (int p : {1, 3, 4}) QCOMPARE(rig.County().SurveyState[p], SurveyStateCode::SurveyMarked);
                QVERIFY(rig.Land()->MarkedTotals().SurveyCost > 0);
            } else {
                QCOMPARE(rig.County().OwnState[2], OwnStateCode::PurchaseMarked);
                QCOMPARE(rig.Land()->MarkedTotals().PurchaseCost, int64_t{200000});
            }
            QCOMPARE(rig.Cash(), 1000000.0);  // marks cost nothing
            c.leave(rig);
            for (int p = 1; p <= 4; ++p) {
                QVERIFY2(rig.County().SurveyState[p] != SurveyStateCode::SurveyMarked, c.way);
                QVERIFY2(rig.County().OwnState[p] != OwnStateCode::PurchaseMarked, c.way);
            }
            QCOMPARE(rig.Land()->MarkedTotals().SurveyCost, int64_t{0});
            QCOMPARE(rig.Land()->MarkedTotals().PurchaseCost, int64_t{0});
            QCOMPARE(int(rig.Land()->Operation()), 0);
            QVERIFY2(!rig.Control(QStringLiteral("cmdLPOK"))->isVisible(), c.way);
            c.check(rig);
        }
    }

    void SoundsOfTheLandPlotScreen() {
        {
            Rig rig;
            rig.W().mnuSound()->setChecked(false);
            rig.OpenCounty1();
            QCOMPARE(rig.Count(kLoop), 0);
        }
        {
            Rig rig;
            rig.W().SetSpeaking(true);
            rig.OpenCounty1();
            QCOMPARE(rig.Count(kLoop), 0);
            rig.Messages->TextToSpeech1_AudioStop();
            QCOMPARE(rig.Count(kLoop), 1);
        }
        {
            // Back to the overview, with an operation open: the pumpjack plays on, nothing replaces it.
            Rig rig;
            rig.OpenCounty1();
            QCOMPARE(rig.Count(kLoop), 1);
            rig.Click(QStringLiteral("optDoSurvey"));
            rig.Shell.Log.clear();
            rig.Click(QStringLiteral("cmdSelDiffCounty"));
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
            for (const QString& entry : rig.Shell.Log)
                QVERIFY2(!entry.startsWith(QLatin1String("sound ")), qPrintable(entry));
        }
    }
};

QTEST_MAIN(TestLandScreens)
#include "test_land_screens.moc"
