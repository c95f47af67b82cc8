// The text-to-speech engine: speaks queued texts in the background and reports the start and end
// of its audio as the events AudioStart and AudioStop, always on the user-interface thread.
#pragma once

#include <QObject>
#include <QString>

namespace gusherton {

class SpeechEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechEngine() override = default;

    // The number of the voice mode whose attributes match the text, given as "Key=Value" pairs
    // joined by ";" ("ModeName=Mary"), or -1 when no mode matches or the engine is not working.
    virtual int FindMode(const QString& attributes) = 0;
    // Makes mode the voice of every later text. False when the mode does not exist or cannot be set.
    virtual bool SelectMode(int mode) = 0;
    // The two loudness settings, one per channel, each 0 (silent) to 32767 (full); values outside
    // that range are refused with false.
    virtual bool SetVolume(int left, int right) = 0;
    // Queues text behind anything still being spoken and returns at once. False when the engine
    // cannot speak at all; the caller then switches the voices off.
    virtual bool Speak(const QString& text) = 0;
    // Ends the speech now and forgets every queued text. When audio had started, AudioStop is
    // emitted before Stop returns, and nothing of the forgotten texts is ever reported.
    virtual void Stop() = 0;
    // True from AudioStart to AudioStop.
    virtual bool IsSpeaking() const = 0;

signals:
    // The first of a run of queued texts begins to sound.
    void AudioStart();
    // The last queued text has ended, or Stop ended the speech.
    void AudioStop();
};

}  // namespace gusherton
