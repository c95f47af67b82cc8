#include "charts/graph_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <span>

#include "charts/add_graph_set_dialog.h"
#include "charts/chart_series.h"
#include "charts/graph_plan.h"
#include "charts/graph_time_axis.h"
#include "charts/legend_window_place.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "platform/dialogs.h"
#include "shell/center_form.h"
#include "shell/help_texts.h"
#include "shell/picture_button.h"
#include "shell/screen_style.h"
#include "shell/shell_services.h"
#include "state/chart_selection.h"
#include "state/game_state.h"
#include "state/graph_sets.h"

namespace gusherton {

namespace {

// The check-box arrays by group, their sizes and their places in the shared grid: column A at left 168,
// column B at 320, rows at tops 8, 40, ..., 200.
constexpr std::array<const char*, kChartGroupCount> kCheckNames = {
    "chkGeneralCharts", "chkCrudeCharts", "chkProdCharts", "chkRefineCharts",
    "chkStorageCharts", "chkLPCharts",    "chkBankCharts"};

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

const QString kNoGraphSet = QStringLiteral("No GraphSet");

}  // namespace

LazyChartControl* MakeGraphChart(QWidget* parent) {
    auto* chart = new LazyChartControl(ChartDesignFor(6), parent);
    chart->Move(kChartNormal.x(), kChartNormal.y(), kChartNormal.width(), kChartNormal.height());
    for (int k = 1; k <= kChartSlots; ++k) chart->SetSeriesExcluded(k, true);
    return chart;
}

GraphScreen::GraphScreen(ScreenHost& host, LazyChartControl* chart, QWidget* parent)
    : QWidget(parent), host_(host), mainWindow_(host.Window()), chart_(chart) {
    setObjectName(QStringLiteral("pctPlaces(8)"));
    setFixedSize(kClientWidth, kClientHeight);
    BuildControls();
    // The legend window goes and comes back with the main window.
    legend_ = std::make_unique<FloatingLegend>(
        mainWindow_, [this](int row, int button) { Legend_MouseUp(row, button, true); },
        [this] { return Enlarged() || ReviewMode(); });
}

GraphScreen::~GraphScreen() = default;

const GameState& GraphScreen::Game() const { return host_.Game(); }
GameState& GraphScreen::GameToChange() { return host_.GameToChange(); }

PictureButtonPair* GraphScreen::AddPair(const QString& name, const QRect& geometry, const QString& raisedName,
                                        const QString& raisedFile, const QString& pressedName,
                                        const QString& pressedFile, const QString& toolTip) {
    auto* pair = new PictureButtonPair(name, geometry, raisedName, raisedFile, pressedName, pressedFile, this);
    if (!toolTip.isEmpty()) pair->setToolTip(toolTip);
    return pair;
}

namespace {

// One picture button of the screen: its raised and pressed images, what a press shows and what a
// release does. The rows of one run are made together, in the order of the screen's controls from
// back to front.
struct PictureButtonRow {
    PictureButtonPair* GraphScreen::*Member;
    const char* Name;
    QRect Geometry;
    const char* RaisedName;
    const char* RaisedFile;
    const char* PressedName;
    const char* PressedFile;
    const char* ToolTip;  // empty: none
    bool Hidden;          // until the screen shows it
    void (*Press)(GraphScreen&, PictureButtonPair&, const PictureButtonMouse&);
    void (*Release)(GraphScreen&, const PictureButtonMouse&);
};

}  // namespace

void GraphScreen::BuildControls() {
    // What a press shows: the pressed image (the arrows), first closing the help balloon (the span,
    // graph-set and review arrows), and the pressed image for the left button only (the graph-set and
    // Clear All buttons; the magnifier only while the graph is normal).
    using Mouse = const PictureButtonMouse&;
    const auto pressed = [](GraphScreen&, PictureButtonPair& pair, Mouse) { pair.ShowPressed(true); };
    const auto closeHelpPressed = [](GraphScreen& screen, PictureButtonPair& pair, Mouse) {
        screen.host_.HideHelp();
        pair.ShowPressed(true);
    };
    const auto closeHelpLeftPressed = [](GraphScreen& screen, PictureButtonPair& pair, Mouse mouse) {
        screen.host_.HideHelp();
        if (mouse.Button == Qt::LeftButton) pair.ShowPressed(true);
    };
    const auto magnifierPressed = [](GraphScreen& screen, PictureButtonPair& pair, Mouse mouse) {
        screen.host_.HideHelp();
        if (!screen.Enlarged() && mouse.Button == Qt::LeftButton) pair.ShowPressed(true);
    };
    const PictureButtonRow productArrows[] = {
        {&GraphScreen::changeProdBack_, "imgChangeProd", QRect(168, 8, 18, 25), "imgChangeProdUp", "graphleft.png",
         "imgChangeProdDown", "graphleftdown.png", "", true, pressed,
         [](GraphScreen& screen, Mouse) { screen.imgChangeProd_MouseUp(false); }},
        {&GraphScreen::changeProdForward_, "imgChangeProd2", QRect(296, 8, 18, 25), "imgChangeProdUp2",
         "graphright.png", "imgChangeProdDown2", "graphrightdown.png", "", true, pressed,
         [](GraphScreen& screen, Mouse) { screen.imgChangeProd_MouseUp(true); }},
    };
    const PictureButtonRow spanArrows[] = {
        {&GraphScreen::changeMapBack_, "imgChangeMap", QRect(488, 8, 18, 25), "imgChangeMapUp", "graphleft.png",
         "imgChangeMapDown", "graphleftdown.png", "Previous", false, closeHelpPressed,
         [](GraphScreen& screen, Mouse) { screen.imgChangeMap_MouseUp(false); }},
        {&GraphScreen::changeMapForward_, "imgChangeMap2", QRect(608, 8, 18, 25), "imgChangeMapUp2", "graphright.png",
         "imgChangeMapDown2", "graphrightdown.png", "Next", false, closeHelpPressed,
         [](GraphScreen& screen, Mouse) { screen.imgChangeMap_MouseUp(true); }},
    };
    const PictureButtonRow graphSetArrows[] = {
        {&GraphScreen::changeGSBack_, "imgChangeGS2", QRect(320, 208, 18, 25), "imgChangeGSUp2", "graphleft.png",
         "imgChangeGSDn2", "graphleftdown.png", "Previous GraphSet", false, closeHelpPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgChangeGSUp2_MouseUp(ButtonBits(mouse.Button)); }},
        {&GraphScreen::changeGSForward_, "imgChangeGS1", QRect(464, 208, 18, 25), "imgChangeGSUp1", "graphright.png",
         "imgChangeGSDn1", "graphrightdown.png", "Next GraphSet", false, closeHelpPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgChangeGSUp1_MouseUp(ButtonBits(mouse.Button)); }},
    };
    const PictureButtonRow graphButtons[] = {
        {&GraphScreen::addGS_, "imgAddGS", QRect(490, 204, 32, 32), "imgAddGSUp", "addgs.png", "imgAddGSDn",
         "addgsdown.png", "Add GraphSet", false, closeHelpLeftPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgAddGSUp_MouseUp(ButtonBits(mouse.Button)); }},
        {&GraphScreen::removeGS_, "imgRemoveGS", QRect(524, 204, 32, 32), "imgRemoveGSUp", "removegs.png",
         "imgRemoveGSDn", "removegsdown.png", "Remove GraphSet", false, closeHelpLeftPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgRemoveGSUp_MouseUp(ButtonBits(mouse.Button)); }},
        {&GraphScreen::clearAll_, "imgClearAll", QRect(558, 204, 32, 32), "imgClearAllUp", "clearall.png",
         "imgClearAllDown", "clearalldown.png", "Clear All", false, closeHelpLeftPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgClearAllUp_MouseUp(ButtonBits(mouse.Button)); }},
        {&GraphScreen::magnifier_, "imgMagChart", QRect(kMagnifierNormal, QSize(32, 32)), "imgMagChartUp",
         "magnify.png", "imgMagChartDown", "magnifydown.png", "Full Screen Chart", false, magnifierPressed,
         [](GraphScreen& screen, Mouse mouse) {
             if (screen.Enlarged()) screen.imgMagChartDown_MouseUp(ButtonBits(mouse.Button));
             else screen.imgMagChartUp_MouseUp(ButtonBits(mouse.Button));
         }},
    };
    const PictureButtonRow reviewArrows[] = {
        {&GraphScreen::prevGS_, "imgPrevGS", QRect(136, 8, 18, 25), "imgPrevGSUp", "graphleft.png", "imgPrevGSDn",
         "graphleftdown.png", "Previous GraphSet", true, closeHelpPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgPrevGSUp_MouseUp(ButtonBits(mouse.Button)); }},
        {&GraphScreen::nextGS_, "imgNextGS", QRect(456, 8, 18, 25), "imgNextGSUp", "graphright.png", "imgNextGSDn",
         "graphrightdown.png", "Next GraphSet", true, closeHelpPressed,
         [](GraphScreen& screen, Mouse mouse) { screen.imgNextGSUp_MouseUp(ButtonBits(mouse.Button)); }},
    };
    const auto addPairs = [this](std::span<const PictureButtonRow> rows) {
        for (const PictureButtonRow& row : rows) {
            PictureButtonPair* pair = AddPair(QLatin1String(row.Name), row.Geometry, QLatin1String(row.RaisedName),
                                              QLatin1String(row.RaisedFile), QLatin1String(row.PressedName),
                                              QLatin1String(row.PressedFile), QLatin1String(row.ToolTip));
            this->*row.Member = pair;
            pair->SetMouseDownHandler(
                [this, pair, press = row.Press](const PictureButtonMouse& mouse) { press(*this, *pair, mouse); });
            pair->SetMouseUpHandler(
                [this, release = row.Release](const PictureButtonMouse& mouse) { release(*this, mouse); });
            if (row.Hidden) pair->hide();
        }
    };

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

    for (int g = 0; g < kChartGroupCount; ++g) {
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
    addPairs(productArrows);
    lblWhichProd_ = new QLabel(this);
    lblWhichProd_->setObjectName(QStringLiteral("lblWhichProd"));
    lblWhichProd_->setGeometry(184, 12, 113, 17);
    StyleChooserLabel(*lblWhichProd_);
    lblWhichProd_->installEventFilter(this);
    lblWhichProd_->hide();

    // The time span.
    addPairs(spanArrows);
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
    addPairs(graphSetArrows);
    lblGraphSet_ = new QLabel(kNoGraphSet, this);
    lblGraphSet_->setObjectName(QStringLiteral("lblGraphSet"));
    lblGraphSet_->setGeometry(344, 210, 113, 17);
    StyleChooserLabel(*lblGraphSet_);
    lblGraphSet_->installEventFilter(this);
    addPairs(graphButtons);

    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose(7)"));
    cmdClose_->setGeometry(496, 40, 121, 25);
    connect(cmdClose_, &QPushButton::clicked, this, [this] { host_.CloseScreen(); });

    // The review's own controls, hidden until a review opens.
    addPairs(reviewArrows);
    reviewTitle_ = new QLabel(QStringLiteral("GraphSet Name"), this);
    reviewTitle_->setObjectName(QStringLiteral("TheLabel(139)"));
    reviewTitle_->setGeometry(160, 8, 289, 25);
    reviewTitle_->setTextFormat(Qt::PlainText);
    reviewTitle_->setAlignment(Qt::AlignCenter);
    reviewTitle_->setFont(ScreenFont(kMonthPointSize, true));
    SetTextColour(*reviewTitle_, kAmber);
    reviewTitle_->hide();

    // The big graph, in front of everything above: the one made for the screen (made ahead while the
    // screen waited to be built, or just now).
    chart_->MoveInto(*this);
    chart_->SetMouseUpHandler([this](const ChartMouseEvent& event) { MSChart6_MouseUp(event.Button); });

    cmdShowMainMenu_ = new QPushButton(QStringLiteral("&Toggle Main Menu"), this);
    cmdShowMainMenu_->setObjectName(QStringLiteral("cmdShowMainMenu(8)"));
    cmdShowMainMenu_->setGeometry(496, 72, 121, 25);
    connect(cmdShowMainMenu_, &QPushButton::clicked, this, [this] { host_.ToggleMainMenu(); });

    cmdCloseGS_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdCloseGS_->setObjectName(QStringLiteral("cmdCloseGS"));
    cmdCloseGS_->setGeometry(8, 8, 121, 25);
    cmdCloseGS_->installEventFilter(this);
    connect(cmdCloseGS_, &QPushButton::clicked, this, [this] { cmdCloseGS_Click(); });
    cmdCloseGS_->hide();
}

