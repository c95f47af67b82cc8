/*
 * Lays out the fixed-size home screen once in the constructor: captions and value labels, the
 * progress chart in its frame, two rules, the warning arrows and the warning label. Labels are
 * stored in hashes keyed by their caption index or value number. UpdateMainScreen takes
 * ComputeHomeScreenFigures' strings and writes them in through those keys, then sets the chart and
 * the two colour rules. The public lookups return nullptr for an unknown key.
 * SetPreviousMonthShown and UpdateMainScreen use the lookups without checking, so they depend on
 * the constructor having made every key they use. paintEvent draws the ground and three plates
 * beneath the child widgets.
 */
#include "shell/home_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "platform/chart/chart_design.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/home_figures.h"
#include "shell/image_control.h"
#include "shell/main_window.h"
#include "shell/picture_button.h"
#include "shell/screen_controls.h"
#include "shell/screen_style.h"
#include "state/game_state.h"
#include "turn/warning_arrows.h"

namespace gusherton {

namespace {

// The plates behind the groups that are always shown.
const QRect kHeaderPlate{210, 6, 424, 32};
// Spans y 44 to 296, which holds the eleven figure rows: the last starts at 53 + 10 × 22 = 273 and
// ends at 293.
const QRect kFiguresPlate{210, 44, 254, 252};
const QRect kWarningPlate{210, 358, 424, 80};

// The upper group: caption, value label and caption index, one row each from the top.
struct FigureRow {
    int Caption;
    const char* Text;
    int Value;
};
// Each row's Value number is the key UpdateMainScreen uses to write that figure.
constexpr FigureRow kFigureRows[] = {
    {72, "Net Worth:", 11},      {73, "Cash:", 12},
    {74, "Crude in Stock:", 13}, {182, "Plots:", 14},
    {75, "Oil Wells:", 15},      {76, "Crude Reserves:", 16},
    {77, "Refineries:", 17},     {78, "Refinable Gallons:", 18},
    {79, "Storage Units:", 19},  {80, "Storage Available:", 20},
    {168, "Rent Debt:", 21},
};
constexpr int kFirstRowTop = 53;
constexpr int kRowStep = 22;

}  // namespace

HomeScreen::HomeScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pctPlaces(0)"));
    setFixedSize(kClientWidth, kClientHeight);

    // Month.
    AddCaption(64, QStringLiteral("Month:"), QRect(220, 12, 60, 20));
    // The only value label with its own font size; every other one gets kLabelPointSize.
    QLabel* month = AddValue(22, QRect(282, 8, 344, 28), kMonthPointSize);
    month->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(*month, kAmber);

    // The company's figures.
    int top = kFirstRowTop;
    for (const FigureRow& row : kFigureRows) {
        AddCaption(row.Caption, QString::fromLatin1(row.Text), QRect(220, top, 118, 20));
        // Caption at x 220 and value at x 336, both moving down kRowStep pixels per row.
        AddValue(row.Value, QRect(336, top, 122, 20));
        top += kRowStep;
    }

    // The progress chart in its frame.
    image8_ = new ImageControl(QStringLiteral("Image8"), QRect(469, 44, 165, 252),
                               QString::fromLatin1(kProgressFramePicture), this);
    chart_ = new LazyChartControl(ChartDesignFor(8), this);
    chart_->setObjectName(QStringLiteral("MSChart8"));
    // Placed inside Image8's frame, at x 471 to 632 and y 72 to 292.
    chart_->Move(471, 72, 161, 220);

    // Last month's result between two rules.
    for (int i = 0; i < 2; ++i) {
        rules_[i] = new QFrame(this);
        rules_[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i + 2));
        // Two 1-pixel lines at y 302 and 350, bracketing the last-month rows at 307 and 327.
        rules_[i]->setGeometry(210, i == 0 ? 302 : 350, 424, 1);
        // Without autofill the frame would not paint its palette's Window colour, and the rule
        // would not show.
        rules_[i]->setAutoFillBackground(true);
        QPalette palette = rules_[i]->palette();
        palette.setColor(QPalette::Window, kRule);
        rules_[i]->setPalette(palette);
    }
    AddCaption(146, QStringLiteral("Net Worth last month:"), QRect(216, 307, 136, 18));
    AddValue(23, QRect(350, 307, 110, 18));
    AddCaption(147, QStringLiteral("Net Worth this month:"), QRect(216, 327, 136, 18));
    AddValue(24, QRect(350, 327, 110, 18));
    AddCaption(179, QStringLiteral("Net Profit:"), QRect(476, 307, 70, 18));
    AddValue(25, QRect(530, 307, 98, 18));
    AddCaption(180, QStringLiteral("Taxes:"), QRect(476, 327, 70, 18));
    AddValue(26, QRect(530, 327, 98, 18));

    // The turn's warning and the browse arrows (pressed look under the raised one).
    const QRect arrowPlaces[2] = {QRect(218, 386, 24, 24), QRect(602, 386, 24, 24)};
    for (int arrow = 1; arrow <= 2; ++arrow) {
        auto* pair = new PictureButtonPair(
            QStringLiteral("imgWarnAr%1").arg(arrow), arrowPlaces[arrow - 1],
            QStringLiteral("imgWarnArUp%1").arg(arrow), QStringLiteral("%1arup.gif").arg(arrow),
            QStringLiteral("imgWarnArDn%1").arg(arrow), QStringLiteral("%1ardn.gif").arg(arrow), this);
        arrowPairs_[arrow - 1] = pair;
        // Both images of each pair are registered under their own object names, so
        // LoadArrowPictures can find them by the names an update gives.
        arrows_.insert(pair->Raised()->objectName(), pair->Raised());
        arrows_.insert(pair->Pressed()->objectName(), pair->Pressed());
    }
    lblMainWarning_ = new QLabel(this);
    lblMainWarning_->setObjectName(QStringLiteral("lblMainWarning"));
    // Sits between the arrows: x 250 to 594, with the arrows at 218 to 242 and 602 to 626.
    lblMainWarning_->setGeometry(250, 362, 344, 72);
    lblMainWarning_->setAlignment(Qt::AlignCenter);
    lblMainWarning_->setWordWrap(true);
    lblMainWarning_->setFont(ScreenFont(kWarningPointSize, true));
    SetTextColour(*lblMainWarning_, kWarningText);
}

