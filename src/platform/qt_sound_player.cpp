/*
 * Plays WAV files from a folder through one audio sink at a time. Load reads and parses each file
 * once into a cache of shared sounds. Play stops any output and records the name, mode and length
 * that CurrentSound reports. StartOutput then builds a sink fed by a PcmLoopDevice that shares
 * ownership of the playing sound, so its samples outlive a cache change. Sink state changes end in
 * StopOutput, which detaches the sink and deletes it later.
 */
#include "platform/qt_sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/data_folder.h"

namespace gusherton {

// Serves a sound's samples to the audio sink, once or endlessly, wrapping round without a gap.
class PcmLoopDevice final : public QIODevice {
public:
    PcmLoopDevice(std::shared_ptr<const WavSound> sound, bool loop, QObject* parent)
        : QIODevice(parent), sound_(std::move(sound)), loop_(loop) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        const auto size = static_cast<qint64>(sound_->Samples.size());
        // A loop reports an endless supply so the sink never sees an end of data.
        if (loop_ && size > 0) return std::numeric_limits<int>::max();
        return size - pos_ + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const auto size = static_cast<qint64>(sound_->Samples.size());
        qint64 written = 0;
        // Copies from pos_ onward, wrapping to 0 when looping: with 1000 bytes, pos_ 900 and
        // maxSize 300, it copies 100, wraps, copies 200 and leaves pos_ at 200. An empty sound
        // gives 0.
        while (written < maxSize && size > 0) {
            if (pos_ == size) {
                if (!loop_) break;
                pos_ = 0;
            }
            const qint64 n = std::min(maxSize - written, size - pos_);
            std::memcpy(data + written, sound_->Samples.data() + pos_, static_cast<std::size_t>(n));
            written += n;
            pos_ += n;
        }
        return written;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<const WavSound> sound_;
    bool loop_;
    qint64 pos_ = 0;
};

QtSoundPlayer::QtSoundPlayer(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder.isEmpty() ? DataFolder() : folder) {}

QtSoundPlayer::~QtSoundPlayer() {
    if (sink_) {
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }
}

int QtSoundPlayer::Preload(const QStringList& fileNames) {
    int accepted = 0;
    for (const QString& name : fileNames) {
        if (Load(name)) ++accepted;
    }
    return accepted;
}

const WavSound* QtSoundPlayer::Load(const QString& fileName) {
    if (!IsPlainFileName(fileName)) return nullptr;
    // A cached file returns at once without touching the disk; a file that fails is not cached, so
    // it is tried again on every call.
    const auto cached = cache_.constFind(fileName);
    if (cached != cache_.cend()) return cached.value().get();
    QFile file(folder_ + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > static_cast<qint64>(kMaxWavFileBytes)) return nullptr;
    const QByteArray bytes = file.readAll();
    const auto parsed = ParseWav(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (!parsed) return nullptr;
    auto sound = std::make_shared<const WavSound>(*parsed);
    cache_.insert(fileName, sound);
    return sound.get();
}

void QtSoundPlayer::StopOutput() {
    if (!sink_) return;
    QAudioSink* sink = sink_;
    // sink_ is cleared before stop, so a stateChanged that stop emits finds sink != sink_ in the
    // handler and does not come back here.
    sink_ = nullptr;
    device_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    // The sink may be inside one of its own signals right now; it goes once control returns.
    sink->deleteLater();
}

void QtSoundPlayer::StartOutput(const WavSound& sound, bool loop) {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // With no device or no samples no sink is made: DeviceInUse stays false while Play still
    // tracks the sound.
    if (output.isNull() || sound.Samples.empty()) return;
    QAudioFormat format;
    format.setSampleRate(sound.SampleRate);
    format.setChannelCount(sound.Channels);
    // 8-bit WAV samples are unsigned; every other size is played as signed 16-bit.
    format.setSampleFormat(sound.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) return;
    sink_ = new QAudioSink(output, format, this);
    // The device is a child of the sink and goes with it.
    device_ = new PcmLoopDevice(playing_, loop, sink_);
    device_->open(QIODevice::ReadOnly);
    QAudioSink* sink = sink_;
    connect(sink_, &QAudioSink::stateChanged, this, [this, sink, loop](QAudio::State state) {
        // Signals from a sink that has since been replaced are ignored.
        if (sink != sink_) return;
        // A sound that has run out frees its sink; a loop that ran dry because the thread was busy
        // picks up again by itself. A device that fails frees the sink either way.
        const QAudio::Error error = sink->error();
        const bool ranOut = state == QAudio::IdleState && !loop;
        const bool failed = error != QAudio::NoError && error != QAudio::UnderrunError;
        if (ranOut || failed || state == QAudio::StoppedState) StopOutput();
    });
    sink_->start(device_);
}

bool QtSoundPlayer::Play(const QString& fileName, SoundMode mode) {
    // Everything is cleared first, so a failed load leaves nothing playing and CurrentSound empty.
    StopOutput();
    playing_.reset();
    currentName_.clear();
    currentLoops_ = false;
    currentLengthMs_ = 0;

    const WavSound* sound = Load(fileName);
    if (!sound) return false;
    playing_ = cache_.value(fileName);
    currentName_ = fileName;
    currentLoops_ = mode == SoundMode::Loop;
    currentLengthMs_ = sound->DurationMs();
    currentStarted_.start();
    StartOutput(*sound, currentLoops_);

    if (mode == SoundMode::Sync) {
        // A 45-second sound waits only 30 seconds; a sound with no device still waits its full
        // length.
        const std::int64_t waitMs = std::min<std::int64_t>(currentLengthMs_, kMaxSyncWaitMs);
        QElapsedTimer waited;
        waited.start();
        // Timers may fire a little early, so the wait goes on until the whole length has passed.
        while (waited.elapsed() < waitMs) {
            QEventLoop loop;
            // Each pass waits only for the time still left.
            QTimer::singleShot(static_cast<int>(waitMs - waited.elapsed()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    return true;
}

QString QtSoundPlayer::CurrentSound() const {
    if (currentName_.isEmpty()) return {};
    if (!currentLoops_ && currentStarted_.elapsed() >= currentLengthMs_) return {};
    return currentName_;
}

bool QtSoundPlayer::DeviceInUse() const { return sink_ != nullptr; }

}  // namespace gusherton
