// The stand-in high-score server on 127.0.0.1: one request a connection, answered from a ScoreStore.
//
// Each connection has its own bytes: they are read until the empty line that ends the request's head,
// answered, and dropped with the connection. A connection whose head has not come whole within the
// idle time is closed unanswered. When every slot is taken, a new connection makes room: the
// ConnectionTable's rule names the one closed for it, once what has come on that one is read.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <cstdio>

#include "highscores/connection_table.h"

namespace gusherton::scoreserver {

class ScoreStore;

inline const QByteArray kScoreReceived = "Score received.";
inline const QByteArray kScoreExists = "High score already exists.";
inline const QByteArray kScoreInvalid = "The score sent was invalid.";
inline const QByteArray kScoreNotStored = "Error: the score could not be stored.";
inline const QByteArray kListRequestInvalid = "Error!The list request was invalid.";

struct Reply {
    int Status = 200;
    QByteArray Body;
};

// The answer to one request's head (up to its empty line) on `today`; a post is stored on the way.
Reply Answer(const QByteArray& head, ScoreStore& store, QDate today);

class ScoreService : public QObject {
public:
    struct Limits {
        int IdleTimeoutMs = 10000;
        int MaxConnections = 256;
    };

    // Each request line and each closed connection is written to `log` with the time.
    ScoreService(ScoreStore& store, Limits limits, std::FILE* log);
    ~ScoreService() override;

    bool Listen(quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    QString ErrorText() const { return server_.errorString(); }

private:
    class Connection;
    void Accept();
    // With every slot taken, closes the connection the table names, so that one is free.
    void MakeRoom();
    void Read(Connection& connection);
    void Finish(Connection& connection, const Reply& reply);
    // Closes at once what the client has not closed, and frees its slot.
    void Close(Connection& connection);
    void Log(const QByteArray& text) const;

    ScoreStore& store_;
    Limits limits_;
    std::FILE* log_;
    ConnectionTable table_;
    QHash<ConnectionTable::Id, Connection*> connections_;
    QTcpServer server_;
};

}  // namespace gusherton::scoreserver
