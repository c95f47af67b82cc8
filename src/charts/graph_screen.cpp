#include "charts/graph_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "charts/add_graph_set_dialog.h"
#include "charts/chart_series.h"
#include "charts/graph_plan.h"
#include "charts/graph_time_axis.h"
#include "charts/legend_window_place.h"
#include "charts/trend_chart_clicks.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "platform/dialogs.h"
#include "shell/center_form.h"
#include "shell/main_window.h"
#include "shell/picture_button.h"
#include "shell/screen_style.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

constexpr int kGroups = 7;
// The check-box arrays by group, their sizes and their places in the shared grid: column A at left
// 168, column B at 320, rows at tops 8, 40, ..., 200.
constexpr std::array<const char*, kGroups> kCheckNames = {"chkGeneralCharts", "chkCrudeCharts",   "chkProdCharts",
                                                          "chkRefineCharts",  "chkStorageCharts", "chkLPCharts",
                                                          "chkBankCharts"};

QRect CheckPlace(int group, int index) {
    int column = 0;
    int row = index;
    switch (group) {
        case ChartGroupCode::Crude:
            if (index >= 7) column = 1, row = index - 7;
            break;
        case ChartGroupCode::Refining:
            if (index == 8) column = 1, row = 0;
            if (index == 7) column = 1, row = 1;
            break;
        case ChartGroupCode::Products: row = index + 1; break;
        case ChartGroupCode::LandPlots:
            if (index >= 6) column = 1, row = index - 6;
            else row = index + 1;
            break;
        default: break;
    }
    return {column == 0 ? 168 : 320, 8 + 32 * row, 145, 25};
}

int ButtonMask(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return kButtonLeft;
        case Qt::RightButton: return kButtonRight;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

const QColor kChooserText{192, 255, 255};  // &H00FFFFC0&

void StyleChooserLabel(QLabel& label) {
    label.setFont(LegendFont());
    label.setAlignment(Qt::AlignCenter);
    label.setTextFormat(Qt::PlainText);
    SetTextColour(label, kChooserText);
}

// Options in bold; the item boxes plain, so the longest captions fit their 145 pixels.
void StyleSelector(QWidget& control, bool bold) {
    control.setFont(ScreenFont(kLabelPointSize, bold));
    QPalette p = control.palette();
    p.setColor(QPalette::WindowText, kFigureWhite);
    p.setColor(QPalette::ButtonText, kFigureWhite);
    control.setPalette(p);
}

const QString kCheckHelp = QStringLiteral(
    "Click this button to display the appropriate item in the graph below.  You can have a maximum of 6 items on the "
    "graph.");
const QString kGroupHelp = QStringLiteral(
    "Click on one of these buttons to display the options for each of the specified group.  Each option represents a "
    "graph that can be displayed at the bottom of the screen.");
const QString kSpanHelp = QStringLiteral(
    "The current time span of the graph.  Click the green arrows to change the time span.  The different options "
    "include Entire Time, 6 Months, 1 Year, 3 Years, or 5 Years");
const QString kProductHelp = QStringLiteral(
    "The current product.  Clicking one of the graph options will display information particular to this product.  "
    "Click the green arrows to switch between the products.");
const QString kCountyHelp = QStringLiteral(
    "The current county.  Clicking one of the graph options will display information particular to this county.  "
    "Click the green arrows to switch between the counties.");
const QString kClearAllHelp =
    QStringLiteral("Click this button to clear all of the items that are currently displayed in the graph below.");
const QString kEnlargeHelp =
    QStringLiteral("Click this button to enlarge the graph so that it fills the entire screen.");
const QString kShrinkHelp = QStringLiteral("Click this button to shrink the graph down to its normal size.");
const QString kChartHelp = QStringLiteral(
    "This is the main graph.  All items you have selected above will appear here.  The legend above shows which item "
    "corresponds to which color.  Right-click a particular legend item to remove it from the graph, and left-click on "
    "an item to highlight it.");
const QString kAddSetHelp = QStringLiteral("Click this button to store the items on the graph as a new graph set.");
const QString kRemoveSetHelp = QStringLiteral("Click this button to remove the current graph set.");
const QString kCloseReviewHelp =
    QStringLiteral("Click this button to close the graph set window and return to the main menu.");
const QString kGraphSetHelp = QStringLiteral(
    "Specifies the graph set that is currently displayed.  Click the green arrows to switch between graph sets.");
const QString kNoGraphSet = QStringLiteral("No GraphSet");

}  // namespace

LazyChartControl* MakeGraphChart(QWidget* parent) {
    auto* chart = new LazyChartControl(ChartDesignFor(6), parent);
    chart->Move(kChartNormal.x(), kChartNormal.y(), kChartNormal.width(), kChartNormal.height());
    for (int k = 1; k <= kChartSlots; ++k) chart->SetSeriesExcluded(k, true);
    return chart;
}

GraphScreen::GraphScreen(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("pctPlaces(8)"));
    setFixedSize(kClientWidth, kClientHeight);
    BuildControls();
    // The legend window goes and comes back with the main window.
    window_.installEventFilter(this);
}

GraphScreen::~GraphScreen() {
    if (legend_) delete legend_.data();
}

GameState& GraphScreen::Game() { return window_.Game(); }
const GameState& GraphScreen::Game() const { return window_.Game(); }

PictureButtonPair* GraphScreen::AddPair(const QString& name, const QRect& geometry, const QString& raisedName,
                                        const QString& raisedFile, const QString& pressedName,
                                        const QString& pressedFile, const QString& toolTip) {
    auto* pair = new PictureButtonPair(name, geometry, raisedName, raisedFile, pressedName, pressedFile, this);
    if (!toolTip.isEmpty()) pair->setToolTip(toolTip);
    return pair;
}

