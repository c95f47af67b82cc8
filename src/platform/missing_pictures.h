// Bundled pictures that could not be read. Every reader of a picture from the data folder says so
// here when the file is missing or holds no picture; the one listener (the main window) hears of the
// first such picture once, so the player is told once a run and the program goes on without it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace gusherton {

// `path` is the file as it was looked for. A picture already reported is not reported again.
void ReportMissingPicture(const QString& path);

// The listener hears of the first picture reported from now on, and of no other; a new listener (a
// new main window) starts afresh. An empty function stops listening.
void ListenForMissingPictures(std::function<void(const QString& path)> listener);

// Every picture reported since the listener was set, in the order reported.
QStringList MissingPictures();

}  // namespace gusherton
