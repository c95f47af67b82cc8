// A seeded random player on the whole program's window: the main window with every screen, the
// turn's messages and help balloons, the end of the game and the high scores, the Internet setup,
// real message boxes, prompts and modal windows, all wired as the program wires them, on fake sound,
// speech, settings and transfer. It clicks controls of the window on top at random points (the left
// button mostly, the right one for help), presses the main menu's buttons, types digits, letters,
// Return, Escape, Tab and Alt with letters, and answers the file dialogs with files of its own.
// After every action either a window of the program is shown or the program has ended, and Qt has
// warned of nothing. A run that ends (sold out, exited) is followed by another with the next seed
// until the actions are spent. A failure names the seed and the last actions.
#include <sys/stat.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <random>

#include "app/program.h"
#include "endgame/end_game_window.h"
#include "endgame/end_of_game.h"
#include "fakes/fake_services.h"
#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
#include "platform/qt_dialogs.h"
#include "shell/help_balloon.h"
#include "shell/late_screens.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "state/game_state.h"

using namespace gusherton;

namespace {

constexpr int kActions = 2000;
constexpr std::uint64_t kFirstSeed = 20261216;
// The longest a press or an animation may take to end, in milliseconds of real time: an animated
// click takes 100 ms, an animation on the game's clock a few hundred short turns of the loop, both far
// within it on the slowest build.
constexpr qint64 kLongestWaitMs = 60000;

// What Qt said while the player played.
QStringList& Warnings() {
    static QStringList warnings;
    return warnings;
}

QtMessageHandler previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform says what it cannot do (raise a window, grab the keyboard): not ours.
    const bool platformLimit = message.startsWith(QLatin1String("This plugin does not support"));
    if (type != QtDebugMsg && type != QtInfoMsg && !platformLimit) Warnings().append(message);
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

// The file dialogs, answered by the player: cancelled, or one of a few files of the folder the run
// works in (among them one that is not a save file, a named pipe and one that is missing).
class PlayersFileDialogs final : public Dialogs {
public:
    PlayersFileDialogs(QWidget* parent, std::mt19937_64& random, const QString& folder)
        : real_(parent), random_(random), folder_(folder) {
        QFile junk(folder_ + QStringLiteral("/junk.sav"));
        if (junk.open(QIODevice::WriteOnly)) junk.write("not a game at all");
        ::mkfifo(QFile::encodeName(folder_ + QStringLiteral("/pipe.sav")).constData(), 0600);
    }
    MsgBoxResult MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) override {
        return real_.MsgBox(text, buttons, icon, title);
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        return real_.InputBox(prompt, title, defaultText);
    }
    std::optional<QString> ShowOpen(const FileDialogRequest&) override {
        return Pick({QStringLiteral("game1.sav"), QStringLiteral("game2.sav"), QStringLiteral("junk.sav"),
                     QStringLiteral("pipe.sav"), QStringLiteral("missing.sav")});
    }
    std::optional<QString> ShowSave(const FileDialogRequest&) override {
        return Pick({QStringLiteral("game1.sav"), QStringLiteral("game2.sav")});
    }
    QtDialogs& Real() { return real_; }

private:
    std::optional<QString> Pick(const QStringList& names) {
        const auto choice = static_cast<qsizetype>(random_() % static_cast<std::uint64_t>(names.size() + 1));
        if (choice == names.size()) return std::nullopt;  // cancelled
        // Named as in the folder the run works in: a message that names the file reads the same in
        // every run (the temporary folder's name does not).
        return names[choice];
    }

    QtDialogs real_;
    std::mt19937_64& random_;
    QString folder_;
};

// The program as main() composes it, on fakes but for the dialogs, without the quit signals.
struct ProgramOnFakes {
    explicit ProgramOnFakes(std::mt19937_64& random, const QString& folder)
        : game(GameState::Create()), dialogs(nullptr, random, folder) {
        ProgramServices services = fakes.ForProgram(&transfer);
        services.Shell.Dialog = &dialogs;
        // The program's own end: every event loop ends, the nested ones too.
        services.Shell.Quit = [this] {
            ended = true;
            QCoreApplication::exit(0);
        };
        services.WindowBuilt = [this](QWidget& main) { dialogs.Real().SetParent(&main); };
        program = ComposeProgram(*game, std::move(services), {.QuitSignals = false});
        window = &program->Window();
    }
    bool Start() {
        if (!program->Start()) return false;
        messages = program->Messages();
        endOfGame = program->EndGame();
        return true;
    }

