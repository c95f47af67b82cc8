// What the player hears when a month ends, checked on the real sound path: the real window, sound
// player and speech engine, run on an X server and a sound server of the test's own (see
// with_null_sink.sh), record their own output from the sink's monitor. On the bank screen, whose hall
// loops behind it, the month's warnings must be heard in full after the silence that ends the loop,
// and the loop must come back from its start once the speech is over.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/program.h"
#include "fakes/fake_services.h"
#include "landplot/landplot_library.h"
#include "numeric/tagged_number.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/espeak_speech_engine.h"
#include "platform/qt_screen_probe.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"
#include "platform/wav_file.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/private_folder.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "state/records.h"

using namespace gusherton;

namespace {

constexpr int kRate = 22050;

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
double Seconds(std::ptrdiff_t samples) { return static_cast<double>(samples) / kRate; }

// Everything the sink's monitor delivers, from Start to Stop, as 16-bit mono samples.
class SinkRecorder {
public:
    bool Start() {
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull()) return false;
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!input.isFormatSupported(format)) return false;
        source_ = std::make_unique<QAudioSource>(input, format);
        source_->setBufferSize(kRate / 10 * 2);  // bytes: a tenth of a second of 16-bit samples
        device_ = source_->start();
        if (device_ == nullptr) return false;
        QObject::connect(device_, &QIODevice::readyRead, [this] { Drain(); });
        return true;
    }
    void Stop() {
        Drain();
        source_->stop();
    }
    // The samples recorded so far (the position of "now" in the recording, give or take the latency).
    std::ptrdiff_t Position() {
        Drain();
        return static_cast<std::ptrdiff_t>(samples_.size());
    }
    const std::vector<int16_t>& Recording() const { return samples_; }

private:
    void Drain() {
        if (device_ == nullptr) return;
        const QByteArray bytes = device_->readAll();
        pending_.append(bytes);
        const qsizetype whole = pending_.size() / 2;
        for (qsizetype i = 0; i < whole; ++i) {
            const auto lo = static_cast<uint8_t>(pending_[2 * i]);
            const auto hi = static_cast<uint8_t>(pending_[2 * i + 1]);
            samples_.push_back(static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8))));
        }
        pending_.remove(0, whole * 2);
    }

    std::unique_ptr<QAudioSource> source_;
    QIODevice* device_ = nullptr;
    QByteArray pending_;
    std::vector<int16_t> samples_;
};

std::vector<int16_t> ReadMonoWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::optional<WavSound> wav = ParseWav(std::span(data, static_cast<std::size_t>(bytes.size())));
    if (!wav || wav->Channels != 1 || wav->BitsPerSample != 16 || wav->SampleRate != kRate) return {};
    std::vector<int16_t> samples(wav->Samples.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(wav->Samples[2 * i] | (wav->Samples[2 * i + 1] << 8)));
    }
    return samples;
}

