// The home screen: every figure in its format, the two colour rules, last month's group, the
// progress chart's two columns and label, and the owned-plot totals.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "platform/chart/chart_qt.h"
#include "platform/data_folder.h"
#include "shell/home_figures.h"
#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/picture_button.h"
#include "state/calendar.h"
#include "state/game_state.h"

using namespace gusherton;

namespace {

// A company in month m with round figures everywhere.
std::unique_ptr<GameState> Company(int month) {
    // Company(month) fills in the figures of that month and of the month before it. The row
    // numbers below are the values these figures produce.
    auto game = GameState::Create();
    game->CurrentMonth = static_cast<int16_t>(month);
    // The start falls on the 31st so that months shorter than 31 days can show whether the caption
    // clips the day.
    game->StartDate = OleDateFromCivil(2001, 1, 31);
    // Every county gets ten plots, so slots 1 to 10 count. Only county 1's plot 1 is owned,
    // holding 3 wells and 39,200,000 of reserves.
    for (int c = 1; c <= kCountyCount; ++c) game->Counties[c].NumPlots = 10;
    game->Counties[1].OwnState[1] = OwnStateCode::Owned;
    game->Counties[1].Wells[1] = 3;
    game->Counties[1].ReservesRemaining[1] = 39200000;
    const int m = month;
    game->NetWorth[m - 1] = 1000000;
    // Against last month's 1,000,000 this gives a profit of 250,000.5, which the whole-dollar
    // group shows as "$250,001".
    game->NetWorth[m] = 1250000.5;
    game->Cash[m] = 987654.321;
    game->CrudeInStock[m] = TaggedNumber::FromInt32(1392000);
    game->Refineries[m] = 1;
    game->StorageUnits[m] = 2;
    // The free storage is stored as a Decimal-tagged number, while the crude above is stored as an
    // Int32 one.
    game->StorageAvailable[m] = TaggedNumber(Decimal::FromInt64(28608000));
    game->RentDebt[m] = 1234.5;
    game->Taxes[m] = 82500.25;
    return game;
}

QString Text(const HomeScreen& screen, int number) { return screen.Value(number)->text(); }
QColor Colour(const HomeScreen& screen, int number) {
    // Reads the WindowText colour from the label's palette, since that is where the screen's white
    // or light red ends up.
    return screen.Value(number)->palette().color(QPalette::WindowText);
}

}  // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT

private slots:
    // The assets folder is set so the arrow pictures in ControlsByName load, and it is cleared
    // after the last test.
    void initTestCase() { SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets")); }
    void cleanupTestCase() { SetDataFolder(QString()); }

    void EveryFigureInItsFormat();
    void ProgressChart_data();
    void ProgressChart();
    void LossAndOverCapacityInLightRed();
    void MonthOneHidesLastMonthsGroup();
    void HundredRefineriesRefineTwoAndAHalfBillionGallons();
    void MonthCaptionClipsTheDay();
    void OwnedPlotTotals();
    void ControlsByName();
};

// The figures are from month 9. Month 1 is January 2001, so the caption reads "September 2001
// (9)".
void TestHomeScreen::EveryFigureInItsFormat() {
    auto game = Company(9);
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 22), QStringLiteral("September 2001 (9)"));
    QCOMPARE(Text(screen, 11), QStringLiteral("$1,250,000.50"));
    // 987,654.321 rounds to two decimals, giving "$987,654.32".
    QCOMPARE(Text(screen, 12), QStringLiteral("$987,654.32"));
    QCOMPARE(Text(screen, 13), QStringLiteral("1,392,000"));
    QCOMPARE(Text(screen, 14), QStringLiteral("1"));
    QCOMPARE(Text(screen, 15), QStringLiteral("3"));
    QCOMPARE(Text(screen, 16), QStringLiteral("39,200,000"));
    QCOMPARE(Text(screen, 17), QStringLiteral("1"));
    // One refinery gives 25,000,000 refinable gallons; HundredRefineries checks the same rate at
    // 100 refineries.
    QCOMPARE(Text(screen, 18), QStringLiteral("25,000,000"));
    QCOMPARE(Text(screen, 19), QStringLiteral("2"));
    QCOMPARE(Text(screen, 20), QStringLiteral("28,608,000"));
    QCOMPARE(Text(screen, 21), QStringLiteral("$1,234.50"));
    // The last-month group is shown in whole dollars: 1,250,000.5 rounds up to "$1,250,001", and
    // 82,500.25 becomes "$82,500".
    QCOMPARE(Text(screen, 23), QStringLiteral("$1,000,000"));
    QCOMPARE(Text(screen, 24), QStringLiteral("$1,250,001"));
    QCOMPARE(Text(screen, 25), QStringLiteral("$250,001"));
    QCOMPARE(Text(screen, 26), QStringLiteral("$82,500"));
    // A positive profit and positive free storage both stay white.
    QCOMPARE(Colour(screen, 25), kFigureWhite);
    QCOMPARE(Colour(screen, 20), kFigureWhite);
}

