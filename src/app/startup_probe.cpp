/*
 * Ends the program the moment a chosen window is first exposed, and prints the milliseconds since
 * installation to standard error. InstallStartupProbe adds one StartupProbe to the application as
 * an event filter, so it sees the events of every object. The probe starts its clock and reads the
 * wanted name once, when it is made. On each Expose of an exposed QWindow, it matches the
 * objectName of the widget owning that window, or the window's own name when no widget owns it.
 */
#include "startup_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace gusherton {

namespace {

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QObject* parent) : QObject(parent), wanted_(WantedWindow()) { clock_.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                const QWidget* widget = QWidget::find(window->winId());
                const QString name = widget != nullptr ? widget->objectName() : window->objectName();
                if (wanted_.isEmpty() || name == wanted_) {
                    std::fprintf(stderr, "shown %s after %lld ms\n", qPrintable(name),
                                 static_cast<long long>(clock_.elapsed()));
                    std::fflush(stderr);
                    // _Exit skips destructors and atexit handlers, so teardown never adds to the
                    // time. The fflush above is needed because _Exit need not flush stdio buffers.
                    std::_Exit(0);
                }
            }
        }
        // Every event passes on unchanged; the probe only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    // The window named by --probe-window=NAME, else by GUSHERTON_PROBE_WINDOW ("" for the first).
    static QString WantedWindow() {
        const QString option = QStringLiteral("--probe-window=");
        for (const QString& argument : QCoreApplication::arguments())
            if (argument.startsWith(option)) return argument.mid(option.size());
        return qEnvironmentVariable("GUSHERTON_PROBE_WINDOW");
    }

    QString wanted_;
    QElapsedTimer clock_;
};

}  // namespace

void InstallStartupProbe(QApplication& app) { app.installEventFilter(new StartupProbe(&app)); }

}  // namespace gusherton
