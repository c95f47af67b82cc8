#pragma once
// Test support: two games compared field by field. Every field is named as the code names it
// ("Counties[2].Wells[5]", "month 3: CrudeInStock"), tagged numbers must agree in kind as well as in
// value, and floating-point fields bit for bit (so -0.0 is not 0.0).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/tagged_number.h"
#include "state/game_state.h"

namespace gusherton::testing {

// Which fields a comparison walks.
enum class GameFields {
    // Every field of the game object, every slot of every table (months 0..120, counties 0..10,
    // plots 0..255), the fields no save file holds included.
    Whole,
    // What a save file holds: the county maps and plots 1..NumPlots of counties 1..6, months
    // 1..CurrentMonth, loans 1..LoanCount, graph sets 1..GraphSetCount.
    Saved,
};

// "Int32 1000", "Decimal 12.5 (scale 2)", "Empty".
std::string DescribeTagged(const TaggedNumber& n);

// The same kind and the same payload, bit for bit (a Decimal also in its scale); a failure names
// both kinds and values.
::testing::AssertionResult SameTagged(const TaggedNumber& a, const TaggedNumber& b);

// The fields that differ, in walk order: game-wide fields by name, monthly ones as
// "month <m>: <field>". A table reports its first differing slot ("Warnings[3]").
std::vector<std::string> GameDifferences(const GameState& a, const GameState& b, GameFields fields);

// The games agree in every field `fields` names; a failure names the first differing field with
// both values, and how many fields differ in all.
::testing::AssertionResult SameGame(const GameState& a, const GameState& b, GameFields fields);

// The whole-game comparison in parts, for tests that expect some fields to change:
// the monthly fields of month m (CountyHistory of the month left out when skipCountyHistory is set),
std::vector<std::string> MonthDifferences(const GameState& a, const GameState& b, int m,
                                          bool skipCountyHistory = false);
// the game-wide fields,
std::vector<std::string> GameWideDifferences(const GameState& a, const GameState& b);
// and both: GameDifferences(a, b, GameFields::Whole).
std::vector<std::string> AllDifferences(const GameState& a, const GameState& b);

}  // namespace gusherton::testing
