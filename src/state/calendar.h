#pragma once
// Dates are OLE Automation dates: a double counting days from 30 December 1899, the time of day as
// the fraction. Month names are fixed English, whatever the system's language.

#include <string>

namespace gusherton {

class GameState;

struct CivilDate {
    int Year = 1899;
    int Month = 12;  // 1..12
    int Day = 30;    // 1..31
};

// The date (midnight) of a calendar day, and the day a date falls on.
double OleDateFromCivil(int year, int month, int day);
CivilDate CivilFromOleDate(double date);

// The date `months` calendar months after `date` (before it when negative); a day past the end of the
// target month is clipped to its last day, and the time of day is kept.
double AddMonths(double date, int months);

// The date of game month m: StartDate plus m - 1 calendar months.
double GameMonthDate(const GameState& game, int month);

// The computer's local date and time now.
double OleDateNow();

// The caption of game month m: its month name, its year and m in brackets, "July 2000 (1)".
std::string MonthCaption(const GameState& game, int month);

// "January".."December" and "Jan".."Dec" of a date's month.
std::string MonthName(double date);
std::string MonthAbbrev(double date);

}  // namespace gusherton