QCheckBox* GraphScreen::CheckBox(int group, int index) const {
    if (group < 0 || group >= kChartGroupCount || index < 0 || index >= ChartGroupItemCount(group)) return nullptr;
    return checks_[static_cast<size_t>(group)][static_cast<size_t>(index)];
}

QtChartControl* GraphScreen::Chart() const { return chart_->Chart(); }

ChartControl* GraphScreen::GraphChart() const { return chart_; }

void GraphScreen::Help(const QString& text, int x, int y, int width, int height) {
    host_.DisplayHelp(text, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height));
}

int GraphScreen::CountCharts() const { return gusherton::CountCharts(Game()); }

// --- The redraw ----------------------------------------------------------------------------------------

bool GraphScreen::DrawGraphSetChart() {
    const GameState& game = Game();
    // Nothing while the redraws are suspended (a set's items going on one by one).
    if (flags_.ChartUpdateSuspended) return true;
    // Every value the graph shows, worked out before the screen or the game is touched: a figure beyond
    // the game's numbers ends the redraw here, said in a message box, with everything as it was.
    GraphPlan plan;
    if (!host_.Guarded(kFiguresNotShown, [&] { plan = PlanGraph(game); })) return false;
    // The Products or Land Plots boxes show the flags of the product or county chosen (none ticked
    // while none is); their handlers stand still meanwhile.
    const int chosen = ChosenGroup();
    const bool chooser = chosen == ChartGroupCode::Products || chosen == ChartGroupCode::LandPlots;
    flags_.SyncingChartChecks = true;
    if (chooser) {
        for (int i = 0; i < ChartGroupItemCount(chosen); ++i)
            CheckBox(chosen, i)->setChecked(ChartBoxTicked(game, chosen, i));
    }
    flags_.SyncingChartChecks = false;
    // The chooser's label names the product or county chosen.
    if (chosen == ChartGroupCode::Products) {
        if (ChartChoiceShown(game, chosen) > 0)
            lblWhichProd_->setText(QString::fromStdString(game.ProductName[game.ChartProduct]));
    } else if (chosen == ChartGroupCode::LandPlots) {
        lblWhichProd_->setText(QString::fromStdString(CountyChoiceText(game, game.ChartCounty)));
    }
    // Every legend row and series off; the rows of the slots drawn come back below.
    mode_.DrawnRows = static_cast<int>(plan.Slots.size());
    for (int r = 0; r < kLegendRows; ++r) {
        lblBlkLegend_[static_cast<size_t>(r)]->hide();
        lblLegend_[static_cast<size_t>(r)]->hide();
        chart_->SetSeriesExcluded(r + 1, true);
    }
    // The time axis: its rows, labels and spacing. A span longer than the months played (a shorter game
    // loaded) is drawn, and kept, as Entire Time.
    const GraphTimeAxis& axis = plan.Axis;
    if (FitChartSpan(GameToChange())) lblChartLength_->setText(QString::fromUtf8(ChartSpanCaption(axis.Span).data()));
    chart_->SetRowCount(axis.RowCount);
    chart_->SetCategoryLabelsAutoLayout(axis.AutomaticLayout);
    if (!axis.AutomaticLayout) chart_->SetCategoryLabelTextLayout(0, 0);
    chart_->SetCategoryAxisSpacing(axis.Spacing, axis.Spacing);
    for (const GraphRowLabelText& label : plan.RowLabels) chart_->SetRowLabel(label.Row, 1, label.Text);
    // Each slot's legend row, series and monthly values.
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
    // The items drawn go back into CurrentChart and the set shown, whose name the graph-set row shows.
    WriteBackChartItems(GameToChange(), drawn);
    const GraphSetRecord* shown = ShownGraphSet(game);
    SetFittedText(*lblGraphSet_, shown != nullptr ? QString::fromStdString(shown->Name) : kNoGraphSet, LegendFont());
    // Both value axes span the values drawn, 0 included.
    for (int a : {kPrimaryValueAxis, kSecondaryValueAxis}) {
        chart_->SetValueAxisMaximum(a, plan.Maximum);
        chart_->SetValueAxisMinimum(a, plan.Minimum);
    }
    return true;
}