void GraphScreen::BuildControls() {
    // Back to front: the frame picture, the selection, the labels and images, the Close button; then
    // the chart over all of them; then the Toggle Main Menu button and the review's Close in front.
    image6_ = new QFrame(this);
    image6_->setObjectName(QStringLiteral("Image6"));
    image6_->setFrameShape(QFrame::Box);
    image6_->setLineWidth(2);
    {
        QPalette p = image6_->palette();
        p.setColor(QPalette::WindowText, kRule);
        image6_->setPalette(p);
    }
    image6_->setGeometry(kFrameNormal);

    for (int g = 0; g < kGroups; ++g) {
        auto* option = new QRadioButton(
            QString::fromUtf8(ChartGroupCaption(g).data(), static_cast<qsizetype>(ChartGroupCaption(g).size())), this);
        option->setObjectName(QStringLiteral("optChartGroups(%1)").arg(g));
        option->setGeometry(8, 8 + 32 * g, 121, 25);
        StyleSelector(*option, true);
        option->installEventFilter(this);
        // Every click, on the selected option too.
        connect(option, &QRadioButton::clicked, this, [this, g] { optChartGroups_Click(g); });
        optChartGroups_[static_cast<size_t>(g)] = option;
        for (int i = 0; i < ChartGroupItemCount(g); ++i) {
            const std::string_view caption = ChartItemCaption(g, i);
            auto* box = new QCheckBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
            box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(kCheckNames[static_cast<size_t>(g)])).arg(i));
            box->setGeometry(CheckPlace(g, i));
            StyleSelector(*box, false);
            box->hide();
            box->installEventFilter(this);
            // Runs on every change of the value, the program's own included, before the change returns.
            connect(box, &QCheckBox::toggled, this, [this, g, i] { ChartCheck_Click(g, i); });
            checks_[static_cast<size_t>(g)][static_cast<size_t>(i)] = box;
        }
    }

    // The product / county chooser.
    changeProdBack_ = AddPair(QStringLiteral("imgChangeProd"), QRect(168, 8, 18, 25), QStringLiteral("imgChangeProdUp"),
                              QStringLiteral("graphleft.png"), QStringLiteral("imgChangeProdDown"),
                              QStringLiteral("graphleftdown.png"), QString());
    changeProdForward_ = AddPair(QStringLiteral("imgChangeProd2"), QRect(296, 8, 18, 25),
                                 QStringLiteral("imgChangeProdUp2"), QStringLiteral("graphright.png"),
                                 QStringLiteral("imgChangeProdDown2"), QStringLiteral("graphrightdown.png"), QString());
    lblWhichProd_ = new QLabel(this);
    lblWhichProd_->setObjectName(QStringLiteral("lblWhichProd"));
    lblWhichProd_->setGeometry(184, 12, 113, 17);
    StyleChooserLabel(*lblWhichProd_);
    lblWhichProd_->installEventFilter(this);
    for (PictureButtonPair* pair : {changeProdBack_, changeProdForward_}) {
        const bool forward = pair == changeProdForward_;
        pair->SetMouseDownHandler([pair](const PictureButtonMouse&) { pair->ShowPressed(true); });
        pair->SetMouseUpHandler([this, forward](const PictureButtonMouse&) { imgChangeProd_MouseUp(forward); });
        pair->hide();
    }
    lblWhichProd_->hide();

    // The time span.
    changeMapBack_ = AddPair(QStringLiteral("imgChangeMap"), QRect(488, 8, 18, 25), QStringLiteral("imgChangeMapUp"),
                             QStringLiteral("graphleft.png"), QStringLiteral("imgChangeMapDown"),
                             QStringLiteral("graphleftdown.png"), QStringLiteral("Previous"));
    changeMapForward_ =
        AddPair(QStringLiteral("imgChangeMap2"), QRect(608, 8, 18, 25), QStringLiteral("imgChangeMapUp2"),
                QStringLiteral("graphright.png"), QStringLiteral("imgChangeMapDown2"),
                QStringLiteral("graphrightdown.png"), QStringLiteral("Next"));
    for (PictureButtonPair* pair : {changeMapBack_, changeMapForward_}) {
        const bool forward = pair == changeMapForward_;
        pair->SetMouseDownHandler([this, pair](const PictureButtonMouse&) {
            window_.HideHelp();
            pair->ShowPressed(true);
        });
        pair->SetMouseUpHandler([this, forward](const PictureButtonMouse&) { imgChangeMap_MouseUp(forward); });
    }
    lblChartLength_ = new QLabel(QStringLiteral("Entire Time"), this);
    lblChartLength_->setObjectName(QStringLiteral("lblChartLength"));
    lblChartLength_->setGeometry(504, 13, 105, 17);
    StyleChooserLabel(*lblChartLength_);
    lblChartLength_->installEventFilter(this);

    // The legend rows.
    for (int r = 0; r < kLegendRows; ++r) {
        const LegendRowLabels row = MakeLegendRow(*this, r, QPoint(320, 104 + 16 * r), QPoint(352, 104 + 16 * r), this);
        lblBlkLegend_[static_cast<size_t>(r)] = row.Swatch;
        lblLegend_[static_cast<size_t>(r)] = row.Text;
    }

    // The graph-set row.
    changeGSBack_ = AddPair(QStringLiteral("imgChangeGS2"), QRect(320, 208, 18, 25), QStringLiteral("imgChangeGSUp2"),
                            QStringLiteral("graphleft.png"), QStringLiteral("imgChangeGSDn2"),
                            QStringLiteral("graphleftdown.png"), QStringLiteral("Previous GraphSet"));
    changeGSForward_ =
        AddPair(QStringLiteral("imgChangeGS1"), QRect(464, 208, 18, 25), QStringLiteral("imgChangeGSUp1"),
                QStringLiteral("graphright.png"), QStringLiteral("imgChangeGSDn1"),
                QStringLiteral("graphrightdown.png"), QStringLiteral("Next GraphSet"));
    for (PictureButtonPair* pair : {changeGSBack_, changeGSForward_}) {
        const bool forward = pair == changeGSForward_;
        pair->SetMouseDownHandler([this, pair](const PictureButtonMouse&) {
            window_.HideHelp();
            pair->ShowPressed(true);
        });
        pair->SetMouseUpHandler([this, forward](const PictureButtonMouse& mouse) {
            if (forward) imgChangeGSUp1_MouseUp(ButtonMask(mouse.Button));
            else imgChangeGSUp2_MouseUp(ButtonMask(mouse.Button));
        });
    }
    lblGraphSet_ = new QLabel(kNoGraphSet, this);
    lblGraphSet_->setObjectName(QStringLiteral("lblGraphSet"));
    lblGraphSet_->setGeometry(344, 210, 113, 17);
    StyleChooserLabel(*lblGraphSet_);
    lblGraphSet_->installEventFilter(this);
    addGS_ = AddPair(QStringLiteral("imgAddGS"), QRect(490, 204, 32, 32), QStringLiteral("imgAddGSUp"),
                     QStringLiteral("addgs.png"), QStringLiteral("imgAddGSDn"), QStringLiteral("addgsdown.png"),
                     QStringLiteral("Add GraphSet"));
    removeGS_ = AddPair(QStringLiteral("imgRemoveGS"), QRect(524, 204, 32, 32), QStringLiteral("imgRemoveGSUp"),
                        QStringLiteral("removegs.png"), QStringLiteral("imgRemoveGSDn"),
                        QStringLiteral("removegsdown.png"), QStringLiteral("Remove GraphSet"));
    clearAll_ = AddPair(QStringLiteral("imgClearAll"), QRect(558, 204, 32, 32), QStringLiteral("imgClearAllUp"),
                        QStringLiteral("clearall.png"), QStringLiteral("imgClearAllDown"),
                        QStringLiteral("clearalldown.png"), QStringLiteral("Clear All"));
    for (PictureButtonPair* pair : {addGS_, removeGS_, clearAll_}) {
        pair->SetMouseDownHandler([this, pair](const PictureButtonMouse& mouse) {
            window_.HideHelp();
            if (mouse.Button == Qt::LeftButton) pair->ShowPressed(true);
        });
    }
    addGS_->SetMouseUpHandler([this](const PictureButtonMouse& m) { imgAddGSUp_MouseUp(ButtonMask(m.Button)); });
    removeGS_->SetMouseUpHandler([this](const PictureButtonMouse& m) { imgRemoveGSUp_MouseUp(ButtonMask(m.Button)); });
    clearAll_->SetMouseUpHandler([this](const PictureButtonMouse& m) { imgClearAllUp_MouseUp(ButtonMask(m.Button)); });

    magnifier_ =
        AddPair(QStringLiteral("imgMagChart"), QRect(kMagnifierNormal, QSize(32, 32)), QStringLiteral("imgMagChartUp"),
                QStringLiteral("magnify.png"), QStringLiteral("imgMagChartDown"), QStringLiteral("magnifydown.png"),
                QStringLiteral("Full Screen Chart"));
    magnifier_->SetMouseDownHandler([this](const PictureButtonMouse& mouse) {
        window_.HideHelp();
        if (!Enlarged() && mouse.Button == Qt::LeftButton) magnifier_->ShowPressed(true);
    });
    magnifier_->SetMouseUpHandler([this](const PictureButtonMouse& mouse) {
        if (Enlarged()) imgMagChartDown_MouseUp(ButtonMask(mouse.Button));
        else imgMagChartUp_MouseUp(ButtonMask(mouse.Button));
    });

    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose(7)"));
    cmdClose_->setGeometry(496, 40, 121, 25);
    connect(cmdClose_, &QPushButton::clicked, this, [this] { window_.cmdClose_Click(7); });

    // The review's own controls, hidden until a review opens.
    prevGS_ = AddPair(QStringLiteral("imgPrevGS"), QRect(136, 8, 18, 25), QStringLiteral("imgPrevGSUp"),
                      QStringLiteral("graphleft.png"), QStringLiteral("imgPrevGSDn"),
                      QStringLiteral("graphleftdown.png"), QStringLiteral("Previous GraphSet"));
    nextGS_ = AddPair(QStringLiteral("imgNextGS"), QRect(456, 8, 18, 25), QStringLiteral("imgNextGSUp"),
                      QStringLiteral("graphright.png"), QStringLiteral("imgNextGSDn"),
                      QStringLiteral("graphrightdown.png"), QStringLiteral("Next GraphSet"));
    for (PictureButtonPair* pair : {prevGS_, nextGS_}) {
        const bool next = pair == nextGS_;
        pair->SetMouseDownHandler([this, pair](const PictureButtonMouse&) {
            window_.HideHelp();
            pair->ShowPressed(true);
        });
        pair->SetMouseUpHandler([this, next](const PictureButtonMouse& mouse) {
            if (next) imgNextGSUp_MouseUp(ButtonMask(mouse.Button));
            else imgPrevGSUp_MouseUp(ButtonMask(mouse.Button));
        });
        pair->hide();
    }
    reviewTitle_ = new QLabel(QStringLiteral("GraphSet Name"), this);
    reviewTitle_->setObjectName(QStringLiteral("TheLabel(139)"));
    reviewTitle_->setGeometry(160, 8, 289, 25);
    reviewTitle_->setTextFormat(Qt::PlainText);
    reviewTitle_->setAlignment(Qt::AlignCenter);
    reviewTitle_->setFont(ScreenFont(kMonthPointSize, true));
    SetTextColour(*reviewTitle_, kAmber);
    reviewTitle_->hide();

    // The big graph, in front of everything above.
    // (made ahead while the screen waited to be built, or now).
    chart_ = window_.TakeChartMadeAhead(6, this);
    if (chart_ == nullptr) chart_ = MakeGraphChart(this);
    chart_->SetMouseUpHandler([this](const ChartMouseEvent& event) { MSChart6_MouseUp(event.Button); });

    cmdShowMainMenu_ = new QPushButton(QStringLiteral("&Toggle Main Menu"), this);
    cmdShowMainMenu_->setObjectName(QStringLiteral("cmdShowMainMenu(8)"));
    cmdShowMainMenu_->setGeometry(496, 72, 121, 25);
    connect(cmdShowMainMenu_, &QPushButton::clicked, this, [this] { window_.cmdShowMainMenu_Click(8); });

    cmdCloseGS_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdCloseGS_->setObjectName(QStringLiteral("cmdCloseGS"));
    cmdCloseGS_->setGeometry(8, 8, 121, 25);
    cmdCloseGS_->installEventFilter(this);
    connect(cmdCloseGS_, &QPushButton::clicked, this, [this] { cmdCloseGS_Click(); });
    cmdCloseGS_->hide();
}

