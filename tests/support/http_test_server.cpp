/*
 * Runs a scripted HTTP server on the loopback address for tests and records each request's head.
 * OnData gathers a connection's bytes until the blank line that ends the head, stores the head and
 * numbers the request in order of arrival. It then picks that request's failure mode, or the
 * default mode, and answers with a fixed reply, the high-score script's replies, an error,
 * nothing, or a paced raw answer. The raw answer is written by FillRawAnswer only as fast as
 * bytesWritten reports progress. The onRequest_ callback then runs with the request's number.
 */
#include "support/http_test_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>

namespace gusherton::testing {

namespace {

const QByteArray kScriptPath = "/cgi-bin/highscor.pl/?";
// A raw answer is written this much ahead of what the connection has taken, through a send buffer of
// this size, so that little lies waiting in the server when the client stops reading.
constexpr qint64 kRawWindow = 16 * 1024;
constexpr int kRawSendBuffer = 16 * 1024;

// Only the codes these tests send get their own reason phrase; any other code is sent with the
// word "Status".
QByteArray ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// The path of a request target in origin-form or absolute-form ("http://host:port/path").
QByteArray PathOf(const QByteArray& target) {
    if (target.startsWith('/')) return target;
    if (!target.startsWith("http://")) return {};
    const qsizetype slash = target.indexOf('/', 7);
    return slash < 0 ? QByteArray() : target.mid(slash);
}

}  // namespace

HttpTestServer::HttpTestServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal can stand for several.
        // The sockets are parented to the server, and sockets_ keeps them listed.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            sockets_.append(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
        }
    });
}

bool HttpTestServer::Listen() { return server_.listen(QHostAddress(QHostAddress::LocalHost), 0); }

QString HttpTestServer::Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

void HttpTestServer::Answer(int status, const QByteArray& body, const QByteArray& contentType) {
    mode_ = Mode::Reply;
    status_ = status;
    body_ = body;
    contentType_ = contentType;
}

void HttpTestServer::ServeScores(const QList<QByteArray>& postReplies, const QByteArray& listReply) {
    scores_ = true;
    postReplies_ = postReplies;
    listReply_ = listReply;
}

void HttpTestServer::SetRawAnswer(const QByteArray& head, const QByteArray& unit, qint64 total) {
    rawHead_ = head;
    rawUnit_ = unit;
    // The total is never below the head's size, so the whole head is always sent, even with the
    // default total of 0.
    rawTotal_ = std::max<qint64>(total, head.size());
}

void HttpTestServer::StartRawAnswer(QTcpSocket* socket) {
    rawQueued_ = 0;
    rawSent_ = 0;
    rawEnded_ = false;
    // A small send buffer keeps the kernel from taking far more than the client reads, so
    // RawBytesSent stays close to what the client actually consumed.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kRawSendBuffer);
    QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 bytes) {
        rawSent_ += bytes;
        FillRawAnswer(socket);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { rawEnded_ = true; });
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, [this] { rawEnded_ = true; });
    FillRawAnswer(socket);
}

void HttpTestServer::FillRawAnswer(QTcpSocket* socket) {
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    // The head is sent first and the unit is then repeated. For example, with a 100-byte head, a
    // 10-byte unit and a total of 135, the head goes out, then unit pieces starting at (rawQueued_
    // - 100) % 10 = 0, and the last piece is cut to 5 bytes, which makes 135.
    while (socket->bytesToWrite() < kRawWindow && rawQueued_ < rawTotal_) {
        QByteArray piece;
        if (rawQueued_ < rawHead_.size()) {
            piece = rawHead_.mid(rawQueued_, kRawWindow);
        } else if (!rawUnit_.isEmpty()) {
            const qint64 at = (rawQueued_ - rawHead_.size()) % rawUnit_.size();
            piece = rawUnit_.mid(at, kRawWindow);
        } else {
            break;
        }
        piece.truncate(std::min<qint64>(piece.size(), rawTotal_ - rawQueued_));
        rawQueued_ += socket->write(piece);
    }
    // The connection is closed once the total has been queued. With no unit, it is closed as soon
    // as the head is out.
    if (rawQueued_ >= rawTotal_ || (rawUnit_.isEmpty() && rawQueued_ >= rawHead_.size())) socket->disconnectFromHost();
}

QByteArray HttpTestServer::Query(qsizetype i) const {
    const QByteArray target = Target(i);
    const qsizetype question = target.indexOf('?');
    // Everything after the first '?' is returned, so "/cgi-bin/highscor.pl/?action=postScore&x"
    // gives "action=postScore&x". A target without '?' gives an empty query.
    return question < 0 ? QByteArray() : target.mid(question + 1);
}

void HttpTestServer::Reply(QTcpSocket* socket, int status, const QByteArray& body) {
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) + "\r\n";
    reply += "Content-Type: " + contentType_ + "\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\nConnection: close\r\n\r\n" + body;
    socket->write(reply);
    // The header states Connection: close and the exact Content-Length, so the client knows where
    // the body ends. disconnectFromHost waits for pending bytes to be written before closing.
    socket->disconnectFromHost();
}

void HttpTestServer::OnData(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    // Only the head is used. Any body bytes are dropped when the buffer is cleared, and the next
    // head on the same socket starts from empty.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    heads_.append(buffer.left(end));
    buffer.clear();
    const int index = static_cast<int>(heads_.size()) - 1;
    const auto done = [this, index] {
        if (onRequest_) onRequest_(index);
    };
    // A per-request failure from FailRequest overrides the default mode set by SetMode or Answer.
    switch (failures_.value(index, mode_)) {
        case Mode::Hang: done(); return;
        case Mode::Close:
            socket->abort();
            done();
            return;
        case Mode::Status500:
            Reply(socket, 500, "Internal Server Error");
            done();
            return;
        case Mode::Raw:
            StartRawAnswer(socket);
            done();
            return;
        case Mode::Reply: break;
    }
    if (!scores_) {
        Reply(socket, status_, body_);
        done();
        return;
    }
    const QList<QByteArray> line = RequestLine(index).split(' ');
    const QByteArray path = PathOf(line.value(1));
    const QByteArray query = Query(index);
    if (line.value(0) != "GET" || !path.startsWith(kScriptPath)) {
        Reply(socket, 404, "Not Found");
    } else if (query.startsWith("action=postScore&")) {
        // Post replies are used in order, one for each postScore request. Once the list is empty,
        // the default text is sent.
        Reply(socket, 200, postReplies_.isEmpty() ? QByteArray("Score received.") : postReplies_.takeFirst());
    } else if (query.startsWith("action=getAndRank&")) {
        Reply(socket, 200, listReply_);
    } else {
        Reply(socket, 404, "Not Found");
    }
    done();
}

quint16 ClosedPort() {
    QTcpServer probe;
    // The system picks a free port and the probe then closes it, so nothing listens there
    // afterwards. If listening fails, the port is 0.
    if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void ClearProxyEnvironment() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
        qunsetenv(name);
    }
}

}  // namespace gusherton::testing
