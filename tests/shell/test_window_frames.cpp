// Every window of the program asks the window manager for the frame it can use: the main window,
// whose size is fixed, no maximise; the dialogs of a fixed size (the end-of-game statistics, the high
// scores, the name prompt, the graph-set prompt, the Internet setup, the legend window, the message
// boxes) neither minimise nor maximise; the resizable guide and file dialog their buttons; the splash
// window no frame at all. Offscreen the windows' flags and sizes are checked. On xcb under a window
// manager so is what the X server holds for each window (the Motif hints of its buttons and
// functions, its size hints, the actions the window manager allows it), and a fixed window asked to
// maximise keeps its size.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "charts/add_graph_set_dialog.h"
#include "charts/graph_screen.h"
#include "charts/legend_window.h"
#include "endgame/end_game_window.h"
#include "endgame/end_of_game.h"
#include "endgame/high_scores_window.h"
#include "endgame/inet_setup_window.h"
#include "platform/qt_dialogs.h"
#include "shell/help_viewer.h"
#include "shell/splash_window.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// The frame a window is to have.
enum class Frame {
    FixedWindow,  // a title bar without maximise; the size fixed
    FixedDialog,  // a title bar without minimise and maximise; the size fixed
    Resizable,    // the window manager's usual frame: the window can be resized and maximised
    Borderless,   // no frame at all
};

constexpr int kWindowSystemWait = 30000;

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// --- What the X server holds for a window ----------------------------------------------------------

// The Motif hints' bits (the flags say which fields count; ALL in a field means "all but those named").
constexpr uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr uint32_t kMotifFunctionAll = 1, kMotifFunctionMinimize = 8, kMotifFunctionMaximize = 16;
constexpr uint32_t kMotifDecorationAll = 1, kMotifDecorationMinimize = 32, kMotifDecorationMaximize = 64;
// The size hints' flags for a minimum and a maximum size.
constexpr uint32_t kMinSize = 16, kMaxSize = 32;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct XServer {
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = 0;

    XServer() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) return;
        Connection = x11->connection();
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    }

    xcb_atom_t Atom(const char* name) const {
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(
                Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
        return atom != nullptr ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A property of 32-bit items; nullopt when the window has none.
    std::optional<std::vector<uint32_t>> Property(xcb_window_t window, xcb_atom_t name) const {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                Connection, xcb_get_property(Connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr),
            &std::free);
        if (reply == nullptr || reply->type == XCB_ATOM_NONE || reply->format != 32) return std::nullopt;
        const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }
    std::optional<std::vector<uint32_t>> Property(xcb_window_t window, const char* name) const {
        return Property(window, Atom(name));
    }

    bool Holds(xcb_window_t window, const char* property, const char* item) const {
        const auto items = Property(window, property);
        const xcb_atom_t atom = Atom(item);
        return items.has_value() && std::find(items->begin(), items->end(), atom) != items->end();
    }

    QSize ClientSize(xcb_window_t window) const {
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, window), nullptr), &std::free);
        return geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();
    }

    // A window manager runs when the root names its check window.
    bool WindowManagerRuns() const { return Property(Root, "_NET_SUPPORTING_WM_CHECK").has_value(); }

    // A change of the window's state asked of the window manager (action 0 remove, 1 add, 2 toggle).
    void AskState(xcb_window_t window, uint32_t action, const char* first, const char* second = nullptr) const {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("_NET_WM_STATE");
        message.data.data32[0] = action;
        message.data.data32[1] = Atom(first);
        message.data.data32[2] = second != nullptr ? Atom(second) : 0;
        message.data.data32[3] = 1;  // asked by an application
        xcb_send_event(Connection, 0, Root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(Connection);
    }
};