// --- The selection ---------------------------------------------------------------------------------------

void GraphScreen::ChartCheck_Click(int group, int index) {
    // The balloon closes; nothing more while the screen sets its boxes itself (SuppressChartClicks, and
    // SyncingChartChecks for the Products and Land Plots boxes).
    host_.HideHelp();
    if (flags_.SuppressChartClicks) return;
    const bool perChoice = group == ChartGroupCode::Products || group == ChartGroupCode::LandPlots;
    if (perChoice && flags_.SyncingChartChecks) return;
    QCheckBox* box = CheckBox(group, index);
    std::array<bool, kMaxChartGroupItems> boxes{};
    const int items = ChartGroupItemCount(group);
    for (int i = 0; i < items; ++i) boxes[static_cast<size_t>(i)] = CheckBox(group, i)->isChecked();
    // The group's flags follow its boxes (those of before kept, in case the redraw cannot take the item).
    const ChartCheckChange change = FollowChartChecks(GameToChange(), group, index,
                                                      std::span<const bool>(boxes.data(), static_cast<size_t>(items)));
    // A seventh item is undone at once, without a word; the nested run redraws nothing.
    if (change.Step == ChartCheckStep::Refused) {
        box->setChecked(false);
        return;
    }
    if (change.Step != ChartCheckStep::Redraw) return;
    if (DrawGraphSetChart() || !box->isChecked()) return;
    // An item whose figures cannot be drawn (said by the redraw) is not taken: its box and the selection
    // go back to what they were, so the graph and its boxes still agree.
    flags_.SuppressChartClicks = true;
    box->setChecked(false);
    flags_.SuppressChartClicks = false;
    UndoChartChecks(GameToChange(), change);
}

