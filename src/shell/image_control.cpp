#include "shell/image_control.h"

#include <QFile>
#include <QImageReader>
#include <utility>

#include "platform/data_folder.h"
#include "platform/missing_pictures.h"
#include "platform/raw_picture.h"

namespace gusherton {

namespace {

// Whether the file at `path` holds a picture, from its first bytes. GIF and PNG files are told by
// their signatures, as their readers tell them, without the scan of every image-format plugin that
// QImageReader makes on first use (the warning arrows' GIFs are set at start); any other file is
// asked of QImageReader.
bool HoldsPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.peek(8);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a") || head == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return true;
    return QImageReader(&file).canRead();
}

}  // namespace

ImageControl::ImageControl(const QString& name, const QRect& geometry, const QString& fileName, QWidget* parent)
    : QLabel(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!fileName.isEmpty()) SetPicture(fileName);
}

bool ImageControl::SetPicture(const QString& fileName) {
    QString name = fileName;
    if (name.startsWith(QLatin1Char('\\'))) name.remove(0, 1);
    pictureName_ = name;
    pendingPath_.clear();
    const QString path = DataFilePath(name);
    // The header tells whether the file holds a picture; the pixels are read when they are seen.
    const bool readable =
        !path.isEmpty() && (IsRawPictureName(name) ? RawPictureSize(path).isValid() : HoldsPicture(path));
    if (!readable) {
        if (!name.isEmpty()) ReportMissingPicture(path.isEmpty() ? name : path);
        clear();
        return false;
    }
    pendingPath_ = path;
    if (isVisible()) ReadPendingPicture();
    return true;
}

QPixmap ImageControl::pixmap() const {
    const_cast<ImageControl*>(this)->ReadPendingPicture();
    return QLabel::pixmap();
}

void ImageControl::showEvent(QShowEvent* event) {
    ReadPendingPicture();
    QLabel::showEvent(event);
}

void ImageControl::ReadPendingPicture() {
    if (pendingPath_.isEmpty()) return;
    const QString path = std::exchange(pendingPath_, QString());
    QPixmap picture;
    if (IsRawPictureName(path)) {
        picture = QPixmap::fromImage(ReadRawPicture(path));  // the image's memory becomes the pixmap's
    } else {
        picture.load(path);
    }
    if (!picture.isNull()) {
        setPixmap(picture);
    } else {
        ReportMissingPicture(path);
        clear();
    }
}

}  // namespace gusherton
