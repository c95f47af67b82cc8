#pragma once
// The stored form of one entry of the local high-score table.
//
// Texts here are Windows-1252 byte strings: one char per character code 0..255. The plain record is
// five fields joined by ":": the score in cents (digits only, a "-" in front of a negative score), the
// name (never a ":"), the date text, the city and the country. The full record inserts, directly after
// the third ":", a check field: the decimal text of the sum of the plain record's codes plus
// kScoreCheckConstant, followed by ":". The stored form turns each character of the full record into
// two: its code sent through the character mapping, then a filler that no reader looks at.
//
// The codec's three constants (they must never change, or every stored table becomes unreadable):
//   - the check constant kScoreCheckConstant = 271828;
//   - the character mapping: code c becomes rotate-left-by-3 of (167 c mod 256), as 8 bits. It is
//     one-to-one (167 is odd, a rotation is a permutation) and sends only code 0, which no record
//     holds, to 0;
//   - the filler rule: changed code d gives the filler 1 + (73 d + 41) mod 255, never 0.
// So no stored character of a record has the code 0, and a settings store gives every text back whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gusherton {

inline constexpr int32_t kScoreCheckConstant = 271828;
inline constexpr std::string_view kScoreCity = "Anywhere, AL";
inline constexpr std::string_view kScoreCountry = "United States";

// The character mapping, its inverse and the filler rule.
uint8_t ScoreCharMapping(uint8_t code);
uint8_t ScoreCharUnmapping(uint8_t changed);
uint8_t ScoreFillerCode(uint8_t changed);

// The score field: the score formatted with "##0.00", only its digits kept, and its "-" when negative
// (5.25 gives "525", 0 gives "000", -5.25 gives "-525").
std::string ScoreDigits(double score);
// The plain record of one entry: score digits, name, date, city and country joined by ":".
std::string PlainScoreRecord(double score, std::string_view name, std::string_view date);

// The stored form of a plain record (which must hold at least three ":"; one made by
// PlainScoreRecord always does).
std::string EncodeScoreRecord(std::string_view plainRecord);
// The full record a stored form carries (positions 1, 3, 5, ... unmapped).
std::string DecodeFullScoreRecord(std::string_view stored);
// True when the full record holds at least four ":" and its check field, read as a number and taken
// to the nearest 32-bit whole number, equals the sum of the codes of the rest plus the check constant
// (summed in 64 bits; a check beyond the 32-bit range never matches).
bool ValidateScoreRecord(std::string_view fullRecord);

// The three fields of a stored entry, or nullopt when it fails its check.
std::optional<std::string> DecodeScoreName(std::string_view stored);
// The score in dollars as "#,##0.00".
std::optional<std::string> DecodeScoreValue(std::string_view stored);
std::optional<std::string> DecodeScoreDate(std::string_view stored);

// A score text of the form "#,##0.00" read back as a number: "," groups and "." is the point,
// whatever the locale ("1,234,567.50" gives 1234567.5, "-5.25" gives -5.25).
double ReadScoreText(std::string_view text);
// The whole dollars of a score: formatted with "##0.00", read back, taken down to the next whole
// number (100.99 and 100.10 are both 100; -5.25 is -6).
double ScoreWholeDollars(double score);

// Today's date text: the month's English name and " d, yyyy" ("July 7, 2000") of an OLE date.
std::string ScoreDateText(double oleDate);

}  // namespace gusherton