    FakeShellServices fakes;
    FakeClock& clock = fakes.Clock;
    std::unique_ptr<GameState> game;
    PlayersFileDialogs dialogs;
    FakeHttpTransfer transfer;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
    MessagesAndHelp* messages = nullptr;  // owned by the window
    EndOfGame* endOfGame = nullptr;       // owned by the window
    bool ended = false;

    // Something runs on the clock: a help balloon growing, the end-of-game bars.
    bool Running() const {
        if (ended) return false;
        if (messages != nullptr && messages->Balloon().Zooming()) return true;
        EndGameWindow* end = endOfGame != nullptr ? endOfGame->EndGame() : nullptr;
        return end != nullptr && end->Animating();
    }
};

// The program's windows now shown (popup menus and tool tips aside), in an order of their own: Qt
// keeps its top-level windows in a set, whose order changes from run to run.
QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !top->inherits("QMenu") && !top->inherits("QTipLabel") &&
            top->windowType() != Qt::ToolTip && top->windowHandle() != nullptr)
            shown.append(top);
    }
    std::sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
        const QString left = a->objectName() + QLatin1Char('/') + QLatin1String(a->metaObject()->className());
        const QString right = b->objectName() + QLatin1Char('/') + QLatin1String(b->metaObject()->className());
        return left < right;
    });
    return shown;
}

// A button still shown pressed while no mouse button is held: a key's press, drawn for a moment
// before the button acts (on a timer of the window system's clock).
bool APressIsPending() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (button->isDown()) return true;
        }
    }
    return false;
}

// One run of the player: one action a turn of the event loop, from whichever loop runs (a message
// box's or a modal window's too), each chained to the next by a timer of its own.
class Player : public QObject {
public:
    Player(ProgramOnFakes& program, std::uint64_t seed, int budget, std::mt19937_64& random)
        : program_(program), seed_(seed), budget_(budget), random_(random) {}

    void Start() { Next(); }
    bool Finished() const { return finished_; }
    int Actions() const { return actions_; }
    QString Failure() const { return failure_; }
    // A digest of every action taken, to see that a seed replays the same run.
    size_t Digest() const { return std::hash<std::string>{}(log_.join(QLatin1Char('\n')).toStdString()); }
    const QStringList& Log() const { return log_; }

private:
    int Roll(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    void Next() {
        QTimer::singleShot(0, this, [this] { Turn(); });
    }

    void Fail(const QString& what) {
        failure_ = QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
                       .arg(seed_)
                       .arg(actions_)
                       .arg(what, log_.mid(std::max<qsizetype>(0, log_.size() - 25)).join(QStringLiteral("\n  ")));
        windingDown_ = true;
    }

    void Turn() {
        if (finished_) return;
        // The test's own events let pending events run: a turn that comes in there, in the middle of
        // an action, waits for it. A turn from a loop the action has opened (a message box's, a modal
        // window's) is the next action.
        const int level = QThread::currentThread()->loopLevel();
        if (acting_ && level <= actingLevel_) {
            Next();
            return;
        }
        // What runs on its own is waited for, so that each action meets the state the one before left
        // whatever the machine's speed: first a key's press still to come (an animated click, on a
        // timer of the window system's clock, so the game's clock stands still meanwhile and reads
        // the same on a fast machine as on a slow one), then what runs on the game's clock, which
        // moves on a fixed step each time it is waited for. The wait is bounded by time: a fast
        // build turns the event loop many times over within one animated click.
        if (!windingDown_) {
            const bool pressPending = APressIsPending();
            if (pressPending || program_.Running()) {
                if (!waiting_.isValid()) waiting_.start();
                if (waiting_.hasExpired(kLongestWaitMs)) {
                    Fail(QStringLiteral("a press or an animation never ends"));
                } else {
                    if (!pressPending) program_.clock.Advance(15);
                    Next();
                    return;
                }
            }
        }
        waiting_.invalidate();
        if (!windingDown_) {
            if (!Warnings().isEmpty()) Fail(QStringLiteral("Qt warned: ") + Warnings().join(QStringLiteral(" | ")));
            else if (!program_.ended && ShownWindows().isEmpty())
                Fail(QStringLiteral("no window of the program is shown"));
            else if (program_.ended || actions_ >= budget_) windingDown_ = true;
        }
        Next();
        if (windingDown_) {
            WindDown();
            return;
        }
        Seen();
        ++actions_;
        program_.clock.Advance(Roll(400));
        const bool wasActing = acting_;
        const int outerLevel = actingLevel_;
        acting_ = true;
        actingLevel_ = level;
        Act();
        acting_ = wasActing;
        actingLevel_ = outerLevel;
    }

    // Closes what is still open in front, so every nested event loop ends; then the run is over.
    void WindDown() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            auto* cancel = modal->findChild<QAbstractButton*>(QStringLiteral("cmdCancelUpload"));
            if (cancel != nullptr && cancel->isVisible()) cancel->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
            return;
        }
        finished_ = true;
    }

    void Note(const QString& what) { log_.append(what); }

    // What the player has met so far: the screens shown and the windows open.
    void Seen() {
        MainWindow& main = *program_.window;
        for (int place = 0; place < kPlaceCount; ++place) {
            QWidget* screen =
                main.isVisible() && !main.Late().Waiting(static_cast<int16_t>(place)) ? main.Place(place) : nullptr;
            if (screen != nullptr && screen->isVisible()) Met().insert(QStringLiteral("screen %1").arg(place));
        }
        for (QWidget* window : ShownWindows()) Met().insert(NameOf(window));
    }

