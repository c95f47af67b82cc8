// Every figure of every screen fits its label in the program's font with the widest text its rule
// writes within a game's range: each month name with a three-digit month (the month caption of the
// trading screens and the bank, a loan's maturity and heading, a plot's depletion month, the home
// screen's month), and the largest figures a game reaches. The game's range taken here: money up to
// $99,999,999,999.99 (a hundred times the goal), gallons up to 9,999,999,999 (the stocks, orders,
// free storage, reserves; free storage as far below 0), counts of facilities up to 32,767, prices per
// gallon up to $99.999, facility prices up to $99,999,999, rates up to 99.99 %, and land values as a
// new game deals them (5,499 dollars an acre at most: a county's average plot at most $56,232,774). And the trend
// charts of the trading screens and the bank stand in their places, below the band of the screens' help balloons, with
// the screens' own buttons clear of them. Past a game's range (a count typed into a prompt, a figure a
// file or a server brings), every value label keeps the start of its figure: drawn smaller, and past
// the smallest size elided at its end. Every button's caption is drawn in the font of the buttons beside
// it, and the land-plot screen's warnings and the end of the game's percentages keep the margins of
// their plate and window. Run offscreen and on xcb under Xvfb.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <string>

#include "endgame/end_of_game.h"
#include "land/land_plot_screen.h"
#include "numeric/number_format.h"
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

// Names made of a pattern and the numbers first to last ("refLabel%1", 12, 34).
QStringList Names(const char* pattern, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n) names << QString::fromLatin1(pattern).arg(n);
    return names;
}

// The widest texts a value label can be given: any finite amount through the widest money pattern
// (every figure pattern writes less for any number), a month caption of any year and any month, a
// rank of any 32-bit number, and the placing text of any final net worth.
QString WidestAmount(const char* pattern = "$###,###,###,###,##0.00") {
    return QString::fromStdString(FormatNumber(std::numeric_limits<double>::lowest(), pattern));
}
const QString kWidestMonth = QStringLiteral("September -2147483648 (-32768)");
const QString kWidestRank = QStringLiteral("-2147483648.");
QString WidestPlacing() {
    return QStringLiteral("You have a new high score!  You placed 30th with your score of ") +
           WidestAmount("$###,##0.00");
}

// Windows beside the main window's screens.
constexpr int kEndGameWindow = -1;
constexpr int kHighScoresWindow = -2;

