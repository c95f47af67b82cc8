// How a child process the tests started stands, in words, for a failure's message.
#pragma once

#include <QProcess>
#include <QString>

namespace gusherton::testing {

// "starting", "running", "not started: <why>", "crashed" or "ended with <exit code>".
inline QString ProcessState(const QProcess& process) {
    switch (process.state()) {
        case QProcess::Starting: return QStringLiteral("starting");
        case QProcess::Running: return QStringLiteral("running");
        case QProcess::NotRunning: break;
    }
    if (process.error() == QProcess::FailedToStart) return QStringLiteral("not started: ") + process.errorString();
    return process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                       : QStringLiteral("ended with %1").arg(process.exitCode());
}

}  // namespace gusherton::testing
