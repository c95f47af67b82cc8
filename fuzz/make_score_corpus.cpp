// Writes the seed corpus of the score-list fuzzer: real list replies, as the stand-in high-score server
// (tools/highscores) answers the game's own list request, each with the settings file the game holds
// then (its local table, written by the table's own code, and, in some, the lists of an earlier reply
// cached as the window caches them); and the hostile replies and caches the game must survive (a name
// of thousands of characters, a score of 400 nines, an "Error!" reply, a long server message, a cached
// count far beyond the entries stored).
//
//   make_score_corpus <folder>
//
// Each seed is the fuzzer's input: a byte of flags, the reply's bytes, a line end and the settings file.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>

#include "endgame/internet_scores.h"
#include "endgame/local_score_table.h"
#include "endgame/score_protocol.h"
#include "endgame/score_record.h"
#include "highscores/score_service.h"
#include "highscores/score_store.h"
#include "numeric/cp1252.h"
#include "platform/dialogs.h"
#include "platform/qt_settings_store.h"
#include "state/calendar.h"

namespace {

using namespace gusherton;

const QDate kToday(2001, 1, 15);
const QString kBase = QStringLiteral("http://127.0.0.1/cgi-bin/");

class QuietDialogs final : public Dialogs {
public:
    MsgBoxResult MsgBox(const QString&, MsgBoxButtons, MsgBoxIcon, const QString&) override { return MsgBoxResult::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> ShowOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> ShowSave(const FileDialogRequest&) override { return std::nullopt; }
};

struct OwnScore {
    QString Name;
    double Dollars;
};

struct OtherScore {
    QString Name;
    qint64 Cents;
    QString Date;
    int DaysAgo;
};

struct Scenario {
    const char* Name;
    QList<OwnScore> Own;
    QList<OtherScore> Others;
    bool Posted = false;        // the own scores were posted before the list request (flag bit 0)
    int NewPlacing = 0;         // the new score's place in the local table (flag bits 1 to 5)
    bool CacheEarlier = false;  // the settings hold the lists of an earlier reply
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Seed(bool posted, int newPlacing, const QByteArray& reply, const QByteArray& settings) {
    QByteArray seed(1, static_cast<char>((posted ? 1 : 0) | ((newPlacing & 31) << 1)));
    seed += reply;
    if (!settings.isEmpty()) seed += '\n' + settings;
    return seed;
}

bool Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Ask(scoreserver::ScoreStore& server, const QString& url) {
    return scoreserver::Answer("GET " + url.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", server, kToday).Body;
}

// The reply the server gives this scenario's list request, and the settings file of the game then.
std::optional<std::pair<QByteArray, QByteArray>> Play(const Scenario& scenario, const QString& work, int n) {
    scoreserver::ScoreStore server(QDir(work).filePath(QStringLiteral("scores-%1.txt").arg(n)));
    if (!server.Load()) return std::nullopt;
    for (const OtherScore& other : scenario.Others) {
        server.Post(scoreserver::Score{other.Cents, other.Name, other.Date, kToday.addDays(-other.DaysAgo)});
    }
    const QString settingsPath = QDir(work).filePath(QStringLiteral("settings-%1.ini").arg(n));
    QtSettingsStore settings(settingsPath);
    QuietDialogs dialogs;
    const LocalScoreServices services{settings, dialogs, OleDateFromCivil(2001, 1, 15)};
    HighScoreLists local;
    LoadLocalScores(local, services);
    for (const OwnScore& own : scenario.Own) {
        if (AddLocalScore(local, services, own.Name, own.Dollars) == 0) return std::nullopt;
    }
    LoadLocalScores(local, services);
    const QString today = QString::fromStdString(ScoreDateText(services.Today));
    if (scenario.Posted) {
        for (int i = 1; i <= local.LocalScoreCount; ++i) {
            const auto e = static_cast<std::size_t>(i);
            Ask(server, PostScoreUrl(kBase, local.LocalScores[e], local.LocalNames[e], today, local.LocalDates[e]));
        }
    }
    const QByteArray reply =
        Ask(server, ListRequestUrl(kBase, local.LocalScores, std::max<int>(0, local.LocalScoreCount)));
    if (scenario.CacheEarlier) {
        const std::string utf8 = Cp1252ToUtf8(reply.toStdString());
        const std::optional<ListReply> read = ReadListReply(TrimReply(QString::fromStdString(utf8)), local);
        if (!read || !StoreInternetLists(settings, read->Lists, QStringLiteral("January 14, 2001")))
            return std::nullopt;
    }
    settings.SaveSetting(QStringLiteral("LastUpdateDate"), QStringLiteral("January 14, 2001"));
    return std::make_pair(reply, FileBytes(settingsPath));
}

QList<OtherScore> Others(int count, int daysApart) {
    static const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Bob Smith"),
                                      QStringLiteral("Jos\u00e9 \u20ac"), QStringLiteral("O'Neil-Park"),
                                      QStringLiteral("Zo\u00eb")};
    QList<OtherScore> others;
    for (int i = 0; i < count; ++i) {
        others.append({names[i % names.size()], 250000000000LL / (i + 1) + 37 * i,
                       QStringLiteral("May %1, 2000").arg(1 + i % 28), (i * daysApart) % 90});
    }
    return others;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir work;
    if (!work.isValid()) return 1;

    const QList<OwnScore> three = {
        {QStringLiteral("Me"), 1500000.25}, {QStringLiteral("Me"), 900.5}, {QStringLiteral("Me too"), -42.75}};
    QList<OwnScore> thirty;
    for (int i = 0; i < 30; ++i) thirty.append({QStringLiteral("Player %1").arg(i), 1000000.0 * (30 - i) + i});
    const QList<Scenario> scenarios = {
        {"empty", {}, {}, false, 0, false},
        {"others only", {}, Others(14, 7), false, 0, false},
        {"three own, none posted", three, Others(6, 11), false, 1, false},
        {"three own, posted", three, Others(12, 5), true, 2, false},
        {"three own, posted, cached", three, Others(12, 5), true, 0, true},
        {"thirty own, posted", thirty, Others(20, 3), true, 30, true},
        {"one own among many", {{QStringLiteral("Solo"), 5e9}}, Others(25, 2), true, 1, false},
    };
    int written = 0;
    int n = 0;
    for (const Scenario& scenario : scenarios) {
        const auto played = Play(scenario, work.path(), ++n);
        if (!played) {
            std::fprintf(stderr, "scenario %s could not be played\n", scenario.Name);
            return 1;
        }
        const auto& [reply, settings] = *played;
        const QString name =
            QString::fromLatin1(scenario.Name).remove(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!Write(folder, name, Seed(scenario.Posted, scenario.NewPlacing, reply, settings))) return 1;
        ++written;
    }

    // Hostile replies and caches, each as one seed.
    const QByteArray nines(400, '9');
    const QByteArray longName(9000, 'W');
    const QList<std::pair<const char*, QByteArray>> hostile = {
        {"reply-a-name-of-9000", "January 15, 2001:1:" + longName + ":1000:May 1, 2000:0:"},
        {"reply-a-score-of-400-nines", "January 15, 2001:1:Ann:" + nines + ":May 1, 2000:0:"},
        {"reply-error", "Error!The list request was invalid."},
        {"reply-long-message", "January 15, 2001:0:0:" + QByteArray("line\r\n").repeated(1500)},
        {"reply-counts-beyond", "January 15, 2001:40000:0:"},
        {"reply-30-day-ranks", "January 15, 2001:0:2:-5:Ann:10:d:2147483646:Bob:9:d:"},
        {"cache-a-name-of-9000",
         "\n[Main]\nInetScoreNum=1\nInetNames1=" + longName + "\nInetScores1=10\nInetDates1=May 1, 2000\n"},
        {"cache-a-score-of-400-nines", "\n[Main]\nInetScoreNum=2\nInetNames1=Ann\nInetScores1=" + nines +
                                           "\nInet30DaysNum=1\nInet30DayScores1=5\nInet30DayRanks1=::0:\n"},
        {"cache-count-beyond", "\n[Main]\nInetScoreNum=32767\nInet30DaysNum=99999\n"},
    };
    for (const auto& [name, bytes] : hostile) {
        if (!Write(folder, QString::fromLatin1(name), QByteArray(1, '\0') + bytes)) return 1;
        ++written;
    }
    std::printf("%d seeds written to %s\n", written, qPrintable(folder));
    return 0;
}