void GraphScreen::AddChart(int16_t group, int16_t item, int16_t extra) {
    const GameState& game = Game();
    flags_.ChartUpdateSuspended = true;
    flags_.SuppressChartClicks = true;
    const ChartItem added{group, item, extra};
    if (SetChartItemSelected(GameToChange(), added, true) && ChartItemHasBox(game, added))
        CheckBox(group, item)->setChecked(true);
    flags_.ChartUpdateSuspended = false;
    flags_.SuppressChartClicks = false;
}

void GraphScreen::RemoveChart(int16_t group, int16_t item, int16_t extra) {
    const GameState& game = Game();
    const ChartItem removed{group, item, extra};
    if (!SetChartItemSelected(GameToChange(), removed, false)) return;
    // A box that changes runs its handler, which redraws (unless the redraw is suspended).
    if (ChartItemHasBox(game, removed)) CheckBox(group, item)->setChecked(false);
}

void GraphScreen::CloseAllChartChecks() {
    for (int g = 0; g < kChartGroupCount; ++g) {
        for (int i = 0; i < ChartGroupItemCount(g); ++i) CheckBox(g, i)->hide();
    }
    changeProdBack_->hide();
    changeProdForward_->hide();
    lblWhichProd_->hide();
}

void GraphScreen::ShowGroupControls(int group) {
    for (int i = 0; i < ChartGroupItemCount(group); ++i) CheckBox(group, i)->show();
    if (group == ChartGroupCode::Products || group == ChartGroupCode::LandPlots) {
        changeProdBack_->show();
        changeProdForward_->show();
        lblWhichProd_->show();
        StartChartChoice(GameToChange(), group);
        DrawGraphSetChart();
    }
}

