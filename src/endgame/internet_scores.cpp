/*
 * Keeps the downloaded Internet high-score lists in the settings store as numbered keys, reads
 * them back into InternetScoreLists and the list shown, and merges a downloaded list with the
 * player's own local scores. Lists here are indexed from 1 with element 0 unused, so display
 * vectors are sized count + 1. StoreInternetLists writes what a download brought, and the two
 * loaders read it back, replacing a list only after every stored score has parsed and emptying it
 * otherwise. MergeOwnScores and MergedPlacing both run Merge, which walks the list and the own
 * scores in score order and fixes each row's rank. RanksOfScores pairs a reply's ranks with the
 * scores they were given for, for that merge to use.
 */
#include "endgame/internet_scores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "endgame/local_score_table.h"
#include "platform/settings_store.h"

namespace gusherton {

namespace {

// Appends the decimal index to the stem, so stem InetScores and index 3 give InetScores3.
QString Key(const char* stem, int i) { return QLatin1String(stem) + QString::number(i); }

// The list shown, sized for `count` rows, every row cleared.
void ResetShown(HighScoreLists& shown, int count) {
    // One extra row because display index 0 is unused: count 3 gives vectors of 4 elements, with
    // rows 1..3 shown. Marks and ranks all go back to 0, so callers fill only what they need.
    const auto rows = static_cast<std::size_t>(count) + 1;
    shown.DisplayNames.assign(rows, QString());
    shown.DisplayScores.assign(rows, 0.0);
    shown.DisplayDates.assign(rows, QString());
    shown.DisplayMarks.assign(rows, 0);
    shown.DisplayRanks.assign(rows, 0);
    shown.DisplayCount = static_cast<int16_t>(count);
}

// The default of a 30-day rank the store does not hold.
const QString kMissingRank = QStringLiteral("::0:");

// A cached 30-day rank: a number taken down to a whole one within 32 bits; the default of a missing
// rank reads 0.
std::optional<int32_t> ReadCachedRank(const QString& text) {
    // Compared before parsing, so the default the loader passes for an absent key is accepted as
    // rank 0 instead of failing as a number.
    if (text == kMissingRank) return 0;
    const std::optional<double> number = ReadPlainNumber(text);
    if (!number) return std::nullopt;
    // Truncation goes toward zero: 12.9 gives 12 and -3.5 gives -3. A value outside the int32
    // range after that makes the rank unreadable instead of wrapping in the cast.
    const double whole = std::trunc(*number);
    if (whole < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(whole);
}

// An unreadable cache: the list (all-time, or 30-day) and the list shown are left empty.
bool LeaveUnread(InternetScoreLists& lists, HighScoreLists& shown, bool thirtyDays) {
    // Each list keeps only its element 0 and a count of 0, the same empty shape the indexing from
    // 1 uses. Returning false lets the loaders end with return LeaveUnread(...).
    if (thirtyDays) {
        lists.Internet30DayCount = 0;
        lists.Internet30DayRanks.assign(1, 0);
        lists.Internet30DayNames.assign(1, QString());
        lists.Internet30DayScores.assign(1, 0.0);
        lists.Internet30DayDates.assign(1, QString());
    } else {
        lists.InternetScoreCount = 0;
        lists.InternetNames.assign(1, QString());
        lists.InternetScores.assign(1, 0.0);
        lists.InternetDates.assign(1, QString());
    }
    ResetShown(shown, 0);
    return false;
}

}  // namespace

// Unreadable text gives 0 instead of failing, so a missing or damaged count reads as an empty
// list: 7.9 gives 7, -4 gives 0, and anything above kLargestListCount is held to it.
int ReadCachedCount(const QString& text) {
    const std::optional<double> number = ReadPlainNumber(text);
    if (!number) return 0;
    return static_cast<int>(std::clamp(std::trunc(*number), 0.0, static_cast<double>(kLargestListCount)));
}

std::optional<double> ReadCachedNumber(const QString& text) { return ReadPlainNumber(text); }

QString CachedNumberText(double value) {
    // Non-finite values are written as 0, so the cache never holds text that ReadCachedNumber
    // would reject.
    if (!std::isfinite(value)) return QStringLiteral("0");
    char buffer[400];
    // Fixed format with no precision gives the shortest digits that read back to the same double,
    // with '.' whatever the locale. The widest such text has a 309-digit integer part, well inside
    // the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // Negative zero would otherwise be stored as -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool StoreInternetLists(SettingsStore& store, const InternetScoreLists& lists, const QString& lastUpdate) {
    // Limits a stored count to the smallest parallel vector less its unused element 0, and to
    // kHighScoreListRows, so the loops below never index past a vector. For example, a count of 5
    // with vectors of 4 elements stores 3 entries.
    const auto kept = [](int count, std::size_t entries) {
        const int held = std::max(0, static_cast<int>(entries) - 1);
        return std::clamp<int>(count, 0, std::min(kHighScoreListRows, held));
    };
    const int all =
        kept(lists.InternetScoreCount,
             std::min({lists.InternetNames.size(), lists.InternetScores.size(), lists.InternetDates.size()}));
    const int recent =
        kept(lists.Internet30DayCount, std::min({lists.Internet30DayNames.size(), lists.Internet30DayScores.size(),
                                                 lists.Internet30DayDates.size(), lists.Internet30DayRanks.size()}));
    // The counts and the update date come first, then each entry's keys, all in one SaveSettings
    // call whose result is returned.
    QList<SettingValue> values{{QStringLiteral("InetScoreNum"), QString::number(all)},
                               {QStringLiteral("Inet30DaysNum"), QString::number(recent)},
                               {QStringLiteral("LastUpdateDate"), lastUpdate}};
    for (int i = 1; i <= all; ++i) {
        const auto e = static_cast<std::size_t>(i);
        values.append({Key("InetNames", i), lists.InternetNames[e]});
        // Scores go through CachedNumberText so the loaders can read them back with
        // ReadCachedNumber.
        values.append({Key("InetScores", i), CachedNumberText(lists.InternetScores[e])});
        values.append({Key("InetDates", i), lists.InternetDates[e]});
    }
    for (int i = 1; i <= recent; ++i) {
        const auto e = static_cast<std::size_t>(i);
        values.append({Key("Inet30DayNames", i), lists.Internet30DayNames[e]});
        values.append({Key("Inet30DayScores", i), CachedNumberText(lists.Internet30DayScores[e])});
        values.append({Key("Inet30DayDates", i), lists.Internet30DayDates[e]});
        values.append({Key("Inet30DayRanks", i), QString::number(lists.Internet30DayRanks[e])});
    }
    return store.SaveSettings(values);
}

bool LoadInternetScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown) {
    // A larger stored count reads only kHighScoreListRows entries.
    const int count = std::min(ReadCachedCount(store.GetSetting(QStringLiteral("InetScoreNum"), QStringLiteral("0"))),
                               kHighScoreListRows);
    // Entries are collected apart, so `lists` keeps its previous contents until every score has
    // parsed. The first unreadable score empties both lists instead.
    InternetScoreLists cached;
    for (int i = 1; i <= count; ++i) {
        const std::optional<double> score =
            ReadCachedNumber(store.GetSetting(Key("InetScores", i), QStringLiteral("0")));
        if (!score) return LeaveUnread(lists, shown, false);
        cached.InternetScores.push_back(*score);
        // Names and dates fall back to defaults and never make the list unreadable; only the score
        // is checked.
        cached.InternetNames.push_back(store.GetSetting(Key("InetNames", i), QStringLiteral(":John Doe:")));
        cached.InternetDates.push_back(store.GetSetting(Key("InetDates", i), QStringLiteral("::January 1, 1900:")));
    }
    cached.InternetScoreCount = static_cast<int16_t>(count);
    lists.InternetScoreCount = cached.InternetScoreCount;
    lists.InternetNames = std::move(cached.InternetNames);
    lists.InternetScores = std::move(cached.InternetScores);
    lists.InternetDates = std::move(cached.InternetDates);
    // Marks stay 0 from ResetShown, and all-time ranks are the row positions i.
    ResetShown(shown, count);
    for (int i = 1; i <= count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        shown.DisplayScores[e] = lists.InternetScores[e];
        shown.DisplayNames[e] = lists.InternetNames[e];
        shown.DisplayDates[e] = lists.InternetDates[e];
        shown.DisplayRanks[e] = i;
    }
    return true;
}

bool LoadInternet30DayScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown) {
    const int count = std::min(ReadCachedCount(store.GetSetting(QStringLiteral("Inet30DaysNum"), QStringLiteral("0"))),
                               kHighScoreListRows);
    InternetScoreLists cached;
    for (int i = 1; i <= count; ++i) {
        const std::optional<double> score =
            ReadCachedNumber(store.GetSetting(Key("Inet30DayScores", i), QStringLiteral("0")));
        // An absent rank key yields kMissingRank, which reads as 0. A present rank that is no
        // number, or that leaves the int32 range, empties the 30-day list just as a bad score
        // does.
        const std::optional<int32_t> rank = ReadCachedRank(store.GetSetting(Key("Inet30DayRanks", i), kMissingRank));
        if (!score || !rank) return LeaveUnread(lists, shown, true);
        cached.Internet30DayScores.push_back(*score);
        cached.Internet30DayNames.push_back(store.GetSetting(Key("Inet30DayNames", i), QStringLiteral(":John Doe:")));
        cached.Internet30DayDates.push_back(
            store.GetSetting(Key("Inet30DayDates", i), QStringLiteral("::January 1, 1900:")));
        cached.Internet30DayRanks.push_back(*rank);
    }
    lists.Internet30DayCount = count;
    lists.Internet30DayRanks = std::move(cached.Internet30DayRanks);
    lists.Internet30DayNames = std::move(cached.Internet30DayNames);
    lists.Internet30DayScores = std::move(cached.Internet30DayScores);
    lists.Internet30DayDates = std::move(cached.Internet30DayDates);
    ResetShown(shown, count);
    for (int i = 1; i <= count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        shown.DisplayScores[e] = lists.Internet30DayScores[e];
        shown.DisplayNames[e] = lists.Internet30DayNames[e];
        shown.DisplayDates[e] = lists.Internet30DayDates[e];
        // 30-day rows show the ranks the cache holds, not their positions.
        shown.DisplayRanks[e] = lists.Internet30DayRanks[e];
    }
    return true;
}

