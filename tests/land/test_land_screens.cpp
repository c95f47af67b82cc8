// The land screens in the whole window with fake services, driven by mouse and key events sent to the
// window at the controls' positions: the way to the screens and back, the keys, the help balloon, the
// fading warnings, the sounds, and what leaving and the turn do to the marks. What each screen does on
// its own is tested on a small host (test_land_screens_on_host.cpp).
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "land/county_overview.h"
#include "land/four_quarters.h"
#include "land/land_plot_screen.h"
#include "landplot/landplot.h"
#include "orders/land.h"
#include "shell/messages_and_help.h"
#include "shell/screen_style.h"
#include "shell/warning_fader.h"
#include "state/records.h"
#include "support/shell_rig.h"
#include "support/shown_image.h"

using namespace gusherton;
using testing::On;
namespace PlotOperationCode = orders::PlotOperationCode;

namespace {

struct Rig {
    Rig() : Shell({.Messages = true}), Clock(Shell.Clock) {
        Shell.Settings.SaveSetting(QStringLiteral("Sound"), QStringLiteral("-1"));
        Started = Shell.Start();
        Messages = Shell.Messages();
        testing::FourQuarters(Shell.Game());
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
    void Menu(int button) { PressMainMenuButton(W(), button); }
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
    bool OutlineShows(int plot, uint32_t colour) { return testing::OutlineShows(*Land(), County(), plot, colour); }
    bool ShowsThePaint() { return testing::ShowsThePaint(*Land(), G(), County()); }

    ShellRig Shell;
    FakeClock& Clock;
    MessagesAndHelp* Messages = nullptr;  // the window's
    bool Started = false;
};

const QString kLoop = QStringLiteral("sound oilpump.wav Loop");

}  // namespace

class TestLandScreens : public QObject {
    Q_OBJECT

private slots:
    // The main menu's Land button shows the overview with its figures written afresh; a box opens its
    // county on the land-plot screen in the overview's place, and Select Different County and Close
    // lead back.
    void TheWayToTheLandScreensAndBack() {
        Rig rig;
        QVERIFY(rig.Started);
        rig.County().Wells[1] = 3;
        rig.Menu(3);
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
        QVERIFY(rig.Overview()->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("lblWellsOwned(0)")), QStringLiteral("3"));
        rig.Shell.Log.clear();
        rig.Click(rig.Overview()->Box(2), QPoint(3, 158));
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::LandPlotMap));
        QCOMPARE(int(rig.G().CurrentCounty), 3);
        QCOMPARE(rig.Count(kLoop), 1);
        QVERIFY(rig.Land()->isVisible());
        QVERIFY(!rig.Overview()->isVisible());
        rig.Click(QStringLiteral("cmdSelDiffCounty"));
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::CountyOverview));
        QVERIFY(rig.Overview()->isVisible());
        QVERIFY(!rig.Land()->isVisible());
        rig.Click(rig.Overview()->Box(0), QPoint(3, 158));
        QCOMPARE(int(rig.G().CurrentCounty), 1);
        rig.Click(QStringLiteral("cmdClose(6)"));
        QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
        QVERIFY(!rig.Land()->isVisible());
    }

    // A left or middle click on a caption inside a county box is the window's to pass on to the box,
    // which opens its county once; the right button opens nothing.
    void ACaptionInABoxActsAsTheBox() {
        Rig rig;
        const struct {
            const char* control;
            Qt::MouseButton button;
            int county;  // 0: stays on the overview
        } cases[] = {
            {"TheLabel(95)", Qt::LeftButton, 3},
            {"TheLabel(131)", Qt::MiddleButton, 3},
            {"TheLabel(119)", Qt::RightButton, 0},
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

    // The county pictures the window draws again for a loaded game reach the overview's boxes at once,
    // while the overview is still shown: the game saved and loaded back has counties 1 and 2 swapped,
    // and so their pictures.
    void TheWindowsCountyPicturesReachTheBoxes() {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString file = files.filePath(QStringLiteral("swapped.sav"));
        Rig rig;
        // Pixels of a box that no label covers.
        const QPoint open[] = {{3, 3}, {100, 4}, {198, 4}, {4, 80}, {197, 90}, {100, 157}, {198, 158}};
        // What box `i` shows of `picture`: the picture under the veil.
        const auto look = [&rig](int i, const QImage& picture) {
            QImage box(rig.Overview()->Box(i)->size(), QImage::Format_RGB32);
            QPainter painter(&box);
            painter.drawImage(box.rect(), picture);
            painter.fillRect(box.rect(), CountyBox::kVeil);
            painter.end();
            return box;
        };
        const auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 1;
        };
        for (int round = 0; round < 2; ++round) {
            std::array<QImage, 6> before;
            for (int i = 0; i < 6; ++i) before[static_cast<std::size_t>(i)] = rig.W().CountyPicture(i);
            std::swap(rig.G().Counties[1], rig.G().Counties[2]);
            rig.Shell.Dialogs.AnswerFileDialog(file);
            MenuEntry(rig.W(), QStringLiteral("mnuSave"))->trigger();
            QVERIFY(QFileInfo::exists(file));
            rig.Menu(3);
            QVERIFY(rig.Overview()->isVisible());
            // The window as it shows the moment the game has been loaded, before it returns home.
            QImage shown;
            const QMetaObject::Connection loaded = QObject::connect(
                &rig.W(), &MainWindow::GameLoaded, [&rig, &shown] { shown = testing::ShownImage(rig.W()); });
            rig.Shell.Dialogs.AnswerFileDialog(file);
            MenuEntry(rig.W(), QStringLiteral("mnuLoad"))->trigger();
            QObject::disconnect(loaded);
            QVERIFY(!shown.isNull());
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
            int changed = 0;
            for (int i = 0; i < 6; ++i) {
                const QImage want = look(i, rig.W().CountyPicture(i));
                const QImage old = look(i, before[static_cast<std::size_t>(i)]);
                for (QPoint at : open) {
                    const QRgb got = shown.pixel(rig.InWindow(rig.Overview()->Box(i), at));
                    QVERIFY2(near(got, want.pixel(at)),
                             qPrintable(QStringLiteral("box %1 at (%2, %3): #%4, not #%5")
                                            .arg(i)
                                            .arg(at.x())
                                            .arg(at.y())
                                            .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                            .arg(want.pixel(at) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
                    if (!near(old.pixel(at), want.pixel(at))) ++changed;
                }
            }
            // The boxes of the swapped counties show other pictures than before.
            QVERIFY(changed > 0);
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

    // Return and Enter press the open operation's OK wherever the focus is but on a push button, the
    // wells box included, where a refusal's refill stays selected with the focus, so that typing
    // replaces it; Escape presses the operation's Cancel, and with no operation open the Close button.
    void ReturnEnterAndEscape() {
        {
            // A survey of two plots refused for the money, then one of them ordered.
            Rig rig;
            rig.OpenCounty1();
            rig.Click(QStringLiteral("optDoSurvey"));
            rig.Click(QStringLiteral("optSelectPlot(1)"));
            rig.ClickMap(On(1));
            rig.ClickMap(On(2));
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$1,010,000"));
            rig.Key(Qt::Key_Return);
            rig.CheckRefused("You do not have enough money!", PlotOperationCode::Survey);
            rig.ClickMap(On(2));
            rig.Key(Qt::Key_Enter);
            QCOMPARE(int(rig.Land()->Operation()), 0);
            QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::SurveyOrdered);
            QCOMPARE(rig.County().SurveyState[2], SurveyStateCode::NotSurveyed);
            QCOMPARE(rig.Cash(), 500000.0);
            // With no operation open Escape answers Close.
            rig.Key(Qt::Key_Escape);
            QCOMPARE(int(rig.Land()->Operation()), 0);
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::Home));
        }
        {
            // Escape with an operation open: its Cancel, the marks gone, the screen still shown.
            Rig rig;
            rig.County().SurveyState[2] = SurveyStateCode::Surveyed;
            rig.OpenCounty1();
            rig.Click(QStringLiteral("optDoSurvey"));
            rig.Click(QStringLiteral("optSelectPlot(1)"));
            rig.ClickMap(On(1));
            QVERIFY(rig.OutlineShows(1, kSurveyMarkColour));
            rig.Key(Qt::Key_Escape);
            QCOMPARE(int(rig.Land()->Operation()), 0);
            QCOMPARE(int(rig.W().CurrentPlace()), int(PlaceCode::LandPlotMap));
            QCOMPARE(rig.County().SurveyState[1], SurveyStateCode::NotSurveyed);
            QVERIFY(!rig.OutlineShows(1, kSurveyMarkColour));
            QVERIFY(rig.ShowsThePaint());
        }
        {
            // Return in the wells box: a count refused, its refill selected with the focus in the box,
            // and the refill ordered by the next Return. (The host tests take every mode and refusal.)
            // Plot 2 owned without wells at 15,000 a well; 25,000 dollars.
            Rig rig;
            rig.Owned(2);
            rig.County().CostPerWell[2] = 15000;
            rig.G().Cash[rig.G().CurrentMonth] = 25000;
            rig.OpenCounty1();
            rig.Click(QStringLiteral("optDoDrillWells"));
            auto* box = rig.Control<QLineEdit>(QStringLiteral("txtDrillWellPrompt"));
            QCOMPARE(rig.Focus(), box);
            rig.Type("3");
            rig.ClickMap(On(2));
            rig.Type("-1");
            QCOMPARE(box->text(), QStringLiteral("-1"));
            rig.Key(Qt::Key_Return);
            rig.CheckRefused("You cannot drill less than 0 wells!", PlotOperationCode::DrillWells);
            QCOMPARE(box->text(), QStringLiteral("1"));
            QCOMPARE(box->selectedText(), QStringLiteral("1"));
            QCOMPARE(rig.Focus(), box);
            QCOMPARE(rig.Text(QStringLiteral("lblLandPlot(10)")), QStringLiteral("$15,000"));
            rig.Key(Qt::Key_Return);
            QCOMPARE(int(rig.Land()->Operation()), 0);
            QCOMPARE(rig.County().DrillOrder[2], 1);
            QCOMPARE(rig.Cash(), 10000.0);
        }
    }

    // A refused click's warning fades through the window's fader: held three seconds, then darker and
    // darker to black, and empty.
    void ARefusedClickFadesThroughTheWindow() {
        Rig rig;
        rig.Owned(3);
        rig.OpenCounty1();
        rig.Click(QStringLiteral("optDoPurchasePlot"));
        rig.Click(QStringLiteral("optSelectPlot(1)"));
        rig.ClickMap(On(3));
        QLabel* warning = rig.Label(QStringLiteral("lblWarningMessage"));
        QCOMPARE(warning->text(), QStringLiteral("Plot is already purchased!"));
        QCOMPARE(WarningFader::LabelColour(*warning), kWarningYellow);
        WarningFader& fader = Fader(rig.W());
        QCOMPARE(fader.FadingWarningLabel(), warning);
        QCOMPARE(fader.Interval(), WarningFader::kHoldInterval);
        // The first tick ends the 3 s hold and darkens the yellow at once; four more every 50 ms take
        // it to black, and the last empties the label.
        const int32_t fade[] = {RgbNumber(207, 207, 0), RgbNumber(159, 159, 0), RgbNumber(111, 111, 0),
                                RgbNumber(63, 63, 0), 0};
        for (int32_t colour : fade) {
            QCOMPARE(warning->text(), QStringLiteral("Plot is already purchased!"));
            fader.timWarningFade_Timer();
            QCOMPARE(WarningFader::LabelColour(*warning), colour);
            QCOMPARE(fader.Interval(), colour == 0 ? 0 : WarningFader::kStepInterval);
        }
        QCOMPARE(warning->text(), QString());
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
                 MenuEntry(rig.W(), QStringLiteral("mnuSave"))->trigger();
                 QVERIFY(QFileInfo::exists(file));
                 rig.Shell.Dialogs.AnswerFileDialog(file);
                 MenuEntry(rig.W(), QStringLiteral("mnuLoad"))->trigger();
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
