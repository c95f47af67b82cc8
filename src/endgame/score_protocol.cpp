/*
 * Builds the high-score server's request URLs and reads its plain-text replies. Requests come from
 * the local scores: PostScoreUrl makes one post per score and ListRequestUrl makes the list
 * request, with query values passed through UrlEncode. A reply is trimmed by TrimReply and then
 * either classified by ReadPostReply or parsed by ReadListReply. ReadListReply walks the ":"-ended
 * fields with FieldReader and checks every number through ReadPlainNumber, ReadCount and
 * RankValue. It returns nothing unless every field reads, so the caller commits a whole list reply
 * or none of it.
 */
#include "endgame/score_protocol.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "endgame/local_score_table.h"
#include "endgame/score_record.h"
#include "numeric/cp1252.h"

namespace gusherton {

namespace {

// The script path that every request URL appends to the base URL, just before the query.
const QString kScript = QStringLiteral("highscor.pl/?");

bool IsDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// The fields of a list reply, each ended by ":", read one after another.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    // Returns the text up to the next ":" and moves past that colon, or nullopt when no ":" is
    // left. Text after the last colon is never a field, only Rest: "a:b:c" gives "a", then "b",
    // then nullopt, with Rest "c".
    std::optional<QString> Next() {
        const qsizetype end = text_.indexOf(QLatin1Char(':'), pos_);
        if (end < 0) return std::nullopt;
        QString field = text_.mid(pos_, end - pos_);
        pos_ = end + 1;
        return field;
    }
    // Fields still ahead (each ended by ":").
    qsizetype FieldsLeft() const { return text_.mid(pos_).count(QLatin1Char(':')); }
    QString Rest() const { return text_.mid(pos_); }

private:
    // Only a reference is kept, so the text must outlive the reader; ReadListReply hands it its
    // own parameter.
    const QString& text_;
    qsizetype pos_ = 0;
};

// Nullopt both when no field is left and when the field is not a plain number, so callers cannot
// tell the two apart.
std::optional<double> NextNumber(FieldReader& fields) {
    const std::optional<QString> field = fields.Next();
    if (!field) return std::nullopt;
    return ReadPlainNumber(*field);
}

// A truncated rank plus an offset, when it fits in the range of its type.
template <typename T>
std::optional<T> RankValue(double number, int64_t offset) {
    // trunc drops the fraction toward zero before the offset is added. The range test is done in
    // double before the cast, because converting an out-of-range double to an integer type is
    // undefined. For int16_t, 32767.9 plus 1 gives 32768, which is nullopt.
    const double whole = std::trunc(number) + static_cast<double>(offset);
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(whole);
}

}  // namespace

QString UrlEncode(const QString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    QString encoded;
    encoded.reserve(text.size() * 3);
    // Walks code points rather than UTF-16 units, so a character outside the BMP is one character
    // and becomes one "%XX" escape. For example, "a&b c" gives "a%26b+c".
    for (const char32_t code : text.toUcs4()) {
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
            encoded += QChar(static_cast<char16_t>(code));
        } else if (code == ' ') {
            encoded += QLatin1Char('+');
        } else {
            // The byte's high and low four bits pick the two hex digits, so the fallback 0x3F
            // gives "%3F".
            const unsigned char byte = CodePointToCp1252(code).value_or(static_cast<unsigned char>('?'));
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(kHex[byte >> 4]);
            encoded += QLatin1Char(kHex[byte & 0xF]);
        }
    }
    return encoded;
}

QString PostScoreUrl(const QString& baseUrl, double score, const QString& name, const QString& today,
                     const QString& date) {
    // The UserInfo value is the encoded "0:::::::", with each ":" escaped. NewScore is the score
    // in cents from ScoreDigits, left unencoded. City and Country go as empty values.
    return baseUrl + kScript + QStringLiteral("action=postScore&hstype=1.5&UserInfo=") +
           UrlEncode(QStringLiteral("0:::::::")) + QStringLiteral("&NewScore=") +
           QString::fromStdString(ScoreDigits(score)) + QStringLiteral("&DisplayName=") + UrlEncode(name) +
           QStringLiteral("&DateUpped=") + UrlEncode(today) + QStringLiteral("&Date=") + UrlEncode(date) +
           QStringLiteral("&City=") + UrlEncode(QString()) + QStringLiteral("&Country=") + UrlEncode(QString());
}

QString ListRequestUrl(const QString& baseUrl, const std::vector<double>& scores, int count) {
    QString url = baseUrl + kScript + QStringLiteral("action=getAndRank&hstype=1.5&NumScores=") +
                  QString::number(count) + QLatin1Char('&');
    for (int i = 1; i <= count; ++i) {
        // Scores are indexed from 1, and an index past the vector sends 0. Each score goes as
        // whole dollars: count 2 with {0, 100.99, 5.25} gives "theScore1=100&theScore2=5".
        const double score = static_cast<std::size_t>(i) < scores.size() ? scores[static_cast<std::size_t>(i)] : 0.0;
        url += QStringLiteral("theScore") + QString::number(i) + QLatin1Char('=') +
               QString::number(static_cast<qint64>(ScoreWholeDollars(score))) + QLatin1Char('&');
    }
    // Drops the trailing "&"; with count 0 that is the one after "NumScores=0".
    url.chop(1);
    return url;
}

QString TrimReply(const QString& reply) {
    // Only these four characters are trimmed; other whitespace stays. A reply of blanks alone
    // gives "".
    const auto trimmed = [](QChar ch) {
        return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
    };
    qsizetype from = 0;
    qsizetype to = reply.size();
    while (from < to && trimmed(reply[from])) ++from;
    while (to > from && trimmed(reply[to - 1])) --to;
    return reply.mid(from, to - from);
}