void WriteMonoWav(const QString& path, const std::vector<int16_t>& samples) {
    WavSound wav;
    wav.Channels = 1;
    wav.SampleRate = kRate;
    wav.BitsPerSample = 16;
    wav.Samples.resize(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto v = static_cast<uint16_t>(samples[i]);
        wav.Samples[2 * i] = static_cast<uint8_t>(v & 0xff);
        wav.Samples[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    const std::vector<std::uint8_t> bytes = EncodeWav(wav);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// The normalised correlation of a[ai .. ai+n) with b[bi .. bi+n), b read round as a loop when loop
// is set (1 for the same waveform, about 0 for unrelated sounds; 0 when either part is silent).
double Correlation(const std::vector<int16_t>& a, std::ptrdiff_t ai, const std::vector<int16_t>& b, std::ptrdiff_t bi,
                   std::ptrdiff_t n, bool loop) {
    double ab = 0, aa = 0, bb = 0;
    const auto bs = static_cast<std::ptrdiff_t>(b.size());
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const double x = a[static_cast<std::size_t>(ai + k)];
        std::ptrdiff_t j = bi + k;
        if (loop) j %= bs;
        const double y = b[static_cast<std::size_t>(j)];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    if (aa <= 0 || bb <= 0) return 0;
    return ab / std::sqrt(aa * bb);
}

// Where in the loop recording[at .. at+n) lies: the best offset and its correlation.
std::pair<std::ptrdiff_t, double> FindInLoop(const std::vector<int16_t>& recording, std::ptrdiff_t at,
                                             const std::vector<int16_t>& loop, std::ptrdiff_t n) {
    std::ptrdiff_t best = 0;
    double bestCorrelation = -1;
    for (std::ptrdiff_t offset = 0; offset < static_cast<std::ptrdiff_t>(loop.size()); ++offset) {
        const double c = Correlation(recording, at, loop, offset, n, true);
        if (c > bestCorrelation) {
            bestCorrelation = c;
            best = offset;
        }
    }
    return {best, bestCorrelation};
}

bool Loud(int16_t sample) { return std::abs(int(sample)) > 300; }

// A click in the middle of the window's control named `name`, sent to the window at that point.
void ClickControl(QWidget& window, const QString& name) {
    QWidget* control = window.findChild<QWidget*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, control->rect().center()));
}

// Main-menu button 0..9 pressed and released where it is drawn, the pointer moved onto it first.
void PressMenuButton(QWidget& window, int button) {
    QWidget* menu = window.findChild<QWidget*>(QStringLiteral("pctMainMenu"));
    const QPoint at = menu->mapTo(&window, QPoint(100, kMenuRowHeight * button + kMenuRowHeight / 2));
    QTest::mouseMove(window.windowHandle(), at + QPoint(1, 1));
    QTest::mouseMove(window.windowHandle(), at);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace

class TestSoundUnderXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run me through with_null_sink.sh: I need a real X server");
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "no sound output: run me through with_null_sink.sh");
        QVERIFY2(!QMediaDevices::defaultAudioInput().isNull(),
                 "no monitor to record: run me through with_null_sink.sh");
    }

    void TheMonthsWarningsAreHeardAndTheLoopComesBack() {
        QtSettingsStore settings;
        QtSoundPlayer sound;
        sound.Preload(kGameSounds);
        EspeakSpeechEngine speech;
        QVERIFY2(speech.IsWorking(), "the speech synthesiser did not start");
        FakeDialogs dialogs;
        FakeInstanceGuard instance;
        QtScreenProbe screen;
        SeededRandomSource random(20010115);
        LandplotLibrary plots(7);
        PrivateFolder folder;
        SteadyClock clock;
        std::unique_ptr<GameState> game = GameState::Create();
        ProgramServices services;
        services.Shell.Settings = &settings;
        services.Shell.Sound = &sound;
        services.Shell.Speech = &speech;
        services.Shell.Dialog = &dialogs;
        services.Shell.Instance = &instance;
        services.Shell.Screen = &screen;
        services.Shell.Random = &random;
        services.Shell.Plots = &plots;
        services.Shell.Folder = &folder;
        services.Pace = &clock;

        // The program on these services, with the turn's messages; the end of the game and the quit
        // signals play no part here.
        const std::unique_ptr<Program> program =
            ComposeProgram(*game, std::move(services), {.EndOfGame = false, .QuitSignals = false});
        QVERIFY(program->Start());
        MainWindow& window = program->Window();
        if (window.Splash() != nullptr) window.Splash()->close();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (!window.SoundOn()) window.mnuSound()->trigger();
        window.mnuVoicesFull()->trigger();
        QVERIFY(window.SoundOn());
        QCOMPARE(int(window.Game().VoiceMode), int(VoiceModeCode::Full));

        const std::vector<int16_t> bankLoop = ReadMonoWav(DataFilePath(QStringLiteral("bank.wav")));
        QVERIFY2(bankLoop.size() > size_t(kRate), "bank.wav: not a 22,050 Hz mono sound of over a second");

        SinkRecorder recorder;
        QVERIFY2(recorder.Start(), "the sink's monitor cannot be recorded");
        QElapsedTimer wall;
        wall.start();
        qint64 audioStartMs = -1, audioStopMs = -1;
        std::ptrdiff_t audioStopAt = -1;
        QObject listener;  // made after what the handlers use, so gone before it
        QObject::connect(&speech, &SpeechEngine::AudioStart, &listener, [&] { audioStartMs = wall.elapsed(); });
        QObject::connect(&speech, &SpeechEngine::AudioStop, &listener, [&] {
            audioStopMs = wall.elapsed();
            audioStopAt = recorder.Position();
        });

        // The bank screen, from the main menu: its loop starts.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Position() > 0, 10000);
        PressMenuButton(window, 6);
        QCOMPARE(int(window.CurrentPlace()), int(PlaceCode::Bank));
        const std::ptrdiff_t bankOpenedAt = recorder.Position();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Position() > bankOpenedAt + Samples(1.5), 10000);

        // The company has sold its storage: the month's crude must be stored at rent, which the turn
        // reports. With the main menu shown again, the month ends without leaving the bank.
        GameState& g = window.GameToChange();
        const int m = g.CurrentMonth;
        g.StorageUnits[m] = 0;
        g.CrudeInStock[m] = TaggedNumber::FromInt32(60000);
        ClickControl(window, QStringLiteral("cmdShowMainMenu(%1)").arg(PlaceCode::Bank));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("pctMainMenu"))->isVisible());
        const std::ptrdiff_t pressedAt = recorder.Position();
        const std::int64_t playedBefore = speech.PlayedMilliseconds();
        PressMenuButton(window, 8);
        QCOMPARE(int(g.CurrentMonth), m + 1);
        QVERIFY(g.WarningCount > 0);
        QCOMPARE(int(window.CurrentPlace()), int(PlaceCode::Bank));
        QTRY_VERIFY_WITH_TIMEOUT(audioStopMs >= 0, 60000);
        QTest::qWait(2500);
        recorder.Stop();
        const std::int64_t spokenMs = speech.PlayedMilliseconds() - playedBefore;
        const std::vector<int16_t>& r = recorder.Recording();
        WriteMonoWav(QStringLiteral("turn_recording.wav"), r);  // kept in the test's folder to listen to

        // 1. Before the month ends the bank's loop is what plays, and from where in the loop it is the
        //    following samples can be foretold.
        const std::ptrdiff_t probe = Samples(0.1);
        const std::ptrdiff_t before = pressedAt - Samples(0.6);
        QVERIFY2(before > Samples(0.3), qPrintable(QStringLiteral("only %1 s recorded before the turn, of %2 s")
                                                       .arg(Seconds(pressedAt))
                                                       .arg(Seconds(std::ptrdiff_t(r.size())))));
        const auto [phase, matched] = FindInLoop(r, before, bankLoop, probe);
        QVERIFY2(matched > 0.95, qPrintable(QStringLiteral("bank loop before the turn: correlation %1").arg(matched)));

        // 2. The loop plays on until the silence before the speech replaces it.
        const std::ptrdiff_t block = Samples(0.01);
        std::ptrdiff_t loopEnd = before;
        while (loopEnd + block < static_cast<std::ptrdiff_t>(r.size()) &&
               Correlation(r, loopEnd, bankLoop, phase + (loopEnd - before), block, true) > 0.9) {
            loopEnd += block;
        }
        QVERIFY2(
            loopEnd >= pressedAt - Samples(0.5),
            qPrintable(QStringLiteral("the loop broke off %1 s before the turn").arg(Seconds(pressedAt - loopEnd))));

        // 3. The loop comes back from its start after the speech: the first place after the loop ended
        //    where the recording is the loop's opening half second.
        const std::ptrdiff_t opening = Samples(0.5);
        std::ptrdiff_t loopBack = -1;
        for (std::ptrdiff_t at = loopEnd; at + opening < static_cast<std::ptrdiff_t>(r.size()); ++at) {
            if (!Loud(r[size_t(at)])) continue;
            if (Correlation(r, at, bankLoop, 0, Samples(0.02), false) > 0.95 &&
                Correlation(r, at, bankLoop, 0, opening, false) > 0.95) {
                loopBack = at;
                break;
            }
        }
        QVERIFY2(loopBack > 0, "the bank loop never came back after the speech");

        // 4. Between the two: near-silence, then the speech, heard for about as long as the engine's
        //    audio lasts (espeak's own quiet lead-in and tail make the loud part a little shorter).
        std::ptrdiff_t speechFirst = -1, speechLast = -1;
        for (std::ptrdiff_t at = loopEnd + block; at < loopBack; ++at) {
            if (!Loud(r[size_t(at)])) continue;
            if (speechFirst < 0) speechFirst = at;
            speechLast = at;
        }
        QVERIFY2(speechFirst > 0, "nothing was heard between the loop and its return");
        const double heard = Seconds(speechLast - speechFirst);
        const double spoken = double(spokenMs) / 1000.0;
        const double events = double(audioStopMs - audioStartMs) / 1000.0;
        qInfo(
            "loop ended %.3f s after the press; speech from %.3f s to %.3f s after it (%.3f s heard, %.3f s "
            "synthesised, %.3f s from AudioStart to AudioStop); loop back %.3f s after the speech; "
            "AudioStop recorded at %.3f s after the press",
            Seconds(loopEnd - pressedAt), Seconds(speechFirst - pressedAt), Seconds(speechLast - pressedAt), heard,
            spoken, events, Seconds(loopBack - speechLast), Seconds(audioStopAt - pressedAt));
        QVERIFY2(spoken > 1.5,
                 qPrintable(QStringLiteral("only %1 s of speech for %2 warnings").arg(spoken).arg(g.WarningCount)));
        QVERIFY2(heard > spoken * 0.75 && heard < spoken + 0.1,
                 qPrintable(QStringLiteral("heard %1 s of %2 s of speech").arg(heard).arg(spoken)));
        QVERIFY2(std::abs(events - spoken) < 0.6,
                 qPrintable(QStringLiteral("AudioStart to AudioStop %1 s for %2 s of speech").arg(events).arg(spoken)));
        // The speech starts after the silence (no sooner than its 0.2 s) and the loop waits for its end.
        QVERIFY2(speechFirst - loopEnd >= Samples(0.18), "the speech did not wait for the silence");
        QVERIFY2(loopBack - speechLast < Samples(1.0), "the loop took over a second to come back");
        QCOMPARE(int(window.Speaking()), 0);

        window.EndProgramAtOnce();
    }
};

QTEST_MAIN(TestSoundUnderXvfb)
#include "sound_check.moc"
