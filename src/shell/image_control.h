// A picture from the data folder on a fixed rectangle: the images of the main menu, the warning
// arrows and the frames of the screens.
#pragma once

#include <QLabel>
#include <QString>

namespace gusherton {

class ImageControl : public QLabel {
    Q_OBJECT

public:
    // An image named `name` (its objectName) at `geometry` of the parent, showing the data folder's
    // file `fileName` ("" for none).
    ImageControl(const QString& name, const QRect& geometry, const QString& fileName, QWidget* parent);

    // Shows the data folder's file fileName (a plain name, "1aruphi.gif"); a leading "\" is dropped,
    // so the names the game uses for its pictures can be passed as they stand. False, and no picture,
    // when the file is missing or is no picture.
    bool SetPicture(const QString& fileName);
    // The plain file name of the picture last set ("" for none).
    QString PictureName() const { return pictureName_; }

private:
    QString pictureName_;
};

}  // namespace gusherton
