// The Internet high-score lists: their cache in the settings store, the loaders that read it into the
// list shown, and the merge of a downloaded list with the player's own scores.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "endgame/score_protocol.h"

namespace gusherton {

struct HighScoreLists;
class SettingsStore;

// A cached count as read: a plain number taken down to a whole number and kept within 0..32,767,
// anything else 0.
int ReadCachedCount(const QString& text);
// A cached score as read: a plain number within the doubles, else nullopt.
std::optional<double> ReadCachedNumber(const QString& text);
// A number as the cache holds it: plain decimal with "." and no thousands separators.
QString CachedNumberText(double value);

// Writes the downloaded lists with their date in one batch: the two counts, "LastUpdateDate", the
// all-time entries, then the 30-day entries (with their ranks), at most kHighScoreListRows entries of
// each list. False when the store refused the batch (and then nothing was written).
bool StoreInternetLists(SettingsStore& store, const InternetScoreLists& lists, const QString& lastUpdate);

// Fill one list from the cache and copy it into the list shown (marks 0, ranks as the display gives
// them). Of the count stored, at most kHighScoreListRows entries are read, as many as the cache is
// ever written with; entries it claims beyond those stored read their defaults. The cache is held to
// the list reply's rules: a stored score that is no plain number within the doubles, or a 30-day
// rank that is none or lies beyond 32 bits, makes the list unreadable. Then false, and the list and
// the list shown are left empty.
bool LoadInternetScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown);
bool LoadInternet30DayScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown);

// The rank a list reply gave one own score, kept with that score (its name, date and score), since
// the local table can change under it: a new score takes a place above it, or it leaves the table.
struct ServerRank {
    QString Name;
    QString Date;
    double Score = 0;
    int Place = 0;     // the score's place in the local table when it was ranked
    int16_t Rank = 0;  // the reply's rank field plus Place - 1
};
// The ranks of a list reply (1..LocalScoreCount, as the reply gives them) with the local scores of
// `local` they were given for.
std::vector<ServerRank> RanksOfScores(const std::vector<int16_t>& serverRanks, const HighScoreLists& local);

// What the merge needs of the window's values.
struct MergeInput {
    bool ThirtyDays = false;  // merge the 30-day list, else the all-time list
    bool ScoresUploaded = false;
    const std::vector<ServerRank>* ServerRanks = nullptr;
};

// Merges the chosen downloaded list with the own scores (the local lists of `shown`) into the list
// shown: in order of score the first ten rows of the list and the own scores together, an own score
// first on a tie and left out when the list holds it (same name, date and score), then every further
// own score. Every row's rank is fixed here: a listed row of the all-time list, and a listed own row of
// the 30-day list, its position; a row of the 30-day list its own rank; an unlisted own row the rank
// the server gave that very score, lowered by one for each duplicate above it and moved by as many
// places as the score has moved in the local table since; an unlisted own row the server has not
// ranked one below the row above it. No row is ranked below 1.
void MergeOwnScores(const InternetScoreLists& lists, const MergeInput& input, HighScoreLists& shown);

// The place the merged all-time list gives local score `placing` of `local`: the rank of its row, or,
// when the list holds that score, the place of the list's entry. 0 when `placing` names no score.
int16_t MergedPlacing(const InternetScoreLists& lists, const MergeInput& input, const HighScoreLists& local,
                      int placing);

}  // namespace gusherton