// Opens the screen of `place` as the player does (the main menu; the county overview's first box for
// the land-plot screen), or the end-of-game or high-score window; returns it.
QWidget* OpenPlace(ShellRig& rig, EndOfGame* end, int place) {
    MainWindow& w = rig.Window();
    if (place == kEndGameWindow && end != nullptr) {
        end->OpenEndGameWindow();
        return end->EndGame();
    }
    if (place == kHighScoresWindow && end != nullptr) {
        end->OpenHighScores(false);
        return end->HighScores();
    }
    if (place == PlaceCode::Home) return w.Place(PlaceCode::Home);
    // The main menu's buttons, top to bottom: import / export, refining, selling, the counties,
    // refineries, storage units, the bank.
    const int button = place <= PlaceCode::Sell           ? place - 1
                       : place <= PlaceCode::StorageUnits ? place
                       : place == PlaceCode::Bank         ? 6
                                                          : 3;
    PressMainMenuButton(w, button);
    if (place == PlaceCode::LandPlotMap) {
        QWidget* county = Find(&w, QStringLiteral("pctCounties(0)"));
        if (county == nullptr) return nullptr;
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, county->mapTo(&w, QPoint(3, 158)));
    }
    return w.CurrentPlace() == place ? w.Place(place) : nullptr;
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
            QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
            *rig.game_ = *testing::BuildGame(ExtremeGame(startSerial));
            MainWindow& w = rig.Window();
            QStringList tooWide;
            const auto check = [&tooWide](const QWidget& screen) {
                for (const QString& line : CaptionsThatDoNotFit(screen) + CaptionsInAnotherFont(screen)) {
                    if (!tooWide.contains(line)) tooWide << line;
                }
            };
            // Each screen as the main menu opens it, refreshed from the game; the county overview opens
            // county 1's land-plot screen with its plot. Every caption fits its control in the font its
            // neighbours have.
            for (int button = 0; button < 8; ++button) {
                PressMainMenuButton(w, button);
                if (w.CurrentPlace() == PlaceCode::CountyOverview) {
                    check(*w.Place(w.CurrentPlace()));
                    QWidget* county = Find(&w, QStringLiteral("pctCounties(0)"));
                    QVERIFY(county != nullptr);
                    const QPoint at = county->mapTo(&w, QPoint(3, 158));  // beside the box's labels
                    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
                    QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::LandPlotMap));
                }
                check(*w.Place(w.CurrentPlace()));
                PressCloseButton(w);
            }
            check(*w.Place(PlaceCode::Home));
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
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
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
        QVERIFY(MainMenuOf(w)->isHidden());
        auto* toggle = Find<QPushButton>(screen, QStringLiteral("cmdShowMainMenu(%1)").arg(place));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&w, toggle->rect().center()));
        QVERIFY(!MainMenuOf(w)->isHidden());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&w, toggle->rect().center()));
        QVERIFY(MainMenuOf(w)->isHidden());
        auto* close = Find<QPushButton>(screen, QStringLiteral("cmdClose(%1)").arg(place - 1));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, close->mapTo(&w, close->rect().center()));
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
    }

    // 99999999999 wells typed into the Drill Wells prompt: the total, far wider than its label, shows
    // its leading digits, drawn smaller.
    void TheDrillWellsTotalKeepsItsStart() {
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ShellRig rig;
            QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
            *rig.game_ = *testing::BuildGame("plot 1 1 own=owned wells=0 cost=10000 survey=done");
            MainWindow& w = rig.Window();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QWidget* land = OpenPlace(rig, nullptr, PlaceCode::LandPlotMap);
            QVERIFY(land != nullptr);
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                              PointOf(w, Find(land, QStringLiteral("optDoDrillWells"))));
            auto* wells = Find<QLineEdit>(land, QStringLiteral("txtDrillWellPrompt"));
            QVERIFY(wells != nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(wells->hasFocus(), 5000);
            for (const char c : std::string("99999999999")) QTest::keyClick(w.windowHandle(), c);
            QCOMPARE(wells->text(), QStringLiteral("99999999999"));
            auto* total = Find<QLabel>(land, QStringLiteral("lblLandPlot(10)"));
            QVERIFY(total != nullptr && total->isVisible());
            const QString figure = QStringLiteral("$999,999,999,990,000");
            const QString wrong = FigureNotKeptWhole(*total, figure);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // Smaller, and whole: no more than its label's own size, nothing elided.
            const DrawnFigure drawn = FigureAsDrawn(*total);
            QCOMPARE(drawn.Text, figure);
            QVERIFY(drawn.Font.pointSizeF() < total->font().pointSizeF());
        }
        QApplication::setFont(before);
    }

    // The land-plot screen's warnings stand on one line within the plot's plate, the margin from its
    // edges that the plot's name keeps, in the font of the name and the plot's status; the percentages
    // of the end of the game keep the window's margin (that of its headings) from its right edge. The
    // widest warning as the player meets it: a fraction of a well typed into the Drill Wells prompt.
    void TheWarningsAndPercentagesKeepTheirMargins_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("land plot's warnings") << int(PlaceCode::LandPlotMap) << QStringList{"lblWarningMessage"}
                                              << QStringList{"You cannot drill a fraction of a well!",
                                                             "Plot is already surveyed!",
                                                             "You do not have enough money!",
                                                             "Plot has been sold!",
                                                             "Plot is already owned!",
                                                             "Plot is not yet surveyed!",
                                                             "You cannot drill less than 0 wells!",
                                                             "You do not own that plot!",
                                                             "Plot is already sold!"};
        QTest::newRow("end of the game's percentages")
            << kEndGameWindow << Names("lblCountyInfoPcts(%1)", 0, 5) + Names("lblProductInfoPcts(%1)", 0, 3)
            << QStringList{"100.00%"};
    }
    void TheWarningsAndPercentagesKeepTheirMargins() {
        QFETCH(int, place);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ShellRig rig({.EndOfGame = true});
            QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
            *rig.game_ = *testing::BuildGame("plot 1 1 own=owned wells=0 cost=10000 survey=done");
            MainWindow& w = rig.Window();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QWidget* window = OpenPlace(rig, rig.EndGame(), place);
            QVERIFY(window != nullptr);
            QRect room;
            if (place == PlaceCode::LandPlotMap) {
                const QWidget* name = Find(window, QStringLiteral("lblLandPlot(13)"));
                QVERIFY(name != nullptr);
                const QRect plate = LandPlotScreen::PlotPlate();
                const int margin = name->x() - plate.x();
                room = plate.adjusted(margin, margin, -margin, -margin);
                // The player's fraction of a well.
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                                  PointOf(w, Find(window, QStringLiteral("optDoDrillWells"))));
                auto* wells = Find<QLineEdit>(window, QStringLiteral("txtDrillWellPrompt"));
                QVERIFY(wells != nullptr);
                QTRY_VERIFY_WITH_TIMEOUT(wells->hasFocus(), 5000);
                wells->selectAll();
                for (const char c : std::string("1.5")) QTest::keyClick(w.windowHandle(), c);
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                                  PointOf(w, Find(window, QStringLiteral("cmdLPOK"))));
                QCOMPARE(Find<QLabel>(window, QStringLiteral("lblWarningMessage"))->text(), texts.first());
            } else {
                const QWidget* heading = nullptr;
                for (const QLabel* label : window->findChildren<QLabel*>()) {
                    if (label->text() == QLatin1String("General Information:")) heading = label;
                }
                QVERIFY(heading != nullptr);
                room = window->rect().adjusted(heading->x(), heading->y(), -heading->x(), -heading->y());
            }
            QStringList wrong;
            for (const QString& name : labels) {
                auto* label = Find<QLabel>(window, name);
                QVERIFY2(label != nullptr, qPrintable(name));
                for (const QString& text : texts) {
                    label->setText(text);
                    const QRect drawn = TextDrawnAt(*label);
                    const QString what = QStringLiteral("%1 \"%2\"").arg(name, text);
                    if (!room.contains(drawn)) {
                        wrong << what +
                                     QStringLiteral(" drawn at (%1, %2) to (%3, %4), not within (%5, %6) to (%7, %8)")
                                         .arg(drawn.left())
                                         .arg(drawn.top())
                                         .arg(drawn.right())
                                         .arg(drawn.bottom())
                                         .arg(room.left())
                                         .arg(room.top())
                                         .arg(room.right())
                                         .arg(room.bottom());
                    }
                    if (drawn.height() >= 2 * QFontMetrics(FigureAsDrawn(*label).Font).lineSpacing())
                        wrong << what + QStringLiteral(" on more than one line");
                }
            }
            if (place == PlaceCode::LandPlotMap) {
                const QFont status = Find<QLabel>(window, QStringLiteral("lblLandPlot(12)"))->font();
                const QFont warning = Find<QLabel>(window, QStringLiteral("lblWarningMessage"))->font();
                if (warning != status) wrong << QStringLiteral("the warning's font is not the status's");
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
        }
        QApplication::setFont(before);
    }

    // The widest figure each value label of every screen and window can be given keeps its start.
    void EveryValueLabelKeepsTheStartOfItsWidestFigure_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("figure");
        const QString amount = WidestAmount();
        QTest::newRow("home screen") << int(PlaceCode::Home)
                                     << Names("mainLabel%1", 11, 21) + Names("mainLabel%1", 23, 26) << amount;
        QTest::newRow("home screen's month") << int(PlaceCode::Home) << QStringList{"mainLabel22"} << kWidestMonth;
        QTest::newRow("crude import and export")
            << int(PlaceCode::ImportExport)
            << QStringList{"iecLabel13", "iecLabel14", "iecLabel16", "iecLabel17", "iecLabel20", "iecLabel21",
                           "iecLabel22", "iecLabel23", "iecLabel24", "iecLabel25", "iecLabel26"}
            << amount;
        QTest::newRow("crude import and export's month")
            << int(PlaceCode::ImportExport) << QStringList{"iecLabel12"} << kWidestMonth;
        QTest::newRow("refining") << int(PlaceCode::Refine) << Names("refLabel%1", 13, 34) << amount;
        QTest::newRow("refining's month") << int(PlaceCode::Refine) << QStringList{"refLabel12"} << kWidestMonth;
        QTest::newRow("selling") << int(PlaceCode::Sell) << Names("selLabel%1", 12, 17) + Names("selLabel%1", 19, 32)
                                 << amount;
        QTest::newRow("selling's month") << int(PlaceCode::Sell) << QStringList{"selLabel11"} << kWidestMonth;
        QTest::newRow("refineries") << int(PlaceCode::Refineries) << Names("lblBuySelRef(%1)", 1, 12) << amount;
        QTest::newRow("refineries' month")
            << int(PlaceCode::Refineries) << QStringList{"lblBuySelRef(0)"} << kWidestMonth;
        QTest::newRow("storage units") << int(PlaceCode::StorageUnits) << Names("lblBuySelStor(%1)", 1, 12) << amount;
        QTest::newRow("storage units' month")
            << int(PlaceCode::StorageUnits) << QStringList{"lblBuySelStor(0)"} << kWidestMonth;
        QTest::newRow("bank") << int(PlaceCode::Bank)
                              << Names("lblBank(%1)", 1, 13) + QStringList{"lblBank(15)", "lblBank(16)"} << amount;
        QTest::newRow("bank's months") << int(PlaceCode::Bank) << QStringList{"lblBank(0)", "lblBank(14)"}
                                       << kWidestMonth;
        QStringList county;
        for (const char* row : {"lblPlotsSale", "lblOwnedPlots", "lblPlotPrice", "lblDepletionRate",
                                "lblReservesRemain", "lblWellsOwned", "lblOilReserves", "lblAvgStrikePercent"}) {
            county += Names((std::string(row) + "(%1)").c_str(), 0, 5);
        }
        QTest::newRow("county overview") << int(PlaceCode::CountyOverview) << county << amount;
        QTest::newRow("land plot") << int(PlaceCode::LandPlotMap)
                                   << Names("lblLandPlot(%1)", 0, 6) + Names("lblLandPlot(%1)", 8, 10) << amount;
        QTest::newRow("land plot's depletion month")
            << int(PlaceCode::LandPlotMap) << QStringList{"lblLandPlot(7)"} << kWidestMonth;
        QTest::newRow("end of the game") << kEndGameWindow
                                         << Names("lblGenInfo(%1)", 0, 4) + Names("lblBankInfo(%1)", 0, 3) +
                                                Names("lblCountyInfo(%1)", 0, 5) + Names("lblProductInfo(%1)", 0, 3) +
                                                Names("lblCountyInfoPcts(%1)", 0, 5) +
                                                Names("lblProductInfoPcts(%1)", 0, 3)
                                         << amount;
        QTest::newRow("high scores' scores")
            << kHighScoresWindow << Names("lblScores(%1)", 0, 9) << WidestAmount("$###,##0.00");
        QTest::newRow("high scores' ranks") << kHighScoresWindow << Names("lblRanks(%1)", 0, 9) << kWidestRank;
        QTest::newRow("high scores' placing") << kHighScoresWindow << QStringList{"lblPlacing"} << WidestPlacing();
    }
    void EveryValueLabelKeepsTheStartOfItsWidestFigure() {
        QFETCH(int, place);
        QFETCH(QStringList, labels);
        QFETCH(QString, figure);
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ShellRig rig({.EndOfGame = true});
            QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
            EndOfGame* end = rig.EndGame();
            QWidget* window = OpenPlace(rig, end, place);
            QVERIFY(window != nullptr);
            QStringList wrong;
            for (const QString& name : labels) {
                auto* label = Find<QLabel>(window, name);
                QVERIFY2(label != nullptr, qPrintable(name));
                label->show();
                label->setText(figure);
                const QString why = FigureNotKeptWhole(*label, figure);
                if (!why.isEmpty()) wrong << why;
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(TestFiguresFit)
#include "test_figures_fit.moc"
