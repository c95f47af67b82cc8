/*
 * Checks the calendar routines that turn OLE day numbers, counted from 30 December 1899 with the
 * fraction as the time of day, into civil dates and back, move a date by whole months, and name
 * and caption a game's months from its StartDate. Beyond the ordinary cases, the tests feed in
 * years, months and days out of range, infinities, NaN, and the extreme int and int64_t counts.
 * They expect every answer to be clamped into the years 100 to 9999, without overflow. One test
 * sets the C locale and restores it afterwards, and the last test reads the system clock.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "state/calendar.h"
#include "state/game_state.h"

namespace gusherton {
namespace {

// Day 2 for 1 January 1900 means 30 and 31 December 1899 are days 0 and 1, with no 29 February
// 1900 in between; the .75 of 46371.75 is only a time and does not move the civil day back.
TEST(Calendar, OleDatesMatchKnownDays) {
    EXPECT_EQ(OleDateFromCivil(1899, 12, 30), 0.0);
    EXPECT_EQ(OleDateFromCivil(1900, 1, 1), 2.0);
    EXPECT_EQ(OleDateFromCivil(2000, 1, 1), 36526.0);
    EXPECT_EQ(OleDateFromCivil(2026, 12, 15), 46371.0);
    const CivilDate back = CivilFromOleDate(46371.75);
    EXPECT_EQ(back.Year, 2026);
    EXPECT_EQ(back.Month, 12);
    EXPECT_EQ(back.Day, 15);
}

// Month n of a game is StartDate moved n - 1 months on: month 1 is November 2026 itself, month 3
// crosses into January 2027, and month 120, 119 months on, is October 2036. The last check shows
// the 0.5 time of the start survives the move.
TEST(Calendar, GameMonthsFollowTheStartDate) {
    auto game = GameState::Create();
    game->StartDate = OleDateFromCivil(2026, 11, 20) + 0.5;
    EXPECT_EQ(MonthAbbrev(GameMonthDate(*game, 1)), "Nov");
    EXPECT_EQ(MonthAbbrev(GameMonthDate(*game, 2)), "Dec");
    EXPECT_EQ(MonthAbbrev(GameMonthDate(*game, 3)), "Jan");
    EXPECT_EQ(MonthName(GameMonthDate(*game, 3)), "January");
    EXPECT_EQ(CivilFromOleDate(GameMonthDate(*game, 3)).Year, 2027);
    EXPECT_EQ(CivilFromOleDate(GameMonthDate(*game, 120)).Year, 2036);
    EXPECT_EQ(MonthName(GameMonthDate(*game, 120)), "October");
    EXPECT_DOUBLE_EQ(GameMonthDate(*game, 2) - static_cast<int>(GameMonthDate(*game, 2)), 0.5);  // time kept
}

// Starting on 31 July shows clipping rather than spilling: month 120 is 119 months on, so 31 June
// 2010 has to become 30 June and not 1 July, and the caption therefore still names June.
TEST(Calendar, MonthCaptionNamesTheMonthItsYearAndItsNumber) {
    auto game = GameState::Create();
    game->StartDate = OleDateFromCivil(2000, 7, 31) + 0.25;
    EXPECT_EQ(MonthCaption(*game, 1), "July 2000 (1)");
    EXPECT_EQ(MonthCaption(*game, 7), "January 2001 (7)");
    EXPECT_EQ(MonthCaption(*game, 120), "June 2010 (120)");
}

// The day is cut to the target month's last day: 31 January plus one month is 28 February in 2027
// but 29 in the leap year 2028. Going back five months from May 2027 crosses into December 2026.
TEST(Calendar, DayIsClippedToTheMonthsEnd) {
    const struct {
        int year, month, day, add, wantYear, wantMonth, wantDay;
    } cases[] = {
        {2027, 1, 31, 1, 2027, 2, 28},  {2028, 1, 31, 1, 2028, 2, 29},  {2027, 1, 31, 3, 2027, 4, 30},
        {2027, 3, 31, 12, 2028, 3, 31}, {2027, 12, 31, 2, 2028, 2, 29}, {2027, 5, 15, -5, 2026, 12, 15},
    };
    for (const auto& c : cases) {
        const CivilDate got = CivilFromOleDate(AddMonths(OleDateFromCivil(c.year, c.month, c.day), c.add));
        EXPECT_EQ(got.Year, c.wantYear);
        EXPECT_EQ(got.Month, c.wantMonth);
        EXPECT_EQ(got.Day, c.wantDay) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
    }
}

TEST(Calendar, MonthNamesAreEnglishUnderAnyLocale) {
    // Calling setlocale with a null name only queries the current locale; the result is copied
    // into saved because the next setlocale call may overwrite the returned text.
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string saved = before ? before : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist here; the names must not depend on it either way
    const char* names[12] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        const double date = OleDateFromCivil(2027, m, 1);
        EXPECT_EQ(MonthName(date), names[m - 1]);
        // The abbreviation is the first three letters of the English name in every month, so May
        // is both the name and the abbreviation.
        EXPECT_EQ(MonthAbbrev(date), std::string(names[m - 1]).substr(0, 3));
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// Every routine has an answer within the calendar's years, 100 to 9999, for any number: a date beyond
// them is taken as their first or last day, so no table is indexed outside and no sum overflows.
TEST(Calendar, DatesBeyondTheCalendarsYearsAreTakenAsItsEnds) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Flipping bit 61 sets a bit in the exponent of 46372.9. The mantissa stays, but the value is
    // scaled by 2 to the 512th, giving a finite number far past the last day.
    const double bit61Flipped = std::bit_cast<double>(std::bit_cast<uint64_t>(46372.9) ^ (uint64_t{1} << 61));
    const struct {
        double date;
        int year, month, day;
    } cases[] = {
        {-700000.0, 100, 1, 1},
        {-657434.0, 100, 1, 1},  // the first day itself
        {-657434.75, 100, 1, 1},
        {-657435.0, 100, 1, 1},
        {2958465.5, 9999, 12, 31},  // the last day itself
        {2958466.0, 9999, 12, 31},
        {1e12, 9999, 12, 31},
        {bit61Flipped, 9999, 12, 31},
        {1.7e308, 9999, 12, 31},
        {-1.7e308, 100, 1, 1},
        {std::numeric_limits<double>::max(), 9999, 12, 31},
        {std::numeric_limits<double>::lowest(), 100, 1, 1},
        {kInf, 9999, 12, 31},
        {-kInf, 100, 1, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1899, 12, 30},
    };
    for (const auto& c : cases) {
        // Only NaN lands on neither end: it is taken as day 0, 30 December 1899.
        SCOPED_TRACE(c.date);
        const CivilDate day = CivilFromOleDate(c.date);
        EXPECT_EQ(day.Year, c.year);
        EXPECT_EQ(day.Month, c.month);
        EXPECT_EQ(day.Day, c.day);
        // The names of a clamped date must match those of the first of the clamped month, so the
        // name lookups clamp the same way CivilFromOleDate does.
        EXPECT_EQ(MonthName(c.date), MonthName(OleDateFromCivil(c.year, c.month, 1)));
        EXPECT_EQ(MonthAbbrev(c.date), MonthAbbrev(OleDateFromCivil(c.year, c.month, 1)));
        // Months before and after stay within the calendar too.
        for (const int64_t months : {int64_t{-1}, int64_t{1}, int64_t{119}, int64_t{-200000}, int64_t{200000},
                                     std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
            // Adding any of these counts to a clamped date must still give a year from
            // kFirstCalendarYear to kLastCalendarYear, the int64_t extremes included.
            const CivilDate moved = CivilFromOleDate(AddMonths(c.date, months));
            EXPECT_GE(moved.Year, kFirstCalendarYear) << months;
            EXPECT_LE(moved.Year, kLastCalendarYear) << months;
        }
    }
}

TEST(Calendar, MonthCountsBeyondTheCalendarsYearsStopAtItsEnds) {
    // From 15 December 2026 at 18:00, going back 1926 years and 11 months reaches January 100, the
    // first month. One month further back, or the least int64_t, stops there as well, and going
    // forward past December 9999 stops at December 9999.
    const double start = OleDateFromCivil(2026, 12, 15) + 0.75;
    const struct {
        int64_t months;
        int year, month, day;
    } cases[] = {
        {0, 2026, 12, 15},
        {-(2026 - 100) * int64_t{12} - 11, 100, 1, 15},
        {-(2026 - 100) * int64_t{12} - 12, 100, 1, 15},
        {std::numeric_limits<int64_t>::min(), 100, 1, 15},
        {(9999 - 2026) * int64_t{12}, 9999, 12, 15},
        {(9999 - 2026) * int64_t{12} + 1, 9999, 12, 15},
        {std::numeric_limits<int64_t>::max(), 9999, 12, 15},
    };
    for (const auto& c : cases) {
        const double date = AddMonths(start, c.months);
        const CivilDate day = CivilFromOleDate(date);
        EXPECT_EQ(day.Year, c.year) << c.months;
        EXPECT_EQ(day.Month, c.month) << c.months;
        EXPECT_EQ(day.Day, c.day) << c.months;
        EXPECT_DOUBLE_EQ(std::fabs(date - std::trunc(date)), 0.75) << c.months;  // the time of day is kept
    }
}

// OleDateFromCivil clamps each field before turning the date into a day number. A month outside 1
// to 12 goes to the nearer end, a day to 1 or to the month's last day, and a year into 100 to
// 9999. With int extremes in all three fields, the result is the first or the last calendar day.
TEST(Calendar, CivilDatesBeyondTheCalendarAreTakenAsItsNearestDay) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int year, month, day;
        int wantYear, wantMonth, wantDay;
    } cases[] = {
        {2027, 2, 29, 2027, 2, 28},    {2028, 2, 30, 2028, 2, 29},
        {2027, 0, 5, 2027, 1, 5},      {2027, 13, 5, 2027, 12, 5},
        {2027, 4, 0, 2027, 4, 1},      {2027, 4, kMax, 2027, 4, 30},
        {99, 6, 1, 100, 6, 1},         {10000, 6, 1, 9999, 6, 1},
        {kMin, kMin, kMin, 100, 1, 1}, {kMax, kMax, kMax, 9999, 12, 31},
    };
    for (const auto& c : cases) {
        const CivilDate got = CivilFromOleDate(OleDateFromCivil(c.year, c.month, c.day));
        EXPECT_EQ(got.Year, c.wantYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.Month, c.wantMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.Day, c.wantDay) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Before 30 December 1899 the fraction of a date still counts forward from midnight: a month added to
// the noon of 1 December 1899 is the noon of 1 January 1900, not the evening before it.
TEST(Calendar, TimeOfDayBeforeTheEpochIsKeptAcrossIt) {
    // 1 December 1899 is day -29, so noon is -29.5; Day still reads 1 because the .5 is taken as
    // the time after day -29's midnight, not counted back from it.
    const double noon = OleDateFromCivil(1899, 12, 1) - 0.5;
    EXPECT_EQ(CivilFromOleDate(noon).Day, 1);
    const double next = AddMonths(noon, 1);
    EXPECT_EQ(next, OleDateFromCivil(1900, 1, 1) + 0.5);
    EXPECT_EQ(MonthName(next), "January");
    // Stepping back keeps the noon too, both when it crosses from after the epoch to before it and
    // when it stays wholly before it.
    EXPECT_EQ(AddMonths(OleDateFromCivil(1900, 1, 1) + 0.5, -1), noon);
    EXPECT_EQ(AddMonths(noon, -1), OleDateFromCivil(1899, 11, 1) - 0.5);
}

// A start far before the calendar is taken as 1 January 100, so month 4 is April 100 and month
// 120, 119 months on, is December 109. A start far after it is 31 December 9999, where every later
// month stays. From December 2026, month 32767 is 32766 months on, which is June 4757. The month
// number in brackets is printed unclamped.
TEST(Calendar, CaptionsOfAnyStartDateAndMonthStayWithinTheCalendar) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        double start;
        int month;
        const char* caption;
    } cases[] = {
        {-700000.0, 4, "April 100 (4)"},
        {-700000.0, 1, "January 100 (1)"},
        {1e12, 4, "December 9999 (4)"},
        {1.7e308, 1, "December 9999 (1)"},
        {-1.7e308, 120, "December 109 (120)"},
        {OleDateFromCivil(2026, 12, 15), kMax, "December 9999 (2147483647)"},
        {OleDateFromCivil(2026, 12, 15), kMin, "January 100 (-2147483648)"},
        {OleDateFromCivil(2026, 12, 15), 32767, "June 4757 (32767)"},
    };
    auto game = GameState::Create();
    for (const auto& c : cases) {
        game->StartDate = c.start;
        EXPECT_EQ(MonthCaption(*game, c.month), c.caption) << c.start << " month " << c.month;
    }
}

// A start must leave all 120 of its months inside the calendar. From 31 January 9990, month 120 is
// December 9999, while from 1 February it would fall in the year 10000. The time of day never bars
// a start, so 0.99 past the last day still counts.
TEST(Calendar, GamesStartOnDaysWhose120MonthsLieWithinTheCalendar) {
    EXPECT_EQ(FirstGameStartDate(), OleDateFromCivil(100, 1, 1));
    EXPECT_EQ(LastGameStartDate(), OleDateFromCivil(9990, 1, 31));
    auto game = GameState::Create();
    game->StartDate = LastGameStartDate() + 0.99;
    EXPECT_EQ(MonthCaption(*game, 120), "December 9999 (120)");
    const struct {
        double date;
        bool starts;
    } cases[] = {
        {OleDateFromCivil(100, 1, 1), true},
        {OleDateFromCivil(100, 1, 1) - 0.75, true},  // the evening of 1 January 100
        {OleDateFromCivil(100, 1, 1) - 1, false},
        {OleDateFromCivil(9990, 1, 31) + 0.99, true},
        {OleDateFromCivil(9990, 2, 1), false},
        {46372.9, true},
        {0.0, true},
        {-700000.0, false},
        {1e12, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
    };
    // For every case, the nearest start must itself pass IsGameStartDate, and a date that is
    // already a start comes back unchanged. Dates out of range are pulled to the nearer end, and
    // NaN goes to the first start.
    for (const auto& c : cases) {
        EXPECT_EQ(IsGameStartDate(c.date), c.starts) << c.date;
        const double nearest = NearestGameStartDate(c.date);
        EXPECT_TRUE(IsGameStartDate(nearest)) << c.date;
        if (c.starts) { EXPECT_EQ(nearest, c.date); }
    }
    EXPECT_EQ(NearestGameStartDate(1e12), LastGameStartDate());
    EXPECT_EQ(NearestGameStartDate(-1e12), FirstGameStartDate());
    EXPECT_EQ(NearestGameStartDate(std::numeric_limits<double>::quiet_NaN()), FirstGameStartDate());
}

TEST(Calendar, NowIsAPlausibleDate) {
    // Reading the system clock, this only bounds the year loosely.
    const CivilDate today = CivilFromOleDate(OleDateNow());
    EXPECT_GE(today.Year, 2024);
    EXPECT_LE(today.Year, 2200);
}

}  // namespace
}  // namespace gusherton