QCheckBox* GraphScreen::CheckBox(int group, int index) const {
    if (group < 0 || group >= kGroups || index < 0 || index >= ChartGroupItemCount(group)) return nullptr;
    return checks_[static_cast<size_t>(group)][static_cast<size_t>(index)];
}

QtChartControl* GraphScreen::Chart() const { return chart_->Chart(); }

ChartControl* GraphScreen::GraphChart() const { return chart_; }

bool GraphScreen::Enlarged() const { return magnifier_->pos() == kMagnifierEnlarged; }

bool GraphScreen::ReviewMode() const { return !reviewTitle_->isHidden(); }

void GraphScreen::Help(const QString& text, int x, int y, int width, int height) {
    window_.DisplayHelp(text, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height));
}

int GraphScreen::CountCharts() const { return gusherton::CountCharts(Game()); }

int GraphScreen::VisibleLegendRows() const {
    int rows = 0;
    for (QLabel* text : lblLegend_) rows += text->isHidden() ? 0 : 1;
    return rows;
}

// --- The redraw ----------------------------------------------------------------------------------------

bool GraphScreen::DrawGraphSetChart() {
    GameState& game = Game();
    // 1.
    if (game.ChartUpdateSuspended == kTrue) return true;
    // Every value the graph shows, worked out before the screen or the game is touched: a figure beyond
    // the game's numbers ends the redraw here, said in a message box, with everything as it was.
    GraphPlan plan;
    if (!window_.Guarded(kFiguresNotShown, [&] { plan = PlanGraph(game); })) return false;
    // 2, 3. The Products or Land Plots boxes show the flags of the product or county chosen; their
    // handlers stand still meanwhile.
    game.SyncingChartChecks = kTrue;
    if (optChartGroups_[ChartGroupCode::Products]->isChecked()) {
        const bool known = game.ChartProduct >= 1 && game.ChartProduct <= kProductCount;
        for (int i = 0; i < 6; ++i) {
            CheckBox(ChartGroupCode::Products, i)
                ->setChecked(known && game.ProductCharts[game.ChartProduct][i] == kTrue);
        }
    } else if (optChartGroups_[ChartGroupCode::LandPlots]->isChecked()) {
        const bool known = game.ChartCounty >= 1 && game.ChartCounty <= kAllCounties;
        for (int i = 0; i < 9; ++i) {
            CheckBox(ChartGroupCode::LandPlots, i)
                ->setChecked(known && game.LandPlotCharts[game.ChartCounty][i] == kTrue);
        }
    }
    game.SyncingChartChecks = 0;
    // 5.
    if (optChartGroups_[ChartGroupCode::Products]->isChecked()) {
        if (game.ChartProduct >= 1 && game.ChartProduct <= kProductCount) {
            lblWhichProd_->setText(QString::fromStdString(game.ProductName[game.ChartProduct]));
        }
    } else if (optChartGroups_[ChartGroupCode::LandPlots]->isChecked()) {
        lblWhichProd_->setText(QString::fromStdString(CountyChoiceText(game, game.ChartCounty)));
    }
    // 6.
    for (int r = 0; r < kLegendRows; ++r) {
        lblBlkLegend_[static_cast<size_t>(r)]->hide();
        lblLegend_[static_cast<size_t>(r)]->hide();
        chart_->SetSeriesExcluded(r + 1, true);
    }
    // 7. A span longer than the months played (a shorter game loaded) is drawn, and kept, as Entire Time.
    const GraphTimeAxis& axis = plan.Axis;
    if (axis.Span != game.ChartSpan) {
        game.ChartSpan = axis.Span;
        lblChartLength_->setText(QString::fromUtf8(ChartSpanCaption(axis.Span).data()));
    }
    chart_->SetRowCount(axis.RowCount);
    chart_->SetCategoryLabelsAutoLayout(axis.AutomaticLayout);
    if (!axis.AutomaticLayout) chart_->SetCategoryLabelTextLayout(0, 0);
    chart_->SetCategoryAxisSpacing(axis.Spacing, axis.Spacing);
    for (const GraphRowLabelText& label : plan.RowLabels) chart_->SetRowLabel(label.Row, 1, label.Text);
    // 8.
    std::vector<ChartItem> drawn;
    const int rows = chart_->RowCount();
    for (size_t s = 0; s < plan.Slots.size(); ++s) {
        const GraphSlot& slot = plan.Slots[s];
        const int k = static_cast<int>(s) + 1;
        lblBlkLegend_[s]->show();
        lblLegend_[s]->setText(QString::fromStdString(slot.Legend));
        lblLegend_[s]->show();
        chart_->SetSeriesExcluded(k, false);
        for (int r = 1; r <= rows && r <= static_cast<int>(slot.Values.size()); ++r) {
            chart_->SetDataPoint(r, k, slot.Values[static_cast<size_t>(r - 1)]);
        }
        drawn.push_back(slot.Item);
    }
    // 9.
    WriteBackChartItems(game, drawn);
    const int set = game.CurrentGraphSet;
    SetFittedText(
        *lblGraphSet_,
        set >= 1 && set <= game.GraphSetCount ? QString::fromStdString(game.GraphSets[set].Name) : kNoGraphSet,
        LegendFont());
    // 10.
    for (int a : {kPrimaryValueAxis, kSecondaryValueAxis}) {
        chart_->SetValueAxisMaximum(a, plan.Maximum);
        chart_->SetValueAxisMinimum(a, plan.Minimum);
    }
    return true;
}

