// Every figure of every screen fits its label in the program's font with the widest text its rule
// writes within a game's range: each month name with a three-digit month (the month caption of the
// trading screens and the bank, a loan's maturity and heading, a plot's depletion month, the home
// screen's month), and the largest figures a game reaches. The game's range taken here: money up to
// $99,999,999,999.99 (a hundred times the goal), gallons up to 9,999,999,999 (the stocks, orders,
// free storage, reserves; free storage as far below 0), counts of facilities up to 32,767, prices per
// gallon up to $99.999, facility prices up to $99,999,999, rates up to 99.99 %, and land values as a
// new game deals them (5,499 dollars an acre at most: a county's average plot at most $56,232,774). And the trend
// charts of the trading screens and the bank stand in their places, below the band of the screens' help balloons, with
// the screens' own buttons clear of them. Run offscreen and on xcb under Xvfb.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <string>

#include "shell/screen_style.h"
#include "support/caption_fit.h"
#include "support/game_builder.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// Month 120 of a game that began on the first of `startMonth` 2001 (a month serial as the game keeps
// dates), with every figure at the top of the range; a loan taken in month 118 maturing in month 132,
// and an owned plot in county 1 running dry in month 132 (captions of the same month name as month 120)
// whose land value brings the county's average plot price to its largest.
std::string ExtremeGame(int startSerial) {
    return R"(
        month 120
        start-date )" +
           std::to_string(startSerial) + R"(
        cash 99999999999.99
        net-worth 99999999999.99
        total-debt 99999999999.99
        rent-debt 99999999999.99
        crude 9999999999:float64
        free-storage -9999999999:decimal
        import 9999999999:float64
        export 9999999999:float64
        demand 9999999999:float64
        avg-crude-cost 99.999
        crude-prices import=99.999 export=99.999
        stock lubricants 9999999999:float64
        stock gasoline 9999999999:float64
        stock fuel-oil 9999999999:float64
        stock oil-products 9999999999:float64
        stock kerosene 9999999999:float64
        refine lubricants 9999999999:float64
        sell kerosene 9999999999:float64
        price lubricants refine=99.999 market=99.999
        price gasoline refine=99.999 market=99.999
        price fuel-oil refine=99.999 market=99.999
        price oil-products refine=99.999 market=99.999
        price kerosene refine=99.999 market=99.999
        breakeven lubricants 99.999
        breakeven gasoline 99.999
        facility refinery-cost=99999999 refinery-price=99999999 storage-cost=99999999 storage-price=99999999 refineries-bought=32767 refineries-sold=32767 storage-bought=32767 storage-sold=32767
        refineries 32767
        storage-units 32767
        rate 0.9999
        loan balance=99999999999.99 rate=0.9999 variable=yes principal=99999999999.99 interest=99999999999.99 due=99999999999.99 fee=0 arrears=99999999999.99 taken=118 maturity=132
        plot 1 1 own=owned wells=32767 rate=2000 reserves=786408000 cost=99999999 strike=0.25 full=112265548 depleted=112265548 land=112265548 survey=done
    )";
}

}  // namespace

