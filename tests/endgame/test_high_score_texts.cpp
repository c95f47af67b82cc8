// The high-score window's texts without the window: the rank titles at their bounds, the placings'
// suffixes, and the player's name as the table stores it.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "endgame/high_score_texts.h"

namespace gusherton {
namespace {

TEST(HighScoreTexts, PlacingSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {30, "30th"}};
    for (const auto& [placing, text] : cases)
        EXPECT_EQ(std::to_string(placing) + std::string(PlacingSuffix(placing)), text);
    EXPECT_EQ(PlacingText(2, 1234567.891),
              "You have a new high score!  You placed 2nd with your score of $1,234,567.89");
    EXPECT_EQ(InternetPlacingText(13, 1234.0), "You placed 13th on the Internet with your score of $1,234.00");
}

TEST(HighScoreTexts, RankTitlesOpenAtTheirBounds) {
    const std::pair<double, const char*> cases[] = {
        {-5.25, "Rank:  White House Economist"}, {9999999.99, "Rank:  White House Economist"},
        {10000000.0, "Rank:  Business Student"}, {100000000.0, "Rank:  Entrepreneur"},
        {250000000.0, "Rank:  Capitalist"},      {500000000.0, "Rank:  Industrialist"},
        {749999999.99, "Rank:  Industrialist"},  {750000000.0, "Rank:  Magnate"},
        {900000000.0, "Rank:  Mogul"},           {999999999.99, "Rank:  Mogul"},
        {1000000000.0, "Rank:  Richlord"},       {5e9, "Rank:  Richlord"}};
    for (const auto& [worth, title] : cases) EXPECT_EQ(RankTitle(worth), title) << worth;
}

// The answer to the new-score prompt: asked again beyond 40 characters as typed; stored without its
// control characters, with "?" for what the code page cannot hold, and without ":"; entered only when
// a storable character was given.
TEST(HighScoreTexts, ThePlayersName) {
    EXPECT_FALSE(PlayerNameTooLong(std::u32string(40, U'i')));
    EXPECT_TRUE(PlayerNameTooLong(std::u32string(41, U'y')));
    EXPECT_TRUE(PlayerNameTooLong(std::u32string(40, U'i') + U'\t'));
    const struct {
        std::u32string typed;
        std::u32string name;
        bool given;
    } cases[] = {
        {U"Roughneck", U"Roughneck", true},
        {U"", U"", false},
        {U"A:B", U"AB", true},
        {U"::", U"", true},
        {U"\t\u0085\u007f", U"", false},
        {U"<b>Bold</b>", U"<b>Bold</b>", true},
        {U"Jos\u00e9\t\u20ac\u0101\u0085\u007f", U"Jos\u00e9\u20ac?", true},
        {U"\U0001F600", U"?", true},
    };
    for (const auto& c : cases) {
        const NewScoreName name = NameForNewScore(c.typed);
        EXPECT_EQ(name.Name, c.name);
        EXPECT_EQ(name.Given, c.given);
    }
    EXPECT_EQ(StorableName(U"A:\tB\u4e2d"), U"A:B?");
}

}  // namespace
}  // namespace gusherton
