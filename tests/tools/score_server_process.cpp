#include "tools/score_server_process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <csignal>

#include "support/process_state.h"

namespace gusherton::testing {

QString ScoreServerProgram() { return QStringLiteral(GUSHERTON_SCORE_SERVER); }

ScoreServerProcess::~ScoreServerProcess() { Stop(); }

void ScoreServerProcess::ReuseFreedMemoryAtOnce() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Appends to any existing options with a colon: "detect_leaks=1" becomes
    // "detect_leaks=1:quarantine_size_mb=0". The environment only reaches a process started
    // afterwards.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options + (options.isEmpty() ? QString() : QStringLiteral(":")) +
                                                           QStringLiteral("quarantine_size_mb=0"));
    process_.setProcessEnvironment(environment);
}

bool ScoreServerProcess::Start(const QString& scoresFile, const QStringList& more) {
    // Separate channels keep standard error out of the text searched for the listening line.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(
        ScoreServerProgram(),
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--scores"), scoresFile} + more);
    if (!process_.waitForStarted(kServerWaitMs)) return false;
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(kServerWaitMs);
    // The line may arrive in pieces, so the whole output so far is matched again on each pass. The
    // loop stops early once the process has exited. Each wait is the remaining time, but at least
    // 1 ms.
    while (!deadline.hasExpired()) {
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(Output()));
        if (match.hasMatch()) {
            port_ = static_cast<quint16>(match.captured(1).toUInt());
            return true;
        }
        if (process_.state() != QProcess::Running) return false;
        process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return false;
}

void ScoreServerProcess::Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    GoOn();  // a halted process would not end
    process_.terminate();
    // Terminate sends SIGTERM. If the server has not finished within kServerWaitMs, it is killed
    // and waited for once more.
    if (!process_.waitForFinished(kServerWaitMs)) {
        process_.kill();
        process_.waitForFinished(kServerWaitMs);
    }
}

bool ScoreServerProcess::Halt() {
    // The signal is sent only to a running process, and success means kill returned 0.
    return process_.state() == QProcess::Running && ::kill(pid_t(process_.processId()), SIGSTOP) == 0;
}

bool ScoreServerProcess::GoOn() {
    return process_.state() == QProcess::Running && ::kill(pid_t(process_.processId()), SIGCONT) == 0;
}

QString ScoreServerProcess::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/cgi-bin/").arg(port_); }

QByteArray ScoreServerProcess::Output() {
    output_ += process_.readAllStandardOutput();
    return output_;
}

QString ScoreServerProcess::Describe() {
    // Standard error is collected only here. The description keeps the last 1000 characters of
    // output and the last 2000 of errors.
    errors_ += process_.readAllStandardError();
    return QStringLiteral("the score server: %1; output: %2; errors: %3")
        .arg(ProcessState(process_), QString::fromUtf8(Output()).right(1000),
             QString::fromLocal8Bit(errors_).right(2000));
}

QByteArray ScoresFileLine(qint64 cents, const QString& name, const QString& date, QDate arrived) {
    return (QString::number(cents) + QLatin1Char('\t') + name + QLatin1Char('\t') + date + QLatin1Char('\t') +
            arrived.toString(Qt::ISODate))
        .toUtf8();
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly truncates the file. The result is true only when the file opened, every byte was
    // written and the flush succeeded.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Exchange(quint16 port, const QByteArray& bytes) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(kServerWaitMs)) return {};
    socket.write(bytes);
    QByteArray reply;
    const QDeadlineTimer deadline(kServerWaitMs);
    // Reads until the server closes the connection or the deadline passes. The final readAll picks
    // up bytes buffered as the connection closed.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        reply += socket.readAll();
    }
    return reply + socket.readAll();
}

QByteArray Get(const QByteArray& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

QByteArray BodyOf(const QByteArray& reply) {
    const qsizetype end = reply.indexOf("\r\n\r\n");
    // The +4 skips the blank line that ends the head. A reply with no blank line gives an empty
    // body.
    return end < 0 ? QByteArray() : reply.mid(end + 4);
}

// "HTTP/1.1 200 OK\r\n..." splits on spaces into "HTTP/1.1", "200", ..., giving 200. An empty
// reply has no second field, so value(1) is empty and toInt gives 0.
int StatusOf(const QByteArray& reply) { return reply.split(' ').value(1).toInt(); }

}  // namespace gusherton::testing
