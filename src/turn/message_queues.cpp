#include "turn/message_queues.h"

#include <string>

#include "state/game_state.h"

namespace gusherton {

namespace {

void Enqueue(std::string (&texts)[kMessageRoom + 1], int16_t& count, std::string_view text) {
    // A full queue drops the text: the room is fixed and nothing is ever written past it.
    if (count < 0 || count >= kMessageRoom) return;
    ++count;
    texts[count].assign(text);
}

}  // namespace

void AddWarning(GameState& game, std::string_view text) { Enqueue(game.Warnings, game.WarningCount, text); }

void AddVoiceMessage(GameState& game, std::string_view text) {
    Enqueue(game.VoiceMessages, game.VoiceMessageCount, text);
}

}  // namespace gusherton
