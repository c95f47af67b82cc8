// Waiting for a modal window that the code under test opens and runs in its own event loop: the test
// sets the check up first, and the check runs from that loop once the window is on the screen.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

namespace gusherton::testing {

// Runs inspect on the application's modal window of type T once shown says it is on the screen (framed,
// where a window manager frames it), then lets it close. Gives up after 30 s with a warning naming
// `what`, closing whatever T is open, so that a failed check cannot hang the test.
template <typename T>
void WhenModalShows(const char* what, std::function<bool(T&)> shown, std::function<void(T&)> inspect) {
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, what, shown, inspect] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool onScreen = window != nullptr && window->windowHandle() != nullptr &&
                              window->windowHandle()->isExposed() && shown(*window);
        if (!onScreen && waited->elapsed() < 30000) return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!onScreen) {
            QWARN(qPrintable(QStringLiteral("no %1 was shown and framed in time").arg(QLatin1String(what))));
            if (window != nullptr) window->reject();
            return;
        }
        QPointer<T> open(window);
        inspect(*window);
        if (open && open->isVisible()) open->reject();
    });
    timer->start(10);
}

}  // namespace gusherton::testing
