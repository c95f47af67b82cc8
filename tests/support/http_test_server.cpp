#include "support/http_test_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace gusherton::testing {

HttpTestServer::HttpTestServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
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

void HttpTestServer::OnData(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    heads_.append(buffer.left(end));
    buffer.clear();
    switch (mode_) {
        case Mode::Hang: return;
        case Mode::Close: socket->abort(); return;
        case Mode::Reply: break;
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Not Found") + "\r\n";
    reply += "Content-Type: " + contentType_ + "\r\nContent-Length: " + QByteArray::number(body_.size()) +
             "\r\nConnection: close\r\n\r\n" + body_;
    socket->write(reply);
    socket->disconnectFromHost();
}

quint16 ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace gusherton::testing
