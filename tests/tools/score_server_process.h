#pragma once
// Test support for the stand-in high-score server: the real program run as a child process on a free
// port of 127.0.0.1, and plain HTTP exchanges with it over real sockets. Every wait is bounded by
// kServerWaitMs and ends on the socket's or the process's own signal.

#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace gusherton::testing {

inline constexpr int kServerWaitMs = 30000;

// The program under test.
QString ScoreServerProgram();

class ScoreServerProcess {
public:
    ScoreServerProcess() = default;
    ScoreServerProcess(const ScoreServerProcess&) = delete;
    ScoreServerProcess& operator=(const ScoreServerProcess&) = delete;
    ~ScoreServerProcess();

    // Under AddressSanitizer, the memory of what the server frees is handed out again at once, as it is
    // without the sanitizer (whose quarantine would keep, say, a closed connection's address from the
    // next one). Call before Start.
    void ReuseFreedMemoryAtOnce();
    // Starts tools/score_server on port 0 with the scores file and any further arguments; true once it
    // has said where it listens.
    bool Start(const QString& scoresFile, const QStringList& more = {});
    // Ends it (it holds nothing unsaved) and waits until it has gone.
    void Stop();
    // Halts it where it is, as a server busy elsewhere: connections still come in, and what their
    // clients send, but it reads nothing until it goes on again. Both true when the signal was sent.
    bool Halt();
    bool GoOn();
    quint16 Port() const { return port_; }
    // "http://127.0.0.1:PORT/cgi-bin/", the game's HighScoreBaseUrl for this server.
    QString BaseUrl() const;
    // All it has written on its standard output so far.
    QByteArray Output();
    // Whether it started, runs or ended, and the end of what it printed, for a failure's message.
    QString Describe();

private:
    QProcess process_;
    QByteArray output_;
    QByteArray errors_;
    quint16 port_ = 0;
};

// A line of the server's scores file: cents, name, date and arrival day, tab-separated, in UTF-8.
QByteArray ScoresFileLine(qint64 cents, const QString& name, const QString& date, QDate arrived = QDate::currentDate());
bool WriteWholeFile(const QString& path, const QByteArray& bytes);
QByteArray ReadWholeFile(const QString& path);

// One request on a connection of its own: sends `bytes`, then reads until the server closes the
// connection. Empty when no connection could be made.
QByteArray Exchange(quint16 port, const QByteArray& bytes);
// "GET TARGET HTTP/1.1" with a Host line and the empty line.
QByteArray Get(const QByteArray& target);
// The body of a reply (what follows its head), and its status code.
QByteArray BodyOf(const QByteArray& reply);
int StatusOf(const QByteArray& reply);

}  // namespace gusherton::testing
