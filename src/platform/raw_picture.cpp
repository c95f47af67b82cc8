#include "platform/raw_picture.h"

#include <QFile>
#include <atomic>
#include <exception>
#include <utility>

namespace gusherton {
namespace {

constexpr int kMaxSide = 16384;

struct Header {
    int Width = 0;
    int Height = 0;
    qint64 PixelsAt = 0;  // the offset of the first pixel
};

// Reads the header "P6 <width> <height> 255" (blanks and # comments between the fields, one blank
// after the last) from the file's start; false when it is not one, or the file is too short.
bool ReadHeader(QFile& file, Header& header) {
    char text[256];
    const qint64 length = file.peek(text, sizeof text);
    if (length < 2 || text[0] != 'P' || text[1] != '6') return false;
    qint64 at = 2;
    int fields[3] = {};
    for (int& field : fields) {
        bool blank = false;
        while (at < length) {
            const char c = text[at];
            if (c == '#') {
                while (at < length && text[at] != '\n' && text[at] != '\r') ++at;
                blank = true;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                ++at;
                blank = true;
            } else {
                break;
            }
        }
        if (!blank || at >= length || text[at] < '0' || text[at] > '9') return false;
        int value = 0;
        while (at < length && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            if (value > kMaxSide) return false;
            ++at;
        }
        field = value;
    }
    if (at >= length) return false;
    const char after = text[at];
    if (after != ' ' && after != '\t' && after != '\n' && after != '\r') return false;
    if (fields[0] < 1 || fields[1] < 1 || fields[2] != 255) return false;
    header.Width = fields[0];
    header.Height = fields[1];
    header.PixelsAt = at + 1;
    return file.size() - header.PixelsAt >= qint64{header.Width} * header.Height * 3;
}

}  // namespace

bool IsRawPictureName(const QString& fileName) { return fileName.endsWith(QLatin1String(".ppm"), Qt::CaseInsensitive); }

QSize RawPictureSize(const QString& path) {
    QFile file(path);
    Header header;
    if (!file.open(QIODevice::ReadOnly) || !ReadHeader(file, header)) return {};
    return {header.Width, header.Height};
}

namespace {

std::atomic<RawPicturesAhead*> currentAhead{nullptr};

QImage ReadRawPictureFile(const QString& path) {
    QFile file(path);
    Header header;
    if (!file.open(QIODevice::ReadOnly) || !ReadHeader(file, header) || !file.seek(header.PixelsAt)) return {};
    // Straight into the form the screen shows (one 32-bit word a pixel), a row at a time, so the
    // picture's memory is the only large block the reading takes.
    QImage image(header.Width, header.Height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const qsizetype rowBytes = qsizetype{header.Width} * 3;
    QByteArray row(rowBytes, Qt::Uninitialized);
    for (int y = 0; y < header.Height; ++y) {
        if (file.read(row.data(), rowBytes) != rowBytes) return {};
        const auto* in = reinterpret_cast<const uchar*>(row.constData());
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.Width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
    }
    return image;
}

}  // namespace

QImage ReadRawPicture(const QString& path) {
    if (RawPicturesAhead* ahead = RawPicturesAhead::Current()) {
        if (std::optional<QImage> picture = ahead->Take(path)) return std::move(*picture);
    }
    return ReadRawPictureFile(path);
}

RawPicturesAhead::RawPicturesAhead(QStringList paths) {
    // Held until the worker exists, so that a Take made meanwhile waits for it.
    std::lock_guard lock(mutex_);
    RawPicturesAhead* none = nullptr;
    if (!currentAhead.compare_exchange_strong(none, this)) return;  // another is under way: this one reads nothing
    try {
        worker_ = std::thread([this, paths = std::move(paths)] {
            try {
                // A picture that cannot be read now is read again when asked for.
                for (const QString& path : paths)
                    if (QImage picture = ReadRawPictureFile(path); !picture.isNull())
                        pictures_.emplace(path, std::move(picture));
            } catch (const std::exception&) {
                // Out of memory: the pictures not read are read when asked for.
            }
        });
    } catch (const std::exception&) {
        currentAhead = nullptr;  // no thread: every picture is read when asked for
    }
}

RawPicturesAhead::~RawPicturesAhead() {
    RawPicturesAhead* self = this;
    currentAhead.compare_exchange_strong(self, nullptr);
    Finish();
}

RawPicturesAhead* RawPicturesAhead::Current() { return currentAhead.load(); }

void RawPicturesAhead::Finish() {
    std::lock_guard lock(mutex_);
    if (worker_.joinable()) worker_.join();
}

std::optional<QImage> RawPicturesAhead::Take(const QString& path) {
    Finish();
    std::lock_guard lock(mutex_);
    const auto found = pictures_.find(path);
    if (found == pictures_.end()) return std::nullopt;
    QImage picture = std::move(found->second);
    pictures_.erase(found);
    return picture;
}

}  // namespace gusherton
