// The stored form of a local high-score entry: the score field, the check, the character mapping
// and the fillers, damaged records, and reading score texts back whatever the locale.
#include <gtest/gtest.h>

#include <clocale>

#include "endgame/score_record.h"
#include "state/calendar.h"

namespace gusherton {
namespace {

// The date every stored record in these tests carries; the full-record test expects it verbatim
// between the second and third colons.
const std::string kDate = "July 7, 2000";

// Builds the stored form with the shared date, so each test can decode the name, score and date
// back from one string.
std::string Stored(double score, const std::string& name) {
    return EncodeScoreRecord(PlainScoreRecord(score, name, kDate));
}

// The digit field is the score times 100, rounded and padded to at least three digits, and it is
// read back with comma groups and two decimals. For example, 100.999 becomes 10100 and reads as
// 101.00, 0.07 becomes 007 and reads as 0.07, and -0.004 rounds to 000 with no sign.
TEST(ScoreRecord, ScoresComeBackAsTwoDecimalTextsWithThousands) {
    struct Case {
        double score;
        const char* digits;
        const char* read;
    };
    const Case cases[] = {
        {0, "000", "0.00"},
        {2.5, "250", "2.50"},
        {5.25, "525", "5.25"},
        {0.07, "007", "0.07"},
        {100.999, "10100", "101.00"},
        {1000000, "100000000", "1,000,000.00"},
        {1234567890.12, "123456789012", "1,234,567,890.12"},
        {-5.25, "-525", "-5.25"},  // a negative score keeps its sign
        {-0.004, "000", "0.00"},   // rounds to zero: no sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(ScoreDigits(c.score), c.digits);
        const std::string stored = Stored(c.score, "Ann");
        EXPECT_EQ(DecodeScoreValue(stored), c.read);
        EXPECT_EQ(DecodeScoreName(stored), "Ann");
        EXPECT_EQ(DecodeScoreDate(stored), kDate);
    }
}

// The check is the unsigned sum of every plain-record byte plus kScoreCheckConstant, inserted as a
// fourth field. The stored form holds two characters for each full-record character.
TEST(ScoreRecord, TheFullRecordCarriesItsCheckAfterTheThirdColon) {
    const std::string plain = PlainScoreRecord(5.25, "Bo", kDate);
    EXPECT_EQ(plain, "525:Bo:July 7, 2000:Anywhere, AL:United States");
    int64_t sum = 0;
    // Bytes are summed as unsigned, so codes above 127 add positively rather than lowering the
    // check.
    for (const char ch : plain) sum += static_cast<unsigned char>(ch);
    const std::string full = DecodeFullScoreRecord(EncodeScoreRecord(plain));
    EXPECT_EQ(full, "525:Bo:July 7, 2000:" + std::to_string(sum + kScoreCheckConstant) + ":Anywhere, AL:United States");
    EXPECT_TRUE(ValidateScoreRecord(full));
    EXPECT_EQ(EncodeScoreRecord(plain).size(), 2 * full.size());
}

TEST(ScoreRecord, AChangedCodeFailsTheCheckAChangedFillerDoesNot) {
    const std::string stored = Stored(123456.78, "Dee");
    // The unchanged record must decode first, so any failure in the loop comes from the flipped
    // bit alone.
    ASSERT_TRUE(DecodeScoreName(stored));
    for (size_t i = 0; i < stored.size(); ++i) {
        std::string changed = stored;
        changed[i] = static_cast<char>(static_cast<unsigned char>(changed[i]) ^ 0x01);
        // Characters at even indexes carry the record, so flipping one makes every decoder fail.
        // Odd indexes are fillers, and a flip there leaves the decoded name and score unchanged.
        if (i % 2 == 0) {  // positions 1, 3, 5, ... counted from 1
            EXPECT_FALSE(DecodeScoreName(changed)) << i;
            EXPECT_FALSE(DecodeScoreValue(changed)) << i;
            EXPECT_FALSE(DecodeScoreDate(changed)) << i;
        } else {
            EXPECT_EQ(DecodeScoreName(changed), "Dee") << i;
            EXPECT_EQ(DecodeScoreValue(changed), "123,456.78") << i;
        }
    }
}

TEST(ScoreRecord, DamagedFullRecordsFailTheCheck) {
    const std::string plain = PlainScoreRecord(5.25, "Bo", kDate);
    int64_t sum = kScoreCheckConstant;
    for (const char ch : plain) sum += static_cast<unsigned char>(ch);
    const std::string check = std::to_string(sum);
    // The check field is read leniently but strictly compared. ".4" rounds down to the check and
    // passes, while ".6" rounds up to one more and fails. Trailing letters after the number are
    // ignored. Values beyond 32 bits, a field with no digits, and a record with fewer than four
    // colons all fail.
    const std::pair<std::string, bool> cases[] = {
        {"525:Bo:July 7, 2000:" + check + ":Anywhere, AL:United States", true},
        {"525:Bo:July 7, 2000:" + check + ".4:Anywhere, AL:United States", true},   // nearest whole number
        {"525:Bo:July 7, 2000:" + check + "xyz:Anywhere, AL:United States", true},  // its leading number
        {"525:Bo:July 7, 2000:" + std::to_string(sum + 1) + ":Anywhere, AL:United States", false},
        {"525:Bo:July 7, 2000:" + check + ".6:Anywhere, AL:United States", false},  // the nearest is one more
        {"525:Bo:July 7, 2000:" + check, false},                                    // three ":" only
        {"525:Bo:July 7, 2000", false},
        {"", false},
        {"525:Bo:July 7, 2000:4294967296" + check + ":Anywhere, AL:United States", false},  // beyond 32 bits
        {"525:Bo:July 7, 2000:99999999999999999999:Anywhere, AL:United States", false},
        {"525:Bo:July 7, 2000:abc:Anywhere, AL:United States", false},
    };
    for (const auto& [full, valid] : cases) EXPECT_EQ(ValidateScoreRecord(full), valid) << full;
    // Decoders refuse an empty or one-character stored string instead of returning a value.
    EXPECT_FALSE(DecodeScoreName(""));
    EXPECT_FALSE(DecodeScoreValue("x"));
}

TEST(ScoreRecord, EveryCodeButTheSeparatorSurvivesInANameAndNoStoredCharacterIsZero) {
    std::string name;
    // ':' is left out because it separates the fields. Every other code from 1 to 255 must survive
    // in a name.
    for (int code = 1; code < 256; ++code) {
        if (code != ':') name += static_cast<char>(code);
    }
    const std::string stored = Stored(42, name);
    EXPECT_EQ(DecodeScoreName(stored), name);
    EXPECT_EQ(stored.find('\0'), std::string::npos);
    // Each code must map to a nonzero value that unmaps back to itself, and fillers are nonzero
    // for all 256 inputs. Together these keep NUL out of any stored record.
    for (int code = 1; code < 256; ++code) {
        const uint8_t changed = ScoreCharMapping(static_cast<uint8_t>(code));
        EXPECT_NE(changed, 0) << code;
        EXPECT_EQ(ScoreCharUnmapping(changed), code);
    }
    for (int changed = 0; changed < 256; ++changed) EXPECT_NE(ScoreFillerCode(static_cast<uint8_t>(changed)), 0);
}

TEST(ScoreRecord, ScoreTextsReadWithCommaGroupsWhateverTheLocale) {
    // These locales use other group and decimal separators than "C", yet score texts must still
    // read with ',' groups and '.' decimals.
    const char* const locales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8"};
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << "not on this machine (scripts/setup makes it)";
        EXPECT_EQ(ReadScoreText("1,234,567.50"), 1234567.5);
        EXPECT_EQ(ReadScoreText("0.00"), 0.0);
        EXPECT_EQ(ReadScoreText("-5.25"), -5.25);
        EXPECT_EQ(ReadScoreText("999.99"), 999.99);
    }
    // Restores the C locale so later tests in the process do not parse numbers under the last
    // locale set.
    std::setlocale(LC_ALL, "C");
}

// The score is rounded to two decimals before being floored: 99.999 gives 100.00 and so 100,
// -0.001 gives 0, and -5.25 floors to -6.
TEST(ScoreRecord, WholeDollarsAreTheTwoDecimalValueTakenDown) {
    const std::pair<double, double> cases[] = {{100.99, 100}, {100.10, 100}, {101.0, 101}, {99.999, 100},
                                               {0, 0},        {-5.25, -6},   {-0.001, 0}};
    for (const auto& [score, dollars] : cases) EXPECT_EQ(ScoreWholeDollars(score), dollars) << score;
}

TEST(ScoreRecord, TodaysDateTextIsTheEnglishMonthDayAndYear) {
    EXPECT_EQ(ScoreDateText(OleDateFromCivil(2000, 7, 7)), "July 7, 2000");
    // Adding 0.75 of a day still yields the same date, so the time of day is ignored.
    EXPECT_EQ(ScoreDateText(OleDateFromCivil(2031, 12, 25) + 0.75), "December 25, 2031");
    EXPECT_EQ(ScoreDateText(OleDateFromCivil(2024, 2, 29)), "February 29, 2024");
}

}  // namespace
}  // namespace gusherton
