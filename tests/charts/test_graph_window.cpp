// The graph screen in the whole main window, for what the window around it does: the main menu opens
// it and the turn redraws it, the turn opens the review with the screen alone and its Close goes home,
// Alt+C, File > Load during the review, and the window's message box for figures beyond the game's
// numbers. Run offscreen and on xcb under Xvfb, where the window system's focus and keys take part.
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "charts/chart_series.h"
#include "support_graph.h"

using namespace gusherton;

namespace {

bool OnlyGraphsShown(MainWindow& w) {
    for (int place = 0; place < kPlaceCount; ++place) {
        if (w.Place(place)->isHidden() != (place != PlaceCode::Graphs)) return false;
    }
    return MainMenuOf(w)->isHidden();
}

}  // namespace

class TestGraphWindow : public QObject {
    Q_OBJECT

private slots:
    void MenuOpensGraphsAndTurnRedraws() {
        GraphRig rig;
        rig.Game().ChartProduct = ProductCode::Kerosene;
        rig.OpenGraphs();
        QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Graphs));
        QVERIFY(rig.Graph().isVisible());
        QCOMPARE(int(rig.Game().ChartProduct), int(ProductCode::Lubricants));
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 0);
        QCOMPARE(rig.Chart().RowCount(), 1);
        // Advance Turn from the graph screen (the Toggle button shows the menu over it).
        rig.MenuButton(8);
        QCOMPARE(int(rig.Game().CurrentMonth), 2);
        QCOMPARE(rig.Chart().RowCount(), 2);
        QCOMPARE(rig.Chart().DataPoint(2, 1), ChartItemValue(rig.Game(), {ChartGroupCode::General, 0, 0}, 2));
    }

    void TheTurnOpensTheReviewAloneAndItsCloseGoesHome() {
        GraphRig rig;
        rig.MakeSets(3, [](int s) { return s == 2; });
        rig.MenuButton(8);
        GraphScreen& g = rig.Graph();
        QVERIFY(g.ReviewMode());
        QVERIFY(OnlyGraphsShown(rig.Window()));
        QCOMPARE(int(rig.Game().CurrentGraphSet), 2);
        QCOMPARE(Find<QLabel>(&g, QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("S2"));
        QVERIFY(g.Legend() != nullptr && !g.Legend()->isHidden());
        QCOMPARE(int(rig.Window().CurrentPlace()), int(PlaceCode::Home));
        rig.ClickControl(QStringLiteral("cmdCloseGS"));
        QVERIFY(!g.ReviewMode());
        QVERIFY(!rig.Window().Place(PlaceCode::Home)->isHidden());
        QVERIFY(!MainMenuOf(rig.Window())->isHidden());
        QVERIFY(g.isHidden());
        QVERIFY(g.Legend()->isHidden());
    }

    // Alt+C: the enlarged graph covers the screen's "&Close", which then holds no letter; in the review
    // the review's own "&Close" is the one shown and takes it. The main menu is shown before the graph
    // is enlarged (the enlarged graph hides Toggle Main Menu), so that its Advance Turn opens the
    // review over the enlarged graph.
    void AltCPressesOnlyTheCloseThatShows() {
        GraphRig rig;
        rig.MakeSets(1, [](int) { return true; });
        rig.OpenGraphs();
        rig.ClickControl(QStringLiteral("cmdShowMainMenu(8)"));
        QVERIFY(!MainMenuOf(rig.Window())->isHidden());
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
    }

    void ALoadDuringTheReviewEndsIt() {
        QTemporaryDir files;
        GraphRig rig;
        rig.MakeSets(2, [](int s) { return s == 2; });
        const QString path = files.filePath(QStringLiteral("review.sav"));
        rig.Dialogs.AnswerFileDialog(path);
        MenuEntry(rig.Window(), QStringLiteral("mnuSave"))->trigger();
        QVERIFY(QFile::exists(path));
        rig.MenuButton(8);
        QVERIFY(rig.Graph().ReviewMode());
        rig.Dialogs.AnswerFileDialog(path);
        MenuEntry(rig.Window(), QStringLiteral("mnuLoad"))->trigger();
        GraphScreen& g = rig.Graph();
        QVERIFY(!g.ReviewMode());
        QVERIFY(Find(&g, QStringLiteral("cmdCloseGS"))->isHidden());
        QVERIFY(g.Legend()->isHidden());
        QVERIFY(!rig.Window().Place(PlaceCode::Home)->isHidden());
        QCOMPARE(int(rig.Game().GraphSets[2].Count), 1);
        QCOMPARE(QString::fromStdString(rig.Game().GraphSets[2].Name), QStringLiteral("S2"));
    }

    // An item whose figures are beyond what the game's numbers hold (the refining orders of a month a
    // file brought sum past the double range), ticked or brought by File > Load: the window says so in
    // one message box and the graph stays as it was, the program going on.
    void FiguresBeyondTheNumbersAreSaidInAMessageBox() {
        constexpr int kTotalRefined = 5;
        QTemporaryDir files;
        const QString saved = files.filePath(QStringLiteral("refining.sav"));
        const struct {
            const char* name;
            std::function<void(GraphRig&)> before;  // after Cash is drawn and the figures are damaged
            std::function<void(GraphRig&)> act;     // the player's step
        } cases[] = {
            {"the box ticked", [](GraphRig&) {},
             [](GraphRig& rig) {
                 rig.ChooseGroup(ChartGroupCode::Refining);
                 rig.ClickBox(ChartGroupCode::Refining, kTotalRefined);
             }},
            {"a game loaded",
             [&saved](GraphRig& rig) {
                 rig.Game().RefineCharts[kTotalRefined] = kTrue;
                 rig.Dialogs.AnswerFileDialog(saved);
                 MenuEntry(rig.Window(), QStringLiteral("mnuSave"))->trigger();
                 QVERIFY(QFile::exists(saved));
                 rig.Dialogs.AnswerFileDialog(saved);
             },
             [](GraphRig& rig) { MenuEntry(rig.Window(), QStringLiteral("mnuLoad"))->trigger(); }},
        };
        const QString said = QStringLiteral(
            "The figures could not be worked out: a figure is beyond what the game's numbers can hold (Overflow). The "
            "game is as it was before.");
        for (const auto& c : cases) {
            GraphRig rig;
            rig.OpenGraphs();
            rig.ChooseGroup(ChartGroupCode::General);
            rig.ClickBox(ChartGroupCode::General, 1);
            GameState& game = rig.Game();
            for (int p : {ProductCode::Gasoline, ProductCode::Kerosene})
                game.Product(game.CurrentMonth, p).ToRefine = TaggedNumber(1e308);
            c.before(rig);
            rig.Dialogs.ClearRequests();
            c.act(rig);
            int told = 0;
            for (const FakeDialogs::Request& request : rig.Dialogs.Requests()) {
                if (request.Text.startsWith(QStringLiteral("The figures"))) {
                    QCOMPARE(request.Text, said);
                    QCOMPARE(request.Icon, MsgBoxIcon::Exclamation);
                    ++told;
                }
            }
            QVERIFY2(told == 1, c.name);
            QVERIFY2(rig.LegendTexts() == QStringList{QStringLiteral("Cash")}, c.name);
            QVERIFY2(rig.Window().isVisible(), c.name);
        }
    }
};

QTEST_MAIN(TestGraphWindow)
#include "test_graph_window.moc"
