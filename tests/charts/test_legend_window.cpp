// The legend window of the enlarged graph as a window among the program's windows: its place beside
// the window it belongs to from its very first showing and its rows after a game is loaded (the graph
// screen on the small fake host), and its going and coming with the main window at the end of the game
// (the whole main window). Run offscreen and on xcb under Xvfb with a window manager, which frames the
// window only once it is shown.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "endgame/end_of_game.h"
#include "graph_host_rig.h"
#include "platform/clock.h"
#include "support_graph.h"

using namespace gusherton;

namespace {

// The texts of the legend window's shown rows, top to bottom.
QStringList LegendWindowTexts(LegendWindow& legend) {
    QStringList texts;
    for (int r = 0; r < 6; ++r) {
        if (!legend.Text(r)->isHidden()) texts << legend.Text(r)->text();
    }
    return texts;
}

void SetItems(GraphSetRecord& set, const std::string& name, std::initializer_list<std::pair<int16_t, int16_t>> items) {
    set = GraphSetRecord{};
    set.Name = name;
    int k = 0;
    for (const auto& [group, item] : items) {
        ++k;
        set.Items[k][1] = group;
        set.Items[k][2] = item;
    }
    set.Count = static_cast<int16_t>(k);
}

// How far the legend window's outer bottom edge lies below the outer top edge of the window it belongs
// to, and its outer left edge right of that window's.
template <typename Rig>
int BottomBelowMainTop(Rig& rig) {
    return rig.Graph().Legend()->frameGeometry().bottom() + 1 - rig.Window().frameGeometry().top();
}
template <typename Rig>
int LeftOfMainLeft(Rig& rig) {
    return rig.Graph().Legend()->frameGeometry().left() - rig.Window().frameGeometry().left();
}

// Whether the legend window stands where it belongs, once the window system has placed and framed it.
template <typename Rig>
bool LegendInPlace(Rig& rig) {
    LegendWindow* legend = rig.Graph().Legend();
    return legend != nullptr && legend->isVisible() && BottomBelowMainTop(rig) == 470 && LeftOfMainLeft(rig) == 40;
}

constexpr int kWindowSystemWait = 30000;

}  // namespace

