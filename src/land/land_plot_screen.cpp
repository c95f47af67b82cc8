/*
 * Builds and drives the land-plot screen: a county map, the selected plot's name, status and
 * figures, the four operation options with their selection modes and totals, and the map types.
 * The map widget only shows its front image. The plot library draws the whole county into a back
 * buffer, RedrawMap copies that buffer to the front and adds the grid border, and
 * RestoreAndOutline refreshes one plot at a time. Clicks, option changes, OK and Cancel pass the
 * game changes to the orders functions, then repaint the map and figures. The open operation, the
 * selection mode and the marked totals persist on the screen between those calls.
 */
#include "land/land_plot_screen.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "land/land_figures.h"
#include "land/mouse_label.h"
#include "numeric/text_parse.h"
#include "orders/land.h"
#include "platform/data_folder.h"
#include "platform/missing_pictures.h"
#include "platform/twips.h"
#include "shell/image_control.h"
#include "shell/main_menu.h"
#include "shell/screen_controls.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "shell/shell_services.h"
#include "shell/warning_fader.h"
#include "state/game_state.h"
#include "state/new_game.h"

namespace gusherton {

namespace PlotOperationCode = orders::PlotOperationCode;
namespace SelectionModeCode = orders::SelectionModeCode;

namespace {

// Positions below are written in twips and divided by this to get pixels, as in the figure rows.
constexpr int kTwips = kTwipsPerPixel;
// Each map block is a square of this many pixels, so a click at x = 13 lands in block column 3.
constexpr int kCellSize = 4;
// The back buffer is larger than the map. RedrawMap copies only its top-left kMapWidthPixels by
// kMapHeightPixels onto the front image.
constexpr int kBackWidth = 576;
constexpr int kBackHeight = 520;
constexpr int kMapWidthPixels = 408;
constexpr int kMapHeightPixels = 328;
// A checkmark for row i sits at kCheckTop + kCheckStep * i, so map type 3 (row index 2) puts it at
// 128 + 48 = 176.
constexpr int kCheckTop = 128;
constexpr int kCheckStep = 24;
constexpr int kCheckLeft = 440;

// Indexed by the optMap label index 0..4; the map type chosen is that index plus one.
const char* const kMapNames[5] = {"County Map", "Survey Map", "Strike Percentage Map", "Land Value Map",
                                  "Pumping Rate Map"};

// The figure rows: caption index and text, caption place, value label and place (twips).
struct FigureRow {
    int Caption;
    const char* Text;
    int CaptionLeft, Top;
    int Value, ValueLeft;
};
// Each row's Caption indexes captions_ and its Value indexes values_. Rows with CaptionLeft 120
// form the left column, and rows with 4680 form the right one.
constexpr FigureRow kFigureRows[] = {
    {138, "Cash:", 120, 5280, 9, 2400},
    {81, "Land Value:", 120, 5520, 0, 2400},
    {88, "Number of Wells:", 120, 5760, 1, 2400},
    {94, "Pumping Rate:", 120, 6000, 2, 2400},
    {100, "Cost per Well:", 120, 6240, 3, 2400},
    {106, "Strike Percentage:", 4680, 5280, 4, 7080},
    {112, "Oil Reserves:", 4680, 5520, 5, 6960},
    {135, "Depletion Rate:", 4680, 5760, 6, 6960},
    {136, "Depletion Month:", 4680, 6000, 7, 6960},
    {137, "Plot Area:", 4680, 6240, 8, 6960},
};

// The value labels each row set shows (cash, land value and area always).
bool RowShown(int value, PlotRows rows) {
    // Cash (9), land value (0) and area (8) always show. Pumping rate, cost per well, strike and
    // reserves need at least the surveyed set. Wells, depletion rate and month need all rows.
    switch (value) {
        case 9:
        case 0:
        case 8: return true;
        case 2:
        case 3:
        case 4:
        case 5: return rows != PlotRows::Short;
        default: return rows == PlotRows::All;
    }
}

// The explicit length means the view needs no terminating null.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Wraps the image's own pixel memory for the plot library. The stride is bytesPerLine / 4 because
// Format_RGB32 stores each pixel in four bytes, and a row may be padded past the width.
PixelSurface SurfaceOf(QImage& image) {
    return PixelSurface{image.width(), image.height(), static_cast<int>(image.bytesPerLine() / 4),
                        reinterpret_cast<uint32_t*>(image.bits())};
}

// The plates behind the groups of the screen.
const QRect kMapPlate{4, 14, 416, 334};
// These plates are in pixels, filled and edged by paintEvent behind the controls that lie on them.
const QRect kPlotPlate{420, 4, 216, 68};
const QRect kControlsPlate{420, 70, 216, 276};
const QRect kFiguresPlate{4, 350, 632, 88};

}  // namespace

// --- The map ------------------------------------------------------------------------------------------

LandPlotMap::LandPlotMap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pctLandPlot"));
    setGeometry(120 / kTwips, 240 / kTwips, kMapWidthPixels, kMapHeightPixels);
    // The map paints every pixel itself, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The front image is created on first use at map size and filled black, so the map shows black
// until a county is drawn into it.
QImage& LandPlotMap::Front() {
    if (front_.isNull()) {
        front_ = QImage(kMapWidthPixels, kMapHeightPixels, QImage::Format_RGB32);
        front_.fill(Qt::black);
    }
    return front_;
}

void LandPlotMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Front());
}

