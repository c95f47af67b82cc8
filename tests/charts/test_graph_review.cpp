// The start-of-turn review of the marked graph sets on the small fake host, opened as the turn opens
// it: what it shows, its arrows, its Close, and a load while it is open. (The turn's opening of it, its
// keys and the main window around it: test_graph_window.cpp.)
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "graph_host_rig.h"

using namespace gusherton;

// Each slot builds its own rig, so sets, marks and the host log start fresh. StartReview opens the
// screen the way a turn does, and it must return true before the review's state is checked.
class TestGraphReview : public QObject {
    Q_OBJECT

private slots:
    void OneMarkedSetHasNoArrows() {
        GraphHostRig rig;
        // Three sets are made with only set 2 marked, so the review goes straight to it. The host
        // is asked to show the graphs place alone, and with one marked set the arrows have nowhere
        // to go.
        rig.MakeSets(3, [](int s) { return s == 2; });
        QVERIFY(rig.StartReview());
        GraphScreen& g = rig.Graph();
        QVERIFY(g.ReviewMode());
        QVERIFY(rig.Host().Log.contains(QStringLiteral("alone %1").arg(PlaceCode::Graphs)));
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("S2"));
        QVERIFY(rig.Control(QStringLiteral("imgNextGS"))->isHidden());
        QVERIFY(rig.Control(QStringLiteral("imgPrevGS"))->isHidden());
        QVERIFY(!rig.Control(QStringLiteral("cmdCloseGS"))->isHidden());
        // In the review the main-menu toggle and the group options are hidden while Close stays,
        // so no selection can be changed.
        QVERIFY(rig.Control(QStringLiteral("cmdShowMainMenu(8)"))->isHidden());
        QVERIFY(g.GroupOption(0)->isHidden());
        // The chart sits in the enlarged place, and the legend window shows one row for the one
        // item of set 2.
        QCOMPARE(rig.ChartPlace(), kChartEnlarged);
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        QCOMPARE(g.Legend()->VisibleRows(), 1);
        // The magnifier stays as it was: the review is not the enlarged view.
        QVERIFY(!g.Enlarged());
    }

    void ArrowsStepThroughMarkedSets_data() {
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("shown");
        // With sets 2 and 5 marked out of six, either arrow alternates between them. From set 2
        // the first press gives 5, then 2, then 5, skipping the unmarked sets in both directions.
        QTest::newRow("next") << true << QList<int>{5, 2, 5};
        QTest::newRow("previous") << false << QList<int>{5, 2, 5};
    }
    void ArrowsStepThroughMarkedSets() {
        QFETCH(bool, next);
        QFETCH(QList<int>, shown);
        GraphHostRig rig;
        rig.MakeSets(6, [](int s) { return s == 2 || s == 5; });
        QVERIFY(rig.StartReview());
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        QVERIFY(!rig.Control(QStringLiteral("imgNextGS"))->isHidden());
        for (int expected : shown) {
            rig.ClickControl(next ? QStringLiteral("imgNextGS") : QStringLiteral("imgPrevGS"));
            QCOMPARE(int(rig.Game().CurrentGraphSet), expected);
            QCOMPARE(rig.Control<QLabel>(QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("S%1").arg(expected));
            // After each step the legend window's first row must read the same as the main
            // screen's first legend label, so both legends follow the set shown.
            QCOMPARE(rig.Graph().Legend()->Text(0)->text(), rig.Graph().LegendLabel(0)->text());
        }
    }

    void CloseReturnsToTheSetOfBefore_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("label");
        QTest::newRow("No GraphSet") << 0 << QStringLiteral("No GraphSet");
        QTest::newRow("set 3") << 3 << QStringLiteral("S3");
    }
    void CloseReturnsToTheSetOfBefore() {
        QFETCH(int, before);
        QFETCH(QString, label);
        GraphHostRig rig;
        rig.MakeSets(4, [](int s) { return s == 1; });
        rig.Open();
        // From No GraphSet each press of the next-set arrow moves one set on, so `before` presses
        // leave set `before` shown and zero presses keep No GraphSet.
        for (int s = 0; s < before; ++s) rig.ClickControl(QStringLiteral("imgChangeGS1"));
        rig.ChooseGroup(ChartGroupCode::Products);
        rig.ClickControl(QStringLiteral("imgChangeProd2"));  // gasoline shown before the turn
        QVERIFY(rig.StartReview());
        QVERIFY(rig.Graph().ReviewMode());
        // A right click on Close only explains.
        HelpLog help(rig.Host());
        // The right click must leave the review open and put up exactly one balloon carrying the
        // Close text.
        rig.ClickControl(QStringLiteral("cmdCloseGS"), Qt::RightButton);
        QVERIFY(rig.Graph().ReviewMode());
        QCOMPARE(help.Count(), 1);
        QCOMPARE(help.LastText(),
                 QStringLiteral("Click this button to close the graph set window and return to the main menu."));
        QCOMPARE(help.LastRect(), QRectF(8, 208, 473, 25));
        rig.Host().Log.clear();
        // The left click ends the review. The set and its label go back to what was shown before
        // the review, and the legend has a row only if a set was shown.
        rig.ClickControl(QStringLiteral("cmdCloseGS"));
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.ReviewMode());
        QCOMPARE(int(rig.Game().CurrentGraphSet), before);
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text(), label);
        QCOMPARE(rig.LegendTexts().size(), before == 0 ? 0 : 1);
        // Home, with the main menu, and the whole normal layout.
        QCOMPARE(rig.Host().Log.mid(0, 2), (QStringList{QStringLiteral("hide help"), QStringLiteral("home")}));
        QVERIFY(g.isHidden());
        QCOMPARE(rig.ChartPlace(), kChartNormal);
        QVERIFY(!g.GroupOption(0)->isHidden());
        QVERIFY(g.Legend()->isHidden());
        QVERIFY(rig.Control(QStringLiteral("cmdCloseGS"))->isHidden());
        QVERIFY(rig.Control(QStringLiteral("TheLabel(139)"))->isHidden());
        // Products again from Lubricants.
        QCOMPARE(int(rig.Game().ChartProduct), 1);
        QVERIFY(!g.CheckBox(ChartGroupCode::Products, 0)->isHidden());
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblWhichProd"))->text(), QStringLiteral("Lubricants"));
    }

    void OpenedOverTheEnlargedView() {
        GraphHostRig rig;
        // A review started while the magnifier has enlarged the chart keeps it enlarged. Close
        // then shrinks it, puts the magnifier back in its normal place with its up picture, and
        // shows the main-menu toggle again.
        rig.MakeSets(1, [](int) { return true; });
        rig.Open();
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QVERIFY(rig.StartReview());
        QVERIFY(rig.Graph().ReviewMode());
        QVERIFY(rig.Graph().Enlarged());
        rig.ClickControl(QStringLiteral("cmdCloseGS"));
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.Enlarged());
        QCOMPARE(rig.Control(QStringLiteral("imgMagChart"))->pos(), kMagnifierNormal);
        QVERIFY(!rig.Control(QStringLiteral("imgMagChartUp"))->isHidden());
        QVERIFY(!rig.Control(QStringLiteral("cmdShowMainMenu(8)"))->isHidden());
    }

    // A review whose marks went away: the arrows search one round and stop on "No GraphSet".
    void ArrowsWithoutAMarkedSetStopOnNoGraphSet() {
        GraphHostRig rig;
        rig.MakeSets(3, [](int s) { return s >= 2; });
        QVERIFY(rig.StartReview());
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        // Both marks are taken off after the review has reached set 2, so neither arrow finds a
        // marked set. Each lands on set 0, No GraphSet, and the review stays open.
        for (int s : {2, 3}) rig.Game().GraphSets[s].ShowAtStart = 0;
        rig.ClickControl(QStringLiteral("imgNextGS"));
        QCOMPARE(int(rig.Game().CurrentGraphSet), 0);
        rig.ClickControl(QStringLiteral("imgPrevGS"));
        QCOMPARE(int(rig.Game().CurrentGraphSet), 0);
        QVERIFY(rig.Graph().ReviewMode());
    }

    void ALoadDuringTheReviewEndsIt() {
        QTemporaryDir files;
        GraphHostRig rig;
        rig.MakeSets(2, [](int s) { return s == 2; });
        const QString path = files.filePath(QStringLiteral("review.sav"));
        // The save is made before the review starts, so loading it ends the review: Close and the
        // legend window are hidden and the host goes home. The loaded set 2 keeps its one item and
        // its name.
        QVERIFY(rig.Save(path));
        QVERIFY(rig.StartReview());
        rig.Host().Log.clear();
        QVERIFY(rig.Load(path));
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.ReviewMode());
        QVERIFY(rig.Control(QStringLiteral("cmdCloseGS"))->isHidden());
        QVERIFY(g.Legend()->isHidden());
        QVERIFY(rig.Host().Log.contains(QStringLiteral("home")));
        QCOMPARE(int(rig.Game().GraphSets[2].Count), 1);
        QCOMPARE(QString::fromStdString(rig.Game().GraphSets[2].Name), QStringLiteral("S2"));
    }
};

QTEST_MAIN(TestGraphReview)
#include "test_graph_review.moc"
