#pragma once
// What the high-score window writes for a finished game, worked out without the window: the rank
// title of the final net worth, the placing of a new score, and the player's name as the table stores
// it. The window converts the texts (plain ASCII, and the name's characters) and shows them.

#include <string>
#include <string_view>

namespace gusherton {

// "Rank:  White House Economist" ... "Rank:  Richlord" for a final net worth in dollars.
std::string_view RankTitle(double netWorth);
// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, ...
std::string_view PlacingSuffix(int placing);
// "You have a new high score!  You placed 1st with your score of $1,234.00"
std::string PlacingText(int placing, double netWorth);
// "You placed 3rd on the Internet with your score of $1,234.00"
std::string InternetPlacingText(int placing, double netWorth);

// The longest name the new-score prompt takes, in characters: a longer answer is asked for again.
inline constexpr int kLongestPlayerName = 40;
bool PlayerNameTooLong(std::u32string_view typed);

// A typed name as the table can hold it: control characters dropped, every character without a
// Windows-1252 code turned into "?" (StoredNameCharacter, numeric/cp1252.h).
std::u32string StorableName(std::u32string_view typed);

// The name a new score goes into the table under: the storable name without its ":" (which separates
// a record's fields). A score is entered only when the player gave a name, one storable character at
// least (a name of colons only is entered under the empty name).
struct NewScoreName {
    std::u32string Name;
    bool Given = false;
};
NewScoreName NameForNewScore(std::u32string_view typed);

}  // namespace gusherton
