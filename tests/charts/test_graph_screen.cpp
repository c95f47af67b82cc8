// The graph screen on the small fake host, driven with the mouse in the host's window: the redraw's
// time axis and slots, the span and chooser arrows, the selection's limit of six, clear all, the
// enlarged chart with its legend window, the help balloons and the tooltips, and figures beyond the
// game's numbers.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <string_view>

#include "charts/chart_series.h"
#include "charts/graph_time_axis.h"
#include "graph_host_rig.h"
#include "support/game_comparison.h"

using namespace gusherton;

// Each slot makes its own rig, so no selection, span or window state carries from one test to the
// next. Open shows the screen, and ChooseGroup, ClickBox and ClickControl act as the player's
// mouse would.
class TestGraphScreen : public QObject {
    Q_OBJECT

private slots:
    void OpensWithNothingShown() {
        GraphHostRig rig;
        GraphScreen& g = rig.Graph();
        // Seven groups are checked. The inner loop runs until CheckBox returns null, so each
        // group's box count comes from the screen itself. Before Open no group option is chosen
        // and every box is hidden.
        for (int group = 0; group < 7; ++group) {
            QVERIFY(!g.GroupOption(group)->isChecked());
            for (int i = 0; g.CheckBox(group, i) != nullptr; ++i) QVERIFY(g.CheckBox(group, i)->isHidden());
        }
        QVERIFY(rig.Control(QStringLiteral("lblWhichProd"))->isHidden());
        QVERIFY(rig.Control(QStringLiteral("imgChangeProd"))->isHidden());
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblChartLength"))->text(), QStringLiteral("Entire Time"));
        QCOMPARE(int(rig.Game().ChartSpan), int(ChartSpanCode::EntireTime));
        rig.Open();
        QVERIFY(g.isVisible());
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text(), QStringLiteral("No GraphSet"));
        // At the opening month one row is drawn, the same as the Entire Time case for month 1
        // below.
        QCOMPARE(rig.Chart().RowCount(), 1);
        // The stacking: the chart over the selection and the Close button, under Toggle Main Menu.
        const QObjectList& order = g.children();
        const auto at = [&](const QString& name) { return order.indexOf(rig.Control(name)); };
        QVERIFY(at(QStringLiteral("optChartGroups(1)")) < at(QStringLiteral("MSChart6")));
        QVERIFY(at(QStringLiteral("cmdClose(7)")) < at(QStringLiteral("MSChart6")));
        QVERIFY(at(QStringLiteral("lblLegend(0)")) < at(QStringLiteral("MSChart6")));
        QVERIFY(at(QStringLiteral("MSChart6")) < at(QStringLiteral("cmdShowMainMenu(8)")));
        QVERIFY(at(QStringLiteral("MSChart6")) < at(QStringLiteral("cmdCloseGS")));
        QCOMPARE(rig.Control(QStringLiteral("cmdClose(7)"))->geometry(), QRect(496, 40, 121, 25));
    }

    // The cases fit a label and tick spacing equal to the row count divided by six and rounded up:
    // 7 rows give 2, 13 give 3, 36 give 6 and 120 give 20. Where that comes to 1, the chart lays
    // the labels out itself. The first month is the current month less the span's months plus one,
    // e.g. 120 − 60 + 1 = 61.
    void TimeAxisBySpanAndMonth_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("backSteps");  // presses of the back arrow from Entire Time
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstMonth");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QList<int>>("labelled");
        QTest::newRow("entire, month 1") << 1 << 0 << 4 << 1 << 1 << 1 << true << QList<int>{1};
        QTest::newRow("entire, month 7") << 7 << 0 << 4 << 7 << 1 << 2 << false << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("entire, month 12") << 12 << 0 << 4 << 12 << 1 << 2 << false << QList<int>{1, 6, 12};
        QTest::newRow("entire, month 13") << 13 << 0 << 4 << 13 << 1 << 3 << false << QList<int>{1, 13};
        QTest::newRow("entire, month 120") << 120 << 0 << 4 << 120 << 1 << 20 << false << QList<int>{1, 60, 120};
        QTest::newRow("1 year, month 12") << 12 << 1 << 1 << 12 << 1 << 2 << false << QList<int>{1, 12};
        QTest::newRow("6 months, month 12") << 12 << 2 << 0 << 6 << 7 << 1 << true << QList<int>{1, 6};
        QTest::newRow("3 years, month 40") << 40 << 1 << 2 << 36 << 5 << 6 << false << QList<int>{1, 7, 13, 19, 25, 31};
        QTest::newRow("5 years, month 120")
            << 120 << 1 << 3 << 60 << 61 << 10 << false << QList<int>{1, 11, 21, 31, 41, 51};
    }
    void TimeAxisBySpanAndMonth() {
        QFETCH(int, month);
        QFETCH(int, backSteps);
        QFETCH(int, span);
        QFETCH(int, rows);
        QFETCH(int, firstMonth);
        QFETCH(int, spacing);
        QFETCH(bool, automatic);
        QFETCH(QList<int>, labelled);
        GraphHostRig rig;
        rig.Game().CurrentMonth = static_cast<int16_t>(month);
        rig.Open();
        // Back steps start from Entire Time and skip spans the game is too short for. At month 40
        // one press gives Three Years, because Five Years would need 60 rows.
        for (int i = 0; i < backSteps; ++i) rig.ClickControl(QStringLiteral("imgChangeMap"));
        // The caption label must show ChartSpanCaption's text for whatever span code the presses
        // reached.
        QCOMPARE(int(rig.Game().ChartSpan), span);
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblChartLength"))->text(),
                 QString::fromUtf8(ChartSpanCaption(span).data()));
        QtChartControl& chart = rig.Chart();
        QCOMPARE(chart.RowCount(), rows);
        QCOMPARE(chart.CategoryLabelSpacing(), spacing);
        QCOMPARE(chart.CategoryTickSpacing(), spacing);
        QCOMPARE(chart.CategoryLabelsAutoLayout(), automatic);
        // GraphRowLabel's third argument asks for the indented form, which the chart uses whenever
        // it is not laying the labels out itself.
        const bool indented = !automatic;
        for (int row : labelled) {
            QCOMPARE(QString::fromStdString(chart.RowLabel(row)),
                     QString::fromStdString(GraphRowLabel(rig.Game(), firstMonth + row - 1, indented)));
        }
        // At Three Years from month 40, row 2 would be month 6, yet it still shows month 2's
        // indented label from the Entire Time redraw.
        if (span == ChartSpanCode::ThreeYears) {
            // Rows between keep the labels an earlier span gave them.
            QCOMPARE(QString::fromStdString(chart.RowLabel(2)),
                     QString::fromStdString(GraphRowLabel(rig.Game(), 2, true)));
            QVERIFY(QString::fromStdString(chart.RowLabel(1)).startsWith(QStringLiteral("  ")));
        }
    }

    // Span codes are 0 six months, 1 one year, 2 three years, 3 five years and 4 Entire Time. A
    // span longer than the months played is skipped. At month 5 even six months is too long, so
    // both arrows stay on 4. At month 12 going back runs 4, 1, 0, 4, 1 and going forward runs 4,
    // 0, 1, 4, 0.
    void SpanArrowsCycle_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<int>>("spans");
        QTest::newRow("month 5 back") << 5 << false << QList<int>{4, 4};
        QTest::newRow("month 5 forward") << 5 << true << QList<int>{4, 4};
        QTest::newRow("month 12 back") << 12 << false << QList<int>{1, 0, 4, 1};
        QTest::newRow("month 12 forward") << 12 << true << QList<int>{0, 1, 4, 0};
        QTest::newRow("month 60 back") << 60 << false << QList<int>{3, 2, 1, 0, 4};
        QTest::newRow("month 60 forward") << 60 << true << QList<int>{0, 1, 2, 3, 4};
    }
    void SpanArrowsCycle() {
        QFETCH(int, month);
        QFETCH(bool, forward);
        QFETCH(QList<int>, spans);
        GraphHostRig rig;
        rig.Game().CurrentMonth = static_cast<int16_t>(month);
        rig.Open();
        for (int expected : spans) {
            rig.ClickControl(forward ? QStringLiteral("imgChangeMap2") : QStringLiteral("imgChangeMap"));
            QCOMPARE(int(rig.Game().ChartSpan), expected);
            // After each press the pressed arrow's up picture is visible again, so the button is
            // not left drawn pressed.
            QVERIFY(!rig.Control(forward ? QStringLiteral("imgChangeMapUp2") : QStringLiteral("imgChangeMapUp"))
                         ->isHidden());
        }
    }

    void LongerSpanThanPlayedFallsBackToEntireTime() {
        GraphHostRig rig;
        rig.Game().CurrentMonth = 40;
        // Opening the screen corrects a span the game cannot fill. At month 40, Five Years falls
        // back to Entire Time with its caption and 40 rows.
        rig.Game().ChartSpan = ChartSpanCode::FiveYears;  // as after loading a shorter game
        rig.Open();
        QCOMPARE(int(rig.Game().ChartSpan), int(ChartSpanCode::EntireTime));
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblChartLength"))->text(), QStringLiteral("Entire Time"));
        QCOMPARE(rig.Chart().RowCount(), 40);
    }

    // Interest Rate is ticked before Cash, yet Cash takes slot 1, because the slots are filled in
    // visiting order on the redraw.
    void SlotsFollowTheVisitingOrder() {
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::Bank);
        rig.ClickBox(ChartGroupCode::Bank, 3);  // Interest Rate first
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 1);  // then Cash
        QCOMPARE(rig.LegendTexts(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Interest Rate")}));
        const GameState& game = rig.Game();
        // CurrentChart[slot][1] holds the group and CurrentChart[slot][2] the item index. Here
        // slot 1 is General item 1 and slot 2 is Bank item 3, and series 3 is excluded because no
        // third slot is filled.
        QCOMPARE(int(game.CurrentChart[1][1]), int(ChartGroupCode::General));
        QCOMPARE(int(game.CurrentChart[1][2]), 1);
        QCOMPARE(int(game.CurrentChart[2][1]), int(ChartGroupCode::Bank));
        QCOMPARE(int(game.CurrentChart[2][2]), 3);
        QVERIFY(!rig.Chart().SeriesExcluded(1));
        QVERIFY(!rig.Chart().SeriesExcluded(2));
        QVERIFY(rig.Chart().SeriesExcluded(3));
        // The drawn point of series 1 at row 1 must equal ChartItemValue for Cash in month 1.
        QCOMPARE(rig.Chart().DataPoint(1, 1), ChartItemValue(game, {ChartGroupCode::General, 1, 0}, 1));
    }

    void OtherProductsStayDrawnAndBoxesFollowTheProduct() {
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::Products);
        GraphScreen& g = rig.Graph();
        // The Products group opens on product 1, Lubricants.
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblWhichProd"))->text(), QStringLiteral("Lubricants"));
        rig.ClickBox(ChartGroupCode::Products, 1);  // Lubricants Price
        // The next-product arrow moves to product 2. Box 1 then shows product 2's clear mark,
        // while the Lubricants price stays drawn.
        rig.ClickControl(QStringLiteral("imgChangeProd2"));
        QCOMPARE(int(rig.Game().ChartProduct), 2);
        QVERIFY(!g.CheckBox(ChartGroupCode::Products, 1)->isChecked());
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Lubricants Price")});
        // Showing the group again starts at product 1 with its ticks.
        rig.ChooseGroup(ChartGroupCode::Products);
        QCOMPARE(int(rig.Game().ChartProduct), 1);
        QVERIFY(g.CheckBox(ChartGroupCode::Products, 1)->isChecked());
        // The product arrows run 1..5 round; back from 1 is 5.
        rig.ClickControl(QStringLiteral("imgChangeProd"));
        QCOMPARE(int(rig.Game().ChartProduct), 5);
        // The county arrows run 1..7; 7 is "All Counties".
        rig.ChooseGroup(ChartGroupCode::LandPlots);
        rig.ClickControl(QStringLiteral("imgChangeProd"));
        // Going back from county 1 wraps to county 7.
        QCOMPARE(int(rig.Game().ChartCounty), 7);
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblWhichProd"))->text(), QStringLiteral("All Counties"));
        rig.ClickControl(QStringLiteral("imgChangeProd2"));
        QCOMPARE(int(rig.Game().ChartCounty), 1);
    }

    void ValueRangeHoldsZero() {
        GraphHostRig rig;
        rig.Open();
        // With nothing drawn, both value axes run from 0 to 0.
        QCOMPARE(rig.Chart().ValueAxisMaximum(1), 0.0);  // nothing drawn: 0 to 0
        QCOMPARE(rig.Chart().ValueAxisMinimum(2), 0.0);
        GameState& game = rig.Game();
        game.Cash[1] = 5000;
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 1);
        // A single Cash value of 5000 gives both axes 0 to 5000, zero being the floor for positive
        // data.
        for (int axis : {1, 2}) {
            QCOMPARE(rig.Chart().ValueAxisMaximum(axis), 5000.0);
            QCOMPARE(rig.Chart().ValueAxisMinimum(axis), 0.0);
        }
        game.Cash[1] = -250;
        rig.ChooseGroup(ChartGroupCode::General);  // the option redraws nothing; the span arrow does
        // The span arrow redraws the chart, and the range becomes −250 to 0, zero now being the
        // ceiling.
        rig.ClickControl(QStringLiteral("imgChangeMap"));
        QCOMPARE(rig.Chart().ValueAxisMaximum(1), 0.0);
        QCOMPARE(rig.Chart().ValueAxisMinimum(1), -250.0);
    }

    void SeventhItemIsRefused() {
        GraphHostRig rig;
        rig.Open();
        GameState& game = rig.Game();
        rig.ChooseGroup(ChartGroupCode::Crude);
        for (int i = 0; i < 6; ++i) rig.ClickBox(ChartGroupCode::Crude, i);
        QCOMPARE(rig.Graph().CountCharts(), 6);
        // The seventh box is unticked again and its mark stays 0, so the refusal leaves the state
        // as it was.
        rig.ClickBox(ChartGroupCode::Crude, 6);
        QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::Crude, 6)->isChecked());
        QCOMPARE(int(game.CrudeCharts[6]), 0);
        QCOMPARE(rig.LegendTexts().size(), 6);
        // One off, another on.
        rig.ClickBox(ChartGroupCode::Crude, 0);
        QCOMPARE(rig.LegendTexts().size(), 5);
        rig.ClickBox(ChartGroupCode::Crude, 8);
        QCOMPARE(rig.LegendTexts().last(), QStringLiteral("Demand for Crude"));
        // Items of counties not shown count toward the six.
        rig.ClickControl(QStringLiteral("imgClearAll"));
        QCOMPARE(rig.Graph().CountCharts(), 0);
        rig.ChooseGroup(ChartGroupCode::LandPlots);
        rig.ClickControl(QStringLiteral("imgChangeProd2"));  // county 2
        // Four land-plot items in county 2 and two in county 5 make six, even though only county
        // 5's boxes are shown. The Bank box is then refused and unticks.
        for (int i = 0; i < 4; ++i) rig.ClickBox(ChartGroupCode::LandPlots, i);
        for (int step = 0; step < 3; ++step) rig.ClickControl(QStringLiteral("imgChangeProd2"));  // county 5
        for (int i = 0; i < 2; ++i) rig.ClickBox(ChartGroupCode::LandPlots, i);
        rig.ChooseGroup(ChartGroupCode::Bank);
        rig.ClickBox(ChartGroupCode::Bank, 0);
        QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::Bank, 0)->isChecked());
        QCOMPARE(rig.Graph().CountCharts(), 6);
    }

    void ClearAllTakesEveryItemOff() {
        GraphHostRig rig;
        rig.Open();
        GameState& game = rig.Game();
        rig.ChooseGroup(ChartGroupCode::Products);
        rig.ClickBox(ChartGroupCode::Products, 0);
        rig.ClickControl(QStringLiteral("imgChangeProd2"));
        // Product 1 item 0, product 2 item 2 and Storage item 1 give three legend rows.
        rig.ClickBox(ChartGroupCode::Products, 2);
        rig.ChooseGroup(ChartGroupCode::Storage);
        rig.ClickBox(ChartGroupCode::Storage, 1);
        QCOMPARE(rig.LegendTexts().size(), 3);
        // A right click only explains.
        HelpLog help(rig.Host());
        rig.ClickControl(QStringLiteral("imgClearAll"), Qt::RightButton);
        QCOMPARE(rig.LegendTexts().size(), 3);
        // The balloon's rect ends at y 233 like every help rect here, and is 38 high for this
        // text.
        QCOMPARE(help.LastRect(), QRectF(8, 195, 473, 38));
        rig.ClickControl(QStringLiteral("imgClearAll"));
        QCOMPARE(rig.LegendTexts(), QStringList());
        QCOMPARE(rig.Graph().CountCharts(), 0);
        // Clear All also takes off product 1's mark, even though product 2 is the one shown.
        QCOMPARE(int(game.ProductCharts[1][0]), 0);
        QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::Storage, 1)->isChecked());
        // The button's up picture is visible again after the click.
        QVERIFY(!rig.Control(QStringLiteral("imgClearAllUp"))->isHidden());
        // With nothing selected it only redraws.
        rig.ClickControl(QStringLiteral("imgClearAll"));
        QCOMPARE(rig.Graph().CountCharts(), 0);
    }

    void AddAndRemoveChartKeepToTheirGroup() {
        GraphHostRig rig;
        rig.Open();
        GraphScreen& g = rig.Graph();
        GameState& game = rig.Game();
        rig.ChooseGroup(ChartGroupCode::LandPlots);  // county 1 shown
        // AddChart takes a group, an item and a county. With county 1 shown, the box ticks at
        // once.
        g.AddChart(ChartGroupCode::LandPlots, 2, 1);
        QVERIFY(g.CheckBox(ChartGroupCode::LandPlots, 2)->isChecked());
        // County 4 is not shown, so only its stored mark changes, to −1, and the box stays clear.
        // The flags that hold back redraws and chart clicks must be off again after the call.
        g.AddChart(ChartGroupCode::LandPlots, 3, 4);
        QVERIFY(!g.CheckBox(ChartGroupCode::LandPlots, 3)->isChecked());
        QCOMPARE(int(game.LandPlotCharts[4][3]), -1);
        QVERIFY(!g.Flags().ChartUpdateSuspended);
        QVERIFY(!g.Flags().SuppressChartClicks);
        // Outside its group: nothing.
        g.AddChart(ChartGroupCode::Bank, 4, 0);
        g.AddChart(ChartGroupCode::Products, 0, 6);
        // None of the three off-group calls, nor the Bank removal after them, changes the count of
        // two land-plot items.
        g.AddChart(9, 0, 0);
        QCOMPARE(g.CountCharts(), 2);
        g.RemoveChart(ChartGroupCode::Bank, 7, 0);
        QCOMPARE(g.CountCharts(), 2);
        // A removal of the county shown unticks its box, whose handler redraws.
        g.RemoveChart(ChartGroupCode::LandPlots, 2, 1);
        QVERIFY(!g.CheckBox(ChartGroupCode::LandPlots, 2)->isChecked());
        // The county 4 item keeps the one legend row that is left.
        QCOMPARE(rig.LegendTexts().size(), 1);
    }

    // Every rect spans x 8 to 481 and ends at y 233. Its top rises in steps of 13, giving heights
    // of 25, 38, 51 and 64, with the taller rects going to the longer texts.
    void HelpBalloons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("box") << QStringLiteral("chkGeneralCharts(2)") << QRectF(8, 195, 473, 38)
                             << QStringLiteral(
                                    "Click this button to display the appropriate item in the graph below.  "
                                    "You can have a maximum of 6 items on the graph.");
        QTest::newRow("option") << QStringLiteral("optChartGroups(3)") << QRectF(8, 182, 473, 51)
                                << QStringLiteral(
                                       "Click on one of these buttons to display the options for each of the "
                                       "specified group.  Each option represents a graph that can be "
                                       "displayed at the bottom of the screen.");
        QTest::newRow("span") << QStringLiteral("lblChartLength") << QRectF(8, 182, 473, 51)
                              << QStringLiteral(
                                     "The current time span of the graph.  Click the green arrows to change "
                                     "the time span.  The different options include Entire Time, 6 Months, "
                                     "1 Year, 3 Years, or 5 Years");
        QTest::newRow("graph set") << QStringLiteral("lblGraphSet") << QRectF(8, 195, 473, 38)
                                   << QStringLiteral(
                                          "Specifies the graph set that is currently displayed.  Click the "
                                          "green arrows to switch between graph sets.");
        QTest::newRow("add") << QStringLiteral("imgAddGS") << QRectF(8, 208, 473, 25)
                             << QStringLiteral("Click this button to store the items on the graph as a new graph set.");
        QTest::newRow("remove") << QStringLiteral("imgRemoveGS") << QRectF(8, 208, 473, 25)
                                << QStringLiteral("Click this button to remove the current graph set.");
        QTest::newRow("clear all") << QStringLiteral("imgClearAll") << QRectF(8, 195, 473, 38)
                                   << QStringLiteral(
                                          "Click this button to clear all of the items that are currently "
                                          "displayed in the graph below.");
        QTest::newRow("enlarge") << QStringLiteral("imgMagChart") << QRectF(8, 208, 473, 25)
                                 << QStringLiteral(
                                        "Click this button to enlarge the graph so that it fills the entire screen.");
        QTest::newRow("chart") << QStringLiteral("MSChart6") << QRectF(8, 169, 473, 64)
                               << QStringLiteral(
                                      "This is the main graph.  All items you have selected above will "
                                      "appear here.  The legend above shows which item corresponds to which "
                                      "color.  Right-click a particular legend item to remove it from the "
                                      "graph, and left-click on an item to highlight it.");
    }
    void HelpBalloons() {
        QFETCH(QString, control);
        QFETCH(QRectF, rect);
        QFETCH(QString, text);
        GraphHostRig rig;
        rig.Open();
        // Net Worth is ticked first, so that a right click acting by mistake would visibly change
        // the boxes, the legend, the stored sets or the magnifier.
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 0);
        HelpLog help(rig.Host());
        // Box 2 of group 0 is read before the right click and compared after it.
        const bool wasTicked = rig.Graph().CheckBox(0, 2)->isChecked();
        rig.ClickControl(control, Qt::RightButton);
        QCOMPARE(help.Count(), 1);
        QCOMPARE(help.LastText(), text);
        QCOMPARE(help.LastRect(), rect);
        // Only the balloon: nothing ticked, cleared, stored or enlarged.
        QCOMPARE(rig.Graph().CheckBox(0, 2)->isChecked(), wasTicked);
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Net Worth")});
        QCOMPARE(int(rig.Game().GraphSetCount), 0);
        QVERIFY(!rig.Graph().Enlarged());
    }

    // The tooltips of the picture buttons, as the window would show them for the widget under the
    // pointer.
    void ToolTips() {
        GraphHostRig rig;
        rig.MakeSets(2, [](int) { return true; });
        rig.Open();
        GraphScreen& g = rig.Graph();
        // The tip is found as Qt finds one: take the widget under the control's centre, then walk
        // up its parents until one has a tooltip. A child without its own tip therefore yields its
        // parent's.
        const auto tipAt = [&](const QString& name) {
            QWidget* control = rig.Control(name);
            QWidget* under = g.childAt(control->mapTo(&g, control->rect().center()));
            while (under != nullptr && under->toolTip().isEmpty()) under = under->parentWidget();
            return under != nullptr ? under->toolTip() : QString();
        };
        const QList<QPair<QString, QString>> normal = {
            {QStringLiteral("imgChangeMap"), QStringLiteral("Previous")},
            {QStringLiteral("imgChangeMap2"), QStringLiteral("Next")},
            {QStringLiteral("imgClearAll"), QStringLiteral("Clear All")},
            {QStringLiteral("imgMagChart"), QStringLiteral("Full Screen Chart")},
            {QStringLiteral("imgChangeGS2"), QStringLiteral("Previous GraphSet")},
            {QStringLiteral("imgChangeGS1"), QStringLiteral("Next GraphSet")},
            {QStringLiteral("imgAddGS"), QStringLiteral("Add GraphSet")},
            {QStringLiteral("imgRemoveGS"), QStringLiteral("Remove GraphSet")},
        };
        for (const auto& [name, tip] : normal) QCOMPARE(tipAt(name), tip);
        // The magnifier's tip follows its state: Normal Chart while enlarged, and Full Screen
        // Chart again after shrinking.
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QCOMPARE(tipAt(QStringLiteral("imgMagChart")), QStringLiteral("Normal Chart"));
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QCOMPARE(tipAt(QStringLiteral("imgMagChart")), QStringLiteral("Full Screen Chart"));
        // The review's arrows.
        QVERIFY(rig.StartReview());
        QVERIFY(g.ReviewMode());
        QCOMPARE(tipAt(QStringLiteral("imgPrevGS")), QStringLiteral("Previous GraphSet"));
        QCOMPARE(tipAt(QStringLiteral("imgNextGS")), QStringLiteral("Next GraphSet"));
    }

    void ProductAndCountyHelpDiffer() {
        GraphHostRig rig;
        rig.Open();
        HelpLog help(rig.Host());
        rig.ChooseGroup(ChartGroupCode::Products);
        // The label's help depends on the group shown. The product text gets a 51-high rect and
        // the county text a 38-high one, both ending at y 233.
        rig.ClickControl(QStringLiteral("lblWhichProd"), Qt::RightButton);
        QCOMPARE(help.LastText(), QStringLiteral("The current product.  Clicking one of the graph options will display "
                                                 "information particular to this product.  Click the green arrows to "
                                                 "switch between the products."));
        QCOMPARE(help.LastRect(), QRectF(8, 182, 473, 51));
        rig.ChooseGroup(ChartGroupCode::LandPlots);
        rig.ClickControl(QStringLiteral("lblWhichProd"), Qt::RightButton);
        QCOMPARE(help.LastText(), QStringLiteral("The current county.  Clicking one of the graph options will display "
                                                 "information particular to this county.  Click the green arrows to "
                                                 "switch between the counties."));
        QCOMPARE(help.LastRect(), QRectF(8, 195, 473, 38));
    }

    void EnlargeAndShrink() {
        GraphHostRig rig;
        rig.Open();
        GraphScreen& g = rig.Graph();
        rig.ChooseGroup(ChartGroupCode::Products);
        // Product 2 is shown before enlarging, so that shrinking can be seen to reset it to
        // product 1.
        rig.ClickControl(QStringLiteral("imgChangeProd2"));
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QVERIFY(g.Enlarged());
        QCOMPARE(rig.ChartPlace(), kChartEnlarged);
        QCOMPARE(rig.Control(QStringLiteral("Image6"))->geometry(), kFrameEnlarged);
        QVERIFY(rig.Control(QStringLiteral("imgMagChartUp"))->isHidden());
        // Enlarging moves the frame and the magnifier. It hides the magnifier's up picture, the
        // group options, the main-menu toggle and the boxes, and shows the legend window.
        QCOMPARE(rig.Control(QStringLiteral("imgMagChart"))->pos(), kMagnifierEnlarged);
        QVERIFY(g.GroupOption(0)->isHidden());
        QVERIFY(rig.Control(QStringLiteral("cmdShowMainMenu(8)"))->isHidden());
        QVERIFY(g.CheckBox(ChartGroupCode::Products, 0)->isHidden());
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        // The span arrows still work above the enlarged chart.
        rig.Game().CurrentMonth = 12;
        rig.ClickControl(QStringLiteral("imgChangeMap"));
        QCOMPARE(int(rig.Game().ChartSpan), int(ChartSpanCode::OneYear));
        // A left click on the chart does nothing; the right one explains.
        HelpLog help(rig.Host());
        rig.ClickControl(QStringLiteral("MSChart6"));
        QCOMPARE(help.Count(), 0);
        // While enlarged, the magnifier's balloon gives the shrink text, and the right click
        // leaves the chart enlarged.
        rig.ClickControl(QStringLiteral("imgMagChart"), Qt::RightButton);
        QCOMPARE(help.LastText(), QStringLiteral("Click this button to shrink the graph down to its normal size."));
        QCOMPARE(help.LastRect(), QRectF(8, 208, 473, 25));
        QVERIFY(g.Enlarged());
        // Shrinking shows product 1 again.
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QVERIFY(!g.Enlarged());
        QCOMPARE(rig.ChartPlace(), kChartNormal);
        QVERIFY(!rig.Control(QStringLiteral("imgMagChartUp"))->isHidden());
        QCOMPARE(rig.Control(QStringLiteral("imgMagChart"))->pos(), kMagnifierNormal);
        QVERIFY(!g.GroupOption(0)->isHidden());
        QVERIFY(g.Legend()->isHidden());
        QCOMPARE(int(rig.Game().ChartProduct), 1);
        QVERIFY(!g.CheckBox(ChartGroupCode::Products, 0)->isHidden());
    }

    // The enlarged chart lies over the main window's legend rows: a release there reaches the chart,
    // which explains on the right button and does nothing at all on the others; the legend window's
    // rows take the legend clicks instead. Enlarged by the magnifier and in the start-of-turn review.
    void EnlargedChartOverTheLegendRows_data() {
        QTest::addColumn<bool>("review");
        QTest::newRow("magnifier") << false;
        QTest::newRow("review") << true;
    }
    void EnlargedChartOverTheLegendRows() {
        QFETCH(bool, review);
        GraphHostRig rig;
        GraphScreen& g = rig.Graph();
        if (review) {
            // For the review, set 1 is given a second item, Cash, so its legend has two rows. The
            // other branch ticks the same two items and enlarges the chart with the magnifier.
            rig.MakeSets(1, [](int) { return true; });
            GraphSetRecord& set = rig.Game().GraphSets[1];
            set.Count = 2;
            set.Items[2][1] = ChartGroupCode::General;
            set.Items[2][2] = 1;
            QVERIFY(rig.StartReview());
            QVERIFY(g.ReviewMode());
        } else {
            rig.Open();
            rig.ChooseGroup(ChartGroupCode::General);
            rig.ClickBox(ChartGroupCode::General, 0);
            rig.ClickBox(ChartGroupCode::General, 1);
            rig.ClickControl(QStringLiteral("imgMagChart"));
            QVERIFY(g.Enlarged());
        }
        QCOMPARE(rig.LegendTexts(), (QStringList{QStringLiteral("Net Worth"), QStringLiteral("Cash")}));
        // Legend label 0 lies inside the enlarged chart's rect and outside the normal one, so a
        // click there lands on the enlarged chart.
        QVERIFY(g.LegendLabel(0)->geometry().intersects(kChartEnlarged));
        QVERIFY(!g.LegendLabel(0)->geometry().intersects(kChartNormal));
        const float widthBefore = rig.Chart().SeriesPenWidth(1);
        QVERIFY(widthBefore != kHighlightPenWidth);
        HelpLog help(rig.Host());
        // Left and middle over row 0's text and row 1's swatch: no highlight, no help, no balloon closed.
        for (QLabel* over : {g.LegendLabel(0), g.LegendSwatch(1)}) {
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
                rig.ClickScreen(over->geometry().center(), button);
                QCOMPARE(rig.Chart().SeriesPenWidth(1), widthBefore);
                QCOMPARE(rig.Chart().SeriesPenWidth(2), widthBefore);
            }
        }
        QCOMPARE(help.Count(), 0);
        QCOMPARE(help.Hidden(), 0);
        // Right: the chart's help, and the item stays.
        rig.ClickScreen(g.LegendLabel(0)->geometry().center(), Qt::RightButton);
        QCOMPARE(help.Count(), 1);
        QCOMPARE(help.LastText(),
                 QStringLiteral("This is the main graph.  All items you have selected above will appear here.  The "
                                "legend above shows which item corresponds to which color.  Right-click a particular "
                                "legend item to remove it from the graph, and left-click on an item to highlight it."));
        QCOMPARE(help.LastRect(), QRectF(8, 169, 473, 64));
        // The right click removes nothing: both items and both legend rows stay.
        QCOMPARE(g.CountCharts(), 2);
        QCOMPARE(rig.LegendTexts().size(), 2);
        // Low on the enlarged chart, where the normal one lies too, the same.
        rig.ClickScreen(QPoint(300, 400), Qt::RightButton);
        QCOMPARE(help.Count(), 2);
        QCOMPARE(g.CountCharts(), 2);
        // The legend window's rows: left highlights series 2, right takes row 0's item off and the
        // window follows with one row.
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        QCOMPARE(g.Legend()->VisibleRows(), 2);
        rig.ClickLegendWindow(1, Qt::LeftButton);
        QCOMPARE(rig.Chart().SeriesPenWidth(2), kHighlightPenWidth);
        rig.ClickLegendWindow(0, Qt::RightButton);
        QCOMPARE(g.CountCharts(), 1);
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Cash")});
        QCOMPARE(g.Legend()->VisibleRows(), 1);
        QCOMPARE(g.Legend()->Text(0)->text(), QStringLiteral("Cash"));
        // 27 is the 10 of the window with no rows plus 17 for its one row.
        QCOMPARE(g.Legend()->height(), 10 + 17);
        // Removing an item neither shrinks the chart nor changes the review state.
        QCOMPARE(rig.ChartPlace(), kChartEnlarged);
        QCOMPARE(g.ReviewMode(), review);
    }

    void LegendWindowHeightsAndRemoval() {
        GraphHostRig rig;
        rig.Open();
        GraphScreen& g = rig.Graph();
        // Measures from the main window's top to just below the legend window.
        // frameGeometry().bottom() is the last pixel row, hence the + 1.
        const auto bottomOffset = [&] {
            return g.Legend()->frameGeometry().bottom() + 1 - rig.Window().frameGeometry().top();
        };
        // No item: no rows.
        rig.ClickControl(QStringLiteral("imgMagChart"));
        // With no item the window is 10 high. Its bottom sits 470 below the main window's top, and
        // its left is 40 in from the main window's left.
        QCOMPARE(g.Legend()->height(), 10);
        QCOMPARE(bottomOffset(), 470);
        QCOMPARE(g.Legend()->frameGeometry().left(), rig.Window().frameGeometry().left() + 40);
        rig.ClickControl(QStringLiteral("imgMagChart"));
        // Six items: six rows.
        rig.ChooseGroup(ChartGroupCode::Refining);
        for (int i = 0; i < 6; ++i) rig.ClickBox(ChartGroupCode::Refining, i);
        rig.ClickControl(QStringLiteral("imgMagChart"));
        // Six rows make 10 + 17·6 = 112. The bottom stays at 470, so the window grows upward.
        QCOMPARE(g.Legend()->height(), 10 + 17 * 6);
        QCOMPARE(bottomOffset(), 470);
        QCOMPARE(g.Legend()->Text(5)->text(), QStringLiteral("Total Refined"));
        // Left clicks make row 2's line wide, then thin again.
        rig.ClickLegendWindow(2, Qt::LeftButton);
        // Row 2 draws series 3.
        QCOMPARE(rig.Chart().SeriesPenWidth(3), kHighlightPenWidth);
        // A right click on the last row removes it; the window shrinks, its bottom and left stay.
        const int left = g.Legend()->frameGeometry().left();
        // Removing the last row shrinks the window by 17, to 10 + 17·5 = 95, while its bottom and
        // left stay put.
        rig.ClickLegendWindow(5, Qt::RightButton);
        QCOMPARE(rig.Graph().CountCharts(), 5);
        QCOMPARE(g.Legend()->height(), 10 + 17 * 5);
        QCOMPARE(bottomOffset(), 470);
        QCOMPARE(g.Legend()->frameGeometry().left(), left);
        // Removing row 0 keeps the highlight on series 3.
        rig.ClickLegendWindow(0, Qt::RightButton);
        QCOMPARE(rig.Chart().SeriesPenWidth(3), kHighlightPenWidth);
        QCOMPARE(g.Legend()->Text(0)->text(), QStringLiteral("Gasoline Refined"));
        // After the rows shift up, a left click on row 2 toggles series 3, the series still
        // highlighted, back to the normal width.
        rig.ClickLegendWindow(2, Qt::LeftButton);
        QCOMPARE(rig.Chart().SeriesPenWidth(3), kNormalPenWidth);
        // The close box destroys the window; the next enlargement makes it again.
        rig.ClickControl(QStringLiteral("imgMagChart"));
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QPointer<LegendWindow> legend = g.Legend();
        legend->close();
        // The window goes through a deferred delete, which runs only when the posted
        // DeferredDelete events are sent. After that the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(legend.isNull());
        // A fresh enlargement builds a new window: a tool window that stays on top, titled Legend.
        rig.ClickControl(QStringLiteral("imgMagChart"));
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        QVERIFY(g.Legend()->windowFlags().testFlag(Qt::Tool));
        QVERIFY(g.Legend()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(g.Legend()->windowTitle(), QStringLiteral("Legend"));
    }

    void MainLegendClicks() {
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 0);
        rig.ClickBox(ChartGroupCode::General, 1);
        // Clicking the swatch of row 1 widens series 2. A right click on row 0's text removes Net
        // Worth and unticks its box.
        rig.ClickControl(QStringLiteral("lblBlkLegend(1)"));
        QCOMPARE(rig.Chart().SeriesPenWidth(2), kHighlightPenWidth);
        rig.ClickControl(QStringLiteral("lblLegend(0)"), Qt::RightButton);
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Cash")});
        QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::General, 0)->isChecked());
    }

    // An item whose figures are beyond what the game's numbers hold (the refining orders of a month a
    // file brought sum past the double range): every way the graph is drawn has the host say so once
    // (its guard) and leaves the graph as it was, the program going on. A box ticked for such an item
    // goes back.
    void FiguresBeyondTheNumbersAreSaidAndLeaveTheGraph() {
        // Item 5 of the refining group is the one whose legend reads Total Refined, as the
        // legend-window test shows.
        constexpr int kTotalRefined = 5;
        QTemporaryDir files;
        const QString saved = files.filePath(QStringLiteral("refining.sav"));
        // Each case has a set-up and an action. The game is copied between the two, so the box
        // case can check that its step left the state unchanged.
        const struct {
            const char* name;
            std::function<void(GraphHostRig&)> before;  // after Cash is drawn and the figures are damaged
            std::function<void(GraphHostRig&)> act;     // the player's step
        } cases[] = {
            {"the box ticked", [](GraphHostRig&) {},
             [](GraphHostRig& rig) {
                 rig.ChooseGroup(ChartGroupCode::Refining);
                 rig.ClickBox(ChartGroupCode::Refining, kTotalRefined);
             }},
            {"the span arrow", [](GraphHostRig& rig) { rig.Game().RefineCharts[kTotalRefined] = kTrue; },
             [](GraphHostRig& rig) { rig.ClickControl(QStringLiteral("imgChangeMap")); }},
            {"the Products option", [](GraphHostRig& rig) { rig.Game().RefineCharts[kTotalRefined] = kTrue; },
             [](GraphHostRig& rig) { rig.ChooseGroup(ChartGroupCode::Products); }},
            {"a graph set browsed to",
             [](GraphHostRig& rig) {
                 // The set is given the refining item, so the next-set arrow draws it.
                 rig.MakeSets(1);
                 rig.Game().GraphSets[1].Items[1][1] = ChartGroupCode::Refining;
                 rig.Game().GraphSets[1].Items[1][2] = kTotalRefined;
             },
             [](GraphHostRig& rig) { rig.ClickControl(QStringLiteral("imgChangeGS1")); }},
            {"a game loaded",
             [&saved](GraphHostRig& rig) {
                 // The mark is saved, so loading the file brings the item back and the load's
                 // redraw meets it.
                 rig.Game().RefineCharts[kTotalRefined] = kTrue;
                 QVERIFY(rig.Save(saved));
             },
             [&saved](GraphHostRig& rig) { QVERIFY(rig.Load(saved)); }},
        };
        const QString said = QStringLiteral("failed ") + QString::fromUtf8(kFiguresNotShown.data());
        for (const auto& c : cases) {
            GraphHostRig rig;
            rig.Open();
            rig.ChooseGroup(ChartGroupCode::General);
            rig.ClickBox(ChartGroupCode::General, 1);
            GameState& game = rig.Game();
            // Two products at 1e308 each sum to 2e308, past the largest double of about 1.8e308,
            // so any total over them overflows.
            for (int p : {ProductCode::Gasoline, ProductCode::Kerosene})
                game.Product(game.CurrentMonth, p).ToRefine = TaggedNumber(1e308);
            c.before(rig);
            // The snapshot is taken after the set-up and before the log is cleared and the action
            // runs.
            const auto before = std::make_unique<GameState>(game);
            rig.Host().Log.clear();
            c.act(rig);
            // Each case must log the message exactly once, open no dialog, leave Cash alone in the
            // legend with General in slot 1, and keep the window visible.
            QVERIFY2(rig.Host().Log.count(said) == 1, c.name);
            QVERIFY2(rig.Dialogs.Requests().isEmpty(), c.name);
            QVERIFY2(rig.LegendTexts() == QStringList{QStringLiteral("Cash")}, c.name);
            QVERIFY2(int(rig.Game().CurrentChart[1][1]) == ChartGroupCode::General, c.name);
            QVERIFY2(rig.Window().isVisible(), c.name);
            // Only the ticked box is left for the step to undo. The box goes back, and the game
            // matches the snapshot item for item.
            if (std::string_view(c.name) == "the box ticked") {
                QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::Refining, kTotalRefined)->isChecked());
                QCOMPARE(gusherton::testing::AllDifferences(*before, rig.Game()), std::vector<std::string>{});
                // The graph goes on: another item is drawn beside Cash.
                rig.ClickBox(ChartGroupCode::Refining, 0);
                QCOMPARE(rig.LegendTexts(),
                         (QStringList{QStringLiteral("Cash"), QStringLiteral("Lubricants Refined")}));
            }
        }
    }
};

QTEST_MAIN(TestGraphScreen)
#include "test_graph_screen.moc"
