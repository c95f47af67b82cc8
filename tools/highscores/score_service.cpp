#include "highscores/score_service.h"

#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

#include "highscores/score_request.h"
#include "highscores/score_store.h"
#include "numeric/cp1252.h"

namespace gusherton::scoreserver {

namespace {

const QByteArray kNotFound = "Not Found";

QByteArray Post(const QHash<QByteArray, QByteArray>& fields, ScoreStore& store, QDate today) {
    const std::optional<qint64> cents = SignedNumber(fields.value("NewScore"), 3);
    if (!fields.contains("DisplayName") || !fields.contains("Date")) return kScoreInvalid;
    const std::optional<QString> name = QueryValue(fields.value("DisplayName"));
    const std::optional<QString> date = QueryValue(fields.value("Date"));
    if (!cents || !name || !date || !StorableText(*name, kLongestName) || !StorableText(*date, kLongestDate))
        return kScoreInvalid;
    switch (store.Post(Score{*cents, *name, *date, today})) {
        case ScoreStore::PostResult::Stored: return kScoreReceived;
        case ScoreStore::PostResult::AlreadyStored: return kScoreExists;
        case ScoreStore::PostResult::NotSaved: return kScoreNotStored;
    }
    return kScoreNotStored;
}

QByteArray Lists(const QHash<QByteArray, QByteArray>& fields, const ScoreStore& store, QDate today) {
    const std::optional<qint64> count = SignedNumber(fields.value("NumScores"), 1);
    if (!count || *count < 0 || *count > kMostOwnScores) return kListRequestInvalid;
    QList<qint64> own;
    for (qint64 i = 1; i <= *count; ++i) {
        const std::optional<qint64> score = SignedNumber(fields.value("theScore" + QByteArray::number(i)), 1);
        if (!score) return kListRequestInvalid;
        own.append(*score);
    }
    return QByteArray::fromStdString(Utf8ToCp1252(store.Lists(own, today).toStdString()));
}

QByteArray ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        default: return kNotFound;
    }
}

// Whether bytes have come that the server has not read yet: in the socket's buffer, or still with the
// system.
bool BytesWaiting(QTcpSocket& socket) {
    if (socket.bytesAvailable() > 0) return true;
#ifdef Q_OS_UNIX
    int waiting = 0;
    return ::ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
#else
    return false;
#endif
}

// Which connection was closed to make room, for the console.
QByteArray ChosenText(ConnectionTable::Stage stage) {
    switch (stage) {
        case ConnectionTable::Stage::Answered: return "one answered, not yet closed";
        case ConnectionTable::Stage::NothingSent: return "the oldest that had sent nothing";
        case ConnectionTable::Stage::HeadBegun: return "the quietest head begun";
    }
    return {};
}

}  // namespace

Reply Answer(const QByteArray& head, ScoreStore& store, QDate today) {
    const std::optional<RequestLine> line = ReadRequestLine(head);
    if (!line) return {400, "Bad Request"};
    const std::optional<QHash<QByteArray, QByteArray>> fields = ScriptQuery(line->Target);
    if (line->Method != "GET" || !fields || fields->value("hstype") != "1.5") return {404, kNotFound};
    const QByteArray action = fields->value("action");
    if (action == "postScore") return {200, Post(*fields, store, today)};
    if (action == "getAndRank") return {200, Lists(*fields, store, today)};
    return {404, kNotFound};
}

// One connection: its socket, its slot, the bytes of its request so far and its deadline. It belongs to
// its socket and goes with it.
class ScoreService::Connection : public QObject {
public:
    Connection(QTcpSocket* socket, ConnectionTable::Id id, int timeoutMs) : QObject(socket), Socket(socket), Id(id) {
        Deadline.setSingleShot(true);
        Deadline.start(timeoutMs);
    }

    QTcpSocket* Socket;
    ConnectionTable::Id Id;
    QByteArray Bytes;
    QTimer Deadline;
    bool Answered = false;
    bool SendingClosed = false;
};

ScoreService::ScoreService(ScoreStore& store, Limits limits, std::FILE* log)
    : store_(store), limits_(limits), log_(log), table_(limits.MaxConnections) {
    server_.setListenBacklogSize(std::max(limits_.MaxConnections, 50));
    connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

ScoreService::~ScoreService() {
    // The connections go first, while what they tell of their going is still here.
    server_.close();
    qDeleteAll(server_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly));
}

bool ScoreService::Listen(quint16 port) { return server_.listen(QHostAddress(QHostAddress::LocalHost), port); }

