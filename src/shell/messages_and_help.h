// What the main window's menus, speech engine, home-screen arrows and right clicks do: the Sound and
// Voices entries, the guide (Contents and Index), the end of speech bringing the ambient loop back,
// browsing the warnings, and the help balloon with the fixed help of every figure and caption.
// It attaches to a main window from outside, through the window's public interface.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "shell/help_balloon.h"
#include "shell/help_viewer.h"
#include "shell/messages.h"
#include "shell/window_hooks.h"

class QMouseEvent;

namespace gusherton {

class MainWindow;
class ScreenHost;
struct HelpTextRow;
struct ChartMouseEvent;

class MessagesAndHelp : public QObject {
    Q_OBJECT

public:
    // dataFolder: where the guide's pages and the first plot-name word list lie.
    MessagesAndHelp(MainWindow& window, const Clock& clock, QString dataFolder);
    ~MessagesAndHelp() override;

    // The window's hooks this part answers: the turn's messages and the screens' spoken confirmations
    // (whoever builds the window hands them over, MainWindow::AddHooks).
    WindowHooks Hooks();
    // Speaks the turn's messages by the voice mode (the window's PlayMessages).
    void PlayMessages();
    // A crude or refining screen's confirmation: with the voices on Full, the silence (synchronous,
    // ending the screen's loop) and then the sentence; the speech runs on in the background and counts
    // as speech for the sounds. False when nothing was spoken; a refused sentence switches the voices
    // off as the turn's messages do.
    bool SpeakConfirmation(std::string_view sentence);
    // The speech engine's events.
    void TextToSpeech1_AudioStart();
    void TextToSpeech1_AudioStop();

    // The menu entries.
    void mnuSound_Click();
    void mnuVoices_Click(int16_t voiceMode);
    void mnuContents_Click();
    void mnuIndex_Click();

    // The home screen's arrows (button as a bit set: 1 left, 2 right, 4 middle).
    void imgWarnArUp_MouseDown(int arrow, Qt::MouseButtons buttons);
    void imgWarnArUp_MouseUp(int arrow, Qt::MouseButton button);

    // The home screen's progress chart: a right release shows its help balloon.
    void MSChart8_MouseUp(const ChartMouseEvent& event);

    // The caption labels' handler: closes the balloon, shows the caption's help on a right release,
    // and passes a left or middle release on a county-box caption to its box.
    void TheLabel_MouseUp(int index, QWidget* caption, QMouseEvent* event);

    HelpBalloon& Balloon() { return *balloon_; }
    HelpViewer* Viewer() const { return viewer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRow(const HelpTextRow& row);
    HelpViewer& OpenViewer();

    MainWindow& window_;
    QString dataFolder_;
    std::unique_ptr<HelpBalloon> balloon_;
    QPointer<HelpViewer> viewer_;
    std::vector<std::string> splitItems_;
    bool splitItemsRead_ = false;
};

// A choice whose setting the store refused to write: it holds for this run all the same (the store
// keeps it until the run ends), and a message box says so, beginning with `choice` ("Your choice of
// sound"), the first time in the run that choice is refused only: a store that cannot be written now
// will not be written at the next try either. The Sound entry and the Internet setup both say it here.
void ShowRefusedSettingOnce(ScreenHost& host, const QString& choice);
inline const QString kSoundChoice = QStringLiteral("Your choice of sound");
inline const QString kInternetSetupChoice = QStringLiteral("Your Internet setup");

}  // namespace gusherton
