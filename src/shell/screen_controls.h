// The controls every screen makes the same way: the captions of the TheLabel control array, and the
// Toggle Main Menu and Close buttons beside the main menu.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace gusherton {

class ScreenHost;

// The name of caption `index` of the TheLabel control array, "TheLabel(<index>)": the help finds a
// caption's text, and the county box it lies in, by this name.
QString CaptionName(int index);

// A caption of that array on `parent`: named, placed and styled as a caption (StyleCaption).
QLabel* NewCaption(QWidget* parent, int index, const QString& text, const QRect& geometry);

// The two buttons of the screen at `place` (PlaceCode): "&Toggle Main Menu", named
// "cmdShowMainMenu(<place>)", which shows or hides the main menu, and "&Close", named
// "cmdClose(<place - 1>)", which closes the screen. Made in that order on `screen`, at the two
// rectangles.
struct ScreenButtons {
    QPushButton* Toggle = nullptr;
    QPushButton* Close = nullptr;
};
ScreenButtons AddScreenButtons(ScreenHost& host, QWidget& screen, int place, const QRect& toggle, const QRect& close);

}  // namespace gusherton