void GraphScreen::optChartGroups_Click(int index) {
    if (index < 0 || index >= kChartGroupCount) return;
    mode_.ChosenGroup = index;
    host_.HideHelp();
    CloseAllChartChecks();
    ShowGroupControls(index);
}

void GraphScreen::imgChangeMap_MouseUp(bool forward) {
    (forward ? changeMapForward_ : changeMapBack_)->ShowPressed(false);
    lblChartLength_->setText(QString::fromUtf8(ChartSpanCaption(ChangeChartSpan(GameToChange(), forward)).data()));
    DrawGraphSetChart();
}

void GraphScreen::imgChangeProd_MouseUp(bool forward) {
    (forward ? changeProdForward_ : changeProdBack_)->ShowPressed(false);
    if (!StepChartChoice(GameToChange(), ChosenGroup(), forward)) return;
    DrawGraphSetChart();
}

void GraphScreen::imgClearAllUp_MouseUp(int button) {
    if (button == kMouseRight) {
        Help(kGraphClearAllHelp, 8, 195, 473, 38);
        return;
    }
    const GameState& game = Game();
    clearAll_->ShowPressed(false);
    // The last row first, so the rows still to visit keep their slots (each removal may redraw).
    for (int r = kLegendRows - 1; r >= 0; --r) {
        if (r >= mode_.DrawnRows) continue;
        const int16_t* slot = game.CurrentChart[r + 1];
        RemoveChart(slot[1], slot[2], slot[3]);
    }
    DrawGraphSetChart();
}

// --- Enlarged chart and legend -----------------------------------------------------------------------------

