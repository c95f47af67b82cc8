// Pictures kept as binary PPM files (P6, 8 bits a channel, no alpha): the pixels lie in the file as they
// are shown, so reading one is a copy, with no decoder to load or run. The pictures seen as the program
// starts (the splash window's, the home screen's progress frame) are kept this way.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace gusherton {

// True for a file name ending ".ppm" (in any case).
bool IsRawPictureName(const QString& fileName);
// The picture's size from its header alone; an invalid size when the file is missing, is no binary
// PPM with a maximum of 255, or is shorter than its pixels.
QSize RawPictureSize(const QString& path);
// The picture (Format_RGB32); a null image in the same cases. A picture being read ahead
// (RawPicturesAhead) is taken from there, once.
QImage ReadRawPicture(const QString& path);

// Reads the raw pictures at `paths` on a worker thread from construction on, for the program's first
// windows: while it lives, ReadRawPicture of one of those paths takes the picture read ahead (waiting
// for the worker if need be) the first time, and reads the file as ever after. One at a time, made,
// used and dropped on the GUI thread; waits for the worker when it goes.
class RawPicturesAhead {
public:
    explicit RawPicturesAhead(QStringList paths);
    ~RawPicturesAhead();
    RawPicturesAhead(const RawPicturesAhead&) = delete;
    RawPicturesAhead& operator=(const RawPicturesAhead&) = delete;

    // The picture read ahead for `path`, once; nothing for any other path.
    std::optional<QImage> Take(const QString& path);
    // The one being read, if any.
    static RawPicturesAhead* Current();

private:
    void Finish();

    std::mutex mutex_;
    std::thread worker_;                  // joinable until joined (never, when this one reads nothing)
    std::map<QString, QImage> pictures_;  // filled by the worker; used under mutex_ once it is joined
};

}  // namespace gusherton
