// Graph sets on the graph screen, on the small fake host: browsing, adding through the dialog,
// removing with the question, and names and items that survive a save and a load.
#include <QTemporaryDir>
#include <QtTest>

#include "charts/add_graph_set_dialog.h"
#include "graph_host_rig.h"

using namespace gusherton;

// Each slot builds its own GraphHostRig, so no sets, ticks or queued dialog answers carry over
// from one test to the next; Game() is the live GameState that the graph screen reads and writes.
class TestGraphSets : public QObject {
    Q_OBJECT

private slots:
    // A General box is ticked before the arrows are clicked, so this test also shows that, with no
    // sets stored, the arrows neither turn that selection into a set nor put it in the legend.
    void BrowsingWithNoSets() {
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::General);
        rig.ClickBox(ChartGroupCode::General, 0);
        for (const char* arrow : {"imgChangeGS1", "imgChangeGS2"}) {
            rig.ClickControl(QString::fromLatin1(arrow));
            QCOMPARE(int(rig.Game().CurrentGraphSet), 0);
            QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text(), QStringLiteral("No GraphSet"));
            QCOMPARE(rig.LegendTexts(), QStringList());
        }
    }

    // Seven clicks cross the wrap at both ends and go one step past it: forward runs 5, then 0
    // ("No GraphSet"), then 1, and backward starts at 5 from 0, then runs 1, 0, 5.
    void BrowsingFiveSets_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("forward") << true << QList<int>{1, 2, 3, 4, 5, 0, 1};
        QTest::newRow("backward") << false << QList<int>{5, 4, 3, 2, 1, 0, 5};
    }
    void BrowsingFiveSets() {
        QFETCH(bool, forward);
        QFETCH(QList<int>, shown);
        GraphHostRig rig;
        rig.MakeSets(5);
        GameState& game = rig.Game();
        // Set 3 gets a second item, a Bank box of index 3, so its legend has two entries while
        // every other set made by MakeSets has one.
        game.GraphSets[3].Count = 2;
        game.GraphSets[3].Items[2][1] = ChartGroupCode::Bank;
        game.GraphSets[3].Items[2][2] = 3;
        rig.Open();
        for (int expected : shown) {
            rig.ClickControl(forward ? QStringLiteral("imgChangeGS1") : QStringLiteral("imgChangeGS2"));
            QCOMPARE(int(game.CurrentGraphSet), expected);
            const QString label = rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text();
            QCOMPARE(label, expected == 0 ? QStringLiteral("No GraphSet") : QStringLiteral("S%1").arg(expected));
            // Legend size is 0 when "No GraphSet" is shown, 2 for the widened set 3, and 1 for the
            // rest.
            QCOMPARE(rig.LegendTexts().size(), expected == 0 ? 0 : expected == 3 ? 2 : 1);
        }
        // Every set still holds what it held: nothing partial was written while stepping.
        QCOMPARE(int(game.GraphSets[3].Count), 2);
        QCOMPARE(int(game.GraphSets[3].Items[2][1]), int(ChartGroupCode::Bank));
        for (int s : {1, 2, 4, 5}) QCOMPARE(int(game.GraphSets[s].Count), 1);
    }

    // While a set is shown, ticking a box writes into that set, so set 1 grows from one item to
    // two and the new second item is the Bank box.
    void ShownSetFollowsTheSelection() {
        GraphHostRig rig;
        rig.MakeSets(2);
        rig.Open();
        rig.ClickControl(QStringLiteral("imgChangeGS1"));  // set 1: Net Worth
        rig.ChooseGroup(ChartGroupCode::Bank);
        rig.ClickBox(ChartGroupCode::Bank, 0);
        const GraphSetRecord& set = rig.Game().GraphSets[1];
        QCOMPARE(int(set.Count), 2);
        QCOMPARE(int(set.Items[2][1]), int(ChartGroupCode::Bank));
    }

    // Box 2 is ticked before box 0 so that the stored order can be checked against the ticking
    // order.
    void AddingSets() {
        GraphHostRig rig;
        rig.Open();
        GameState& game = rig.Game();
        rig.ChooseGroup(ChartGroupCode::Storage);
        rig.ClickBox(ChartGroupCode::Storage, 2);
        rig.ClickBox(ChartGroupCode::Storage, 0);
        // Called without the second argument, AddSet gives ShowAtStart -1, while the call passing
        // false below gives 0.
        rig.AddSet(QStringLiteral("Storage"));
        QCOMPARE(int(game.GraphSetCount), 1);
        QCOMPARE(QString::fromStdString(game.GraphSets[1].Name), QStringLiteral("Storage"));
        QCOMPARE(int(game.GraphSets[1].ShowAtStart), -1);
        QCOMPARE(int(game.GraphSets[1].Count), 2);
        QCOMPARE(int(game.GraphSets[1].Items[1][2]), 0);  // the chart's order, not the ticking order
        QCOMPARE(int(game.GraphSets[1].Items[2][2]), 2);
        QCOMPARE(int(game.CurrentGraphSet), 0);  // the graph stays on what was shown
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text(), QStringLiteral("No GraphSet"));
        // Cancelled: nothing stored.
        rig.AddSetCancelled();
        // A cancelled dialog leaves the count at 1 and stores no set.
        QCOMPARE(int(game.GraphSetCount), 1);
        // Names: at most 16 characters, what a save file holds, empty allowed.
        rig.AddSet(QStringLiteral("ABCDEFGHIJKLMNOPQRS"), false);
        // A 19-letter name keeps only its first 16 letters.
        QCOMPARE(QString::fromStdString(game.GraphSets[2].Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(int(game.GraphSets[2].ShowAtStart), 0);
        rig.AddSet(QString::fromUtf8("Caf\u00e9 \u20ac\u4e2d"));
        // The typed name has seven characters, well under 16, yet its last one is dropped while é
        // and € are kept, so the stored name is limited by what can be stored and not only by its
        // length.
        QCOMPARE(QString::fromStdString(game.GraphSets[3].Name), QString::fromUtf8("Caf\u00e9 \u20ac"));
        rig.AddSet(QString());
        QCOMPARE(QString::fromStdString(game.GraphSets[4].Name), QString());
        // A tab makes a name unstorable; this is checked on the check function alone, without the
        // dialog.
        QVERIFY(!IsStorableGraphSetName(QStringLiteral("a\tb")));
        // A name is shown as typed, never read as markup.
        const QString markup = QStringLiteral("<b>Bold</b> &lt;");
        rig.AddSet(markup);
        // Five forward clicks from "No GraphSet" reach set 5, the one named with markup.
        for (int s = 0; s < 5; ++s) rig.ClickControl(QStringLiteral("imgChangeGS1"));
        QCOMPARE(int(game.CurrentGraphSet), 5);
        auto* shown = rig.Control<QLabel>(QStringLiteral("lblGraphSet"));
        QCOMPARE(shown->text(), markup);
        // The label must be at least as wide as the raw text with its tags, which holds only if
        // the tags are shown as typed.
        QVERIFY(shown->sizeHint().width() >= QFontMetrics(shown->font()).horizontalAdvance(markup));
        // The longest name, of the widest letters, fits the label.
        rig.AddSet(QStringLiteral("WWWWWWWWWWWWWWWW"));
        // From set 5 one forward click reaches the new set 6.
        rig.ClickControl(QStringLiteral("imgChangeGS1"));
        QCOMPARE(shown->text(), QStringLiteral("WWWWWWWWWWWWWWWW"));
        QVERIFY(QFontMetrics(shown->font()).horizontalAdvance(shown->text()) <= shown->contentsRect().width());
    }

    // 20 is the most sets allowed: the 20th add goes through, and the next click shows a message
    // instead of the dialog.
    void AddAtNineteenAndTwenty() {
        GraphHostRig rig;
        rig.MakeSets(19);
        rig.Open();
        rig.AddSet(QStringLiteral("Twenty"));
        QCOMPARE(int(rig.Game().GraphSetCount), 20);
        QCOMPARE(QString::fromStdString(rig.Game().GraphSets[20].Name), QStringLiteral("Twenty"));
        rig.ClickControl(QStringLiteral("imgAddGS"));  // no dialog: the message
        QCOMPARE(int(rig.Game().GraphSetCount), 20);
        // Exactly one request is recorded, the refusal message, so the refused click raised
        // nothing besides it.
        QCOMPARE(rig.Dialogs.Requests().size(), qsizetype(1));
        QCOMPARE(rig.Dialogs.Requests().last().Text, QStringLiteral("You cannot have more than 20 GraphSets."));
        QCOMPARE(rig.Dialogs.Requests().last().Title, QStringLiteral("Add GraphSet"));
    }

    // Each row gives how many sets MakeSets creates, which set is removed, and the index and label
    // shown afterwards.
    void RemovingSets_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("shownAfter");
        QTest::addColumn<QString>("labelAfter");
        // Removing S2 of five leaves the old S3 at index 2, and it keeps its own name, S3.
        QTest::newRow("2 of 5") << 5 << 2 << 2 << QStringLiteral("S3");
        QTest::newRow("5 of 5") << 5 << 5 << 0 << QStringLiteral("No GraphSet");
        QTest::newRow("the only one") << 1 << 1 << 0 << QStringLiteral("No GraphSet");
    }
    void RemovingSets() {
        QFETCH(int, count);
        QFETCH(int, removed);
        QFETCH(int, shownAfter);
        QFETCH(QString, labelAfter);
        GraphHostRig rig;
        rig.MakeSets(count);
        rig.Open();
        // Starting from 0, the forward arrow clicked `removed` times shows the set to be removed.
        for (int s = 0; s < removed; ++s) rig.ClickControl(QStringLiteral("imgChangeGS1"));
        // No keeps it.
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::No);
        // The answer is queued before the click, because the click asks the question at once.
        rig.ClickControl(QStringLiteral("imgRemoveGS"));
        QCOMPARE(int(rig.Game().GraphSetCount), count);
        QCOMPARE(rig.Dialogs.Requests().last().Text,
                 QStringLiteral("Are you sure you wish to remove the S%1 GraphSet?").arg(removed));
        QCOMPARE(rig.Dialogs.Requests().last().Title, QStringLiteral("Remove GraphSet"));
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        rig.ClickControl(QStringLiteral("imgRemoveGS"));
        QCOMPARE(int(rig.Game().GraphSetCount), count - 1);
        QCOMPARE(int(rig.Game().CurrentGraphSet), shownAfter);
        QCOMPARE(rig.Control<QLabel>(QStringLiteral("lblGraphSet"))->text(), labelAfter);
        // With "No GraphSet" shown the button does nothing.
        if (shownAfter == 0) {
            // Counting requests before and after the click proves that no question was asked.
            const qsizetype asked = rig.Dialogs.Requests().size();
            rig.ClickControl(QStringLiteral("imgRemoveGS"));
            QCOMPARE(rig.Dialogs.Requests().size(), asked);
        }
    }

    void SetsSurviveSaveAndLoad() {
        QTemporaryDir files;
        GraphHostRig rig;
        rig.Open();
        rig.ChooseGroup(ChartGroupCode::Crude);
        // Crude box 1 is the item whose legend text is checked after the load as "Import Price".
        rig.ClickBox(ChartGroupCode::Crude, 1);
        // This name is exactly 16 characters long, so it is stored whole.
        rig.AddSet(QStringLiteral("Sixteen chars ok"));
        rig.AddSet(QString::fromUtf8("Caf\u00e9 \u20ac"));
        rig.AddSet(QString());
        const QString path = files.filePath(QStringLiteral("sets.sav"));
        QVERIFY(rig.Save(path));
        // The copy is taken before set 1 is changed, so it holds what the file holds.
        const GraphSetRecord first = rig.Game().GraphSets[1];
        // Show set 1, change the selection (set 1 follows), then load: the loaded set 1 is the file's.
        rig.Open();
        rig.ClickControl(QStringLiteral("imgChangeGS1"));
        rig.ChooseGroup(ChartGroupCode::Bank);
        rig.ClickBox(ChartGroupCode::Bank, 1);
        // Set 1 now has two items, which makes the comparison after the load meaningful.
        QCOMPARE(int(rig.Game().GraphSets[1].Count), 2);
        QVERIFY(rig.Load(path));
        const GameState& game = rig.Game();
        QCOMPARE(int(game.GraphSetCount), 3);
        QCOMPARE(QString::fromStdString(game.GraphSets[1].Name), QStringLiteral("Sixteen chars ok"));
        QCOMPARE(QString::fromStdString(game.GraphSets[2].Name), QString::fromUtf8("Caf\u00e9 \u20ac"));
        QCOMPARE(QString::fromStdString(game.GraphSets[3].Name), QString());
        // The loaded set 1 equals the saved copy, not the two-item set built just before the load.
        QVERIFY(game.GraphSets[1] == first);
        QCOMPARE(int(game.CurrentGraphSet), 1);
        QVERIFY(rig.Graph().isHidden());
        // Shown again, it keeps its items (the redraw rewrites only rows that carry no meaning), and the
        // boxes tick what the loaded game has selected, not what was ticked before the load.
        rig.Open();
        QCOMPARE(rig.LegendTexts(), QStringList{QStringLiteral("Import Price")});
        // Crude box 1 comes from the loaded game's selection, and Bank box 1, ticked before the
        // load, is not ticked.
        QVERIFY(rig.Graph().CheckBox(ChartGroupCode::Crude, 1)->isChecked());
        QVERIFY(!rig.Graph().CheckBox(ChartGroupCode::Bank, 1)->isChecked());
        QCOMPARE(game.GraphSets[1].Name, first.Name);
        QCOMPARE(int(game.GraphSets[1].Count), 1);
        QCOMPARE(int(game.GraphSets[1].Items[1][1]), int(first.Items[1][1]));
        QCOMPARE(int(game.GraphSets[1].Items[1][2]), int(first.Items[1][2]));
    }
};

QTEST_MAIN(TestGraphSets)
#include "test_graph_sets.moc"