void TestHomeScreen::ProgressChart_data() {
    // netWorth is the figure put in the current month. The two columns and the label are what the
    // chart should show.
    QTest::addColumn<double>("netWorth");
    QTest::addColumn<double>("column1");
    QTest::addColumn<double>("column2");
    QTest::addColumn<QString>("label");
    // Per the rows: the label is the net worth as a percentage of one billion, with two decimals
    // and no cap. Column 1 is that percentage capped at 50, and column 2 is 100 minus it, held
    // between 0 and 50. For example, 7.5e8 gives 75%, so the columns are 50 and 25.
    QTest::newRow("500 million") << 5.0e8 << 50.0 << 50.0 << "50.00% of billionaire";
    QTest::newRow("750 million") << 7.5e8 << 50.0 << 25.0 << "75.00% of billionaire";
    QTest::newRow("1.2 billion") << 1.2e9 << 50.0 << 0.0 << "120.00% of billionaire";
    QTest::newRow("exactly the goal") << 1.0e9 << 50.0 << 0.0 << "100.00% of billionaire";
    QTest::newRow("123.5 million") << 1.235e8 << 12.35 << 50.0 << "12.35% of billionaire";
    QTest::newRow("negative") << -5.0e6 << -0.5 << 50.0 << "-0.50% of billionaire";
}

void TestHomeScreen::ProgressChart() {
    QFETCH(double, netWorth);
    QFETCH(double, column1);
    QFETCH(double, column2);
    QFETCH(QString, label);
    auto game = Company(5);
    game->NetWorth[5] = netWorth;
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    QtChartControl* chart = screen.ProgressChart();
    // The chart holds a single row, and DataPoint counts rows and columns from 1.
    QCOMPARE(chart->RowCount(), 1);
    QCOMPARE(chart->DataPoint(1, 1), column1);
    QCOMPARE(chart->DataPoint(1, 2), column2);
    QCOMPARE(QString::fromStdString(chart->RowLabel(1)), label);
    // ComputeHomeScreenFigures gives the same label without a screen, so both paths must agree.
    const HomeScreenFigures figures = ComputeHomeScreenFigures(*game);
    QCOMPARE(QString::fromStdString(figures.ChartRowLabel), label);
}

void TestHomeScreen::LossAndOverCapacityInLightRed() {
    auto game = Company(4);
    game->NetWorth[3] = 2000000;
    // The profit is 1,500,000.75 − 2,000,000 = −499,999.25. It shows as "-$499,999", with the sign
    // before the dollar sign.
    game->NetWorth[4] = 1500000.75;
    // Negative free storage means more stock than capacity, so it is shown in light red.
    game->StorageAvailable[4] = TaggedNumber(-1500000.0);
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 25), QStringLiteral("-$499,999"));
    QCOMPARE(Colour(screen, 25), kFigureLightRed);
    QCOMPARE(Text(screen, 20), QStringLiteral("-1,500,000"));
    QCOMPARE(Colour(screen, 20), kFigureLightRed);
    // Back to white once the figures recover (a break-even month counts as no loss).
    game->NetWorth[4] = 2000000;
    // Zero free storage is not over capacity, so it goes back to white.
    game->StorageAvailable[4] = TaggedNumber::FromInt16(0);
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 25), QStringLiteral("$0"));
    QCOMPARE(Colour(screen, 25), kFigureWhite);
    QCOMPARE(Colour(screen, 20), kFigureWhite);
}