// Accepting the press makes Qt deliver the matching release to this widget.
void LandPlotMap::mousePressEvent(QMouseEvent* event) { event->accept(); }

// The release goes to MouseUp as the button's bits and the position in map pixels, which the
// screen divides into blocks.
void LandPlotMap::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (MouseUp) {
        MouseUp(ButtonBits(event->button()), static_cast<float>(event->position().x()),
                static_cast<float>(event->position().y()));
    }
}

// --- The screen's controls ----------------------------------------------------------------------------

LandPlotScreen::LandPlotScreen(ScreenHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setFixedSize(kClientWidth, kClientHeight);

    // Label 11 holds the county name across the top and is filled by OpenCounty.
    values_[11] = AddValue(11, QRect(120 / kTwips, 0, 6135 / kTwips, 16));
    values_[11]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(*values_[11], kAmber);
    map_ = new LandPlotMap(this);
    map_->MouseUp = [this](int button, float x, float y) { pctLandPlot_MouseUp(button, x, y); };
    values_[13] = AddValue(13, QRect(6360 / kTwips, 120 / kTwips, 208, 16));
    values_[13]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(*values_[13], kAmber);
    values_[12] = AddValue(12, QRect(6360 / kTwips, 360 / kTwips, 208, 16));
    values_[12]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The warning under the status, on one line in the font of the plot's name and status: it takes the
    // width they take on the plate, and ends the margin they keep above the plate's bottom edge. The
    // widest ("You cannot drill a fraction of a well!") fits there; where a font is wider still, the
    // warning is drawn smaller rather than wrapped across the edge.
    lblWarningMessage_ = new QLabel(this);
    lblWarningMessage_->setObjectName(QStringLiteral("lblWarningMessage"));
    // The warning takes the name label's left edge and width. Its height leaves the same margin
    // above the plate's bottom edge that the name label keeps from the plate's left edge.
    const QRect room = values_[13]->geometry();
    lblWarningMessage_->setGeometry(room.x(), 600 / kTwips, room.width(),
                                    kPlotPlate.bottom() - (room.x() - kPlotPlate.x()) - 600 / kTwips);
    lblWarningMessage_->setAlignment(Qt::AlignCenter);
    lblWarningMessage_->setFont(ScreenFont(kLabelPointSize, true));
    KeepFigureWhole(*lblWarningMessage_);

    // The four operations: an exclusive group that Cancel and OK empty again.
    optionGroup_ = new QButtonGroup(this);
    const struct {
        const char* Name;
        const char* Caption;
        int Left, Top;
    } options[4] = {{"optDoSurvey", "Survey", 6360, 1080},
                    {"optDoPurchasePlot", "Purchase Plot", 7920, 1080},
                    {"optDoDrillWells", "Drill Wells", 6360, 1560},
                    {"optDoSellPlot", "Sell Plot", 7920, 1560}};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(options[i].Caption), this);
        option->setObjectName(QString::fromLatin1(options[i].Name));
        option->setGeometry(options[i].Left / kTwips, options[i].Top / kTwips, 104, 24);
        option->setFont(ScreenFont(kLabelPointSize, true));
        QPalette palette = option->palette();
        palette.setColor(QPalette::WindowText, kFigureWhite);
        option->setPalette(palette);
        // Button ids 1..4 match the operation codes passed to OpenOperation.
        optionGroup_->addButton(option, i + 1);
        options_[static_cast<std::size_t>(i)] = option;
        const auto operation = static_cast<int16_t>(i + 1);
        // Only a change opens an operation: the open one's own option does nothing.
        connect(option, &QRadioButton::toggled, this, [this, operation](bool on) {
            if (on) OpenOperation(operation);
        });
    }

    for (int i = 0; i < 5; ++i) {
        auto* label =
            new MouseLabel(QStringLiteral("optMap(%1)").arg(i), QString::fromLatin1(kMapNames[i]),
                           QRect(6960 / kTwips, (2040 + 360 * i) / kTwips, 2535 / kTwips, 375 / kTwips), this);
        StyleCaption(*label);
        label->setFont(ScreenFont(kLabelPointSize, true));
        label->SetMouseUpHandler([this, i](QMouseEvent* event) { optMap_MouseUp(i, ButtonBits(event->button())); });
        optMap_[static_cast<std::size_t>(i)] = label;
    }
    // The selection modes reuse the first three map labels' places. They stay hidden until an
    // operation opens, and ShowOperationControls swaps the two sets.
    for (int i = 0; i < 3; ++i) {
        auto* label = new MouseLabel(QStringLiteral("optSelectPlot(%1)").arg(i),
                                     i == 0 ? QStringLiteral("Single") : QStringLiteral("Multiple"),
                                     optMap_[static_cast<std::size_t>(i)]->geometry(), this);
        StyleCaption(*label);
        label->setFont(ScreenFont(kLabelPointSize, true));
        label->SetMouseDownHandler([this](QMouseEvent*) { host_.HideHelp(); });
        label->SetMouseUpHandler(
            [this, i](QMouseEvent* event) { optSelectPlot_MouseUp(i, ButtonBits(event->button())); });
        label->hide();
        optSelectPlot_[static_cast<std::size_t>(i)] = label;
    }
    // The map checkmark starts beside the second map label; OpenCounty moves it to the current map
    // type.
    imgChkMap_ = new ImageControl(QStringLiteral("imgChkMap"), QRect(kCheckLeft, kCheckTop + kCheckStep, 22, 32),
                                  QStringLiteral("checkmark.png"), this);
    imgChkSelPlot_ = new ImageControl(QStringLiteral("imgChkSelPlot"), QRect(kCheckLeft, kCheckTop, 22, 32),
                                      QStringLiteral("checkmark.png"), this);
    imgChkSelPlot_->hide();

    captions_[178] = AddCaption(178, QStringLiteral("Number of wells:"), QRect(6360 / kTwips, 3120 / kTwips, 132, 22));
    captions_[178]->hide();
    txtDrillWellPrompt_ = new QLineEdit(this);
    txtDrillWellPrompt_->setObjectName(QStringLiteral("txtDrillWellPrompt"));
    txtDrillWellPrompt_->setGeometry(8400 / kTwips, 3120 / kTwips, 72, 22);
    txtDrillWellPrompt_->hide();
    // Each edit of the well count recalculates the drilling total while Drill Wells is open.
    connect(txtDrillWellPrompt_, &QLineEdit::textChanged, this, [this] { txtDrillWellPrompt_Change(); });
    captions_[140] = AddCaption(140, QStringLiteral("Total Cost:"), QRect(6360 / kTwips, 3480 / kTwips, 100, 20));
    captions_[140]->hide();
    values_[10] = AddValue(10, QRect(7920 / kTwips, 3480 / kTwips, 104, 20));
    values_[10]->hide();

    cmdLPOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdLPOK_->setObjectName(QStringLiteral("cmdLPOK"));
    cmdLPOK_->setGeometry(6360 / kTwips, 3840 / kTwips, 96, 25);
    cmdLPOK_->hide();
    connect(cmdLPOK_, &QPushButton::clicked, this, [this] { cmdLPOK_Click(); });
    cmdLPCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdLPCancel_->setObjectName(QStringLiteral("cmdLPCancel"));
    cmdLPCancel_->setGeometry(7920 / kTwips, 3840 / kTwips, 96, 25);
    cmdLPCancel_->hide();
    connect(cmdLPCancel_, &QPushButton::clicked, this, [this] { cmdLPCancel_Click(); });
    cmdSelDiffCounty_ = new QPushButton(QStringLiteral("Select Different County..."), this);
    cmdSelDiffCounty_->setObjectName(QStringLiteral("cmdSelDiffCounty"));
    cmdSelDiffCounty_->setGeometry(6840 / kTwips, 4320 / kTwips, 176, 25);
    connect(cmdSelDiffCounty_, &QPushButton::clicked, this, [this] { cmdSelDiffCounty_Click(); });
    // Side by side on the plate, Toggle Main Menu as wide as its caption needs in the program's font.
    const ScreenButtons buttons =
        AddScreenButtons(host_, *this, PlaceCode::LandPlotMap, QRect(424, 318, 110, 25), QRect(538, 318, 94, 25));
    toggle_ = buttons.Toggle;
    close_ = buttons.Close;

    // A value in the left column reaches x = 304 and one in the right column reaches 632, inside
    // the figures plate.
    for (const FigureRow& row : kFigureRows) {
        AddCaption(row.Caption, QString::fromLatin1(row.Text),
                   QRect(row.CaptionLeft / kTwips, row.Top / kTwips, 150, 16));
        const int left = row.ValueLeft / kTwips;
        values_[static_cast<std::size_t>(row.Value)] =
            AddValue(row.Value, QRect(left, row.Top / kTwips, (row.ValueLeft < 4680 ? 304 : 632) - left, 16));
    }
}