// --- The selection ---------------------------------------------------------------------------------------

int16_t& GraphScreen::SelectionFlag(int group, int index, int productOrCounty) {
    GameState& game = Game();
    switch (group) {
        case ChartGroupCode::General: return game.GeneralCharts[index];
        case ChartGroupCode::Crude: return game.CrudeCharts[index];
        case ChartGroupCode::Products: return game.ProductCharts[productOrCounty][index];
        case ChartGroupCode::Refining: return game.RefineCharts[index];
        case ChartGroupCode::Storage: return game.StorageCharts[index];
        case ChartGroupCode::LandPlots: return game.LandPlotCharts[productOrCounty][index];
        default: return game.BankCharts[index];
    }
}

void GraphScreen::ChartCheck_Click(int group, int index) {
    GameState& game = Game();
    // 1, 2.
    window_.HideHelp();
    if (window_.SuppressChartClicks == kTrue) return;
    const bool perChoice = group == ChartGroupCode::Products || group == ChartGroupCode::LandPlots;
    if (perChoice && game.SyncingChartChecks == kTrue) return;
    const int choice = group == ChartGroupCode::Products ? game.ChartProduct : game.ChartCounty;
    if (perChoice && (choice < 1 || choice > (group == ChartGroupCode::Products ? kProductCount : kAllCounties))) {
        return;
    }
    QCheckBox* box = CheckBox(group, index);
    // 3, 4. A seventh item is undone at once, without a word; the nested run redraws nothing.
    if (box->isChecked() && CountCharts() >= kChartSlots) {
        box->setChecked(false);
        return;
    }
    // 5.
    const int items = ChartGroupItemCount(group);
    std::array<int16_t, 9> before{};  // a group holds at most nine items
    for (int i = 0; i < items; ++i) {
        before[static_cast<size_t>(i)] = SelectionFlag(group, i, choice);
        SelectionFlag(group, i, choice) = CheckBox(group, i)->isChecked() ? kTrue : int16_t{0};
    }
    // 6, 7.
    if (!box->isChecked() && CountCharts() == kChartSlots) return;
    if (DrawGraphSetChart() || !box->isChecked()) return;
    // An item whose figures cannot be drawn (said by the redraw) is not taken: its box and the selection
    // go back to what they were, so the graph and its boxes still agree.
    window_.SuppressChartClicks = kTrue;
    box->setChecked(false);
    window_.SuppressChartClicks = 0;
    for (int i = 0; i < items; ++i) SelectionFlag(group, i, choice) = before[static_cast<size_t>(i)];
}

