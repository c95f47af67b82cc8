/*
 * Builds the texts the high-score window shows for a finished game. RankTitle picks a title from
 * descending net-worth thresholds, the placing texts add an ordinal suffix to the rank, and
 * NameForNewScore cleans a typed name through StorableName before deciding whether a score is
 * entered.
 */
#include "endgame/high_score_texts.h"

#include <algorithm>

#include "numeric/cp1252.h"
#include "numeric/number_format.h"
#include "state/shared_rules.h"

namespace gusherton {

std::string_view RankTitle(double netWorth) {
    struct Rank {
        double From;
        std::string_view Title;
    };
    // Thresholds run from highest to lowest and the first one met wins: a net worth of 300000000.0
    // is below Industrialist's 500000000.0 but meets Capitalist's 250000000.0.
    static constexpr Rank kRanks[] = {{kBillionaireNetWorth, "Rank:  Richlord"}, {900000000.0, "Rank:  Mogul"},
                                      {750000000.0, "Rank:  Magnate"},           {500000000.0, "Rank:  Industrialist"},
                                      {250000000.0, "Rank:  Capitalist"},        {100000000.0, "Rank:  Entrepreneur"},
                                      {10000000.0, "Rank:  Business Student"}};
    for (const Rank& rank : kRanks) {
        if (netWorth >= rank.From) return rank.Title;
    }
    return "Rank:  White House Economist";
}

std::string_view PlacingSuffix(int placing) {
    // The suffix follows the last digit, with 11, 12 and 13 taking "th": 22 gives "nd", 12 gives
    // "th".
    const int last = placing % 10;
    if (last == 1 && placing != 11) return "st";
    if (last == 2 && placing != 12) return "nd";
    if (last == 3 && placing != 13) return "rd";
    return "th";
}

std::string PlacingText(int placing, double netWorth) {
    return "You have a new high score!  You placed " + std::to_string(placing) + std::string(PlacingSuffix(placing)) +
           " with your score of " + FormatNumber(netWorth, "$###,##0.00");
}

std::string InternetPlacingText(int placing, double netWorth) {
    return "You placed " + std::to_string(placing) + std::string(PlacingSuffix(placing)) +
           " on the Internet with your score of " + FormatNumber(netWorth, "$###,##0.00");
}

// size() counts code points, so the limit is in characters rather than bytes.
bool PlayerNameTooLong(std::u32string_view typed) { return typed.size() > static_cast<size_t>(kLongestPlayerName); }

std::u32string StorableName(std::u32string_view typed) {
    std::u32string name;
    for (const char32_t code : typed) {
        switch (StoredNameCharacter(code)) {
            case NameCharacter::Storable: name.push_back(code); break;
            case NameCharacter::NoByte: name.push_back(U'?'); break;
            case NameCharacter::Control: break;
        }
    }
    return name;
}

NewScoreName NameForNewScore(std::u32string_view typed) {
    NewScoreName score;
    score.Name = StorableName(typed);
    // Given is set before the colons are stripped, so a name of colons only counts as given and is
    // entered under an empty name.
    score.Given = !score.Name.empty();
    score.Name.erase(std::remove(score.Name.begin(), score.Name.end(), U':'), score.Name.end());
    return score;
}

}  // namespace gusherton