// Captions are kept in captions_ by index so that UpdateLandPlotScreen and ShowOperationControls
// can show or hide them.
QLabel* LandPlotScreen::AddCaption(int index, const QString& text, const QRect& geometry) {
    auto* label = new MouseLabel(CaptionName(index), text, geometry, this);
    StyleCaption(*label);
    captions_[static_cast<std::size_t>(index)] = label;
    return label;
}

// Unlike AddCaption, this does not store the label; each caller puts it into values_ itself.
MouseLabel* LandPlotScreen::AddValue(int index, const QRect& geometry) {
    auto* label = new MouseLabel(QStringLiteral("lblLandPlot(%1)").arg(index), QString(), geometry, this);
    StyleFigure(*label);
    return label;
}

const QImage& LandPlotScreen::FrontImage() const { return map_->Front(); }
QLabel* LandPlotScreen::WarningLabel() const { return lblWarningMessage_; }

QRect LandPlotScreen::PlotPlate() { return kPlotPlate; }
int16_t LandPlotScreen::County() const { return host_.Game().CurrentCounty; }
// With no valid current county the selected plot is 0, which the figures treat as no plot.
int LandPlotScreen::SelectedPlot() const {
    const int16_t county = County();
    return county >= 1 && county <= kCountyCount ? host_.Game().Counties[county].SelectedPlot : 0;
}
QImage& LandPlotScreen::Back() {
    if (back_.isNull()) {
        back_ = QImage(kBackWidth, kBackHeight, QImage::Format_RGB32);
        back_.fill(Qt::black);
    }
    return back_;
}

