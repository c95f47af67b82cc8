// Finds and loads the media module (media_module.h). The module is looked for only in fixed places
// next to the program: the program's own folder (the build tree, a portable copy), then
// ../lib/gusherton beside an installed program's bin folder; never in the working folder, nor through
// an environment variable or the library search path. The loader tries once: a missing module, one
// that fails to load or lacks its entry point, leaves Module() null for the rest of the run, with the
// reason in Error() (and on standard error), and the program goes on without sound, speech and the
// Internet.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/media_module.h"

namespace gusherton {

// The module's places, in the order they are tried, as absolute paths.
QStringList MediaModulePaths();

class MediaLoader {
public:
    // Loads the module from the first of paths that exists, its sounds read from soundFolder.
    MediaLoader(QString soundFolder, QStringList paths);
    ~MediaLoader();
    MediaLoader(const MediaLoader&) = delete;
    MediaLoader& operator=(const MediaLoader&) = delete;

    // The module, loaded on the first call; null when it cannot be had.
    MediaModule* Module();
    bool Tried() const { return tried_; }
    QString Error() const { return error_; }

private:
    QString soundFolder_;
    QStringList paths_;
    bool tried_ = false;
    QString error_;
    std::unique_ptr<MediaModule> module_;
};

}  // namespace gusherton