void TestHomeScreen::MonthOneHidesLastMonthsGroup() {
    auto game = Company(1);
    // 2.0e8 is 20% of a billion, which the chart checks below even though its group is hidden.
    game->NetWorth[1] = 2.0e8;
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    const QStringList group = {"mainLabel23",   "mainLabel24",   "mainLabel25",   "mainLabel26",
                               "TheLabel(146)", "TheLabel(147)", "TheLabel(179)", "TheLabel(180)",
                               "Image8",        "Line1(2)",      "Line1(3)",      "MSChart8"};
    // In month 1 there is no previous month, so the whole last-month group is hidden: its values,
    // captions, picture, lines and chart.
    for (const QString& name : group) QVERIFY2(screen.findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (int number = 11; number <= 22; ++number) QVERIFY(!screen.Value(number)->isHidden());
    // The chart's values are set all the same.
    QCOMPARE(screen.ProgressChart()->DataPoint(1, 1), 20.0);
    QCOMPARE(QString::fromStdString(screen.ProgressChart()->RowLabel(1)), QStringLiteral("20.00% of billionaire"));
    // Moving the same screen to month 2 shows the group again, so hiding it is not permanent.
    game->CurrentMonth = 2;
    game->NetWorth[2] = 2.0e8;
    screen.UpdateMainScreen(*game);
    for (const QString& name : group) QVERIFY2(!screen.findChild<QWidget*>(name)->isHidden(), qPrintable(name));
}

void TestHomeScreen::HundredRefineriesRefineTwoAndAHalfBillionGallons() {
    auto game = Company(3);
    // 100 × 25,000,000 = 2,500,000,000, which is more than a 32-bit signed integer holds.
    game->Refineries[3] = 100;
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 17), QStringLiteral("100"));
    QCOMPARE(Text(screen, 18), QStringLiteral("2,500,000,000"));
}

void TestHomeScreen::MonthCaptionClipsTheDay() {
    auto game = Company(2);  // started on 31 January
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    // Starting on 31 January, month 2 is captioned February 2001 even though February has no 31st.
    QCOMPARE(Text(screen, 22), QStringLiteral("February 2001 (2)"));
    // Month 120 is 119 months after January 2001, which makes it December 2010.
    game->CurrentMonth = 120;
    game->NetWorth[119] = 1;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 22), QStringLiteral("December 2010 (120)"));
}

void TestHomeScreen::OwnedPlotTotals() {
    auto game = Company(2);
    // Bought this month and marked for purchase count as owned too; a plot for sale is still owned.
    game->Counties[2].OwnState[4] = OwnStateCode::PurchaseOrdered;
    game->Counties[2].Wells[4] = 2000000000;
    game->Counties[6].OwnState[10] = OwnStateCode::PurchaseMarked;
    game->Counties[6].Wells[10] = 2000000000;
    game->Counties[6].ReservesRemaining[10] = 5;
    game->Counties[3].OwnState[7] = OwnStateCode::Owned;
    game->Counties[3].SaleState[7] = SaleStateCode::FindingBuyer;
    game->Counties[3].ReservesRemaining[7] = 10;
    // Plots beyond NumPlots are room, not plots.
    game->Counties[4].OwnState[11] = OwnStateCode::Owned;
    game->Counties[4].Wells[11] = 99;
    // The four are county 1's plot 1 from Company plus the ordered, marked and for-sale plots.
    // County 4's slot 11 lies beyond its ten plots and is ignored.
    QCOMPARE(CountOwnedPlots(*game).ToDouble(), 4.0);
    // The plot count comes back as an Int16.
    QCOMPARE(CountOwnedPlots(*game).Kind(), TaggedKind::Int16);
    // The wells pass what 32 bits hold: the total widens instead of wrapping.
    QCOMPARE(TotalOwnedWells(*game).ToDouble(), 4000000003.0);
    QCOMPARE(TotalOwnedWells(*game).Kind(), TaggedKind::Float64);
    // 39,200,000 + 5 + 10: the ordered plot adds no reserves because none were set on it.
    QCOMPARE(TotalOwnedReserves(*game).ToDouble(), 39200015.0);
    HomeScreen screen;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 14), QStringLiteral("4"));
    QCOMPARE(Text(screen, 15), QStringLiteral("4,000,000,003"));
    QCOMPARE(Text(screen, 16), QStringLiteral("39,200,015"));
    // No plot owned at all.
    for (int c = 1; c <= kCountyCount; ++c)
        for (int k = 0; k < kPlotSlots; ++k) game->Counties[c].OwnState[k] = OwnStateCode::NotOwned;
    screen.UpdateMainScreen(*game);
    QCOMPARE(Text(screen, 14), QStringLiteral("0"));
    QCOMPARE(Text(screen, 15), QStringLiteral("0"));
}