PixelSurface LandPlotScreen::BackSurface() { return SurfaceOf(Back()); }
PixelSurface LandPlotScreen::FrontSurface() { return SurfaceOf(map_->Front()); }
// Only the leading number of the typed text counts toward totals and refusals.
double LandPlotScreen::TypedWells() const { return LeadingNumber(txtDrillWellPrompt_->text().toStdString()); }

// Draws the county picture, or the plain ground when it failed to load, then the translucent
// plates with a light edge.
void LandPlotScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull()) {
        DrawGround(painter, rect());
    } else {
        painter.drawPixmap(rect(), background_);
    }
    for (const QRect& plate : {kMapPlate, kPlotPlate, kControlsPlate, kFiguresPlate}) {
        painter.fillRect(plate, QColor(12, 14, 18, 170));
        painter.setPen(kPlateEdgeLight);
        painter.drawRect(plate.adjusted(0, 0, -1, -1));
    }
}

// --- Opening a county, the map types, the paint ---------------------------------------------------

void LandPlotScreen::OpenCounty(int county) {
    const GameState& game = host_.Game();
    // A county always opens on the survey map, with plot 1 selected and no operation chosen.
    if (!orders::OpenCounty(host_.GameToChange(), county)) return;
    // The checkmark follows the map type the game now holds.
    imgChkMap_->move(kCheckLeft, kCheckTop + kCheckStep * (game.MapType - 1));
    // The options are cleared without signals, so no operation opens.
    ClearOptions();
    // The whole county painted into the back buffer.
    if (PlotLibrary* plots = host_.Services().Plots)
        plots->DrawDarkGrid(BackSurface(), game.MapType, kCellSize, game.Counties[game.CurrentCounty]);
    // The overview gives way to this screen.
    host_.SwitchToScreen(PlaceCode::LandPlotMap);
    // The plot's figures, the county's background picture and its name.
    UpdateLandPlotScreen();
    const QString backgroundPath = DataFilePath(QStringLiteral("county%1.jpg").arg(game.CurrentCounty));
    background_ = QPixmap(backgroundPath);
    // A missing picture leaves background_ null, so paintEvent draws the ground instead.
    if (background_.isNull()) ReportMissingPicture(backgroundPath);
    values_[11]->setText(QString::fromStdString(game.CountyName[game.CurrentCounty]));
    // The map as the screen shows it when it appears.
    RedrawMap();
    update();
    // The pumpjack, unless sound is off or a message is being spoken.
    host_.PlaySoundIfQuiet(QStringLiteral("oilpump.wav"), SoundMode::Loop);
}

