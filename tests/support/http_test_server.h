#pragma once
// Test support: a small HTTP server on 127.0.0.1 that answers every request the way it is told and
// keeps each request's head, for the Internet transfer and the high-score client.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace gusherton::testing {

class HttpTestServer : public QObject {
public:
    // Reply: the status and body set by Answer; Hang: read the request and never answer; Close:
    // drop the connection once the request has come.
    enum class Mode { Reply, Hang, Close };

    HttpTestServer();

    // Listens on a free port of 127.0.0.1.
    bool Listen();
    quint16 Port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>"
    QString Base() const;

    void Answer(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    void SetMode(Mode mode) { mode_ = mode; }
    // Each request's head (request line and header lines, without the blank line), in order.
    const QList<QByteArray>& Heads() const { return heads_; }
    QByteArray RequestLine(qsizetype i) const { return heads_.value(i).split('\r').value(0); }

private:
    void OnData(QTcpSocket* socket);

    QTcpServer server_;
    QList<QTcpSocket*> sockets_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QByteArray> heads_;
    Mode mode_ = Mode::Reply;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_;
};

// A port on 127.0.0.1 that nothing listens on (0 when none could be found).
quint16 ClosedPort();

}  // namespace gusherton::testing