void GraphScreen::PlaceChart(bool enlarged) {
    mode_.ChartEnlarged = enlarged;
    const QRect chart = mode_.ChartEnlarged ? kChartEnlarged : kChartNormal;
    const QRect frame = mode_.ChartEnlarged ? kFrameEnlarged : kFrameNormal;
    // Top and height only; the left and width stay.
    chart_->Move(chart_->Left(), chart.top(), chart_->Width(), chart.height());
    image6_->setGeometry(image6_->x(), frame.top(), image6_->width(), frame.height());
    update();
}

void GraphScreen::PlaceMagnifier(bool enlarged) {
    mode_.Enlarged = enlarged;
    magnifier_->move(mode_.Enlarged ? kMagnifierEnlarged : kMagnifierNormal);
    magnifier_->setToolTip(mode_.Enlarged ? QStringLiteral("Normal Chart") : QStringLiteral("Full Screen Chart"));
}

void GraphScreen::ShowReviewTitle(bool review) {
    mode_.Review = review;
    reviewTitle_->setVisible(mode_.Review);
}

void GraphScreen::FillLegendWindow(bool keepLeft) {
    std::array<QString, kLegendRows> texts;
    for (int r = 0; r < kLegendRows; ++r) texts[static_cast<size_t>(r)] = lblLegend_[static_cast<size_t>(r)]->text();
    legend_->Fill(texts, mode_.DrawnRows, keepLeft);
}

void GraphScreen::ShowLegendWindow() { legend_->Show(); }

void GraphScreen::HideLegendWindow() { legend_->Hide(); }