void ScoreService::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        MakeRoom();
        const ConnectionTable::Id id = table_.Add();
        // Qt reads no more from the system than this ahead of the server; an overlong head is refused
        // once it passes kLongestHead.
        socket->setReadBufferSize(kLongestHead);
        auto* connection = new Connection(socket, id, limits_.IdleTimeoutMs);
        connections_.insert(id, connection);
        connect(socket, &QObject::destroyed, this, [this, id] {
            table_.Remove(id);
            connections_.remove(id);
        });
        connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { Read(*connection); });
        connect(socket, &QTcpSocket::disconnected, connection, [this, connection] {
            table_.Remove(connection->Id);
            connections_.remove(connection->Id);
            connection->Socket->deleteLater();
        });
        connect(&connection->Deadline, &QTimer::timeout, connection, [this, connection] {
            if (!connection->Answered) {
                Log("(no whole request within " + QByteArray::number(limits_.IdleTimeoutMs) + " ms, closed)");
            }
            Close(*connection);
        });
    }
}

void ScoreService::MakeRoom() {
    // Each connection is read at most once here, so that clients that keep sending cannot hold it up.
    QSet<ConnectionTable::Id> read;
    while (const std::optional<ConnectionTable::Choice> choice = table_.RoomMaker()) {
        Connection& connection = *connections_.value(choice->Connection);
        // What has come on it and is not read yet is read first, as at any other time: a head begun
        // moves it back in the queue, a whole one is answered, and what follows an answer is dropped
        // (so that the close does not reset the connection). Then the choice is made again.
        if (!read.contains(connection.Id) && BytesWaiting(*connection.Socket)) {
            read.insert(connection.Id);
            if (connection.Socket->bytesAvailable() > 0) {
                Read(connection);
            } else {
                connection.Socket->waitForReadyRead(0);
            }
            continue;
        }
        Log("(" + QByteArray::number(limits_.MaxConnections) + " connections at once: " + ChosenText(choice->At) +
            " closed to make room)");
        Close(connection);
    }
}

void ScoreService::Read(Connection& connection) {
    const QByteArray bytes = connection.Socket->readAll();
    // One request a connection: whatever follows it is not read.
    if (connection.Answered) return;
    if (!bytes.isEmpty()) table_.Heard(connection.Id);
    connection.Bytes += bytes;
    const qsizetype length = HeadLength(connection.Bytes);
    if (length > kLongestHead || (length < 0 && connection.Bytes.size() > kLongestHead)) {
        Log("(a head over " + QByteArray::number(kLongestHead) + " bytes) " + ConsoleText(FirstLine(connection.Bytes)));
        Finish(connection, {400, "Bad Request"});
        return;
    }
    if (length < 0) return;
    const QByteArray head = connection.Bytes.left(length);
    Log(ConsoleText(FirstLine(head)));
    Finish(connection, Answer(head, store_, QDate::currentDate()));
}

void ScoreService::Finish(Connection& connection, const Reply& reply) {
    connection.Answered = true;
    connection.Bytes.clear();
    QTcpSocket* socket = connection.Socket;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + ReasonOf(reply.Status) +
                  "\r\nContent-Type: text/plain; charset=windows-1252\r\nContent-Length: " +
                  QByteArray::number(reply.Body.size()) + "\r\nConnection: close\r\n\r\n" + reply.Body);
    // Once the reply has left, this side closes and what the client still sends is read and dropped
    // until it closes too: a connection closed with bytes unread is reset, and a reset can lose the
    // reply before the client has read it (a refused overlong head, say). A client that never closes
    // is closed an idle time after its reply.
    connection.Deadline.start(limits_.IdleTimeoutMs);
    const auto closeSending = [this, &connection, socket] {
        if (connection.SendingClosed || socket->bytesToWrite() > 0) return;
        connection.SendingClosed = true;
        table_.Answered(connection.Id);
#ifdef Q_OS_UNIX
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
#else
        socket->disconnectFromHost();
#endif
    };
    connect(socket, &QTcpSocket::bytesWritten, &connection, closeSending);
    socket->flush();
    closeSending();
}

void ScoreService::Close(Connection& connection) {
    table_.Remove(connection.Id);
    connections_.remove(connection.Id);
    connection.Socket->abort();
    connection.Socket->deleteLater();
}

void ScoreService::Log(const QByteArray& text) const {
    if (log_ == nullptr) return;
    std::fprintf(log_, "%s %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))),
                 text.constData());
    std::fflush(log_);
}

}  // namespace gusherton::scoreserver
