// The end-of-game window on a small fake host with fake services and a fake clock: its layout, the bars'
// runs step by step, the arrows (pressed and released with the mouse at their place), "&Done" and the
// close box, the sounds, Return, and a repaint that keeps the bars. The window over the main window
// (the main menu, Sell Out, the graph screen) is in test_end_of_game_on_window.cpp.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <new>

#include "endgame/end_game_display.h"
#include "endgame/end_of_game.h"
#include "endgame/support_end_game_rigs.h"
#include "endgame/support_end_of_game_host.h"
#include "numeric/number_format.h"
#include "shell/center_form.h"
#include "shell/screen_style.h"
#include "state/records.h"
#include "support/caption_fit.h"

using namespace gusherton;

using testing::ClickArrow;
using testing::ClickButton;
using testing::FlushDeletes;
using testing::kHalfAndHalf;
using testing::kMixed;
using testing::kSharesBeyondTheNumbers;

namespace {

// Figures of billions in every group: the widest values the window shows.
constexpr const char* kLarge = R"(
    month 2
    net-worth 98765432109.87
    cash 98765432109.87
    import 2000000000:int32
    export 2000000000:int32
    plot 1 1 own=owned wells=30000 cost=30000
    refine gasoline 2000000000:int32
    sell gasoline 2000000000:int32
    price gasoline refine=45.5 market=49.5
)";

// The end of the game on a fake host, on a fake clock, with Sound ticked or not.
struct EndRig : testing::EndRigOn<testing::EndOfGameHost> {
    explicit EndRig(const char* game, bool sound = true) : EndRigOn(game) {
        rig.Host().Sound = sound;
        end = rig.EndGame();
    }
    // The game ends: the end-of-game window opened.
    EndGameWindow* Open() {
        rig.Log.clear();
        end->OpenEndGameWindow();
        return end->EndGame();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kBarStepMilliseconds);
            end->EndGame()->Tick();
        }
    }
};

// The bars and percent labels the last runs of each group leave for the window's county and product.
void ExpectFinalBars(EndRig& r) {
    EndGameWindow* w = r.end->EndGame();
    const BarShares shares = ComputeBarShares(w->Statistics(), w->StatsCounty, w->StatsProduct);
    for (int16_t group : {BarGroupCode::CountyBars, BarGroupCode::ProductBars}) {
        const double largest = LargestShare(shares, group);
        const int32_t last = LastBarStep(largest);
        for (int bar = 0; bar < kBarCount; ++bar) {
            if (!BarAnimated(group, bar)) continue;
            const double share = shares[static_cast<std::size_t>(bar)];
            QCOMPARE(w->Trough(bar)->FirstColumn(), 347);
            QCOMPARE(w->Trough(bar)->LastColumn(), BarColumnX(share, last, largest));
            QCOMPARE(r.Text(QString::fromStdString(BarPercentLabelName(bar))),
                     QString::fromStdString(BarPercentText(share, last, largest)));
        }
    }
    for (const LabelText& label : EndGameLabelTexts(w->Statistics(), w->StatsCounty, w->StatsProduct)) {
        QCOMPARE(r.Text(QString::fromStdString(label.Name)), QString::fromStdString(label.Text));
    }
}

}  // namespace

