#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "state/calendar.h"
#include "state/game_state.h"

namespace gusherton {
namespace {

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

TEST(Calendar, MonthCaptionNamesTheMonthItsYearAndItsNumber) {
    auto game = GameState::Create();
    game->StartDate = OleDateFromCivil(2000, 7, 31) + 0.25;
    EXPECT_EQ(MonthCaption(*game, 1), "July 2000 (1)");
    EXPECT_EQ(MonthCaption(*game, 7), "January 2001 (7)");
    EXPECT_EQ(MonthCaption(*game, 120), "June 2010 (120)");
}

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
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string saved = before ? before : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist here; the names must not depend on it either way
    const char* names[12] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        const double date = OleDateFromCivil(2027, m, 1);
        EXPECT_EQ(MonthName(date), names[m - 1]);
        EXPECT_EQ(MonthAbbrev(date), std::string(names[m - 1]).substr(0, 3));
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Calendar, NowIsAPlausibleDate) {
    const CivilDate today = CivilFromOleDate(OleDateNow());
    EXPECT_GE(today.Year, 2024);
    EXPECT_LE(today.Year, 2200);
}

}  // namespace
}  // namespace gusherton
