// The fade of the screens' warning labels: a screen writes its warning, the label holds its colour
// for three seconds, then darkens every 50 ms until it is black and empty. One fader serves every
// screen, and only one label fades at a time; the fading label is the only one that shows a warning,
// so no warning outlives its fade.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>

namespace gusherton {

// Colours as 24-bit numbers: red + 256 green + 65536 blue.
inline constexpr int32_t RgbNumber(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
inline constexpr int32_t kWarningYellow = RgbNumber(255, 255, 0);
inline constexpr int32_t kWarningDarkRed = RgbNumber(192, 0, 0);

// The objectName of the storage-unit screen's warning label, the one label that fades by the red rule.
inline const QString kRedFadeLabelName = QStringLiteral("lblBssuWarningMessage");

class WarningFader : public QObject {
    Q_OBJECT

public:
    static constexpr int kHoldInterval = 3000;
    static constexpr int kStepInterval = 50;

    explicit WarningFader(QObject* parent = nullptr);

    // Shows text in label with the starting colour and restarts the hold on that label. Another label
    // that was fading is emptied: its fade ends with it.
    void ShowWarning(QLabel* label, const QString& text, int32_t colour);
    // A screen's cancel: empties the label and stops the fade (emptying the fading label too, when it
    // is another).
    void DropWarning(QLabel* label);
    // The screen shown is left or the month ends: the fading label is emptied and the fade stops.
    void EndFade();

    // The timer's interval in milliseconds: 0 stopped, 3000 holding, 50 fading.
    int Interval() const { return interval_; }
    void SetInterval(int interval);
    QLabel* FadingWarningLabel() const { return label_; }

    // One tick of the timer, as the timer delivers it; tests call it to step the fade.
    void timWarningFade_Timer();

    // A label's text colour as a 24-bit number, and setting it.
    static int32_t LabelColour(const QLabel& label);
    static void SetLabelColour(QLabel& label, int32_t colour);

private:
    QTimer timer_;
    QPointer<QLabel> label_;
    int interval_ = 0;
};

}  // namespace gusherton
