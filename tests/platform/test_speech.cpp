// The speech engine: voice choice, and the AudioStart / AudioStop events the game relies on. With
// no sound device (as here) the texts are still synthesised and the events still come, in order
// and on the user-interface thread.
#include <QThread>
#include <QtTest>

#include "fakes/fake_services.h"
#include "platform/espeak_speech_engine.h"

using namespace gusherton;

namespace {

// Records the engine's events, and the thread each came on.
struct EventLog {
    QStringList Events;
    bool AllOnUiThread = true;

    void Watch(SpeechEngine& engine) {
        QObject::connect(&engine, &SpeechEngine::AudioStart, &engine, [this, &engine] {
            Events << QStringLiteral("start");
            AllOnUiThread = AllOnUiThread && QThread::currentThread() == qApp->thread() && engine.IsSpeaking();
        });
        QObject::connect(&engine, &SpeechEngine::AudioStop, &engine, [this, &engine] {
            Events << QStringLiteral("stop");
            AllOnUiThread = AllOnUiThread && QThread::currentThread() == qApp->thread() && !engine.IsSpeaking();
        });
    }
};

constexpr int kWaitMs = 20000;

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void FindsAFemaleEnglishVoiceForMary() {
        EspeakSpeechEngine engine;
        QVERIFY(engine.IsWorking());
        const int mary = engine.FindMode(QStringLiteral("ModeName=Mary"));
        QCOMPARE(mary, 0);
        QCOMPARE(engine.FindMode(QStringLiteral("modename=mary")), mary);
        QCOMPARE(engine.FindMode(QStringLiteral("ModeName=Mary;Gender=Female;Language=en")), mary);
        QCOMPARE(engine.FindMode(QStringLiteral("Gender=Female")), mary);
        QVERIFY(engine.SelectMode(mary));
    }

    void ReportsWhatItCannotDo_data() {
        QTest::addColumn<QString>("attributes");
        QTest::newRow("unknown name") << QStringLiteral("ModeName=Zelda");
        QTest::newRow("female but not Mary") << QStringLiteral("ModeName=Mike;Gender=Female");
        QTest::newRow("unknown key") << QStringLiteral("ModeName=Mary;Speed=9");
        QTest::newRow("other language") << QStringLiteral("ModeName=Mary;Language=fr");
        QTest::newRow("no pair") << QStringLiteral("Mary");
        QTest::newRow("empty") << QString();
    }

    void ReportsWhatItCannotDo() {
        QFETCH(QString, attributes);
        EspeakSpeechEngine engine;
        QCOMPARE(engine.FindMode(attributes), -1);
        QVERIFY(!engine.SelectMode(-1));
        QVERIFY(!engine.SelectMode(99));
        QVERIFY(engine.SetVolume(32767, 32767));
        QVERIFY(engine.SetVolume(0, 0));
        QVERIFY(!engine.SetVolume(32768, 0));
        QVERIFY(!engine.SetVolume(0, -1));
    }

    void QueuedTextsGiveOneStartAndOneStop() {
        EspeakSpeechEngine engine;
        QVERIFY(engine.SelectMode(engine.FindMode(QStringLiteral("ModeName=Mary"))));
        EventLog log;
        log.Watch(engine);
        QVERIFY(engine.Speak(QStringLiteral("One.")));
        QVERIFY(engine.Speak(QStringLiteral("Two.")));
        QVERIFY(engine.Speak(QStringLiteral("Three.")));
        QVERIFY(log.Events.isEmpty());  // Speak returns at once; the events come from the event loop
        QCOMPARE(engine.PendingTexts(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(log.Events, QStringList{QStringLiteral("start")}, kWaitMs);
        QVERIFY(engine.IsSpeaking());
        QTRY_COMPARE_WITH_TIMEOUT(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}), kWaitMs);
        QCOMPARE(engine.PendingTexts(), 0);
        QVERIFY(!engine.IsSpeaking());
        QVERIFY(log.AllOnUiThread);
    }