void TestHomeScreen::ControlsByName() {
    HomeScreen screen;
    // The home screen's own object name is checked here.
    QCOMPARE(screen.objectName(), QStringLiteral("pctPlaces(0)"));
    const QList<QPair<int, QString>> captions = {{64, "Month:"},
                                                 {72, "Net Worth:"},
                                                 {73, "Cash:"},
                                                 {74, "Crude in Stock:"},
                                                 {182, "Plots:"},
                                                 {75, "Oil Wells:"},
                                                 {76, "Crude Reserves:"},
                                                 {77, "Refineries:"},
                                                 {78, "Refinable Gallons:"},
                                                 {79, "Storage Units:"},
                                                 {80, "Storage Available:"},
                                                 {168, "Rent Debt:"},
                                                 {146, "Net Worth last month:"},
                                                 {147, "Net Worth this month:"},
                                                 {179, "Net Profit:"},
                                                 {180, "Taxes:"}};
    for (const auto& [index, text] : captions) {
        // Each caption is found by its index in the name "TheLabel(n)".
        auto* label = screen.findChild<QLabel*>(QStringLiteral("TheLabel(%1)").arg(index));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
    }
    // Value labels 11 to 26 must all exist under the name "mainLabel" followed by their number.
    for (int number = 11; number <= 26; ++number)
        QVERIFY(screen.findChild<QLabel*>(QStringLiteral("mainLabel%1").arg(number)));
    QVERIFY(screen.findChild<QLabel*>(QStringLiteral("lblMainWarning")) != nullptr);
    // The arrows start unlit, the raised look over the pressed one.
    const QList<QPair<QString, QString>> arrows = {{"imgWarnArDn1", "1ardn.gif"},
                                                   {"imgWarnArUp1", "1arup.gif"},
                                                   {"imgWarnArDn2", "2ardn.gif"},
                                                   {"imgWarnArUp2", "2arup.gif"}};
    for (const auto& [name, picture] : arrows) {
        ImageControl* arrow = screen.Arrow(name);
        QVERIFY(arrow != nullptr);
        QCOMPARE(arrow->PictureName(), picture);
        // The picture loads from the data folder set in initTestCase; without that folder the
        // pixmap would be null.
        QVERIFY(!arrow->pixmap().isNull());
    }
    // Each arrow is one picture-button pair holding both looks, the raised one above.
    for (int arrow = 1; arrow <= 2; ++arrow) {
        PictureButtonPair* pair = screen.ArrowPair(arrow);
        QVERIFY(pair != nullptr);
        QCOMPARE(pair->Raised(), screen.Arrow(QStringLiteral("imgWarnArUp%1").arg(arrow)));
        QCOMPARE(pair->Pressed(), screen.Arrow(QStringLiteral("imgWarnArDn%1").arg(arrow)));
        QCOMPARE(pair->Raised()->geometry(), pair->Pressed()->geometry());
        // A child later in the children list draws on top, so the raised look must come after the
        // pressed one.
        QVERIFY(pair->children().indexOf(pair->Raised()) > pair->children().indexOf(pair->Pressed()));
    }
    // Every value and caption fits inside the screen, clear of the main menu.
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        // Labels that show pictures are skipped, meaning those named "img…" and the Image8
        // picture.
        if (label->objectName().startsWith(QLatin1String("img")) || label->objectName() == QLatin1String("Image8"))
            continue;
        // Every text label must start at x = 204 or further right and lie entirely inside 640 ×
        // 444.
        QVERIFY2(label->geometry().left() >= 204 && QRect(0, 0, 640, 444).contains(label->geometry()),
                 qPrintable(label->objectName()));
    }
}

QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
