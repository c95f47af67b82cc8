// The county overview and the land-plot screen on a small fake host, each in a top-level window of its
// own, with the fake desktop services behind them; every click and key goes to the screen's window at
// a position, so Qt routes it as it does for the player.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "fakes/fake_screen_host.h"
#include "fakes/fake_shell_services.h"
#include "land/county_overview.h"
#include "land/four_quarters.h"
#include "land/land_plot_screen.h"
#include "land/land_screens.h"
#include "platform/data_folder.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/records.h"
#include "support/game_builder.h"

namespace gusherton::testing {

struct LandHostRig {
    // Both screens built by their folder on the host and shown; county 1 as FourQuarters with
    // 1,000,000 dollars.
    LandHostRig() : game(BuildGame("county 1 Quarter Hills")) {
        SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        FourQuarters(*game);
        game->Cash[game->CurrentMonth] = 1000000;
        host = std::make_unique<FakeScreenHost>(*game, fakes.Services());
        screens = BuildLandScreens(*host);
        ShowOverview();
        Overview()->show();
        Land()->show();
        Started = QTest::qWaitForWindowExposed(Overview()) && QTest::qWaitForWindowExposed(Land());
    }
    ~LandHostRig() {
        delete screens.Overview.Screen;
        delete screens.LandPlot.Screen;
        SetDataFolder(QString());
    }
    LandHostRig(const LandHostRig&) = delete;
    LandHostRig& operator=(const LandHostRig&) = delete;

    GameState& G() { return *game; }
    CountyRecord& County() { return game->Counties[1]; }
    // Plot p surveyed and owned, with no wells.
    void Owned(int p) {
        County().SurveyState[p] = SurveyStateCode::Surveyed;
        County().OwnState[p] = OwnStateCode::Owned;
    }
    LandPlotScreen* Land() { return static_cast<LandPlotScreen*>(screens.LandPlot.Screen); }
    CountyOverviewScreen* Overview() { return static_cast<CountyOverviewScreen*>(screens.Overview.Screen); }

    // The host shows the overview, as the main menu's Land button does: its figures written afresh.
    void ShowOverview() {
        host->Place = PlaceCode::CountyOverview;
        screens.Overview.Procedures.Refresh();
    }
    // The host leaves the land-plot screen: its cancel runs, as on every way off it.
    void LeaveLandPlot() { screens.LandPlot.Procedures.Cancel(); }

    // The control named `name` on either screen.
    template <typename T = QWidget>
    T* Control(const QString& name) {
        if (T* found = Land()->findChild<T*>(name)) return found;
        return Overview()->findChild<T*>(name);
    }
    QLabel* Label(const QString& name) { return Control<QLabel>(name); }
    QString Text(const QString& name) { return Label(name)->text(); }
    QString Total() { return Text(QStringLiteral("lblLandPlot(10)")); }

    void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QVERIFY2(widget != nullptr && widget->isVisible(), qPrintable(widget ? widget->objectName() : QString()));
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), button, {}, widget->mapTo(top, at));
    }
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* widget = Control(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        Click(widget, QPoint(widget->width() / 2, widget->height() / 2), button);
    }
    // The overview shown, and its first box clicked: county 1 opens on the land-plot screen.
    void OpenCounty1() {
        ShowOverview();
        Click(Overview()->Box(0), QPoint(3, 158));
    }
    QWidget* Map() { return Control(QStringLiteral("pctLandPlot")); }
    void ClickMap(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Click(Map(), at, button); }
    // A press on the map at `from` released at `to`, which may lie off the map.
    void DragOnMap(QPoint from, QPoint to) {
        QWindow* window = Land()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, Map()->mapTo(Land(), from));
        QTest::mouseMove(window, Map()->mapTo(Land(), to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, Map()->mapTo(Land(), to));
    }
    void Ok() { Click(QStringLiteral("cmdLPOK")); }
    // Keys go to the land-plot screen's window, which hands them to its focus.
    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(Land()->windowHandle(), *c);
    }
    QWidget* Focus() { return Land()->focusWidget(); }

    // A warning the screen showed: in yellow on its warning label, and the last the host was asked for.
    void CheckWarning(const QString& message) {
        QLabel* warning = Label(QStringLiteral("lblWarningMessage"));
        QCOMPARE(warning->text(), message);
        QCOMPARE(WarningFader::LabelColour(*warning), kWarningYellow);
        QString last;
        for (const QString& entry : host->Log)
            if (entry.startsWith(QLatin1String("warning "))) last = entry;
        QCOMPARE(last, QStringLiteral("warning ") + message);
    }
    // OK refused: the message shown, and the operation still open.
    void CheckRefused(const char* message, int16_t operation) {
        CheckWarning(QString::fromLatin1(message));
        QCOMPARE(int(Land()->Operation()), int(operation));
        QVERIFY(Control(QStringLiteral("cmdLPOK"))->isVisible());
        QVERIFY(Control(QStringLiteral("optSelectPlot(2)"))->isVisible());
        QVERIFY(!Control(QStringLiteral("optMap(0)"))->isVisible());
    }
    bool OutlineShows(int plot, uint32_t colour) { return testing::OutlineShows(*Land(), County(), plot, colour); }
    bool ShowsThePaint() { return testing::ShowsThePaint(*Land(), G(), County()); }
    double Cash() { return G().Cash[G().CurrentMonth]; }
    int Count(const QString& entry) const { return static_cast<int>(host->Log.count(entry)); }

    std::unique_ptr<GameState> game;
    FakeShellServices fakes;
    std::unique_ptr<FakeScreenHost> host;
    LandScreens screens;
    bool Started = false;
};

}  // namespace gusherton::testing
