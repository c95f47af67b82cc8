#pragma once
// Dates are OLE Automation dates: a double counting days from 30 December 1899, the time of day as
// the fraction (before that day the fraction still counts forward from midnight: -1.25 is 29 December
// 1899, 06:00). Month names are fixed English, whatever the system's language.
//
// The calendar holds the years 100 to 9999, the years an OLE date holds. Every routine here has an
// answer for any number it is given: a date before 1 January 100 is taken as that day, one after
// 31 December 9999 as that day, and one that is not a number at all (NaN) as the calendar's day 0,
// 30 December 1899; month counts carry a date no further than those ends either.

#include <cstdint>
#include <string>

namespace gusherton {

class GameState;

inline constexpr int kFirstCalendarYear = 100;
inline constexpr int kLastCalendarYear = 9999;

struct CivilDate {
    int Year = 1899;
    int Month = 12;  // 1..12
    int Day = 30;    // 1..31
};

// The date (midnight) of a calendar day, and the day a date falls on. A year outside the calendar's is
// taken as its first or last year, a month outside 1..12 as 1 or 12, a day outside the month as its
// first or last day.
double OleDateFromCivil(int year, int month, int day);
CivilDate CivilFromOleDate(double date);

// The date `months` calendar months after `date` (before it when negative); a day past the end of the
// target month is clipped to its last day, and the time of day is kept. A target month outside the
// calendar's years is taken as January 100 or December 9999.
double AddMonths(double date, int64_t months);

// The date of game month m: StartDate plus m - 1 calendar months.
double GameMonthDate(const GameState& game, int month);

// Whether a game can start on `date`: the calendar months of its 120 game months all lie within the
// calendar's years, so the date falls on a day from 1 January 100 to 31 January 9990 (at any time).
bool IsGameStartDate(double date);
// The first and last days a game can start on, at midnight.
double FirstGameStartDate();
double LastGameStartDate();
// `date` when a game can start on it, else the first or the last of those days, whichever is nearer
// (the first for NaN).
double NearestGameStartDate(double date);

// The computer's local date and time now.
double OleDateNow();

// The caption of game month m: its month name, its year and m in brackets, "July 2000 (1)".
std::string MonthCaption(const GameState& game, int month);

// "January".."December" and "Jan".."Dec" of a date's month.
std::string MonthName(double date);
std::string MonthAbbrev(double date);

}  // namespace gusherton
