#include "shell/image_control.h"

#include <QPixmap>

#include "platform/data_folder.h"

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
    const QString path = DataFilePath(name);
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path)) {
        clear();
        return false;
    }
    setPixmap(picture);
    return true;
}

}  // namespace gusherton