void GraphScreen::imgMagChartUp_MouseUp(int button) {
    if (button != kMouseLeft) {
        Help(kGraphEnlargeHelp, 8, 208, 473, 25);
        return;
    }
    // The enlarged graph without the selection, the group options and Toggle Main Menu; the magnifier
    // in the corner, as the shrink button. The raised image stays hidden from the press: the pressed
    // one is now the button.
    PlaceChart(true);
    CloseAllChartChecks();
    optChartGroups_[0]->hide();
    cmdShowMainMenu_->hide();
    PlaceMagnifier(true);
    magnifier_->ShowPressed(true);
    // The legend in its own window beside the main window.
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::imgMagChartDown_MouseUp(int button) {
    if (button != kMouseLeft) {
        Help(kGraphShrinkHelp, 8, 208, 473, 25);
        return;
    }
    host_.HideHelp();
    magnifier_->ShowPressed(false);
    PlaceChart(false);
    CloseAllChartChecks();
    optChartGroups_[0]->show();
    cmdShowMainMenu_->show();
    PlaceMagnifier(false);
    HideLegendWindow();
    if (const int chosen = ChosenGroup(); chosen >= 0) ShowGroupControls(chosen);
}

void GraphScreen::Legend_MouseUp(int row, int button, bool onLegendWindow) {
    if (row < 0 || row >= kLegendRows) return;
    if (!onLegendWindow) host_.HideHelp();
    if ((button & kMouseLeft) != 0) {
        bool& highlighted = mode_.Highlighted[static_cast<size_t>(row)];
        highlighted = !highlighted;
        chart_->SetSeriesPenWidth(row + 1, highlighted ? kHighlightPenWidth : kNormalPenWidth);
        return;
    }
    if ((button & kMouseRight) == 0) return;
    const int16_t* slot = Game().CurrentChart[row + 1];
    RemoveChart(slot[1], slot[2], slot[3]);
    DrawGraphSetChart();
    if (onLegendWindow && legend_->Window() != nullptr) FillLegendWindow(true);
}

void GraphScreen::MSChart6_MouseUp(int button) {
    if ((button & kMouseRight) != 0) Help(kGraphChartHelp, 8, 169, 473, 64);
}

// --- Graph sets -----------------------------------------------------------------------------------------------

void GraphScreen::ShowBrowsedSet(bool forward) {
    (forward ? changeGSForward_ : changeGSBack_)->ShowPressed(false);
    clearAll_->ShowPressed(false);
    TickSelectedBoxes();
    flags_.ChartUpdateSuspended = false;
    DrawGraphSetChart();
}

void GraphScreen::TickSelectedBoxes() {
    const GameState& game = Game();
    // The Products and Land Plots boxes show the product or county chosen, and only while one is.
    flags_.SuppressChartClicks = true;
    for (int g = 0; g < kChartGroupCount; ++g) {
        if (ChartChoiceShown(game, g) < 0) continue;
        for (int i = 0; i < ChartGroupItemCount(g); ++i) CheckBox(g, i)->setChecked(ChartBoxTicked(game, g, i));
    }
    flags_.SuppressChartClicks = false;
}

void GraphScreen::BrowseStep(bool forward) {
    // One move outside the review; in it, on to the next marked set.
    BrowseGraphSets(GameToChange(), forward, ReviewMode());
    ShowBrowsedSet(forward);
}

void GraphScreen::imgChangeGSUp1_MouseUp(int) { BrowseStep(true); }

void GraphScreen::imgChangeGSUp2_MouseUp(int) { BrowseStep(false); }

void GraphScreen::imgAddGSUp_MouseUp(int button) {
    if (button != kMouseLeft) {
        Help(kGraphAddSetHelp, 8, 208, 473, 25);
        return;
    }
    const GameState& game = Game();
    addGS_->ShowPressed(false);
    if (const std::string refusal = AddGraphSetRefusal(game); !refusal.empty()) {
        host_.Services().Dialog->MsgBox(QString::fromStdString(refusal), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation,
                                        QStringLiteral("Add GraphSet"));
        return;
    }
    // Made afresh each time, destroyed when it closes.
    const std::unique_ptr<AddGraphSetDialog> dialog = std::make_unique<AddGraphSetDialog>(window());
    if (host_.Services().Screen != nullptr) {
        dialog->adjustSize();
        CenterForm(*dialog, *host_.Services().Screen);
    }
    const int result = dialog->exec();
    if (result != QDialog::Accepted) return;
    AddGraphSet(GameToChange(), dialog->Name().toStdString(), dialog->ShowAtStart(), mode_.DrawnRows);
    DrawGraphSetChart();
}

void GraphScreen::imgRemoveGSUp_MouseUp(int button) {
    if (button != kMouseLeft) {
        Help(kGraphRemoveSetHelp, 8, 208, 473, 25);
        return;
    }
    const GameState& game = Game();
    removeGS_->ShowPressed(false);
    const GraphSetRecord* shown = ShownGraphSet(game);
    if (shown == nullptr) return;
    const QString question =
        QStringLiteral("Are you sure you wish to remove the %1 GraphSet?").arg(QString::fromStdString(shown->Name));
    if (host_.Services().Dialog->MsgBox(question, MsgBoxButtons::YesNo, MsgBoxIcon::Exclamation,
                                        QStringLiteral("Remove GraphSet")) != MsgBoxResult::Yes) {
        return;
    }
    if (RemoveShownGraphSet(GameToChange(), ReviewMode())) ShowBrowsedSet(true);
}

// --- The review ------------------------------------------------------------------------------------------------

void GraphScreen::ReviewStep(bool forward) {
    const GameState& game = Game();
    (forward ? nextGS_ : prevGS_)->ShowPressed(false);
    // Never "No GraphSet"; at most one round, so a review without a marked set cannot spin.
    StepGraphSetReview(GameToChange(), forward);
    ShowBrowsedSet(forward);
    if (const GraphSetRecord* shown = ShownGraphSet(game)) reviewTitle_->setText(QString::fromStdString(shown->Name));
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::imgNextGSUp_MouseUp(int) { ReviewStep(true); }

void GraphScreen::imgPrevGSUp_MouseUp(int) { ReviewStep(false); }

void GraphScreen::StartReview(int markedCount) {
    const GameState& game = Game();
    // The turn has stepped onto the first marked set (with review mode still off, as one step
    // forward): its boxes and its graph.
    ShowBrowsedSet(true);
    CloseAllChartChecks();
    // The enlarged graph, without the group options.
    PlaceChart(true);
    optChartGroups_[0]->hide();
    // The previous and next set buttons only when there is another set to step to.
    if (markedCount > 1) {
        prevGS_->show();
        nextGS_->show();
        prevGS_->ShowPressed(false);
        nextGS_->ShowPressed(false);
    }
    // The review's Close in place of Toggle Main Menu, the screen alone in the window, the set's name.
    cmdCloseGS_->show();
    cmdShowMainMenu_->hide();
    host_.ShowScreenAlone(PlaceCode::Graphs);
    const GraphSetRecord* shown = ShownGraphSet(game);
    reviewTitle_->setText(shown != nullptr ? QString::fromStdString(shown->Name) : QString());
    ShowReviewTitle(true);
    // No line highlighted.
    mode_.Highlighted = {};
    for (int k = 1; k <= kChartSlots; ++k) chart_->SetSeriesPenWidth(k, kNormalPenWidth);
    // The legend window beside the main window.
    FillLegendWindow(false);
    ShowLegendWindow();
}

void GraphScreen::cmdCloseGS_Click() {
    // Back to the home screen and the main menu.
    host_.HideHelp();
    hide();
    host_.ShowHome();
    // The whole normal layout, the magnifier too (the review may have opened over the enlarged
    // chart), without the review's controls.
    PlaceChart(false);
    CloseAllChartChecks();
    optChartGroups_[0]->show();
    cmdShowMainMenu_->show();
    PlaceMagnifier(false);
    magnifier_->ShowPressed(false);
    ShowReviewTitle(false);
    prevGS_->hide();
    nextGS_->hide();
    cmdCloseGS_->hide();
    // The set shown before the review, its boxes and its graph; no legend window.
    CloseGraphSetReview(GameToChange());
    ShowBrowsedSet(true);
    HideLegendWindow();
    // The chosen group's boxes.
    if (const int chosen = ChosenGroup(); chosen >= 0) {
        CloseAllChartChecks();
        ShowGroupControls(chosen);
    }
}

void GraphScreen::BeforeScreenClose() {
    if (ReviewMode()) cmdCloseGS_Click();
}

void GraphScreen::AfterGameLoaded() {
    const GameState& game = Game();
    const LoadedGraphSets loaded(game);
    if (ReviewMode()) {
        cmdCloseGS_Click();
    } else if (ShowGraphSetAfterLoad(GameToChange())) {
        ShowBrowsedSet(true);
    } else {
        // "No GraphSet": the selection stays, drawn from the loaded game.
        DrawGraphSetChart();
    }
    loaded.Restore(GameToChange());
    // The legend window shows the rows of the graph now drawn, so each row names its slot.
    if (legend_->Window() != nullptr && Enlarged() && !ReviewMode()) FillLegendWindow(true);
}

// --- Mouse releases on labels, boxes and options -------------------------------------------------------------

bool GraphScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
    const int button = ButtonBits(static_cast<QMouseEvent*>(event)->button());
    for (int r = 0; r < kLegendRows; ++r) {
        if (watched == lblLegend_[static_cast<size_t>(r)] || watched == lblBlkLegend_[static_cast<size_t>(r)]) {
            Legend_MouseUp(r, button, false);
            return true;
        }
    }
    if (button != kMouseRight) return QWidget::eventFilter(watched, event);
    if (watched == lblChartLength_) {
        Help(kGraphSpanHelp, 8, 182, 473, 51);
    } else if (watched == lblWhichProd_) {
        if (ChosenGroup() == ChartGroupCode::Products) Help(kGraphProductHelp, 8, 182, 473, 51);
        else Help(kGraphCountyHelp, 8, 195, 473, 38);
    } else if (watched == lblGraphSet_) {
        Help(kGraphSetHelp, 8, 195, 473, 38);
    } else if (watched == cmdCloseGS_) {
        Help(kGraphCloseReviewHelp, 8, 208, 473, 25);
    } else if (std::find(optChartGroups_.begin(), optChartGroups_.end(), watched) != optChartGroups_.end()) {
        Help(kGraphGroupHelp, 8, 182, 473, 51);
    } else if (qobject_cast<QCheckBox*>(watched) != nullptr) {
        Help(kGraphCheckHelp, 8, 195, 473, 38);
    }
    return QWidget::eventFilter(watched, event);
}

void GraphScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawGround(painter, rect());
    // The plates of the group options and of the graph-set row lie under the enlarged chart, whose frame
    // would leave their edges showing beside it: only the normal layout has them.
    if (!mode_.ChartEnlarged) {
        DrawPlate(painter, QRect(4, 4, 130, 230));
        DrawPlate(painter, QRect(316, 204, 170, 32));
    }
}

// --- Installation ------------------------------------------------------------------------------------------

BuiltScreen BuildGraphScreen(ScreenHost& host, LazyChartControl* chart) {
    auto* screen = new GraphScreen(host, chart);
    ScreenProcedures procedures;
    procedures.Refresh = [screen] { screen->DrawGraphSetChart(); };
    return BuiltScreen{screen, std::move(procedures), screen->CloseButton()};
}

}  // namespace gusherton