void LandPlotScreen::optMap_MouseUp(int index, int button) {
    // Any release closes the balloon first; the right one then only explains the map type (the help
    // route shows it).
    host_.HideHelp();
    if ((button & kMouseRight) != 0) return;
    const GameState& game = host_.Game();
    // The label index 0..4 becomes map type index + 1 in the game.
    imgChkMap_->move(kCheckLeft, kCheckTop + kCheckStep * index);
    orders::ChooseMapType(host_.GameToChange(), index + 1);
    // The back buffer is drawn again for the new type before RedrawMap copies it to the front.
    if (PlotLibrary* plots = host_.Services().Plots; plots != nullptr && County() >= 1)
        plots->DrawDarkGrid(BackSurface(), game.MapType, kCellSize, game.Counties[County()]);
    RedrawMap();
}

void LandPlotScreen::RedrawMap() {
    QImage& front = map_->Front();
    QPainter painter(&front);
    // Source mode replaces the front pixels outright, wiping every outline drawn on it earlier.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), Back(), QRect(0, 0, kMapWidthPixels, kMapHeightPixels));
    // The painter is ended before the plot library writes into the same image's memory.
    painter.end();
    PlotLibrary* plots = host_.Services().Plots;
    if (plots != nullptr && County() >= 1 && County() <= kCountyCount)
        plots->DrawGridBorder(FrontSurface(), host_.Game().MapType, kCellSize, host_.Game().Counties[County()]);
    map_->update();
}

// After a turn the whole county is drawn again, because plot states and figures may have changed.
void LandPlotScreen::RefreshAfterTurn() {
    if (County() < 1 || County() > kCountyCount) return;
    if (PlotLibrary* plots = host_.Services().Plots)
        plots->DrawDarkGrid(BackSurface(), host_.Game().MapType, kCellSize, host_.Game().Counties[County()]);
    RedrawMap();
    UpdateLandPlotScreen();
}

