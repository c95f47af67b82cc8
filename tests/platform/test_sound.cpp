// The sound player: one channel, a new sound replacing the one playing; synchronous play returns
// after the file's length; damaged and missing files play nothing; all of it without a device.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "fakes/fake_services.h"
#include "platform/data_folder.h"
#include "platform/qt_sound_player.h"
#include "platform/wav_file.h"

using namespace gusherton;

namespace {

WavSound Silence(int ms) {
    WavSound s;
    s.Channels = 1;
    s.SampleRate = 22050;
    s.BitsPerSample = 16;
    s.Samples.assign(static_cast<std::size_t>(22050 * ms / 1000) * 2, 0);
    return s;
}

void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        WriteFile(dir_.filePath(QStringLiteral("short.wav")), EncodeWav(Silence(300)));
        WriteFile(dir_.filePath(QStringLiteral("other.wav")), EncodeWav(Silence(200)));
        std::vector<std::uint8_t> damaged = EncodeWav(Silence(300));
        damaged[40] = 0xFF;  // data size far beyond the file
        damaged[41] = 0xFF;
        damaged[42] = 0xFF;
        WriteFile(dir_.filePath(QStringLiteral("damaged.wav")), damaged);
        WriteFile(dir_.filePath(QStringLiteral("text.wav")), {'h', 'e', 'l', 'l', 'o'});
    }

    void SynchronousPlayReturnsAfterTheFilesLength() {
        QtSoundPlayer player(dir_.path());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(player.Play(QStringLiteral("short.wav"), SoundMode::Sync));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= 300, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
        // Once it has returned, the sound is over.
        QCOMPARE(player.CurrentSound(), QString());
    }

    void SynchronousPlayLetsTimersRunAndStillWaitsTheWholeLength() {
        QtSoundPlayer player(dir_.path());
        bool timerRan = false;
        bool replacedDuringWait = false;
        QTimer::singleShot(50, [&] {
            timerRan = true;
            // A handler that runs during the wait may play another sound; the wait goes on.
            replacedDuringWait = player.Play(QStringLiteral("other.wav"), SoundMode::Loop);
        });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(player.Play(QStringLiteral("short.wav"), SoundMode::Sync));
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(timerRan);
        QVERIFY(replacedDuringWait);
        QCOMPARE(player.CurrentSound(), QStringLiteral("other.wav"));
    }

    void RefusesDamagedAndMissingFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("damaged header") << QStringLiteral("damaged.wav");
        QTest::newRow("not a WAV file") << QStringLiteral("text.wav");
        QTest::newRow("missing") << QStringLiteral("nothere.wav");
        QTest::newRow("path outside the folder") << QStringLiteral("../short.wav");
        QTest::newRow("absolute path") << dir_.filePath(QStringLiteral("short.wav"));
        QTest::newRow("empty name") << QString();
    }

    void RefusesDamagedAndMissingFiles() {
        QFETCH(QString, name);
        QtSoundPlayer player(dir_.path());
        QVERIFY(player.Play(QStringLiteral("short.wav"), SoundMode::Loop));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!player.Play(name, SoundMode::Sync));
        QVERIFY(timer.elapsed() < 300);  // a refused file is not waited for
        // The refused sound still replaced the loop.
        QCOMPARE(player.CurrentSound(), QString());
        QVERIFY(!player.DeviceInUse());
    }

    void NewSoundReplacesTheOnePlaying() {
        QtSoundPlayer player(dir_.path());
        QVERIFY(player.Play(QStringLiteral("short.wav"), SoundMode::Loop));
        QCOMPARE(player.CurrentSound(), QStringLiteral("short.wav"));
        QTest::qWait(400);  // longer than the file: a loop goes on
        QCOMPARE(player.CurrentSound(), QStringLiteral("short.wav"));
        QVERIFY(player.Play(QStringLiteral("other.wav"), SoundMode::Async));
        QCOMPARE(player.CurrentSound(), QStringLiteral("other.wav"));
        // A sound played once ends after its length and does not bring the loop back.
        QTRY_COMPARE_WITH_TIMEOUT(player.CurrentSound(), QString(), 5000);
    }

    void PreloadsTheGamesSounds() {
        // The bundled sounds are copied beside the test program at build time.
        QtSoundPlayer player(DataFolder());
        QCOMPARE(player.Preload(kGameSounds), static_cast<int>(kGameSounds.size()));
        QtSoundPlayer mixed(dir_.path());
        QCOMPARE(mixed.Preload({QStringLiteral("short.wav"), QStringLiteral("damaged.wav"), QStringLiteral("x.wav")}),
                 1);
        // A file read once plays from memory even after it is gone.
        QFile::copy(dir_.filePath(QStringLiteral("short.wav")), dir_.filePath(QStringLiteral("gone.wav")));
        QCOMPARE(mixed.Preload({QStringLiteral("gone.wav")}), 1);
        QVERIFY(QFile::remove(dir_.filePath(QStringLiteral("gone.wav"))));
        QVERIFY(mixed.Play(QStringLiteral("gone.wav"), SoundMode::Async));
    }

    void FakeRecordsAndTracksTheLoop() {
        FakeSoundPlayer player;
        player.RefuseFile(QStringLiteral("bad.wav"));
        QVERIFY(player.Play(QStringLiteral("bank.wav"), SoundMode::Loop));
        QCOMPARE(player.CurrentLoop(), QStringLiteral("bank.wav"));
        QVERIFY(player.Play(QStringLiteral("silence.wav"), SoundMode::Sync));
        QCOMPARE(player.CurrentLoop(), QString());
        QVERIFY(player.Play(QStringLiteral("oilpump.wav"), SoundMode::Loop));
        QVERIFY(!player.Play(QStringLiteral("bad.wav"), SoundMode::Async));
        QCOMPARE(player.CurrentLoop(), QString());
        const QList<FakeSoundPlayer::Played> expected = {{QStringLiteral("bank.wav"), SoundMode::Loop},
                                                         {QStringLiteral("silence.wav"), SoundMode::Sync},
                                                         {QStringLiteral("oilpump.wav"), SoundMode::Loop},
                                                         {QStringLiteral("bad.wav"), SoundMode::Async}};
        QCOMPARE(player.History(), expected);
    }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