class TestFiguresFit : public QObject {
    Q_OBJECT

private slots:
    void EveryFigureFitsItsLabel_data() {
        QTest::addColumn<int>("startSerial");
        // A game begun in month s reaches month 120 (and 132) in the month before s.
        const int serials[12] = {36892, 36923, 36951, 36982, 37012, 37043, 37073, 37104, 37135, 37165, 37196, 37226};
        const char* names[12] = {"December", "January", "February", "March",     "April",   "May",
                                 "June",     "July",    "August",   "September", "October", "November"};
        for (int s = 0; s < 12; ++s) QTest::newRow(names[s]) << serials[s];
    }
    void EveryFigureFitsItsLabel() {
        QFETCH(int, startSerial);
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ShellRig rig;
            QVERIFY(rig.Start());
            *rig.game_ = *testing::BuildGame(ExtremeGame(startSerial));
            MainWindow& w = rig.Window();
            QStringList tooWide;
            // Each screen as the main menu opens it, refreshed from the game; the county overview opens
            // county 1's land-plot screen with its plot.
            for (int button = 0; button < 8; ++button) {
                PressMainMenuButton(w, button);
                if (w.CurrentPlace() == PlaceCode::CountyOverview) {
                    for (const QString& line : CaptionsThatDoNotFit(*w.Place(w.CurrentPlace()))) tooWide << line;
                    QWidget* county = Find(&w, QStringLiteral("pctCounties(0)"));
                    QVERIFY(county != nullptr);
                    const QPoint at = county->mapTo(&w, QPoint(3, 158));  // beside the box's labels
                    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
                    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::LandPlotMap));
                }
                for (const QString& line : CaptionsThatDoNotFit(*w.Place(w.CurrentPlace()))) {
                    if (!tooWide.contains(line)) tooWide << line;
                }
                PressCloseButton(w);
            }
            for (const QString& line : CaptionsThatDoNotFit(*w.Place(PlaceCode::Home))) tooWide << line;
            // The screens did show the figures at the top of the range.
            const auto text = [&w](const char* name) {
                auto* label = Find<QLabel>(&w, QLatin1String(name));
                return label != nullptr ? label->text() : QString();
            };
            QCOMPARE(text("iecLabel13"), QStringLiteral("$99,999,999,999.99"));
            QCOMPARE(text("refLabel24"), QStringLiteral("9,999,999,999"));
            QCOMPARE(text("lblBuySelRef(4)"), QStringLiteral("$99,999,999.00"));
            QCOMPARE(text("lblBank(8)"), QStringLiteral("$99,999,999,999"));
            QVERIFY2(text("lblBank(14)").endsWith(QLatin1String(" (132)")), qPrintable(text("lblBank(14)")));
            QVERIFY2(text("lblLandPlot(7)").endsWith(QLatin1String(" (132)")), qPrintable(text("lblLandPlot(7)")));
            QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("\n"))));
        }
        QApplication::setFont(before);
    }

    // Each screen's chart where it belongs; a right click on it, or on a start button, shows a balloon
    // that ends above the chart; the Toggle Main Menu and Close buttons are clicked where they stand.
    void TheTrendChartsStandBelowTheBalloons_data() {
        QTest::addColumn<int>("button");  // of the main menu
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("start");
        QTest::newRow("Import / Export") << 0 << 3 << QStringLiteral("cmdImpCrude");
        QTest::newRow("Refine Products") << 1 << 2 << QStringLiteral("cmdRefLubs");
        QTest::newRow("Sell Products") << 2 << 1 << QStringLiteral("cmdSelLubs");
        QTest::newRow("Buy / Sell Refineries") << 4 << 4 << QStringLiteral("cmdBuyRef");
        QTest::newRow("Buy / Sell Storage Units") << 5 << 5 << QStringLiteral("cmdBuyStor");
        QTest::newRow("Visit Bank") << 6 << 7 << QStringLiteral("cmdBnkApply");
    }
    void TheTrendChartsStandBelowTheBalloons() {
        QFETCH(int, button);
        QFETCH(int, chart);
        QFETCH(QString, start);
        ShellRig rig;
        QVERIFY(rig.Start());
        MainWindow& w = rig.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PressMainMenuButton(w, button);
        QWidget* screen = w.Place(w.CurrentPlace());
        const int16_t place = w.CurrentPlace();
        QWidget* trend = Find(screen, QStringLiteral("MSChart%1").arg(chart));
        QVERIFY(trend != nullptr && trend->isVisible());
        QCOMPARE(trend->geometry(), QRect(8, chart == 7 ? 312 : 304, 617, 122));
        const auto rightClick = [&](QWidget* control) {
            const QPoint at = control->mapTo(&w, control->rect().center());
            QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, at);
        };
        QSignalSpy help(&w, &MainWindow::HelpRequested);
        rightClick(trend);
        QVERIFY(QTest::qWaitFor([&] { return help.size() == 1; }, 5000));
        QVERIFY2(help.last().at(1).toRectF().bottom() <= trend->y(), "the chart's balloon covers the chart");
        auto* startButton = Find<QPushButton>(screen, start);
        QVERIFY2(startButton != nullptr, qPrintable(start));
        rightClick(startButton);
        QVERIFY(QTest::qWaitFor([&] { return help.size() == 2; }, 5000));
        QVERIFY2(help.last().at(1).toRectF().bottom() <= trend->y(), "a button's balloon covers the chart");
        // Toggle Main Menu and Close, clear of the chart and the start buttons.
        for (const QString& name :
             {QStringLiteral("cmdShowMainMenu(%1)").arg(place), QStringLiteral("cmdClose(%1)").arg(place - 1)}) {
            auto* own = Find<QPushButton>(screen, name);
            QVERIFY2(own != nullptr && own->isVisible(), qPrintable(name));
            QVERIFY(!own->geometry().intersects(trend->geometry()));
            for (QPushButton* other : screen->findChildren<QPushButton*>()) {
                if (other != own && other->isVisible() && other->parentWidget() == screen)
                    QVERIFY2(!own->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
            }
        }
        QVERIFY(w.MainMenu()->isHidden());
        auto* toggle = Find<QPushButton>(screen, QStringLiteral("cmdShowMainMenu(%1)").arg(place));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&w, toggle->rect().center()));
        QVERIFY(!w.MainMenu()->isHidden());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&w, toggle->rect().center()));
        QVERIFY(w.MainMenu()->isHidden());
        auto* close = Find<QPushButton>(screen, QStringLiteral("cmdClose(%1)").arg(place - 1));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, close->mapTo(&w, close->rect().center()));
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
    }
};

QTEST_MAIN(TestFiguresFit)
#include "test_figures_fit.moc"
