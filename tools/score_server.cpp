// score_server: a stand-in high-score server for trying the game's Internet high scores on this
// machine. It listens on 127.0.0.1 only and answers the high-score script's two requests, also in the
// absolute form an HTTP proxy receives, so the game reaches it with Options > Internet Setup... >
// Proxy Server: 127.0.0.1:PORT. Not part of the game, never installed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTime>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>

#include "numeric/cp1252.h"

namespace {

constexpr int kListRows = 10;
constexpr qsizetype kLongestHead = 16 * 1024;

const char* kRules =
    "Rules of this server:\n"
    "  postScore  accepted when hstype is 1.5, NewScore is an optional \"-\" and at least three digits\n"
    "             (the score in cents), DisplayName is 1 to 40 characters and DisplayName and Date hold\n"
    "             no \":\", tab or line break; otherwise \"The score sent was invalid.\". A score with\n"
    "             the same name, date and cents as a stored one gets \"High score already exists.\".\n"
    "             An accepted score is appended to the scores file with the day it arrived.\n"
    "  getAndRank the date, the ten best stored scores (best first, the earlier-stored first on a tie),\n"
    "             then for each theScoreI one rank: 1 + the number of stored scores whose whole dollars\n"
    "             are above it and are none of the request's own theScore values (the game adds the\n"
    "             better own scores itself), then the ten best scores that arrived in the last 30 days,\n"
    "             each with its 0-based place among all stored scores.\n"
    "Anything else is answered 404. Scores file: one score a line, tab-separated: cents, name, date,\n"
    "arrival day (yyyy-MM-dd), in UTF-8.";

struct Score {
    qint64 Cents = 0;
    QString Name;
    QString Date;
    QDate Arrived;
};

QString Today() {
    static const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    const QDate today = QDate::currentDate();
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(kMonths[today.month() - 1]))
        .arg(today.day())
        .arg(today.year());
}