PostReply ReadPostReply(const QString& reply) {
    // The order decides overlaps: a reply holding both "High score already exists." and "Error" is
    // Duplicate. Any other text, empty included, is Accepted.
    if (reply.contains(QLatin1String("The score sent was invalid."), Qt::CaseSensitive)) return PostReply::Invalid;
    if (reply.contains(QLatin1String("High score already exists."), Qt::CaseSensitive)) return PostReply::Duplicate;
    if (reply.contains(QLatin1String("Error"), Qt::CaseSensitive)) return PostReply::Error;
    return PostReply::Accepted;
}

std::optional<double> ReadPlainNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Accepts only -?digits(.digits)?, rejecting forms such as "5.", ".5", "+5", "1e3" and " 5".
    // Because of this, strtod below always consumes the whole text.
    if (i < n && text[i] == QLatin1Char('-')) ++i;
    const qsizetype intStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i == intStart) return std::nullopt;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype fracStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        if (i == fracStart) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    // The text is plain ASCII syntax, so the C locale reading is exact whatever the user's settings.
    // Digits beyond the largest double read as infinity, which is no amount.
    const std::string ascii = text.toStdString();
    const double number = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> ReadCount(const QString& text) {
    // The five-character limit keeps the value within 99,999, well inside int, before the range
    // check. Leading zeros pass: "00012" gives 12.
    if (text.isEmpty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (const QChar ch : text) {
        if (!IsDigit(ch)) return std::nullopt;
        value = value * 10 + (ch.unicode() - '0');
    }
    if (value > kLargestListCount) return std::nullopt;
    return value;
}

std::optional<ListReply> ReadListReply(const QString& reply, const HighScoreLists& local) {
    ListReply result;
    FieldReader fields(reply);
    // The first field is the list date, taken as it stands without any check.
    const std::optional<QString> date = fields.Next();
    if (!date) return std::nullopt;
    result.ListDate = *date;

    // The all-time list.
    const std::optional<QString> nField = fields.Next();
    const std::optional<int> n = nField ? ReadCount(*nField) : std::nullopt;
    // Each all-time entry needs three fields, so a count claiming more entries than ":"s remain
    // fails here: n = 4 with 10 fields left is rejected. The later fields are counted too, so the
    // loop still checks each field.
    if (!n || static_cast<qsizetype>(*n) * 3 > fields.FieldsLeft()) return std::nullopt;
    InternetScoreLists& lists = result.Lists;
    // ReadCount keeps n within 0..32,767, so it fits int16_t.
    lists.InternetScoreCount = static_cast<int16_t>(*n);
    for (int j = 1; j <= *n; ++j) {
        const std::optional<QString> name = fields.Next();
        const std::optional<double> score = NextNumber(fields);
        const std::optional<QString> entryDate = fields.Next();
        if (!name || !score || !entryDate) return std::nullopt;
        lists.InternetNames.push_back(*name);
        lists.InternetScores.push_back(*score);
        lists.InternetDates.push_back(*entryDate);
    }

    // One rank per local score sent.
    const int sent = std::max<int>(0, local.LocalScoreCount);
    for (int i = 1; i <= sent; ++i) {
        const std::optional<double> field = NextNumber(fields);
        if (!field) return std::nullopt;
        // The i-th rank is stored as the server's number truncated, plus i − 1. A rank field of 3
        // for the second score is stored as 4.
        const std::optional<int16_t> rank = RankValue<int16_t>(*field, i - 1);
        if (!rank) return std::nullopt;
        result.ServerRanks.push_back(*rank);
    }

    // The 30-day list.
    const std::optional<QString> mField = fields.Next();
    const std::optional<int> m = mField ? ReadCount(*mField) : std::nullopt;
    // Each 30-day entry takes four fields: rank, name, score and date.
    if (!m || static_cast<qsizetype>(*m) * 4 > fields.FieldsLeft()) return std::nullopt;
    lists.Internet30DayCount = *m;
    for (int j = 1; j <= *m; ++j) {
        const std::optional<double> rankField = NextNumber(fields);
        const std::optional<QString> name = fields.Next();
        const std::optional<double> score = NextNumber(fields);
        const std::optional<QString> entryDate = fields.Next();
        if (!rankField || !name || !score || !entryDate) return std::nullopt;
        // The stored 30-day rank is the server's rank truncated, plus 1.
        const std::optional<int32_t> rank = RankValue<int32_t>(*rankField, 1);
        if (!rank) return std::nullopt;
        lists.Internet30DayRanks.push_back(*rank);
        lists.Internet30DayNames.push_back(*name);
        lists.Internet30DayScores.push_back(*score);
        lists.Internet30DayDates.push_back(*entryDate);
    }
    // Whatever follows the last ":" becomes the server message; it is "" when the reply ends with
    // ":".
    result.ServerMessage = fields.Rest();

    // Only what the window can show is kept: the first entries of each list.
    const auto keep = [](auto& list, int count) { list.resize(static_cast<std::size_t>(count) + 1); };
    // A reply with 25 all-time entries keeps its first 10 and sets the count to 10.
    const int all = std::min<int>(lists.InternetScoreCount, kHighScoreListRows);
    lists.InternetScoreCount = static_cast<int16_t>(all);
    keep(lists.InternetNames, all);
    keep(lists.InternetScores, all);
    keep(lists.InternetDates, all);
    const int recent = std::min<int>(lists.Internet30DayCount, kHighScoreListRows);
    lists.Internet30DayCount = recent;
    keep(lists.Internet30DayRanks, recent);
    keep(lists.Internet30DayNames, recent);
    keep(lists.Internet30DayScores, recent);
    keep(lists.Internet30DayDates, recent);
    return result;
}

}  // namespace gusherton
