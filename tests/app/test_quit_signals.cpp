// The program stopped by the system in every state a player can leave it in: the real program runs
// as a child on the test's own X server, is driven there as a player drives it (keys and clicks sent
// to the X server), and gets SIGTERM, SIGINT or SIGHUP. Each time it must end at once and normally,
// having asked nothing and saved nothing (its settings file as it was, no save file), with nothing
// left in the user's cache folder (its private folder and the folders made for it gone) and the lock
// that keeps a second copy out released. The player's own ways out leave nothing either.
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

#include "support/process_state.h"

namespace {

// Generous bounds: the child is the sanitizer build. A state is waited for, never slept for.
constexpr int kStartMs = 60000;
constexpr int kStateMs = 30000;
constexpr int kEndMs = 20000;

// What the X server shows of one window.
struct XWindow {
    QString Id;
    QString Name;
    QRect Geometry;
};

QString Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The visible windows of the process, as the X server has them now.
QList<XWindow> VisibleWindows(qint64 pid) {
    QList<XWindow> windows;
    const QStringList ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        XWindow window;
        window.Id = id.trimmed();
        window.Name = Xdotool({QStringLiteral("getwindowname"), window.Id}).trimmed();
        const QString shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window.Id});
        const auto value = [&shell](const char* key) {
            const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                          QRegularExpression::MultilineOption);
            return line.match(shell).captured(1).toInt();
        };
        window.Geometry = QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
        if (!window.Name.isEmpty() && window.Geometry.width() > 0) windows.append(window);
    }
    return windows;
}

// The game's main window: the one "Gusherton!" window as wide as the screens (the splash and About
// window carries the same caption).
bool IsMainWindow(const XWindow& window) {
    return window.Name == QLatin1String("Gusherton!") && window.Geometry.width() == 640;
}

// Waits until `found` picks a window from those shown; empty when the process ended or time ran out.
std::optional<XWindow> WaitForWindow(QProcess& run, const std::function<bool(const XWindow&)>& found,
                                     int ms = kStateMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms && run.state() == QProcess::Running) {
        for (const XWindow& window : VisibleWindows(run.processId())) {
            if (found(window)) return window;
        }
        run.waitForFinished(100);  // returns at once when it ends, else polls again
    }
    return std::nullopt;
}

std::optional<XWindow> WaitForNamed(QProcess& run, const QString& name) {
    return WaitForWindow(run, [&name](const XWindow& w) { return w.Name == name && !IsMainWindow(w); });
}

// The player's first step from the main window, taken again until `found` shows: a click or key that
// reached the window while it was still busy with the one before may have landed elsewhere.
bool StepUntil(QProcess& run, const std::function<void()>& step, const std::function<bool(const XWindow&)>& found) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kStateMs) {
        step();
        if (WaitForWindow(run, found, 5000)) return true;
    }
    return false;
}

bool StepUntilNamed(QProcess& run, const std::function<void()>& step, const QString& name) {
    return StepUntil(run, step, [&name](const XWindow& w) { return w.Name == name && !IsMainWindow(w); });
}

// Keys typed into the window, through the X server's keyboard.
void Type(const XWindow& window, const QStringList& keys) {
    Xdotool(QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.Id, QStringLiteral("key"),
                        QStringLiteral("--delay"), QStringLiteral("120")} +
            keys);
}

// Text typed into the window's focused control.
void TypeText(const XWindow& window, const QString& text) {
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.Id, QStringLiteral("type"),
             QStringLiteral("--delay"), QStringLiteral("60"), text});
}

// A left click at a point of the main window's client area (below its menu bar).
void ClickClient(const XWindow& main, QPoint at) {
    const int menuBar = main.Geometry.height() - 444;
    const QPoint screen = main.Geometry.topLeft() + QPoint(at.x(), menuBar + at.y());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
             QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
    // The pointer goes back to the corner no window reaches, so no crossing event follows a window.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1279"), QStringLiteral("1023")});
}

// The main menu's button `index` (44-pixel rows).
void PressMenuButton(const XWindow& main, int index) { ClickClient(main, QPoint(100, 44 * index + 21)); }

