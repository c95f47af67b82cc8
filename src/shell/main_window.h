// frmMain, the game's main window: ten screens on one 640 x 444 client area, the main menu over
// their left edge, the menu bar, start-up and shut-down, and the variables the screens share.
//
// The screens of the other modules plug in through InstallScreen (their widget, cancel procedure and
// refresh, by PlaceCode) and RegisterChart, all of them in InstallScreens (app/install_screens.h); they
// reach the shared services through the public methods below (sound, help balloon, navigation, fading
// warnings, Return and Escape) rather than through each other. A screen hidden at start may be built
// late (late_screens.h): the window builds it the moment anything reaches it through the window.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRectF>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/chart/chart_layout.h"
#include "platform/sound_player.h"
#include "shell/screen_host.h"
#include "shell/shell_services.h"
#include "shell/window_hooks.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace gusherton {

class Dialogs;
class GameState;
class HomeScreen;
class InstanceGuard;
class LateScreens;
class MainMenuBox;
class PlotLibrary;
class RandomSource;
class ScreenProbe;
class SettingsStore;
class SpeechEngine;
class SplashWindow;
class ShellTurnHost;
class WarningFader;

class MainWindow : public QMainWindow, public ScreenHost {
    Q_OBJECT

public:
    MainWindow(GameState& game, ShellServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const GameState& Game() const override { return game_; }
    GameState& GameToChange() override { return game_; }
    const ShellServices& Services() const override { return services_; }
    QWidget& Window() override { return *this; }

    // --- Start-up and shut-down -------------------------------------------------------------------
    // Start-up, run once before the window is first shown. False when the program must end at once
    // (large fonts, another copy running, or no new game could be built); the reason has been shown.
    bool Form_Load();
    // Shows the window after a successful start-up, with the splash window kept above it. The work
    // the player need not wait for (the speech engine's set-up, and whatever AfterShown was given)
    // runs once the window is on the screen and painted.
    void ShowAfterStartUp();
    // Runs `call` once the window, shown by ShowAfterStartUp, has been exposed and painted (queued
    // after that first paint). A window that is never exposed never runs it.
    void AfterShown(std::function<void()> call);
    // Runs the calls waiting for the window to be shown now (what the first paint would trigger).
    void RunAfterShownCalls();
    // The last step of start-up: the speech engine's voice and volume, once (a failure switches the
    // voices off). Runs after the window shows; whatever speaks calls it first, so no speech can
    // come before it.
    void SetUpSpeech();
    // Ends the program at once without the exit question (the high-score window after a finished
    // game, a quit signal), with the same shut-down.
    void EndProgramAtOnce() override;
    // True once shut-down has run.
    bool Unloaded() const { return unloaded_; }

    // --- Screens ----------------------------------------------------------------------------------
    // pctPlaces(place), place 0..9; places 1..9 are empty until InstallScreens has run. A screen
    // waiting to be built (late_screens.h) is built by this call.
    QWidget* Place(int place);
    HomeScreen* Home() const { return home_; }
    // Puts a screen in the place of pctPlaces(place) (1..9): the window takes ownership, names it
    // "pctPlaces(<place>)", puts it at the client area's corner with the visibility of the page it
    // replaces, and from then on runs its procedures.
    void InstallScreen(int16_t place, QWidget* screen, ScreenProcedures procedures);
    // The refresh of a screen (nothing for a place without one); a screen waiting to be built is
    // built first.
    void RefreshScreen(int16_t place) override;
    // The screen now shown and its navigation (ScreenHost).
    int16_t CurrentPlace() const override { return currentPlace_; }
    void CloseScreen() override { cmdClose_Click(0); }
    void ToggleMainMenu() override { cmdShowMainMenu_Click(0); }
    void SwitchToScreen(int16_t place) override;
    void ShowScreenAlone(int16_t place) override;
    void ShowHome() override;
    void ShowScreenOnTop(int16_t place) override;

    // --- Screens built late ---------------------------------------------------------------------------
    // The screens that wait to be built after the window has shown, with their stand-in pages and the
    // charts made ahead of them (late_screens.h). A waiting screen is built the first time one of its
    // places is reached through the window: Place, the screen's procedures, its Return and Escape
    // buttons; and every waiting screen is built before a game is loaded (the graph screen rereads
    // its sets), the graph-set review starts or the game ends, so that these meet every screen as a
    // window built at once has it. A month's refresh builds the screen it refreshes.
    LateScreens& Late() { return *late_; }
    // Builds every screen that still waits.
    void BuildLateScreens();
    // The charts MSChart1..8, registered by the screens that hold them (the new game lays them out).
    void RegisterChart(int number, ChartControl* chart) override;
    const ChartControlSet& Charts() const { return charts_; }

    // --- What the window calls out to ---------------------------------------------------------------
    // Takes the hooks given (window_hooks.h), each non-empty member replacing the window's own; the
    // members left empty keep what the window has. A chart-registered hook is told at once of the
    // charts registered so far.
    void AddHooks(WindowHooks hooks);

    // --- Return and Escape -------------------------------------------------------------------------
    // Each screen (place 1..9) has at most one default button, pressed by Return or Enter, and one
    // cancel button, pressed by Escape, when the key reaches the window unused, the screen is the one
    // shown and the button is enabled. While no operation is open a screen has no default button and
    // its Close button cancels; an open operation has its OK as default and its Cancel as cancel
    // button. The home screen has neither. Buttons outside the place's screen are never pressed.
    // The screen's Close button: the cancel button whenever no operation is open. Setting it makes
    // it the cancel button now.
    void SetCloseButton(int16_t place, QPushButton* close) override;
    // An operation opens: its OK becomes the default button and its Cancel the cancel button.
    void OpenOperationButtons(int16_t place, QPushButton* ok, QPushButton* cancel) override;
    // The operation closes: no default button, and the screen's Close button cancels.
    void CloseOperationButtons(int16_t place) override;

    // --- Figures beyond the game's numbers ----------------------------------------------------------
    // Runs a handler's work on the game: an order, a start button, a preview or a maximum, a refresh.
    // Every screen's handlers run their work through here, so that no exception of the game's
    // arithmetic (a figure beyond what its numbers hold, a division by nought) ever leaves a handler:
    // it ends the work where it was thrown and a message box says so, beginning with `failed`. The game
    // is as the work left it, which for an order is as it was: its checks only read the game, and its
    // booking changes it only once nothing can fail any more. True when the work ran to its end.
    bool Guarded(std::string_view failed, const std::function<void()>& work) override;

    // --- Warnings that fade -------------------------------------------------------------------------
    // A screen's warning: text in the label in its starting colour (kWarningYellow, kWarningDarkRed on
    // the storage-unit screen), held three seconds, then darkened away to black and empty. A label
    // faded before keeps its text and the colour it had reached; only one label fades at a time.
    void ShowFadingWarning(QLabel* label, const QString& text, int32_t colour) override;
    // A screen's cancel: the label emptied and the fade stopped.
    void DropFadingWarning(QLabel* label) override;

    // --- Home screen ------------------------------------------------------------------------------
    void UpdateMainScreen();

    // --- Menus ------------------------------------------------------------------------------------
    // The menu entries, by their names (the others are found by them: findChild<QAction*>).
    QAction* mnuSound() const { return mnuSound_; }
    QAction* mnuVoicesFull() const { return mnuVoicesFull_; }
    QAction* mnuVoicesPartial() const { return mnuVoicesPartial_; }
    QAction* mnuVoicesNone() const { return mnuVoicesNone_; }
    QAction* mnuContents() const { return mnuContents_; }
    QAction* mnuIndex() const { return mnuIndex_; }
    // Ticks exactly one of the three voice entries: VoiceModeCode Full, Partial or anything else None.
    void TickVoices(int16_t voiceMode);
    // The voices off for the rest of the run: VoiceMode None, and None ticked.
    void SwitchVoicesOff();

    // --- Sounds and speech ------------------------------------------------------------------------
    // Speaking: -1 while the speech engine's audio runs (from its AudioStart to its AudioStop), else 0.
    int16_t Speaking() const { return speaking_; }
    void SetSpeaking(bool speaking) { speaking_ = speaking ? int16_t(-1) : int16_t(0); }
    bool SoundOn() const override;
    // Plays a sound of the data folder when the Sound entry is ticked and no speech is playing.
    void PlaySoundIfQuiet(const QString& fileName, SoundMode mode) override;
    // Speaks the turn's messages by the voice mode, through the PlayMessages hook.
    void PlayMessages();
    // A screen's spoken confirmation after an order, through the SpeakConfirmation hook; false when
    // nothing was spoken.
    bool SpeakConfirmation(std::string_view sentence) override {
        return hooks_.SpeakConfirmation && hooks_.SpeakConfirmation(sentence);
    }

    // --- The help balloon -------------------------------------------------------------------------
    // Shows message in the help balloon at (x, y, width, height) of the window's client area.
    void DisplayHelp(const QString& message, float x, float y, float width, float height) override;
    // Closes the help balloon.
    void HideHelp() override;

    // --- The windows of the end of the game and of the graph-set review ---------------------------
    // The end of the game: File > Load greyed out (a game loaded now could not be played, and its net
    // worth would be scored as the finished game's), the main window hidden and the end-of-game window
    // opened (OpenEndGameWindow hook), once a game; after that the main window is hidden and the
    // end-of-game window brought back.
    void OpenEndGameWindow();
    // The start-of-turn graph-set review (StartGraphSetReview hook), every screen built first.
    void StartGraphSetReview(int markedCount);

    // --- County pictures --------------------------------------------------------------------------
    // The county overview's box 0..5 (CountyBox hook); null while the land screens are not built.
    QWidget* CountyBox(int box) const { return hooks_.CountyBox ? hooks_.CountyBox(box) : nullptr; }
    // The picture of county box `box` 0..5 (county box + 1), as last loaded.
    QImage CountyPicture(int box) const override;
    // Draws the six county maps again from the game, writes their pictures into the private folder
    // and loads them (after a game has been loaded).
    void RedrawCountyPictures();
    // The county pictures are the county overview's: a window whose screens are built late has the new
    // game make the counties without them (DrawCountyPicturesLater, before Form_Load) and draws and
    // writes them when the overview is built (DrawPendingCountyPictures: RedrawCountyPictures, once;
    // nothing when none are pending).
    void DrawCountyPicturesLater() { countyPicturesLate_ = true; }
    void DrawPendingCountyPictures();

    // The splash or About window while one is open.
    SplashWindow* Splash() const;
    // Opens the splash window: at start-up with its progress, later as the About window.
    SplashWindow* OpenSplash();

signals:
    // DisplayHelp and HideHelp were called.
    void HelpRequested(const QString& message, const QRectF& rect);
    void HelpHidden();
    void CountyPicturesChanged();
    // A screen's Close is about to run (cmdClose_Click, File > Load included), before anything else.
    void ScreenClosing();
    // A game has been loaded and replaces the one played; sent before the window returns home.
    void GameLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Any screen's Toggle Main Menu button (ToggleMainMenu); the index is not used.
    void cmdShowMainMenu_Click(int index);
    // File > Load and File > Save. Save is false when the player cancelled the dialog or the file could
    // not be written; a file that could not be written offers another one (the save dialog), until a
    // file is written or the player declines.
    void mnuLoad_Click();
    bool mnuSave_Click();

    // The main menu's mouse, from the menu box (button: 1 left, 2 right, 4 middle as a bit set).
    friend class MainMenuBox;
    void pctMainMenu_MouseMove(int button, int shift, float x, float y);
    void imgButtonDown_MouseMove(int index, int button, int shift, float x, float y);
    void imgButtonUp_MouseDown(int index, int button, int shift, float x, float y);
    // The button's action (also the release of a press that began on a pressed image).
    void imgButtonUp_MouseUp(int index, int button, int shift, float x, float y);

    // The exit question; true when the window may unload (No, or Yes with the game saved).
    bool Form_QueryUnload();
    // Shut-down: the ambient sound silenced, every event loop ended (those of open dialogs too, and
    // none runs again), then the county pictures and the private folder removed and the instance lock
    // released.
    void Form_Unload();
    // The File, Options and Help menus' entries. Options > Internet Setup and View High Scores show
    // their windows modally once their hooks are handed over; until then the two entries are greyed
    // out.
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuINetSetup_Click();
    void mnuViewHS_Click();

    // Any screen's Close button (CloseScreen); the index is not used.
    void cmdClose_Click(int index);
    // The cancel procedure of a screen (nothing for a place without one); a screen waiting to be built
    // is built first.
    void CancelScreen(int16_t place);
    // The screen's default and cancel buttons (Return and Escape, above).
    QPushButton* DefaultButton(int16_t place);
    QPushButton* CancelButton(int16_t place);
    void SetDefaultButton(int16_t place, QPushButton* button);
    void SetCancelButton(int16_t place, QPushButton* button);
    // Takes the six county pictures as they were just drawn (and written into the private folder,
    // where they are not read back).
    void SetCountyPictures(const std::array<QImage, 6>& drawn);

    void BuildMenus();
    void BuildPlaces();
    bool RunNewGame();
    void MenuAction(int index);
    void AdvanceTurnAction();
    void HideAllPlaces();
    void BuildScreen(int16_t place);
    void EndProgram();
    void ReleaseAtEnd();
    void Quit();
    void RemovePrivateFiles();

    GameState& game_;
    ShellServices services_;
    QWidget* client_ = nullptr;
    std::array<QWidget*, kPlaceCount> places_{};
    std::array<ScreenProcedures, kPlaceCount> procedures_{};
    struct PlaceButtons {
        QPointer<QPushButton> Default;
        QPointer<QPushButton> Cancel;
        QPointer<QPushButton> Close;
    };
    std::array<PlaceButtons, kPlaceCount> buttons_{};
    WarningFader* fader_ = nullptr;
    HomeScreen* home_ = nullptr;
    MainMenuBox* menu_ = nullptr;
    QActionGroup* voices_ = nullptr;
    ChartControlSet charts_{};
    std::array<QImage, 6> countyPictures_{};
    bool countyPicturesLate_ = false;
    bool countyPicturesPending_ = false;
    std::unique_ptr<ShellTurnHost> turnHost_;
    std::unique_ptr<LateScreens> late_;
    // The game as it was before the turn being played, kept from one turn to the next so that its
    // memory is not asked for again: a month that cannot be played is put back whole.
    std::unique_ptr<GameState> beforeTurn_;
    QPointer<SplashWindow> splash_;
    WindowHooks hooks_;
    int16_t currentPlace_ = 0;  // PlaceCode of the screen last opened or returned to
    int16_t speaking_ = 0;
    bool soundOn_ = false;  // the Sound entry's state: ticked by start-up's setting and the player
    QAction* mnuLoad_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuINetSetup_ = nullptr;
    QAction* mnuSound_ = nullptr;
    QAction* mnuVoicesFull_ = nullptr;
    QAction* mnuVoicesPartial_ = nullptr;
    QAction* mnuVoicesNone_ = nullptr;
    QAction* mnuViewHS_ = nullptr;
    QAction* mnuContents_ = nullptr;
    QAction* mnuIndex_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    bool unloaded_ = false;
    bool speechSetUpPending_ = false;
    std::vector<std::function<void()>> afterShown_;
    bool afterShownRun_ = false;
    // A bundled picture that could not be read: the player is told once the window is up.
    void TellMissingPicture(const QString& path);
};

}  // namespace gusherton
