// The county overview and the land-plot screen on the real window with fake services, driven by mouse
// and key events sent to the controls at their positions.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "land/county_overview.h"
#include "land/land_plot_screen.h"
#include "landplot/landplot.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/warning_fader.h"
#include "state/calendar.h"
#include "state/records.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// County 1 as four quarters: plot 1 top left (x 0..49, y 0..39), 2 top right, 3 bottom left, 4 bottom
// right, 5,000 / 5,100 / 5,125 / 5,227.5 -> 5,228 acres. Block (100, 80) belongs to plot 4; block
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
        FourQuarters(Shell.Game());
        Shell.Game().Cash[Shell.Game().CurrentMonth] = 1000000;
    }
    MainWindow& W() { return Shell.Window(); }
    GameState& G() { return Shell.Game(); }
    CountyRecord& County() { return Shell.Game().Counties[1]; }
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
    // Main-menu button `button`, as the player presses and releases it.
    void Menu(int button) {
        QWidget* menu = W().MainMenu();
        const QPoint at(100, 44 * button + 21);
        MoveMouse(menu, at);
        PressMouse(menu, at, Qt::LeftButton);
        ReleaseMouse(menu, at, Qt::LeftButton);
    }
    void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, Qt::NoModifier, at);
    }
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* widget = Control(name);
        Click(widget, QPoint(widget->width() / 2, widget->height() / 2), button);
    }
    void OpenCounty1() {
        Menu(3);
        Click(Overview()->Box(0), QPoint(3, 158));
    }
    void ClickMap(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Click(Control(QStringLiteral("pctLandPlot")), at, button);
    }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &W(), key); }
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
        rig.Menu(3);
        QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::CountyOverview));
        QVERIFY(rig.Overview()->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("lblPlotsSale(0)")), QStringLiteral("2"));
        QCOMPARE(rig.Text(QStringLiteral("lblOwnedPlots(0)")), QStringLiteral("2"));
        QCOMPARE(rig.Text(QStringLiteral("lblPlotPrice(0)")), QStringLiteral("$250,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblDepletionRate(0)")), QStringLiteral("1,000"));  // 1,500 > 1,000 left
        QCOMPARE(rig.Text(QStringLiteral("lblWellsOwned(0)")), QStringLiteral("3"));
        QCOMPARE(rig.Text(QStringLiteral("lblCountyName(0)")), QString::fromStdString(rig.G().CountyName[1]));
        QVERIFY(rig.Label(QStringLiteral("lblCountyName(0)"))->font().bold());
        QCOMPARE(rig.Text(QStringLiteral("TheLabel(119)")), QStringLiteral("Wells Owned:"));
        QCOMPARE(rig.Control(QStringLiteral("pctCounties(4)"))->geometry(), QRect(216, 208, 202, 162));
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
                QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::CountyOverview));
                QCOMPARE(rig.Count(kLoop), 0);
            } else {
                QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::LandPlotMap));
                QCOMPARE(int(rig.G().CurrentCounty), c.county);
                QCOMPARE(rig.Count(kLoop), 1);  // opened exactly once
                QVERIFY(rig.Land()->isVisible());
                QVERIFY(!rig.Overview()->isVisible());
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
        rig.Click(QStringLiteral("cmdSelDiffCounty"));
        QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::CountyOverview));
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
        rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
        rig.County().OwnState[2] = OwnStateCode::Owned;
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
    // do nothing at all.
    void TheMapsEdges() {
        Rig rig;
        rig.OpenCounty1();
        const struct {
            QPoint at;
            int selected;
        } cases[] = {
            {QPoint(403, 323), 4}, {QPoint(404, 100), 1}, {QPoint(200, 324), 1}, {QPoint(-1, 10), 1},
            {QPoint(10, -1), 1},   {QPoint(2, 322), 1},   {QPoint(403, 2), 2},
        };
        for (const auto& c : cases) {
            rig.County().SelectedPlot = 1;
            rig.ClickMap(c.at);
            QCOMPARE(int(rig.County().SelectedPlot), c.selected);
        }
        // A release dragged off the map acts where it lands.
        rig.County().SelectedPlot = 1;
        QWidget* map = rig.Control(QStringLiteral("pctLandPlot"));
        PressMouse(map, On(4), Qt::LeftButton);
        ReleaseMouse(map, QPoint(500, 100), Qt::LeftButton);
        QCOMPARE(int(rig.County().SelectedPlot), 1);
    }

    void SurveyInTheMultipleModeAndEnter() {
        Rig rig;
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoSurvey"));
        QCOMPARE(int(rig.W().PlotOperation), 1);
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
        QCOMPARE(int(rig.W().PlotOperation), 1);
        // One plot off again: the total returns, and Enter orders the other.
        rig.ClickMap(On(2));
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$500,000"));
        QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString());
        rig.Key(Qt::Key_Enter);
        QCOMPARE(int(rig.W().PlotOperation), 0);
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
        QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::Home));
    }

    void ARefusedClickFadesAndKeepsTheSelection() {
        Rig rig;
        rig.County().SurveyState[3] = SurveyStateCode::Surveyed;
        rig.County().OwnState[3] = OwnStateCode::Owned;
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(3));
        QLabel* warning = rig.Label(QStringLiteral("lblWarningMessage"));
        QCOMPARE(warning->text(), QStringLiteral("Plot is already purchased!"));
        QCOMPARE(int(rig.County().SelectedPlot), 1);
        QCOMPARE(rig.W().Fader().Interval(), WarningFader::kHoldInterval);
        rig.W().Fader().timWarningFade_Timer();  // the 3 s hold ends
        QCOMPARE(rig.W().Fader().Interval(), WarningFader::kStepInterval);
        for (int i = 0; i < 200 && !warning->text().isEmpty(); ++i) rig.W().Fader().timWarningFade_Timer();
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

    void DrillingWellsByTheBox() {
        Rig rig;
        rig.County().SurveyState[1] = SurveyStateCode::Surveyed;
        rig.County().OwnState[1] = OwnStateCode::Owned;
        rig.G().Cash[rig.G().CurrentMonth] = 25000;
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoDrillWells"));
        auto* box = rig.Control<QLineEdit>(QStringLiteral("txtDrillWellPrompt"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), box);
        const struct {
            const char* typed;
            const char* total;
            const char* message;
            const char* refill;
        } cases[] = {
            {"3", "$30,000", "You do not have enough money!", "2"},
            {"-1", "-$10,000", "You cannot drill less than 0 wells!", "2"},
            {"1.5", "$15,000", "You cannot drill a fraction of a well!", "2"},
        };
        for (const auto& c : cases) {
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QString::fromLatin1(c.total));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(rig.Text(QStringLiteral("lblWarningMessage")), QString::fromLatin1(c.message));
            QCOMPARE(box->text(), QString::fromLatin1(c.refill));
            QCOMPARE(box->selectedText(), QString::fromLatin1(c.refill));
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$20,000"));
        }
        QTest::keyClick(box, Qt::Key_Return);  // the refilled 2 wells
        QCOMPARE(rig.County().DrillOrder[1], 2);
        QCOMPARE(rig.Cash(), 5000.0);
        QVERIFY(!box->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(12)")), QStringLiteral("Purchased / Drilling"));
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
        QCOMPARE(int(rig.W().PlotOperation), 2);
        QCOMPARE(rig.Control(QStringLiteral("imgChkSelPlot"))->y(), 128);
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyMarked);  // kept
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(2));
        QVERIFY(rig.OutlineShows(2, kPurchaseMarkColour));
        QVERIFY(rig.OutlineShows(1, kSurveyMarkColour));
        rig.Key(Qt::Key_Escape);
        QCOMPARE(int(rig.W().PlotOperation), 0);
        QCOMPARE(int(rig.W().CurrentPlace), int(PlaceCode::LandPlotMap));
        QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::NotSurveyed);
        QCOMPARE(rig.County().OwnState[2], OwnStateCode::NotOwned);
        QVERIFY(!rig.OutlineShows(1, kSurveyMarkColour));
        QVERIFY(!rig.OutlineShows(2, kPurchaseMarkColour));
        QVERIFY(rig.ShowsThePaint());
        for (const char* name : {"optDoSurvey", "optDoPurchasePlot", "optDoDrillWells", "optDoSellPlot"})
            QVERIFY(!rig.Control<QRadioButton>(QString::fromLatin1(name))->isChecked());
        QCOMPARE(rig.W().MarkedPurchaseCost, int64_t{0});
        rig.Click(QStringLiteral("optDoPurchasePlot"));  // opens again
        QCOMPARE(int(rig.W().PlotOperation), 2);
    }

    // Every way off the screen, and every turn, takes the marks away first.
    void LeavingTakesTheMarksAway() {
        const struct {
            const char* way;
            std::function<void(Rig&)> leave;
        } cases[] = {
            {"menu", [](Rig& rig) { rig.Menu(0); }},
            {"close", [](Rig& rig) { rig.Click(QStringLiteral("cmdClose(6)")); }},
            {"other county", [](Rig& rig) { rig.Click(QStringLiteral("cmdSelDiffCounty")); }},
            {"advance", [](Rig& rig) { rig.Menu(8); }},
        };
        for (const auto& c : cases) {
            Rig rig;
            rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
            rig.OpenCounty1();
            rig.Click(QStringLiteral("optDoSurvey"));
            rig.Click(QStringLiteral("optSelectPlot(2)"));  // all: plots 1, 3 and 4
            QCOMPARE(rig.County().SurveyState[3], SurveyStateCode::SurveyMarked);
            c.leave(rig);
            for (int p = 1; p <= 4; ++p) QVERIFY2(rig.County().SurveyState[p] != SurveyStateCode::SurveyMarked, c.way);
            QCOMPARE(rig.W().MarkedSurveyCost, int64_t{0});
            QCOMPARE(int(rig.W().PlotOperation), 0);
        }
    }

    void SoundsOfTheLandPlotScreen() {
        {
            Rig rig;
            rig.W().mnuSound->setChecked(false);
            rig.OpenCounty1();
            QCOMPARE(rig.Count(kLoop), 0);
        }
        {
            Rig rig;
            rig.W().Speaking = -1;
            rig.OpenCounty1();
            QCOMPARE(rig.Count(kLoop), 0);
            rig.Messages->TextToSpeech1_AudioStop();
            QCOMPARE(rig.Count(kLoop), 1);
        }
    }
};

QTEST_MAIN(TestLandScreens)
#include "test_land_screens.moc"