std::vector<ServerRank> RanksOfScores(const std::vector<int16_t>& serverRanks, const HighScoreLists& local) {
    std::vector<ServerRank> ranks;
    // Pairs only indices present in all four vectors, skips index 0, and stops at LocalScoreCount.
    // With 5 server ranks and LocalScoreCount 10, entries 1..4 are paired. Place records each
    // score's index at that moment, so Merge can tell later how far the score has moved.
    const std::size_t count =
        std::min({serverRanks.size(), local.LocalNames.size(), local.LocalDates.size(), local.LocalScores.size()});
    for (std::size_t i = 1; i < count && i <= static_cast<std::size_t>(std::max<int>(0, local.LocalScoreCount)); ++i) {
        ranks.push_back(ServerRank{local.LocalNames[i], local.LocalDates[i], local.LocalScores[i], static_cast<int>(i),
                                   serverRanks[i]});
    }
    return ranks;
}

namespace {

// One merged row as it will be copied to the display: Mark -1 marks the row, and Rank is the rank
// shown.
struct MergedRow {
    QString Name;
    double Score = 0;
    QString Date;
    int16_t Mark = 0;
    int32_t Rank = 0;
};

struct MergedList {
    // Rows are in display order from index 0, unlike the lists indexed from 1.
    std::vector<MergedRow> Rows;
    // For own scores 1..m: the rank of the score's row, or the place of the list entry that holds it.
    std::vector<int32_t> OwnPlaces;
};

MergedList Merge(const InternetScoreLists& lists, const MergeInput& input, const HighScoreLists& local) {
    const bool thirty = input.ThirtyDays;
    // n and m are the entry counts of the chosen list and of the own table; both are walked from
    // index 1.
    const int n = thirty ? static_cast<int>(lists.Internet30DayCount) : static_cast<int>(lists.InternetScoreCount);
    const std::vector<QString>& names = thirty ? lists.Internet30DayNames : lists.InternetNames;
    const std::vector<double>& scores = thirty ? lists.Internet30DayScores : lists.InternetScores;
    const std::vector<QString>& dates = thirty ? lists.Internet30DayDates : lists.InternetDates;
    const int m = std::max<int>(0, local.LocalScoreCount);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    static const std::vector<ServerRank> kNoRanks;
    // A null ServerRanks pointer is treated as an empty set of given ranks.
    const std::vector<ServerRank>& given = input.ServerRanks != nullptr ? *input.ServerRanks : kNoRanks;
    // Each given rank can be claimed by one own row only, so two own scores with the same name,
    // date and score get distinct ranks.
    std::vector<bool> rankTaken(given.size(), false);

    MergedList merged;
    merged.OwnPlaces.assign(at(m) + 1, 0);
    std::vector<int32_t> entryPlaces(at(n) + 1, 0);  // the place each list entry takes, or would take
    std::vector<int> duplicateOf(at(m) + 1, 0);      // the list entry an own score was dropped for
    std::vector<MergedRow>& kept = merged.Rows;
    // j walks list entries and k walks own scores. dropped counts rows left out so far, and
    // duplicates counts own scores dropped as duplicates, which shifts server ranks.
    int j = 1;
    int k = 1;
    int dropped = 0;
    int duplicates = 0;
    // Each step takes one item from one side, so p is the row's position if nothing were dropped.
    // After n + m steps both sides are used up.
    for (int p = 1; p <= n + m; ++p) {
        // The own score goes first on equal scores. It also goes first when either score is NaN,
        // because !(a > b) is true then.
        const bool takeOwn = k <= m && (j > n || !(scores[at(j)] > local.LocalScores[at(k)]));
        if (takeOwn) {
            const QString& name = local.LocalNames[at(k)];
            const QString& date = local.LocalDates[at(k)];
            const double score = local.LocalScores[at(k)];
            // Stops at the first list entry whose name, date and score all equal the own score.
            for (int e = 1; e <= n && duplicateOf[at(k)] == 0; ++e) {
                if (names[at(e)] == name && dates[at(e)] == date && scores[at(e)] == score) duplicateOf[at(k)] = e;
            }
            if (duplicateOf[at(k)] != 0) {
                ++dropped;
                ++duplicates;
            } else {
                MergedRow row{name, score, date};
                // After an upload, an own row within the first kHighScoreListRows positions is
                // marked and ranked by its position among the rows kept so far.
                if (input.ScoresUploaded && p <= kHighScoreListRows) {
                    row.Mark = -1;
                    row.Rank = static_cast<int32_t>(kept.size()) + 1;
                } else {
                    // The rank given for this very score, however the table has changed since.
                    std::size_t r = 0;
                    while (r < given.size() &&
                           (rankTaken[r] || given[r].Name != name || given[r].Date != date || given[r].Score != score))
                        ++r;
                    if (r < given.size()) {
                        rankTaken[r] = true;
                        // For example, server rank 40 given at Place 3, with the score now at k =
                        // 4 because a new score went above it and one duplicate lies above: 40 +
                        // (4 - 3) - 1 = 40.
                        row.Rank = given[r].Rank + (k - given[r].Place) - duplicates;
                    } else {
                        // Without a given rank, the row ranks one below the previous kept row, or
                        // 1 when it comes first.
                        row.Rank = (kept.empty() ? 0 : kept.back().Rank) + 1;
                    }
                    row.Rank = std::max<int32_t>(row.Rank, 1);
                }
                merged.OwnPlaces[at(k)] = row.Rank;
                kept.push_back(row);
            }
            ++k;
        } else {
            // Counts only rows not dropped: at p = 5, with one own duplicate dropped, the place is
            // 4.
            const int32_t place = p - dropped;
            // 30-day entries keep their stored rank, and all-time entries are ranked by place. The
            // place is recorded even for an entry cut below, so a duplicate own score can still
            // report it.
            entryPlaces[at(j)] = thirty ? lists.Internet30DayRanks[at(j)] : place;
            // List entries past kHighScoreListRows are cut and counted as dropped. Own scores are
            // never cut, so every own score that is not a duplicate appears.
            if (place <= kHighScoreListRows) {
                kept.push_back(MergedRow{names[at(j)], scores[at(j)], dates[at(j)], -1, entryPlaces[at(j)]});
            } else {
                ++dropped;
            }
            ++j;
        }
    }
    // Filled after the walk because a duplicate's matching list entry is reached only after the
    // own score has been taken.
    for (int own = 1; own <= m; ++own) {
        if (duplicateOf[at(own)] != 0) merged.OwnPlaces[at(own)] = entryPlaces[at(duplicateOf[at(own)])];
    }
    return merged;
}

}  // namespace