void GraphScreen::AddChart(int16_t group, int16_t item, int16_t extra) {
    GameState& game = Game();
    game.ChartUpdateSuspended = kTrue;
    window_.SuppressChartClicks = kTrue;
    if (IsChartItem(ChartItem{group, item, extra})) {
        SelectionFlag(group, item, extra) = kTrue;
        const bool boxShowsIt = group == ChartGroupCode::Products    ? extra == game.ChartProduct
                                : group == ChartGroupCode::LandPlots ? extra == game.ChartCounty
                                                                     : true;
        if (boxShowsIt) CheckBox(group, item)->setChecked(true);
    }
    game.ChartUpdateSuspended = 0;
    window_.SuppressChartClicks = 0;
}

void GraphScreen::RemoveChart(int16_t group, int16_t item, int16_t extra) {
    GameState& game = Game();
    if (!IsChartItem(ChartItem{group, item, extra})) return;
    SelectionFlag(group, item, extra) = 0;
    const bool boxShowsIt = group == ChartGroupCode::Products    ? extra == game.ChartProduct
                            : group == ChartGroupCode::LandPlots ? extra == game.ChartCounty
                                                                 : true;
    // A box that changes runs its handler, which redraws (unless the redraw is suspended).
    if (boxShowsIt) CheckBox(group, item)->setChecked(false);
}

void GraphScreen::CloseAllChartChecks() {
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < ChartGroupItemCount(g); ++i) CheckBox(g, i)->hide();
    }
    changeProdBack_->hide();
    changeProdForward_->hide();
    lblWhichProd_->hide();
}

void GraphScreen::ShowGroupControls(int group) {
    GameState& game = Game();
    for (int i = 0; i < ChartGroupItemCount(group); ++i) CheckBox(group, i)->show();
    if (group == ChartGroupCode::Products || group == ChartGroupCode::LandPlots) {
        changeProdBack_->show();
        changeProdForward_->show();
        lblWhichProd_->show();
        if (group == ChartGroupCode::Products) game.ChartProduct = ProductCode::Lubricants;
        else game.ChartCounty = 1;
        DrawGraphSetChart();
    }
}

void GraphScreen::optChartGroups_Click(int index) {
    if (index < 0 || index >= kGroups) return;
    window_.HideHelp();
    CloseAllChartChecks();
    ShowGroupControls(index);
}

void GraphScreen::imgChangeMap_MouseUp(bool forward) {
    GameState& game = Game();
    (forward ? changeMapForward_ : changeMapBack_)->ShowPressed(false);
    game.ChartSpan = StepChartSpan(game.ChartSpan, game.CurrentMonth, forward);
    lblChartLength_->setText(QString::fromUtf8(ChartSpanCaption(game.ChartSpan).data()));
    DrawGraphSetChart();
}

void GraphScreen::imgChangeProd_MouseUp(bool forward) {
    GameState& game = Game();
    (forward ? changeProdForward_ : changeProdBack_)->ShowPressed(false);
    const auto step = [forward](int16_t& value, int last) {
        if (forward) value = static_cast<int16_t>(value + 1 > last ? 1 : value + 1);
        else value = static_cast<int16_t>(value - 1 < 1 ? last : value - 1);
    };
    if (optChartGroups_[ChartGroupCode::Products]->isChecked()) step(game.ChartProduct, kProductCount);
    else if (optChartGroups_[ChartGroupCode::LandPlots]->isChecked()) step(game.ChartCounty, kAllCounties);
    else return;
    DrawGraphSetChart();
}

void GraphScreen::imgClearAllUp_MouseUp(int button) {
    if (button == kButtonRight) {
        Help(kClearAllHelp, 8, 195, 473, 38);
        return;
    }
    GameState& game = Game();
    clearAll_->ShowPressed(false);
    // The last row first, so the rows still to visit keep their slots.
    for (int r = kLegendRows - 1; r >= 0; --r) {
        if (lblLegend_[static_cast<size_t>(r)]->isHidden()) continue;
        const int16_t* slot = game.CurrentChart[r + 1];
        RemoveChart(slot[1], slot[2], slot[3]);
    }
    DrawGraphSetChart();
}

