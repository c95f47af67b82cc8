// The speech engine on espeak-ng: each text is synthesised into a PCM buffer on a worker thread and
// played through Qt Multimedia on the user-interface thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <deque>

#include "platform/speech_engine.h"

class QAudioSink;
class QBuffer;
class QTimer;

namespace gusherton {

class EspeakWorker;

class EspeakSpeechEngine final : public SpeechEngine {
    Q_OBJECT

public:
    explicit EspeakSpeechEngine(QObject* parent = nullptr);
    ~EspeakSpeechEngine() override;

    // The voice modes: 0 "Mary" (female, English), 1 "Mike" (male, English). Attribute keys:
    // ModeName (the name), Gender ("Female" or "Male"), Language ("en", "en-US"); all compared
    // without regard to case, the language as a prefix.
    int FindMode(const QString& attributes) override;
    bool SelectMode(int mode) override;
    bool SetVolume(int left, int right) override;
    bool Speak(const QString& text) override;
    void Stop() override;
    bool IsSpeaking() const override { return audioStarted_; }

    // True when the synthesiser started; when false every operation fails. The synthesiser is
    // started on the first question or order, not when the engine is made.
    bool IsWorking() const;
    // On a machine without a sound device each text is still synthesised and then counted as
    // playing for as long as its audio lasts, so AudioStart and AudioStop come with the timing
    // they would have with sound.
    bool DeviceInUse() const;
    // The texts queued and not yet ended.
    int PendingTexts() const { return pending_; }
    // The length of all the speech audio started since the engine was made, in milliseconds (what a
    // listener should have heard, silences inside the texts included).
    std::int64_t PlayedMilliseconds() const { return playedMs_; }

private:
    void OnSynthesized(quint64 generation, const QByteArray& pcm);
    void PlayNext();
    void OnTextEnded(quint64 token);
    void ReleaseOutput();
    std::int64_t DurationMs(const QByteArray& pcm) const;

    mutable int sampleRate_ = -1;  // -1 until the synthesiser has been started
    std::atomic<quint64> generation_{1};
    QThread thread_;
    EspeakWorker* worker_ = nullptr;
    std::deque<QByteArray> ready_;
    int pending_ = 0;
    bool playing_ = false;
    bool audioStarted_ = false;
    quint64 playToken_ = 0;  // names the text now playing, so late signals of an older one are ignored
    qreal volume_ = 1.0;
    std::int64_t playedMs_ = 0;
    QAudioSink* sink_ = nullptr;
    QBuffer* buffer_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace gusherton
