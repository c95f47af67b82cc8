#include "endgame/internet_scores.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "endgame/local_score_table.h"
#include "platform/settings_store.h"

namespace gusherton {

namespace {

QString Key(const char* stem, int i) { return QLatin1String(stem) + QString::number(i); }

// The list shown, sized for `count` rows, every row cleared.
void ResetShown(HighScoreLists& shown, int count) {
    const auto rows = static_cast<std::size_t>(count) + 1;
    shown.DisplayNames.assign(rows, QString());
    shown.DisplayScores.assign(rows, 0.0);
    shown.DisplayDates.assign(rows, QString());
    shown.DisplayMarks.assign(rows, 0);
    shown.DisplayRanks.assign(rows, 0);
    shown.DisplayCount = static_cast<int16_t>(count);
}

}  // namespace

int ReadCachedCount(const QString& text) {
    const std::optional<double> number = ReadPlainNumber(text);
    if (!number) return 0;
    return static_cast<int>(std::clamp(std::trunc(*number), 0.0, static_cast<double>(kLargestListCount)));
}

double ReadCachedNumber(const QString& text) { return ReadPlainNumber(text).value_or(0.0); }

QString CachedNumberText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool StoreInternetLists(SettingsStore& store, const InternetScoreLists& lists, const QString& lastUpdate) {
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
    QList<SettingValue> values{{QStringLiteral("InetScoreNum"), QString::number(all)},
                               {QStringLiteral("Inet30DaysNum"), QString::number(recent)},
                               {QStringLiteral("LastUpdateDate"), lastUpdate}};
    for (int i = 1; i <= all; ++i) {
        const auto e = static_cast<std::size_t>(i);
        values.append({Key("InetNames", i), lists.InternetNames[e]});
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

void LoadInternetScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown) {
    const int count = ReadCachedCount(store.GetSetting(QStringLiteral("InetScoreNum"), QStringLiteral("0")));
    lists.InternetScoreCount = static_cast<int16_t>(count);
    lists.InternetNames.assign(1, QString());
    lists.InternetScores.assign(1, 0.0);
    lists.InternetDates.assign(1, QString());
    ResetShown(shown, count);
    for (int i = 1; i <= count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        lists.InternetScores.push_back(ReadCachedNumber(store.GetSetting(Key("InetScores", i), QStringLiteral("0"))));
        lists.InternetNames.push_back(store.GetSetting(Key("InetNames", i), QStringLiteral(":John Doe:")));
        lists.InternetDates.push_back(store.GetSetting(Key("InetDates", i), QStringLiteral("::January 1, 1900:")));
        shown.DisplayScores[e] = lists.InternetScores[e];
        shown.DisplayNames[e] = lists.InternetNames[e];
        shown.DisplayDates[e] = lists.InternetDates[e];
        shown.DisplayRanks[e] = i;
    }
}

void LoadInternet30DayScores(const SettingsStore& store, InternetScoreLists& lists, HighScoreLists& shown) {
    const int count = ReadCachedCount(store.GetSetting(QStringLiteral("Inet30DaysNum"), QStringLiteral("0")));
    lists.Internet30DayCount = count;
    lists.Internet30DayRanks.assign(1, 0);
    lists.Internet30DayNames.assign(1, QString());
    lists.Internet30DayScores.assign(1, 0.0);
    lists.Internet30DayDates.assign(1, QString());
    ResetShown(shown, count);
    for (int i = 1; i <= count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        lists.Internet30DayScores.push_back(
            ReadCachedNumber(store.GetSetting(Key("Inet30DayScores", i), QStringLiteral("0"))));
        lists.Internet30DayNames.push_back(store.GetSetting(Key("Inet30DayNames", i), QStringLiteral(":John Doe:")));
        lists.Internet30DayDates.push_back(
            store.GetSetting(Key("Inet30DayDates", i), QStringLiteral("::January 1, 1900:")));
        const double rank = ReadCachedNumber(store.GetSetting(Key("Inet30DayRanks", i), QStringLiteral("::0:")));
        lists.Internet30DayRanks.push_back(
            static_cast<int32_t>(std::clamp(std::trunc(rank), -2147483648.0, 2147483647.0)));
        shown.DisplayScores[e] = lists.Internet30DayScores[e];
        shown.DisplayNames[e] = lists.Internet30DayNames[e];
        shown.DisplayDates[e] = lists.Internet30DayDates[e];
        shown.DisplayRanks[e] = lists.Internet30DayRanks[e];
    }
}

void MergeOwnScores(const InternetScoreLists& lists, const MergeInput& input, HighScoreLists& shown) {
    const bool thirty = input.ThirtyDays;
    const int n = thirty ? static_cast<int>(lists.Internet30DayCount) : static_cast<int>(lists.InternetScoreCount);
    const std::vector<QString>& names = thirty ? lists.Internet30DayNames : lists.InternetNames;
    const std::vector<double>& scores = thirty ? lists.Internet30DayScores : lists.InternetScores;
    const std::vector<QString>& dates = thirty ? lists.Internet30DayDates : lists.InternetDates;
    const int m = std::max<int>(0, shown.LocalScoreCount);
    const auto own = [&](int k) { return static_cast<std::size_t>(k); };

    struct Row {
        QString Name;
        double Score = 0;
        QString Date;
        int16_t Mark = 0;
        int32_t Rank = 0;
        bool Unlisted = false;
        bool FromList = false;
    };
    std::vector<Row> kept;
    int j = 1;
    int k = 1;
    int dropped = 0;
    int duplicates = 0;
    for (int p = 1; p <= n + m; ++p) {
        const bool takeOwn = k <= m && (j > n || !(scores[static_cast<std::size_t>(j)] > shown.LocalScores[own(k)]));
        if (takeOwn) {
            bool duplicate = false;
            for (int e = 1; e <= n && !duplicate; ++e) {
                const auto at = static_cast<std::size_t>(e);
                duplicate = names[at] == shown.LocalNames[own(k)] && dates[at] == shown.LocalDates[own(k)] &&
                            scores[at] == shown.LocalScores[own(k)];
            }
            if (duplicate) {
                ++dropped;
                ++duplicates;
            } else {
                Row row{shown.LocalNames[own(k)], shown.LocalScores[own(k)], shown.LocalDates[own(k)]};
                if (input.ScoresUploaded && p <= kHighScoreListRows) {
                    row.Mark = -1;
                } else {
                    const std::vector<int16_t>* ranks = input.ServerRanks;
                    const int server = ranks != nullptr && own(k) < ranks->size() ? (*ranks)[own(k)] : 0;
                    row.Unlisted = true;
                    row.Rank = server - duplicates;
                }
                kept.push_back(row);
            }
            ++k;
        } else {
            const auto at = static_cast<std::size_t>(j);
            if (p - dropped <= kHighScoreListRows) {
                Row row{names[at], scores[at], dates[at], -1};
                row.FromList = true;
                if (thirty) row.Rank = lists.Internet30DayRanks[at];
                kept.push_back(row);
            } else {
                ++dropped;
            }
            ++j;
        }
    }
    ResetShown(shown, static_cast<int>(kept.size()));
    for (std::size_t r = 0; r < kept.size(); ++r) {
        const Row& row = kept[r];
        const std::size_t e = r + 1;
        shown.DisplayNames[e] = row.Name;
        shown.DisplayScores[e] = row.Score;
        shown.DisplayDates[e] = row.Date;
        shown.DisplayMarks[e] = row.Mark;
        // A listed row ranks by its place, except a 30-day entry, which keeps the server's rank.
        shown.DisplayRanks[e] = row.Unlisted || (thirty && row.FromList) ? row.Rank : static_cast<int32_t>(e);
    }
}

}  // namespace gusherton
