// What the trading screens have in common on the screen: the month and the cash in the header, the
// figures on their plate, the start buttons beside them, the warning label, the trend chart in its
// frame and, in its place while an operation is open, the prompt area; the Toggle Main Menu and Close
// buttons. Each screen builds its own rows and operations on it.
#pragma once

#include <QHash>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>

#include "trading/help_button.h"
#include "trading/operation_flow.h"

class QLabel;

namespace gusherton {

class AmountPrompt;
class ImageControl;
class LazyChartControl;
class ScreenHost;
struct ScreenFigures;
struct TrendPlan;

// The names of one screen's shared controls.
struct TradingScreenNames {
    int16_t Place = 0;
    QString Title;
    QString Prompt;   // txtIecPrompt
    QString Preview;  // iecLabel25
    QString Warning;  // lblIecWarningMessage
    QString Ok, Cancel, Maximum, MaximumCaption;
    int QuestionIndex = 0;  // TheLabel(<n>) above the prompt
    QString QuestionText;
    int PreviewCaptionIndex = 0;
    QString PreviewCaptionText;
    int MonthCaptionIndex = 0, CashCaptionIndex = 0;
    QString MonthLabel, CashLabel;  // the value labels of the month and the cash ("": no cash in the header)
};

class TradingScreen : public QWidget {
    Q_OBJECT

public:
    // `chart` is the screen's trend chart, MSChart<TradingChartNumber(place)> as MakeTrendChart makes it
    // (or made ahead while the screen waited to be built); the screen takes it over.
    TradingScreen(ScreenHost& host, const TradingScreenNames& names, LazyChartControl* chart,
                  QWidget* parent = nullptr);
    ~TradingScreen() override;

    ScreenHost& Host() const { return host_; }
    QPushButton* CloseButton() const { return close_; }
    AmountPrompt* Prompt() const { return prompt_; }
    QWidget* PromptPanel() const { return promptArea_; }  // the prompt area
    QLabel* WarningLabel() const { return warning_; }
    QLabel* Value(const QString& name) const { return values_.value(name, nullptr); }
    QLabel* Caption(int index) const { return captions_.value(index, nullptr); }
    OperationFlow& Flow() { return *flow_; }
    const OperationFlow& Flow() const { return *flow_; }

protected:
    // Rows of the figures' plate: column 0 or 1, row 0 from the top.
    QLabel* AddRow(int column, int row, int captionIndex, const QString& caption, const QString& value);
    QLabel* AddCaption(int index, const QString& text, const QRect& geometry);
    QLabel* AddValue(const QString& name, const QRect& geometry);
    // The start buttons in their column, from the top, each with its help of the help table.
    HelpButton* AddStartButton(int slot, const QString& name, const QString& caption);
    // Wires the prompt area's Maximum, OK and Cancel buttons to the screen's handlers of them.
    template <typename Screen>
    void WirePromptButtons(void (Screen::*maximum)(), void (Screen::*ok)(), void (Screen::*cancel)()) {
        auto* screen = static_cast<Screen*>(this);
        connect(maximum_, &QPushButton::clicked, screen, maximum);
        connect(ok_, &QPushButton::clicked, screen, ok);
        connect(cancel_, &QPushButton::clicked, screen, cancel);
    }
    // Builds the flow once the rows are in place.
    void StartFlow(int32_t warningColour, std::string previewPattern, std::vector<QLabel*> rows, OperationRules rules);
    // Writes the figures and fills the chart (the refreshers).
    void ShowFigures(const ScreenFigures& figures);
    void FillChart(const TrendPlan& plan);

    void paintEvent(QPaintEvent* event) override;

    // The columns of the figures' plate: caption left and width, value width.
    struct Column {
        int Left, CaptionWidth, ValueWidth;
    };
    void SetColumns(Column first, Column second) { columns_[0] = first, columns_[1] = second; }

    HelpButton* maximum_ = nullptr;

private:
    ScreenHost& host_;
    TradingScreenNames names_;
    QHash<QString, QLabel*> values_;
    QHash<int, QLabel*> captions_;
    LazyChartControl* chart_ = nullptr;
    ImageControl* frame_ = nullptr;
    QWidget* promptArea_ = nullptr;
    AmountPrompt* prompt_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* toggle_ = nullptr;
    Column columns_[2] = {{12, 176, 110}, {276, 128, 92}};
    std::unique_ptr<OperationFlow> flow_;
};

// The number of the trend chart MSChart<n> of the trading screen of `place` (PlaceCode ImportExport,
// Refine, Sell, Refineries, StorageUnits or Bank), framed by Image<n>; 0 for any other place.
int TradingChartNumber(int16_t place);

// The trend chart MSChart<number> as a trading screen holds it, in its place on the screen.
LazyChartControl* MakeTrendChart(int number, QWidget* parent = nullptr);

// The geometry the screens share.
inline constexpr int kFirstFigureTop = 46;
inline constexpr int kFigureStep = 19;
inline constexpr int kStartButtonLeft = 506;
inline constexpr int kStartButtonWidth = 126;

}  // namespace gusherton
