#include "endgame/score_list_layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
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
// Adding to a text reshapes the end of what was there (an Arabic letter takes the form it has within a
// word, a kerning pair closes up, letters join into a ligature, an emoji sequence becomes one picture),
// never more than its last cluster or two: a start is taken to be no narrower than one ending this
// many grapheme clusters sooner.
constexpr int kReshapedClusters = 4;

// The end of the `clusters`-th grapheme cluster that ends after `from` (the text's end where fewer
// follow). The clusters are found in a start of the text a little longer than they are likely to be,
// and in a longer one where they reach that start's end: whether a cluster ends at a place depends on
// the characters before the place and the one after it, never on those further on.
qsizetype EndOfClusters(const QString& text, qsizetype from, int clusters) {
    for (qsizetype piece = std::min(text.size(), from + 16 * clusters);; piece = std::min(text.size(), 2 * piece)) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).first(piece));
        finder.setPosition(from);
        qsizetype end = from;
        for (int found = 0; found < clusters && end != -1; ++found) end = finder.toNextBoundary();
        if (end != -1 && end < piece) return end;
        if (piece == text.size()) return text.size();
    }
}

QString Money(double dollars) { return QString::fromStdString(FormatNumber(dollars, "$###,##0.00")); }

}  // namespace

QFont HighScoresFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QString FitToWidth(const QString& text, int room, const std::function<int(const QString&)>& widthOf) {
    // One unit off at a time, while that stays cheap: the first start that fits is the longest.
    qsizetype length = text.size();
    qsizetype measured = 0;
    while (length > 0 && measured + length <= kStepwiseFitBudget) {
        const QString start = text.first(length);
        if (widthOf(start) <= room) return start;
        measured += length;
        --length;
    }
    if (length == 0) return QString();
    // Every start longer than `length` was measured too wide above (or is beyond the text).
    const auto fits = [&](qsizetype units) { return units <= length && widthOf(text.first(units)) <= room; };
    // Then a start that fits and one that does not, closer and closer.
    qsizetype fitting = 0;
    qsizetype tooWide = length + 1;
    for (qsizetype probe = kFirstProbe; probe < tooWide; probe *= 2) {
        if (!fits(probe)) {
            tooWide = probe;
            break;
        }
        fitting = probe;
    }
    while (tooWide - fitting > 1) {
        const qsizetype middle = fitting + (tooWide - fitting) / 2;
        if (fits(middle)) {
            fitting = middle;
        } else {
            tooWide = middle;
        }
    }
    if (fitting == length) return text.first(fitting);
    // A start just after the one that does not fit can fit again where the widths do not grow
    // steadily; the starts a few clusters on from the first that does not fit are no narrower than it,
    // so the longest that fits is among those measured here.
    qsizetype settled = EndOfClusters(text, fitting + 1, kReshapedClusters);
    for (qsizetype probe = fitting + 2; probe <= std::min(settled, length); ++probe) {
        if (!fits(probe)) continue;
        fitting = probe;
        settled = EndOfClusters(text, fitting + 1, kReshapedClusters);
    }
    return text.first(fitting);
}

QString FitToNameColumn(const QString& name, const QFontMetrics& metrics) {
    return FitToWidth(name, kNameRoom, [&metrics](const QString& start) { return metrics.horizontalAdvance(start); });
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
