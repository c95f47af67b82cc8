// The high-score window's values that outlive it: the program keeps one set for the whole run, each
// opening of the window reloads the local table into it, and the Internet update writes what the
// server's lists said into it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "endgame/internet_scores.h"
#include "endgame/local_score_table.h"
#include "endgame/score_protocol.h"

namespace gusherton {

struct HighScoreValues {
    HighScoreLists Lists;
    QString PlayerName;      // the name given at the last new-score prompt, without ":"
    QString LastUpdateText;  // the date of the last Internet download

    // The downloaded Internet lists and what the last list reply said of the own scores.
    InternetScoreLists Internet;
    bool ListsDownloaded = false;  // a list reply has been read during this run
    bool ScoresUploaded = false;   // the own scores count as posted
    int16_t InternetPlacing = 0;
    std::vector<ServerRank> ServerRanks;  // each with the own score it was given for
};

}  // namespace gusherton