class TestLegendWindow : public QObject {
    Q_OBJECT

private slots:
    // The first showing in a run already stands the window's frame 470 pixels below the main window's
    // top, whatever frame the window manager gives it; so does the refresh after a removal.
    void FirstPlacementStandsOnItsFrame() {
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::Crude);
        rig.ClickBox(ChartGroupCode::Crude, 1);
        rig.ClickBox(ChartGroupCode::Crude, 2);
        rig.ClickControl(QStringLiteral("imgMagChart"));
        LegendWindow* legend = rig.Graph().Legend();
        QVERIFY(legend != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(legend));
        QVERIFY2(QTest::qWaitFor([&] { return LegendInPlace(rig); }, kWindowSystemWait),
                 qPrintable(QStringLiteral("bottom %1 px below the main window's top, left %2 px right of its left")
                                .arg(BottomBelowMainTop(rig))
                                .arg(LeftOfMainLeft(rig))));
        QCOMPARE(legend->height(), 10 + 17 * 2);
        rig.ClickLegendWindow(1, Qt::RightButton);
        QVERIFY(QTest::qWaitFor([&] { return LegendInPlace(rig) && legend->height() == 10 + 17; }, kWindowSystemWait));
    }

    // A game loaded while the graph is enlarged: the legend window's rows are those of the loaded
    // graph, and a right click on a row removes the item it names.
    void ALoadGivesTheLegendWindowTheLoadedRows() {
        QTemporaryDir files;
        GraphHostRig rig;
        GameState& game = rig.Game();
        // The file's set 1 holds Crude in Stock and Taxes; the game's own set 1 the two crude prices.
        game.GraphSetCount = 1;
        SetItems(game.GraphSets[1], "Stock", {{ChartGroupCode::General, 2}, {ChartGroupCode::General, 4}});
        const QString path = files.filePath(QStringLiteral("stock.sav"));
        QVERIFY(rig.Save(path));
        SetItems(game.GraphSets[1], "Prices", {{ChartGroupCode::Crude, 1}, {ChartGroupCode::Crude, 2}});

        rig.Open();
        rig.ClickControl(QStringLiteral("imgChangeGS1"));
        QCOMPARE(rig.LegendTexts(), (QStringList{QStringLiteral("Import Price"), QStringLiteral("Export Price")}));
        rig.ClickControl(QStringLiteral("imgMagChart"));
        LegendWindow* legend = rig.Graph().Legend();
        QVERIFY(legend != nullptr);
        QCOMPARE(LegendWindowTexts(*legend),
                 (QStringList{QStringLiteral("Import Price"), QStringLiteral("Export Price")}));

        QVERIFY(rig.Load(path));
        rig.Open();
        const QStringList loaded{QStringLiteral("Crude in Stock"), QStringLiteral("Taxes")};
        QCOMPARE(rig.LegendTexts(), loaded);
        QVERIFY(rig.Graph().Enlarged());
        QVERIFY(rig.Graph().Legend() == legend && legend->isVisible());
        QCOMPARE(LegendWindowTexts(*legend), loaded);
        QVERIFY(QTest::qWaitFor([&] { return LegendInPlace(rig); }, kWindowSystemWait));

        // The right click on the row reading "Crude in Stock" takes that item off.
        rig.ClickLegendWindow(0, Qt::RightButton);
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Taxes")});
        QCOMPARE(LegendWindowTexts(*legend), QStringList{QStringLiteral("Taxes")});
        QCOMPARE(int(game.GraphSets[1].Count), 1);
        QCOMPARE(int(game.GraphSets[1].Items[1][2]), 4);
    }

    // At the end of the game the main window gives way to the end-of-game window, and the legend
    // window goes with it; "View Graphs" brings both back with the enlarged graph, and the graph
    // screen's Close hides both again.
    void TheLegendWindowGoesAndComesWithTheMainWindow() {
        GraphRig rig({.EndOfGame = true});
        EndOfGame* end = rig.EndGame();
        QVERIFY(end != nullptr);
        rig.OpenGraphs();
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 0);
        rig.ClickBox(ChartGroupCode::General, 1);
        rig.ClickControl(QStringLiteral("imgMagChart"));
        LegendWindow* legend = rig.Graph().Legend();
        QVERIFY(legend != nullptr && legend->isVisible());

        rig.Window().OpenEndGameWindow();
        EndGameWindow* statistics = end->EndGame();
        QVERIFY(statistics != nullptr && statistics->isVisible());
        QVERIFY(!rig.Window().isVisible());
        QVERIFY(!legend->isVisible());

        auto* viewGraphs = statistics->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(QTest::qWaitForWindowExposed(statistics));
        QTest::mouseClick(statistics->windowHandle(), Qt::LeftButton, {},
                          viewGraphs->mapTo(statistics, viewGraphs->rect().center()));
        QVERIFY(rig.Window().isVisible());
        QVERIFY(rig.Graph().isVisible() && rig.Graph().Enlarged());
        // Back beside the main window once that is on the screen again.
        QVERIFY2(QTest::qWaitFor([&] { return LegendInPlace(rig); }, kWindowSystemWait),
                 qPrintable(QStringLiteral("shown %1, bottom %2 px below the main window's top, left %3 px right")
                                .arg(legend->isVisible())
                                .arg(BottomBelowMainTop(rig))
                                .arg(LeftOfMainLeft(rig))));
        QCOMPARE(LegendWindowTexts(*legend), (QStringList{QStringLiteral("Net Worth"), QStringLiteral("Cash")}));

        // The enlarged graph lies over the screen's Close button: Escape presses it.
        QTest::keyClick(rig.Window().windowHandle(), Qt::Key_Escape);
        QVERIFY(!rig.Window().isVisible());
        QVERIFY(!legend->isVisible());
        QVERIFY(statistics->isVisible());
    }
};

QTEST_MAIN(TestLegendWindow)
#include "test_legend_window.moc"