    void StopMidQueueLeavesNothingPending() {
        EspeakSpeechEngine engine;
        EventLog log;
        log.Watch(engine);
        engine.Speak(QStringLiteral("This is the first of three rather long sentences about crude oil prices."));
        engine.Speak(QStringLiteral("This is the second one, about refineries and storage units."));
        engine.Speak(QStringLiteral("And this is the third, about the bank."));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events, QStringList{QStringLiteral("start")}, kWaitMs);
        engine.Stop();
        // AudioStop comes before Stop returns.
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
        QCOMPARE(engine.PendingTexts(), 0);
        QVERIFY(!engine.IsSpeaking());
        // A text spoken now is the only one heard: nothing of the forgotten texts comes before its end.
        engine.Speak(QStringLiteral("Next."));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events.size(), 4, kWaitMs);
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("start"),
                                          QStringLiteral("stop")}));
        QVERIFY(log.AllOnUiThread);
    }

    void StopBeforeAudioStartsReportsNothing() {
        EspeakSpeechEngine engine;
        EventLog log;
        log.Watch(engine);
        engine.Speak(QStringLiteral("Never heard."));
        engine.Speak(QStringLiteral("Nor this."));
        engine.Stop();
        QVERIFY(log.Events.isEmpty());
        engine.Stop();  // stopping an idle engine is harmless
        engine.Speak(QStringLiteral("Heard."));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events.size(), 2, kWaitMs);
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
    }

    void TextsSpokenFromTheStopHandlerStartANewRun() {
        EspeakSpeechEngine engine;
        EventLog log;
        log.Watch(engine);
        int runs = 0;
        QObject::connect(&engine, &SpeechEngine::AudioStop, &engine, [&] {
            if (++runs == 1) engine.Speak(QStringLiteral("Again."));
        });
        engine.Speak(QStringLiteral("Once."));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events.size(), 4, kWaitMs);
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("start"),
                                          QStringLiteral("stop")}));
    }

    void EmptyTextMakesNoSound() {
        EspeakSpeechEngine engine;
        EventLog log;
        log.Watch(engine);
        QVERIFY(engine.Speak(QString()));
        QVERIFY(engine.Speak(QStringLiteral("  \n ")));
        QCOMPARE(engine.PendingTexts(), 0);
        // Between two texts it changes nothing either.
        engine.Speak(QStringLiteral("A."));
        engine.Speak(QString());
        engine.Speak(QStringLiteral("B."));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events.size(), 2, kWaitMs);
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
    }

    void DestroyedWhileSpeaking() {
        // The owner listens through an object of its own that outlives the engine, as a window does.
        QObject owner;
        QStringList heard;
        bool destroyed = false;
        const QString cutShort = QStringLiteral(
            "A sentence that is cut short when its engine goes away, long enough to be still playing when it "
            "does.");
        auto* engine = new EspeakSpeechEngine;
        QObject::connect(engine, &SpeechEngine::AudioStart, &owner, [&] { heard << QStringLiteral("start"); });
        QObject::connect(engine, &SpeechEngine::AudioStop, &owner, [&] { heard << QStringLiteral("stop"); });
        QObject::connect(engine, &QObject::destroyed, &owner, [&] { destroyed = true; });
        engine->Speak(cutShort);
        engine->Speak(QStringLiteral("And another, still waiting its turn."));
        QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList{QStringLiteral("start")}, kWaitMs);
        QVERIFY(engine->IsSpeaking());
        QCOMPARE(engine->PendingTexts(), 2);
        delete engine;  // mid-text: its output, its timer and the worker's next text are all in flight
        QVERIFY(destroyed);
        // The next engine speaks the same text whole on the one synthesiser the process has, with the
        // event loop turning all the while: whatever the first engine left behind (the worker's next
        // text, its output's end, its timer) would come due meanwhile. Nothing of it arrives.
        EspeakSpeechEngine next;
        EventLog log;
        log.Watch(next);
        QVERIFY(next.Speak(cutShort));
        QTRY_COMPARE_WITH_TIMEOUT(log.Events.size(), 2, kWaitMs);
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
        QCOMPARE(heard, QStringList{QStringLiteral("start")});
        QVERIFY(log.AllOnUiThread);
    }

    void FakeFollowsTheSameEventRules() {
        FakeSpeechEngine engine;
        EventLog log;
        log.Watch(engine);
        QCOMPARE(engine.FindMode(QStringLiteral("ModeName=Mary")), 0);
        QVERIFY(engine.SelectMode(0));
        QVERIFY(engine.SetVolume(32767, 32767));
        QVERIFY(!engine.DeliverAudioStart());  // nothing queued
        engine.Speak(QStringLiteral("a"));
        engine.Speak(QStringLiteral("b"));
        QVERIFY(engine.DeliverAudioStart());
        QVERIFY(!engine.DeliverAudioStart());  // one start per run
        engine.Stop();
        QCOMPARE(log.Events, (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
        QVERIFY(engine.Queue().isEmpty());
        QVERIFY(!engine.FinishSpeaking());  // nothing left to finish
        engine.Speak(QStringLiteral("c"));
        QVERIFY(engine.FinishSpeaking());
        QCOMPARE(log.Events.size(), 4);
        QCOMPARE(engine.Spoken(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(engine.StopCount(), 1);
        engine.SetFailSpeak(true);
        QVERIFY(!engine.Speak(QStringLiteral("d")));
        engine.SetFailFindMode(true);
        QCOMPARE(engine.FindMode(QStringLiteral("ModeName=Mary")), -1);
        QVERIFY(log.AllOnUiThread);
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
