// Test support for the high-score lists: a score as a name, dollars and a date, and a local table of
// such scores as the high-score window holds it.
#pragma once

#include <QList>
#include <QString>

#include "endgame/local_score_table.h"

namespace gusherton::testing {

struct ScoreEntry {
    QString Name;
    double Score = 0;
    QString Date;
};

// The local table of these scores, best first (entry 0 unused).
inline HighScoreLists LocalTableOf(const QList<ScoreEntry>& entries) {
    HighScoreLists lists;
    lists.LocalScoreCount = static_cast<int16_t>(entries.size());
    lists.LocalScores.assign(1, 0.0);
    lists.LocalNames.assign(1, QString());
    lists.LocalDates.assign(1, QString());
    for (const ScoreEntry& e : entries) {
        lists.LocalScores.push_back(e.Score);
        lists.LocalNames.push_back(e.Name);
        lists.LocalDates.push_back(e.Date);
    }
    return lists;
}

}  // namespace gusherton::testing