public:
    static QSet<QString>& Met() {
        static QSet<QString> met;
        return met;
    }

private:
    // The window the player's hands are on: a popup menu or a modal window when one is open, else one
    // of the shown windows, the main window most often.
    QWidget* Target() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        const QList<QWidget*> shown = ShownWindows();
        if (shown.isEmpty()) return nullptr;
        QWidget* main = program_.window;
        if (shown.contains(main) && Roll(10) < 7) return main;
        return shown[Roll(static_cast<int>(shown.size()))];
    }

    static QString NameOf(const QWidget* widget) {
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->objectName();
    }

    void Click(QWidget* window, QPoint at, Qt::MouseButton button) {
        QWindow* handle = window->windowHandle();
        if (handle == nullptr) return;
        Note(QStringLiteral("%1 click on %2 (%3 x %4) at %5,%6")
                 .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"), NameOf(window))
                 .arg(window->width())
                 .arg(window->height())
                 .arg(at.x())
                 .arg(at.y()));
        // Onto the point from beside it, within the window (a move to where the pointer already is
        // comes to nothing).
        QTest::mouseMove(handle, at.x() > 0 ? at - QPoint(1, 0) : at + QPoint(1, 0));
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, button, {}, at);
    }

    void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& what) {
        if (window->windowHandle() == nullptr) return;
        Note(QStringLiteral("key %1 on %2").arg(what, NameOf(window)));
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void Act() {
        // The Internet server answers a request now and then: with a failure, a reply it cannot read,
        // or an error of its own.
        if (program_.transfer.StillExecuting() && Roll(6) == 0) {
            const int kind = Roll(3);
            if (kind == 0) program_.transfer.ScriptFailure(404);
            else program_.transfer.ScriptReply(kind == 1 ? QStringLiteral("gibberish") : QStringLiteral("Error!Busy"));
            Note(QStringLiteral("the server answers (%1)").arg(kind));
            program_.transfer.DeliverReply();
            return;
        }
        QWidget* window = Target();
        if (window == nullptr) return;
        // A window just shown may still wait for its layout (a posted request): it is laid out now,
        // so that its controls stand where the player sees them whatever the machine's speed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window->ensurePolished();
        if (QLayout* layout = window->layout()) layout->activate();
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            const QList<QAction*> actions = menu->actions();
            if (actions.isEmpty() || Roll(8) == 0) {
                Key(menu, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape"));
                return;
            }
            QAction* action = actions[Roll(static_cast<int>(actions.size()))];
            Note(QStringLiteral("menu entry %1").arg(action->objectName()));
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
        const int choice = Roll(100);
        auto* main = program_.window;
        QWidget* mainMenu = main->findChild<QWidget*>(QStringLiteral("pctMainMenu"));
        if (window == main && choice < 22 && !mainMenu->isHidden()) {
            const int button = Roll(10);
            Click(main, mainMenu->mapTo(main, QPoint(100, 44 * button + 21)),
                  Roll(12) == 0 ? Qt::RightButton : Qt::LeftButton);
            return;
        }
        if (choice < 62) {
            // A control of the window at a random point in it (whatever lies on top there takes it).
            QList<QWidget*> controls;
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (child->window() == window && child->isVisible() && child->isEnabled() && child->width() > 2 &&
                    child->height() > 2)
                    controls.append(child);
            }
            if (controls.isEmpty()) controls.append(window);
            QWidget* control = controls[Roll(static_cast<int>(controls.size()))];
            const QPoint inside(Roll(control->width()), Roll(control->height()));
            const QPoint at = control->mapTo(window, inside);
            // A point of the control that lies outside its window (a control reaching past its
            // parent's edge) is no place to click.
            if (!window->rect().contains(at)) return;
            Click(window, at, Roll(8) == 0 ? Qt::RightButton : Qt::LeftButton);
            return;
        }
        if (choice < 90) {
            static const struct {
                Qt::Key Key;
                const char* Name;
            } keys[] = {{Qt::Key_0, "0"},
                        {Qt::Key_1, "1"},
                        {Qt::Key_4, "4"},
                        {Qt::Key_5, "5"},
                        {Qt::Key_9, "9"},
                        {Qt::Key_Minus, "-"},
                        {Qt::Key_Backspace, "Backspace"},
                        {Qt::Key_Return, "Return"},
                        {Qt::Key_Enter, "Enter"},
                        {Qt::Key_Escape, "Escape"},
                        {Qt::Key_Tab, "Tab"},
                        {Qt::Key_Space, "Space"},
                        {Qt::Key_A, "a"},
                        {Qt::Key_N, "n"},
                        {Qt::Key_Y, "y"},
                        {Qt::Key_Home, "Home"}};
            const auto& key = keys[Roll(static_cast<int>(std::size(keys)))];
            Key(window, key.Key, key.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                QString::fromLatin1(key.Name));
            return;
        }
        // Alt and a letter: a menu's or a button's.
        static const Qt::Key letters[] = {Qt::Key_F, Qt::Key_O, Qt::Key_H, Qt::Key_C, Qt::Key_T, Qt::Key_D,
                                          Qt::Key_V, Qt::Key_I, Qt::Key_E, Qt::Key_B, Qt::Key_S, Qt::Key_U};
        const Qt::Key letter = letters[Roll(static_cast<int>(std::size(letters)))];
        Key(window, letter, Qt::AltModifier, QStringLiteral("Alt+") + QChar(letter));
    }

    ProgramOnFakes& program_;
    std::uint64_t seed_;
    int budget_;
    std::mt19937_64& random_;
    int actions_ = 0;
    bool windingDown_ = false;
    bool acting_ = false;
    int actingLevel_ = 0;
    QElapsedTimer waiting_;  // since the wait for a press or an animation began
    bool finished_ = false;
    QString failure_;
    QStringList log_;
};

}  // namespace

class TestRandomRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(RecordWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void ThePlayerAlwaysHasAWindowOrTheProgramHasEnded() {
        SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        // A longer soak, by hand: GUSHERTON_RANDOM_RUN_SEED and GUSHERTON_RANDOM_RUN_ACTIONS (with
        // QTEST_FUNCTION_TIMEOUT raised past QtTest's five minutes), GUSHERTON_RANDOM_RUN_LOG=PREFIX to
        // keep each run's actions in PREFIX<seed>.
        bool seedGiven = false;
        const std::uint64_t firstSeed = qEnvironmentVariable("GUSHERTON_RANDOM_RUN_SEED").toULongLong(&seedGiven);
        const int actions = qEnvironmentVariableIsSet("GUSHERTON_RANDOM_RUN_ACTIONS")
                                ? qEnvironmentVariableIntValue("GUSHERTON_RANDOM_RUN_ACTIONS")
                                : kActions;
        int spent = 0;
        for (std::uint64_t seed = seedGiven ? firstSeed : kFirstSeed; spent < actions; ++seed) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            const QString before = QDir::currentPath();
            QDir::setCurrent(folder.path());
            std::mt19937_64 random(seed);
            Warnings().clear();
            std::optional<ProgramOnFakes> program;
            program.emplace(random, folder.path());
            QVERIFY(program->Start());
            Player player(*program, seed, actions - spent, random);
            player.Start();
            QTRY_VERIFY_WITH_TIMEOUT(player.Finished(), 600000);
            QVERIFY2(player.Failure().isEmpty(), qPrintable(player.Failure()));
            qInfo("seed %llu: %d actions%s (digest %zx)", static_cast<unsigned long long>(seed), player.Actions(),
                  program->ended ? ", then the program ended" : "", player.Digest());
            if (qEnvironmentVariableIsSet("GUSHERTON_RANDOM_RUN_LOG")) {
                QFile out(qEnvironmentVariable("GUSHERTON_RANDOM_RUN_LOG") + QString::number(seed));
                if (out.open(QIODevice::WriteOnly)) out.write(player.Log().join(QLatin1Char('\n')).toUtf8());
            }
            spent += std::max(1, player.Actions());
            const bool ended = program->ended;
            program.reset();
            QDir::setCurrent(before);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The program's end leaves the application ending its loops: a main loop run for a moment
            // takes that back for the next run.
            if (ended) {
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                QCoreApplication::exec();
            }
        }
        SetDataFolder(QString());
        QStringList met = Player::Met().values();
        met.sort();
        qInfo("%d actions; met: %s", spent, qPrintable(met.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestRandomRun)
#include "test_random_run.moc"
