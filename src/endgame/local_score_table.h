#pragma once
// The local high-score table: the user's 30 best final scores in the settings store, under "data0"
// (the number of entries) and "data1" to "data30" (entry 1 the best), each in the stored form of
// score_record.h, carried in the store as a text of the characters U+0000..U+00FF.
//
// The lists here belong to the high-score window but live for the whole run: the program owns one
// HighScoreLists and the window reads and writes it at each opening.
//
// Damaged entries never end the program: an entry that is missing or fails its check is shown once
// per load as "Error Loading Score", left out of the lists, and the store is not touched; the next
// score added rewrites the table from the readable entries.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace gusherton {

class Dialogs;
class SettingsStore;

inline constexpr int16_t kLocalScoreRoom = 30;
// Where the damaged-score message sends the player.
inline const QString kScoreSupportAddress = QStringLiteral("http://highscores.example.com/support/");

struct HighScoreLists {
    // The local table as loaded, entries 1..LocalScoreCount (entry 0 is never used).
    int16_t LocalScoreCount = 0;
    std::vector<double> LocalScores;  // dollars with cents
    std::vector<QString> LocalNames;
    std::vector<QString> LocalDates;

    // The list shown, entries 1..DisplayCount.
    std::vector<QString> DisplayNames;
    std::vector<double> DisplayScores;
    std::vector<QString> DisplayDates;
    std::vector<int16_t> DisplayMarks;  // -1 a marked row, 0 otherwise
    std::vector<int32_t> DisplayRanks;  // ranks of a downloaded list; the local table leaves them alone
    int16_t DisplayCount = 0;

    // The placing of the score added while the window was open, 0 when none.
    int16_t NewScorePlacing = 0;
    // The text of the window's date label "lblDate".
    QString DateLabel;
};

// The local scores' services: the store, the message boxes and today's date (an OLE date).
struct LocalScoreServices {
    SettingsStore& Store;
    Dialogs& Messages;
    double Today = 0;
};

// "data0" as the number of entries: its leading number rounded half to even and kept within 0..30
// ("" and "abc" give 0, "2.5" gives 2, "3.5" gives 4, "-2" gives 0, "31" gives 30).
int16_t StoredScoreCount(const QString& data0);

// Reads the whole table into the local lists and the display lists (marks 0) and sets the date
// label to today's date text. Never writes the store.
void LoadLocalScores(HighScoreLists& lists, const LocalScoreServices& services);

// True when a final score would be stored: the table has room, or its whole dollars exceed those of
// the last entry (the rule AddLocalScore places by).
bool LocalScoreQualifies(const HighScoreLists& lists, double score);

// Adds a score under `name` (a name without ":"): places it below every entry whose whole dollars are
// the same or higher, drops an entry pushed to place 31, rewrites every entry and then "data0", and
// returns the placing (1..31; 31 means the table was full and the score is not in it). The display
// lists are left alone. The table is written as one batch: when the store refuses it, the store and
// the local lists stay as they were, the player is told so, and 0 is returned: no placing is claimed
// (NewScorePlacing is 0 too).
int16_t AddLocalScore(HighScoreLists& lists, const LocalScoreServices& services, const QString& name, double score);

// The name, score and date texts of one stored entry (QString forms of score_record.h's readers).
struct StoredScore {
    QString Name;
    QString ScoreText;  // "#,##0.00"
    QString Date;
};
// nullopt when the entry fails its check, or holds a character beyond U+00FF.
std::optional<StoredScore> ReadStoredScore(const QString& stored);
// The stored form of an entry.
QString StoredScoreText(double score, const QString& name, const QString& date);

}  // namespace gusherton
