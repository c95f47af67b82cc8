/*
 * Speaks text through espeak-ng's single process-wide synthesiser. Speak queues each text to a
 * worker thread, which synthesises it into 16-bit mono PCM and sends it back in a queued signal.
 * OnSynthesized appends the audio to ready_, and PlayNext plays one buffer at a time through a
 * QAudioSink, or just waits on a timer when there is no usable device. The engine emits AudioStart
 * once when a run of speech begins and AudioStop when nothing is playing, ready or pending. Two
 * counters keep this consistent: generation_ is shared with the worker and voids texts queued
 * before a Stop, and playToken_ voids late sink and timer signals.
 */
#include "platform/espeak_speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <algorithm>
#include <array>

namespace gusherton {

namespace {

// espeak-ng keeps one synthesiser per process. It is started when an engine is first used and kept for
// the rest of the run (ending it and starting it again can hang inside the library); every call
// into it holds this lock.
QMutex& EspeakMutex() {
    static QMutex mutex;
    return mutex;
}
// Set once under the lock, so a failed start is never retried. A rate of 0 means the synthesiser
// is unusable.
bool gEspeakTried = false;
int gEspeakSampleRate = 0;

struct SynthTarget {
    QByteArray* Pcm;
    quint64 Generation;
    const std::atomic<quint64>* Current;
};

// espeak-ng calls this with each chunk of samples during espeak_Synth. user_data is the
// SynthTarget passed to that call. Returning 1 makes the library abandon the rest of the text.
int SynthCallback(short* wav, int numSamples, espeak_EVENT* events) {
    auto* target = events ? static_cast<SynthTarget*>(events->user_data) : nullptr;
    if (!target) return 0;
    if (target->Current->load() != target->Generation) return 1;  // stopped: abandon this text
    if (wav && numSamples > 0) {
        target->Pcm->append(reinterpret_cast<const char*>(wav),
                            static_cast<qsizetype>(numSamples) * static_cast<qsizetype>(sizeof(short)));
    }
    return 0;
}

int StartEspeak() {
    QMutexLocker lock(&EspeakMutex());
    if (!gEspeakTried) {
        gEspeakTried = true;
        // In synchronous mode espeak_Synth returns only after all of its audio has gone through
        // the callback. On success the call gives the sample rate.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        gEspeakSampleRate = rate > 0 ? rate : 0;
        if (gEspeakSampleRate > 0) espeak_SetSynthCallback(SynthCallback);
    }
    return gEspeakSampleRate;
}

struct ModeEntry {
    const char* Name;
    const char* Gender;
    const char* Language;
    std::array<const char*, 3> Voices;  // espeak voice names, tried in order
};

constexpr std::array<ModeEntry, 2> kModes = {{
    {"Mary", "Female", "en-US", {"en-us+f3", "en+f3", "en+f2"}},
    {"Mike", "Male", "en-US", {"en-us", "en", "en-gb"}},
}};

// Every "key=value" pair must name a known key and agree with the mode; an unknown key or a pair
// without "=" rejects the mode. An attribute string with no pairs matches nothing. For example,
// "gender=female;language=en" matches Mary, because "en-US" starts with "en".
bool ModeMatches(const ModeEntry& mode, const QString& attributes) {
    bool any = false;
    for (const QString& pair : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0) return false;
        const QString key = pair.left(eq).trimmed();
        const QString value = pair.mid(eq + 1).trimmed();
        if (key.compare(QLatin1String("ModeName"), Qt::CaseInsensitive) == 0) {
            if (value.compare(QLatin1String(mode.Name), Qt::CaseInsensitive) != 0) return false;
        } else if (key.compare(QLatin1String("Gender"), Qt::CaseInsensitive) == 0) {
            if (value.compare(QLatin1String(mode.Gender), Qt::CaseInsensitive) != 0) return false;
        } else if (key.compare(QLatin1String("Language"), Qt::CaseInsensitive) == 0) {
            if (value.isEmpty() || !QLatin1String(mode.Language).startsWith(value, Qt::CaseInsensitive)) return false;
        } else {
            return false;
        }
        any = true;
    }
    return any;
}

}  // namespace

