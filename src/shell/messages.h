// The turn's messages in the speech engine: speaking them by the voice mode, and the rules that keep
// the ambient loops quiet while the engine speaks.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "orders/crude.h"
#include "orders/refining.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"
#include "state/game_state.h"
#include "turn/warning_arrows.h"

namespace gusherton {

// Browsing the warnings with the arrows is the turn's arrow rule: BrowseWarnings (turn/warning_arrows.h).

// --- Speech ---------------------------------------------------------------------------------------

// The items of the first plot-name word list as the speech reads them: every line and every
// comma-separated part of a line is an item, the count line included. Empty items are left out.
std::vector<std::string> SpeechSplitItems(std::string_view fileText);
// Reads the items from the list file; a missing or unreadable file gives no items.
std::vector<std::string> ReadSpeechSplitItems(const std::filesystem::path& dat1);

// A plot name is three words run together: when text starts with one of the items (case counts),
// the first item that matches gets a blank after it so the engine says that word apart.
std::string SplitForSpeech(const std::string& text, const std::vector<std::string>& items);

// Whether the synchronous silence before the speech is to be played after a turn: no speech already
// running, warnings to speak, and a voice mode that speaks (Full or Partial; any other value speaks
// nothing, so it gets no silence either).
bool SilenceBeforeSpeech(int16_t speaking, int warningCount, int16_t voiceMode);

// Speaks the turn's messages by game.VoiceMode: Full the warnings (each with the split rule), Partial
// the short messages, anything else nothing. Sets both loudness settings to full first. The engine
// queues the texts and returns at once. When the engine refuses a text, the voices are switched off
// (game.VoiceMode := None), nothing more is spoken, and the result is false: the caller ticks
// "None" in the Voices menu.
bool PlayMessages(GameState& game, SpeechEngine& speech, const std::vector<std::string>& splitItems);

// --- Spoken confirmations of the crude and refining screens ----------------------------------------

// The sentences and the tests after them are the orders' (crude.h, refining.h), where the rows that
// speak them are.
using orders::ExportsReachDemand;
using orders::kExportEqualsDemandSentence;
using orders::kFullCapacitySentence;
using orders::RefineriesAtFullCapacity;

// --- Ambient sounds -------------------------------------------------------------------------------

// The ambient loop of a screen by PlaceCode ("" for a screen without one).
QString AmbientLoopOf(int16_t place);

// What the engine's end of audio plays: the loop of the screen in view when sound is on, else "".
QString LoopAfterSpeech(int16_t place, bool soundOn);

// What the Sound menu plays when it is switched: turning sound off plays the silence once, turning
// it on loops the screen's ambient sound (nothing on a screen without one). While the engine speaks
// nothing is played (the loop comes back when the speech ends). File "" means nothing to play.
struct SoundToPlay {
    QString File;
    SoundMode Mode = SoundMode::Async;
};
SoundToPlay SoundMenuSound(bool soundNowOn, int16_t place, int16_t speaking);

// The value the Sound setting is written as.
inline QString SoundSettingValue(bool soundOn) { return soundOn ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace gusherton
