/*
 * Reads and writes the local high-score table in the settings store: a count under data0 and one
 * encoded entry per numbered key. Each stored text is turned back into bytes, checked and decoded
 * by the score-record readers, and its name and date are converted from CP1252. LoadLocalScores
 * fills the local and display lists from the entries that read cleanly. AddLocalScore inserts a
 * new score, rewrites the whole table in one batch, and rolls the lists back when the store
 * refuses it. All lists are indexed from 1 with element 0 unused.
 */
#include "endgame/local_score_table.h"

#include <algorithm>
#include <optional>
#include <string>

#include "endgame/score_record.h"
#include "numeric/cp1252.h"
#include "numeric/text_parse.h"
#include "numeric/whole_number.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"

namespace gusherton {

namespace {

const QString kCountKey = QStringLiteral("data0");

QString EntryKey(int n) { return QStringLiteral("data") + QString::number(n); }

// A stored text as the codes it carries; nullopt when a character has no code 0..255.
std::optional<std::string> StoredBytes(const QString& stored) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(stored.size()));
    // Reverses the fromLatin1 in StoredScoreText: each character U+0000..U+00FF becomes one byte
    // of the same value.
    for (const QChar ch : stored) {
        if (ch.unicode() > 0xFF) return std::nullopt;
        bytes += static_cast<char>(ch.unicode());
    }
    return bytes;
}