// --- Enlarged chart and legend -----------------------------------------------------------------------------

void GraphScreen::PlaceChart(bool enlarged) {
    const QRect chart = enlarged ? kChartEnlarged : kChartNormal;
    const QRect frame = enlarged ? kFrameEnlarged : kFrameNormal;
    // Top and height only; the left and width stay.
    chart_->Move(chart_->Left(), chart.top(), chart_->Width(), chart.height());
    image6_->setGeometry(image6_->x(), frame.top(), image6_->width(), frame.height());
    update();
}

void GraphScreen::FillLegendWindow(bool keepLeft) {
    if (!legend_) {
        legend_ = new LegendWindow(window());
        legend_->SetRowClickHandler([this](int row, int button) { Legend_MouseUp(row, button, true); });
        // Placed from the frame the window system reports once the window is shown: a window
        // manager's frame is not known before, and the window would stand its title bar too low.
        legend_->SetFrameChangedHandler([this] { PlaceLegendWindow(true); });
    }
    for (int r = 0; r < kLegendRows; ++r) {
        const auto i = static_cast<size_t>(r);
        legend_->Text(r)->setText(lblLegend_[i]->text());
        legend_->Text(r)->setVisible(!lblLegend_[i]->isHidden());
        legend_->Swatch(r)->setVisible(!lblBlkLegend_[i]->isHidden());
    }
    PlaceLegendWindow(keepLeft);
}

void GraphScreen::PlaceLegendWindow(bool keepLeft) {
    const LegendWindow::Margins m = legend_->FrameMargins();
    const QRect main = window()->frameGeometry();
    const LegendWindowPlace place = gusherton::PlaceLegendWindow(main.left(), main.top(), legend_->VisibleRows(),
                                                                 FrameMargins{m.Left, m.Top, m.Right, m.Bottom});
    legend_->ApplyPlace(place, keepLeft);
}

void GraphScreen::ShowLegendWindow() {
    legend_->show();
    legend_->raise();
    // The window system's frame is known once the window is shown: place the frame again with it.
    PlaceLegendWindow(false);
    // The main window keeps the keyboard.
    window()->activateWindow();
}

void GraphScreen::HideLegendWindow() {
    legendHiddenWithWindow_ = false;
    legendAwaitsWindow_ = false;
    if (legend_) legend_->hide();
}

void GraphScreen::imgMagChartUp_MouseUp(int button) {
    if (button != kButtonLeft) {
        Help(kEnlargeHelp, 8, 208, 473, 25);
        return;
    }
    // 1 to 3. The raised image stays hidden from the press: the pressed one is now the button.
    PlaceChart(true);
    CloseAllChartChecks();
    optChartGroups_[0]->hide();
    cmdShowMainMenu_->hide();
    magnifier_->move(kMagnifierEnlarged);
    magnifier_->ShowPressed(true);
    magnifier_->setToolTip(QStringLiteral("Normal Chart"));
    // 4 to 6.
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::imgMagChartDown_MouseUp(int button) {
    if (button != kButtonLeft) {
        Help(kShrinkHelp, 8, 208, 473, 25);
        return;
    }
    window_.HideHelp();
    magnifier_->ShowPressed(false);
    PlaceChart(false);
    CloseAllChartChecks();
    optChartGroups_[0]->show();
    cmdShowMainMenu_->show();
    magnifier_->move(kMagnifierNormal);
    magnifier_->setToolTip(QStringLiteral("Full Screen Chart"));
    HideLegendWindow();
    for (int g = 0; g < kGroups; ++g) {
        if (optChartGroups_[static_cast<size_t>(g)]->isChecked()) {
            ShowGroupControls(g);
            break;
        }
    }
}

void GraphScreen::Legend_MouseUp(int row, int button, bool onLegendWindow) {
    if (row < 0 || row >= kLegendRows) return;
    if (!onLegendWindow) window_.HideHelp();
    if ((button & kButtonLeft) != 0) {
        const float width = chart_->SeriesPenWidth(row + 1);
        chart_->SetSeriesPenWidth(row + 1, width == kHighlightPenWidth ? kNormalPenWidth : kHighlightPenWidth);
        return;
    }
    if ((button & kButtonRight) == 0) return;
    const int16_t* slot = Game().CurrentChart[row + 1];
    RemoveChart(slot[1], slot[2], slot[3]);
    DrawGraphSetChart();
    if (onLegendWindow && legend_) FillLegendWindow(true);
}

void GraphScreen::MSChart6_MouseUp(int button) {
    if ((button & kButtonRight) != 0) Help(kChartHelp, 8, 169, 473, 64);
}

// --- Graph sets -----------------------------------------------------------------------------------------------

void GraphScreen::BrowseStep(bool forward) {
    GameState& game = Game();
    // 1, 2.
    (forward ? changeGSForward_ : changeGSBack_)->ShowPressed(false);
    game.ChartUpdateSuspended = kTrue;
    // 3. One move outside the review; in it, on to the next marked set. At most one round of the list:
    // with no set marked the search ends on "No GraphSet".
    const int count = std::clamp<int>(game.GraphSetCount, 0, kMaxGraphSets);
    int n = game.CurrentGraphSet;
    bool found = false;
    for (int moves = 0; moves <= count; ++moves) {
        if (forward) n = n < 0 || n >= count ? 0 : n + 1;
        else n = n <= 0 ? count : (n > count ? count : n - 1);
        if (!ReviewMode() || game.GraphSets[n].ShowAtStart != 0) {
            found = true;
            break;
        }
    }
    if (!found) n = 0;
    // 4. Every item off the graph; the redraws are skipped, so the set being left keeps its items.
    imgClearAllUp_MouseUp(kButtonNone);
    // 5, 6. No redraw runs while the set's items go back on (AddChart silences the boxes).
    game.CurrentGraphSet = static_cast<int16_t>(n);
    if (n != 0) {
        const GraphSetRecord& set = game.GraphSets[n];
        const int items = std::clamp<int>(set.Count, 0, kChartSlots);
        for (int i = 1; i <= items; ++i) AddChart(set.Items[i][1], set.Items[i][2], set.Items[i][3]);
    }
    // 7.
    game.ChartUpdateSuspended = 0;
    DrawGraphSetChart();
}

void GraphScreen::imgChangeGSUp1_MouseUp(int) { BrowseStep(true); }

void GraphScreen::imgChangeGSUp2_MouseUp(int) { BrowseStep(false); }

void GraphScreen::imgAddGSUp_MouseUp(int button) {
    if (button != kButtonLeft) {
        Help(kAddSetHelp, 8, 208, 473, 25);
        return;
    }
    GameState& game = Game();
    addGS_->ShowPressed(false);
    if (game.GraphSetCount >= kMaxGraphSets) {
        window_.Services().Dialog->MsgBox(QStringLiteral("You cannot have more than 20 GraphSets."), MsgBoxButtons::Ok,
                                          MsgBoxIcon::Exclamation, QStringLiteral("Add GraphSet"));
        return;
    }
    // Made afresh each time, destroyed when it closes.
    const std::unique_ptr<AddGraphSetDialog> dialog = std::make_unique<AddGraphSetDialog>(window());
    if (window_.Services().Screen != nullptr) {
        dialog->adjustSize();
        CenterForm(*dialog, *window_.Services().Screen);
    }
    const int result = dialog->exec();
    if (result != QDialog::Accepted) return;
    const int s = ++game.GraphSetCount;
    GraphSetRecord& set = game.GraphSets[s];
    set.Name = dialog->Name().toStdString();
    set.ShowAtStart = dialog->ShowAtStart() ? kTrue : int16_t{0};
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int c = 1; c <= 3; ++c) set.Items[k][c] = game.CurrentChart[k][c];
    }
    set.Count = static_cast<int16_t>(VisibleLegendRows());
    DrawGraphSetChart();
}