// Lives on the engine's worker thread and synthesises one text per call, in the order queued.
class EspeakWorker final : public QObject {
    Q_OBJECT

public:
    explicit EspeakWorker(const std::atomic<quint64>* generation) : generation_(generation) {}

    // The generation is checked before synthesising, so a text queued before a Stop costs nothing.
    // The lock is held for the whole synthesis, because the voice and the callback are shared. An
    // empty result is still emitted so the engine can count the text as ended.
    void Synthesize(quint64 generation, const QString& text) {
        QByteArray pcm;
        if (generation_->load() == generation) {
            const QByteArray utf8 = text.toUtf8();
            SynthTarget target{&pcm, generation, generation_};
            QMutexLocker lock(&EspeakMutex());
            // The length includes the terminating null of the UTF-8 text.
            const espeak_ERROR result = espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0,
                                                     POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &target);
            if (result != EE_OK) pcm.clear();
        }
        emit Synthesized(generation, pcm);
    }

signals:
    void Synthesized(quint64 generation, QByteArray pcm);

private:
    const std::atomic<quint64>* generation_;
};

EspeakSpeechEngine::EspeakSpeechEngine(QObject* parent) : SpeechEngine(parent) {
    // The worker has no parent so it can move to the thread. It is deleted by the thread's
    // finished signal, on that thread.
    worker_ = new EspeakWorker(&generation_);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &EspeakWorker::Synthesized, this, &EspeakSpeechEngine::OnSynthesized, Qt::QueuedConnection);
    thread_.setObjectName(QStringLiteral("speech synthesis"));
    thread_.start();
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
}

// Playback is released before the thread is stopped, so no sink outlives the engine. The wait
// joins the worker thread.
EspeakSpeechEngine::~EspeakSpeechEngine() {
    ++generation_;  // a text being synthesised stops at its next chunk
    ReleaseOutput();
    thread_.quit();
    thread_.wait();
}

bool EspeakSpeechEngine::IsWorking() const {
    // The synthesiser is started on first use and the rate is cached. sampleRate_ is mutable so
    // that this const check can fill it in.
    if (sampleRate_ < 0) sampleRate_ = StartEspeak();
    return sampleRate_ > 0;
}

int EspeakSpeechEngine::FindMode(const QString& attributes) {
    if (!IsWorking()) return -1;
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        if (ModeMatches(kModes[i], attributes)) return static_cast<int>(i);
    }
    return -1;
}

bool EspeakSpeechEngine::SelectMode(int mode) {
    if (!IsWorking() || mode < 0 || mode >= static_cast<int>(kModes.size())) return false;
    QMutexLocker lock(&EspeakMutex());
    // The fallback voices cover installs that lack the more specific variant.
    for (const char* voice : kModes[static_cast<std::size_t>(mode)].Voices) {
        if (espeak_SetVoiceByName(voice) == EE_OK) return true;
    }
    return false;
}

bool EspeakSpeechEngine::SetVolume(int left, int right) {
    if (!IsWorking() || left < 0 || left > 32767 || right < 0 || right > 32767) return false;
    // The two channel levels are averaged into a 0 to 1 gain. For example, left 32767 and right 0
    // gives 0.5.
    volume_ = (left + right) / 2.0 / 32767.0;
    return true;
}

bool EspeakSpeechEngine::Speak(const QString& text) {
    if (!IsWorking()) return false;
    if (text.trimmed().isEmpty()) return true;  // nothing to say: no audio, no events
    // pending_ counts texts from queueing until they end, whether they play or turn out empty.
    ++pending_;
    // The current generation is captured here; a later Stop makes this text stale before or during
    // its synthesis.
    const quint64 generation = generation_.load();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, generation, text] { worker->Synthesize(generation, text); }, Qt::QueuedConnection);
    return true;
}

void EspeakSpeechEngine::Stop() {
    // Bumping the generation aborts the synthesis in progress at its next chunk and makes
    // OnSynthesized drop results that are already queued.
    ++generation_;
    ready_.clear();
    pending_ = 0;
    ReleaseOutput();
    if (audioStarted_) {
        audioStarted_ = false;
        emit AudioStop();
    }
}

bool EspeakSpeechEngine::DeviceInUse() const { return sink_ != nullptr; }

