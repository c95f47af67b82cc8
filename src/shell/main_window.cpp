/*
 * The main window: it owns the menu bar, the client area with its places (home in place 0), the
 * main menu box and the chart registry. Screens come in through InstallScreen. Every access to a
 * place through Place, Cancel, Refresh or the Return and Escape buttons first asks LateScreens to
 * build it, so a screen still waiting appears the first time it is used. The parts built elsewhere
 * connect through hooks given to AddHooks; each hook is optional, and without it the feature is
 * disabled or skipped. Work that may throw runs under Guarded, which turns the exception into a
 * message box.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <exception>
#include <new>

#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "platform/dialogs.h"
#include "platform/missing_pictures.h"
#include "platform/native_path.h"
#include "platform/speech_engine.h"
#include "platform/window_frames.h"
#include "shell/home_screen.h"
#include "shell/late_screens.h"
#include "shell/main_menu.h"
#include "shell/private_folder.h"
#include "shell/screen_keys.h"
#include "shell/shell_hosts.h"
#include "shell/splash_window.h"
#include "shell/warning_fader.h"
#include "state/bmp_writer.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/shared_rules.h"

namespace gusherton {

MainWindow::MainWindow(GameState& game, ShellServices services, QWidget* parent)
    : QMainWindow(parent, kFixedWindowFrame),
      game_(game),
      services_(std::move(services)),
      turnHost_(std::make_unique<ShellTurnHost>(*this)),
      late_(std::make_unique<LateScreens>(LateScreens::Window{
          .PutPage = [this](int16_t place, QWidget* page) { InstallScreen(place, page, ScreenProcedures{}); },
          .PageAt = [this](int16_t place) { return places_[static_cast<std::size_t>(place)]; },
          .RegisterChart = [this](int number, ChartControl* chart) { RegisterChart(number, chart); }})) {
    setObjectName(QStringLiteral("frmMain"));
    // The first bundled picture of the run that cannot be read is told to the player, from the event
    // loop (a picture may be read while a widget paints).
    ListenForMissingPictures([this](const QString& path) {
        QMetaObject::invokeMethod(
            this, [this, path] { TellMissingPicture(path); }, Qt::QueuedConnection);
    });
    fader_ = new WarningFader(this);
    setWindowTitle(QStringLiteral("Gusherton!"));
    BuildMenus();
    BuildPlaces();
    // The client area is fixed; the window is as large as it and the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Return on a focused button and Alt with the shown screen's letters.
    new ScreenKeys(*this, [this]() -> QWidget* {
        // The first shown place in index order, the home place first, is the screen whose keys
        // count.
        for (QWidget* place : places_) {
            if (place != nullptr && !place->isHidden()) return place;
        }
        return nullptr;
    });
}

MainWindow::~MainWindow() {
    // Replaces the listener with an empty one, because the old one captures this window.
    ListenForMissingPictures({});
    // The splash window is deleted only if it still exists.
    if (splash_) delete splash_.data();
    ReleaseAtEnd();
}

void MainWindow::BuildMenus() {
    // Each action gets an objectName by which it can be found.
    const auto addAction = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuLoad_ = addAction(file, QStringLiteral("mnuLoad"), QStringLiteral("&Load Game..."));
    mnuSave_ = addAction(file, QStringLiteral("mnuSave"), QStringLiteral("&Save Game"));
    file->addSeparator();
    mnuExit_ = addAction(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuINetSetup_ = addAction(options, QStringLiteral("mnuINetSetup"), QStringLiteral("&Internet Setup..."));
    mnuSound_ = addAction(options, QStringLiteral("mnuSound"), QStringLiteral("&Sound"));
    mnuSound_->setCheckable(true);
    // Sound on or off is held here; the entry's tick shows it, and choosing the entry (or start-up
    // ticking it by the setting) changes it.
    connect(mnuSound_, &QAction::toggled, this, [this](bool on) { soundOn_ = on; });
    QMenu* voices = options->addMenu(QStringLiteral("V&oices"));
    voices->setObjectName(QStringLiteral("mnuVoices"));
    // An exclusive group: checking one voice entry unchecks the others.
    voices_ = new QActionGroup(this);
    voices_->setExclusive(true);
    mnuVoicesFull_ = addAction(voices, QStringLiteral("mnuVoicesFull"), QStringLiteral("&Full"));
    mnuVoicesPartial_ = addAction(voices, QStringLiteral("mnuVoicesPartial"), QStringLiteral("&Partial"));
    mnuVoicesNone_ = addAction(voices, QStringLiteral("mnuVoicesNone"), QStringLiteral("&None"));
    for (QAction* action : {mnuVoicesFull_, mnuVoicesPartial_, mnuVoicesNone_}) {
        action->setCheckable(true);
        voices_->addAction(action);
    }
    mnuViewHS_ = addAction(options, QStringLiteral("mnuViewHS"), QStringLiteral("&View High Scores"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents_ = addAction(help, QStringLiteral("mnuContents"), QStringLiteral("&Contents"));
    mnuIndex_ = addAction(help, QStringLiteral("mnuIndex"), QStringLiteral("&Index"));
    help->addSeparator();
    mnuAbout_ = addAction(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Gusherton..."));

    connect(mnuLoad_, &QAction::triggered, this, [this] { mnuLoad_Click(); });
    connect(mnuSave_, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuExit_, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuAbout_, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    connect(mnuINetSetup_, &QAction::triggered, this, [this] { mnuINetSetup_Click(); });
    connect(mnuViewHS_, &QAction::triggered, this, [this] { mnuViewHS_Click(); });
    // Both entries stay disabled until AddHooks supplies their hooks.
    mnuINetSetup_->setEnabled(false);
    mnuViewHS_->setEnabled(false);
}

void MainWindow::AddHooks(WindowHooks hooks) {
    // Only the hooks given are taken: an empty hook in `hooks` leaves the one already held, so
    // several callers can add hooks in turn.
    auto take = [](auto& mine, auto& given) {
        if (given) mine = std::move(given);
    };
    take(hooks_.OpenEndGameWindow, hooks.OpenEndGameWindow);
    take(hooks_.OpenHighScores, hooks.OpenHighScores);
    take(hooks_.OpenInternetSetup, hooks.OpenInternetSetup);
    take(hooks_.PlayMessages, hooks.PlayMessages);
    take(hooks_.SpeakConfirmation, hooks.SpeakConfirmation);
    take(hooks_.StartGraphSetReview, hooks.StartGraphSetReview);
    take(hooks_.CountyBox, hooks.CountyBox);
    // Set again on every call from the hooks now held.
    mnuINetSetup_->setEnabled(static_cast<bool>(hooks_.OpenInternetSetup));
    mnuViewHS_->setEnabled(static_cast<bool>(hooks_.OpenHighScores));
    if (!hooks.ChartRegistered) return;
    hooks_.ChartRegistered = std::move(hooks.ChartRegistered);
    // The new handler is caught up on the charts registered before it, numbers 1 upward;
    // RegisterChart then calls it for later ones.
    for (int number = 1; number < static_cast<int>(charts_.size()); ++number) {
        if (ChartControl* chart = charts_[static_cast<std::size_t>(number)]) hooks_.ChartRegistered(number, chart);
    }
}

void MainWindow::mnuINetSetup_Click() {
    if (hooks_.OpenInternetSetup) hooks_.OpenInternetSetup();
}

void MainWindow::mnuViewHS_Click() {
    if (hooks_.OpenHighScores) hooks_.OpenHighScores();
}

void MainWindow::BuildPlaces() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmMainClient"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);
    home_ = new HomeScreen(client_);
    home_->move(0, 0);
    places_[0] = home_;
    // The home place has no Cancel; its Refresh redraws the main screen.
    procedures_[0].Refresh = [this] { UpdateMainScreen(); };
    // The home screen's progress chart is registered as chart 8.
    RegisterChart(8, home_->ProgressChartControl());
    // Places 1..9 stay empty until InstallScreens puts the screens in.
    menu_ = new MainMenuBox(*this, client_);
    // Raised over the home screen so the menu lies on top; InstallScreen raises it again after
    // each screen.
    menu_->raise();
}

// --- Screens ----------------------------------------------------------------------------------------

QWidget* MainWindow::Place(int place) {
    if (place < 0 || place >= kPlaceCount) return nullptr;
    BuildScreen(static_cast<int16_t>(place));
    return places_[static_cast<std::size_t>(place)];
}

void MainWindow::InstallScreen(int16_t place, QWidget* screen, ScreenProcedures procedures) {
    // Place 0, the home screen, cannot be replaced, and a null screen is ignored.
    if (place < 1 || place >= kPlaceCount || screen == nullptr) return;
    QWidget*& slot = places_[static_cast<std::size_t>(place)];
    const bool shown = slot != nullptr && !slot->isHidden();
    if (slot != nullptr && slot != screen) {
        // The new screen takes the page's place in the stacking order too.
        screen->setParent(client_);
        screen->stackUnder(slot);
        // The old page loses its name before deleteLater, so a lookup of pctPlaces(n) finds only
        // the new screen while the page lingers.
        slot->setObjectName(QString());
        slot->hide();
        slot->deleteLater();
    }
    screen->setParent(client_);
    screen->setObjectName(QStringLiteral("pctPlaces(%1)").arg(place));
    screen->setGeometry(0, 0, kClientWidth, kClientHeight);
    screen->setVisible(shown);
    slot = screen;
    // The procedures are replaced, empty ones included.
    procedures_[static_cast<std::size_t>(place)] = std::move(procedures);
    // Clears any builder still waiting for this place, so Build never runs over a screen installed
    // directly.
    late_->Installed(place);
    menu_->raise();
}

void MainWindow::BuildScreen(int16_t place) { late_->Build(place); }

void MainWindow::BuildLateScreens() { late_->BuildAll(); }

void MainWindow::CancelScreen(int16_t place) {
    // The screen is left, or the month ends on it: no warning of it stays for later.
    fader_->EndFade();
    if (place < 0 || place >= kPlaceCount) return;
    BuildScreen(place);
    const auto& cancel = procedures_[static_cast<std::size_t>(place)].Cancel;
    if (cancel) cancel();
}

void MainWindow::RefreshScreen(int16_t place) {
    if (place < 0 || place >= kPlaceCount) return;
    BuildScreen(place);
    const auto& refresh = procedures_[static_cast<std::size_t>(place)].Refresh;
    // A refresh that throws shows the kFiguresNotShown message through Guarded instead of leaving
    // the event loop.
    if (refresh) Guarded(kFiguresNotShown, refresh);
}

QString FailureReason(const std::exception& error) {
    // Running out of memory gets its own text; every other std::exception is reported as a figure
    // too large, with its what() text appended.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return QStringLiteral("there is not enough memory");
    return QStringLiteral("a figure is beyond what the game's numbers can hold (%1)")
        .arg(QString::fromLocal8Bit(error.what()));
}

bool MainWindow::Guarded(std::string_view failed, const std::function<void()>& work) {
    QString reason;
    try {
        work();
        return true;
    } catch (const std::exception& error) { reason = FailureReason(error); }
    // Only std::exception is caught above; without a dialog service the failure is silent, and
    // only the false result tells of it.
    if (services_.Dialog != nullptr) {
        services_.Dialog->MsgBox(
            QStringLiteral("%1: %2. The game is as it was before.")
                .arg(QString::fromUtf8(failed.data(), static_cast<qsizetype>(failed.size())), reason),
            MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Gusherton!"));
    }
    return false;
}

void MainWindow::SwitchToScreen(int16_t place) {
    if (place < 0 || place >= kPlaceCount) return;
    // Switching to the place already current just shows it again.
    QWidget* from = places_[static_cast<std::size_t>(currentPlace_)];
    QWidget* to = Place(place);
    if (from != nullptr && from != to) from->hide();
    if (to != nullptr) to->show();
    currentPlace_ = place;
}

void MainWindow::ShowScreenAlone(int16_t place) {
    if (place < 0 || place >= kPlaceCount) return;
    // currentPlace_ is not changed here.
    HideAllPlaces();
    if (QWidget* screen = Place(place)) screen->show();
}

void MainWindow::ShowScreenOnTop(int16_t place) {
    // Place gives null for a place out of range, and then nothing is shown.
    if (QWidget* screen = Place(place)) {
        screen->raise();
        screen->show();
    }
}

void MainWindow::ShowHome() {
    menu_->show();
    home_->show();
}

void MainWindow::RegisterChart(int number, ChartControl* chart) {
    // Numbers outside 1..size-1 are ignored; registering again under a number replaces the chart
    // and runs the handler again for it.
    if (number < 1 || number >= static_cast<int>(charts_.size())) return;
    charts_[static_cast<std::size_t>(number)] = chart;
    // A null chart clears the number without calling the handler.
    if (hooks_.ChartRegistered && chart != nullptr) hooks_.ChartRegistered(number, chart);
}

void MainWindow::UpdateMainScreen() {
    Guarded(kFiguresNotShown, [this] { home_->UpdateMainScreen(game_); });
}

// --- Return and Escape ------------------------------------------------------------------------------

namespace {
bool IsScreenPlace(int16_t place) { return place >= 1 && place < kPlaceCount; }
}  // namespace

void MainWindow::SetDefaultButton(int16_t place, QPushButton* button) {
    // Place 0 has no buttons, so calls for it are ignored.
    if (IsScreenPlace(place)) buttons_[static_cast<std::size_t>(place)].Default = button;
}

void MainWindow::SetCancelButton(int16_t place, QPushButton* button) {
    if (IsScreenPlace(place)) buttons_[static_cast<std::size_t>(place)].Cancel = button;
}

QPushButton* MainWindow::DefaultButton(int16_t place) {
    BuildScreen(place);
    // The place is built first, because its builder sets these buttons.
    return IsScreenPlace(place) ? buttons_[static_cast<std::size_t>(place)].Default.data() : nullptr;
}

QPushButton* MainWindow::CancelButton(int16_t place) {
    BuildScreen(place);
    return IsScreenPlace(place) ? buttons_[static_cast<std::size_t>(place)].Cancel.data() : nullptr;
}

void MainWindow::SetCloseButton(int16_t place, QPushButton* close) {
    if (!IsScreenPlace(place)) return;
    buttons_[static_cast<std::size_t>(place)].Close = close;
    // Close also serves as Cancel, so Escape clicks Close until an operation sets its own Cancel.
    buttons_[static_cast<std::size_t>(place)].Cancel = close;
}

void MainWindow::OpenOperationButtons(int16_t place, QPushButton* ok, QPushButton* cancel) {
    SetDefaultButton(place, ok);
    SetCancelButton(place, cancel);
}

void MainWindow::CloseOperationButtons(int16_t place) {
    if (!IsScreenPlace(place)) return;
    PlaceButtons& buttons = buttons_[static_cast<std::size_t>(place)];
    buttons.Default = nullptr;
    // After an operation, Escape goes back to the Close button and Return to nothing.
    buttons.Cancel = buttons.Close;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    // Only Return and plain Escape are handled here; other keys, and Escape with modifiers, go to
    // QMainWindow.
    if (IsReturnKey(*event)) {
        button = DefaultButton(currentPlace_);
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        button = CancelButton(currentPlace_);
    } else {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Only the shown screen's own buttons, and only enabled ones.
    const QWidget* screen = Place(currentPlace_);
    // A button set for the place does not fire if it is hidden within the screen, disabled, or no
    // longer inside it; the key then goes on to QMainWindow.
    if (button != nullptr && screen != nullptr && screen->isVisible() && screen->isAncestorOf(button) &&
        button->isVisibleTo(screen) && button->isEnabled()) {
        event->accept();
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// --- Warnings that fade -----------------------------------------------------------------------------

void MainWindow::ShowFadingWarning(QLabel* label, const QString& text, int32_t colour) {
    fader_->ShowWarning(label, text, colour);
}

void MainWindow::DropFadingWarning(QLabel* label) { fader_->DropWarning(label); }

// --- Sounds, speech and the help balloon ------------------------------------------------------------

bool MainWindow::SoundOn() const { return soundOn_; }

void MainWindow::PlaySoundIfQuiet(const QString& fileName, SoundMode mode) {
    // No sound while a voice speaks, or without a sound service.
    if (SoundOn() && Speaking() == 0 && services_.Sound != nullptr) services_.Sound->Play(fileName, mode);
}

void MainWindow::TickVoices(int16_t voiceMode) {
    mnuVoicesFull_->setChecked(voiceMode == VoiceModeCode::Full);
    mnuVoicesPartial_->setChecked(voiceMode == VoiceModeCode::Partial);
    // Any mode other than Full and Partial ticks None.
    mnuVoicesNone_->setChecked(voiceMode != VoiceModeCode::Full && voiceMode != VoiceModeCode::Partial);
}

void MainWindow::SwitchVoicesOff() {
    // The game's setting and the menu tick change together.
    SetVoiceMode(game_, VoiceModeCode::None);
    TickVoices(VoiceModeCode::None);
}

void MainWindow::PlayMessages() {
    // Speech is set up before each playing of the messages.
    SetUpSpeech();
    if (hooks_.PlayMessages) hooks_.PlayMessages();
}

void MainWindow::DisplayHelp(const QString& message, float x, float y, float width, float height) {
    // Only emits the signal; whatever shows the balloon listens to HelpRequested.
    emit HelpRequested(message, QRectF(x, y, width, height));
}

void MainWindow::HideHelp() { emit HelpHidden(); }

// --- Other windows ----------------------------------------------------------------------------------

SplashWindow* MainWindow::Splash() const { return splash_.data(); }

SplashWindow* MainWindow::OpenSplash() {
    // At most one splash window at a time; a second call returns the one already open.
    if (splash_) return splash_;
    splash_ = new SplashWindow(*this, *services_.Screen);
    splash_->Form_Load();
    return splash_;
}

void MainWindow::mnuAbout_Click() { OpenSplash(); }

void MainWindow::StartGraphSetReview(int markedCount) {
    // Every late screen is built first, so the graph screen has added its hook before it is
    // called.
    BuildLateScreens();
    if (hooks_.StartGraphSetReview) hooks_.StartGraphSetReview(markedCount);
}

void MainWindow::OpenEndGameWindow() {
    // Load is disabled and every waiting screen is built before the window hides.
    if (mnuLoad_ != nullptr) mnuLoad_->setEnabled(false);
    BuildLateScreens();
    hide();
    // One end of the game a game: once it has begun, the end-of-game window is only brought back,
    // as it was.
    if (GameHasEnded(game_)) {
        if (hooks_.OpenEndGameWindow) hooks_.OpenEndGameWindow();
        return;
    }
    bool opened = false;
    QString failure;
    if (hooks_.OpenEndGameWindow) {
        // The end-of-game window takes what goes wrong in it to the high-score window itself; this is
        // the last resort, for what even that could not take.
        try {
            hooks_.OpenEndGameWindow();
            opened = true;
        } catch (const std::exception& error) { failure = FailureReason(error); } catch (...) {
            // Exceptions of any kind are caught, so the game is still ended below.
            failure = QStringLiteral("an unknown error");
        }
    }
    // The end-of-game part has marked the game ended as it opened its window; without one, or when it
    // failed, the game has ended all the same.
    EndTheGame(game_);
    if (!failure.isEmpty() && services_.Dialog != nullptr) {
        services_.Dialog->MsgBox(
            QStringLiteral("The end of the game cannot be shown: %1. Gusherton ends now.").arg(failure),
            MsgBoxButtons::Ok, MsgBoxIcon::Critical, QStringLiteral("Gusherton!"));
    }
    // Without an end-of-game window nothing could bring the hidden main window back: the game ends
    // here, as it ends after the high-score window.
    if (!opened) EndProgramAtOnce();
}

// --- County pictures --------------------------------------------------------------------------------

QImage MainWindow::CountyPicture(int box) const {
    // Boxes 0..5 hold counties 1..6; any other box gives a null image.
    return box >= 0 && box < 6 ? countyPictures_[static_cast<std::size_t>(box)] : QImage();
}

void MainWindow::SetCountyPictures(const std::array<QImage, 6>& drawn) {
    countyPictures_ = drawn;
    // Listeners such as the county overview redraw on this signal.
    emit CountyPicturesChanged();
}

void MainWindow::DrawPendingCountyPictures() {
    // Draws only when a redraw was put off and has not been done since.
    if (countyPicturesPending_) RedrawCountyPictures();
}

void MainWindow::RedrawCountyPictures() {
    // Cleared first, so a later DrawPendingCountyPictures does nothing after this redraw.
    countyPicturesPending_ = false;
    std::array<QImage, 6> drawn{};
    // Counties 1..6 of game_.Counties go to boxes 0..5: county 3 lands in box 2 and is written to
    // CountyPicturePath(3).
    for (int c = 1; c <= 6; ++c) {
        // Without a plots service each county gets a blank picture twice the map's width and
        // height.
        const PixelImage picture = services_.Plots != nullptr ? DrawCountyPicture(*services_.Plots, game_.Counties[c])
                                                              : PixelImage(kMapWidth * 2, kMapHeight * 2);
        drawn[static_cast<std::size_t>(c - 1)] = ToQImage(picture);
        const QString path = services_.Folder != nullptr ? services_.Folder->CountyPicturePath(c) : QString();
        // The file is written only when the folder gives a path, as a BMP of the same pixels the
        // box shows.
        if (!path.isEmpty()) WriteFileReplacing(NativePath(path), EncodeBmp(picture));
    }
    SetCountyPictures(drawn);
}

void MainWindow::RemovePrivateFiles() {
    // Without a folder service nothing is removed.
    if (services_.Folder == nullptr) return;
    services_.Folder->RemoveCountyPictures();
    services_.Folder->Remove();
}

void MainWindow::Quit() {
    // A Quit service, when one is given, takes the place of the exit below.
    if (services_.Quit) {
        services_.Quit();
    } else {
        // Not quit(): that one asks every window to close first, and a window that refuses (the
        // end-of-game windows lead on to the next one instead) would cancel the end.
        QCoreApplication::exit(0);
    }
}

}  // namespace gusherton
