#include "highscores/score_store.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <algorithm>

#include "numeric/cp1252.h"

namespace gusherton::scoreserver {

namespace {

// The longest list reply: the date, two counts, ten entries of each list, a rank per own score.
constexpr int kLongestWhole = 20;                                                      // any 64-bit whole number
constexpr int kLongestEntry = kLongestName + (kLongestNumber + 1) + kLongestDate + 3;  // "-ddd.cc" and 3 ":"
constexpr int kLongestListReply = (kLongestDate + 1) + 2 * (kLongestWhole + 1) + kListRows * kLongestEntry +
                                  kMostOwnScores * (kLongestWhole + 1) +
                                  kListRows * (kLongestWhole + 1 + kLongestEntry);
static_assert(kLongestListReply <= kLongestReadReply, "a list reply must fit in what the game reads");

QString Dollars(qint64 cents) {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// A line of the file as a score, when it is one the server could have stored.
std::optional<Score> ReadLine(const QByteArray& line) {
    const QString text = QString::fromUtf8(line);
    if (text.toUtf8() != line) return std::nullopt;  // not UTF-8
    const QStringList fields = text.split(QLatin1Char('\t'));
    if (fields.size() != 4) return std::nullopt;
    const std::optional<qint64> cents = SignedNumber(fields[0].toLatin1(), 1);
    const QDate arrived = QDate::fromString(fields[3], Qt::ISODate);
    if (!cents || !StorableText(fields[1], kLongestName) || !StorableText(fields[2], kLongestDate) ||
        !arrived.isValid() || arrived.toString(Qt::ISODate) != fields[3])
        return std::nullopt;
    return Score{*cents, fields[1], fields[2], arrived};
}

QByteArray LineOf(const Score& score) {
    return (QString::number(score.Cents) + QLatin1Char('\t') + score.Name + QLatin1Char('\t') + score.Date +
            QLatin1Char('\t') + score.Arrived.toString(Qt::ISODate))
        .toUtf8();
}

}  // namespace

bool StorableText(const QString& text, int longest) {
    const QList<uint> codes = text.toUcs4();
    if (codes.size() > longest) return false;
    return std::all_of(codes.begin(), codes.end(), [](uint code) {
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        return !control && code != ':' && CodePointToCp1252(code).has_value();
    });
}

std::optional<qint64> SignedNumber(const QByteArray& text, int fewestDigits) {
    const qsizetype digitsFrom = text.startsWith('-') ? 1 : 0;
    if (text.size() - digitsFrom < fewestDigits || text.size() > kLongestNumber) return std::nullopt;
    if (!std::all_of(text.begin() + digitsFrom, text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.toLongLong();
}

qint64 WholeDollars(qint64 cents) { return cents >= 0 ? cents / 100 : -((-cents + 99) / 100); }

QString DateText(QDate day) {
    static const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    return QStringLiteral("%1 %2, %3").arg(QLatin1String(kMonths[day.month() - 1])).arg(day.day()).arg(day.year());
}

bool ScoreStore::Load() {
    lines_.clear();
    QFile file(path_);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the end of the last line
    for (const QByteArray& raw : lines) {
        // A line ending in CRLF reads as one ending in LF.
        std::optional<Score> score = ReadLine(raw.endsWith('\r') ? raw.chopped(1) : raw);
        lines_.push_back(score ? Line{std::move(score), {}} : Line{std::nullopt, raw});
    }
    return true;
}

qsizetype ScoreStore::ScoreCount() const {
    return std::count_if(lines_.begin(), lines_.end(), [](const Line& line) { return line.Read.has_value(); });
}

qsizetype ScoreStore::UnreadableLines() const { return static_cast<qsizetype>(lines_.size()) - ScoreCount(); }

bool ScoreStore::Save() const {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const Line& line : lines_) bytes += (line.Read ? LineOf(*line.Read) : line.Raw) + '\n';
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ScoreStore::PostResult ScoreStore::Post(const Score& score) {
    for (const Line& line : lines_) {
        const std::optional<Score>& s = line.Read;
        if (s && s->Cents == score.Cents && s->Name == score.Name && s->Date == score.Date)
            return PostResult::AlreadyStored;
    }
    lines_.push_back(Line{score, {}});
    if (!Save()) {
        lines_.pop_back();
        return PostResult::NotSaved;
    }
    return PostResult::Stored;
}

std::vector<const Score*> ScoreStore::Ordered() const {
    std::vector<const Score*> order;
    for (const Line& line : lines_) {
        if (line.Read) order.push_back(&*line.Read);
    }
    std::stable_sort(order.begin(), order.end(), [](const Score* a, const Score* b) { return a->Cents > b->Cents; });
    return order;
}

QString ScoreStore::Lists(const QList<qint64>& own, QDate today) const {
    const std::vector<const Score*> order = Ordered();
    const auto entry = [](const Score& s) {
        return s.Name + QLatin1Char(':') + Dollars(s.Cents) + QLatin1Char(':') + s.Date + QLatin1Char(':');
    };
    QString reply = DateText(today) + QLatin1Char(':');
    const qsizetype top = std::min<qsizetype>(static_cast<qsizetype>(order.size()), kListRows);
    reply += QString::number(top) + QLatin1Char(':');
    for (qsizetype r = 0; r < top; ++r) reply += entry(*order[static_cast<std::size_t>(r)]);

    // The request names the player's scores by whole dollars only. Each of its values takes as the
    // player's own the best stored score of those dollars not yet taken, the values in the order sent.
    QHash<qint64, QList<qsizetype>> wanting;
    for (qsizetype j = 0; j < own.size(); ++j) wanting[own[j]].append(j);
    std::vector<qsizetype> ownAt(static_cast<std::size_t>(own.size()), -1);  // place in `order`, -1 none
    std::vector<qint64> others;  // the other players' whole dollars, best first
    for (std::size_t r = 0; r < order.size(); ++r) {
        const qint64 whole = WholeDollars(order[r]->Cents);
        const auto wanted = wanting.find(whole);
        if (wanted != wanting.end() && !wanted->isEmpty()) {
            ownAt[static_cast<std::size_t>(wanted->takeFirst())] = static_cast<qsizetype>(r);
        } else {
            others.push_back(whole);
        }
    }
    // Rank of own score i: 1, plus the other players' scores of more whole dollars, plus the own scores
    // sent before it that are among the ten listed. The game adds the own scores before it and takes
    // off those it finds among the ten listed, which leaves 1 + every score better than it.
    qsizetype listedBefore = 0;
    for (qsizetype i = 0; i < own.size(); ++i) {
        const qint64 value = own[i];
        const auto better =
            std::partition_point(others.begin(), others.end(), [value](qint64 whole) { return whole > value; });
        reply += QString::number(1 + (better - others.begin()) + listedBefore) + QLatin1Char(':');
        const qsizetype at = ownAt[static_cast<std::size_t>(i)];
        if (at >= 0 && at < kListRows) ++listedBefore;
    }

    // The ten best of the last 30 days, each with its 0-based place among all stored scores.
    const QDate since = today.addDays(-30);
    QList<qsizetype> recent;
    for (std::size_t r = 0; r < order.size() && recent.size() < kListRows; ++r) {
        if (order[r]->Arrived >= since) recent.append(static_cast<qsizetype>(r));
    }
    reply += QString::number(recent.size()) + QLatin1Char(':');
    for (const qsizetype r : recent) reply += QString::number(r) + QLatin1Char(':') + entry(*order[std::size_t(r)]);
    return reply;
}

}  // namespace gusherton::scoreserver
