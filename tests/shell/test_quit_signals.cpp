// The program stopped by the system: SIGTERM, SIGINT and SIGHUP end a run in order (its county
// pictures and private folder removed, nothing asked, a normal exit), and the folder of a run that
// was killed outright is removed when the next run starts.
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QtTest>

#include "support/process_state.h"

namespace {

// Generous: the child runs a whole new game under the sanitizers.
constexpr int kWaitMs = 120000;

// Starts a run and waits for the line with its private folder. "" once it is there; else what the
// run did instead (its errors reach the test's own).
QString StartRun(QProcess& run, QString& folder) {
    run.setProgram(QStringLiteral(GUSHERTON_QUIT_SIGNAL_CHILD));
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start();
    const auto failed = [&run](const char* what) {
        return QStringLiteral("%1: the run is %2; it printed \"%3\"")
            .arg(QLatin1String(what), gusherton::testing::ProcessState(run),
                 QString::fromLocal8Bit(run.readAllStandardOutput()).right(1000));
    };
    if (!run.waitForStarted(kWaitMs)) return failed("the run did not start");
    while (!run.canReadLine()) {
        if (!run.waitForReadyRead(kWaitMs)) return failed("no folder came");
    }
    folder = QString::fromLocal8Bit(run.readLine()).trimmed();
    return folder.isEmpty() ? failed("an empty folder came") : QString();
}

bool CountyPicturesIn(const QString& folder) {
    for (int c = 1; c <= 6; ++c) {
        if (!QFileInfo::exists(folder + QStringLiteral("/Countytemp%1.bmp").arg(c))) return false;
    }
    return true;
}

}  // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT

private slots:
    void AQuitSignalEndsTheRunAndRemovesItsFiles_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void AQuitSignalEndsTheRunAndRemovesItsFiles() {
        QFETCH(int, signalNumber);
        QProcess run;
        QString folder;
        const QString runFailed = StartRun(run, folder);
        QVERIFY2(runFailed.isEmpty(), qPrintable(runFailed));
        QVERIFY(CountyPicturesIn(folder));
        QCOMPARE(::kill(static_cast<pid_t>(run.processId()), signalNumber), 0);
        QVERIFY(run.waitForFinished(kWaitMs));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);  // 3 would say it asked a question
        QVERIFY(!QFileInfo::exists(folder));
    }

    void TheFolderOfAKilledRunGoesAtTheNextStart() {
        QProcess killed;
        QString killedFolder;
        const QString killedFailed = StartRun(killed, killedFolder);
        QVERIFY2(killedFailed.isEmpty(), qPrintable(killedFailed));
        killed.kill();  // SIGKILL: nothing of the run's own can clean up
        QVERIFY(killed.waitForFinished(kWaitMs));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QVERIFY(CountyPicturesIn(killedFolder));

        QProcess next;
        QString nextFolder;
        const QString nextFailed = StartRun(next, nextFolder);
        QVERIFY2(nextFailed.isEmpty(), qPrintable(nextFailed));
        QVERIFY(!QFileInfo::exists(killedFolder));
        QCOMPARE(QFileInfo(nextFolder).dir(), QFileInfo(killedFolder).dir());
        QVERIFY(CountyPicturesIn(nextFolder));
        QCOMPARE(::kill(static_cast<pid_t>(next.processId()), SIGTERM), 0);
        QVERIFY(next.waitForFinished(kWaitMs));
        QVERIFY(!QFileInfo::exists(nextFolder));
    }
};

QTEST_MAIN(TestQuitSignals)
#include "test_quit_signals.moc"
