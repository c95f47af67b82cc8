// A Qt file name as the core's file functions take it: in the file system's own encoding, so a name
// the player typed in any script reaches the same file Qt's dialogs showed.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace gusherton {

inline std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace gusherton
