// The fixed right-click help of the screens' figures and captions: which control shows which text in
// the help balloon, at which rectangle of the main window, and on which mouse event.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

namespace gusherton {

// When a control shows its help.
enum class HelpEvent {
    RightUp,    // a release of the right button; an open balloon stays until the new one replaces it
    RightMove,  // every movement over the control while the right button is held (each restarts the zoom)
    AnyUp,      // a release of any button
    AnyDown,    // a press of any button
    Caption,    // a caption label: any release first closes the balloon, the right one then shows help
    Option,     // an interest-type option: the same as Caption
};

struct HelpTextRow {
    int16_t Place;        // the screen (PlaceCode) the control lies on
    const char* Control;  // the control's objectName ("mainLabel11", "TheLabel(72)", "lblBank(6)")
    HelpEvent Event;
    int X, Y, Width, Height;  // the balloon's outer rectangle in the main window's pixels
    const char* Text;         // Latin-1 text, shown exactly as it stands
};

// Every row, screen by screen.
std::span<const HelpTextRow> HelpTextRows();

// The row of a control by its objectName, or nullptr when the control has no help of its own.
const HelpTextRow* FindHelpText(QStringView control);

// The county box (0..5) that the caption TheLabel(index) lies in, or -1 for a caption outside them.
// A left or middle click on such a caption acts as a click on its box.
int CountyBoxOfCaption(int index);

// The line rule every balloon is sized by: one line of the balloon's font is 13 pixels high, and a
// balloon of n lines is 12 + 13 n high.
inline constexpr int kHelpLineHeight = 13;

// The two warning arrows of the home screen.
inline constexpr int kArrowHelpX = 207, kArrowHelpY = 412, kArrowHelpWidth = 423, kArrowHelpHeight = 25;
inline const QString kPreviousArrowHelp = QStringLiteral("Moves to the previous message.");
inline const QString kNextArrowHelp = QStringLiteral("Moves to the next message.");
// The home screen's progress chart (MSChart8), on a right click.
inline const QString kProgressChartHelp =
    QStringLiteral("This graph displays your progress towards becoming a billionaire.");
inline constexpr int kProgressChartHelpX = 207, kProgressChartHelpY = 412, kProgressChartHelpWidth = 423,
                     kProgressChartHelpHeight = 25;

}  // namespace gusherton