void LandPlotScreen::RestoreAndOutline(int plot) {
    PlotLibrary* plots = host_.Services().Plots;
    if (plots == nullptr || County() < 1 || County() > kCountyCount) return;
    const CountyRecord& county = host_.Game().Counties[County()];
    // Copying the plot's cells from the back buffer erases its old outline, and the border is then
    // drawn for the current map type.
    plots->CopyPlot(BackSurface(), FrontSurface(), static_cast<int16_t>(plot), kCellSize, county);
    plots->DrawPlotBorder(FrontSurface(), static_cast<int16_t>(plot), host_.Game().MapType, kCellSize, county);
    map_->update();
}

void LandPlotScreen::UpdateLandPlotScreen() {
    const LandPlotFigures f = ComputeLandPlotFigures(host_.Game(), County(), SelectedPlot());
    const std::pair<int, const std::string*> texts[] = {
        {9, &f.Cash},          {0, &f.LandValue},   {1, &f.Wells},         {2, &f.PumpingRate},    {3, &f.CostPerWell},
        {4, &f.StrikePercent}, {5, &f.OilReserves}, {6, &f.DepletionRate}, {7, &f.DepletionMonth}, {8, &f.Area},
    };
    // Each value label takes its figure by the index shared with kFigureRows.
    for (const auto& [value, text] : texts)
        values_[static_cast<std::size_t>(value)]->setText(QString::fromStdString(*text));
    values_[13]->setText(QString::fromLatin1(f.PlotName.c_str()));
    values_[12]->setText(QString::fromStdString(f.Status));
    // A row's caption and value are shown or hidden together by the rows the plot's status allows.
    for (const FigureRow& row : kFigureRows) {
        const bool shown = RowShown(row.Value, f.Rows);
        values_[static_cast<std::size_t>(row.Value)]->setVisible(shown);
        captions_[static_cast<std::size_t>(row.Caption)]->setVisible(shown);
    }
}

// --- Selection ---------------------------------------------------------------------------------------

void LandPlotScreen::ShowWarning(const std::string& text) {
    host_.ShowFadingWarning(lblWarningMessage_, QString::fromStdString(text), kWarningYellow);
}

void LandPlotScreen::pctLandPlot_MouseUp(int button, float x, float y) {
    // The balloon closes first; the right button then only explains the map (the help route shows it).
    host_.HideHelp();
    if ((button & kMouseRight) != 0) return;
    // Off the map, in its margins, or on a block of no plot: nothing.
    const int county = County();
    if (county < 1 || county > kCountyCount || !std::isfinite(x) || !std::isfinite(y)) return;
    // Floor division by the cell size: x = 13.7 gives block column 3.
    const double bx = std::floor(static_cast<double>(x) / kCellSize);
    const double by = std::floor(static_cast<double>(y) / kCellSize);
    // A block outside kMapWidth by kMapHeight returns here; BlockAt only sees blocks inside the
    // map.
    if (bx < 0 || by < 0 || bx > kMapWidth - 1 || by > kMapHeight - 1) return;
    const GameState& game = host_.Game();
    const int p = game.Counties[county].BlockAt(static_cast<int>(bx), static_cast<int>(by));
    if (!orders::IsPlot(game, county, p)) return;
    // The refusals of the open operation, and the multiple mode's mark.
    const int16_t operation = operation_;
    // With no operation open, the click only selects, so single mode applies.
    const int16_t mode = operation == PlotOperationCode::None ? SelectionModeCode::Single : selectionMode_;
    const orders::PlotClick click =
        orders::ClickPlot(host_.GameToChange(), county, p, operation, mode, totals_, TypedWells());
    // A refusal shows its message and leaves the selection and the map as they were.
    if (click.Refusal != orders::LandRefusal::None) {
        ShowWarning(std::string(orders::RefusalMessage(click.Refusal)));
        return;
    }
    // Accepted: a warning still shown goes, and the plot is selected.
    host_.DropFadingWarning(lblWarningMessage_);
    // The plot left is read before SelectPlot, so its outline can be refreshed too.
    const int q = game.Counties[county].SelectedPlot;
    orders::SelectPlot(host_.GameToChange(), county, p);
    if (click.Total) values_[10]->setText(QString::fromStdString(*click.Total));
    // The plot left and the plot selected outlined again, and the selected plot's figures.
    RestoreAndOutline(q);
    RestoreAndOutline(p);
    UpdateLandPlotScreen();
    // In the single mode the total is the selected plot's own.
    if (operation == PlotOperationCode::None || mode != SelectionModeCode::Single) return;
    // Replaces any total that ClickPlot gave with the selected plot's own cost.
    values_[10]->setText(QString::fromStdString(orders::SingleModeTotal(game, county, p, operation, TypedWells())));
    if (operation == PlotOperationCode::DrillWells) {
        // The well count is selected and focused, so typing replaces it for the new plot.
        txtDrillWellPrompt_->selectAll();
        txtDrillWellPrompt_->setFocus();
    }
}

