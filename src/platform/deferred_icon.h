// An icon read from a picture file only when a window system first asks for one of its pixmaps, so
// that setting the program's window icon costs nothing until a window shows it.
#pragma once

#include <QIcon>
#include <QString>

namespace gusherton {

// The icon of the picture file at `path` (as QIcon(path) gives, read on first use).
QIcon FileIcon(const QString& path);

}  // namespace gusherton
