// The Internet transfer against the local test server on 127.0.0.1: a completed reply,
// HTTP and connection failures, cancelling a hanging request, the 10,240-character reply limit, the
// bound on a reply's status and header lines, the timeout and a named proxy; and the scripted fake.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "fakes/fake_services.h"
#include "platform/curl_http_transfer.h"
#include "support/http_test_server.h"

using namespace gusherton;

namespace {

// The longest any QTRY below waits for a report. A check that passes returns as soon as its
// condition holds, so only a failing run waits this long.
constexpr int kWaitMs = 15000;

using gusherton::testing::ClosedPort;
using gusherton::testing::HttpTestServer;

// One complete interim answer: a 100 status line and the blank line that ends it, 25 bytes. It
// prefixes replies in ReplyWithHead and is the unit the server repeats without end in the
// interim-answers row.
const QByteArray kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A reply whose status and header lines, interim answers first, come to exactly `headBytes` bytes (the
// blank line that ends them included), with the body "ok:".
QByteArray ReplyWithHead(qsizetype headBytes, int interimAnswers) {
    const QByteArray interim = kContinue.repeated(interimAnswers);
    const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    // The fixed part of the final head is 62 bytes of start and 4 of end. With no interim answers
    // and headBytes of 1,000, the pad is 1,000 - 0 - 62 - 4 = 934 letters. With 200 interim
    // answers, 5,000 more bytes come off the pad. headBytes must cover those fixed bytes for the
    // head to come out at exactly that length.
    const qsizetype pad = headBytes - interim.size() - start.size() - end.size();
    // The body matches the Content-Length of 3, so a head the transfer accepts yields the reply
    // "ok:".
    return interim + start + QByteArray(pad, 'a') + end + "ok:";
}

}  // namespace

// Each slot builds its own server and transfer, so no request or setting carries from one case to
// the next. A QSignalSpy on StateChanged counts the reports. In each spied signal, front() of the
// arguments is the state reported.
class TestHttp : public QObject {
    Q_OBJECT

private slots:
    // This runs once, before every other slot.
    void initTestCase() {
        // The machine's own proxy settings must not send these requests anywhere else.
        gusherton::testing::ClearProxyEnvironment();
    }