std::int64_t EspeakSpeechEngine::DurationMs(const QByteArray& pcm) const {
    // PCM bytes are read as 16-bit samples and the duration is rounded up. For example, 44100
    // bytes at 22050 Hz is 22050 samples, which gives 1000 ms; 2 bytes gives 1 ms.
    if (sampleRate_ <= 0) return 0;
    const std::int64_t samples = pcm.size() / 2;
    return (samples * 1000 + sampleRate_ - 1) / sampleRate_;
}

void EspeakSpeechEngine::OnSynthesized(quint64 generation, const QByteArray& pcm) {
    if (generation != generation_.load()) return;  // a text forgotten by Stop
    if (pcm.isEmpty()) {
        // Nothing to hear (an empty text, or one the synthesiser refused): it ends at once.
        if (pending_ > 0) --pending_;
        // An empty text can be the last outstanding one, so the end of speech must be announced
        // here as well.
        if (!playing_ && ready_.empty() && pending_ == 0 && audioStarted_) {
            audioStarted_ = false;
            emit AudioStop();
        }
        return;
    }
    ready_.push_back(pcm);
    // If a text is already playing, this buffer waits in ready_ until OnTextEnded plays it.
    if (!playing_) PlayNext();
}

void EspeakSpeechEngine::PlayNext() {
    if (ready_.empty()) return;
    const QByteArray pcm = ready_.front();
    ready_.pop_front();
    playing_ = true;
    // The new token invalidates any callback of the previous buffer.
    const quint64 token = ++playToken_;
    if (!audioStarted_) {
        audioStarted_ = true;
        const quint64 generation = generation_.load();
        emit AudioStart();
        // The handler may have stopped the speech.
        if (generation != generation_.load() || token != playToken_) return;
    }

    const std::int64_t lengthMs = DurationMs(pcm);
    // The played total grows even when no device exists, because the timer below stands in for
    // playback.
    playedMs_ += lengthMs;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sampleRate_);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    std::int64_t timeoutMs = lengthMs;
    if (!output.isNull() && output.isFormatSupported(format)) {
        buffer_ = new QBuffer(this);
        buffer_->setData(pcm);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(output, format, this);
        sink_->setVolume(volume_);
        connect(sink_, &QAudioSink::stateChanged, this, [this, token](QAudio::State state) {
            // Ignores signals after ReleaseOutput or from an older buffer. Idle means the buffer
            // has drained. An underrun error alone does not end the text, but any other error
            // does.
            if (token != playToken_ || !sink_) return;
            const QAudio::Error error = sink_->error();
            if (state == QAudio::IdleState || state == QAudio::StoppedState ||
                (error != QAudio::NoError && error != QAudio::UnderrunError)) {
                OnTextEnded(token);
            }
        });
        sink_->start(buffer_);
        // A device that stalls must not hold the speech open for ever.
        timeoutMs = lengthMs + 2000;
    }
    // Only this engine's earlier timeout lambda is removed, so each buffer has exactly one timeout
    // handler bound to its own token.
    timer_->disconnect(this);
    connect(timer_, &QTimer::timeout, this, [this, token] { OnTextEnded(token); });
    // The wait is capped at 600000 ms so it fits the timer's int argument.
    timer_->start(static_cast<int>(std::min<std::int64_t>(timeoutMs, 600000)));
}

void EspeakSpeechEngine::OnTextEnded(quint64 token) {
    // Both the sink and the timer may report the same end; the token lets only the first through.
    if (token != playToken_ || !playing_) return;
    ReleaseOutput();
    if (pending_ > 0) --pending_;
    if (!ready_.empty()) {
        PlayNext();
        return;
    }
    if (pending_ == 0 && audioStarted_) {
        audioStarted_ = false;
        emit AudioStop();
    }
    // Otherwise the next text is still being synthesised and plays when it is ready.
}

// The sink is disconnected before stop, so its StoppedState cannot re-enter OnTextEnded. It is
// deleted later because this may run inside its own signal.
void EspeakSpeechEngine::ReleaseOutput() {
    playing_ = false;
    ++playToken_;
    if (timer_) timer_->stop();
    if (sink_) {
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    if (buffer_) {
        buffer_->deleteLater();
        buffer_ = nullptr;
    }
}

}  // namespace gusherton

#include "espeak_speech_engine.moc"
