// The stand-in high-score server as the program it is, over real sockets on 127.0.0.1: each
// connection's bytes its own, idle and half-sent connections closed, room made when every slot is held,
// the bounds of the posted fields, the replies within what the game reads, the ranks of the player's
// scores read through the game's own reply reader and merge, scores sent again, the scores file's
// unreadable lines kept, and many clients at once.
#include <QDate>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "endgame/internet_scores.h"
#include "endgame/local_score_table.h"
#include "endgame/score_protocol.h"
#include "endgame/support_score_lists.h"
#include "numeric/cp1252.h"
#include "tools/score_server_process.h"

using namespace gusherton;
using namespace gusherton::testing;

namespace {

const QByteArray kScript = "/cgi-bin/highscor.pl/?";
constexpr qsizetype kLongestHeadBytes = 16 * 1024;
const QByteArray kNoScores = kScript + "action=getAndRank&hstype=1.5&NumScores=0";

// A post request's target with these raw (already encoded) fields.
QByteArray PostTarget(const QByteArray& cents, const QByteArray& name, const QByteArray& date) {
    return kScript + "action=postScore&hstype=1.5&UserInfo=0%3A%3A%3A%3A%3A%3A%3A&NewScore=" + cents +
           "&DisplayName=" + name + "&DateUpped=June+3%2C+2031&Date=" + date + "&City=&Country=";
}

// The target of a request the game builds ("http://127.0.0.1:PORT/cgi-bin/highscor.pl/?...").
QByteArray TargetOf(const QString& url) { return url.toLatin1().mid(url.indexOf(QLatin1String("/cgi-bin/"))); }

// A list request as the game builds it for this table, and its reply's body.
QByteArray ListsFor(quint16 port, const HighScoreLists& table) {
    const QString url =
        ListRequestUrl(QStringLiteral("http://127.0.0.1/cgi-bin/"), table.LocalScores, table.LocalScoreCount);
    return BodyOf(Exchange(port, Get(TargetOf(url))));
}

// The game's reply text: Windows-1252 decoded, blanks trimmed.
QString ReplyText(const QByteArray& body) {
    return TrimReply(
        QString::fromStdString(Cp1252ToUtf8(std::string_view(body.constData(), std::size_t(body.size())))));
}

// What comes on a connection until the server closes it, the event loop running meanwhile (so that
// other clients of the test go on); empty when the server has not closed it within kServerWaitMs.
QByteArray ReplyUntilClosed(QTcpSocket& socket) {
    QByteArray reply;
    const bool closed = QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        kServerWaitMs);
    return closed ? reply + socket.readAll() : QByteArray();
}

}  // namespace

class TestScoreServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY2(shared_.Start(dir_.filePath(QStringLiteral("shared.txt"))), qPrintable(shared_.Describe()));
    }

    // A client that sends the start of a request and goes, or is refused for an overlong head, leaves
    // nothing for the next client: its list request is answered as a list request, every time.
    void AbandonedBytesNeverReachTheNextClient_data() {
        QTest::addColumn<QByteArray>("abandoned");
        QTest::addColumn<bool>("stayConnected");
        const QByteArray post = "GET " + PostTarget("123456", "Abandoned", "May+1%2C+2000") + " HTTP/1.1\r\n";
        QTest::newRow("half a post, then gone") << QByteArray(post + "Host: 127.0.0.1\r\n") << false;
        QTest::newRow("half a post, left open") << QByteArray(post + "Host: 127.0.0.1\r\n") << true;
        QTest::newRow("a request line cut short") << QByteArray("GET /cgi-bin/highscor.pl/?action=post") << false;
        QTest::newRow("an overlong head, answered 400") << QByteArray(post + QByteArray(20000, 'x')) << false;
    }
    void AbandonedBytesNeverReachTheNextClient() {
        QFETCH(QByteArray, abandoned);
        QFETCH(bool, stayConnected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        ScoreServerProcess server;
        // A new connection may then take the memory, and the address, of the one just gone.
        server.ReuseFreedMemoryAtOnce();
        QVERIFY2(server.Start(path), qPrintable(server.Describe()));
        for (int trial = 0; trial < 30; ++trial) {
            auto first = std::make_unique<QTcpSocket>();
            first->connectToHost(QStringLiteral("127.0.0.1"), server.Port());
            QVERIFY(first->waitForConnected(kServerWaitMs));
            first->write(abandoned);
            QVERIFY(first->waitForBytesWritten(kServerWaitMs));
            if (abandoned.size() > kLongestHeadBytes) {
                QSignalSpy closed(first.get(), &QTcpSocket::disconnected);
                QVERIFY(closed.wait(kServerWaitMs));
                QCOMPARE(StatusOf(first->readAll()), 400);
            }
            if (!stayConnected) first.reset();
            const QByteArray reply = Exchange(server.Port(), Get(kNoScores));
            QCOMPARE(StatusOf(reply), 200);
            QVERIFY2(ReadListReply(ReplyText(BodyOf(reply)), LocalTableOf({})).has_value(), BodyOf(reply).constData());
        }
        QVERIFY(!ReadWholeFile(path).contains("Abandoned"));
    }

    // A connection that sends nothing, or stops before its head is whole, is closed unanswered once the
    // idle time has passed.
    void IdleAndHalfSentConnectionsAreClosed_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("half a request line") << QByteArray("GET /cgi-bin/highscor.pl/?act");
        QTest::newRow("a head without its empty line") << Get(kNoScores).chopped(2);
    }
    void IdleAndHalfSentConnectionsAreClosed() {
        QFETCH(QByteArray, sent);
        QTemporaryDir dir;
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt")),
                              {QStringLiteral("--idle-timeout"), QStringLiteral("200")}),
                 qPrintable(server.Describe()));
        QTcpSocket socket;
        QSignalSpy closed(&socket, &QTcpSocket::disconnected);
        socket.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
        QVERIFY(socket.waitForConnected(kServerWaitMs));
        socket.write(sent);
        QVERIFY(closed.wait(kServerWaitMs));
        QCOMPARE(socket.readAll(), QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(server.Output().contains("(no whole request within 200 ms, closed)"), kServerWaitMs);
    }

    // Every slot held: by one request sent a piece at a time between the others, and by more
    // connections than there are slots that send nothing, each opened again by its client as soon as
    // the server closes it, so the server closes them without pause. Each of 21 requests is answered
    // all the same, and the slow request, completed last, too. No connection reaches its idle time
    // here: only making room frees a slot.
    void IdleConnectionsNeverKeepARequestOut() {
        constexpr int kSlots = 256;  // the default
        constexpr int kBeyond = 32;  // idle connections more than the slots
        constexpr int kRequests = 21;
        QTemporaryDir dir;
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt")),
                              {QStringLiteral("--idle-timeout"), QStringLiteral("3600000")}),
                 qPrintable(server.Describe()));
        const auto readsAsLists = [](const QByteArray& reply) {
            return StatusOf(reply) == 200 && ReadListReply(ReplyText(BodyOf(reply)), LocalTableOf({})).has_value();
        };
        // Each piece is written whole before the test goes on, so the server has it before anything more.
        const auto send = [](QTcpSocket& socket, const QByteArray& bytes) {
            socket.write(bytes);
            return socket.waitForBytesWritten(kServerWaitMs);
        };

        const QByteArray slowRequest = Get(kNoScores);
        const auto piece = [&](int i) {
            const qsizetype from = slowRequest.size() * i / (kRequests + 1);
            return slowRequest.mid(from, slowRequest.size() * (i + 1) / (kRequests + 1) - from);
        };
        QByteArray slowReply;
        bool slowClosed = false;
        QTcpSocket slow;
        connect(&slow, &QTcpSocket::readyRead, &slow, [&] { slowReply += slow.readAll(); });
        connect(&slow, &QTcpSocket::disconnected, &slow, [&] { slowClosed = true; });
        slow.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
        QVERIFY(slow.waitForConnected(kServerWaitMs));
        QVERIFY(send(slow, piece(0)));

        // The idle client: each connection opened again once the server has closed it.
        QObject idle;
        int idleClosed = 0;
        bool reopening = true;
        std::function<void()> openIdle = [&] {
            auto* socket = new QTcpSocket(&idle);
            connect(socket, &QTcpSocket::disconnected, socket, [&, socket] {
                ++idleClosed;
                socket->deleteLater();
                if (reopening) openIdle();
            });
            socket->connectToHost(QStringLiteral("127.0.0.1"), server.Port());
        };
        // Its connections go first when the test ends, before what they tell of their going.
        const auto closeIdle = qScopeGuard([&] {
            reopening = false;
            qDeleteAll(idle.findChildren<QTcpSocket*>());
        });
        for (int i = 0; i < kSlots + kBeyond; ++i) openIdle();

        for (int r = 1; r <= kRequests; ++r) {
            // The server goes on closing idle connections, and so every slot is taken, when the next
            // request comes.
            const int closedBefore = idleClosed;
            QTRY_VERIFY_WITH_TIMEOUT(idleClosed > closedBefore, kServerWaitMs);
            QTcpSocket client;
            client.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
            QVERIFY(client.waitForConnected(kServerWaitMs));
            QVERIFY(send(client, Get(kNoScores)));
            const QByteArray reply = ReplyUntilClosed(client);
            QVERIFY2(readsAsLists(reply), qPrintable(QStringLiteral("request %1: %2").arg(r).arg(reply)));
            QVERIFY2(!slowClosed, qPrintable(QStringLiteral("the slow request closed by request %1").arg(r)));
            QVERIFY(send(slow, piece(r)));
        }
        QVERIFY(QTest::qWaitFor([&] { return slowClosed; }, kServerWaitMs));
        QVERIFY2(readsAsLists(slowReply), slowReply.constData());
        QVERIFY(server.Output().contains("connections at once: the oldest that had sent nothing closed to make room"));
    }

    // Connections that come while the server is busy are taken in when it goes on, before it has read
    // any: a request whole, a slot's worth and more of others, a request whole last. The first request
    // is read and answered before its connection could be closed to make room, and the last finds one.
    void ABurstWhileTheServerIsBusy_data() {
        QTest::addColumn<QByteArray>("others");  // what each of the others sends
        QTest::newRow("idle connections between") << QByteArray();
        QTest::newRow("connections of one byte each between") << QByteArray("G");
    }
    void ABurstWhileTheServerIsBusy() {
        QFETCH(QByteArray, others);
        constexpr int kSlots = 8;
        QTemporaryDir dir;
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt")),
                              {QStringLiteral("--idle-timeout"), QStringLiteral("3600000"),
                               QStringLiteral("--max-connections"), QString::number(kSlots)}),
                 qPrintable(server.Describe()));
        const auto connectAndSend = [&](QTcpSocket& socket, const QByteArray& bytes) {
            socket.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
            if (!socket.waitForConnected(kServerWaitMs)) return false;
            socket.write(bytes);
            return bytes.isEmpty() || socket.waitForBytesWritten(kServerWaitMs);
        };
        QVERIFY(server.Halt());
        QTcpSocket first;
        QTcpSocket between[kSlots + 1];
        QTcpSocket last;
        QVERIFY(connectAndSend(first, Get(kNoScores)));
        for (QTcpSocket& socket : between) QVERIFY(connectAndSend(socket, others));
        QVERIFY(connectAndSend(last, Get(kNoScores)));
        QVERIFY(server.GoOn());
        for (QTcpSocket* request : {&first, &last}) {
            const QByteArray reply = ReplyUntilClosed(*request);
            QVERIFY2(StatusOf(reply) == 200, reply.constData());
            QVERIFY(ReadListReply(ReplyText(BodyOf(reply)), LocalTableOf({})).has_value());
        }
    }

    // What the game sends is accepted, and the bounds hold: names and dates of at most 40 Windows-1252
    // characters, no ":" and no control character, the score in cents as digits.
    void PostedFieldsAreBounded_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray ok = "Score received.";
        const QByteArray invalid = "The score sent was invalid.";
        const QByteArray date = "May+1%2C+2000";
        const QString base = QStringLiteral("http://127.0.0.1/cgi-bin/");
        const QString today = QStringLiteral("June 3, 2031");
        const auto game = [&](double score, const QString& name, const QString& when) {
            return TargetOf(PostScoreUrl(base, score, name, today, when));
        };
        QTest::newRow("as the game sends it")
            << game(1.01, QStringLiteral("Jo-Ann ~O'Neil_"), QStringLiteral("May 1, 2000")) << 200 << ok;
        QTest::newRow("the game's unreserved escapes decoded on the way")
            << PostTarget("102", "Jo-Ann+~O%27Neil_", date) << 200 << ok;
        QTest::newRow("40 letters") << game(1.03, QString(40, QLatin1Char('a')), QStringLiteral("d")) << 200 << ok;
        QTest::newRow("41 letters") << game(1.04, QString(41, QLatin1Char('a')), QStringLiteral("d")) << 200 << invalid;
        QTest::newRow("40 of \u00e9 and \u20ac")
            << game(1.05, QString(20, QChar(0xE9)) + QString(20, QChar(0x20AC)), QStringLiteral("d")) << 200 << ok;
        QTest::newRow("41 of \u00e9") << game(1.06, QString(41, QChar(0xE9)), QStringLiteral("d")) << 200 << invalid;
        QTest::newRow("the empty name ::: gives") << game(1.07, QString(), QStringLiteral("d")) << 200 << ok;
        QTest::newRow("a date of 40") << game(1.08, QStringLiteral("A"), QString(40, QLatin1Char('d'))) << 200 << ok;
        QTest::newRow("a date of 41") << game(1.09, QStringLiteral("A"), QString(41, QLatin1Char('d'))) << 200
                                      << invalid;
        QTest::newRow("a negative score") << game(-2.5, QStringLiteral("A"), QStringLiteral("d")) << 200 << ok;
        QTest::newRow("18 characters of cents") << PostTarget("123456789012345678", "A", date) << 200 << ok;
        QTest::newRow("19 characters of cents") << PostTarget("1234567890123456789", "A", date) << 200 << invalid;
        QTest::newRow("two digits of cents") << PostTarget("12", "A", date) << 200 << invalid;
        QTest::newRow("cents not digits") << PostTarget("12a", "A", date) << 200 << invalid;
        QTest::newRow("a colon in the name") << PostTarget("110", "A%3AB", date) << 200 << invalid;
        QTest::newRow("a colon in the date") << PostTarget("111", "A", "12%3A00") << 200 << invalid;
        int cents = 120;
        for (const char* control : {"%00", "%1B", "%0D", "%0A", "%09", "%7F", "%81", "%9D"}) {
            QTest::addRow("%s in the name", control)
                << PostTarget(QByteArray::number(cents++), QByteArray("A") + control, date) << 200 << invalid;
            QTest::addRow("%s in the date", control)
                << PostTarget(QByteArray::number(cents++), "A", QByteArray("May") + control) << 200 << invalid;
        }
        QTest::newRow("a broken escape") << PostTarget("140", "A%4", date) << 200 << invalid;
        QTest::newRow("an escape of no hex") << PostTarget("141", "A%G1", date) << 200 << invalid;
        QTest::newRow("no name at all") << QByteArray(kScript + "action=postScore&hstype=1.5&NewScore=142&Date=d")
                                        << 200 << invalid;
        QTest::newRow("another hstype") << QByteArray(PostTarget("143", "A", date).replace("hstype=1.5", "hstype=1.4"))
                                        << 404 << QByteArray("Not Found");
        QTest::newRow("another action") << QByteArray(kScript + "action=deleteAll&hstype=1.5") << 404
                                        << QByteArray("Not Found");
        QTest::newRow("another script") << QByteArray("/cgi-bin/other.pl/?action=getAndRank&hstype=1.5") << 404
                                        << QByteArray("Not Found");
    }
    void PostedFieldsAreBounded() {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        const QByteArray answer = Exchange(shared_.Port(), Get(target));
        QCOMPARE(StatusOf(answer), status);
        QCOMPARE(BodyOf(answer), reply);
    }

    void MalformedRequestsAreRefused_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray refused = "Error!The list request was invalid.";
        QTest::newRow("no request line") << QByteArray("\r\n\r\n") << 400 << QByteArray("Bad Request");
        QTest::newRow("a line of one word") << QByteArray("GARBAGE\r\n\r\n") << 400 << QByteArray("Bad Request");
        QTest::newRow("a POST") << QByteArray("POST " + kNoScores + " HTTP/1.1\r\n\r\n") << 404
                                << QByteArray("Not Found");
        QTest::newRow("NumScores 31") << Get(kScript + "action=getAndRank&hstype=1.5&NumScores=31") << 200 << refused;
        QTest::newRow("NumScores -1") << Get(kScript + "action=getAndRank&hstype=1.5&NumScores=-1") << 200 << refused;
        QTest::newRow("no NumScores") << Get(kScript + "action=getAndRank&hstype=1.5") << 200 << refused;
        QTest::newRow("a theScore missing")
            << Get(kScript + "action=getAndRank&hstype=1.5&NumScores=2&theScore1=5") << 200 << refused;
        QTest::newRow("a theScore not a number")
            << Get(kScript + "action=getAndRank&hstype=1.5&NumScores=1&theScore1=5e3") << 200 << refused;
    }
    void MalformedRequestsAreRefused() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        const QByteArray answer = Exchange(shared_.Port(), request);
        QCOMPARE(StatusOf(answer), status);
        QCOMPARE(BodyOf(answer), reply);
    }

    // A head is read to its first empty line whether its lines end in CRLF or in LF alone, and the
    // absolute form a proxy receives is the same script.
    void HeadsOfEveryLineEndAreRead_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("CRLF") << Get(kNoScores);
        QTest::newRow("LF alone") << QByteArray("GET " + kNoScores + " HTTP/1.1\nHost: 127.0.0.1\n\n");
        QTest::newRow("LF, then CRLF") << QByteArray("GET " + kNoScores + " HTTP/1.0\nHost: 127.0.0.1\n\r\n");
        QTest::newRow("through a proxy") << Get("http://highscores.example.com" + kNoScores);
    }
    void HeadsOfEveryLineEndAreRead() {
        QFETCH(QByteArray, request);
        const QByteArray reply = Exchange(shared_.Port(), request);
        QCOMPARE(StatusOf(reply), 200);
        QVERIFY(ReadListReply(ReplyText(BodyOf(reply)), LocalTableOf({})).has_value());
    }

    void RequestLinesAreEscapedOnTheConsole() {
        const QByteArray request = "GET " + kScript + "action=\x1b[2J\x07\x9b\\x HTTP/1.1\r\n\r\n";
        QCOMPARE(StatusOf(Exchange(shared_.Port(), request)), 404);
        QTRY_VERIFY_WITH_TIMEOUT(shared_.Output().contains("action=\\x1b[2J\\x07\\x9b\\\\x HTTP/1.1"), kServerWaitMs);
        for (const char control : {'\x1b', '\x07', '\x9b'}) QVERIFY(!shared_.Output().contains(control));
    }

    // The empty name the game stores for ":::" is posted, listed, and read back by the game.
    void AnEmptyNameIsStoredAndListed() {
        QTemporaryDir dir;
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt"))), qPrintable(server.Describe()));
        const QString url = PostScoreUrl(server.BaseUrl(), 4321.0, QString(), QStringLiteral("June 3, 2031"),
                                         QStringLiteral("May 1, 2000"));
        QCOMPARE(BodyOf(Exchange(server.Port(), Get(TargetOf(url)))), QByteArray("Score received."));
        const HighScoreLists own = LocalTableOf({{QString(), 4321.0, QStringLiteral("May 1, 2000")}});
        const std::optional<ListReply> read = ReadListReply(ReplyText(ListsFor(server.Port(), own)), own);
        QVERIFY(read.has_value());
        QCOMPARE(int(read->Lists.InternetScoreCount), 1);
        QCOMPARE(read->Lists.InternetNames.at(1), QString());
        QCOMPARE(read->Lists.InternetScores.at(1), 4321.0);
    }

    // Every field at its bound, ten entries in each list and thirty ranks: the reply is within what the
    // game reads, and the game reads it whole.
    void AReplyAtTheBoundIsReadWhole() {
        QTemporaryDir dir;
        const QString longName = QString(20, QChar(0x20AC)) + QString(20, QChar(0xE9));
        const QString longDate = QString(40, QChar(0xFF));
        QByteArray file;
        for (int i = 0; i < 12; ++i) file += ScoresFileLine(-99999999999999999 + i, longName, longDate) + '\n';
        QVERIFY(WriteWholeFile(dir.filePath(QStringLiteral("scores.txt")), file));
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt"))), qPrintable(server.Describe()));
        QList<ScoreEntry> own;
        for (int i = 0; i < kLocalScoreRoom; ++i) own.append({longName, -1e15 - i, longDate});
        const HighScoreLists table = LocalTableOf(own);
        const QByteArray body = ListsFor(server.Port(), table);
        QVERIFY2(body.size() <= kReplyChunkChars, QByteArray::number(body.size()).constData());
        const std::optional<ListReply> read = ReadListReply(ReplyText(body), table);
        QVERIFY(read.has_value());
        QCOMPARE(int(read->Lists.InternetScoreCount), kHighScoreListRows);
        QCOMPARE(int(read->Lists.Internet30DayCount), kHighScoreListRows);
        QCOMPARE(read->Lists.InternetNames.at(10), longName);
        QCOMPARE(read->Lists.Internet30DayDates.at(10), longDate);
        QCOMPARE(read->ServerRanks.size(), std::size_t(kLocalScoreRoom + 1));
        QVERIFY(read->ServerMessage.isEmpty());
    }

    // The ranks the server gives, read by the game and merged with its own scores as the game does,
    // leave each own score at its true place: 1 + the other players' scores of more whole dollars + the
    // player's better scores. Own scores marked * are posted first.
    void OwnRanksEndAtTheirTruePlaces_data() {
        QTest::addColumn<QList<qint64>>("others");  // other players' stored scores, in cents
        QTest::addColumn<QStringList>("own");       // the local table, best first: "dollars" or "*dollars"
        QTest::addColumn<QStringList>("rows");      // the merged all-time list: "rank. who dollars"
        QList<qint64> tenAbove;
        QStringList tenRows;
        for (int i = 1; i <= 10; ++i) {
            tenAbove << 100000 * (100 - i);
            tenRows << QStringLiteral("%1. O %2").arg(i).arg(1000 * (100 - i));
        }
        QStringList fourteen;
        QStringList fourteenRows;
        for (int i = 1; i <= 14; ++i) {
            fourteen << QStringLiteral("*%1").arg(1000 * (20 - i));
            fourteenRows << QStringLiteral("%1. Me %2").arg(i).arg(1000 * (20 - i));
        }
        QTest::newRow("fourteen posted, all above the others") << QList<qint64>{100000} << fourteen << fourteenRows;
        QTest::newRow("ten above three posted") << tenAbove << QStringList{"*500", "*400", "*300"}
                                                << (tenRows + QStringList{"11. Me 500", "12. Me 400", "13. Me 300"});
        QTest::newRow("ten above three not posted")
            << tenAbove << QStringList{"500", "400", "300"}
            << (tenRows + QStringList{"11. Me 500", "12. Me 400", "13. Me 300"});
        QTest::newRow("own scores in and out of the top ten")
            << QList<qint64>{900000, 700000, 500000, 300000, 100000}
            << QStringList{"*8000", "*6000", "*4000", "*2000", "*900", "*800", "*700", "*600", "*500", "*400", "*300"}
            << QStringList{"1. O 9000",  "2. Me 8000", "3. O 7000",  "4. Me 6000", "5. O 5000",  "6. Me 4000",
                           "7. O 3000",  "8. Me 2000", "9. O 1000",  "10. Me 900", "11. Me 800", "12. Me 700",
                           "13. Me 600", "14. Me 500", "15. Me 400", "16. Me 300"};
        QTest::newRow("some posted, one not, others between")
            << QList<qint64>{990000, 980000, 970000, 960000, 950000, 940000, 930000, 920000, 910000, 50000, 40000}
            << QStringList{"*9500", "*800", "600", "*300"}
            << QStringList{"1. O 9900",  "2. O 9800",  "3. O 9700", "4. O 9600", "5. O 9500",
                           "6. Me 9500", "7. O 9400",  "8. O 9300", "9. O 9200", "10. O 9100",
                           "11. Me 800", "12. Me 600", "15. Me 300"};
        QTest::newRow("another player's score of the same whole dollars")
            << (tenAbove + QList<qint64>{50075}) << QStringList{"*500.25", "*400"}
            << (tenRows + QStringList{"11. Me 500", "13. Me 400"});
        QTest::newRow("no own scores") << tenAbove << QStringList{} << tenRows;
    }
    void OwnRanksEndAtTheirTruePlaces() {
        QFETCH(QList<qint64>, others);
        QFETCH(QStringList, own);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        QByteArray file;
        for (const qint64 cents : others)
            file += ScoresFileLine(cents, QStringLiteral("O"), QStringLiteral("d")) + '\n';
        QVERIFY(WriteWholeFile(dir.filePath(QStringLiteral("scores.txt")), file));
        ScoreServerProcess server;
        QVERIFY2(server.Start(dir.filePath(QStringLiteral("scores.txt"))), qPrintable(server.Describe()));
        QList<ScoreEntry> table;
        bool anyPosted = false;
        for (const QString& entry : own) {
            const bool posted = entry.startsWith(QLatin1Char('*'));
            const double score = entry.mid(posted ? 1 : 0).toDouble();
            table.append({QStringLiteral("Me"), score, QStringLiteral("May 1, 2000")});
            if (!posted) continue;
            anyPosted = true;
            const QString url = PostScoreUrl(server.BaseUrl(), score, QStringLiteral("Me"),
                                             QStringLiteral("June 3, 2031"), QStringLiteral("May 1, 2000"));
            QCOMPARE(BodyOf(Exchange(server.Port(), Get(TargetOf(url)))), QByteArray("Score received."));
        }
        HighScoreLists shown = LocalTableOf(table);
        const std::optional<ListReply> read = ReadListReply(ReplyText(ListsFor(server.Port(), shown)), shown);
        QVERIFY(read.has_value());
        const std::vector<ServerRank> ranks = RanksOfScores(read->ServerRanks, shown);
        MergeOwnScores(read->Lists, MergeInput{false, anyPosted, &ranks}, shown);
        QStringList merged;
        for (int e = 1; e <= shown.DisplayCount; ++e) {
            const auto i = static_cast<std::size_t>(e);
            merged << QStringLiteral("%1. %2 %3")
                          .arg(shown.DisplayRanks[i])
                          .arg(shown.DisplayNames[i] == QLatin1String("Me") ? "Me" : "O")
                          .arg(static_cast<qint64>(std::floor(shown.DisplayScores[i])));
        }
        QCOMPARE(merged, rows);
    }

    // The duplicate rule (the same name, date and cents) answers a request sent again, also one whose
    // first reply was lost with its connection: the score is stored once.
    void AScoreSentAgainIsStoredOnce_data() {
        QTest::addColumn<bool>("firstReplyLost");
        QTest::newRow("sent twice") << false;
        QTest::newRow("sent again after the connection dropped") << true;
    }
    void AScoreSentAgainIsStoredOnce() {
        QFETCH(bool, firstReplyLost);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        ScoreServerProcess server;
        QVERIFY2(server.Start(path), qPrintable(server.Describe()));
        const QByteArray post = Get(PostTarget("500012", "Resent", "May+1%2C+2000"));
        if (firstReplyLost) {
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
            QVERIFY(socket.waitForConnected(kServerWaitMs));
            socket.write(post);
            QVERIFY(socket.waitForBytesWritten(kServerWaitMs));
            // Gone before the reply is read; the score arrived all the same.
            socket.abort();
            QTRY_VERIFY_WITH_TIMEOUT(ReadWholeFile(path).contains("Resent"), kServerWaitMs);
        } else {
            QCOMPARE(BodyOf(Exchange(server.Port(), post)), QByteArray("Score received."));
        }
        QCOMPARE(BodyOf(Exchange(server.Port(), post)), QByteArray("High score already exists."));
        QCOMPARE(ReadWholeFile(path).count("Resent"), 1);
        // Another date or other cents make another score.
        QCOMPARE(BodyOf(Exchange(server.Port(), Get(PostTarget("500012", "Resent", "May+2%2C+2000")))),
                 QByteArray("Score received."));
        QCOMPARE(BodyOf(Exchange(server.Port(), Get(PostTarget("500013", "Resent", "May+1%2C+2000")))),
                 QByteArray("Score received."));
        QCOMPARE(ReadWholeFile(path).count("Resent"), 3);
    }

    // Lines of the scores file the server cannot read are told at start, left out of the lists, and
    // written back as they were when a score is stored.
    void UnreadableLinesAreKeptAcrossASave() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        const QList<QByteArray> damaged = {
            "garbage",
            ScoresFileLine(700000, QStringLiteral("Long"), QString(12000, QLatin1Char('d'))),  // a date beyond 40
            QByteArray("12x\tName\tDate\t2031-01-01"),
            QByteArray("300\tBad \xff UTF-8\td\t2031-01-01"),
            QByteArray("400\tNo day\td\t2031-02-30"),
            QByteArray(),
        };
        const QByteArray good = ScoresFileLine(100000, QStringLiteral("Good"), QStringLiteral("May 1, 2000"));
        const QByteArray windows = ScoresFileLine(90000, QStringLiteral("Windows"), QStringLiteral("May 2, 2000"));
        QByteArray file = good + '\n';
        for (const QByteArray& line : damaged) file += line + '\n';
        file += windows + "\r\n";
        QVERIFY(WriteWholeFile(path, file));
        ScoreServerProcess server;
        QVERIFY2(server.Start(path), qPrintable(server.Describe()));
        QVERIFY2(server.Output().contains("6 lines of " + path.toUtf8() + " could not be read"),
                 server.Output().constData());
        QVERIFY(server.Output().contains("2 scores in"));
        const HighScoreLists none = LocalTableOf({});
        const std::optional<ListReply> read = ReadListReply(ReplyText(ListsFor(server.Port(), none)), none);
        QVERIFY(read.has_value());
        QCOMPARE(int(read->Lists.InternetScoreCount), 2);
        QCOMPARE(read->Lists.InternetNames.at(1), QStringLiteral("Good"));
        QCOMPARE(read->Lists.InternetNames.at(2), QStringLiteral("Windows"));

        QCOMPARE(BodyOf(Exchange(server.Port(), Get(PostTarget("5000", "New", "d")))), QByteArray("Score received."));
        QByteArray expected = good + '\n';
        for (const QByteArray& line : damaged) expected += line + '\n';
        expected += windows + '\n' + ScoresFileLine(5000, QStringLiteral("New"), QStringLiteral("d")) + '\n';
        QCOMPARE(ReadWholeFile(path), expected);
    }

    // A hundred clients at once, fifty scores each sent by two of them: every client is answered, each
    // score is stored once, and the file holds them all, every line readable.
    void ManyClientsAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        ScoreServerProcess server;
        QVERIFY2(server.Start(path), qPrintable(server.Describe()));
        constexpr int kClients = 100;
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        std::vector<QByteArray> replies(kClients);
        int closed = 0;
        for (int c = 0; c < kClients; ++c) {
            auto socket = std::make_unique<QTcpSocket>();
            QTcpSocket* s = socket.get();
            const QByteArray post = Get(
                PostTarget(QByteArray::number(100000 + c / 2), "Client" + QByteArray::number(c / 2), "May+1%2C+2000"));
            connect(s, &QTcpSocket::connected, s, [s, post] { s->write(post); });
            connect(s, &QTcpSocket::readyRead, s, [s, &replies, c] { replies[std::size_t(c)] += s->readAll(); });
            connect(s, &QTcpSocket::disconnected, s, [&closed] { ++closed; });
            clients.push_back(std::move(socket));
        }
        for (auto& socket : clients) socket->connectToHost(QStringLiteral("127.0.0.1"), server.Port());
        QTRY_COMPARE_WITH_TIMEOUT(closed, kClients, 4 * kServerWaitMs);
        int received = 0;
        int existing = 0;
        for (const QByteArray& reply : replies) {
            received += BodyOf(reply) == "Score received.";
            existing += BodyOf(reply) == "High score already exists.";
        }
        QCOMPARE(received, kClients / 2);
        QCOMPARE(existing, kClients / 2);
        server.Stop();
        ScoreServerProcess again;
        QVERIFY2(again.Start(path), qPrintable(again.Describe()));
        QVERIFY(again.Output().contains("50 scores in"));
        QVERIFY(!again.Output().contains("could not be read"));
        QCOMPARE(ReadWholeFile(path).count('\n'), kClients / 2);
    }

    void TheHelpGivesTheRules() {
        QProcess help;
        help.start(ScoreServerProgram(), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(kServerWaitMs));
        const QByteArray text = help.readAllStandardOutput();
        for (const char* rule : {"1 + O + T", "at most 40 characters (empty too)", "--idle-timeout",
                                 "makes room for it by", "High score already exists.", "kept as it is"}) {
            QVERIFY2(text.contains(rule), rule);
        }
    }

private:
    QTemporaryDir dir_;
    ScoreServerProcess shared_;
};

QTEST_MAIN(TestScoreServer)
#include "test_score_server.moc"