    void CompletedRequestGivesTheReplyText() {
        HttpTestServer server;
        QVERIFY(server.Listen());
        // Fields ended by ":", with Windows-1252 letters (0xE9 is e with an acute accent, 0x80 the euro).
        server.Answer(200, QByteArray("June 3, 2031:2:Jos\xe9:1234.5:May 1, 2031:Ann \x80:99:May 2, 2031:"));
        CurlHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        QVERIFY(transfer.Execute(server.Base() +
                                 QStringLiteral("/cgi-bin/highscor.pl/?action=getAndRank&hstype=1.5&NumScores=0")));
        // Execute returns at once while the request runs in the event loop.
        QVERIFY(transfer.StillExecuting());
        // A second Execute while one is running is refused, and nothing is sent. Heads() holding a
        // single request below bears this out.
        QVERIFY(!transfer.Execute(server.Base() + QStringLiteral("/second")));  // one at a time
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferResponseCompleted));
        QVERIFY(!transfer.StillExecuting());
        // A completed reply leaves ResponseCode at 0, not at the HTTP 200 the server sent.
        QCOMPARE(transfer.ResponseCode(), 0);
        QCOMPARE(transfer.GetChunk(10240),
                 QStringLiteral("June 3, 2031:2:Jos\u00e9:1234.5:May 1, 2031:Ann \u20ac:99:May 2, 2031:"));
        // The text is handed out once, so a second read finds nothing left.
        QCOMPARE(transfer.GetChunk(10240), QString());
        QCOMPARE(server.Heads().size(), 1);
        QCOMPARE(server.RequestLine(0),
                 QByteArray("GET /cgi-bin/highscor.pl/?action=getAndRank&hstype=1.5&NumScores=0 HTTP/1.1"));
        // Any late, duplicate report would arrive within this wait and raise the count above one.
        QTest::qWait(50);
        QCOMPARE(states.size(), 1);  // reported once
    }

    void ReplyIsReadAsAtMost10240Characters() {
        HttpTestServer server;
        QVERIFY(server.Listen());
        QByteArray body;
        // The body is 20,480 bytes cycling through a to z. Since 10,240 mod 26 is 22, the second
        // half starts with 'w', so a second read that restarted from the front would fail the
        // comparison.
        for (int i = 0; i < 20480; ++i) body += char('a' + i % 26);
        server.Answer(200, body);
        CurlHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/big")));
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferResponseCompleted));
        const QString first = transfer.GetChunk(10240);
        // The read asks for exactly 10,240 characters and gets them, though the body is twice that
        // long.
        QCOMPARE(first.size(), 10240);
        QCOMPARE(first, QString::fromLatin1(body.left(10240)));
        // Read again, the rest follows; a reply beyond the kept size ends there.
        QCOMPARE(transfer.GetChunk(100000), QString::fromLatin1(body.mid(10240)));
    }

    // kind picks the failure the switch below sets up, and code is the ResponseCode expected for
    // it. An HTTP error reports its own status; every other failure reports one of the kResponse
    // constants.
    void FailuresAreReportedWithTheirCode_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("404") << 0 << 404;
        QTest::newRow("500") << 1 << 500;
        QTest::newRow("refused port") << 2 << kResponseCannotConnect;
        QTest::newRow("connection dropped") << 3 << kResponseConnectionAborted;
        QTest::newRow("not http") << 4 << kResponseInvalidUrl;
        QTest::newRow("malformed address") << 5 << kResponseInvalidUrl;
        QTest::newRow("unusable proxy name") << 6 << kResponseInvalidProxy;
        QTest::newRow("blank in the address") << 7 << kResponseInvalidUrl;
        QTest::newRow("control in the address") << 8 << kResponseInvalidUrl;
        QTest::newRow("non-ASCII in the address") << 9 << kResponseInvalidUrl;
    }

    void FailuresAreReportedWithTheirCode() {
        QFETCH(int, kind);
        QFETCH(int, code);
        HttpTestServer server;
        QVERIFY(server.Listen());
        CurlHttpTransfer transfer;
        QString url = server.Base() + QStringLiteral("/cgi-bin/highscor.pl/");
        // Kinds 0 and 1 have the server answer with an error status, 2 aims at a port nobody
        // listens on, and 3 has the server drop the connection. Kinds 4 to 9 give an address or
        // proxy name that the transfer refuses.
        switch (kind) {
            case 0: server.Answer(404, "Error! no such script"); break;
            case 1: server.Answer(500, "oops"); break;
            case 2: url = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort()); break;
            case 3: server.SetMode(HttpTestServer::Mode::Close); break;
            case 4: url = QStringLiteral("file:///etc/passwd"); break;
            case 5: url = QStringLiteral("http://"); break;
            // 99999 is above the largest port, 65,535, the same case ProxyNamesAsTyped lists as
            // "port too big".
            case 6: transfer.SetProxy(TransferAccess::NamedProxy, QStringLiteral("127.0.0.1:99999")); break;
            case 7: url += QStringLiteral("?DisplayName=Jo Ann"); break;
            case 8: url += QStringLiteral("?DisplayName=Jo\tAnn"); break;
            case 9: url += QStringLiteral("?DisplayName=Jos\u00e9"); break;
        }
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        // Even an address that cannot be used is accepted here. The failure shows only as a later
        // StateChanged.
        QVERIFY(transfer.Execute(url));
        QVERIFY(states.isEmpty());  // reported from the event loop, never inside Execute
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), code);
        QVERIFY(!transfer.StillExecuting());
        QCOMPARE(transfer.GetChunk(10240), QString());  // an error page is not a reply
        // The transfer is ready for the next request.
        server.Answer(200, "ok:");
        // Resetting to a direct connection keeps case 6's proxy from spoiling the retry. The retry
        // proves that a failure leaves the transfer reusable, with the second report making the
        // count two.
        transfer.SetProxy(TransferAccess::Direct, QString());
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/again")));
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, kWaitMs);
        QCOMPARE(states.back().front().toInt(), int(kTransferResponseCompleted));
        QCOMPARE(transfer.GetChunk(10240), QStringLiteral("ok:"));
    }

    // The query leaves as it was built, every escape and "+" and the order of the fields kept; only the
    // escapes of unreserved characters may arrive decoded, which names the same address.
    void QueryLeavesAsBuilt() {
        HttpTestServer server;
        QVERIFY(server.Listen());
        server.Answer(200, "ok:");
        CurlHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        // The fields come out of alphabetical order (b before a), and "+" stands unescaped. Any
        // reordering, or any turning of "+" into an escape, would show in the comparison.
        const QString query =
            QStringLiteral("action=postScore&b=%3A%2C%09%E9%80%3F%25%26%3D%2B%2F+x&a=Jo%2DAnn%2E%5F%7E&z=%41%30");
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/cgi-bin/highscor.pl/?") + query));
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferResponseCompleted));
        // Query(0) is the query of the first request the server received, compared byte for byte.
        QCOMPARE(server.Query(0), query.toLatin1());
    }

    // A server whose status or header lines do not end, or never stop coming, has the request fail once
    // their bytes pass the bound: the transfer reads no further and closes the connection, so the
    // server gets no further than what the connection holds. Interim answers count with the final one;
    // a head of up to the bound is taken.
    void RepliesWithTooLongAHeadFail_data() {
        // head is written once, then unit is repeated until total bytes have gone out. A total of
        // 0 sends the head alone. completes says whether the request should succeed.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("completes");
        constexpr qsizetype bound = CurlHttpTransfer::kMaxHeaderBytes;
        // 64 MiB is far more than the transfer may let through before it stops reading, so these
        // rows never end on the server's side by themselves.
        constexpr qint64 endless = 64 * 1024 * 1024;
        QTest::newRow("head of the bound") << ReplyWithHead(bound, 0) << QByteArray() << qint64(0) << true;
        // One byte past the bound turns success into failure, so the bound itself is the largest
        // head accepted.
        QTest::newRow("head one byte past") << ReplyWithHead(bound + 1, 0) << QByteArray() << qint64(0) << false;
        // 200 interim answers take 5,000 bytes of the same budget; the final head is shortened to
        // keep the total at the bound.
        QTest::newRow("interim answers within") << ReplyWithHead(bound, 200) << QByteArray() << qint64(0) << true;
        QTest::newRow("interim answers one byte past")
            << ReplyWithHead(bound + 1, 200) << QByteArray() << qint64(0) << false;
        QTest::newRow("header line without end")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") << QByteArray(4096, 'a') << endless << false;
        QTest::newRow("status line without end")
            << QByteArray("HTTP/1.1 200 ") << QByteArray(4096, 'a') << endless << false;
        // With an empty head, the server sends nothing but 100 Continue answers.
        QTest::newRow("interim answers without end") << QByteArray() << kContinue << endless << false;
        QTest::newRow("small headers without end")
            << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-A: b\r\n") << endless << false;
    }

    void RepliesWithTooLongAHeadFail() {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(qint64, total);
        QFETCH(bool, completes);
        HttpTestServer server;
        QVERIFY(server.Listen());
        server.SetRawAnswer(head, unit, total);
        server.SetMode(HttpTestServer::Mode::Raw);
        CurlHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/cgi-bin/highscor.pl/?action=getAndRank")));
        // Waiting for the server to finish writing as well makes RawBytesSent final before it is
        // checked below.
        QTRY_VERIFY_WITH_TIMEOUT(states.size() == 1 && server.RawAnswerEnded(), kWaitMs);
        QVERIFY(!transfer.StillExecuting());
        if (completes) {
            QCOMPARE(states.front().front().toInt(), int(kTransferResponseCompleted));
            QCOMPARE(transfer.GetChunk(10240), QStringLiteral("ok:"));
            return;
        }
        QCOMPARE(states.front().front().toInt(), int(kTransferError));
        // A head past the bound fails with kResponseOtherFailure, not with any HTTP status.
        QCOMPARE(transfer.ResponseCode(), kResponseOtherFailure);
        QCOMPARE(transfer.GetChunk(10240), QString());
        // Only the endless rows stream a unit. The fixed rows' bytes are their whole reply.
        if (total > 0) {
            // The server wrote past the bound before the transfer stopped reading, and no more than
            // what the two sides' buffers hold beyond it.
            QVERIFY2(server.RawBytesSent() > CurlHttpTransfer::kMaxHeaderBytes,
                     qPrintable(QString::number(server.RawBytesSent())));
            // 1 MiB is a small part of the 64 MiB the server would write, so staying under it
            // shows the connection was closed rather than drained.
            QVERIFY2(server.RawBytesSent() < 1024 * 1024, qPrintable(QString::number(server.RawBytesSent())));
        }
    }

    void HangingRequestIsCancelled() {
        HttpTestServer server;
        QVERIFY(server.Listen());
        // In Hang mode the server takes the request and never answers.
        server.SetMode(HttpTestServer::Mode::Hang);
        CurlHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/slow")));
        // Waiting until the server holds the request's head makes Cancel interrupt a request in
        // flight, not one still connecting.
        QTRY_COMPARE_WITH_TIMEOUT(server.Heads().size(), 1, kWaitMs);
        QVERIFY(transfer.StillExecuting());
        transfer.Cancel();
        QVERIFY(!transfer.StillExecuting());
        QCOMPARE(states.size(), 1);  // reported before Cancel returned
        QCOMPARE(states.front().front().toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), kResponseCancelled);
        QTest::qWait(100);
        QCOMPARE(states.size(), 1);  // and nothing more of that request
        transfer.Cancel();           // cancelling an idle transfer does nothing
        QCOMPARE(states.size(), 1);
    }

    void HangingRequestTimesOut() {
        HttpTestServer server;
        QVERIFY(server.Listen());
        server.SetMode(HttpTestServer::Mode::Hang);
        CurlHttpTransfer transfer;
        // 300 ms is far below kWaitMs, so the error comes from the transfer's own timeout and not
        // from the test giving up.
        transfer.SetRequestTimeoutMs(300);
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/slow")));
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), kResponseTimedOut);
        QVERIFY(!transfer.StillExecuting());
    }

    void NamedProxyReceivesTheAbsoluteAddress() {
        HttpTestServer proxy;
        QVERIFY(proxy.Listen());
        proxy.Answer(200, "via proxy:");
        CurlHttpTransfer transfer;
        transfer.SetProxy(TransferAccess::NamedProxy, QStringLiteral("127.0.0.1:%1").arg(proxy.Port()));
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        // The server's name is never looked up: only the proxy is contacted.
        const QString url =
            QStringLiteral("http://highscores.invalid/cgi-bin/highscor.pl/?action=getAndRank&hstype=1.5&NumScores=0");
        QVERIFY(transfer.Execute(url));
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states.front().front().toInt(), int(kTransferResponseCompleted));
        QCOMPARE(transfer.GetChunk(10240), QStringLiteral("via proxy:"));
        QCOMPARE(proxy.RequestLine(0), "GET " + url.toLatin1() + " HTTP/1.1");
        QVERIFY(proxy.Heads().front().contains("Host: highscores.invalid"));
    }

    // host and port are checked only on usable rows. Unusable rows carry empty values that go
    // unread.
    void ProxyNamesAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host:port") << QStringLiteral("proxy.example.net:8080") << true
                                   << QStringLiteral("proxy.example.net") << 8080;
        // A name without a port gets port 80.
        QTest::newRow("host only") << QStringLiteral("proxy") << true << QStringLiteral("proxy") << 80;
        QTest::newRow("with scheme") << QStringLiteral("http://10.0.0.1:3128/") << true << QStringLiteral("10.0.0.1")
                                     << 3128;
        QTest::newRow("blanks around") << QStringLiteral("  proxy:81 ") << true << QStringLiteral("proxy") << 81;
        // The brackets around an IPv6 address are removed from the host.
        QTest::newRow("ipv6") << QStringLiteral("[::1]:8080") << true << QStringLiteral("::1") << 8080;
        QTest::newRow("empty") << QString() << false << QString() << 0;
        QTest::newRow("only blanks") << QStringLiteral("   ") << false << QString() << 0;
        QTest::newRow("port zero") << QStringLiteral("proxy:0") << false << QString() << 0;
        QTest::newRow("port too big") << QStringLiteral("proxy:70000") << false << QString() << 0;
        QTest::newRow("port not a number") << QStringLiteral("proxy:http") << false << QString() << 0;
        QTest::newRow("no host") << QStringLiteral(":8080") << false << QString() << 0;
        QTest::newRow("blank inside") << QStringLiteral("my proxy:8080") << false << QString() << 0;
    }

    void ProxyNamesAsTyped() {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString parsedHost;
        quint16 parsedPort = 0;
        // ParseProxyName returns whether the name is usable and passes the host and port out
        // through the pointers.
        QCOMPARE(ParseProxyName(name, &parsedHost, &parsedPort), usable);
        if (usable) {
            QCOMPARE(parsedHost, host);
            QCOMPARE(int(parsedPort), port);
        }
    }

    void FakeAnswersFromItsScript() {
        FakeHttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        // The two outcomes are queued in order: the first request gets the reply, and the second
        // the failure.
        transfer.ScriptReply(QStringLiteral("one:"));
        transfer.ScriptFailure(kResponseCannotConnect, true);
        transfer.SetProxy(TransferAccess::NamedProxy, QStringLiteral("p:1"));
        QVERIFY(transfer.Execute(QStringLiteral("http://a/1")));
        QVERIFY(!transfer.Execute(QStringLiteral("http://a/x")));
        QVERIFY(transfer.StillExecuting());
        // DeliverReply completes the running request at once and reports it before returning,
        // making the first of the states.
        QVERIFY(transfer.DeliverReply());
        QCOMPARE(transfer.GetChunk(2), QStringLiteral("on"));
        // The second read gives only the two characters left, though ten were asked for.
        QCOMPARE(transfer.GetChunk(10), QStringLiteral("e:"));
        QVERIFY(transfer.Execute(QStringLiteral("http://a/2")));
        // The scripted failure is not reported inside Execute, so the count still stands at one.
        QCOMPARE(states.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, kWaitMs);  // delivered from the event loop
        QCOMPARE(states.back().front().toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), kResponseCannotConnect);
        // With the script used up, the request stays running and DeliverReply has nothing to
        // deliver.
        QVERIFY(transfer.Execute(QStringLiteral("http://a/3")));  // unscripted: stays executing
        QVERIFY(!transfer.DeliverReply());
        transfer.Cancel();
        // Cancel reports before it returns, making the third report.
        QCOMPARE(states.size(), 3);
        QCOMPARE(transfer.ResponseCode(), kResponseCancelled);
        QCOMPARE(transfer.Urls(), (QStringList{QStringLiteral("http://a/1"), QStringLiteral("http://a/2"),
                                               QStringLiteral("http://a/3")}));
        QCOMPARE(transfer.Access(), TransferAccess::NamedProxy);
        QCOMPARE(transfer.ProxyName(), QStringLiteral("p:1"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, calling each slot once
// per row of its _data function.
QTEST_MAIN(TestHttp)
#include "test_http.moc"