QString SizeText(const QSize& size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// What of the X server's hints for `window` does not match `frame`, in words.
QStringList ServerFrameProblems(QWidget& window, Frame frame) {
    QStringList problems;
    const XServer x;
    if (x.Connection == nullptr) return {QStringLiteral("no X server connection")};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const bool fixed = frame == Frame::FixedWindow || frame == Frame::FixedDialog;

    // The title bar's buttons and functions, in the Motif hints.
    const auto motif = x.Property(id, "_MOTIF_WM_HINTS");
    const uint32_t flags = motif && motif->size() >= 3 ? (*motif)[0] : 0;
    const uint32_t functions = motif && motif->size() >= 3 ? (*motif)[1] : 0;
    const uint32_t decorations = motif && motif->size() >= 3 ? (*motif)[2] : 0;
    const auto forbids = [&](uint32_t function, uint32_t decoration) {
        return (flags & kMotifFunctions) != 0 && (functions & (kMotifFunctionAll | function)) == 0 &&
               (flags & kMotifDecorations) != 0 && (decorations & (kMotifDecorationAll | decoration)) == 0;
    };
    const QString hints = QStringLiteral("Motif hints %1/%2/%3").arg(flags).arg(functions).arg(decorations);
    if (fixed && !forbids(kMotifFunctionMaximize, kMotifDecorationMaximize)) {
        problems << QStringLiteral("maximise offered (%1)").arg(hints);
    }
    if (frame == Frame::FixedDialog && !forbids(kMotifFunctionMinimize, kMotifDecorationMinimize)) {
        problems << QStringLiteral("minimise offered (%1)").arg(hints);
    }
    if (frame == Frame::Borderless && ((flags & kMotifDecorations) == 0 || decorations != 0)) {
        problems << QStringLiteral("a frame asked for (%1)").arg(hints);
    }

    // The size: a fixed window's minimum and maximum are its size.
    const QSize client = x.ClientSize(id);
    const auto size = x.Property(id, XCB_ATOM_WM_NORMAL_HINTS);
    const bool sizeFixed = size && size->size() >= 9 && ((*size)[0] & (kMinSize | kMaxSize)) == (kMinSize | kMaxSize) &&
                           QSize((*size)[5], (*size)[6]) == client && QSize((*size)[7], (*size)[8]) == client;
    if (fixed && !sizeFixed)
        problems << QStringLiteral("the size hints leave the %1 window resizable").arg(SizeText(client));
    if (frame == Frame::Resizable && sizeFixed) problems << QStringLiteral("the size hints fix the size");

    if (frame == Frame::Borderless || !x.WindowManagerRuns()) return problems;

    // What the window manager allows the window once it manages it.
    const bool managed =
        QTest::qWaitFor([&] { return x.Property(id, "_NET_WM_ALLOWED_ACTIONS").has_value(); }, kWindowSystemWait);
    if (!managed) return problems << QStringLiteral("the window manager published no allowed actions");
    const bool canMaximize = x.Holds(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
                             x.Holds(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT");
    const bool canResize = x.Holds(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE");
    if (fixed && (canMaximize || canResize)) problems << QStringLiteral("the window manager allows a resize");
    if (frame == Frame::Resizable && !canResize) problems << QStringLiteral("the window manager allows no resize");
    if (!fixed) return problems;

    // Asked to maximise, the window keeps its size. The window manager takes the requests in order: once
    // it has answered a harmless one sent after it (the pager's mark toggled), it has answered the
    // maximise too.
    const QSize before = window.size();
    const bool marked = x.Holds(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER");
    x.AskState(id, 1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    x.AskState(id, 2, "_NET_WM_STATE_SKIP_PAGER");
    const bool answered = QTest::qWaitFor(
        [&] { return x.Holds(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER") != marked; }, kWindowSystemWait);
    QCoreApplication::processEvents();
    if (!answered) return problems << QStringLiteral("the window manager did not answer");
    if (x.Holds(id, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT") ||
        x.Holds(id, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ") || x.ClientSize(id) != client) {
        problems << QStringLiteral("maximised: %1 became %2").arg(SizeText(client), SizeText(x.ClientSize(id)));
    }
    if (window.size() != before)
        problems << QStringLiteral("the window's size changed to %1").arg(SizeText(window.size()));
    x.AskState(id, 2, "_NET_WM_STATE_SKIP_PAGER");
    if (!QTest::qWaitFor([&] { return x.Holds(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER") == marked; },
                         kWindowSystemWait)) {
        problems << QStringLiteral("the window manager did not put the pager's mark back");
    }
    return problems;
}

// What of the window's own flags and sizes does not match `frame`, in words; on xcb also what the X
// server holds.
QStringList FrameProblems(QWidget& window, Frame frame) {
    if (!QTest::qWaitForWindowExposed(&window, kWindowSystemWait)) return {QStringLiteral("never shown")};
    QStringList problems;
    const Qt::WindowFlags flags = window.windowFlags();
    const bool fixed = window.minimumSize() == window.maximumSize();
    switch (frame) {
        case Frame::FixedWindow:
        case Frame::FixedDialog:
            if (flags & Qt::WindowMaximizeButtonHint) problems << QStringLiteral("a maximise button");
            if (frame == Frame::FixedDialog && (flags & Qt::WindowMinimizeButtonHint))
                problems << QStringLiteral("a minimise button");
            if (!fixed) {
                problems << QStringLiteral("resizable from %1 to %2")
                                .arg(SizeText(window.minimumSize()), SizeText(window.maximumSize()));
            }
            break;
        case Frame::Resizable:
            if (fixed) problems << QStringLiteral("not resizable");
            break;
        case Frame::Borderless:
            if (!(flags & Qt::FramelessWindowHint)) problems << QStringLiteral("a frame");
            break;
    }
    if (OnXcb()) problems << ServerFrameProblems(window, frame);
    return problems;
}

// Runs `check` on the modal dialog that `open` shows, once the window system shows it, then closes
// the dialog. Gives up after the bound, closing whatever modal window is open, so a failed check
// cannot hang the test.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget&)>& check) {
    QTimer timer;
    QElapsedTimer waited;
    waited.start();
    bool checked = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool shown = modal != nullptr && modal->windowHandle() != nullptr && modal->windowHandle()->isExposed();
        if (!shown && waited.elapsed() < kWindowSystemWait) return;
        timer.stop();
        if (shown && !checked) {
            checked = true;
            QPointer<QWidget> dialog(modal);
            check(*modal);
            if (dialog) dialog->close();
        } else if (modal != nullptr) {
            modal->close();
        }
    });
    timer.start(10);
    open();
    QVERIFY2(checked, "no modal dialog was shown");
}

using Opener = std::function<void(ShellRig&, const std::function<void(QWidget&)>&)>;

QString LongText() {
    QString text;
    for (int line = 0; line < 2000; ++line) text += QStringLiteral("%1\n").arg(line, 4, 10, QLatin1Char('0'));
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(Frame)
Q_DECLARE_METATYPE(Opener)

class TestWindowFrames : public QObject {
    Q_OBJECT

private slots:
    void EveryWindowHasTheFrameItCanUse_data() {
        QTest::addColumn<Frame>("frame");
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window") << Frame::FixedWindow
                                     << Opener([](ShellRig& rig, const auto& check) { check(rig.Window()); });
        QTest::newRow("splash and About window") << Frame::Borderless << Opener([](ShellRig& rig, const auto& check) {
            SplashWindow* splash = rig.Window().OpenSplash();
            QVERIFY(splash != nullptr);
            check(*splash);
            splash->close();
        });
        QTest::newRow("guide") << Frame::Resizable << Opener([](ShellRig& rig, const auto& check) {
            MenuEntry(rig.Window(), QStringLiteral("mnuContents"))->trigger();
            QVERIFY(rig.Messages()->Viewer() != nullptr);
            check(*rig.Messages()->Viewer());
        });
        QTest::newRow("legend window") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            MainWindow& window = rig.Window();
            PressMainMenuButton(window, 7);
            auto* graphs = qobject_cast<GraphScreen*>(window.Place(PlaceCode::Graphs));
            QVERIFY(graphs != nullptr && graphs->isVisible());
            const QPoint magnifier = PointOf(window, graphs->findChild<QWidget*>(QStringLiteral("imgMagChart")));
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, magnifier);
            QVERIFY(graphs->Legend() != nullptr);
            check(*graphs->Legend());
        });
        QTest::newRow("end-of-game statistics") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            rig.Window().OpenEndGameWindow();
            QVERIFY(rig.EndGame()->EndGame() != nullptr);
            check(*rig.EndGame()->EndGame());
        });
        QTest::newRow("high scores") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            rig.EndGame()->OpenHighScores(false);
            QVERIFY(rig.EndGame()->HighScores() != nullptr);
            check(*rig.EndGame()->HighScores());
        });
        QTest::newRow("Internet setup") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            QPointer<InetSetupWindow> setup =
                new InetSetupWindow(&rig.Window(), rig.Settings, rig.Dialogs, &rig.Screen, {});
            setup->Form_Load();
            check(*setup);
            delete setup.data();
        });
        QTest::newRow("graph-set prompt") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            AddGraphSetDialog prompt(&rig.Window());
            prompt.show();
            check(prompt);
        });
        QTest::newRow("message box") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            QtDialogs dialogs(&rig.Window());
            WithModal(
                [&] {
                    dialogs.MsgBox(QStringLiteral("Are you sure you wish to sell out?"), MsgBoxButtons::YesNo,
                                   MsgBoxIcon::Question, QStringLiteral("Sell Out"));
                },
                check);
        });
        QTest::newRow("long message box") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            QtDialogs dialogs(&rig.Window());
            WithModal(
                [&] {
                    dialogs.MsgBox(LongText(), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation,
                                   QStringLiteral("Server Message"));
                },
                check);
        });
        QTest::newRow("name prompt") << Frame::FixedDialog << Opener([](ShellRig& rig, const auto& check) {
            QtDialogs dialogs(&rig.Window());
            WithModal(
                [&] {
                    dialogs.InputBox(QStringLiteral("Congratulations!!!  You have received a new high score!  Please "
                                                    "enter your name in the box below (max 40 characters)."),
                                     QStringLiteral("New HighScore"), QString());
                },
                check);
        });
        QTest::newRow("file dialog") << Frame::Resizable << Opener([](ShellRig& rig, const auto& check) {
            QtDialogs dialogs(&rig.Window());
            WithModal(
                [&] {
                    FileDialogRequest request;
                    request.Title = QStringLiteral("Load Game");
                    request.Filter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav");
                    request.Folder = QDir::tempPath();
                    dialogs.ShowOpen(request);
                },
                check);
        });
    }

    void EveryWindowHasTheFrameItCanUse() {
        QFETCH(Frame, frame);
        QFETCH(Opener, open);
        ShellRig rig({.Messages = true, .EndOfGame = true});
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        QStringList problems;
        bool checked = false;
        open(rig, [&](QWidget& window) {
            problems = FrameProblems(window, frame);
            checked = true;
        });
        QVERIFY(checked);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestWindowFrames)
#include "test_window_frames.moc"
