// A window's picture as the screen shows it, for the tests that compare what is drawn.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace gusherton::testing {

// The window as the screen shows it, once every pending paint has been done.
inline QImage ShownImage(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

}  // namespace gusherton::testing
