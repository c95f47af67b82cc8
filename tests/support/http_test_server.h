#pragma once
// Test support: a small HTTP server on 127.0.0.1 (port 0) that keeps every request's head and answers
// the way it is told: one fixed reply for every request, or, once ServeScores is called, as the
// high-score script does (GET of /cgi-bin/highscor.pl/?..., in origin-form or in the absolute-form a
// proxy receives; 404 for anything else), with scripted post replies in order and a list reply. Any
// request can be made to fail instead: hang until the client gives up, drop the connection, HTTP 500,
// or answer with raw bytes (a hostile reply) written only as fast as the client reads them.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace gusherton::testing {

class HttpTestServer : public QObject {
public:
    // Reply: answer; Hang: read the request and never answer; Close: drop the connection once the
    // request has come; Status500: answer "500 Internal Server Error"; Raw: answer with the bytes
    // SetRawAnswer gives.
    enum class Mode { Reply, Hang, Close, Status500, Raw };

    HttpTestServer();

    // Listens on a free port of 127.0.0.1.
    bool Listen();
    quint16 Port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>"
    QString Base() const;

    // One reply for every request.
    void Answer(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    // The mode of every request without a mode of its own.
    void SetMode(Mode mode) { mode_ = mode; }
    // The answer of Mode::Raw, as it stands: head, then unit again and again until total bytes (head
    // included) have gone, then the connection is closed. Only a little more is written each time the
    // client has taken what was written, so what the client never reads is never sent.
    void SetRawAnswer(const QByteArray& head, const QByteArray& unit = {}, qint64 total = 0);
    // Bytes of the last raw answer handed to the connection, and whether its connection has closed
    // (by either side, or once everything went).
    qint64 RawBytesSent() const { return rawSent_; }
    bool RawAnswerEnded() const { return rawEnded_; }

    // Answers as the high-score script: each "action=postScore" request takes the next post reply
    // ("Score received." once they are used up), each "action=getAndRank" the list reply.
    void ServeScores(const QList<QByteArray>& postReplies, const QByteArray& listReply);
    // Request number `index` (0 the first) fails in this mode.
    void FailRequest(int index, Mode mode) { failures_.insert(index, mode); }
    // Runs once each request has been answered (or left hanging), with its number.
    void OnRequest(std::function<void(int)> callback) { onRequest_ = std::move(callback); }

    // Each request's head (request line and header lines, without the blank line), in order.
    const QList<QByteArray>& Heads() const { return heads_; }
    QByteArray RequestLine(qsizetype i) const { return heads_.value(i).split('\r').value(0); }
    // The request target of request i as it arrived ("/cgi-bin/..." or "http://host/cgi-bin/...").
    QByteArray Target(qsizetype i) const { return RequestLine(i).split(' ').value(1); }
    // Its query: what follows the first "?" of the target.
    QByteArray Query(qsizetype i) const;

private:
    void OnData(QTcpSocket* socket);
    void Reply(QTcpSocket* socket, int status, const QByteArray& body);
    void StartRawAnswer(QTcpSocket* socket);
    void FillRawAnswer(QTcpSocket* socket);

    QTcpServer server_;
    QList<QTcpSocket*> sockets_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QByteArray> heads_;
    Mode mode_ = Mode::Reply;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_ = "text/plain";
    bool scores_ = false;
    QList<QByteArray> postReplies_;
    QByteArray listReply_;
    QHash<int, Mode> failures_;
    std::function<void(int)> onRequest_;
    QByteArray rawHead_;
    QByteArray rawUnit_;
    qint64 rawTotal_ = 0;
    qint64 rawQueued_ = 0;
    qint64 rawSent_ = 0;
    bool rawEnded_ = false;
};

// A port on 127.0.0.1 that nothing listens on (0 when none could be found).
quint16 ClosedPort();

// Clears the proxy variables of the environment, so that no test's request is sent anywhere else.
void ClearProxyEnvironment();

}  // namespace gusherton::testing