void LandPlotScreen::optSelectPlot_MouseUp(int index, int button) {
    // The right button, or an index outside the three modes, changes nothing here.
    if ((button & kMouseRight) != 0 || index < 0 || index > 2) return;  // help only
    // The mode already chosen changes nothing.
    if (selectionMode_ == index) return;
    selectionMode_ = static_cast<int16_t>(index);
    imgChkSelPlot_->move(kCheckLeft, kCheckTop + kCheckStep * index);
    // The open operation's marks and total follow the mode; the map shows the marks.
    const int16_t operation = operation_;
    if (operation == PlotOperationCode::None) return;
    // With no total returned, the shown total stays as it is, but the map is still redrawn to show
    // the marks.
    const std::optional<std::string> total = orders::ChooseSelectionMode(
        host_.GameToChange(), County(), SelectedPlot(), operation, selectionMode_, totals_, TypedWells());
    if (total) values_[10]->setText(QString::fromStdString(*total));
    RedrawMap();
}

// --- Operations ----------------------------------------------------------------------------------------

void LandPlotScreen::ShowOperationControls(bool open) {
    for (MouseLabel* label : optSelectPlot_) label->setVisible(open);
    imgChkSelPlot_->setVisible(open);
    cmdLPOK_->setVisible(open);
    cmdLPCancel_->setVisible(open);
    for (MouseLabel* label : optMap_) label->setVisible(!open);
    imgChkMap_->setVisible(!open);
    captions_[140]->setVisible(open);
    values_[10]->setVisible(open);
    const bool wells = open && operation_ == PlotOperationCode::DrillWells;
    captions_[178]->setVisible(wells);
    txtDrillWellPrompt_->setVisible(wells);
}

void LandPlotScreen::ClearOptions() {
    // An exclusive group cannot be emptied: exclusivity off, no signal, back on.
    optionGroup_->setExclusive(false);
    for (QRadioButton* option : options_) {
        // The earlier blocking state is put back, not forced off.
        const bool blocked = option->blockSignals(true);
        option->setChecked(false);
        option->blockSignals(blocked);
    }
    optionGroup_->setExclusive(true);
}

void LandPlotScreen::OpenOperation(int16_t operation) {
    host_.HideHelp();
    const GameState& game = host_.Game();
    // Each opening starts in single mode with its checkmark on the first row.
    selectionMode_ = SelectionModeCode::Single;
    imgChkSelPlot_->move(kCheckLeft, kCheckTop);
    host_.OpenOperationButtons(PlaceCode::LandPlotMap, cmdLPOK_, cmdLPCancel_);
    operation_ = operation;
    // Marks another operation's OK left behind count again from here on.
    orders::SyncMarkedTotals(game, County(), totals_);
    optSelectPlot_[2]->setText(Latin1(orders::AllModeCaption(operation)));
    captions_[140]->setText(Latin1(orders::TotalCaption(operation)));
    ShowOperationControls(true);
    values_[10]->setText(QString::fromStdString(orders::OpeningTotal(game, County(), SelectedPlot(), operation)));
    if (operation == PlotOperationCode::DrillWells) {
        // The count is reset to 0 without emitting textChanged; OpeningTotal has already set the
        // total above.
        const bool blocked = txtDrillWellPrompt_->blockSignals(true);
        txtDrillWellPrompt_->setText(QStringLiteral("0"));
        txtDrillWellPrompt_->blockSignals(blocked);
        txtDrillWellPrompt_->selectAll();
        txtDrillWellPrompt_->setFocus();
    }
}

