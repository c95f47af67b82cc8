/*
 * Loads the media module with dlopen on the first call to Module. It tries the candidate paths in
 * order and keeps either the object the factory returns or a readable error. After the first call
 * the result is fixed: later calls return the same module or null, and the error is reported on
 * standard error once.
 */
#include "platform/media_loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace gusherton {

QStringList MediaModulePaths() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString file = QString::fromLatin1(kMediaModuleFile);
    // cleanPath resolves the "..", so the installed path is absolute and normalised.
    return {QDir::cleanPath(programFolder + QLatin1Char('/') + file),
            QDir::cleanPath(programFolder + QStringLiteral("/../lib/gusherton/") + file)};
}

MediaLoader::MediaLoader(QString soundFolder, QStringList paths)
    : soundFolder_(std::move(soundFolder)), paths_(std::move(paths)) {}

MediaLoader::~MediaLoader() = default;  // the library itself stays loaded to the end of the run

MediaModule* MediaLoader::Module() {
    if (tried_) return module_.get();
    tried_ = true;
    QString path;
    for (const QString& candidate : paths_) {
        // Relative candidates are skipped, so the working folder never decides which library
        // loads.
        if (QFileInfo(candidate).isAbsolute() && QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        error_ = QStringLiteral("%1 is missing (looked for in %2)")
                     .arg(QString::fromLatin1(kMediaModuleFile), paths_.join(QStringLiteral(", ")));
    } else if (void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
        auto make = reinterpret_cast<MediaModuleFactory>(dlsym(library, kMediaModuleFactory));
        if (make == nullptr) {
            error_ = QStringLiteral("%1 has no entry point %2").arg(path, QString::fromLatin1(kMediaModuleFactory));
        } else {
            // The loader owns the module from here. The library handle is never closed, because
            // the module's code must outlive it.
            module_.reset(make(soundFolder_));
        }
    } else {
        const char* reason = dlerror();
        error_ = QStringLiteral("%1 cannot be loaded: %2").arg(path, QString::fromLocal8Bit(reason ? reason : "?"));
    }
    if (!module_) {
        std::fprintf(stderr, "Gusherton: no sound, speech or Internet high scores in this run: %s\n",
                     qPrintable(error_));
        return nullptr;
    }
    return module_.get();
}

}  // namespace gusherton