// Sells out from the main menu and answers Yes: the end-of-game statistics window, once it shows.
std::optional<XWindow> SellOut(QProcess& run, const XWindow& main) {
    const QString question = QStringLiteral("Sell Out");
    if (!StepUntilNamed(
            run, [&main] { PressMenuButton(main, 9); }, question))
        return std::nullopt;
    const std::optional<XWindow> box = WaitForNamed(run, question);
    if (!box) return std::nullopt;
    Type(*box, {QStringLiteral("Return")});
    return WaitForNamed(run, QStringLiteral("End Game Statistics"));
}

// One run of the program with folders of its own.
class Run {
public:
    explicit Run(QTemporaryDir& home) : home_(home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"config", "cache", "data", "runtime"}) QDir(home_.path()).mkpath(folder);
        QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(home_.path());
        process_.setProgram(QStringLiteral(GUSHERTON_PROGRAM));
        process_.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~Run() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool Start() {
        process_.start();
        return process_.waitForStarted(kStartMs);
    }
    // Everything the run has written to its standard error and output so far.
    const QByteArray& Errors() {
        errors_ += process_.readAllStandardError();
        return errors_;
    }
    const QByteArray& Output() {
        output_ += process_.readAllStandardOutput();
        return output_;
    }
    QProcess& Process() { return process_; }

    // Starts the run and brings it to its main window, the splash window closed as a player closes it
    // (Escape, which it takes once its progress is done).
    std::optional<XWindow> StartToMainWindow() {
        if (!Start()) return std::nullopt;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kStartMs && process_.state() == QProcess::Running) {
            const QList<XWindow> shown = VisibleWindows(process_.processId());
            const auto splash = std::find_if(shown.begin(), shown.end(), [](const XWindow& w) {
                return w.Name == QLatin1String("Gusherton!") && !IsMainWindow(w);
            });
            const auto main = std::find_if(shown.begin(), shown.end(), IsMainWindow);
            if (splash == shown.end() && main != shown.end()) return *main;
            if (splash != shown.end()) Type(*splash, {QStringLiteral("Escape")});
            process_.waitForFinished(200);
        }
        return std::nullopt;
    }

    // What the run shows and said, for a failure's message: whether it started, runs or ended, its
    // windows, and the end of what it printed.
    QString Describe() {
        QString text = gusherton::testing::ProcessState(process_);
        if (process_.state() == QProcess::Running) {
            text += QStringLiteral("; windows:");
            for (const XWindow& w : VisibleWindows(process_.processId())) {
                text += QStringLiteral(" \"%1\" %2x%3").arg(w.Name).arg(w.Geometry.width()).arg(w.Geometry.height());
            }
        }
        return text + QStringLiteral("; output: ") + QString::fromLocal8Bit(Output()).right(1000) +
               QStringLiteral("; errors: ") + QString::fromLocal8Bit(Errors()).right(2000);
    }

    QString SettingsPath() const { return home_.filePath(QStringLiteral("config/Gusherton/Gusherton.ini")); }
    QString LockPath() const { return home_.filePath(QStringLiteral("runtime/gusherton.lock")); }
    // The private folders of runs under the user's cache folder.
    QStringList PrivateFolders() const {
        QStringList found;
        QDir cache(home_.filePath(QStringLiteral("cache/Gusherton/Gusherton")));
        for (const QString& name : cache.entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            found.append(cache.filePath(name));
        }
        return found;
    }
    // Everything in the user's cache folder (which is there before the run), as paths within it.
    QStringList InTheCache() const {
        QStringList found;
        const QDir cache(home_.filePath(QStringLiteral("cache")));
        QDirIterator it(cache.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) found.append(cache.relativeFilePath(it.next()));
        found.sort();
        return found;
    }

private:
    QTemporaryDir& home_;
    QProcess process_;
    QByteArray errors_;
    QByteArray output_;
};

