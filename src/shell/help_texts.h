// The fixed right-click help of the screens' figures and captions: which control shows which text in
// the help balloon, at which rectangle of the main window, and on which mouse event.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

// The county boxes' captions, whose left and middle clicks the help passes on to their box
// (CountyBoxOfCaption).
#include "shell/county_captions.h"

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

// The help of the trading screens' buttons (the import and export, refining, selling, refineries,
// storage-units and bank screens). These buttons show their help themselves on a release of the right
// button, in their screen's band (trading/help_button.h), so they are not rows of the table above,
// which the window shows by the controls' names. A Maximum button's help depends on the operation
// open: `operation` names that operation's start button ("cmdImpCrude", "cmdBuyRef", "cmdBnkApply");
// the Maximum buttons of the refining and selling screens have one help for every operation.
// Empty for a button without help.
QString ButtonHelp(const QString& button, const QString& operation = {});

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

// The graph screen (place 8): its selectors, labels and picture buttons, on a right click (the picture
// buttons on any but the left button), and the big graph.
inline const QString kGraphCheckHelp = QStringLiteral(
    "Click this button to display the appropriate item in the graph below.  You can have a maximum of 6 items on the "
    "graph.");
inline const QString kGraphGroupHelp = QStringLiteral(
    "Click on one of these buttons to display the options for each of the specified group.  Each option represents a "
    "graph that can be displayed at the bottom of the screen.");
inline const QString kGraphSpanHelp = QStringLiteral(
    "The current time span of the graph.  Click the green arrows to change the time span.  The different options "
    "include Entire Time, 6 Months, 1 Year, 3 Years, or 5 Years");
inline const QString kGraphProductHelp = QStringLiteral(
    "The current product.  Clicking one of the graph options will display information particular to this product.  "
    "Click the green arrows to switch between the products.");
inline const QString kGraphCountyHelp = QStringLiteral(
    "The current county.  Clicking one of the graph options will display information particular to this county.  "
    "Click the green arrows to switch between the counties.");
inline const QString kGraphClearAllHelp =
    QStringLiteral("Click this button to clear all of the items that are currently displayed in the graph below.");
inline const QString kGraphEnlargeHelp =
    QStringLiteral("Click this button to enlarge the graph so that it fills the entire screen.");
inline const QString kGraphShrinkHelp =
    QStringLiteral("Click this button to shrink the graph down to its normal size.");
inline const QString kGraphChartHelp = QStringLiteral(
    "This is the main graph.  All items you have selected above will appear here.  The legend above shows which item "
    "corresponds to which color.  Right-click a particular legend item to remove it from the graph, and left-click on "
    "an item to highlight it.");
inline const QString kGraphAddSetHelp =
    QStringLiteral("Click this button to store the items on the graph as a new graph set.");
inline const QString kGraphRemoveSetHelp = QStringLiteral("Click this button to remove the current graph set.");
inline const QString kGraphCloseReviewHelp =
    QStringLiteral("Click this button to close the graph set window and return to the main menu.");
inline const QString kGraphSetHelp = QStringLiteral(
    "Specifies the graph set that is currently displayed.  Click the green arrows to switch between graph sets.");

// The trend charts of the trading screens (MSChart1..5) and the bank (MSChart7), on a right click
// beside their legends; the five-line and two-line charts end with the legend's own help.
inline const QString kSellingPriceTrendHelp = QStringLiteral(
    "This graph displays the trend in selling prices over the past 12 months.  The light green line indicates the "
    "selling price of lubricants, the blue line for gasoline, the white line for fuel oil, the tan line for oil "
    "products, and the light red line for kerosene.");
inline const QString kRefiningCostTrendHelp = QStringLiteral(
    "This graph displays the trend in refining costs over the past 12 months.  The light green line indicates the "
    "refining cost of lubricants, the blue line for gasoline, the white line for fuel oil, the tan line for oil "
    "products, and the light red line for kerosene.");
inline const QString kCrudePriceTrendHelp = QStringLiteral(
    "This graph displays the trend in crude import and export prices over the past 12 months.  The white line "
    "indicates the import price, while the blue line indicates the export price.");
inline const QString kRefineryPriceTrendHelp = QStringLiteral(
    "This graph displays the trend of refinery prices over the past 12 months.  This white line represents the "
    "buying price of refineries, while the blue line represents the selling price.");
inline const QString kStoragePriceTrendHelp = QStringLiteral(
    "This graph displays the trend of storage unit prices over the past 12 months.  This white line represents the "
    "buying price of storage units, while the blue line represents the selling price.");
inline const QString kTrendLegendHelp = QStringLiteral(
    "  To highlight a particular line, click on legend display on the right for the line you wish to highlight.  To "
    "hide a line, right-click the legend display for the line you wish to hide.");
inline const QString kInterestRateTrendHelp =
    QStringLiteral("This graph displays the trend of the interest rate over the past 12 months.");

}  // namespace gusherton
