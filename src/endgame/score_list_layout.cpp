#include "endgame/score_list_layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "endgame/local_score_table.h"
#include "numeric/number_format.h"
#include "state/records.h"

namespace gusherton {

namespace {

// The characters the one-at-a-time cut may measure in all before the search takes over: a short
// name's cut costs no more than this, and a name of thousands of characters is never measured whole.
constexpr qsizetype kStepwiseFitBudget = 4096;
// The first start the search measures; a name column holds a few dozen characters.
constexpr qsizetype kFirstProbe = 64;

QString Money(double dollars) { return QString::fromStdString(FormatNumber(dollars, "$###,##0.00")); }

}  // namespace

QFont HighScoresFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QString FitToWidth(const QString& text, int room, const std::function<int(const QString&)>& widthOf) {
    // One unit off at a time, while that stays cheap.
    qsizetype length = text.size();
    qsizetype measured = 0;
    while (length > 0 && measured + length <= kStepwiseFitBudget) {
        const QString start = text.first(length);
        if (widthOf(start) <= room) return start;
        measured += length;
        --length;
    }
    if (length == 0) return QString();
    // Then a start that fits and one that does not, closer and closer: every start longer than
    // `length` was measured too wide above (or is beyond the text).
    qsizetype fits = 0;
    qsizetype tooWide = length + 1;
    for (qsizetype probe = kFirstProbe; probe < tooWide; probe *= 2) {
        if (widthOf(text.first(probe)) > room) {
            tooWide = probe;
            break;
        }
        fits = probe;
    }
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (widthOf(text.first(middle)) <= room) {
            fits = middle;
        } else {
            tooWide = middle;
        }
    }
    return text.first(fits);
}

QString FitToNameColumn(const QString& name, const QFontMetrics& metrics) {
    return FitToWidth(name, kNameColumnWidth,
                      [&metrics](const QString& start) { return metrics.horizontalAdvance(start); });
}

int32_t ListRank(int32_t n, const std::vector<int32_t>* thirtyDayRanks) {
    if (thirtyDayRanks == nullptr) return n;
    return n >= 0 && static_cast<std::size_t>(n) < thirtyDayRanks->size()
               ? (*thirtyDayRanks)[static_cast<std::size_t>(n)]
               : 0;
}

std::array<ScoreRowTexts, kHighScoreRows> LayOutScoreRows(const HighScoreLists& lists, const ScoreListView& view,
                                                          const QFontMetrics& metrics) {
    std::array<ScoreRowTexts, kHighScoreRows> rows{};
    const int count = std::max<int>(0, lists.DisplayCount);
    const QString netWorthText = Money(view.NetWorth);
    const int shown = std::min(count, kHighScoreRows);
    for (int r = 0; r < shown; ++r) {
        const std::size_t e = static_cast<std::size_t>(std::max(0, view.First)) + static_cast<std::size_t>(r) + 1;
        if (e >= lists.DisplayNames.size() || e >= lists.DisplayScores.size() || e >= lists.DisplayDates.size())
            continue;
        ScoreRowTexts& row = rows[static_cast<std::size_t>(r)];
        row.Shown = true;
        // A merged list's ranks were fixed by the merge, row by row.
        const int32_t rank = view.Merged && e < lists.DisplayRanks.size()
                                 ? lists.DisplayRanks[e]
                                 : ListRank(static_cast<int32_t>(e), view.ThirtyDayRanks);
        row.Rank = QString::number(rank) + QLatin1Char('.');
        row.Name = FitToNameColumn(lists.DisplayNames[e], metrics);
        row.Score = Money(lists.DisplayScores[e]);
        row.Date = lists.DisplayDates[e];
        // The highlight compares the whole name, before any fitting.
        row.Highlighted = row.Score == netWorthText && lists.DisplayNames[e] == view.PlayerName;
        row.Marked = e < lists.DisplayMarks.size() && lists.DisplayMarks[e] == kTrue;
    }
    return rows;
}

}  // namespace gusherton
