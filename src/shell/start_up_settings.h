// What start-up reads from the settings store, and the fixed values it sets.
#pragma once

#include <QString>
#include <cstdint>

namespace gusherton {

// The base address of the high-score server's scripts; the high-score requests append the script's
// name and their query. Fixed in the program, never read from the settings.
inline const QString kHighScoreBaseUrl = QStringLiteral("http://highscores.example.com/cgi-bin/");

// Setting keys and the values start-up assumes when a key has never been written.
inline const QString kSoundKey = QStringLiteral("Sound");
inline const QString kSoundDefault = QStringLiteral("-1");
inline const QString kVoicesKey = QStringLiteral("Voices");
inline const QString kVoicesDefault = QStringLiteral("0");

// Sounds are on unless the stored text is exactly "0" ("", "1" and "off" all leave them on).
bool SoundOnFromSetting(const QString& stored);

// The voice menu's ticks and the voice mode that a stored "Voices" text gives. The ticks follow the
// exact text: "0" Full, "1" Partial, anything else None. The mode is the number the text's leading
// characters spell (0 when they spell none), rounded to the nearest whole number with halves to the
// even neighbour; a number that does not fit a 16-bit integer (or is no finite number) gives None.
// So "7" ticks None with mode 7 (which speaks nothing), and "abc" ticks None with mode 0.
struct VoicesSetting {
    bool Full = false;
    bool Partial = false;
    bool None = false;
    int16_t Mode = 0;
};
VoicesSetting VoicesFromSetting(const QString& stored);

}  // namespace gusherton
