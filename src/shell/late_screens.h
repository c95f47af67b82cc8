// The screens built after the main window has shown: what waits to be built, the stand-in pages that
// hold their places meanwhile, and the charts made ahead of them.
//
// A screen hidden at start may be built late. Wait puts a hidden stand-in page in each of its places
// (named as the screen will be) and keeps the builder, which installs the real screen with everything
// that goes with it and may fill several places. The builder runs once, the first time one of its
// places is reached through the window (the window calls Build for its place: its screen, its
// procedures, its Return and Escape buttons), or when BuildAll builds every screen still waiting.
//
// A screen's chart is made and registered at once all the same (MakeChartAhead), so that the new game
// lays it out and the turns fill it as ever; it waits on the stand-in page, and the screen's builder
// takes it (TakeChart) and gives it to the screen it builds, which goes on with this very chart.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "shell/screen_host.h"

class QWidget;

namespace gusherton {

class ChartControl;
class LazyChartControl;

class LateScreens {
public:
    // What the module needs of the window: a page put in a place (the window's InstallScreen, with
    // no procedures), the page now in a place, and a chart registered as MSChart<number>.
    struct Window {
        std::function<void(int16_t place, QWidget* page)> PutPage;
        std::function<QWidget*(int16_t place)> PageAt;
        std::function<void(int number, ChartControl* chart)> RegisterChart;
    };
    explicit LateScreens(Window window);

    // The stand-in pages of `places` put in, and `build` kept until one of them is reached.
    void Wait(std::initializer_list<int16_t> places, std::function<void()> build);
    // True while the place's screen waits to be built.
    bool Waiting(int16_t place) const;
    // Runs the place's builder when it waits (taken off every place it fills before it runs, so that
    // nothing it calls builds it again); nothing otherwise.
    void Build(int16_t place);
    void BuildAll();
    // The place's real screen has been installed: nothing waits there any more.
    void Installed(int16_t place);

    // A chart made ahead of its screen: put on the stand-in page of `place` and registered as
    // MSChart<number> now.
    void MakeChartAhead(int16_t place, int number, LazyChartControl* chart);
    // The chart made ahead for MSChart<number>, still on its stand-in page, for the screen being built
    // to take over (LazyChartControl::MoveInto); null when none waits, and for any later call.
    LazyChartControl* TakeChart(int number);

private:
    Window window_;
    // The builders by place; one builder filling several places is shared by them.
    std::array<std::shared_ptr<std::function<void()>>, kPlaceCount> waiting_{};
    std::array<QPointer<LazyChartControl>, 9> charts_{};
};

}  // namespace gusherton
