// What a Qt program does at start on xcb, and the session bus it finds: the application made, a window
// shown and exposed, then the bus asked for its id, which the probe prints ("session bus <id>", or
// "session bus none" when it reached none). The session-bus check runs it under the test wrappers.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 20000)) return 1;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
        QDBus::Block, 10000);
    const bool answered = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    std::printf("session bus %s\n", answered ? qPrintable(reply.arguments().front().toString()) : "none");
    return 0;
}
