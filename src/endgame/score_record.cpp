/*
 * Turns local high-score entries to and from their stored text and formats the score numbers they
 * hold. PlainScoreRecord joins the fields, and EncodeScoreRecord inserts the check field and
 * writes each character as a mapped code plus filler. DecodeFullScoreRecord undoes the mapping and
 * ValidateScoreRecord recomputes the check. The DecodeScore* readers run both steps through
 * CheckedRecord, so a stored entry that fails its check yields nullopt. The mapping tables are
 * built at compile time and checked by static_assert.
 */
#include "endgame/score_record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/number_format.h"
#include "numeric/text_parse.h"
#include "numeric/whole_number.h"
#include "state/calendar.h"

namespace gusherton {

namespace {

// Rotates left by three bits within 8 bits: 0x01 gives 0x08, and 0x20 gives 0x01, as its top bit
// wraps around.
constexpr uint8_t Rotate3(uint8_t v) { return static_cast<uint8_t>((v << 3) | (v >> 5)); }

constexpr std::array<uint8_t, 256> MakeMapping() {
    std::array<uint8_t, 256> mapping{};
    for (int code = 0; code < 256; ++code) mapping[code] = Rotate3(static_cast<uint8_t>((code * 167) & 0xFF));
    return mapping;
}

constexpr std::array<uint8_t, 256> Invert(const std::array<uint8_t, 256>& mapping) {
    std::array<uint8_t, 256> inverse{};
    // Building the inverse this way is valid only because the mapping is one-to-one, which
    // IsOneToOne asserts below. Otherwise a later code would overwrite an earlier one's slot.
    for (int code = 0; code < 256; ++code) inverse[mapping[code]] = static_cast<uint8_t>(code);
    return inverse;
}

constexpr std::array<uint8_t, 256> kMapping = MakeMapping();
constexpr std::array<uint8_t, 256> kUnmapping = Invert(kMapping);

constexpr bool IsOneToOne() {
    for (int code = 0; code < 256; ++code) {
        if (kUnmapping[kMapping[code]] != code) return false;
    }
    return true;
}
static_assert(IsOneToOne(), "the character mapping must be one-to-one");
static_assert(kMapping[0] == 0 && kMapping[':'] != 0);

int64_t CodeSum(std::string_view text) {
    int64_t sum = 0;
    // Each code is summed as an unsigned byte, so codes 128–255 add 128–255 even where char is
    // signed.
    for (const char ch : text) sum += static_cast<unsigned char>(ch);
    return sum;
}

// The position of the n-th ":" (n >= 1) found from position `from` on; npos when there are fewer.
size_t NthColon(std::string_view text, int n, size_t from) {
    // After each colon except the last, the search moves one past it. In "a:b:c:d", the third
    // colon from position 1 is at 5.
    size_t at = from;
    for (int i = 0; i < n; ++i) {
        at = text.find(':', at);
        if (at == std::string_view::npos) return at;
        if (i + 1 < n) ++at;
    }
    return at;
}

std::optional<std::string> CheckedRecord(std::string_view stored) {
    std::string full = DecodeFullScoreRecord(stored);
    if (!ValidateScoreRecord(full)) return std::nullopt;
    return full;
}

}  // namespace

uint8_t ScoreCharMapping(uint8_t code) { return kMapping[code]; }
uint8_t ScoreCharUnmapping(uint8_t changed) { return kUnmapping[changed]; }
uint8_t ScoreFillerCode(uint8_t changed) { return static_cast<uint8_t>(1 + (73 * changed + 41) % 255); }

std::string ScoreDigits(double score) {
    const std::string formatted = FormatNumber(score, "##0.00");
    std::string digits;
    if (!formatted.empty() && formatted.front() == '-') digits += '-';
    for (const char ch : formatted) {
        if (ch >= '0' && ch <= '9') digits += ch;
    }
    return digits;
}

std::string PlainScoreRecord(double score, std::string_view name, std::string_view date) {
    std::string record = ScoreDigits(score);
    record += ':';
    record += name;
    record += ':';
    record += date;
    record += ':';
    record += kScoreCity;
    record += ':';
    record += kScoreCountry;
    return record;
}

std::string EncodeScoreRecord(std::string_view plain) {
    // The third ":", the first searched for from the second character on.
    size_t third = NthColon(plain, 3, plain.empty() ? 0 : 1);
    if (third == std::string_view::npos) third = plain.size();  // not a record: the check goes at the end
    // The sum covers the plain record without the check field; ValidateScoreRecord removes that
    // field again before summing.
    const int64_t check = CodeSum(plain) + kScoreCheckConstant;
    std::string full;
    full.reserve(plain.size() + 16);
    // "525:Al:July 7, 2000:X:Y" becomes "525:Al:July 7, 2000:<check>:X:Y". A text with fewer than
    // three colons becomes itself plus ":<check>:".
    full.append(plain.substr(0, std::min(third + 1, plain.size())));
    if (third == plain.size()) full += ':';
    full += std::to_string(check);
    full += ':';
    if (third < plain.size()) full.append(plain.substr(third + 1));
    std::string stored;
    stored.reserve(full.size() * 2);
    for (const char ch : full) {
        const uint8_t changed = kMapping[static_cast<unsigned char>(ch)];
        stored += static_cast<char>(changed);
        // Every character becomes two, the mapped code and then its filler, so the stored text is
        // twice as long.
        stored += static_cast<char>(ScoreFillerCode(changed));
    }
    return stored;
}

std::string DecodeFullScoreRecord(std::string_view stored) {
    std::string full;
    full.reserve((stored.size() + 1) / 2);
    // Only the even positions are read, so the fillers are never examined. A stored text of odd
    // length still yields its last character.
    for (size_t i = 0; i < stored.size(); i += 2) {
        full += static_cast<char>(kUnmapping[static_cast<unsigned char>(stored[i])]);
    }
    return full;
}

bool ValidateScoreRecord(std::string_view full) {
    const size_t first = full.find(':');
    if (first == std::string_view::npos) return false;
    const size_t second = full.find(':', first + 1);
    if (second == std::string_view::npos) return false;
    const size_t third = full.find(':', second + 1);
    if (third == std::string_view::npos) return false;
    const size_t fourth = full.find(':', third + 1);
    if (fourth == std::string_view::npos) return false;
    const std::optional<int32_t> check = TryCLng(LeadingNumber(full.substr(third + 1, fourth - third - 1)));
    if (!check) return false;
    // Rebuilds the plain record by dropping the check field and its ":", so the sum covers exactly
    // the text EncodeScoreRecord summed.
    std::string plain(full.substr(0, third + 1));
    plain.append(full.substr(fourth + 1));
    return static_cast<int64_t>(*check) == CodeSum(plain) + kScoreCheckConstant;
}

std::optional<std::string> DecodeScoreName(std::string_view stored) {
    const auto full = CheckedRecord(stored);
    if (!full) return std::nullopt;
    const size_t first = full->find(':');
    // Validation guaranteed at least four colons, so these searches find theirs.
    const size_t second = full->find(':', first + 1);
    return full->substr(first + 1, second - first - 1);
}

std::optional<std::string> DecodeScoreValue(std::string_view stored) {
    const auto full = CheckedRecord(stored);
    if (!full) return std::nullopt;
    // The score field holds cents, so "525" reads as 525 and shows as "5.25".
    const double cents = LeadingNumber(std::string_view(*full).substr(0, full->find(':')));
    return FormatNumber(cents / 100, "#,##0.00");
}

std::optional<std::string> DecodeScoreDate(std::string_view stored) {
    const auto full = CheckedRecord(stored);
    if (!full) return std::nullopt;
    const size_t first = full->find(':');
    const size_t second = full->find(':', first + 1);
    const size_t third = full->find(':', second + 1);
    return full->substr(second + 1, third - second - 1);
}

double ReadScoreText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char ch : text) {
        // Group commas are removed so that "1,234.50" reads as 1234.5.
        if (ch != ',') plain += ch;
    }
    return LeadingNumber(plain);
}

double ScoreWholeDollars(double score) { return std::floor(ReadScoreText(FormatNumber(score, "##0.00"))); }

std::string ScoreDateText(double oleDate) {
    const CivilDate day = CivilFromOleDate(oleDate);
    std::string year = std::to_string(day.Year);
    // The year is padded to four digits: 999 gives "0999".
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return MonthName(oleDate) + " " + std::to_string(day.Day) + ", " + year;
}

}  // namespace gusherton