void MergeOwnScores(const InternetScoreLists& lists, const MergeInput& input, HighScoreLists& shown) {
    // Merge reads the local lists of `shown` and finishes before ResetShown clears the display
    // lists. Merged row r goes to display index r + 1.
    const MergedList merged = Merge(lists, input, shown);
    ResetShown(shown, static_cast<int>(merged.Rows.size()));
    for (std::size_t r = 0; r < merged.Rows.size(); ++r) {
        const MergedRow& row = merged.Rows[r];
        const std::size_t e = r + 1;
        shown.DisplayNames[e] = row.Name;
        shown.DisplayScores[e] = row.Score;
        shown.DisplayDates[e] = row.Date;
        shown.DisplayMarks[e] = row.Mark;
        shown.DisplayRanks[e] = row.Rank;
    }
}

int16_t MergedPlacing(const InternetScoreLists& lists, const MergeInput& input, const HighScoreLists& local,
                      int placing) {
    // Checked before indexing OwnPlaces, which holds LocalScoreCount + 1 elements.
    if (placing < 1 || placing > local.LocalScoreCount) return 0;
    MergeInput allTime = input;
    // Always the all-time list, whatever the window has chosen.
    allTime.ThirtyDays = false;
    const int32_t place = Merge(lists, allTime, local).OwnPlaces[static_cast<std::size_t>(placing)];
    // Held to 0..32767 so a large rank does not wrap in the int16 cast.
    return static_cast<int16_t>(std::clamp<int32_t>(place, 0, std::numeric_limits<int16_t>::max()));
}

}  // namespace gusherton