QString Dollars(qint64 cents) {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// Whole dollars, rounded down.
qint64 WholeDollars(qint64 cents) { return cents >= 0 ? cents / 100 : -((-cents + 99) / 100); }

// A query value: "+" a blank, "%XX" a Windows-1252 byte.
QString QueryValue(const QByteArray& raw) {
    QByteArray bytes = raw;
    bytes.replace('+', ' ');
    const QByteArray decoded = QByteArray::fromPercentEncoding(bytes);
    return QString::fromStdString(gusherton::Cp1252ToUtf8(std::string_view(decoded.constData(), decoded.size())));
}

QByteArray ToCp1252(const QString& text) {
    return QByteArray::fromStdString(gusherton::Utf8ToCp1252(text.toStdString()));
}

class ScoreServer : public QObject {
public:
    explicit ScoreServer(QString file) : file_(std::move(file)) {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool Start(quint16 port) {
        if (!Load()) return false;
        if (!server_.listen(QHostAddress(QHostAddress::LocalHost), port)) {
            std::fprintf(stderr, "score_server: cannot listen on 127.0.0.1:%u\n", unsigned(port));
            return false;
        }
        std::printf("score_server: listening on 127.0.0.1:%u, %lld scores in %s\n", unsigned(server_.serverPort()),
                    static_cast<long long>(scores_.size()), qPrintable(file_));
        std::fflush(stdout);
        return true;
    }

private:
    bool Load() {
        QFile file(file_);
        if (!file.exists()) return true;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "score_server: cannot read %s\n", qPrintable(file_));
            return false;
        }
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'));
            bool ok = false;
            const qint64 cents = fields.value(0).toLongLong(&ok);
            if (fields.size() != 4 || !ok) continue;  // a damaged line is left out
            scores_.append(Score{cents, fields[1], fields[2], QDate::fromString(fields[3], Qt::ISODate)});
        }
        return true;
    }

    bool Save() {
        QSaveFile file(file_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
        QTextStream out(&file);
        for (const Score& s : scores_) {
            out << s.Cents << '\t' << s.Name << '\t' << s.Date << '\t' << s.Arrived.toString(Qt::ISODate) << '\n';
        }
        out.flush();
        return file.commit();
    }

    void OnData(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (buffer.size() > kLongestHead) Reply(socket, 400, "Bad Request");
            return;
        }
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        // Each request line, with the time it came (to the millisecond), on the standard output.
        std::printf("%s %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))),
                    line.value(1).left(200).constData());
        std::fflush(stdout);
        buffers_.remove(socket);
        QByteArray target = line.value(1);
        // The absolute form a proxy receives: any host, the same script.
        if (target.startsWith("http://")) {
            const qsizetype slash = target.indexOf('/', 7);
            target = slash < 0 ? QByteArray() : target.mid(slash);
        }
        const QByteArray script = "/cgi-bin/highscor.pl/?";
        if (line.value(0) != "GET" || line.size() != 3 || !target.startsWith(script)) {
            Reply(socket, 404, "Not Found");
            return;
        }
        QHash<QByteArray, QByteArray> fields;
        for (const QByteArray& pair : target.mid(script.size()).split('&')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals > 0) fields.insert(pair.left(equals), pair.mid(equals + 1));
        }
        if (fields.value("hstype") != "1.5") {
            Reply(socket, 404, "Not Found");
        } else if (fields.value("action") == "postScore") {
            Reply(socket, 200, Post(fields));
        } else if (fields.value("action") == "getAndRank") {
            Reply(socket, 200, ToCp1252(Lists(fields)));
        } else {
            Reply(socket, 404, "Not Found");
        }
    }

    QByteArray Post(const QHash<QByteArray, QByteArray>& fields) {
        const QByteArray cents = fields.value("NewScore");
        const QString name = QueryValue(fields.value("DisplayName"));
        const QString date = QueryValue(fields.value("Date"));
        const qsizetype digitsFrom = cents.startsWith('-') ? 1 : 0;
        const bool digits =
            cents.size() - digitsFrom >= 3 && cents.size() <= 18 &&
            std::all_of(cents.begin() + digitsFrom, cents.end(), [](char c) { return c >= '0' && c <= '9'; });
        const auto plain = [](const QString& text) {
            return !text.contains(QLatin1Char(':')) && !text.contains(QLatin1Char('\t')) &&
                   !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
        };
        if (!digits || name.isEmpty() || name.size() > 40 || !plain(name) || !plain(date))
            return "The score sent was invalid.";
        const qint64 value = cents.toLongLong();
        for (const Score& s : scores_) {
            if (s.Cents == value && s.Name == name && s.Date == date) return "High score already exists.";
        }
        scores_.append(Score{value, name, date, QDate::currentDate()});
        if (!Save()) {
            scores_.removeLast();
            return "Error: the score could not be stored.";
        }
        return "Score received.";
    }

    QString Lists(const QHash<QByteArray, QByteArray>& fields) const {
        QList<qsizetype> order(scores_.size());
        for (qsizetype i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [this](qsizetype a, qsizetype b) { return scores_[a].Cents > scores_[b].Cents; });
        QString reply = Today() + QLatin1Char(':');
        const auto entry = [this](qsizetype i) {
            const Score& s = scores_[i];
            return s.Name + QLatin1Char(':') + Dollars(s.Cents) + QLatin1Char(':') + s.Date + QLatin1Char(':');
        };
        const qsizetype top = std::min<qsizetype>(order.size(), kListRows);
        reply += QString::number(top) + QLatin1Char(':');
        for (qsizetype r = 0; r < top; ++r) reply += entry(order[r]);
        const int count = std::clamp(fields.value("NumScores").toInt(), 0, 30);
        QList<qint64> own;
        for (int i = 1; i <= count; ++i) own.append(fields.value("theScore" + QByteArray::number(i)).toLongLong());
        for (const qint64 score : own) {
            qsizetype above = 0;
            for (const Score& s : scores_) {
                const qint64 whole = WholeDollars(s.Cents);
                above += whole > score && !own.contains(whole);
            }
            reply += QString::number(above + 1) + QLatin1Char(':');
        }
        const QDate since = QDate::currentDate().addDays(-30);
        QList<qsizetype> recent;
        for (qsizetype r = 0; r < order.size() && recent.size() < kListRows; ++r) {
            if (scores_[order[r]].Arrived >= since) recent.append(r);
        }
        reply += QString::number(recent.size()) + QLatin1Char(':');
        for (const qsizetype r : recent) reply += QString::number(r) + QLatin1Char(':') + entry(order[r]);
        return reply;
    }

    void Reply(QTcpSocket* socket, int status, const QByteArray& body) {
        const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                      "\r\nContent-Type: text/plain; charset=windows-1252\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QString file_;
    QTcpServer server_;
    QList<Score> scores_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("score_server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in high-score server on 127.0.0.1 for the game's Internet high scores.\n\n") +
        QLatin1String(kRules));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("The port on 127.0.0.1 (0: any free one)."),
                      QStringLiteral("port"), QStringLiteral("8642")});
    parser.addOption(
        {QStringLiteral("scores"), QStringLiteral("The file that keeps the scores."), QStringLiteral("file")});
    parser.process(app);
    bool ok = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    if (!ok || port > 65535 || parser.value(QStringLiteral("scores")).isEmpty()) {
        std::fprintf(stderr, "score_server: give --scores FILE and a --port from 0 to 65535 (see --help)\n");
        return 2;
    }
    ScoreServer server(parser.value(QStringLiteral("scores")));
    if (!server.Start(static_cast<quint16>(port))) return 1;
    return QCoreApplication::exec();
}
