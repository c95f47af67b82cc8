// A small host for one screen or window tested on its own: the game and the fake desktop services it
// is given, a plain widget as the window, and a log of every call the screen makes of its host
// ("help <text>", "refresh 7", "on top 7", ...) for the test to compare.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <exception>
#include <string_view>

#include "shell/screen_host.h"
#include "shell/shell_services.h"
#include "shell/warning_fader.h"

namespace gusherton::testing {

class FakeScreenHost final : public ScreenHost {
public:
    FakeScreenHost(GameState& game, ShellServices services) : game_(game), services_(std::move(services)) {
        window_.resize(kClientWidth, kClientHeight);
    }

    QStringList Log;
    bool Sound = false;
    int16_t Place = 0;
    // What CountyPicture answers for county boxes 0..5.
    std::array<QImage, 6> CountyPictures{};
    // Return's and Escape's buttons as the window keeps them for the screen shown (one screen a host).
    QPushButton* DefaultButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // When given, the warnings fade on it as on the window; otherwise the label is only written.
    WarningFader* Fader = nullptr;
    // What ended the last work that failed inside the guard (the exception's text).
    QString Failure;

    const GameState& Game() const override { return game_; }
    GameState& GameToChange() override { return game_; }
    const ShellServices& Services() const override { return services_; }
    QWidget& Window() override { return window_; }

    // Where each help balloon was asked for (x, y, width, height), in the order of the "help" lines.
    QList<QRectF> HelpRects;
    // The last help balloon's place, as the screen gave it (empty before any).
    QRectF HelpRect() const { return HelpRects.isEmpty() ? QRectF() : HelpRects.last(); }
    void DisplayHelp(const QString& message, float x, float y, float width, float height) override {
        Log << "help " + message;
        HelpRects << QRectF(x, y, width, height);
    }
    void HideHelp() override { Log << QStringLiteral("hide help"); }
    void ShowFadingWarning(QLabel* label, const QString& text, int32_t colour) override {
        if (Fader != nullptr) {
            Fader->ShowWarning(label, text, colour);
        } else if (label != nullptr) {
            label->setText(text);
            WarningFader::SetLabelColour(*label, colour);
        }
        Log << "warning " + text;
    }
    void DropFadingWarning(QLabel* label) override {
        if (Fader != nullptr) {
            Fader->DropWarning(label);
        } else if (label != nullptr) {
            label->clear();
        }
        Log << QStringLiteral("drop warning");
    }
    bool SoundOn() const override { return Sound; }
    void PlaySoundIfQuiet(const QString& fileName, SoundMode) override { Log << "sound " + fileName; }
    bool SpeakConfirmation(std::string_view sentence) override {
        Log << "speak " + QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
        return true;
    }
    void SetCloseButton(int16_t place, QPushButton* close) override {
        closeButton_ = CancelButton = close;
        Log << QStringLiteral("close button %1").arg(place);
    }
    void OpenOperationButtons(int16_t place, QPushButton* ok, QPushButton* cancel) override {
        DefaultButton = ok;
        CancelButton = cancel;
        Log << QStringLiteral("operation buttons %1").arg(place);
    }
    void CloseOperationButtons(int16_t place) override {
        DefaultButton = nullptr;
        CancelButton = closeButton_;
        Log << QStringLiteral("close buttons %1").arg(place);
    }
    int16_t CurrentPlace() const override { return Place; }
    void CloseScreen() override { Log << QStringLiteral("close screen"); }
    void ToggleMainMenu() override { Log << QStringLiteral("toggle main menu"); }
    void SwitchToScreen(int16_t place) override {
        Place = place;
        Log << QStringLiteral("switch to %1").arg(place);
    }
    void ShowScreenAlone(int16_t place) override { Log << QStringLiteral("alone %1").arg(place); }
    void ShowHome() override { Log << QStringLiteral("home"); }
    void ShowScreenOnTop(int16_t place) override { Log << QStringLiteral("on top %1").arg(place); }
    void RefreshScreen(int16_t place) override { Log << QStringLiteral("refresh %1").arg(place); }
    bool Guarded(std::string_view failed, const std::function<void()>& work) override {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Failure = QString::fromLocal8Bit(error.what());
            Log << "failed " + QString::fromUtf8(failed.data(), static_cast<qsizetype>(failed.size()));
            return false;
        }
    }
    void RegisterChart(int number, ChartControl*) override { Log << QStringLiteral("chart %1").arg(number); }
    QImage CountyPicture(int box) const override {
        return box >= 0 && box < 6 ? CountyPictures[static_cast<std::size_t>(box)] : QImage();
    }
    void EndProgramAtOnce() override { Log << QStringLiteral("end program"); }

private:
    GameState& game_;
    ShellServices services_;
    QWidget window_;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace gusherton::testing
