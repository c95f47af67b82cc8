// A picture from the data folder on a fixed rectangle: the images of the main menu, the warning
// arrows and the frames of the screens.
//
// The file is read when the control is first shown (or asked for its pixmap), not when it is made or
// given a picture while hidden: the many images that start hidden (the main menu's lit and pressed
// buttons, the frames of the screens not shown yet) cost nothing at start-up.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

class QShowEvent;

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
    // The picture the control shows, read from its file first if that has not been done yet.
    // (QLabel::pixmap, which it hides, answers only with a picture already read.)
    QPixmap pixmap() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the picture set while hidden, once.
    void ReadPendingPicture();

    QString pictureName_;
    QString pendingPath_;  // the file of the picture set and not read yet
};

}  // namespace gusherton
