#pragma once
// Test support for the turn: a host that records every call, quiet market draws, a turn played on
// them, and (through game_comparison.h) the field-by-field comparison of two games.

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/random_source.h"
#include "support/game_comparison.h"
#include "turn/advance_turn.h"
#include "turn/turn_context.h"
#include "turn/turn_host.h"

namespace gusherton::testing {

// Every call the turn makes into its host, in order, each with the draws taken so far.
class RecordingHost : public TurnHost {
public:
    struct Call {
        std::string What;   // the step's name ("AdvanceMonth" .. "RefreshHomeScreen", TurnStepName) for a
                            // step starting; else "clear-warning", "first-warning", "motherlode", "review",
                            // "update-main", "end-game"
        size_t DrawsSoFar;  // draws of the watched source when the call came (0 without one)
        bool Step = false;  // a step starting
    };

    explicit RecordingHost(const ScriptedRandomSource* watched = nullptr) : watched_(watched) {}

    void StepStarting(TurnStep step) override;
    void ClearMainWarning() override;
    void ShowFirstWarning(const GameState& game, int16_t arrowStateBefore) override;
    void ShowMotherlodeMessage(std::string_view title, std::string_view text) override;
    void StartGraphSetReview(GameState& game, int markedCount) override;
    void UpdateMainScreen(const GameState& game) override;
    void ShowEndGameWindow(GameState& game) override;

    std::vector<Call> Calls;
    std::vector<std::pair<std::string, std::string>> MessageBoxes;  // title, text
    std::vector<int16_t> ArrowStatesBefore;                         // ShowFirstWarning's arrowStateBefore, call by call
    std::vector<std::string> FirstWarnings;  // Warnings(1) as ShowFirstWarning saw it ("" with none)
    std::vector<int> ReviewMarkedCounts;     // StartGraphSetReview's markedCount
    std::vector<int16_t> ReviewGraphSets;    // CurrentGraphSet when the review opened

    // The calls' What in order.
    std::vector<std::string> Names() const;
    // The names of the steps that started, in order.
    std::vector<std::string> Steps() const;
    // How many calls were What.
    int Count(std::string_view what) const;

private:
    void Record(std::string what, bool step = false);
    const ScriptedRandomSource* watched_;
};

// A turn opened by hand for testing single steps: steps 1 and 2 have run (the month advanced and
// carried forward), so month M = game.CurrentMonth is ready for the step under test. No draw is
// scripted: a step that draws fails the test.
struct OpenTurn {
    explicit OpenTurn(GameState& game);
    ScriptedRandomSource Random;
    RecordingHost Host;
    TurnContext Turn;
};

// The texts of a queue, 1..count.
std::vector<std::string> WarningTexts(const GameState& game);
std::vector<std::string> VoiceTexts(const GameState& game);

// The 34 draws of the market walks that move nothing: direction 0.5, size 0 for every walk.
std::vector<float> QuietWalkDraws();

// A scripted source for one turn: the quiet walks, then the given drilling draws.
ScriptedRandomSource QuietTurnDraws(const std::vector<float>& drillingDraws = {});

// One whole turn on the quiet walks, then the given drilling draws, with a host that does nothing.
TurnOutcome PlayQuietTurn(GameState& game, const std::vector<float>& drillingDraws = {});

}  // namespace gusherton::testing
