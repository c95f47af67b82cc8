#include "shell/image_control.h"

#include <QImageReader>
#include <utility>

#include "platform/data_folder.h"
#include "platform/raw_picture.h"

namespace gusherton {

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
        !path.isEmpty() && (IsRawPictureName(name) ? RawPictureSize(path).isValid() : QImageReader(path).canRead());
    if (!readable) {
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
        clear();
    }
}

}  // namespace gusherton
