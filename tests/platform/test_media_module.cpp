// The media module and the program's stand-ins for it: the module is found only at the fixed absolute
// places given, loaded once, and reached through the stand-ins, whose events come back from it; a
// missing module leaves the stand-ins silent and offline, every request failing like one that
// reached no server.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/deferred_media.h"
#include "platform/media_loader.h"
#include "support/http_test_server.h"

using namespace gusherton;

namespace {

constexpr int kWaitMs = 15000;

// Both paths come from macros that are fixed when the test is compiled; Sounds relies on
// string-literal concatenation to append "/assets".
QString BuiltModule() { return QStringLiteral(GUSHERTON_MEDIA_MODULE); }
QString Sounds() { return QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"); }

}  // namespace

class TestMediaModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gusherton::testing::ClearProxyEnvironment(); }

    void TheModuleIsLookedForBesideTheProgramOnly() {
        const QStringList paths = MediaModulePaths();
        // Exactly two candidates, both tied to the program's own directory and passed through
        // cleanPath, so the ".." in the second is folded away.
        QCOMPARE(paths.size(), 2);
        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(paths[0], QDir::cleanPath(program + QStringLiteral("/libgusherton_media.so")));
        QCOMPARE(paths[1], QDir::cleanPath(program + QStringLiteral("/../lib/gusherton/libgusherton_media.so")));
    }

    void AMissingOrRelativeModuleLeavesTheGameSilentAndOffline() {
        // A copy of the real module in the working folder, named relatively, is never loaded.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(BuiltModule(), folder.filePath(QStringLiteral("libgusherton_media.so"))));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The first name is relative and would resolve to the copy just placed in the working
        // folder; the second is absolute but points at nothing, so a correct loader finds no
        // module.
        MediaLoader loader(Sounds(), {QStringLiteral("libgusherton_media.so"),
                                      folder.filePath(QStringLiteral("missing/libgusherton_media.so"))});
        DeferredSoundPlayer sound(loader);
        DeferredSpeechEngine speech(loader);
        DeferredHttpTransfer transfer(loader);
        // This first Play triggers the load attempt, and the working folder is restored only
        // afterwards, so the relative name really could have reached the copy.
        QVERIFY(!sound.Play(QStringLiteral("silence.wav"), SoundMode::Sync));
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(loader.Tried());
        QVERIFY(loader.Module() == nullptr);
        // The error names the last candidate, which shows the loader went past the relative name
        // and tried the absolute one.
        QVERIFY2(loader.Error().contains(QStringLiteral("missing/libgusherton_media.so")), qPrintable(loader.Error()));
        QCOMPARE(sound.Preload({QStringLiteral("bleep.wav")}), 0);
        QCOMPARE(speech.FindMode(QStringLiteral("ModeName=Mary")), -1);
        QVERIFY(!speech.SelectMode(0));
        QVERIFY(!speech.SetVolume(32767, 32767));
        QVERIFY(!speech.Speak(QStringLiteral("Hello")));
        speech.Stop();
        QVERIFY(!speech.IsSpeaking());

        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        // With no module, Execute still accepts the request and returns true; the failure is
        // delivered through StateChanged only once control is back in the event loop.
        QVERIFY(transfer.Execute(QStringLiteral("http://127.0.0.1/list")));
        QCOMPARE(states.size(), 0);  // reported once the caller has returned
        QVERIFY(transfer.StillExecuting());
        QVERIFY(!transfer.Execute(QStringLiteral("http://127.0.0.1/second")));  // one at a time
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        // The failure looks like an unreachable server: kTransferError with kResponseOtherFailure,
        // and no body to read.
        QCOMPARE(states[0][0].toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), kResponseOtherFailure);
        QVERIFY(!transfer.StillExecuting());
        QCOMPARE(transfer.GetChunk(100), QString());

        // A cancel reports itself before it returns, and nothing of that request comes afterwards.
        QVERIFY(transfer.Execute(QStringLiteral("http://127.0.0.1/list")));
        // Cancel emits its StateChanged synchronously, so the count is already 2; the 20 ms wait
        // then lets queued events run, and a late report from the cancelled request would show up
        // as a third signal.
        transfer.Cancel();
        QCOMPARE(states.size(), 2);
        QCOMPARE(states[1][0].toInt(), int(kTransferError));
        QCOMPARE(transfer.ResponseCode(), kResponseCancelled);
        QTest::qWait(20);
        QCOMPARE(states.size(), 2);
    }

    void TheStandInsReachTheModuleAndItsEvents() {
        // The first path does not exist, so the loader has to fall through to the built module.
        MediaLoader loader(Sounds(), {QStringLiteral("/nonexistent/libgusherton_media.so"), BuiltModule()});
        DeferredSoundPlayer sound(loader);
        DeferredSpeechEngine speech(loader);
        DeferredHttpTransfer transfer(loader);
        QVERIFY(!loader.Tried());  // nothing is loaded before it is needed
        // Preload returns how many files it loaded: 1 of 2, since nosuch.wav is absent.
        QCOMPARE(sound.Preload({QStringLiteral("bleep.wav"), QStringLiteral("nosuch.wav")}), 1);
        QVERIFY2(loader.Module() != nullptr, qPrintable(loader.Error()));
        QVERIFY(sound.Play(QStringLiteral("bleep.wav"), SoundMode::Async));
        QVERIFY(!sound.Play(QStringLiteral("nosuch.wav"), SoundMode::Async));
        QCOMPARE(speech.FindMode(QStringLiteral("ModeName=Mike")), 1);
        QVERIFY(!speech.SetVolume(40000, 0));  // the engine's own checks answer

        gusherton::testing::HttpTestServer server;
        QVERIFY(server.Listen());
        server.Answer(200, QByteArray("June 3, 2031:2:Ann:99:"));
        QSignalSpy states(&transfer, &HttpTransfer::StateChanged);
        transfer.SetProxy(TransferAccess::Direct, QString());
        QVERIFY(transfer.Execute(server.Base() + QStringLiteral("/list")));
        QVERIFY(transfer.StillExecuting());
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, kWaitMs);
        QCOMPARE(states[0][0].toInt(), int(kTransferResponseCompleted));
        // A completed transfer reports 0 as its response code, not the server's HTTP status of
        // 200; GetChunk(100) returns the whole body because it is shorter than 100 characters.
        QCOMPARE(transfer.ResponseCode(), 0);
        QCOMPARE(transfer.GetChunk(100), QStringLiteral("June 3, 2031:2:Ann:99:"));
        QCOMPARE(server.RequestLine(0), QByteArray("GET /list HTTP/1.1"));
    }

    void SpeechEventsComeThroughTheStandIn() {
        MediaLoader loader(Sounds(), {BuiltModule()});
        DeferredSpeechEngine speech(loader);
        QSignalSpy started(&speech, &SpeechEngine::AudioStart);
        QSignalSpy stopped(&speech, &SpeechEngine::AudioStop);
        const int mode = speech.FindMode(QStringLiteral("ModeName=Mary"));
        QVERIFY(mode >= 0);
        QVERIFY(speech.SelectMode(mode));
        QVERIFY(speech.Speak(QStringLiteral("Oil.")));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kWaitMs);
        QVERIFY(speech.IsSpeaking());
        // AudioStop is delivered before Stop returns, so the spy holds exactly one entry without
        // any waiting.
        speech.Stop();  // AudioStop comes before Stop returns
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!speech.IsSpeaking());
    }
};

QTEST_MAIN(TestMediaModule)
#include "test_media_module.moc"
