// The start-of-turn review of the marked graph sets, reached by advancing the month from the main
// menu: what it shows, its arrows, its Close, and the other ways out.
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support_graph.h"

using namespace gusherton;

namespace {

bool OnlyGraphsShown(MainWindow& w) {
    for (int place = 0; place < kPlaceCount; ++place) {
        if (w.Place(place)->isHidden() != (place != PlaceCode::Graphs)) return false;
    }
    return w.MainMenu()->isHidden();
}

}  // namespace

class TestGraphReview : public QObject {
    Q_OBJECT

private slots:
    void OneMarkedSetHasNoArrows() {
        GraphRig rig;
        rig.MakeSets(3, [](int s) { return s == 2; });
        rig.MenuButton(8);
        GraphScreen& g = rig.Graph();
        QVERIFY(g.ReviewMode());
        QVERIFY(OnlyGraphsShown(rig.Window()));
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        QCOMPARE(Find<QLabel>(&g, QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("S2"));
        QVERIFY(Find(&g, QStringLiteral("imgNextGS"))->isHidden());
        QVERIFY(Find(&g, QStringLiteral("imgPrevGS"))->isHidden());
        QVERIFY(!Find(&g, QStringLiteral("cmdCloseGS"))->isHidden());
        QVERIFY(Find(&g, QStringLiteral("cmdShowMainMenu(8)"))->isHidden());
        QVERIFY(g.GroupOption(0)->isHidden());
        QCOMPARE(rig.ChartPlace(), kChartEnlarged);
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        QCOMPARE(g.Legend()->VisibleRows(), 1);
        QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Home));
    }

    void ArrowsStepThroughMarkedSets_data() {
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("next") << true << QList<int>{5, 2, 5};
        QTest::newRow("previous") << false << QList<int>{5, 2, 5};
    }
    void ArrowsStepThroughMarkedSets() {
        QFETCH(bool, next);
        QFETCH(QList<int>, shown);
        GraphRig rig;
        rig.MakeSets(6, [](int s) { return s == 2 || s == 5; });
        rig.MenuButton(8);
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        QVERIFY(!Find(&rig.Graph(), QStringLiteral("imgNextGS"))->isHidden());
        for (int expected : shown) {
            rig.ClickControl(next ? QStringLiteral("imgNextGS") : QStringLiteral("imgPrevGS"));
            QCOMPARE(int(rig.Game().CurrentGraphSet), expected);
            QCOMPARE(Find<QLabel>(&rig.Graph(), QStringLiteral("TheLabel(139)"))->text(),
                     QStringLiteral("S%1").arg(expected));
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
        GraphRig rig;
        rig.MakeSets(4, [](int s) { return s == 1; });
        rig.OpenGraphs();
        for (int s = 0; s < before; ++s) rig.ClickControl(QStringLiteral("imgChangeGS1"));
        rig.ChooseGroup(ChartGroupCode::Products);
        rig.ClickControl(QStringLiteral("imgChangeProd2"));  // gasoline shown before the turn
        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        // A right click on Close only explains.
        QSignalSpy help(&rig.Window(), &MainWindow::HelpRequested);
        rig.ClickControl(QStringLiteral("cmdCloseGS"), Qt::RightButton);
        QVERIFY(rig.Graph().ReviewMode());
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.last().at(0).toString(),
                 QStringLiteral("Click this button to close the graph set window and return to the main menu."));
        QCOMPARE(help.last().at(1).toRectF(), QRectF(8, 208, 473, 25));
        rig.ClickControl(QStringLiteral("cmdCloseGS"));
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.ReviewMode());
        QCOMPARE(int(rig.Game().CurrentGraphSet), before);
        QCOMPARE(Find<QLabel>(&g, QStringLiteral("lblGraphSet"))->text(), label);
        QCOMPARE(rig.LegendTexts().size(), before == 0 ? 0 : 1);
        // Home, with the main menu, and the whole normal layout.
        QVERIFY(!rig.Window().Place(PlaceCode::Home)->isHidden());
        QVERIFY(!rig.Window().MainMenu()->isHidden());
        QVERIFY(g.isHidden());
        QCOMPARE(rig.ChartPlace(), kChartNormal);
        QVERIFY(!g.GroupOption(0)->isHidden());
        QVERIFY(g.Legend()->isHidden());
        // Products again from Lubricants.
        QCOMPARE(int(rig.Game().ChartProduct), 1);
        QVERIFY(!g.CheckBox(ChartGroupCode::Products, 0)->isHidden());
        QCOMPARE(Find<QLabel>(&g, QStringLiteral("lblWhichProd"))->text(), QStringLiteral("Lubricants"));
    }

    void OpenedOverTheEnlargedView() {
        GraphRig rig;
        rig.MakeSets(1, [](int) { return true; });
        rig.OpenGraphs();
        rig.ClickControl(QStringLiteral("imgMagChart"));
        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        rig.ClickControl(QStringLiteral("cmdCloseGS"));
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.Enlarged());
        QCOMPARE(Find(&g, QStringLiteral("imgMagChart"))->pos(), kMagnifierNormal);
        QVERIFY(!Find(&g, QStringLiteral("imgMagChartUp"))->isHidden());
        QVERIFY(!Find(&g, QStringLiteral("cmdShowMainMenu(8)"))->isHidden());
    }

    // Alt+C: the enlarged graph covers the screen's "&Close", which then holds no letter; in the review
    // the review's own "&Close" is the one shown and takes it.
    void AltCPressesOnlyTheCloseThatShows() {
        GraphRig rig;
        rig.MakeSets(1, [](int) { return true; });
        rig.OpenGraphs();
        rig.ClickControl(QStringLiteral("imgMagChart"));
        QVERIFY(rig.Graph().Enlarged());
        auto* covered = Find<QPushButton>(&rig.Graph(), QStringLiteral("cmdClose(7)"));
        QSignalSpy coveredPressed(covered, &QPushButton::pressed);  // a letter's press shows at once
        QTest::keyClick(rig.Window().windowHandle(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(coveredPressed.size(), 0);
        QVERIFY(rig.Graph().Enlarged());
        QVERIFY(!rig.Graph().isHidden());
        QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Graphs));

        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        QTest::keyClick(rig.Window().windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!rig.Graph().ReviewMode());
        QCOMPARE(coveredPressed.size(), 0);
    }

    void NoMarkedSetOrNoSetReturnAtOnce() {
        for (int sets : {0, 3}) {
            GraphRig rig;
            rig.MakeSets(sets);
            rig.OpenGraphs();
            rig.MenuButton(8);
            QVERIFY(!rig.Graph().ReviewMode());
            QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Graphs));
            QVERIFY(!rig.Graph().isHidden());
        }
        // A review whose marks went away: the arrows search one round and stop on "No GraphSet".
        GraphRig rig;
        rig.MakeSets(3, [](int s) { return s == 3; });
        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        rig.Game().GraphSets[3].ShowAtStart = 0;
        rig.Graph().imgNextGSUp_MouseUp();
        QCOMPARE(int(rig.Game().CurrentGraphSet), 0);
        rig.Graph().imgPrevGSUp_MouseUp();
        QCOMPARE(int(rig.Game().CurrentGraphSet), 0);
    }

    void ALoadDuringTheReviewEndsIt() {
        QTemporaryDir files;
        GraphRig rig;
        rig.MakeSets(2, [](int s) { return s == 2; });
        const QString path = files.filePath(QStringLiteral("review.sav"));
        rig.Dialogs.AnswerFileDialog(path);
        QVERIFY(rig.Window().mnuSave_Click());
        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        rig.Dialogs.AnswerFileDialog(path);
        rig.Window().mnuLoad_Click();
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.ReviewMode());
        QVERIFY(Find(&g, QStringLiteral("cmdCloseGS"))->isHidden());
        QVERIFY(g.Legend()->isHidden());
        QVERIFY(!rig.Window().Place(PlaceCode::Home)->isHidden());
        QCOMPARE(int(rig.Game().GraphSets[2].Count), 1);
        QCOMPARE(QString::fromStdString(rig.Game().GraphSets[2].Name), QStringLiteral("S2"));
    }
};

QTEST_MAIN(TestGraphReview)
#include "test_graph_review.moc"
