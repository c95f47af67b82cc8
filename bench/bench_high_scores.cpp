// The high-score window drawing a cached Internet list whose names are far wider than the name
// column, offscreen, on fake services: one name of 9,000 characters (about all a list reply can
// hold), or ten names of 1,000. Each iteration draws the ten rows once (DisplayScoreList), as the
// window does for every list option and scroll step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "endgame/end_of_game.h"
#include "endgame/high_scores_window.h"
#include "window_on_fakes.h"

namespace gusherton {
namespace {

constexpr uint64_t kSeed = 20010115;

void DrawCachedList(benchmark::State& state, int longNames, int length) {
    bench::App("bench_high_scores");
    bench::WindowOnFakes rig(kSeed, {.Messages = false, .QuitSignals = false});
    if (!rig.program->Start()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    FakeSettingsStore& settings = rig.fakes.Settings;
    settings.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("10"));
    for (int i = 1; i <= 10; ++i) {
        const QString name = i <= longNames ? QStringLiteral("Wide Name ").repeated(length / 10 + 1).first(length)
                                            : QStringLiteral("Player %1").arg(i);
        settings.Preset(QStringLiteral("InetNames%1").arg(i), name);
        settings.Preset(QStringLiteral("InetScores%1").arg(i), QString::number(1000000 - i));
        settings.Preset(QStringLiteral("InetDates%1").arg(i), QStringLiteral("May 1, 2031"));
    }
    EndOfGame& end = *rig.program->EndGame();
    end.OpenHighScores(false);
    HighScoresWindow* scores = end.HighScores();
    if (scores == nullptr) {
        state.SkipWithError("the high-score window did not open");
        return;
    }
    auto* option = scores->findChild<QRadioButton*>(QStringLiteral("optInternetScores"));
    option->setEnabled(true);
    option->setChecked(true);
    scores->optInternetScores_Click();
    for (auto _ : state) scores->DisplayScoreList();
    scores->Command1_Click();
    QApplication::processEvents();
}

void BM_OneNameOf9000Characters(benchmark::State& state) { DrawCachedList(state, 1, 9000); }
void BM_TenNamesOf1000Characters(benchmark::State& state) { DrawCachedList(state, 10, 1000); }

BENCHMARK(BM_OneNameOf9000Characters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenNamesOf1000Characters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gusherton
