// The high-score server's protocol as pure functions: the query encoding, the post and list requests,
// the reading of a post reply and of a list reply, and the number syntax of the replies.
//
// Every request is a GET of HighScoreBaseUrl + "highscor.pl/?" and a query; the replies are plain text.
// A list reply is a sequence of fields each ended by ":" (the list date, the all-time list, one rank per
// local score sent, the 30-day list), and whatever follows the last field is a message from the server.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace gusherton {

struct HighScoreLists;

// A reply is read once, as at most this many characters.
inline constexpr int kReplyChunkChars = 10240;
// Scores posted per update, before "High score already exists." replies add more.
inline constexpr int kPostedScoreLimit = 10;
// Counts of a list reply and of the cache are kept within 0..32,767.
inline constexpr int kLargestListCount = 32767;
// The entries kept of each downloaded list: the server's lists are top-10 lists, and the window
// shows no more of a downloaded list than its first ten rows.
inline constexpr int kHighScoreListRows = 10;

// Encodes a text for a query value: A-Z, a-z and 0-9 pass, a blank becomes "+", every other character
// "%XX", the upper-case hex of its Windows-1252 byte; a character without a byte is sent as "%3F" ("?").
QString UrlEncode(const QString& text);

// The post request of one local score (score in dollars; today and date are date texts).
QString PostScoreUrl(const QString& baseUrl, double score, const QString& name, const QString& today,
                     const QString& date);
// The list request for the local scores 1..count of `scores` (entry 0 unused).
QString ListRequestUrl(const QString& baseUrl, const std::vector<double>& scores, int count);

// A reply with blanks, tabs, CR and LF removed at both ends.
QString TrimReply(const QString& reply);

// What a post reply says, tested case-sensitively in this order.
enum class PostReply { Invalid, Duplicate, Error, Accepted };
PostReply ReadPostReply(const QString& trimmedReply);

// A number in plain syntax: an optional "-", digits, and optionally "." and digits (whatever the locale);
// nullopt for any other text and for digits beyond the largest double.
std::optional<double> ReadPlainNumber(const QString& text);
// A count: digits only, 0..32,767.
std::optional<int> ReadCount(const QString& text);

// The two Internet lists, entries 1..count (entry 0 unused). Scores are dollars.
struct InternetScoreLists {
    int16_t InternetScoreCount = 0;
    std::vector<QString> InternetNames{QString()};
    std::vector<double> InternetScores{0.0};
    std::vector<QString> InternetDates{QString()};
    int32_t Internet30DayCount = 0;
    std::vector<int32_t> Internet30DayRanks{0};  // the server's rank plus 1
    std::vector<QString> Internet30DayNames{QString()};
    std::vector<double> Internet30DayScores{0.0};
    std::vector<QString> Internet30DayDates{QString()};
};

// A whole list reply, as read before anything is committed.
struct ListReply {
    QString ListDate;
    InternetScoreLists Lists;
    std::vector<int16_t> ServerRanks{0};  // one per local score sent, 1..LocalScoreCount
    QString ServerMessage;                // "" when nothing follows the last field
};

// Reads a trimmed list reply (one not beginning "Error!") against the local scores that were sent:
// nullopt when any field is missing or not what it must be (a count that is not a whole number within
// 0..32,767 or claims more entries than fields are left, a score or rank that is not a plain number
// within the doubles or gives a rank beyond its range). Every field is read and checked, but of each list only the
// first kHighScoreListRows entries are kept (the counts say how many were kept).
std::optional<ListReply> ReadListReply(const QString& reply, const HighScoreLists& local);

}  // namespace gusherton
