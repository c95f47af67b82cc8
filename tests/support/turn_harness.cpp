/*
 * Records every host call together with the watched source's draw count at that moment, and builds
 * quiet turns: 17 market walks of two draws each (0.5 then 0.0), then any drilling draws, played
 * through AdvanceTurn with a plain TurnHost. OpenTurn's constructor runs AdvanceMonth and then
 * CarryForward, so the game is ready for one later step under test. The Names, Steps and Count
 * queries read only the Calls list that Record fills.
 */
#include "support/turn_harness.h"

#include <algorithm>

#include "turn/advance_turn.h"

namespace gusherton::testing {

void RecordingHost::Record(std::string what, bool step) {
    // The draw count is taken when the call arrives, so a test can see which draws came before
    // each host call; it is 0 when no source is watched.
    Calls.push_back({std::move(what), watched_ ? watched_->DrawCount() : 0, step});
}

void RecordingHost::StepStarting(TurnStep step) { Record(std::string(TurnStepName(step)), true); }
void RecordingHost::ClearMainWarning() { Record("clear-warning"); }
void RecordingHost::ShowFirstWarning(const GameState& game, int16_t arrowStateBefore) {
    Record("first-warning");
    ArrowStatesBefore.push_back(arrowStateBefore);
    // The warning queue starts at index 1. With no warnings an empty string is still pushed, so
    // FirstWarnings stays aligned call by call with ArrowStatesBefore.
    FirstWarnings.push_back(game.WarningCount > 0 ? game.Warnings[1] : std::string());
}
void RecordingHost::ShowMotherlodeMessage(std::string_view title, std::string_view text) {
    Record("motherlode");
    MessageBoxes.emplace_back(std::string(title), std::string(text));
}
void RecordingHost::StartGraphSetReview(GameState& game, int markedCount) {
    Record("review");
    ReviewMarkedCounts.push_back(markedCount);
    ReviewGraphSets.push_back(game.CurrentGraphSet);
}
void RecordingHost::UpdateMainScreen(const GameState&) { Record("update-main"); }
void RecordingHost::ShowEndGameWindow(GameState&) { Record("end-game"); }

std::vector<std::string> RecordingHost::Names() const {
    std::vector<std::string> names;
    for (const Call& call : Calls) names.push_back(call.What);
    return names;
}

std::vector<std::string> RecordingHost::Steps() const {
    std::vector<std::string> steps;
    for (const Call& call : Calls) {
        if (call.Step) steps.push_back(call.What);
    }
    return steps;
}

int RecordingHost::Count(std::string_view what) const {
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(), [&](const Call& c) { return c.What == what; }));
}

// Members are built in declaration order (Random, Host, Turn), so Host receives the address of an
// already-built Random, and Turn receives both.
OpenTurn::OpenTurn(GameState& game) : Host(&Random), Turn(Random, Host) {
    AdvanceMonth(game, Turn);
    CarryForward(game, Turn);
}

std::vector<std::string> WarningTexts(const GameState& game) {
    // Index 0 is skipped: a count of 3 gives Warnings[1..3], and a count of 0 gives an empty
    // vector.
    return std::vector<std::string>(game.Warnings + 1, game.Warnings + 1 + game.WarningCount);
}

std::vector<std::string> VoiceTexts(const GameState& game) {
    return std::vector<std::string>(game.VoiceMessages + 1, game.VoiceMessages + 1 + game.VoiceMessageCount);
}

std::vector<float> QuietWalkDraws() {
    std::vector<float> draws;
    // 17 walks times 2 draws gives the 34 draws, and each walk takes its direction before its
    // size.
    for (int walk = 0; walk < 17; ++walk) {
        draws.push_back(0.5f);
        draws.push_back(0.0f);
    }
    return draws;
}

ScriptedRandomSource QuietTurnDraws(const std::vector<float>& drillingDraws) {
    std::vector<float> draws = QuietWalkDraws();
    draws.insert(draws.end(), drillingDraws.begin(), drillingDraws.end());
    return ScriptedRandomSource(draws);
}

TurnOutcome PlayQuietTurn(GameState& game, const std::vector<float>& drillingDraws) {
    ScriptedRandomSource random = QuietTurnDraws(drillingDraws);
    TurnHost host;
    return AdvanceTurn(game, random, host);
}

}  // namespace gusherton::testing