void LandPlotScreen::txtDrillWellPrompt_Change() {
    if (operation_ != PlotOperationCode::DrillWells) return;
    values_[10]->setText(QString::fromStdString(
        orders::DrillingTotal(host_.Game(), County(), SelectedPlot(), selectionMode_, TypedWells())));
}

void LandPlotScreen::RefillWells(const QString& text) {
    // setText emits textChanged, which calls txtDrillWellPrompt_Change.
    txtDrillWellPrompt_->setText(text);  // the new count's cost shows at once
    txtDrillWellPrompt_->selectAll();
    txtDrillWellPrompt_->setFocus();
}

void LandPlotScreen::CloseOperation() {
    // operation_ is reset first, so ShowOperationControls hides the drill row as well.
    operation_ = PlotOperationCode::None;
    ShowOperationControls(false);
    host_.CloseOperationButtons(PlaceCode::LandPlotMap);
    // Clearing with signals blocked means no toggled signal reopens an operation.
    ClearOptions();
}

void LandPlotScreen::cmdLPOK_Click() {
    host_.HideHelp();
    const int16_t operation = operation_;
    orders::LandConfirmation ok{};
    // When Guarded reports failure, the screen is left as it was, with the operation still open.
    if (!host_.Guarded(kOrderNotPlaced, [&] {
            ok = orders::ConfirmLandOperation(host_.GameToChange(), County(), SelectedPlot(), operation, selectionMode_,
                                              txtDrillWellPrompt_->text().toStdString(), totals_);
        }))
        return;
    // A failed confirmation keeps the operation open; a refill puts the corrected well count back
    // in the prompt.
    if (!ok.Result) {
        if (!ok.Result.Message.empty()) ShowWarning(ok.Result.Message);
        if (ok.WellsRefill) RefillWells(QString::fromStdString(*ok.WellsRefill));
        return;
    }
    // The closing steps; the ordered plots lose their marks on the map.
    CloseOperation();
    UpdateLandPlotScreen();
    // A multiple-mode order may change many plots, so the whole map is redrawn; otherwise only the
    // selected plot is refreshed.
    if (selectionMode_ != SelectionModeCode::Single && operation != PlotOperationCode::None) {
        RedrawMap();
    } else {
        RestoreAndOutline(SelectedPlot());
    }
    host_.DropFadingWarning(lblWarningMessage_);
}

void LandPlotScreen::cmdLPCancel_Click() {
    // Every mark of every operation goes, and the map shows it.
    host_.HideHelp();
    // The marks are cleared before RedrawMap, so the redraw shows them gone.
    orders::ClearMarks(host_.GameToChange(), County(), totals_);
    RedrawMap();
    // The operation's controls give way to the map types; the warning goes.
    CloseOperation();
    host_.DropFadingWarning(lblWarningMessage_);
    // A plot whose mark went shows its status again.
    UpdateLandPlotScreen();
}

// A played month starts the marked totals from zero.
void LandPlotScreen::MonthPlayed() { totals_ = orders::MarkedTotals{}; }

void LandPlotScreen::cmdSelDiffCounty_Click() {
    host_.HideHelp();
    // The switch comes first; the cancel then clears marks and closes the operation before the
    // overview is refreshed with the new plot counts.
    host_.SwitchToScreen(PlaceCode::CountyOverview);
    // The marks go before the overview counts the plots; the pumpjack plays on.
    cmdLPCancel_Click();
    host_.RefreshScreen(PlaceCode::CountyOverview);
}

}  // namespace gusherton
