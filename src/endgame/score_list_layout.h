// The rows of the high-score window as it draws them, without the window: for the ten rows from the
// scroll position on, the rank, name, date and score texts, whether the row is highlighted as the
// game's new score and whether it is marked (drawn yellow); and the fitting of a name to its column.
#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/twips.h"

class QFontMetrics;

namespace gusherton {

struct HighScoreLists;

inline constexpr int kHighScoreRows = 10;
// The room a name is fitted to: from the name column's left edge (1,080 twips) to the date column's
// (4,680), less the gap the columns' headings keep between them (105 twips), so that a fitted name
// ends before its date as the headings do; 233 pixels.
inline constexpr int kNameRoom = (4680 - 1080 - 105) / kTwipsPerPixel;

// The high-score window's font: the program's font at 8.25 points, bold or regular.
QFont HighScoresFont(bool bold);

// The longest start of `text` that is at most `room` wide, as cutting its last UTF-16 unit off until
// the rest fits leaves it ("" when nothing fits). A text that cut settles within a few thousand
// characters measured in all is still cut so, one unit at a time. A longer one is found by doubling
// and then halving, and then by measuring the starts a few grapheme clusters on, with a few
// measurements of short starts whatever the text's length. Where a start's width does not grow
// steadily with its units (an Arabic letter drawn in another form at the end of the start than within
// it, two letters joined into one ligature, the parts of an emoji sequence drawn as one picture), that
// gives the longest start still, since adding to a text reshapes no more than its last few clusters: a
// start is never narrower than one that ends four clusters sooner. Otherwise (no text of a real
// script) it gives a start that fits whose next unit does not.
QString FitToWidth(const QString& text, int room, const std::function<int(const QString&)>& widthOf);
// A name fitted to its room in the name column in these metrics.
QString FitToNameColumn(const QString& name, const QFontMetrics& metrics);

// What the rows depend on besides the list shown.
struct ScoreListView {
    int First = 0;        // the entries above the first row (the scroll bar's value)
    bool Merged = false;  // a merged Internet list: every row's rank was fixed by the merge
    // The 30-day list's ranks while that list is selected; otherwise a row's rank is its entry number.
    const std::vector<int32_t>* ThirtyDayRanks = nullptr;
    QString PlayerName;   // the name of the game's new score
    double NetWorth = 0;  // the game's final net worth
};

struct ScoreRowTexts {
    bool Shown = false;  // false: the list has no entry for the row, whose labels are hidden
    QString Rank;
    QString Name;
    QString Date;
    QString Score;
    bool Highlighted = false;  // the game's new score: the labels get their dark blue background
    bool Marked = false;       // a listed row of a merged list: drawn yellow
};

// The rank shown for entry n of a list that is not merged: the 30-day rank stored for it while the
// 30-day list is selected (0 when it has none), else n itself.
int32_t ListRank(int32_t n, const std::vector<int32_t>* thirtyDayRanks);

// The rows 0..9 for the entries First + 1 on; rows beyond the list are not shown.
std::array<ScoreRowTexts, kHighScoreRows> LayOutScoreRows(const HighScoreLists& lists, const ScoreListView& view,
                                                          const QFontMetrics& metrics);

}  // namespace gusherton