void GraphScreen::imgRemoveGSUp_MouseUp(int button) {
    if (button != kButtonLeft) {
        Help(kRemoveSetHelp, 8, 208, 473, 25);
        return;
    }
    GameState& game = Game();
    removeGS_->ShowPressed(false);
    const int current = game.CurrentGraphSet;
    if (current < 1 || current > game.GraphSetCount) return;
    const QString question = QStringLiteral("Are you sure you wish to remove the %1 GraphSet?")
                                 .arg(QString::fromStdString(game.GraphSets[current].Name));
    if (window_.Services().Dialog->MsgBox(question, MsgBoxButtons::YesNo, MsgBoxIcon::Exclamation,
                                          QStringLiteral("Remove GraphSet")) != MsgBoxResult::Yes) {
        return;
    }
    const int oldCount = game.GraphSetCount;
    for (int s = current; s < oldCount; ++s) game.GraphSets[s] = game.GraphSets[s + 1];
    game.GraphSetCount = static_cast<int16_t>(oldCount - 1);
    game.CurrentGraphSet = static_cast<int16_t>(current == oldCount ? -1 : current - 1);
    BrowseStep(true);
}

// --- The review ------------------------------------------------------------------------------------------------

void GraphScreen::ReviewStep(bool forward) {
    GameState& game = Game();
    (forward ? nextGS_ : prevGS_)->ShowPressed(false);
    game.ChartUpdateSuspended = kTrue;
    // Never "No GraphSet"; at most one round, so a review without a marked set cannot spin.
    const int count = std::clamp<int>(game.GraphSetCount, 0, kMaxGraphSets);
    for (int tries = 0; tries <= count; ++tries) {
        BrowseStep(forward);
        if (game.CurrentGraphSet != 0) break;
    }
    if (game.CurrentGraphSet != 0)
        reviewTitle_->setText(QString::fromStdString(game.GraphSets[game.CurrentGraphSet].Name));
    game.ChartUpdateSuspended = 0;
    DrawGraphSetChart();
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::imgNextGSUp_MouseUp(int) { ReviewStep(true); }

void GraphScreen::imgPrevGSUp_MouseUp(int) { ReviewStep(false); }

void GraphScreen::StartReview(int markedCount) {
    GameState& game = Game();
    // 3. Review mode is still off: one step, onto the first marked set.
    imgChangeGSUp1_MouseUp(kButtonNone);
    CloseAllChartChecks();
    // 4.
    PlaceChart(true);
    optChartGroups_[0]->hide();
    // 5.
    if (markedCount > 1) {
        prevGS_->show();
        nextGS_->show();
        prevGS_->ShowPressed(false);
        nextGS_->ShowPressed(false);
    }
    // 6.
    cmdCloseGS_->show();
    cmdShowMainMenu_->hide();
    for (int place = 0; place < kPlaceCount; ++place) {
        if (QWidget* screen = window_.Place(place)) screen->hide();
    }
    if (window_.MainMenu() != nullptr) window_.MainMenu()->hide();
    show();
    const int set = game.CurrentGraphSet;
    reviewTitle_->setText(set >= 1 && set <= game.GraphSetCount ? QString::fromStdString(game.GraphSets[set].Name)
                                                                : QString());
    reviewTitle_->show();
    // 7.
    for (int k = 1; k <= kChartSlots; ++k) chart_->SetSeriesPenWidth(k, kNormalPenWidth);
    // 8.
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::cmdCloseGS_Click() {
    GameState& game = Game();
    // 1.
    window_.HideHelp();
    hide();
    if (window_.MainMenu() != nullptr) window_.MainMenu()->show();
    if (QWidget* home = window_.Place(PlaceCode::Home)) home->show();
    // 2, 3. The whole normal layout, the magnifier too (the review may have opened over the enlarged
    // chart).
    PlaceChart(false);
    CloseAllChartChecks();
    optChartGroups_[0]->show();
    cmdShowMainMenu_->show();
    magnifier_->move(kMagnifierNormal);
    magnifier_->ShowPressed(false);
    magnifier_->setToolTip(QStringLiteral("Full Screen Chart"));
    reviewTitle_->hide();
    prevGS_->hide();
    nextGS_->hide();
    cmdCloseGS_->hide();
    // 4.
    game.CurrentGraphSet = static_cast<int16_t>(game.GraphSetBeforeReview - 1);
    imgChangeGSUp1_MouseUp(kButtonNone);
    // 5.
    HideLegendWindow();
    // 6.
    for (int g = 0; g < kGroups; ++g) {
        if (optChartGroups_[static_cast<size_t>(g)]->isChecked()) {
            CloseAllChartChecks();
            ShowGroupControls(g);
            break;
        }
    }
}

void GraphScreen::BeforeScreenClose() {
    if (ReviewMode()) cmdCloseGS_Click();
}

void GraphScreen::AfterGameLoaded() {
    GameState& game = Game();
    // The loaded sets as the file holds them: re-showing one writes back its own items, but would also
    // put rows of the graph of before into the rows beyond its count, which carry no meaning.
    const int count = std::clamp<int>(game.GraphSetCount, 0, kMaxGraphSets);
    std::vector<GraphSetRecord> loaded(game.GraphSets + 1, game.GraphSets + 1 + count);
    if (ReviewMode()) {
        cmdCloseGS_Click();
    } else if (game.CurrentGraphSet >= 1 && game.CurrentGraphSet <= count) {
        game.CurrentGraphSet = static_cast<int16_t>(game.CurrentGraphSet - 1);
        imgChangeGSUp1_MouseUp(kButtonNone);
    } else {
        // "No GraphSet": the selection stays, drawn from the loaded game.
        game.CurrentGraphSet = 0;
        DrawGraphSetChart();
    }
    for (int s = 1; s <= count; ++s) {
        GraphSetRecord& set = game.GraphSets[s];
        const GraphSetRecord& was = loaded[static_cast<size_t>(s - 1)];
        bool same = set.Count == was.Count;
        for (int k = 1; same && k <= set.Count; ++k) {
            for (int c = 1; c <= 3; ++c) same = same && set.Items[k][c] == was.Items[k][c];
        }
        if (same) set = was;
    }
    // The legend window shows the rows of the graph now drawn, so each row names its slot.
    if (legend_ && Enlarged() && !ReviewMode()) FillLegendWindow(true);
}

// --- Mouse releases on labels, boxes and options -------------------------------------------------------------

bool GraphScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        // A legend window standing above every window would float over the windows shown in the main
        // window's stead (the end of the game): it is hidden with the main window, and shown again with
        // it while the graph is still enlarged, once the main window is on the screen again (placed and
        // framed by the window system, so the legend can be placed beside it).
        if (event->type() == QEvent::Hide && legend_ && !legend_->isHidden()) {
            legend_->hide();
            legendHiddenWithWindow_ = true;
        } else if (event->type() == QEvent::Show && legendHiddenWithWindow_) {
            legendHiddenWithWindow_ = false;
            if (QWindow* handle = window_.windowHandle()) {
                legendAwaitsWindow_ = true;
                handle->installEventFilter(this);
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (legendAwaitsWindow_ && watched == window_.windowHandle() && event->type() == QEvent::Expose &&
        window_.windowHandle()->isExposed()) {
        legendAwaitsWindow_ = false;
        watched->removeEventFilter(this);
        if (legend_ && window_.isVisible() && (Enlarged() || ReviewMode())) ShowLegendWindow();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
    const int button = ButtonMask(static_cast<QMouseEvent*>(event)->button());
    for (int r = 0; r < kLegendRows; ++r) {
        if (watched == lblLegend_[static_cast<size_t>(r)] || watched == lblBlkLegend_[static_cast<size_t>(r)]) {
            Legend_MouseUp(r, button, false);
            return true;
        }
    }
    if (button != kButtonRight) return QWidget::eventFilter(watched, event);
    if (watched == lblChartLength_) {
        Help(kSpanHelp, 8, 182, 473, 51);
    } else if (watched == lblWhichProd_) {
        if (optChartGroups_[ChartGroupCode::Products]->isChecked()) Help(kProductHelp, 8, 182, 473, 51);
        else Help(kCountyHelp, 8, 195, 473, 38);
    } else if (watched == lblGraphSet_) {
        Help(kGraphSetHelp, 8, 195, 473, 38);
    } else if (watched == cmdCloseGS_) {
        Help(kCloseReviewHelp, 8, 208, 473, 25);
    } else if (std::find(optChartGroups_.begin(), optChartGroups_.end(), watched) != optChartGroups_.end()) {
        Help(kGroupHelp, 8, 182, 473, 51);
    } else if (qobject_cast<QCheckBox*>(watched) != nullptr) {
        Help(kCheckHelp, 8, 195, 473, 38);
    }
    return QWidget::eventFilter(watched, event);
}

void GraphScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawGround(painter, rect());
    // The plates of the group options and of the graph-set row lie under the enlarged chart, whose frame
    // would leave their edges showing beside it: only the normal layout has them.
    if (chart_->Top() != kChartEnlarged.top()) {
        DrawPlate(painter, QRect(4, 4, 130, 230));
        DrawPlate(painter, QRect(316, 204, 170, 32));
    }
}

// --- Installation ------------------------------------------------------------------------------------------

void InstallGraphScreen(MainWindow& window) {
    auto* screen = new GraphScreen(window);
    ScreenProcedures procedures;
    procedures.Refresh = [screen] { screen->DrawGraphSetChart(); };
    window.InstallScreen(PlaceCode::Graphs, screen, std::move(procedures));
    window.SetCloseButton(PlaceCode::Graphs, screen->CloseButton());
    window.RegisterChart(6, screen->GraphChart());
    window.SetGraphSetReview([screen](GameState&, int markedCount) { screen->StartReview(markedCount); });
    QObject::connect(&window, &MainWindow::ScreenClosing, screen, [screen] { screen->BeforeScreenClose(); });
    QObject::connect(&window, &MainWindow::GameLoaded, screen, [screen] { screen->AfterGameLoaded(); });
    AttachTrendChartClicks(window);
}

}  // namespace gusherton
