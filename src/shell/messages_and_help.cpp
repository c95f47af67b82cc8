/*
 * Wires the main window's Sound, Voices and help menus, the speech engine's audio signals, the
 * home screen's progress chart and warning arrows, and every mouse event of the window's widgets
 * to the help balloon, the help viewer, speech and sound. The constructor makes all connections
 * once and installs an application-wide event filter, so screens built later are covered. That
 * filter matches each widget's object name against the help text rows, and sends releases on
 * numbered captions to their county boxes. Handlers held by the chart, the arrows and the window's
 * hooks keep a QPointer, so they do nothing once this object is gone.
 */
#include "shell/messages_and_help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <algorithm>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_qt.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "platform/speech_engine.h"
#include "shell/ambient_sounds.h"
#include "shell/help_texts.h"
#include "shell/home_screen.h"
#include "shell/main_window.h"
#include "shell/picture_button.h"
#include "shell/screen_controls.h"
#include "shell/start_up_settings.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/shared_rules.h"

namespace gusherton {
namespace {

// "TheLabel(72)" -> 72; -1 for any other name.
int CaptionIndex(const QString& name) {
    // Built once for every call; the anchors make names such as "TheLabel(7)x" give -1, while
    // "TheLabel(72)" captures "72".
    static const QRegularExpression pattern(QStringLiteral("^TheLabel\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The choices whose refused write has been said in this run: kept with the main window, which lives
// for the run, under this name.
const QString kRefusedSettingsSaid = QStringLiteral("refusedSettingsSaid");

// Parented to the window and found again by object name, so the set of said choices lasts as long
// as the window, whichever caller asks.
class RefusedSettingsSaid : public QObject {
public:
    explicit RefusedSettingsSaid(QObject* window) : QObject(window) { setObjectName(kRefusedSettingsSaid); }
    QSet<QString> Choices;
};

}  // namespace

void ShowRefusedSettingOnce(ScreenHost& host, const QString& choice) {
    QWidget& window = host.Window();
    // Only direct children are searched, which is where the constructor below puts the object.
    auto* said = dynamic_cast<RefusedSettingsSaid*>(
        window.findChild<QObject*>(kRefusedSettingsSaid, Qt::FindDirectChildrenOnly));
    if (said == nullptr) said = new RefusedSettingsSaid(&window);
    // With no dialog service nothing is recorded, so a later call made when a dialog exists still
    // says the message.
    if (said->Choices.contains(choice) || host.Services().Dialog == nullptr) return;
    said->Choices.insert(choice);
    host.Services().Dialog->MsgBox(
        QStringLiteral("%1 holds for this game, but it could not be kept for the next one: the settings could not "
                       "be written.")
            .arg(choice),
        MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Gusherton!"));
}

MessagesAndHelp::MessagesAndHelp(MainWindow& window, const Clock& clock, QString dataFolder)
    : QObject(&window), window_(window), dataFolder_(std::move(dataFolder)) {
    // The balloon lives in the parent of place 0 when there is one, and otherwise on the window
    // itself.
    QWidget* client = window.Place(0) != nullptr ? window.Place(0)->parentWidget() : &window;
    // The balloon asks the window for places and the current place at each use, so it follows
    // screen changes.
    balloon_ = std::make_unique<HelpBalloon>(
        client, clock, [this](int place) { return window_.Place(place); },
        [this] { return int(window_.CurrentPlace()); });
    connect(&window, &MainWindow::HelpRequested, this, [this](const QString& message, const QRectF& rect) {
        balloon_->DisplayHelp(message, rect.x(), rect.y(), rect.width(), rect.height());
    });
    connect(&window, &MainWindow::HelpHidden, balloon_.get(), &HelpBalloon::Close);

    connect(window.mnuSound(), &QAction::triggered, this, [this] { mnuSound_Click(); });
    connect(window.mnuVoicesFull(), &QAction::triggered, this, [this] { mnuVoices_Click(VoiceModeCode::Full); });
    connect(window.mnuVoicesPartial(), &QAction::triggered, this, [this] { mnuVoices_Click(VoiceModeCode::Partial); });
    connect(window.mnuVoicesNone(), &QAction::triggered, this, [this] { mnuVoices_Click(VoiceModeCode::None); });
    connect(window.mnuContents(), &QAction::triggered, this, [this] { mnuContents_Click(); });
    connect(window.mnuIndex(), &QAction::triggered, this, [this] { mnuIndex_Click(); });
    // Without a speech engine these handlers are never connected, so SetSpeaking is not set from
    // audio events.
    if (SpeechEngine* speech = window.Services().Speech) {
        connect(speech, &SpeechEngine::AudioStart, this, [this] { TextToSpeech1_AudioStart(); });
        connect(speech, &SpeechEngine::AudioStop, this, [this] { TextToSpeech1_AudioStop(); });
    }
    // The home screen's progress chart explains itself on a right click.
    if (window.Home() != nullptr && window.Home()->ProgressChartControl() != nullptr) {
        // The window may outlive this object (or be half torn down when this object goes with it), so the
        // handler checks that this object is still there rather than being taken off in the destructor.
        window.Home()->ProgressChartControl()->SetMouseUpHandler(
            [self = QPointer<MessagesAndHelp>(this)](const ChartMouseEvent& event) {
                // The chart may call this after this object is destroyed; the QPointer check turns
                // that call into nothing.
                if (self) self->MSChart8_MouseUp(event);
            });
    }
    // The warning arrows: each pair takes its arrow's presses and releases.
    for (int arrow = 1; arrow <= 2; ++arrow) {
        PictureButtonPair* pair = window.Home() != nullptr ? window.Home()->ArrowPair(arrow) : nullptr;
        if (pair == nullptr) continue;
        const QPointer<MessagesAndHelp> self(this);
        pair->SetMouseDownHandler([self, arrow](const PictureButtonMouse& mouse) {
            // OR-ing in the button just pressed makes sure the right-button test in
            // imgWarnArUp_MouseDown sees it, even if the held-buttons mask leaves it out.
            if (self) self->imgWarnArUp_MouseDown(arrow, mouse.Buttons | mouse.Button);
        });
        pair->SetMouseUpHandler([self, arrow](const PictureButtonMouse& mouse) {
            if (self) self->imgWarnArUp_MouseUp(arrow, mouse.Button);
        });
    }
    // Right clicks on any control of the window, the screens installed later included.
    qApp->installEventFilter(this);
}

WindowHooks MessagesAndHelp::Hooks() {
    const QPointer<MessagesAndHelp> self(this);
    return {
        .PlayMessages =
            [self] {
                // A call after this object is gone does nothing, and SpeakConfirmation then
                // reports false.
                if (self) self->PlayMessages();
            },
        .SpeakConfirmation = [self](std::string_view sentence) { return self && self->SpeakConfirmation(sentence); }};
}

void MessagesAndHelp::MSChart8_MouseUp(const ChartMouseEvent& event) {
    // The new balloon replaces one that is open; nothing closes it first.
    if ((event.Button & kMouseRight) != 0) {
        // Only the right button shows help; other releases on the chart are ignored here.
        window_.DisplayHelp(kProgressChartHelp, kProgressChartHelpX, kProgressChartHelpY, kProgressChartHelpWidth,
                            kProgressChartHelpHeight);
    }
}

MessagesAndHelp::~MessagesAndHelp() {
    // qApp can already be destroyed at the end of the run, so it is checked before the filter is
    // removed. The viewer has no parent and is deleted here.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    if (viewer_) delete viewer_;
}

// --- Speech and sound ---------------------------------------------------------------------------------

void MessagesAndHelp::PlayMessages() {
    SpeechEngine* speech = window_.Services().Speech;
    if (speech == nullptr) return;
    if (!splitItemsRead_) {  // read once: the list does not change while the program runs
        splitItems_ = ReadSpeechSplitItems(QDir(dataFolder_).filePath(QStringLiteral("dat1.dat")).toStdString());
        splitItemsRead_ = true;
    }
    // A refused text has already set the game's voice mode to None; this moves the menu tick to
    // match.
    if (!gusherton::PlayMessages(window_.GameToChange(), *speech, splitItems_)) window_.TickVoices(VoiceModeCode::None);
}

bool MessagesAndHelp::SpeakConfirmation(std::string_view sentence) {
    // SetUpSpeech works only while the set-up is still pending, so a confirmation spoken before
    // the window's first paint sets the engine up first.
    window_.SetUpSpeech();
    const GameState& game = window_.Game();
    SpeechEngine* speech = window_.Services().Speech;
    if (game.VoiceMode != VoiceModeCode::Full || speech == nullptr) return false;
    // The silence plays synchronously, to its end, before the sentence is queued.
    if (window_.Services().Sound != nullptr) window_.Services().Sound->Play(kSilenceSound, SoundMode::Sync);
    if (speech->Speak(QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size())))) return true;
    // A refused sentence switches the voices off, as PlayMessages does for the turn's messages.
    window_.SwitchVoicesOff();
    return false;
}

void MessagesAndHelp::TextToSpeech1_AudioStart() { window_.SetSpeaking(true); }

void MessagesAndHelp::TextToSpeech1_AudioStop() {
    // The ambient loop comes back only when sound is on and the screen has a loop; the speaking
    // flag is cleared after it starts.
    const QString loop = LoopAfterSpeech(window_.CurrentPlace(), window_.SoundOn());
    if (!loop.isEmpty() && window_.Services().Sound != nullptr) window_.Services().Sound->Play(loop, SoundMode::Loop);
    window_.SetSpeaking(false);
}

void MessagesAndHelp::mnuSound_Click() {
    // The entry ticks itself when chosen: it now shows the new state.
    const bool on = window_.SoundOn();
    // A failed write keeps the new choice for this run and tells the player once.
    if (window_.Services().Settings != nullptr &&
        !window_.Services().Settings->SaveSetting(kSoundKey, SoundSettingValue(on)))
        ShowRefusedSettingOnce(window_, kSoundChoice);
    // While the engine speaks nothing plays here; the loop comes back at AudioStop.
    const SoundToPlay sound = SoundMenuSound(on, window_.CurrentPlace(), window_.Speaking());
    if (!sound.File.isEmpty() && window_.Services().Sound != nullptr)
        window_.Services().Sound->Play(sound.File, sound.Mode);
}

void MessagesAndHelp::mnuVoices_Click(int16_t voiceMode) {
    window_.TickVoices(voiceMode);
    SetVoiceMode(window_.GameToChange(), voiceMode);
    // The engine is stopped only when Speaking() reads -1, so that speech queued under the old
    // mode does not go on.
    if (window_.Speaking() == -1 && window_.Services().Speech != nullptr) window_.Services().Speech->Stop();
}

HelpViewer& MessagesAndHelp::OpenViewer() {
    if (!viewer_) {
        // Placed only when first created, so later openings keep wherever the player moved the
        // viewer.
        viewer_ = new HelpViewer(dataFolder_);
        // The guide first opens over the middle of the game's window, kept on its screen.
        QRect place(QPoint(0, 0), viewer_->size());
        place.moveCenter(window_.frameGeometry().center());
        if (const QScreen* screen = window_.screen()) {
            const QRect room = screen->availableGeometry();
            // With a room 1024 wide at left 0 and a viewer 600 wide, lastLeft is 424, and a
            // centred left of 500 is clamped to 424. When the viewer is wider than the room, the
            // max keeps lastLeft at room.left, so the clamp's lower bound never passes its upper
            // one.
            const int lastLeft = std::max(room.left(), room.left() + room.width() - place.width());
            const int lastTop = std::max(room.top(), room.top() + room.height() - place.height());
            place.moveLeft(std::clamp(place.left(), room.left(), lastLeft));
            place.moveTop(std::clamp(place.top(), room.top(), lastTop));
        }
        viewer_->move(place.topLeft());
    }
    return *viewer_;
}

void MessagesAndHelp::mnuContents_Click() { OpenViewer().ShowContents(); }

void MessagesAndHelp::mnuIndex_Click() { OpenViewer().ShowIndex(); }

// --- Warning arrows -----------------------------------------------------------------------------------

void MessagesAndHelp::imgWarnArUp_MouseDown(int arrow, Qt::MouseButtons buttons) {
    window_.HideHelp();
    // The arrow shows pressed only when there are warnings to browse and the right button is not
    // involved.
    if (window_.Game().WarningCount != 0 && !(buttons & Qt::RightButton)) {
        if (PictureButtonPair* pair = window_.Home()->ArrowPair(arrow)) pair->ShowPressed(true);
    }
}

void MessagesAndHelp::imgWarnArUp_MouseUp(int arrow, Qt::MouseButton button) {
    // A right release shows the arrow's help and does not browse.
    if (button == Qt::RightButton) {
        window_.DisplayHelp(arrow == 1 ? kPreviousArrowHelp : kNextArrowHelp, kArrowHelpX, kArrowHelpY, kArrowHelpWidth,
                            kArrowHelpHeight);
        return;
    }
    if (PictureButtonPair* pair = window_.Home()->ArrowPair(arrow)) pair->ShowPressed(false);
    const GameState& game = window_.Game();
    const WarningBrowse browse =
        BrowseWarnings(window_.GameToChange(), arrow == 1 ? BrowseDirection::Previous : BrowseDirection::Next);
    // When browsing cannot move, the shown warning and the arrow pictures are left as they are.
    if (!browse.Moved) return;
    window_.Home()->MainWarning()->setText(QString::fromStdString(game.Warnings[game.CurrentWarning]));
    window_.Home()->LoadArrowPictures(browse.Arrows);
}

// --- Right-click help ---------------------------------------------------------------------------------

void MessagesAndHelp::ShowRow(const HelpTextRow& row) {
    // The row's text is read as Latin-1, and its position and size are converted to float for
    // DisplayHelp.
    window_.DisplayHelp(QString::fromLatin1(row.Text), static_cast<float>(row.X), static_cast<float>(row.Y),
                        static_cast<float>(row.Width), static_cast<float>(row.Height));
}

void MessagesAndHelp::TheLabel_MouseUp(int index, QWidget* caption, QMouseEvent* event) {
    // Any release on a caption first closes an open balloon.
    window_.HideHelp();
    if (event->button() == Qt::RightButton) {
        if (const HelpTextRow* row = FindHelpText(CaptionName(index))) ShowRow(*row);
        return;
    }
    const int box = CountyBoxOfCaption(index);
    // A negative box means the caption belongs to no county box, so a left or middle click there
    // does nothing.
    if (box < 0) return;
    // A left or middle click on a caption inside a county box acts as a click on the box itself.
    QWidget* county = window_.CountyBox(box);
    if (county == nullptr) return;
    // The position is mapped from caption coordinates into the county box, so the box sees the
    // point where the player clicked.
    const QPointF at =
        caption != nullptr ? QPointF(caption->mapTo(county, event->position().toPoint())) : event->position();
    QMouseEvent forwarded(QEvent::MouseButtonRelease, at, county->mapToGlobal(at), event->button(), event->buttons(),
                          event->modifiers());
    // sendEvent delivers the forwarded release at once, before this handler returns.
    QApplication::sendEvent(county, &forwarded);
}

bool MessagesAndHelp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only presses, releases and moves are used; every other event passes straight through.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of other top-level windows, such as the help viewer and dialogs, are not handled.
    if (widget == nullptr || widget->window() != &window_) return QObject::eventFilter(watched, event);
    // The cast is sound because the type was checked above to be a press, release or move.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QString name = widget->objectName();

    const int caption = CaptionIndex(name);
    if (caption >= 0) {
        // Caption widgets act only on release and are never looked up in the help table.
        if (type == QEvent::MouseButtonRelease) TheLabel_MouseUp(caption, widget, mouse);
        return QObject::eventFilter(watched, event);
    }

    const HelpTextRow* row = FindHelpText(name);
    if (row == nullptr) return QObject::eventFilter(watched, event);
    // Each row names the mouse event that shows its help; for Caption and Option rows a release of
    // any button closes the balloon, and a right release then opens the row's help.
    switch (row->Event) {
        case HelpEvent::RightUp:
            if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) ShowRow(*row);
            break;
        case HelpEvent::RightMove:
            if (type == QEvent::MouseMove && (mouse->buttons() & Qt::RightButton)) ShowRow(*row);
            break;
        case HelpEvent::AnyUp:
            if (type == QEvent::MouseButtonRelease) ShowRow(*row);
            break;
        case HelpEvent::AnyDown:
            if (type == QEvent::MouseButtonPress) ShowRow(*row);
            break;
        case HelpEvent::Caption:
        case HelpEvent::Option:
            if (type == QEvent::MouseButtonRelease) {
                window_.HideHelp();
                if (mouse->button() == Qt::RightButton) ShowRow(*row);
            }
            break;
    }
    // The filter never consumes an event, so each widget still gets its own mouse handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace gusherton
