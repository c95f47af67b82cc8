#pragma once
// The turn's two message queues: Warnings (full sentences, shown on the home screen and spoken in
// the full voice mode) and VoiceMessages (short texts spoken in the partial voice mode). Each holds
// texts 1..500; the turn empties both at its start.

#include <string_view>

namespace gusherton {

class GameState;

// WarningCount := WarningCount + 1; Warnings(WarningCount) := text. A queue that already holds 500
// texts keeps them and drops the new one.
void AddWarning(GameState& game, std::string_view text);

// The same for VoiceMessages and VoiceMessageCount.
void AddVoiceMessage(GameState& game, std::string_view text);

}  // namespace gusherton
