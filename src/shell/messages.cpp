/*
 * Splits the plot-name word list read from a data file into items, uses them to space out plot
 * names for the speech engine, and queues the turn's warnings or short messages by voice mode.
 * ReadSpeechSplitItems gives the list that PlayMessages hands to SplitForSpeech for each warning
 * in Full mode. The sound helpers only choose what to play from the place, the sound setting and
 * the speaking flag.
 */
#include "shell/messages.h"

#include <fstream>
#include <iterator>

#include "numeric/cp1252.h"
#include "shell/ambient_sounds.h"
#include "state/shared_rules.h"

namespace gusherton {

std::vector<std::string> SpeechSplitItems(std::string_view fileText) {
    std::vector<std::string> items;
    std::string item;
    auto flush = [&] {
        // A carriage return left by a CRLF line ending is dropped so the item still matches; empty
        // pieces from ",," or a blank line add no item.
        if (!item.empty() && item.back() == '\r') item.pop_back();
        if (!item.empty()) items.push_back(Cp1252ToUtf8(item));
        item.clear();
    };
    for (char c : fileText) {
        if (c == '\n' || c == ',') {
            flush();
        } else {
            item.push_back(c);
        }
    }
    // The text after the last separator has no separator of its own to flush it.
    flush();
    return items;
}

std::vector<std::string> ReadSpeechSplitItems(const std::filesystem::path& dat1) {
    std::ifstream in(dat1, std::ios::binary);
    if (!in) return {};
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SpeechSplitItems(text);
}

std::string SplitForSpeech(const std::string& text, const std::vector<std::string>& items) {
    for (const std::string& w : items) {
        // The first match in list order wins, not the longest: with items {"Big", "Bigger"} the
        // text "BiggerOil" gives "Big gerOil".
        if (text.compare(0, w.size(), w) == 0 && text.size() >= w.size()) { return w + " " + text.substr(w.size()); }
    }
    return text;
}

bool SilenceBeforeSpeech(int16_t speaking, int warningCount, int16_t voiceMode) {
    const bool speaks = voiceMode == VoiceModeCode::Full || voiceMode == VoiceModeCode::Partial;
    return speaking == 0 && warningCount > 0 && speaks;
}

bool PlayMessages(GameState& game, SpeechEngine& speech, const std::vector<std::string>& splitItems) {
    speech.SetVolume(32767, 32767);
    auto speak = [&](const std::string& text) {
        if (speech.Speak(QString::fromStdString(text))) return true;
        SetVoiceMode(game, VoiceModeCode::None);
        return false;
    };
    if (game.VoiceMode == VoiceModeCode::Full) {
        // Warnings are counted from index 1, and the loop stops at kMessageRoom even when
        // WarningCount is larger.
        for (int i = 1; i <= game.WarningCount && i <= kMessageRoom; ++i) {
            if (!speak(SplitForSpeech(game.Warnings[i], splitItems))) return false;
        }
    } else if (game.VoiceMode == VoiceModeCode::Partial) {
        for (int i = 1; i <= game.VoiceMessageCount && i <= kMessageRoom; ++i) {
            if (!speak(game.VoiceMessages[i])) return false;
        }
    }
    return true;
}

QString AmbientLoopOf(int16_t place) { return AmbientLoop(place); }

QString LoopAfterSpeech(int16_t place, bool soundOn) { return soundOn ? AmbientLoop(place) : QString(); }

SoundToPlay SoundMenuSound(bool soundNowOn, int16_t place, int16_t speaking) {
    SoundToPlay sound;
    if (speaking != 0) return sound;
    if (!soundNowOn) {
        sound.File = kSilenceSound;
        sound.Mode = SoundMode::Async;
    } else {
        sound.File = AmbientLoop(place);
        sound.Mode = SoundMode::Loop;
    }
    return sound;
}

}  // namespace gusherton
