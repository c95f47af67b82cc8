// A measuring aid for the start-up time: once installed, the program ends the moment its first
// window (or, given --probe-window=NAME or GUSHERTON_PROBE_WINDOW=NAME, the window of that
// objectName) is on the screen, and writes the milliseconds since the probe was installed to
// standard error. Built into the probe programs only, never into the game.
#pragma once

class QApplication;

namespace gusherton {

void InstallStartupProbe(QApplication& app);

}  // namespace gusherton