QString FromCp1252(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

void ShowDamagedScore(Dialogs& messages) {
    messages.MsgBox(QStringLiteral("One of your scores is invalid.  Contact us at ") + kScoreSupportAddress +
                        QStringLiteral(" for technical assistance."),
                    MsgBoxButtons::Ok, MsgBoxIcon::Critical, QStringLiteral("Error Loading Score"));
}

void ShowRefusedWrite(Dialogs& messages) {
    messages.MsgBox(QStringLiteral("Your new high score could not be stored: the settings could not be written."),
                    MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Error Saving Score"));
}

}  // namespace

int16_t StoredScoreCount(const QString& data0) {
    const double rounded = RoundHalfEven(LeadingNumber(data0.toStdString()));
    if (!(rounded > 0)) return 0;  // also NaN
    return static_cast<int16_t>(std::min<double>(rounded, kLocalScoreRoom));
}

std::optional<StoredScore> ReadStoredScore(const QString& stored) {
    const auto bytes = StoredBytes(stored);
    if (!bytes) return std::nullopt;
    const auto name = DecodeScoreName(*bytes);
    const auto value = DecodeScoreValue(*bytes);
    const auto date = DecodeScoreDate(*bytes);
    // An entry is readable only when its name, score and date all decode. The score stays text
    // here, and LoadLocalScores converts it.
    if (!name || !value || !date) return std::nullopt;
    return StoredScore{FromCp1252(*name), QString::fromStdString(*value), FromCp1252(*date)};
}

QString StoredScoreText(double score, const QString& name, const QString& date) {
    const std::string stored = EncodeScoreRecord(PlainScoreRecord(score, ToCp1252(name), ToCp1252(date)));
    return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
}

void LoadLocalScores(HighScoreLists& lists, const LocalScoreServices& services) {
    const QString today = QString::fromStdString(ScoreDateText(services.Today));
    lists.DateLabel = today;
    const int16_t stored = StoredScoreCount(services.Store.GetSetting(kCountKey, QString()));

    // Element 0 placeholders keep entry n at index n.
    lists.LocalScores.assign(1, 0.0);
    lists.LocalNames.assign(1, QString());
    lists.LocalDates.assign(1, QString());
    bool damagedShown = false;
    for (int n = 1; n <= stored; ++n) {
        const auto entry = ReadStoredScore(services.Store.GetSetting(EntryKey(n), QString()));
        // An unreadable entry is skipped, so later entries move up: with data0 of 5 and entry 3
        // damaged, 4 entries load. The message appears once however many entries are damaged.
        if (!entry) {
            if (!damagedShown) ShowDamagedScore(services.Messages);
            damagedShown = true;
            continue;
        }
        lists.LocalScores.push_back(ReadScoreText(entry->ScoreText.toStdString()));
        lists.LocalNames.push_back(entry->Name);
        lists.LocalDates.push_back(entry->Date);
    }
    // The count is what was actually read, not what data0 claims.
    lists.LocalScoreCount = static_cast<int16_t>(lists.LocalScores.size() - 1);

    lists.DisplayScores = lists.LocalScores;
    lists.DisplayNames = lists.LocalNames;
    lists.DisplayDates = lists.LocalDates;
    // DisplayRanks is left as it was.
    lists.DisplayMarks.assign(lists.LocalScores.size(), 0);
    lists.DisplayCount = lists.LocalScoreCount;
}

bool LocalScoreQualifies(const HighScoreLists& lists, double score) {
    if (lists.LocalScoreCount < kLocalScoreRoom) return true;
    // Applies only when the table is full: the new score must have strictly more whole dollars
    // than the last entry, so a tie does not displace it.
    return ScoreWholeDollars(score) > ScoreWholeDollars(lists.LocalScores[lists.LocalScoreCount]);
}

int16_t AddLocalScore(HighScoreLists& lists, const LocalScoreServices& services, const QString& name, double score) {
    // The table as it was, put back when the store refuses the new one.
    const HighScoreLists before = lists;
    // Ensures index 0 exists even for lists that were never loaded.
    for (auto* list : {&lists.LocalNames, &lists.LocalDates}) {
        if (list->empty()) list->resize(1);
    }
    if (lists.LocalScores.empty()) lists.LocalScores.resize(1);
    // room is what the shortest vector can hold, so a LocalScoreCount out of step with the vectors
    // cannot index past them.
    const int room =
        static_cast<int>(std::min({lists.LocalScores.size(), lists.LocalNames.size(), lists.LocalDates.size()}) - 1);
    const int count = std::clamp<int>(lists.LocalScoreCount, 0, room);
    // Two more than count: index 0, plus one free slot for the entry pushed down by the insert.
    lists.LocalScores.resize(static_cast<size_t>(count) + 2);
    lists.LocalNames.resize(static_cast<size_t>(count) + 2);
    lists.LocalDates.resize(static_cast<size_t>(count) + 2);

    const double newDollars = ScoreWholeDollars(score);
    int placing = count + 1;
    // The score goes above the first entry with fewer whole dollars and below every tie. For
    // example, entries 120, 100 and 90 with a new 100 give placing 3.
    for (int n = 1; n <= count; ++n) {
        if (ScoreWholeDollars(lists.LocalScores[n]) < newDollars) {
            placing = n;
            break;
        }
    }
    // Shifts from the bottom up so no entry is overwritten before it moves; entry count moves into
    // the spare slot.
    for (int n = count; n >= placing; --n) {
        lists.LocalScores[n + 1] = lists.LocalScores[n];
        lists.LocalNames[n + 1] = lists.LocalNames[n];
        lists.LocalDates[n + 1] = lists.LocalDates[n];
    }
    lists.LocalScores[placing] = score;
    lists.LocalNames[placing] = name;
    lists.LocalDates[placing] = QString::fromStdString(ScoreDateText(services.Today));
    // When the table was full, the entry pushed to count + 1 stays in the vector but falls outside
    // the count and is not written.
    lists.LocalScoreCount = static_cast<int16_t>(std::min(count + 1, static_cast<int>(kLocalScoreRoom)));
    lists.NewScorePlacing = 0;

    // The whole table in one write: the store holds either the new table or the old one, never a
    // table half moved down.
    QList<SettingValue> table;
    for (int n = 1; n <= lists.LocalScoreCount; ++n) {
        table.append({EntryKey(n), StoredScoreText(lists.LocalScores[n], lists.LocalNames[n], lists.LocalDates[n])});
    }
    // The count goes into the same batch, after the entries.
    table.append({kCountKey, QString::number(lists.LocalScoreCount)});
    if (!services.Store.SaveSettings(table)) {
        // Restores every field, including the display lists and the previous NewScorePlacing,
        // which the next line then clears.
        lists = before;
        lists.NewScorePlacing = 0;
        ShowRefusedWrite(services.Messages);
        return 0;
    }
    lists.NewScorePlacing = static_cast<int16_t>(placing);
    return static_cast<int16_t>(placing);
}

}  // namespace gusherton
