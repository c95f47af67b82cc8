#include "trading/trading_screen.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/chart/chart_design.h"
#include "platform/chart/chart_lazy.h"
#include "shell/help_texts.h"
#include "shell/image_control.h"
#include "shell/screen_controls.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "state/records.h"
#include "trading/amount_prompt.h"
#include "trading/help_button.h"
#include "trading/trading_figures.h"
#include "trading/trend_chart.h"
#include "trading/trend_fill.h"

namespace gusherton {

namespace {

const QRect kHeaderPlate{6, 6, 628, 30};
// The buttons' column is wide enough for the widest start button's caption ("Refine Oil Products...")
// in the program's font, between the margins a button keeps.
const QRect kFiguresPlate{6, 42, 494, 236};
const QRect kButtonsPlate{502, 42, 132, 236};
// The lower part: the chart in its frame, or the prompt area in their place. The chart lies below the
// band the screen's help balloons take (their bottom edges at 297, the bank's at 305), the bank's 8
// pixels lower than the others'.
QRect ChartPlace(int number) { return {8, number == 7 ? 312 : 304, 617, 122}; }
QRect FramePlace(int number) { return ChartPlace(number).adjusted(-5, -2, 6, 2); }
// The Toggle Main Menu and Close buttons stand in the buttons' column, under the start buttons (at
// most five), since the chart reaches down to the screen's bottom.
const QRect kToggleButton{kStartButtonLeft, 50 + 5 * 32, kStartButtonWidth, 25};
const QRect kCloseButton{kStartButtonLeft, 50 + 6 * 32, kStartButtonWidth, 25};
// The screen's title at the right of the header, after the cash.
constexpr int kTitleLeft = 420, kTitleRight = 626, kTitleGap = 14;
constexpr int kSmallestTitlePointSize = 7;

// The prompt area draws its own plate.
class PromptArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawPlate(painter, rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

int TradingChartNumber(int16_t place) {
    switch (place) {
        case PlaceCode::ImportExport: return 3;
        case PlaceCode::Refine: return 2;
        case PlaceCode::Sell: return 1;
        case PlaceCode::Refineries: return 4;
        case PlaceCode::StorageUnits: return 5;
        case PlaceCode::Bank: return 7;
        default: return 0;
    }
}

LazyChartControl* MakeTrendChart(int number, QWidget* parent) {
    auto* chart = new LazyChartControl(ChartDesignFor(number), parent);
    chart->setObjectName(QStringLiteral("MSChart%1").arg(number));
    const QRect place = ChartPlace(number);
    chart->Move(place.x(), place.y(), place.width(), place.height());
    return chart;
}

TradingScreen::TradingScreen(ScreenHost& host, const TradingScreenNames& names, LazyChartControl* chart,
                             QWidget* parent)
    : QWidget(parent), host_(host), names_(names) {
    setObjectName(QStringLiteral("pctPlaces(%1)").arg(names.Place));
    setFixedSize(kClientWidth, kClientHeight);

    // Header: the month in amber, the cash.
    AddCaption(names.MonthCaptionIndex, QStringLiteral("Month:"), QRect(14, 11, 48, 20));
    QLabel* month = AddValue(names.MonthLabel, QRect(62, 8, 250, 26));
    month->setFont(ScreenFont(kMonthPointSize, true));
    month->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(*month, kAmber);
    if (!names.CashLabel.isEmpty()) {
        // The longest month caption ("September 2009 (111)") ends before 280.
        AddCaption(names.CashCaptionIndex, QStringLiteral("Cash:"), QRect(296, 11, 40, 20));
        QLabel* cash = AddValue(names.CashLabel, QRect(336, 11, 170, 20));
        cash->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The warning under the figures.
    warning_ = new QLabel(this);
    warning_->setObjectName(names.Warning);
    warning_->setGeometry(12, 236, 482, 40);
    warning_->setAlignment(Qt::AlignCenter);
    warning_->setWordWrap(true);
    warning_->setFont(ScreenFont(kWarningPointSize, true));

    // The lower part: the chart over its frame. A chart hidden before it comes here stays hidden; any
    // other shows with the screen.
    const int number = TradingChartNumber(names.Place);
    frame_ = new ImageControl(QStringLiteral("Image%1").arg(number), FramePlace(number),
                              QStringLiteral("trendframe%1.png").arg(number), this);
    chart_ = chart;
    chart_->MoveInto(*this);

    promptArea_ = new PromptArea(this);
    promptArea_->setObjectName(QStringLiteral("fraPrompt(%1)").arg(names.Place));
    promptArea_->setGeometry(FramePlace(number));
    question_ = new QLabel(names.QuestionText, promptArea_);
    question_->setObjectName(CaptionName(names.QuestionIndex));
    question_->setGeometry(14, 10, 600, 20);
    question_->setFont(ScreenFont(kLabelPointSize + 1, true));
    SetTextColour(*question_, kFigureWhite);
    captions_.insert(names.QuestionIndex, question_);
    prompt_ = new AmountPrompt(names.Prompt, promptArea_);
    prompt_->setGeometry(14, 38, 220, 25);
    prompt_->setFont(ScreenFont(kLabelPointSize + 1, true));
    // Its help is the table's; a screen whose Maximum serves its operations differently sets its own.
    maximum_ = new HelpButton(host, names.Maximum, names.MaximumCaption, QRect(244, 38, 150, 25), promptArea_,
                              [help = ButtonHelp(names.Maximum)] { return help; });
    previewCaption_ = new QLabel(names.PreviewCaptionText, promptArea_);
    previewCaption_->setObjectName(CaptionName(names.PreviewCaptionIndex));
    previewCaption_->setGeometry(14, 74, 80, 20);
    StyleCaption(*previewCaption_);
    captions_.insert(names.PreviewCaptionIndex, previewCaption_);
    preview_ = new QLabel(promptArea_);
    preview_->setObjectName(names.Preview);
    preview_->setGeometry(94, 74, 220, 20);
    StyleFigure(*preview_);
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    values_.insert(names.Preview, preview_);
    ok_ = new QPushButton(QStringLiteral("&OK"), promptArea_);
    ok_->setObjectName(names.Ok);
    ok_->setGeometry(392, 90, 110, 25);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), promptArea_);
    cancel_->setObjectName(names.Cancel);
    cancel_->setGeometry(508, 90, 110, 25);

    const ScreenButtons buttons = AddScreenButtons(host, *this, names.Place, kToggleButton, kCloseButton);
    toggle_ = buttons.Toggle;
    close_ = buttons.Close;
}

TradingScreen::~TradingScreen() = default;

QLabel* TradingScreen::AddCaption(int index, const QString& text, const QRect& geometry) {
    QLabel* label = NewCaption(this, index, text, geometry);
    captions_.insert(index, label);
    return label;
}

QLabel* TradingScreen::AddValue(const QString& name, const QRect& geometry) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    StyleFigure(*label);
    values_.insert(name, label);
    return label;
}

QLabel* TradingScreen::AddRow(int column, int row, int captionIndex, const QString& caption, const QString& value) {
    const Column& c = columns_[column];
    const int top = kFirstFigureTop + row * kFigureStep;
    AddCaption(captionIndex, caption, QRect(c.Left, top, c.CaptionWidth, 18));
    return AddValue(value, QRect(c.Left + c.CaptionWidth, top, c.ValueWidth, 18));
}

HelpButton* TradingScreen::AddStartButton(int slot, const QString& name, const QString& caption) {
    return new HelpButton(host_, name, caption, QRect(kStartButtonLeft, 50 + slot * 32, kStartButtonWidth, 25), this,
                          [help = ButtonHelp(name)] { return help; });
}

void TradingScreen::StartFlow(int32_t warningColour, std::string previewPattern, std::vector<QLabel*> rows,
                              OperationRules rules) {
    OperationControls controls;
    controls.Place = names_.Place;
    controls.Prompt = prompt_;
    controls.Preview = preview_;
    controls.Question = question_;
    controls.PreviewCaption = previewCaption_;
    controls.Maximum = maximum_;
    controls.Ok = ok_;
    controls.Cancel = cancel_;
    controls.PromptArea = promptArea_;
    controls.Chart = chart_;
    controls.Frame = frame_;
    controls.Warning = warning_;
    controls.WarningColour = warningColour;
    controls.PreviewPattern = std::move(previewPattern);
    controls.Rows = std::move(rows);
    flow_ = std::make_unique<OperationFlow>(host_, std::move(controls), std::move(rules));
}

void TradingScreen::ShowFigures(const ScreenFigures& figures) {
    for (const ScreenFigure& figure : figures.Figures) {
        QLabel* label = Value(QString::fromStdString(figure.Label));
        if (label == nullptr) continue;
        label->setText(QString::fromStdString(figure.Text));
        if (figure.FreeStorage) SetTextColour(*label, figure.LightRed ? kFigureLightRed : kFigureWhite);
    }
    update(kHeaderPlate);  // the title makes room for the cash
}

void TradingScreen::FillChart(const TrendPlan& plan) { FillTrendChart(*chart_, plan); }

void TradingScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawGround(painter, rect());
    DrawPlate(painter, kHeaderPlate);
    DrawPlate(painter, kFiguresPlate);
    DrawPlate(painter, kButtonsPlate);
    // The title takes the right of the header that the cash leaves, in smaller letters where it must.
    const QLabel* cash = Value(names_.CashLabel);
    const int cashEnd =
        cash != nullptr ? cash->x() + cash->fontMetrics().horizontalAdvance(cash->text()) + kTitleGap : 0;
    const int left = std::max(cashEnd, kTitleLeft);
    const QRect title(left, 8, kTitleRight - left, 26);
    QFont font = ScreenFont(kTitlePointSize - 4, true);
    while (font.pointSize() > kSmallestTitlePointSize &&
           QFontMetrics(font).horizontalAdvance(names_.Title) > title.width())
        font.setPointSize(font.pointSize() - 1);
    painter.setFont(font);
    painter.setPen(kCaptionSteel);
    painter.drawText(title, Qt::AlignRight | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(names_.Title, Qt::ElideRight, title.width()));
}

}  // namespace gusherton