void WriteSettings(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Quiet settings: no sound, no speech (neither is what these cases are about).
const QByteArray kQuietSettings = "[Main]\nSound=0\nVoices=2\n";

// The run ends by itself (the player's way out, or a signal sent), normally and with no sanitizer's
// report.
void CheckEndsByItself(Run& run) {
    QProcess& process = run.Process();
    QVERIFY2(process.waitForFinished(kEndMs), qPrintable(QStringLiteral("the program did not end: ") + run.Describe()));
    const QByteArray& errors = run.Errors();
    QVERIFY2(!errors.contains("Sanitizer") && !errors.contains("runtime error"), errors.constData());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// Sends the signal; the run ends at once and normally, with no sanitizer's report.
void SignalAndCheckEnd(Run& run, int signalNumber) {
    QCOMPARE(::kill(static_cast<pid_t>(run.Process().processId()), signalNumber), 0);
    CheckEndsByItself(run);
}

// The same, and what the run left: nothing in the cache folder, no lock, its settings as they were.
void SignalAndCheck(Run& run, int signalNumber, const QByteArray& settingsBefore) {
    SignalAndCheckEnd(run, signalNumber);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(run.InTheCache(), QStringList());
    QVERIFY2(!QFileInfo::exists(run.LockPath()), "the lock was left behind");
    QCOMPARE(ReadAll(run.SettingsPath()), settingsBefore);
}

// A server that takes connections and never answers: the high-score transfer runs until ended.
class SilentServer {
public:
    bool Listen() { return server_.listen(QHostAddress::LocalHost); }
    quint16 Port() const { return server_.serverPort(); }
    bool WaitForClient(int ms) {
        if (!server_.waitForNewConnection(ms)) return false;
        held_ = server_.nextPendingConnection();
        return held_ != nullptr;
    }

private:
    QTcpServer server_;
    QTcpSocket* held_ = nullptr;
};

using Steps = std::function<bool(Run&, const XWindow&)>;

}  // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT

private slots:
    // The states a running game can be in, each reached from the main window by the player's keys and
    // clicks; `steps` is true once the state shows.
    void ASignalEndsTheProgramInEveryState_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<Steps>("steps");
        const auto named = [](const char* name) { return QString::fromLatin1(name); };
        QTest::newRow("main window, SIGTERM") << int(SIGTERM) << Steps([](Run&, const XWindow&) { return true; });
        QTest::newRow("main window, SIGINT") << int(SIGINT) << Steps([](Run&, const XWindow&) { return true; });
        QTest::newRow("main window, SIGHUP") << int(SIGHUP) << Steps([](Run&, const XWindow&) { return true; });
        QTest::newRow("exit question") << int(SIGTERM) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+f"), QStringLiteral("x")});
                },
                named("Save Game"));
        });
        QTest::newRow("sell-out question") << int(SIGHUP) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(), [&main] { PressMenuButton(main, 9); }, named("Sell Out"));
        });
        QTest::newRow("high scores over a game") << int(SIGTERM) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+o"), QStringLiteral("v")});
                },
                named("High Scores"));
        });
        QTest::newRow("Internet setup") << int(SIGINT) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+o"), QStringLiteral("i")});
                },
                named("Internet Setup"));
        });
        QTest::newRow("load dialog") << int(SIGHUP) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+f"), QStringLiteral("l")});
                },
                named("Load Game"));
        });
        QTest::newRow("About window") << int(SIGTERM) << Steps([](Run& run, const XWindow& main) {
            // The About window shows with the main window hidden.
            return StepUntil(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+h"), QStringLiteral("a")});
                },
                [&run](const XWindow& w) {
                    const QList<XWindow> shown = VisibleWindows(run.Process().processId());
                    return w.Name == QLatin1String("Gusherton!") && !IsMainWindow(w) &&
                           std::none_of(shown.begin(), shown.end(), IsMainWindow);
                });
        });
        QTest::newRow("player's guide") << int(SIGINT) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    Type(main, {QStringLiteral("alt+h"), QStringLiteral("c")});
                },
                named("Gusherton! Help"));
        });
        QTest::newRow("graph set name prompt") << int(SIGTERM) << Steps([named](Run& run, const XWindow& main) {
            return StepUntilNamed(
                run.Process(),
                [&main] {
                    PressMenuButton(main, 7);             // Graphs
                    ClickClient(main, QPoint(506, 220));  // the add-graph-set button
                },
                named("Add GraphSet"));
        });
        QTest::newRow("end-of-game statistics")
            << int(SIGTERM)
            << Steps([named](Run& run, const XWindow& main) { return SellOut(run.Process(), main).has_value(); });
        QTest::newRow("end of game, graphs viewed") << int(SIGINT) << Steps([named](Run& run, const XWindow& main) {
            const std::optional<XWindow> statistics = SellOut(run.Process(), main);
            if (!statistics) return false;
            Type(*statistics, {QStringLiteral("alt+v")});
            return WaitForWindow(run.Process(), IsMainWindow).has_value();
        });
        QTest::newRow("end of game, name prompt") << int(SIGHUP) << Steps([named](Run& run, const XWindow& main) {
            const std::optional<XWindow> statistics = SellOut(run.Process(), main);
            if (!statistics) return false;
            Type(*statistics, {QStringLiteral("alt+d")});
            return WaitForNamed(run.Process(), named("New HighScore")).has_value();
        });
    }

    void ASignalEndsTheProgramInEveryState() {
        QFETCH(int, signalNumber);
        QFETCH(Steps, steps);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        Run run(home);
        WriteSettings(run.SettingsPath(), kQuietSettings);
        const std::optional<XWindow> main = run.StartToMainWindow();
        QVERIFY2(main.has_value(), qPrintable(run.Describe()));
        QVERIFY2(steps(run, *main), qPrintable(run.Describe()));
        QCOMPARE(run.PrivateFolders().size(), 1);
        QVERIFY(QFileInfo::exists(run.LockPath()));
        SignalAndCheck(run, signalNumber, kQuietSettings);
    }

    // The upload and download of the Internet high scores, stopped while the server keeps it waiting.
    void ASignalEndsARunningTransfer() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        SilentServer server;
        QVERIFY(server.Listen());
        Run run(home);
        const QByteArray settings =
            kQuietSettings + "Proxy=-1\nProxyAddress=127.0.0.1:" + QByteArray::number(server.Port()) + "\n";
        WriteSettings(run.SettingsPath(), settings);
        const std::optional<XWindow> main = run.StartToMainWindow();
        QVERIFY2(main.has_value(), qPrintable(run.Describe()));
        Type(*main, {QStringLiteral("alt+o"), QStringLiteral("v")});
        const std::optional<XWindow> scores = WaitForNamed(run.Process(), QStringLiteral("High Scores"));
        QVERIFY2(scores.has_value(), qPrintable(run.Describe()));
        Type(*scores, {QStringLiteral("alt+u")});
        QVERIFY2(server.WaitForClient(kStateMs),
                 qPrintable(QStringLiteral("no transfer reached the server: ") + run.Describe()));
        SignalAndCheck(run, SIGTERM, settings);
    }

    // Start-up: the new game's splash window, and the refusal of a second copy, whose message waits for
    // the player.
    void ASignalEndsTheStartUpsMessages() {
        // The new game's splash window, before the player has closed it.
        QTemporaryDir splashHome;
        Run splash(splashHome);
        WriteSettings(splash.SettingsPath(), kQuietSettings);
        QVERIFY2(splash.Start(), qPrintable(splash.Describe()));
        QVERIFY2(
            WaitForWindow(splash.Process(),
                          [](const XWindow& w) { return w.Name == QLatin1String("Gusherton!") && !IsMainWindow(w); })
                .has_value(),
            qPrintable(splash.Describe()));
        SignalAndCheck(splash, SIGHUP, kQuietSettings);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        Run first(home);
        WriteSettings(first.SettingsPath(), kQuietSettings);
        QVERIFY2(first.StartToMainWindow().has_value(), qPrintable(first.Describe()));

        // A second copy says that one runs already; its end leaves the first one's lock and folder.
        Run second(home);
        QVERIFY2(second.Start(), qPrintable(second.Describe()));
        QVERIFY2(WaitForWindow(second.Process(), [](const XWindow& w) { return w.Name == QLatin1String("Gusherton!"); })
                     .has_value(),
                 qPrintable(second.Describe()));
        SignalAndCheckEnd(second, SIGTERM);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(first.LockPath()));
        QCOMPARE(first.PrivateFolders().size(), 1);
        QCOMPARE(first.Process().state(), QProcess::Running);
        SignalAndCheck(first, SIGTERM, kQuietSettings);
    }

    // The player's own ways out end the program too, whatever windows of the finished game are open.
    void ThePlayersWayOutEndsTheProgram_data() {
        QTest::addColumn<bool>("gameOver");
        QTest::addColumn<QString>("answer");
        QTest::newRow("during a game, no save") << false << QStringLiteral("alt+n");
        QTest::newRow("graphs viewed at the end, no save") << true << QStringLiteral("alt+n");
        QTest::newRow("graphs viewed at the end, saved") << true << QStringLiteral("alt+y");
    }

    void ThePlayersWayOutEndsTheProgram() {
        QFETCH(bool, gameOver);
        QFETCH(QString, answer);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        Run run(home);
        WriteSettings(run.SettingsPath(), kQuietSettings);
        std::optional<XWindow> main = run.StartToMainWindow();
        QVERIFY2(main.has_value(), qPrintable(run.Describe()));
        if (gameOver) {
            // Sell out, then "View Graphs": the main window comes back on its graph screen.
            const std::optional<XWindow> statistics = SellOut(run.Process(), *main);
            QVERIFY2(statistics.has_value(), qPrintable(run.Describe()));
            Type(*statistics, {QStringLiteral("alt+v")});
            main = WaitForWindow(run.Process(), IsMainWindow);
            QVERIFY2(main.has_value(), qPrintable(run.Describe()));
        }
        const XWindow shown = *main;
        QVERIFY2(StepUntilNamed(
                     run.Process(),
                     [&shown] {
                         Type(shown, {QStringLiteral("alt+f"), QStringLiteral("x")});
                     },
                     QStringLiteral("Save Game")),
                 qPrintable(run.Describe()));
        const std::optional<XWindow> exitQuestion = WaitForNamed(run.Process(), QStringLiteral("Save Game"));
        QVERIFY2(exitQuestion.has_value(), qPrintable(run.Describe()));
        Type(*exitQuestion, {answer});
        const QString saved = home.filePath(QStringLiteral("kept.sav"));
        if (answer == QLatin1String("alt+y")) {
            const std::optional<XWindow> dialog = WaitForWindow(run.Process(), [](const XWindow& w) {
                return w.Name == QLatin1String("Save Game") && w.Geometry.height() > 200;
            });
            QVERIFY2(dialog.has_value(), qPrintable(run.Describe()));
            TypeText(*dialog, saved);
            Type(*dialog, {QStringLiteral("Return")});
        }
        CheckEndsByItself(run);
        QCOMPARE(QFileInfo::exists(saved), answer == QLatin1String("alt+y"));
        QCOMPARE(run.InTheCache(), QStringList());
        QVERIFY(!QFileInfo::exists(run.LockPath()));
    }

    // The end of a finished game: the high-score window's "Exit Gusherton" ends the program, which
    // leaves nothing behind either.
    void TheEndsExitButtonEndsTheProgram() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        Run run(home);
        WriteSettings(run.SettingsPath(), kQuietSettings);
        const std::optional<XWindow> main = run.StartToMainWindow();
        QVERIFY2(main.has_value(), qPrintable(run.Describe()));
        const std::optional<XWindow> statistics = SellOut(run.Process(), *main);
        QVERIFY2(statistics.has_value(), qPrintable(run.Describe()));
        Type(*statistics, {QStringLiteral("alt+d")});
        const std::optional<XWindow> prompt = WaitForNamed(run.Process(), QStringLiteral("New HighScore"));
        QVERIFY2(prompt.has_value(), qPrintable(run.Describe()));
        TypeText(*prompt, QStringLiteral("Tester"));
        Type(*prompt, {QStringLiteral("Return")});
        const std::optional<XWindow> scores = WaitForNamed(run.Process(), QStringLiteral("High Scores"));
        QVERIFY2(scores.has_value(), qPrintable(run.Describe()));
        // Once the prompt has gone, the window's button ("E&xit Gusherton" by then).
        const auto promptShown = [&run] {
            const QList<XWindow> shown = VisibleWindows(run.Process().processId());
            return std::any_of(shown.begin(), shown.end(),
                               [](const XWindow& w) { return w.Name == QLatin1String("New HighScore"); });
        };
        QVERIFY2(QTest::qWaitFor([&] { return !promptShown(); }, kStateMs), qPrintable(run.Describe()));
        Type(*scores, {QStringLiteral("alt+x")});
        CheckEndsByItself(run);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(run.InTheCache(), QStringList());
        QVERIFY(!QFileInfo::exists(run.LockPath()));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "test_quit_signals.moc"
