// The scores of the stand-in high-score server, kept in one text file, and what it answers from them:
// a posted score stored or found there already, and the list reply with a rank for each of the
// player's scores.
//
// The file holds one score a line, tab-separated: cents, name, date, the day it arrived (yyyy-MM-dd),
// in UTF-8. A line that cannot be read so, or breaks a bound of the posted fields, is kept as it is:
// written back unchanged at every save, and left out of the lists.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace gusherton::scoreserver {

inline constexpr int kLongestName = 40;
inline constexpr int kLongestDate = 40;
// The longest number read: a score in cents, as posted and as stored, or a count or whole dollars of
// a list request (an optional "-" and digits; it fits 64 bits).
inline constexpr int kLongestNumber = 18;
inline constexpr int kListRows = 10;
// The game sends at most one rank request a score of its local table.
inline constexpr int kMostOwnScores = 30;
// The game reads a reply once, as at most this many characters.
inline constexpr int kLongestReadReply = 10240;

struct Score {
    qint64 Cents = 0;
    QString Name;
    QString Date;
    QDate Arrived;
};

// A name or date as the server keeps it: at most `longest` characters, each with a Windows-1252 byte,
// none of them ":" (it ends a reply's fields) nor a control character (C0, DEL, C1).
bool StorableText(const QString& text, int longest);
// A number as a text: an optional "-" and at least `fewestDigits` digits, kLongestNumber characters at
// most.
std::optional<qint64> SignedNumber(const QByteArray& text, int fewestDigits);
// Whole dollars, rounded down.
qint64 WholeDollars(qint64 cents);
// "June 3, 2031"
QString DateText(QDate day);

class ScoreStore {
public:
    explicit ScoreStore(QString path) : path_(std::move(path)) {}

    // Reads the file; a missing file is an empty store. False when it exists and cannot be read.
    bool Load();
    qsizetype ScoreCount() const;
    qsizetype UnreadableLines() const;
    const QString& Path() const { return path_; }

    enum class PostResult { Stored, AlreadyStored, NotSaved };
    // Stores a score unless one of the same cents, name and date is stored; the file is rewritten
    // whole. A file that cannot be written keeps the store as it was.
    PostResult Post(const Score& score);

    // The list reply for the player's scores in whole dollars, best first as the game sends them:
    // today's date, the ten best scores, one rank for each of `own`, the ten best of the last 30 days.
    QString Lists(const QList<qint64>& own, QDate today) const;

private:
    struct Line {
        std::optional<Score> Read;
        QByteArray Raw;  // the line as it came, when it could not be read
    };
    bool Save() const;
    // The readable scores, best first; the earlier stored first on a tie.
    std::vector<const Score*> Ordered() const;

    QString path_;
    std::vector<Line> lines_;
};

}  // namespace gusherton::scoreserver
