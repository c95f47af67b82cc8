// Pictures kept as binary PPM files (P6, 8 bits a channel, no alpha): the pixels lie in the file as they
// are shown, so reading one is a copy, with no decoder to load or run. The pictures seen as the program
// starts (the splash window's, the home screen's progress frame) are kept this way.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace gusherton {

// True for a file name ending ".ppm" (in any case).
bool IsRawPictureName(const QString& fileName);
// The picture's size from its header alone; an invalid size when the file is missing, is no binary
// PPM with a maximum of 255, or is shorter than its pixels.
QSize RawPictureSize(const QString& path);
// The picture (Format_RGB32); a null image in the same cases.
QImage ReadRawPicture(const QString& path);

}  // namespace gusherton
