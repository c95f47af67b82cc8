/*
 * One QTimer drives a two-phase fade. ShowWarning starts a 3000 ms hold, and the first tick after
 * it switches to 50 ms steps. Each step darkens the one tracked label until its colour reaches 0,
 * and then the text is emptied and the timer stopped. interval_ doubles as the phase and is
 * changed only through SetInterval.
 */
#include "shell/warning_fader.h"

#include <QPalette>

namespace gusherton {

WarningFader::WarningFader(QObject* parent) : QObject(parent) {
    timer_.setObjectName(QStringLiteral("timWarningFade"));
    connect(&timer_, &QTimer::timeout, this, &WarningFader::timWarningFade_Timer);
}

void WarningFader::SetInterval(int interval) {
    interval_ = interval;
    // A negative interval is stored as 0, so Interval() reports stopped.
    if (interval <= 0) {
        interval_ = 0;
        timer_.stop();
    } else {
        timer_.start(interval);
    }
}

void WarningFader::ShowWarning(QLabel* label, const QString& text, int32_t colour) {
    if (label == nullptr) return;
    // Emptying the previous label keeps a single label showing a warning.
    if (label_ != nullptr && label_ != label) label_->setText(QString());
    label->setText(text);
    SetLabelColour(*label, colour);
    // label_ is a QPointer, so a label destroyed mid-fade reads as null on the next tick.
    label_ = label;
    SetInterval(kHoldInterval);
}

void WarningFader::DropWarning(QLabel* label) {
    if (label != nullptr) label->setText(QString());
    EndFade();
}

void WarningFader::EndFade() {
    if (label_ != nullptr) label_->setText(QString());
    label_ = nullptr;
    SetInterval(0);
}

void WarningFader::timWarningFade_Timer() {
    if (interval_ == kHoldInterval) SetInterval(kStepInterval);  // the hold has passed
    if (interval_ != kStepInterval) return;
    if (label_ == nullptr) {  // the label is gone: nothing left to fade
        SetInterval(0);
        return;
    }
    // The storage-unit label darkens its red; every other label darkens red and green together.
    const bool redRule = label_->objectName() == kRedFadeLabelName;
    const int32_t floor = redRule ? RgbNumber(96, 0, 0) : RgbNumber(96, 96, 0);
    const int32_t step = redRule ? RgbNumber(48, 0, 0) : RgbNumber(48, 48, 0);
    int32_t colour = LabelColour(*label_);
    // Colours compare as whole numbers. Yellow (65535) goes 53199, 40863, 28527, 16191, then 0,
    // and dark red (192) goes 144, 96, then 0.
    colour = colour > floor ? colour - step : 0;
    SetLabelColour(*label_, colour);
    if (colour == 0) {
        label_->setText(QString());
        SetInterval(0);
    }
}

int32_t WarningFader::LabelColour(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::WindowText);
    return RgbNumber(c.red(), c.green(), c.blue());
}

void WarningFader::SetLabelColour(QLabel& label, int32_t colour) {
    QPalette palette = label.palette();
    // Unpacks in the same red + 256 green + 65536 blue order that LabelColour packs.
    palette.setColor(QPalette::WindowText, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    label.setPalette(palette);
}

}  // namespace gusherton