QLabel* HomeScreen::AddCaption(int index, const QString& text, const QRect& geometry) {
    QLabel* label = NewCaption(this, index, text, geometry);
    // QHash::insert replaces an earlier label under the same index.
    captions_.insert(index, label);
    return label;
}

QLabel* HomeScreen::AddValue(int number, const QRect& geometry, int fontPointSize) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("mainLabel%1").arg(number));
    label->setGeometry(geometry);
    // A point size of 0 or less means the default kLabelPointSize.
    StyleFigure(*label, fontPointSize > 0 ? fontPointSize : kLabelPointSize);
    values_.insert(number, label);
    return label;
}

QtChartControl* HomeScreen::ProgressChart() const { return chart_->Chart(); }
ChartControl* HomeScreen::ProgressChartControl() const { return chart_; }

QLabel* HomeScreen::Value(int number) const { return values_.value(number, nullptr); }
QLabel* HomeScreen::Caption(int index) const { return captions_.value(index, nullptr); }
ImageControl* HomeScreen::Arrow(const QString& name) const { return arrows_.value(name, nullptr); }
PictureButtonPair* HomeScreen::ArrowPair(int arrow) const {
    // Only arrows 1 and 2 exist; any other number gives nullptr.
    return arrow == 1 || arrow == 2 ? arrowPairs_[arrow - 1] : nullptr;
}

void HomeScreen::SetMainWarning(const QString& text) { lblMainWarning_->setText(text); }

void HomeScreen::LoadArrowPictures(const WarningArrowUpdate& update) {
    // Stops at whichever is smaller, LoadCount or the number of loads held. A name with no
    // matching arrow image is skipped.
    for (int i = 0; i < update.LoadCount && i < static_cast<int>(update.Loads.size()); ++i) {
        const WarningArrowPicture& load = update.Loads[static_cast<std::size_t>(i)];
        const QString image = QString::fromLatin1(load.Image.data(), static_cast<qsizetype>(load.Image.size()));
        if (ImageControl* arrow = Arrow(image)) {
            arrow->SetPicture(QString::fromLatin1(load.Picture.data(), static_cast<qsizetype>(load.Picture.size())));
        }
    }
}

void HomeScreen::SetPreviousMonthShown(bool shown) {
    // Hides last month's figures together with the progress chart and its frame Image8. Before
    // month 2 the chart is therefore not shown, so it is not built.
    for (int number = 23; number <= 26; ++number) values_.value(number)->setVisible(shown);
    for (int index : {146, 147, 179, 180}) captions_.value(index)->setVisible(shown);
    image8_->setVisible(shown);
    rules_[0]->setVisible(shown);
    rules_[1]->setVisible(shown);
    chart_->SetVisible(shown);
}

void HomeScreen::UpdateMainScreen(const GameState& game) {
    const HomeScreenFigures f = ComputeHomeScreenFigures(game);
    const auto put = [this](int number, const std::string& text) {
        values_.value(number)->setText(QString::fromStdString(text));
    };
    put(22, f.Month);
    put(11, f.NetWorth);
    put(12, f.Cash);
    put(13, f.CrudeInStock);
    put(14, f.Plots);
    put(15, f.Wells);
    put(16, f.Reserves);
    put(17, f.Refineries);
    put(18, f.RefinableGallons);
    put(19, f.StorageUnits);
    put(20, f.StorageAvailable);
    put(23, f.LastNetWorth);
    put(24, f.ThisNetWorth);
    put(25, f.NetProfit);
    put(26, f.Taxes);
    SetPreviousMonthShown(f.ShowPreviousMonth);

    // Selects row 1 and then each column in turn, so each SetCurrentData call goes to the data
    // point just selected.
    chart_->SetCurrentRow(1);
    chart_->SetCurrentColumn(1);
    chart_->SetCurrentData(f.ChartColumn1);
    chart_->SetCurrentColumn(2);
    chart_->SetCurrentData(f.ChartColumn2);
    chart_->SetCurrentRowLabel(f.ChartRowLabel);

    // Both colours are set on every update, so a figure turns back to white once its condition
    // clears.
    SetTextColour(*values_.value(25), f.ProfitIsLoss ? kFigureLightRed : kFigureWhite);
    SetTextColour(*values_.value(20), f.StorageOverCapacity ? kFigureLightRed : kFigureWhite);
    put(21, f.RentDebt);
}

void HomeScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted here, the ground and plates lie under all the child labels and images.
    DrawGround(painter, rect());
    DrawPlate(painter, kHeaderPlate);
    DrawPlate(painter, kFiguresPlate);
    DrawPlate(painter, kWarningPlate);
}

}  // namespace gusherton
