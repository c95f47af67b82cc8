/*
 * Runs the high-score window: it lays out the rank, name, date and score rows, fills them from the
 * local table or from one of the two Internet lists, and shows an Internet update through the
 * ScoreUpdate it owns. The constructor builds the controls and, only when a transfer is given,
 * connects the update's signals. Form_Load must then run once. It reads the local table, applies
 * the stored proxy choice, asks for the player's name when the finished game's score qualifies,
 * and draws the first list. Each option click reloads or merges the lists and redraws through
 * DisplayScoreList. The SuppressScrollRedraw flag keeps scroll-bar changes made in code from
 * redrawing the rows again. Command1_Click is the single way out, and the close box, Escape and
 * Finish all lead to it.
 */
#include "endgame/high_scores_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "endgame/high_score_texts.h"
#include "endgame/internet_scores.h"
#include "endgame/score_protocol.h"
#include "endgame/score_record.h"
#include "endgame/score_update.h"
#include "platform/dialogs.h"
#include "platform/http_transfer.h"
#include "platform/screen_probe.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "platform/twips.h"
#include "platform/window_frames.h"
#include "shell/center_form.h"
#include "shell/screen_host.h"
#include "shell/screen_style.h"
#include "shell/shell_services.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/records.h"

namespace gusherton {

namespace {

const QColor kLightGreen(192, 255, 192);  // &H00C0FFC0&
const QColor kDarkBlue(0, 0, 128);        // &H00800000&
const QColor kMarkedYellow(255, 255, 0);  // &H0000FFFF&

// Twips are divided in floating point so that each edge rounds to the nearest pixel and is not
// truncated. At a ratio of 15, for example, a width of 855 gives exactly 57, while 120 over 16
// gives 7.5 and lround makes that 8.
constexpr double kTwips = kTwipsPerPixel;  // in floating point: Twips() rounds to the nearest pixel
QRect Twips(int left, int top, int width, int height) {
    return QRect(static_cast<int>(std::lround(left / kTwips)), static_cast<int>(std::lround(top / kTwips)),
                 static_cast<int>(std::lround(width / kTwips)), static_cast<int>(std::lround(height / kTwips)));
}

// The palette is copied, changed in one role and set back, so the widget's other roles keep their
// colours.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// Every label is plain text, top-left aligned, white, and in the high-scores font. Callers
// override the alignment or colour afterwards where they need to.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setFont(HighScoresFont(bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColour(*label, QPalette::WindowText, Qt::white);
    return label;
}

const QString kUnreadableCacheTitle = QStringLiteral("Unreadable Scores");
const QString kUnreadableCacheText = QStringLiteral(
    "The Internet scores kept from the last update could not be read, so none are shown.  "
    "Update the Internet scores to fetch them again.");

const QString kPrompt = QStringLiteral(
    "Congratulations!!!  You have received a new high score!  Please enter your name in the box below "
    "(max 40 characters).");

// The view is cast to qsizetype for fromLatin1, and its size is passed explicitly, so the text
// needs no terminating zero.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

HighScoresWindow::HighScoresWindow(ScreenHost& main, HighScoreValues& values, bool gameOver,
                                   std::function<void()> closed, HttpTransfer* transfer)
    : QDialog(nullptr, kFixedDialogFrame),
      main_(main),
      values_(values),
      gameOver_(gameOver),
      closed_(std::move(closed)),
      transfer_(transfer) {
    setObjectName(QStringLiteral("frmHighScores"));
    setWindowTitle(QStringLiteral("High Scores"));
    setFixedSize(kHighScoresClientWidth, kHighScoresClientHeight);
    // The window is deleted when Qt closes it. Command1_Click also calls deleteLater itself,
    // because closeEvent ignores every close request.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    SetColour(*this, QPalette::Window, Qt::black);
    SetColour(*this, QPalette::WindowText, Qt::white);
    setAutoFillBackground(true);
    setFont(HighScoresFont(false));
    BuildControls();
    // Without a transfer, internetUpdate_ stays null, and every handler that uses it checks for
    // that first.
    if (transfer_ != nullptr) ConnectUpdate();
}

void HighScoresWindow::ConnectUpdate() {
    // The requests go to the game's server address as it stands when each is built.
    internetUpdate_ =
        new ScoreUpdate(*transfer_, values_, *main_.Services().Settings,
                        ScoreUpdate::Sources{[this] { return QString::fromStdString(main_.Game().HighScoreBaseUrl); },
                                             [this] { return TodayText(); }},
                        this);
    // Each update signal is routed to one window action: the transfer state entered or left, the
    // progress bar's maximum and value, message boxes, and the downloaded lists.
    connect(internetUpdate_, &ScoreUpdate::TransferStateEntered, this, [this] { EnterTransferState(); });
    connect(internetUpdate_, &ScoreUpdate::TransferStateLeft, this,
            [this](bool enableUpdate) { LeaveTransferState(enableUpdate); });
    connect(internetUpdate_, &ScoreUpdate::ProgressMaximumChanged, this,
            [this](int maximum) { progress_->setMaximum(maximum); });
    connect(internetUpdate_, &ScoreUpdate::ProgressChanged, this, [this](const QString& text, int value) {
        progressText_->setText(text);
        progress_->setValue(value);
    });
    connect(internetUpdate_, &ScoreUpdate::Told, this,
            [this](const QString& text, MsgBoxIcon icon, const QString& title) {
                main_.Services().Dialog->MsgBox(text, MsgBoxButtons::Ok, icon, title);
            });
    connect(internetUpdate_, &ScoreUpdate::ListsDownloaded, this,
            [this](bool enableUpdate) { ShowDownloadedLists(enableUpdate); });
}

void HighScoresWindow::BuildControls() {
    AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Rank"), Twips(120, 120, 855, 255), true);
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Name"), Twips(1080, 120, 3615, 255), true);
    AddLabel(this, QStringLiteral("Label6"), QStringLiteral("Date"), Twips(4680, 120, 2175, 255), true);
    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Score"), Twips(6960, 120, 1695, 255), true);
    static constexpr const char* kRowNames[4] = {"lblRanks", "lblNames", "lblDates", "lblScores"};
    static constexpr int kRowLeft[4] = {120, 1080, 4680, 6960};
    static constexpr int kRowWidth[4] = {975, 3660, 2295, 1695};
    // Each row's four labels are named like "lblRanks(3)" and start 240 twips below the row above,
    // beginning at 480.
    for (int r = 0; r < kHighScoreRows; ++r) {
        for (int c = 0; c < 4; ++c) {
            QLabel* label = AddLabel(this, QStringLiteral("%1(%2)").arg(QLatin1String(kRowNames[c])).arg(r), QString(),
                                     Twips(kRowLeft[c], 480 + 240 * r, kRowWidth[c], 255), false);
            // The dark-blue background is set now but left unfilled. DisplayScoreList turns on
            // autofill only for a highlighted row, which is what makes the blue appear.
            SetColour(*label, QPalette::Window, kDarkBlue);
            label->setAutoFillBackground(false);
            if (c == 0 || c == 3) KeepFigureWhole(*label);  // the rank and the score
            label->hide();
            rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = label;
        }
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setGeometry(Twips(9000, 480, 255, 2295));
    // The scroll bar starts at range 0..0 and disabled. DisplayScoreList enables it and sets its
    // maximum only when there are more scores than rows.
    scroll_->setRange(0, 0);
    scroll_->setPageStep(10);
    scroll_->setEnabled(false);
    // Any change of value redraws the rows unless SuppressScrollRedraw is set, which is how the
    // code moves the bar silently.
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    AddLabel(this, QStringLiteral("Label4"), QStringLiteral("Current as of:"), Twips(120, 3000, 1335, 255), true);
    date_ = AddLabel(this, QStringLiteral("lblDate"), QString(), Twips(1440, 3000, 2655, 255), false);

    auto* noUpload = noUpload_ =
        new QCheckBox(QStringLiteral("Do not upload my scores when updating the Internet scores."), this);
    noUpload->setObjectName(QStringLiteral("chkNoUpload"));
    noUpload->setGeometry(Twips(4680, 3000, 4575, 255));
    local_ = new QRadioButton(QStringLiteral("Local Scores"), this);
    local_->setObjectName(QStringLiteral("optLocalScores"));
    local_->setGeometry(Twips(120, 3360, 2055, 255));
    // The local table is the list selected when the window opens.
    local_->setChecked(true);
    connect(local_, &QRadioButton::clicked, this, [this] { optLocalScores_Click(); });
    auto* internet = internet_ = new QRadioButton(QStringLiteral("Top 10 Internet Scores"), this);
    internet->setObjectName(QStringLiteral("optInternetScores"));
    internet->setGeometry(Twips(1800, 3360, 2055, 255));
    auto* recent = recent_ = new QRadioButton(QStringLiteral("Top 10 Internet Scores in the Past 30 Days"), this);
    recent->setObjectName(QStringLiteral("opt30DaysHS"));
    recent->setGeometry(Twips(4080, 3360, 3495, 255));
    connect(internet, &QRadioButton::clicked, this, [this] { optInternetScores_Click(); });
    connect(recent, &QRadioButton::clicked, this, [this] { opt30DaysHS_Click(); });

    placing_ = AddLabel(this, QStringLiteral("lblPlacing"), QString(), Twips(120, 3720, 9255, 255), true);
    rank_ = AddLabel(this, QStringLiteral("lblRank"), QString(), Twips(120, 3960, 9255, 255), true);
    for (QLabel* label : {placing_, rank_}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetColour(*label, QPalette::WindowText, kLightGreen);
    }
    // The placing label stays hidden until Form_Load or an option click gives it a placing to
    // show.
    KeepFigureWhole(*placing_);  // its score
    placing_->hide();

    auto* update = update_ = new QPushButton(QStringLiteral("&Update Internet Scores"), this);
    update->setObjectName(QStringLiteral("cmdUpdateIntScores"));
    update->setGeometry(Twips(2880, 4320, 2055, 375));
    // The update button is the default, so Enter starts an update. Exit and Cancel are kept from
    // taking over as the auto-default.
    update->setDefault(true);
    connect(update, &QPushButton::clicked, this, [this] { cmdUpdateIntScores_Click(); });
    command1_ = new QPushButton(QStringLiteral("&Exit Gusherton!"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(Twips(5040, 4320, 2055, 375));
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    QLabel* note =
        AddLabel(this, QStringLiteral("Label5"),
                 QStringLiteral(
                     "Note:  The scores you upload will be verified before they are posted to the high score Internet "
                     "list. Your scores will be compared to the Internet list, and the combined top 10 scores will be "
                     "returned to this program.  However, they will not appear on the Internet until they have been "
                     "verified."),
                 Twips(120, 4800, 9255, 855), false);
    note->setWordWrap(true);

    QLabel* progressText = progressText_ =
        AddLabel(this, QStringLiteral("lblUploadProgress"), QString(), Twips(120, 5760, 2655, 255), true);
    progressText->hide();
    auto* progress = progress_ = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("pgbUploadProgress"));
    progress->setGeometry(Twips(2880, 5760, 5535, 255));
    progress->hide();
    auto* cancelUpload = cancelUpload_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelUpload->setObjectName(QStringLiteral("cmdCancelUpload"));
    cancelUpload->setGeometry(Twips(8640, 5715, 735, 375));
    cancelUpload->setAutoDefault(false);
    cancelUpload->hide();
    connect(cancelUpload, &QPushButton::clicked, this, [this] { cmdCancelUpload_Click(); });

    // Without a transfer to the high-score server the Internet controls are placed, and disabled.
    if (transfer_ == nullptr) {
        // The local option and the exit button stay enabled, so the local table can still be
        // viewed and the window closed.
        for (QWidget* widget : std::initializer_list<QWidget*>{noUpload, internet, recent, update, cancelUpload}) {
            widget->setEnabled(false);
        }
    }
    // Placed as designed; a caption the program's font makes wider than its room is set a little
    // smaller instead of being cut.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{noUpload, local_, internet, recent}) {
        SetColour(*button, QPalette::WindowText, Qt::white);
        button->setFont(HighScoresFont(false));
        FitIndicatorCaption(*button);
    }
}

LocalScoreServices HighScoresWindow::ScoreServices() const {
    const auto& now = main_.Services().Now;
    // A clock supplied by the services, when there is one, takes the place of the system's current
    // date.
    return LocalScoreServices{*main_.Services().Settings, *main_.Services().Dialog, now ? now() : OleDateNow()};
}

double HighScoresWindow::FinalNetWorth() const {
    const GameState& game = main_.Game();
    // The final score is the net worth recorded for the current month.
    return game.NetWorth[game.CurrentMonth];
}

void HighScoresWindow::Form_Load() {
    // Shown and centred (once shown its frame is known) before the prompt, so that the prompt
    // stands over it.
    show();
    // Without a screen probe the window is shown where Qt places it.
    if (const ScreenProbe* screen = main_.Services().Screen) CenterForm(*this, *screen);
    // The local table read, and no new score placed yet (the window's update has not begun).
    HighScoreLists& lists = values_.Lists;
    LoadLocalScores(lists, ScoreServices());
    // Zero means no new score has been placed in this window yet. optLocalScores_Click hides the
    // placing label when it reads zero.
    lists.NewScorePlacing = 0;
    // The proxy: only -1 names one.
    if (transfer_ != nullptr) {
        SettingsStore& settings = *main_.Services().Settings;
        // A missing or unreadable "Proxy" setting, or any value other than -1, selects the default
        // connection.
        const std::optional<double> proxy =
            ReadPlainNumber(settings.GetSetting(QStringLiteral("Proxy"), QStringLiteral("0")).trimmed());
        if (proxy && *proxy == -1) {
            transfer_->SetProxy(TransferAccess::NamedProxy,
                                settings.GetSetting(QStringLiteral("ProxyAddress"), QString()));
        } else {
            transfer_->SetProxy(TransferAccess::UseDefault, QString());
        }
    }
    // The case comes from the opener: a finished game whose score qualifies, a viewer from the menu,
    // or a finished game below the table.
    const double netWorth = FinalNetWorth();
    if (gameOver_ && LocalScoreQualifies(lists, netWorth)) {
        // The player's name asked for; the answer as typed is held to the limit; only then is it made storable.
        QString typed;
        // InputBox yields an empty string when cancelled. The question is asked again only while
        // the answer is too long.
        do {
            typed = main_.Services()
                        .Dialog->InputBox(kPrompt, QStringLiteral("New HighScore"), QString())
                        .value_or(QString());
        } while (PlayerNameTooLong(typed.toStdU32String()));
        const NewScoreName name = NameForNewScore(typed.toStdU32String());
        values_.PlayerName = QString::fromStdU32String(name.Name);
        // When no name is given, the score is not added to the table, but the rank title is still
        // shown below.
        if (name.Given) {
            const int16_t placing = AddLocalScore(lists, ScoreServices(), values_.PlayerName, netWorth);
            // A placing of zero or less leaves the placing label hidden and the exit caption
            // unchanged.
            if (placing > 0) {
                placing_->setText(QString::fromStdString(PlacingText(placing, netWorth)));
                placing_->show();
                command1_->setText(QStringLiteral("E&xit Gusherton"));
            }
            // The table is reloaded so that the new row appears. The placing is recorded only
            // after the reload, and DisplayScoreList and optLocalScores_Click read it from there.
            LoadLocalScores(lists, ScoreServices());
            lists.NewScorePlacing = placing;
        }
        rank_->setText(Latin1(RankTitle(netWorth)));
        rank_->show();
    } else if (!gameOver_) {
        // A viewer: the button only closes, and no rank is shown.
        command1_->setText(QStringLiteral("&Close"));
        rank_->hide();
    } else {
        // A finished game below the table: its rank only.
        rank_->setText(Latin1(RankTitle(netWorth)));
        rank_->show();
    }
    // The date of the last Internet update, and the list shown.
    values_.LastUpdateText =
        main_.Services().Settings->GetSetting(QStringLiteral("LastUpdateDate"), QStringLiteral("No Date"));
    DisplayScoreList();
}

void HighScoresWindow::DisplayScoreList() {
    const HighScoreLists& lists = values_.Lists;
    // A negative DisplayCount counts as an empty list. The rows drawn are capped at
    // kHighScoreRows, and the scroll bar covers the rest.
    const int count = std::max<int>(0, lists.DisplayCount);
    ScoreListView view;
    view.First = scroll_->value();
    view.Merged = MergedListShown();
    // The thirty-day rank table is passed only while that list is selected. Otherwise the layout
    // gets null.
    view.ThirtyDayRanks = recent_->isChecked() ? &values_.Internet.Internet30DayRanks : nullptr;
    view.PlayerName = values_.PlayerName;
    view.NetWorth = FinalNetWorth();
    const auto texts = LayOutScoreRows(lists, view, QFontMetrics(font()));
    const int shown = std::min(count, kHighScoreRows);
    for (int r = 0; r < shown; ++r) {
        auto& row = rows_[static_cast<std::size_t>(r)];
        const ScoreRowTexts& text = texts[static_cast<std::size_t>(r)];
        // A row the layout marks as not shown has all four labels hidden, and its old texts are
        // left in place.
        if (!text.Shown) {
            for (QLabel* label : row) label->hide();
            continue;
        }
        for (QLabel* label : row) label->show();
        row[0]->setText(text.Rank);
        row[1]->setText(text.Name);
        row[3]->setText(text.Score);
        row[2]->setText(text.Date);
        for (QLabel* label : row) {
            // A highlighted row fills its dark-blue background. A marked row is drawn in yellow
            // instead of white.
            label->setAutoFillBackground(text.Highlighted);
            SetColour(*label, QPalette::WindowText, text.Marked ? kMarkedYellow : QColor(Qt::white));
        }
    }
    // The flag is saved and restored, not just cleared, so a caller that had already set it keeps
    // it set. Changing the maximum can move the value and emit valueChanged, which would otherwise
    // redraw from inside this redraw.
    const int16_t suppress = SuppressScrollRedraw;
    SuppressScrollRedraw = kTrue;
    // With at most kHighScoreRows scores, the rows past the last score are hidden. With
    // kHighScoreRows + 5 scores, the bar's maximum becomes 5.
    if (count < kHighScoreRows + 1) {
        for (int r = count; r < kHighScoreRows; ++r) {
            for (QLabel* label : rows_[static_cast<std::size_t>(r)]) label->hide();
        }
        scroll_->setEnabled(false);
    } else {
        scroll_->setEnabled(true);
        scroll_->setMaximum(count - kHighScoreRows);
    }
    SuppressScrollRedraw = suppress;
    // The local table shows its own date label. Either Internet list shows the date of the last
    // update.
    date_->setText(local_->isChecked() ? lists.DateLabel : values_.LastUpdateText);
}

void HighScoresWindow::optLocalScores_Click() {
    // The scroll bar returns to the top without redrawing, since the list is about to be reloaded
    // and drawn anyway.
    SuppressScrollRedraw = kTrue;
    scroll_->setValue(0);
    SuppressScrollRedraw = 0;
    LoadLocalScores(values_.Lists, ScoreServices());
    DisplayScoreList();
    // The placing shown is the local one recorded by Form_Load, recomputed against the final net
    // worth.
    if (values_.Lists.NewScorePlacing == 0) {
        placing_->hide();
    } else {
        placing_->setText(QString::fromStdString(PlacingText(values_.Lists.NewScorePlacing, FinalNetWorth())));
        placing_->show();
    }
}

void HighScoresWindow::VScroll1_Change() {
    if (SuppressScrollRedraw == 0) DisplayScoreList();
}

void HighScoresWindow::Command1_Click() {
    // The guard makes the button, Finish, the close box and Escape run this at most once.
    // Closing() reports the flag.
    if (closing_) return;
    closing_ = true;
    hide();
    // A closed window hears no more of the transfer; the next window may use it at once.
    if (internetUpdate_ != nullptr) internetUpdate_->Detach();
    if (gameOver_) {
        // The end of the game: the program ends here, with no save question.
        main_.EndProgramAtOnce();
    } else if (closed_) {
        closed_();
    }
    // This runs only for a finished game, after EndProgramAtOnce. For a viewer, closed_ has
    // already run in the branch above.
    if (gameOver_ && closed_) closed_();
    deleteLater();
}

void HighScoresWindow::Finish() { Command1_Click(); }

void HighScoresWindow::closeEvent(QCloseEvent* event) {
    // The close box does what the button does, except while a transfer runs.
    event->ignore();
    if (internetUpdate_ != nullptr && internetUpdate_->Outstanding()) return;
    Finish();
}

void HighScoresWindow::reject() {
    // Escape presses the exit or close button, which the transfer state disables.
    if (command1_->isEnabled()) Finish();
}

int32_t HighScoresWindow::GetListRank(int32_t n) const {
    // The rank is read from the thirty-day table only while that list is selected.
    return ListRank(n, recent_->isChecked() ? &values_.Internet.Internet30DayRanks : nullptr);
}

bool HighScoresWindow::MergedListShown() const {
    // The merged layout applies only after a download, and only while one of the Internet lists is
    // selected.
    return values_.ListsDownloaded && (internet_->isChecked() || recent_->isChecked());
}

QString HighScoresWindow::TodayText() const { return QString::fromStdString(ScoreDateText(ScoreServices().Today)); }

// This is the same silent return to the top as in optLocalScores_Click. It clears the flag and
// does not restore the earlier value.
void HighScoresWindow::ResetScrollQuietly() {
    SuppressScrollRedraw = kTrue;
    scroll_->setValue(0);
    SuppressScrollRedraw = 0;
}

void HighScoresWindow::optInternetScores_Click() { InternetOption(false); }

void HighScoresWindow::opt30DaysHS_Click() { InternetOption(true); }

void HighScoresWindow::InternetOption(bool thirtyDays) {
    ResetScrollQuietly();
    HighScoreLists& shown = values_.Lists;
    bool readable = true;
    // After a download, the window's own scores are merged into the downloaded list. Before a
    // download, the list kept in the settings store from the last update is read instead.
    if (values_.ListsDownloaded) {
        date_->setText(values_.LastUpdateText);
        MergeOwnScores(values_.Internet, MergeInput{thirtyDays, values_.ScoresUploaded, &values_.ServerRanks}, shown);
        // An Internet placing replaces the placing text and returns early, so the placing label is
        // not hidden and the message about an unreadable list cannot appear.
        if (values_.InternetPlacing != 0) {
            placing_->setText(QString::fromStdString(InternetPlacingText(values_.InternetPlacing, FinalNetWorth())));
            placing_->show();
            DisplayScoreList();
            return;
        }
    } else {
        date_->setText(values_.LastUpdateText);
        const SettingsStore& store = *main_.Services().Settings;
        readable = thirtyDays ? LoadInternet30DayScores(store, values_.Internet, shown)
                              : LoadInternetScores(store, values_.Internet, shown);
    }
    placing_->hide();
    DisplayScoreList();
    // A damaged cache shows no rows, and says why.
    if (!readable) {
        main_.Services().Dialog->MsgBox(kUnreadableCacheText, MsgBoxButtons::Ok, MsgBoxIcon::Exclamation,
                                        kUnreadableCacheTitle);
    }
}

void HighScoresWindow::EnterTransferState() {
    progressText_->show();
    progress_->setValue(0);
    progress_->show();
    cancelUpload_->show();
    // This window's own pointer: it goes with the window, wherever the window is left.
    setCursor(Qt::WaitCursor);
    // The exit button is disabled as well, so reject ignores Escape until the transfer state is
    // left.
    for (QWidget* widget : std::initializer_list<QWidget*>{update_, command1_, local_, internet_, recent_, noUpload_}) {
        widget->setEnabled(false);
    }
}

void HighScoresWindow::LeaveTransferState(bool enableUpdate) {
    // The update button and the no-upload box follow the update's verdict. The list options and
    // the exit button always come back.
    update_->setEnabled(enableUpdate);
    noUpload_->setEnabled(enableUpdate);
    command1_->setEnabled(true);
    unsetCursor();
    for (QWidget* widget : std::initializer_list<QWidget*>{local_, internet_, recent_}) widget->setEnabled(true);
    progressText_->hide();
    progress_->hide();
    cancelUpload_->hide();
}

void HighScoresWindow::ShowDownloadedLists(bool enableUpdate) {
    // The all-time list shown merged as the reply left it, the transfer state left, and the all-time
    // option chosen, which shows the list as a click on it does.
    if (internet_->isChecked()) InternetOption(false);
    LeaveTransferState(enableUpdate);
    internet_->setChecked(true);
    optInternetScores_Click();
}

void HighScoresWindow::cmdUpdateIntScores_Click() {
    // There is nothing to start without an update, and nothing while the button is disabled during
    // a transfer.
    if (internetUpdate_ == nullptr || !update_->isEnabled()) return;
    // The own scores are posted unless the player said not to; the update goes on as the replies come.
    internetUpdate_->Start(!noUpload_->isChecked());
}

void HighScoresWindow::cmdCancelUpload_Click() {
    // Cancelling is left to the update. The window only leaves the transfer state when the update
    // reports it.
    if (internetUpdate_ != nullptr) internetUpdate_->Cancel();
}

}  // namespace gusherton
