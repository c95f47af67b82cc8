// The least a Qt program does at start on xcb: the application made, a window shown and exposed, then
// the end. The session-bus check runs it under the test wrappers.
#include <QApplication>
#include <QTest>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    return QTest::qWaitForWindowExposed(&window, 20000) ? 0 : 1;
}
