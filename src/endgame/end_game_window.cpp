/*
 * Builds and runs the end-of-game statistics window. The constructor lays out fixed-position
 * labels, two buttons, four arrow picture buttons and ten BarTrough widgets. Form_Load gathers the
 * statistics once and calls DisplayEndGameStatistics, which writes the value labels and starts one
 * BarRun for each animated group. A single-shot timer drives Tick, which advances each run a step
 * every kBarStepMilliseconds and silences the looping bleep once both runs have ended. Done or the
 * close box stops the animation, hides the window, hands over to the high-score opener, and
 * deletes the window once that reports back.
 */
#include "endgame/end_game_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "platform/data_folder.h"
#include "platform/missing_pictures.h"
#include "platform/screen_probe.h"
#include "platform/sound_player.h"
#include "platform/window_frames.h"
#include "shell/center_form.h"
#include "shell/picture_button.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "shell/shell_services.h"
#include "shell/window_front.h"
#include "state/chart_selection.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/records.h"

namespace gusherton {

namespace {

const QString kBleepSound = QStringLiteral("bleep.wav");
const QString kSilenceSound = QStringLiteral("silence.wav");

// Troughs start 3 pixels left of the 347 used by BarColumnX, so a column at screen x is drawn at x
// - 344 inside its trough, 3 pixels in for the first column.
constexpr int kBarLeft = 344;
constexpr int kBarWidth = 234;
constexpr int kBarHeight = 23;
constexpr int kPercentLeft = 584;

// Trough tops sit 3 pixels above BarColumnY: 168 against 171 for bar 0, and 352 against 355 for
// bar 6.
int BarTop(int bar) { return bar < kFirstProductBar ? 168 + 24 * bar : 352 + 24 * (bar - kFirstProductBar); }

// The window's texts: the program's font at 9.75 points; the selector names in a bold fixed-width font.
QFont TextFont() {
    // The program's font is copied, then only its size and weight are overridden.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(9.75);
    font.setBold(false);
    return font;
}

QFont SelectorFont() {
    // The TypeWriter hint lets Qt substitute another fixed-width font when Liberation Mono is not
    // installed.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    // An empty name leaves objectName unset, so findChild can never pick up a heading in place of
    // a figure.
    if (!name.isEmpty()) label->setObjectName(name);
    // Plain text keeps any figure or name from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setFont(TextFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // Labels let mouse presses through to the widgets beneath them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A label of one of the window's figures, drawn smaller, or elided at its end, where it is too wide.
QLabel* AddFigure(QWidget* parent, const QString& name, const QRect& geometry) {
    QLabel* label = AddLabel(parent, name, QString(), geometry);
    KeepFigureWhole(*label);
    return label;
}

// The window's width: its fixed one, or wider where the widest percentage, "100.00%", would otherwise
// end nearer the right edge than the headings stand from the left one.
int ClientWidth() {
    constexpr int kMargin = 8;  // of the headings
    // The text is measured in the window's own font inside a box wide enough never to wrap it.
    const int percent = QFontMetrics(TextFont())
                            .boundingRect(QRect(0, 0, 1000, kBarHeight), Qt::AlignLeft, QStringLiteral("100.00%"))
                            .width();
    // Example: if "100.00%" measures 50 pixels, 584 + 50 + 8 = 642, and that is used only when it
    // exceeds kEndGameClientWidth.
    return std::max(kEndGameClientWidth, kPercentLeft + percent + kMargin);
}

}  // namespace

// --- The bars' pictures -------------------------------------------------------------------------------

QImage BarSourcePicture(int bar) {
    // A 1-pixel-wide, 17-row column shaded by BarShade; it serves both as the trough's drawing
    // column and as the hidden pctBar picture.
    QImage column(1, kBarColumnHeight, QImage::Format_RGB32);
    for (int row = 0; row < kBarColumnHeight; ++row) {
        const BarRgb shade = BarShade(bar, row);
        column.setPixel(0, row, qRgb(shade.Red, shade.Green, shade.Blue));
    }
    return column;
}

BarTrough::BarTrough(int bar, const QRect& geometry, QWidget* parent)
    : QWidget(parent), bar_(bar), column_(BarSourcePicture(bar)) {
    setObjectName(QStringLiteral("imgBackBar(%1)").arg(bar));
    setGeometry(geometry);
    const QString troughPath = DataFilePath(QStringLiteral("bartrough.png"));
    // A missing picture is reported, and paintEvent then fills the trough with a flat dark colour
    // instead.
    if (!trough_.load(troughPath)) ReportMissingPicture(troughPath);
    // Qt is told not to clear the background before paintEvent, because paintEvent draws the
    // trough itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarTrough::DrawColumn(int32_t x) {
    // The first column after a wipe starts the range, and each later one widens it in either
    // direction.
    if (Empty()) {
        first_ = x;
        last_ = x;
    } else {
        first_ = std::min(first_, x);
        last_ = std::max(last_, x);
    }
    // Only the new column's 1 x 17 strip, 3 pixels down in trough coordinates, is repainted.
    update(QRect(x - this->x(), 3, 1, kBarColumnHeight));
}

void BarTrough::Wipe() {
    // first_ 0 and last_ -1 make the drawing loop in paintEvent run zero times, so only the trough
    // is drawn.
    first_ = 0;
    last_ = -1;
    update();
}

void BarTrough::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (trough_.isNull()) {
        painter.fillRect(rect(), QColor(20, 22, 26));
    } else {
        painter.drawImage(0, 0, trough_);
    }
    // The columns drawn so far: each step's column lies one pixel right of the last, at most.
    for (int32_t x = first_; x <= last_; ++x) painter.drawImage(x - this->x(), 3, column_);
}

// --- The window ---------------------------------------------------------------------------------------

EndGameWindow::EndGameWindow(ScreenHost& main, const Clock& clock, HighScoresOpener openHighScores)
    : QWidget(nullptr, kFixedDialogFrame), main_(main), clock_(clock), openHighScores_(std::move(openHighScores)) {
    setObjectName(QStringLiteral("frmEndGame"));
    setWindowTitle(QStringLiteral("End Game Statistics"));
    // The width comes from ClientWidth, so it may exceed kEndGameClientWidth when the percent text
    // is wide.
    setFixedSize(ClientWidth(), kEndGameClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(TextFont());
    // Controls are built after setFixedSize, because the percent labels size themselves from
    // width().
    BuildControls();
    // Single-shot: ArmTimer restarts it after every display and Tick, each time with the wait
    // until the next step is due.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &EndGameWindow::Tick);
}

// The timer is stopped so no Tick can arrive while the window is being destroyed.
EndGameWindow::~EndGameWindow() { timer_.stop(); }

void EndGameWindow::BuildControls() {
    // Headings are left unnamed, so they are never targets of findChild.
    AddLabel(this, QString(), QStringLiteral("General Information:"), QRect(8, 8, 280, 16));
    AddLabel(this, QString(), QStringLiteral("Banking Information:"), QRect(304, 8, 320, 16));
    AddLabel(this, QString(), QStringLiteral("County-by-County Analysis:"), QRect(8, 136, 264, 25));
    AddLabel(this, QString(), QStringLiteral("Products Analysis:"), QRect(8, 320, 264, 25));

    const QStringList general = {QStringLiteral("Net Worth:"), QStringLiteral("Cash:"),
                                 QStringLiteral("Crude Imported:"), QStringLiteral("Crude Exported:"),
                                 QStringLiteral("Total Time Played:")};
    for (int r = 0; r < general.size(); ++r) {
        AddLabel(this, QString(), general[r], QRect(16, 32 + 16 * r, 120, 16));
        AddFigure(this, QStringLiteral("lblGenInfo(%1)").arg(r), QRect(136, 32 + 16 * r, 168, 16));
    }
    const QStringList banking = {QStringLiteral("Total Amount Borrowed:"), QStringLiteral("Interest Paid:"),
                                 QStringLiteral("Products Reposessed:"), QStringLiteral("Taxes Paid:")};
    for (int r = 0; r < banking.size(); ++r) {
        AddLabel(this, QString(), banking[r], QRect(312, 32 + 16 * r, 152, 16));
        AddFigure(this, QStringLiteral("lblBankInfo(%1)").arg(r), QRect(464, 32 + 16 * r, 172, 16));
    }

    auto* viewGraphs = new QPushButton(QStringLiteral("&View Graphs"), this);
    viewGraphs->setObjectName(QStringLiteral("Command1"));
    viewGraphs->setGeometry(328, 104, 105, 25);
    connect(viewGraphs, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* done = new QPushButton(QStringLiteral("&Done"), this);
    done->setObjectName(QStringLiteral("Command2"));
    done->setGeometry(488, 104, 105, 25);
    connect(done, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // With autoDefault off, taking focus never turns either button into the default one.
    for (QPushButton* button : {viewGraphs, done}) button->setAutoDefault(false);

    // The selectors: previous arrow, name, next arrow.
    countyName_ = AddLabel(this, QStringLiteral("lblCountyName"), QStringLiteral("Lampassas"), QRect(296, 136, 177, 25),
                           Qt::AlignCenter);
    productName_ = AddLabel(this, QStringLiteral("lblProductName"), QStringLiteral("Lubricants"),
                            QRect(296, 320, 177, 25), Qt::AlignCenter);
    for (QLabel* name : {countyName_, productName_}) {
        name->setFont(SelectorFont());
        QPalette palette = name->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 255, 128));
        name->setPalette(palette);
    }
    // Each arrow passes its direction and its selector to ArrowReleased.
    BuildArrow(QStringLiteral("PrevCounty"), 280, 136, false, true);
    BuildArrow(QStringLiteral("NextCounty"), 472, 136, true, true);
    BuildArrow(QStringLiteral("PrevProduct"), 280, 320, false, false);
    BuildArrow(QStringLiteral("NextProduct"), 472, 320, true, false);

    const QStringList county = {QStringLiteral("Plots Owned:"),           QStringLiteral("Crude from wells:"),
                                QStringLiteral("Acreage of owned land:"), QStringLiteral("Initial owned land value:"),
                                QStringLiteral("Wells drilled:"),         QStringLiteral("Value of wells drilled:")};
    for (int r = 0; r < county.size(); ++r) {
        AddLabel(this, QString(), county[r], QRect(16, 168 + 24 * r, 160, 23));
        AddFigure(this, QStringLiteral("lblCountyInfo(%1)").arg(r), QRect(176, 168 + 24 * r, 166, 23));
    }
    const QStringList product = {QStringLiteral("Amount refined:"), QStringLiteral("Value of amount refined:"),
                                 QStringLiteral("Amount sold:"), QStringLiteral("Value of amount sold:")};
    for (int r = 0; r < product.size(); ++r) {
        AddLabel(this, QString(), product[r], QRect(16, 352 + 24 * r, 160, 23));
        AddFigure(this, QStringLiteral("lblProductInfo(%1)").arg(r), QRect(176, 352 + 24 * r, 166, 23));
    }

    for (int bar = 0; bar < kBarCount; ++bar) {
        troughs_[static_cast<std::size_t>(bar)] =
            new BarTrough(bar, QRect(kBarLeft, BarTop(bar), kBarWidth, kBarHeight), this);
        percents_[static_cast<std::size_t>(bar)] =
            AddFigure(this, QString::fromStdString(BarPercentLabelName(bar)),
                      QRect(kPercentLeft, BarTop(bar), width() - kPercentLeft, kBarHeight));
        // pctBar(N), the source column, below the visible area.
        auto* source = new QLabel(this);
        source->setObjectName(QStringLiteral("pctBar(%1)").arg(bar));
        // Placed below kEndGameClientHeight, which is the window's fixed height, so it is never
        // visible; its x of bar gives each one its own place.
        source->setGeometry(bar, kEndGameClientHeight + 8, 1, kBarColumnHeight);
        source->setPixmap(QPixmap::fromImage(BarSourcePicture(bar)));
    }
}

void EndGameWindow::BuildArrow(const QString& name, int x, int y, bool next, bool county) {
    const QString file = next ? QStringLiteral("endnext") : QStringLiteral("endprev");
    auto* pair = new PictureButtonPair(QStringLiteral("img%1").arg(name), QRect(x, y, 18, 25),
                                       QStringLiteral("img%1Up").arg(name), file + QStringLiteral("up.png"),
                                       QStringLiteral("img%1Down").arg(name), file + QStringLiteral("dn.png"), this);
    // A press shows the pressed picture; the release restores the raised one before acting.
    pair->SetMouseDownHandler([pair](const PictureButtonMouse&) { pair->ShowPressed(true); });
    pair->SetMouseUpHandler([this, pair, next, county](const PictureButtonMouse&) {
        pair->ShowPressed(false);
        ArrowReleased(next, county);
    });
}

void EndGameWindow::ArrowReleased(bool next, bool county) {
    // Once Done has been pressed the arrows do nothing.
    if (done_) return;
    // The old selection is kept so it can be restored if the display fails.
    const int16_t countyBefore = StatsCounty;
    const int16_t productBefore = StatsProduct;
    if (county) {
        StatsCounty = next ? NextStatsCounty(StatsCounty) : PreviousStatsCounty(StatsCounty);
    } else {
        StatsProduct = next ? NextStatsProduct(StatsProduct) : PreviousStatsProduct(StatsProduct);
    }
    // A share beyond what the game's numbers hold (a part far above a total that nearly cancels out,
    // in figures a file brought) is said in a message box, and the window stays on the county or
    // product it showed, figures and bars as they were.
    if (!main_.Guarded(kFiguresNotShown, [&] {
            // Only the arrow's group animates again; the other group's bars keep whatever they
            // show, though every value label is rewritten.
            DisplayEndGameStatistics(county ? BarGroupCode::CountyBars : BarGroupCode::ProductBars);
        })) {
        StatsCounty = countyBefore;
        StatsProduct = productBefore;
        return;
    }
    // The selector name changes only after the display has succeeded, so it always matches the
    // figures shown.
    if (county) {
        countyName_->setText(QString::fromStdString(StatsCountyName(main_.Game(), StatsCounty)));
    } else {
        productName_->setText(QString::fromStdString(StatsProductName(main_.Game(), StatsProduct)));
    }
}

bool EndGameWindow::SoundTicked() const { return main_.SoundOn(); }

void EndGameWindow::Play(const QString& file, int mode) {
    // Without a sound service the sound is simply not played.
    if (SoundPlayer* sound = main_.Services().Sound) sound->Play(file, static_cast<SoundMode>(mode));
}

void EndGameWindow::Form_Load() {
    const ScreenProbe* screen = main_.Services().Screen;
    // Only a screen exactly 640 pixels wide gets the maximized window; with no screen probe the
    // window is shown but not centred.
    const bool narrowScreen = screen != nullptr && screen->ScreenWidth() == 640;
    // The bar sound flag and both selections are reset on every load.
    BarSoundOn = 0;
    StatsCounty = 1;
    StatsProduct = 1;
    const GameState& game = main_.Game();
    if (narrowScreen) {
        showMaximized();
    } else {
        // Centred once shown, when the window's frame (part of its outer size) is known.
        show();
        if (screen != nullptr) CenterForm(*this, *screen);
    }
    BringToFront(*this);
    const auto& tickCount = main_.Services().TickCount;
    // Statistics are gathered once here; the arrows only display them again with another
    // selection.
    stats_ = GatherEndGameStatistics(game, tickCount ? tickCount() : SystemTickCount());
    DisplayEndGameStatistics(BarGroupCode::AllBars);
}

void EndGameWindow::DisplayEndGameStatistics(int16_t which) {
    // Every text and share worked out before anything is written: a figure beyond the game's numbers
    // throws with the window as it was.
    const std::vector<LabelText> texts = EndGameLabelTexts(stats_, StatsCounty, StatsProduct);
    const BarShares shares = ComputeBarShares(stats_, StatsCounty, StatsProduct);
    const double largest = LargestShare(shares, which);
    // Resetting EndGameClosing makes any later close box go through Command2_Click instead of
    // simply closing.
    EndGameClosing = 0;
    for (const LabelText& label : texts) {
        // Labels are found by objectName, and a name with no matching label is skipped.
        if (auto* widget = findChild<QLabel*>(QString::fromStdString(label.Name))) {
            widget->setText(QString::fromStdString(label.Text));
        }
    }
    // The bleep loops for as long as the bars grow; Tick silences it once no run is left.
    if (SoundTicked()) Play(kBleepSound, static_cast<int>(SoundMode::Loop));
    BarSoundOn = kTrue;
    // AllBars starts both runs; a county arrow restarts only county_, leaving a product run that
    // is still going untouched.
    if (which != BarGroupCode::ProductBars) StartRun(county_, BarGroupCode::CountyBars, shares, largest);
    if (which != BarGroupCode::CountyBars) StartRun(product_, BarGroupCode::ProductBars, shares, largest);
    ArmTimer();
}

void EndGameWindow::StartRun(BarRun& run, int16_t group, const BarShares& shares, double largest) {
    for (int bar = 0; bar < kBarCount; ++bar) {
        // Only the group's own troughs are wiped, so the other group's columns stay drawn.
        if (BarAnimated(group, bar)) troughs_[static_cast<std::size_t>(bar)]->Wipe();
    }
    run.Active = true;
    run.Group = group;
    run.Shares = shares;
    run.Largest = largest;
    run.LastStep = LastBarStep(largest);
    run.Step = 0;
    // Each step's start time is taken from the clock so that Tick can tell when the next step is
    // due.
    run.StepStart = clock_.MillisecondsSinceStart();
    // Step 0 is drawn at once, with every column at x 347 and every label at 0.00%.
    DrawStep(run);
}

void EndGameWindow::DrawStep(const BarRun& run) {
    for (int bar = 0; bar < kBarCount; ++bar) {
        if (!BarAnimated(run.Group, bar)) continue;
        const double share = run.Shares[static_cast<std::size_t>(bar)];
        troughs_[static_cast<std::size_t>(bar)]->DrawColumn(BarColumnX(share, run.Step, run.Largest));
        percents_[static_cast<std::size_t>(bar)]->setText(
            QString::fromStdString(BarPercentText(share, run.Step, run.Largest)));
    }
}

void EndGameWindow::Tick() {
    if (!Animating()) return;
    const std::int64_t now = clock_.MillisecondsSinceStart();
    for (BarRun* run : {&county_, &product_}) {
        // A run moves only after its current step has lasted a full interval, and a late tick
        // still moves it by one step, never more.
        if (!run->Active || now - run->StepStart < kBarStepMilliseconds) continue;
        // A run ends one tick after its last step was drawn, so that step stays on screen for at
        // least one interval.
        if (run->Step >= run->LastStep) {
            run->Active = false;
            continue;
        }
        // A run that goes on after the bar sound was silenced starts the loop again.
        if (BarSoundOn == 0 && SoundTicked()) {
            Play(kBleepSound, static_cast<int>(SoundMode::Loop));
            BarSoundOn = kTrue;
        }
        ++run->Step;
        // The next interval is measured from this tick, so a late timer pushes later steps back
        // instead of catching up.
        run->StepStart = now;
        DrawStep(*run);
    }
    if (!Animating()) {
        // Silence replaces the looping bleep once no run is left going.
        if (SoundTicked()) Play(kSilenceSound, static_cast<int>(SoundMode::Async));
        BarSoundOn = 0;
        return;
    }
    ArmTimer();
}

void EndGameWindow::ArmTimer() {
    std::int64_t wait = kBarStepMilliseconds;
    const std::int64_t now = clock_.MillisecondsSinceStart();
    for (const BarRun* run : {&county_, &product_}) {
        // The wait is the time left until the earliest due step among the active runs, never more
        // than one interval.
        if (run->Active) wait = std::min(wait, run->StepStart + kBarStepMilliseconds - now);
    }
    // An overdue step gives a zero or negative wait, which is raised to 1 ms.
    timer_.start(static_cast<int>(std::max<std::int64_t>(wait, 1)));
}

void EndGameWindow::StopAnimations() {
    // With the timer stopped and both runs inactive, no further step is drawn.
    timer_.stop();
    county_.Active = false;
    product_.Active = false;
}

void EndGameWindow::ShowAgain() {
    // After Done, the window can no longer be shown again.
    if (done_) return;
    show();
    BringToFront(*this);
}

void EndGameWindow::Command1_Click() {
    if (done_) return;
    main_.ShowScreenOnTop(PlaceCode::Graphs);
    OpenChartsOnLubricants(main_.GameToChange());
    main_.RefreshScreen(PlaceCode::Graphs);
    main_.Window().show();
    BringToFront(main_.Window());
}

void EndGameWindow::Command2_Click() {
    if (done_) return;
    // done_ is set first, so repeated clicks, arrows and close boxes do nothing from here on.
    done_ = true;
    if (SoundTicked()) Play(kSilenceSound, static_cast<int>(SoundMode::Async));
    BarSoundOn = 0;
    StopAnimations();
    hide();
    // The guarded pointer makes the callback do nothing if the window has already been destroyed.
    QPointer<EndGameWindow> self(this);
    auto closed = [self] {
        if (self == nullptr) return;
        // Setting EndGameClosing lets the next closeEvent accept, and deleteLater then removes the
        // window once control returns to the event loop.
        self->EndGameClosing = kTrue;
        self->deleteLater();
    };
    if (openHighScores_) {
        openHighScores_(closed);
    } else {
        // Without a high-score opener, the window is marked closing and deleted straight away.
        closed();
    }
}

void EndGameWindow::closeEvent(QCloseEvent* event) {
    // The close box leads to the high-score window as "&Done" does; the window goes once that closes.
    event->ignore();
    if (EndGameClosing == kTrue) {
        event->accept();
        return;
    }
    // While the high-score window is open, done_ is already set, so a second click on the close
    // box does nothing.
    Command2_Click();
}

}  // namespace gusherton
