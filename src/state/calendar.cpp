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

// Days in month m (1..12) of year y.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The calendar's first and last days as OLE day numbers: 1 January 100 and 31 December 9999.
constexpr long long kFirstDay = DaysFromCivil(kFirstCalendarYear, 1, 1) - kOleEpochDays;
constexpr long long kLastDay = DaysFromCivil(kLastCalendarYear, 12, 31) - kOleEpochDays;

// Months counted from January of year 0: the calendar's first and last months.
constexpr int64_t kFirstMonthIndex = int64_t{kFirstCalendarYear} * 12;
constexpr int64_t kLastMonthIndex = int64_t{kLastCalendarYear} * 12 + 11;

// The OLE day number of a date: its whole days, within the calendar (NaN is day 0).
long long DayNumber(double date) {
    const double day = std::isnan(date) ? 0.0 : std::trunc(date);
    return static_cast<long long>(std::clamp(day, static_cast<double>(kFirstDay), static_cast<double>(kLastDay)));
}

// The time of day of a date, 0 to just below 1; 0 for a date that is not finite.
double TimeOfDay(double date) { return std::isfinite(date) ? std::fabs(date - std::trunc(date)) : 0.0; }

// The date of OLE day `day` at `timeOfDay`: before day 0 the fraction still counts forward from midnight.
double AtTimeOfDay(long long day, double timeOfDay) {
    const auto whole = static_cast<double>(day);
    return day < 0 ? whole - timeOfDay : whole + timeOfDay;
}

// The date at `timeOfDay` of day `day` (clipped to the month's last day) of the month `index` months
// after January of year 0, a month of the calendar's years.
double DateOfMonthIndex(int64_t index, int day, double timeOfDay) {
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int clipped = std::min(day, DaysInMonth(year, month));
    return AtTimeOfDay(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(clipped)) - kOleEpochDays, timeOfDay);
}

int MonthIndex(double date) { return CivilFromOleDate(date).Month - 1; }

}  // namespace

double OleDateFromCivil(int year, int month, int day) {
    const int y = std::clamp(year, kFirstCalendarYear, kLastCalendarYear);
    const int m = std::clamp(month, 1, 12);
    const int d = std::clamp(day, 1, DaysInMonth(y, m));
    return static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - kOleEpochDays);
}

CivilDate CivilFromOleDate(double date) {
    // Dates before the epoch carry their time as a positive fraction after a negative day count, so
    // the day is the truncated value, not the floor.
    return CivilFromDays(DayNumber(date) + kOleEpochDays);
}

double AddMonths(double date, int64_t months) {
    const CivilDate c = CivilFromOleDate(date);
    const int64_t from = int64_t{c.Year} * 12 + (c.Month - 1);
    const int64_t to = from + std::clamp(months, kFirstMonthIndex - from, kLastMonthIndex - from);
    return DateOfMonthIndex(to, c.Day, TimeOfDay(date));
}

double GameMonthDate(const GameState& game, int month) {
    return AddMonths(game.StartDate, static_cast<int64_t>(month) - 1);
}

double FirstGameStartDate() { return static_cast<double>(kFirstDay); }

double LastGameStartDate() {
    // The last day of the month whose 120th game month is the calendar's last month.
    return DateOfMonthIndex(kLastMonthIndex - (kLastMonth - 1), 31, 0.0);
}

bool IsGameStartDate(double date) {
    if (!std::isfinite(date)) return false;
    const double day = std::trunc(date);
    return day >= FirstGameStartDate() && day <= LastGameStartDate();
}

double NearestGameStartDate(double date) {
    if (IsGameStartDate(date)) return date;
    return date > LastGameStartDate() ? LastGameStartDate() : FirstGameStartDate();
}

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
