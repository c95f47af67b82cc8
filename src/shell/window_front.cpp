/*
 * Does nothing under the offscreen and minimal Qt platforms; elsewhere raises and activates the
 * window.
 */
#include "shell/window_front.h"

#include <QGuiApplication>
#include <QWidget>

namespace gusherton {

void BringToFront(QWidget& window) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    window.raise();
    window.activateWindow();
}

}  // namespace gusherton
