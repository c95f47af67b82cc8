#include "state/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "state/game_state.h"

namespace gusherton {
namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrevs[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 1970-01-01 of a proleptic Gregorian date.
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? static_cast<unsigned>(-3) : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return CivilDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// A compile-time constant, so dates worked out while other files set up their own constants are right.
constexpr long long kOleEpochDays = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int MonthIndex(double date) { return CivilFromOleDate(date).Month - 1; }

}  // namespace

double OleDateFromCivil(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               kOleEpochDays);
}

CivilDate CivilFromOleDate(double date) {
    // Dates before the epoch carry their time as a positive fraction after a negative day count, so
    // the day is the truncated value, not the floor.
    const double day = std::isfinite(date) ? std::trunc(date) : 0.0;
    return CivilFromDays(static_cast<long long>(day) + kOleEpochDays);
}

double AddMonths(double date, int months) {
    const CivilDate c = CivilFromOleDate(date);
    const double timeOfDay = date - std::trunc(date);
    int total = c.Year * 12 + (c.Month - 1) + months;
    const int year = total / 12;  // game dates are well after year 0, so the division is exact enough
    const int month = total % 12 + 1;
    const int day = std::min(c.Day, DaysInMonth(year, month));
    return OleDateFromCivil(year, month, day) + timeOfDay;
}

double GameMonthDate(const GameState& game, int month) { return AddMonths(game.StartDate, month - 1); }

std::string MonthCaption(const GameState& game, int month) {
    const double date = GameMonthDate(game, month);
    return MonthName(date) + " " + std::to_string(CivilFromOleDate(date).Year) + " (" + std::to_string(month) + ")";
}

double OleDateNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double day = OleDateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return day + seconds / 86400.0;
}

std::string MonthName(double date) { return kMonthNames[MonthIndex(date)]; }

std::string MonthAbbrev(double date) { return kMonthAbbrevs[MonthIndex(date)]; }

}  // namespace gusherton