class TestEndGameWindow : public QObject {
    Q_OBJECT

private slots:
    void OpensWithItsLayout() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QCOMPARE(int(r.rig.Game().RestartingGame), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("End Game Statistics"));
        // The window's fixed size, wider where the font draws the widest percentage wider than it leaves room for.
        QVERIFY2(w->width() >= 638, qPrintable(QString::number(w->width())));
        QCOMPARE(w->height(), 461);
        // The opening call returned with the animation under way.
        QVERIFY(w->Animating());
        QCOMPARE(r.Text(QStringLiteral("lblCountyName")), QStringLiteral("Lampassas"));
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QStringLiteral("Lubricants"));
        const struct {
            const char* Name;
            QRect Place;
        } places[] = {
            {"Command1", {328, 104, 105, 25}},          {"Command2", {488, 104, 105, 25}},
            {"imgPrevCounty", {280, 136, 18, 25}},      {"imgNextCounty", {472, 136, 18, 25}},
            {"imgPrevProduct", {280, 320, 18, 25}},     {"imgNextProduct", {472, 320, 18, 25}},
            {"imgBackBar(0)", {344, 168, 234, 23}},     {"imgBackBar(5)", {344, 288, 234, 23}},
            {"imgBackBar(6)", {344, 352, 234, 23}},     {"imgBackBar(9)", {344, 424, 234, 23}},
            {"lblCountyName", {296, 136, 177, 25}},     {"lblGenInfo(0)", {136, 32, 168, 16}},
            {"lblBankInfo(3)", {464, 80, 172, 16}},     {"lblCountyInfo(5)", {176, 288, 166, 23}},
            {"lblProductInfo(3)", {176, 424, 166, 23}}, {"lblProductInfoPcts(3)", {584, 424, w->width() - 584, 23}},
        };
        for (const auto& place : places) {
            auto* widget = w->findChild<QWidget*>(QLatin1String(place.Name));
            QVERIFY2(widget != nullptr, place.Name);
            QCOMPARE(widget->geometry(), place.Place);
        }
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&View Graphs"));
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("&Done"));
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("imgNextCountyUp")) != nullptr);
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("imgNextCountyDown")) != nullptr);
        // Centred by CenterForm on the 1024 x 768 screen.
        const FormPosition at = CenteredPosition(1024, 768, w->frameGeometry().width(), w->frameGeometry().height());
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(at.Left, at.Top));
    }

    // The fixed texts of the window: each heading and row caption at its place, white, in the
    // window's 9.75-point font; the selector names bold and fixed-width, in light yellow.
    void TheHeadingsAndCaptionsStandAtTheirPlaces() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        const struct {
            const char* Text;
            QPoint At;
        } captions[] = {
            {"General Information:", {8, 8}},
            {"Banking Information:", {304, 8}},
            {"County-by-County Analysis:", {8, 136}},
            {"Products Analysis:", {8, 320}},
            {"Net Worth:", {16, 32}},
            {"Cash:", {16, 48}},
            {"Crude Imported:", {16, 64}},
            {"Crude Exported:", {16, 80}},
            {"Total Time Played:", {16, 96}},
            {"Total Amount Borrowed:", {312, 32}},
            {"Interest Paid:", {312, 48}},
            {"Products Reposessed:", {312, 64}},
            {"Taxes Paid:", {312, 80}},
            {"Plots Owned:", {16, 168}},
            {"Crude from wells:", {16, 192}},
            {"Acreage of owned land:", {16, 216}},
            {"Initial owned land value:", {16, 240}},
            {"Wells drilled:", {16, 264}},
            {"Value of wells drilled:", {16, 288}},
            {"Amount refined:", {16, 352}},
            {"Value of amount refined:", {16, 376}},
            {"Amount sold:", {16, 400}},
            {"Value of amount sold:", {16, 424}},
        };
        const QList<QLabel*> labels = w->findChildren<QLabel*>();
        for (const auto& caption : captions) {
            const auto found = std::find_if(labels.begin(), labels.end(), [&](QLabel* label) {
                return label->text() == QLatin1String(caption.Text);
            });
            QVERIFY2(found != labels.end(), caption.Text);
            const QLabel* label = *found;
            QCOMPARE(label->geometry().topLeft(), caption.At);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->font().pointSizeF(), 9.75);
            QVERIFY2(!label->font().bold(), caption.Text);
        }
        for (const char* name : {"lblCountyName", "lblProductName"}) {
            const auto* selector = w->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(selector != nullptr, name);
            QCOMPARE(selector->palette().color(QPalette::WindowText), QColor(255, 255, 128));
            QCOMPARE(selector->font().pointSizeF(), 9.75);
            QVERIFY(selector->font().bold());
            QVERIFY(QFontInfo(selector->font()).fixedPitch());
            QCOMPARE(selector->alignment(), Qt::AlignCenter);
        }
    }

    // In the program's font every text fits its place, with figures of billions.
    void EveryCaptionFitsItsControl() {
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            EndRig r(kLarge);
            r.rig.Game().TotalBorrowed = 98765432109.87;
            r.rig.Game().TotalLoanInterest = 98765432109.87;
            r.rig.Game().TotalGallonsRepossessed = 9876543210.0;
            EndGameWindow* w = r.Open();
            r.RunBars();
            const QStringList tooWide = CaptionsThatDoNotFit(*w);
            QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
            // The longest names of the selectors.
            ClickArrow(w, QStringLiteral("imgPrevCounty"));
            ClickArrow(w, QStringLiteral("imgPrevProduct"));
            r.RunBars();
            const QStringList stillTooWide = CaptionsThatDoNotFit(*w);
            QVERIFY2(stillTooWide.isEmpty(), qPrintable(stillTooWide.join(QStringLiteral(", "))));
        }
        QApplication::setFont(before);
    }

    void A640WideScreenMaximises() {
        EndRig r(kHalfAndHalf);
        r.rig.Screen.SetScreenSize(640, 480);
        EndGameWindow* w = r.Open();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    void AShareOfOneHalfRuns114StepsToX460() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        QCOMPARE(w->Trough(0)->LastColumn(), 347);
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfoPcts(0)")), QStringLiteral("0.00%"));
        // Too early: the step has not lasted its 15 ms.
        r.clock.Advance(kBarStepMilliseconds - 1);
        w->Tick();
        QCOMPARE(w->Trough(0)->LastColumn(), 347);
        r.clock.Advance(1);
        w->Tick();
        QCOMPARE(w->Trough(0)->LastColumn(), 348);
        // Steps 0 to 113, then the last step's wait.
        QCOMPARE(r.RunBars(), 113);
        QVERIFY(!w->Animating());
        QCOMPARE(w->Trough(0)->LastColumn(), 460);
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfoPcts(0)")), QStringLiteral("50.00%"));
        // Nothing pumped, nothing refined: one column at 0.00%.
        for (int bar : {1, 6, 7, 8, 9}) {
            QCOMPARE(w->Trough(bar)->FirstColumn(), 347);
            QCOMPARE(w->Trough(bar)->LastColumn(), 347);
            QCOMPARE(r.Text(QString::fromStdString(BarPercentLabelName(bar))), QStringLiteral("0.00%"));
        }
    }

    void AllCountiesFillsTheBarsWithATotal() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        r.RunBars();
        ClickArrow(w, QStringLiteral("imgPrevCounty"));
        QCOMPARE(int(w->StatsCounty), 7);
        QCOMPARE(r.Text(QStringLiteral("lblCountyName")), QStringLiteral("All Counties"));
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QStringLiteral("Lubricants"));
        QCOMPARE(r.RunBars(), 228);  // steps 1 to 227, then the last step's wait
        for (int bar : {0, 2, 3, 4, 5}) {
            QCOMPARE(w->Trough(bar)->LastColumn() - w->Trough(bar)->FirstColumn() + 1, 228);
            QCOMPARE(r.Text(QString::fromStdString(BarPercentLabelName(bar))), QStringLiteral("100.00%"));
        }
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfoPcts(1)")), QStringLiteral("0.00%"));
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfo(0)")), QStringLiteral("2"));
    }

    void NoRefiningGivesOneStepProductRuns() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        r.RunBars();
        ClickArrow(w, QStringLiteral("imgNextProduct"));
        QCOMPARE(int(w->StatsProduct), 2);
        QVERIFY(w->ProductBarsAnimating());
        QVERIFY(!w->CountyBarsAnimating());
        QCOMPARE(r.RunBars(), 1);
        for (int bar = kFirstProductBar; bar < kBarCount; ++bar) {
            QCOMPARE(w->Trough(bar)->LastColumn(), 347);
            QCOMPARE(r.Text(QString::fromStdString(BarPercentLabelName(bar))), QStringLiteral("0.00%"));
        }
        // The county bars were not wiped.
        QCOMPARE(w->Trough(0)->LastColumn(), 460);
    }

    void ArrowsWrapThroughTheCountiesAndProducts() {
        EndRig r(kMixed);
        EndGameWindow* w = r.Open();
        const GameState& game = r.rig.Game();
        ClickArrow(w, QStringLiteral("imgPrevProduct"));
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QStringLiteral("All Products"));
        ClickArrow(w, QStringLiteral("imgNextProduct"));
        QCOMPARE(int(w->StatsProduct), 1);
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QString::fromStdString(game.ProductName[1]));
        for (int n = 0; n < 6; ++n) ClickArrow(w, QStringLiteral("imgNextCounty"));
        QCOMPARE(int(w->StatsCounty), 7);
        ClickArrow(w, QStringLiteral("imgNextCounty"));
        QCOMPARE(int(w->StatsCounty), 1);
        QCOMPARE(r.Text(QStringLiteral("lblCountyName")), QString::fromStdString(game.CountyName[1]));
        r.RunBars();
        ExpectFinalBars(r);
    }

    void ArrowsDuringTheOpeningAndNestedArrowsEndOnTheirOwnFigures() {
        EndRig r(kMixed);
        EndGameWindow* w = r.Open();
        r.Ticks(20);
        ClickArrow(w, QStringLiteral("imgNextCounty"));  // county 2, during the opening run
        r.Ticks(10);
        ClickArrow(w, QStringLiteral("imgNextProduct"));  // product 2, during the county run
        r.Ticks(5);
        ClickArrow(w, QStringLiteral("imgNextCounty"));  // county 3, during both
        r.Ticks(3);
        QVERIFY(w->CountyBarsAnimating());
        QVERIFY(w->ProductBarsAnimating());
        r.RunBars();
        QCOMPARE(int(w->StatsCounty), 3);
        QCOMPARE(int(w->StatsProduct), 2);
        ExpectFinalBars(r);

        // An arrow during the opening only: the other group finishes the opening run.
        EndRig s(kMixed);
        EndGameWindow* v = s.Open();
        s.Ticks(4);
        ClickArrow(v, QStringLiteral("imgPrevCounty"));
        s.RunBars();
        QCOMPARE(int(v->StatsCounty), 7);
        const BarShares shares = ComputeBarShares(v->Statistics(), 7, 1);
        const double opening = LargestShare(ComputeBarShares(v->Statistics(), 1, 1), BarGroupCode::AllBars);
        for (int bar = kFirstProductBar; bar < kBarCount; ++bar) {
            QCOMPARE(v->Trough(bar)->LastColumn(),
                     BarColumnX(shares[static_cast<std::size_t>(bar)], LastBarStep(opening), opening));
        }
        ExpectFinalBars(s);
    }

    void DoneDuringAnArrowsRunOpensTheHighScoresAtOnceAndDrawsNoMore() {
        EndRig r(kMixed);
        EndGameWindow* w = r.Open();
        r.RunBars();
        ClickArrow(w, QStringLiteral("imgNextCounty"));
        r.Ticks(3);
        const int32_t drawn = w->Trough(0)->LastColumn();
        const QString percent = r.Text(QStringLiteral("lblCountyInfoPcts(0)"));
        r.rig.Log.clear();
        ClickButton(w, QStringLiteral("Command2"));
        QVERIFY(r.end->HighScores() != nullptr);
        QVERIFY(r.end->HighScores()->isVisible());
        QVERIFY(r.end->HighScores()->GameOver());
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Animating());
        r.Ticks(20);
        QCOMPARE(w->Trough(0)->LastColumn(), drawn);
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfoPcts(0)")), percent);
        QCOMPARE(r.Sounds(), QStringList{QStringLiteral("sound silence.wav Async")});
        // The empty table asks for a name; none is given. Closing the high scores ends the program and
        // the end-of-game window goes.
        r.end->HighScores()->Command1_Click();
        QCOMPARE(r.rig.ProgramEnds(), 1);
        FlushDeletes();
        QVERIFY(r.end->EndGame() == nullptr);
        QVERIFY(r.end->HighScores() == nullptr);
    }

    // "&Done" with Sound unticked plays nothing and still leads to the high scores.
    void DoneWithSoundUntickedIsSilent() {
        EndRig r(kHalfAndHalf, false);
        EndGameWindow* w = r.Open();
        r.Ticks(3);
        ClickButton(w, QStringLiteral("Command2"));
        QVERIFY(r.end->HighScores() != nullptr);
        QVERIFY(r.end->HighScores()->isVisible());
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Animating());
        QCOMPARE(int(w->BarSoundOn), 0);
        QCOMPARE(r.Sounds(), QStringList{});
    }

    // An arrow whose county or product has a share beyond the numbers: the failure goes to the host's
    // guard (which tells the player), and the window stays on what it showed.
    void AnArrowToAShareBeyondTheNumbersStaysWhereItWas() {
        EndRig r(kSharesBeyondTheNumbers);
        EndGameWindow* w = r.Open();
        QVERIFY(w != nullptr);
        r.RunBars();
        const QString refined = r.Text(QStringLiteral("lblProductInfo(0)"));
        const QString percent = r.Text(QStringLiteral("lblProductInfoPcts(0)"));
        r.rig.Host().Log.clear();
        ClickArrow(w, QStringLiteral("imgNextProduct"));
        QCOMPARE(r.rig.Host().Log, QStringList{QStringLiteral("failed The figures could not be worked out")});
        QCOMPARE(int(w->StatsProduct), 1);
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QStringLiteral("Lubricants"));
        QCOMPARE(r.Text(QStringLiteral("lblProductInfo(0)")), refined);
        QCOMPARE(r.Text(QStringLiteral("lblProductInfoPcts(0)")), percent);
        QVERIFY(!w->Animating());
        QVERIFY(w->isVisible());
        // The arrows go on: back from lubricants is all products, whose shares can be worked out.
        ClickArrow(w, QStringLiteral("imgPrevProduct"));
        QCOMPARE(int(w->StatsProduct), 6);
        QCOMPARE(r.Text(QStringLiteral("lblProductName")), QStringLiteral("All Products"));
    }

    void TheCloseBoxLeadsToTheHighScoresAsDoneDoes() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        QVERIFY(!w->close());  // the window stays until the high-score window has closed
        QVERIFY(r.end->HighScores() != nullptr);
        QVERIFY(r.end->HighScores()->GameOver());
        QVERIFY(!w->isVisible());
        // A second close does not open a second high-score window.
        w->close();
        r.end->HighScores()->Command1_Click();
        FlushDeletes();
        QVERIFY(r.end->EndGame() == nullptr);
        QCOMPARE(r.rig.ProgramEnds(), 1);
    }

    void BleepLoopsWhileBarsRunAndSilenceFollowsTheLast_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("Sound ticked") << true;
        QTest::newRow("Sound unticked") << false;
    }
    void BleepLoopsWhileBarsRunAndSilenceFollowsTheLast() {
        QFETCH(bool, sound);
        EndRig r(kMixed, sound);
        EndGameWindow* w = r.Open();
        const QString bleep = QStringLiteral("sound bleep.wav Loop");
        const QString silence = QStringLiteral("sound silence.wav Async");
        QCOMPARE(r.Sounds(), sound ? QStringList{bleep} : QStringList{});
        QCOMPARE(int(w->BarSoundOn), int(kTrue));
        r.Ticks(5);
        ClickArrow(w, QStringLiteral("imgNextProduct"));  // a second run beside the opening one
        r.RunBars();
        QCOMPARE(r.Sounds(), sound ? QStringList({bleep, bleep, silence}) : QStringList{});
        QCOMPARE(int(w->BarSoundOn), 0);
        ClickArrow(w, QStringLiteral("imgNextCounty"));
        r.RunBars();
        QCOMPARE(r.Sounds(), sound ? QStringList({bleep, bleep, silence, bleep, silence}) : QStringList{});
    }

    void ARepaintKeepsTheBars() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        r.RunBars();
        // As after the window was covered: painted again from scratch.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage shot = w->grab().toImage();
            for (int row = 0; row < kBarColumnHeight; ++row) {
                const BarRgb shade = BarShade(0, row);
                QCOMPARE(QColor(shot.pixel(347, 171 + row)), QColor(shade.Red, shade.Green, shade.Blue));
                QCOMPARE(QColor(shot.pixel(460, 171 + row)), QColor(shade.Red, shade.Green, shade.Blue));
            }
            const BarRgb full = BarShade(0, 8);
            QVERIFY(QColor(shot.pixel(461, 179)) != QColor(full.Red, full.Green, full.Blue));
            w->repaint();
        }
    }
};

QTEST_MAIN(TestEndGameWindow)
#include "test_end_game_window.moc"
