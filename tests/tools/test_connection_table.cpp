// The stand-in high-score server's slots as a unit: which connection is closed to make room when every
// slot is taken, step by step, and under a client that keeps opening connections again.
#include <QHash>
#include <QtTest>

#include "highscores/connection_table.h"

using gusherton::scoreserver::ConnectionTable;
using Stage = ConnectionTable::Stage;

namespace {

QString StageName(Stage stage) {
    switch (stage) {
        case Stage::NothingSent: return QStringLiteral("nothing");
        case Stage::HeadBegun: return QStringLiteral("begun");
        case Stage::Answered: return QStringLiteral("answered");
    }
    return {};
}

}  // namespace

class TestConnectionTable : public QObject {
    Q_OBJECT

private slots:
    // A script of steps, "; " between them: "open a", "heard a" (bytes of its head came), "answered a"
    // (its reply has left), "close a", and "room a/nothing" (the connection closed to make room now,
    // and its stage) or "room -" (a slot is free).
    void TheConnectionClosedToMakeRoom_data() {
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<QString>("script");
        QTest::newRow("a slot free: none") << 3 << "open a; open b; room -";
        QTest::newRow("the one open longest of those that sent nothing")
            << 3 << "open a; open b; open c; room a/nothing";
        QTest::newRow("one that sent nothing before any head begun, however quiet")
            << 3 << "open a; heard a; open b; open c; room b/nothing";
        QTest::newRow("bytes move a head to the end of the queue")
            << 3 << "open a; open b; open c; heard a; heard b; heard c; heard a; room b/begun";
        QTest::newRow("the one answered longest ago, before any other")
            << 3 << "open a; open b; open c; heard c; answered c; heard b; answered b; room c/answered";
        QTest::newRow("bytes after the answer leave it answered")
            << 2 << "open a; open b; answered a; heard b; heard a; room a/answered";
        QTest::newRow("a closed connection frees its slot")
            << 2 << "open a; open b; room a/nothing; close a; room -; open c; room b/nothing";
        QTest::newRow("closed twice, or heard when gone: no change")
            << 2 << "open a; close a; close a; heard a; answered a; open b; open c; room b/nothing";
        QTest::newRow("a single slot") << 1 << "open a; room a/nothing; heard a; room a/begun";
    }
    void TheConnectionClosedToMakeRoom() {
        QFETCH(int, slotCount);
        QFETCH(QString, script);
        ConnectionTable table(slotCount);
        QHash<QString, ConnectionTable::Id> ids;
        QHash<ConnectionTable::Id, QString> names;
        for (const QString& step : script.split(QStringLiteral("; "))) {
            const QStringList words = step.split(QLatin1Char(' '));
            QCOMPARE(words.size(), 2);
            const QString& verb = words[0];
            const QString& name = words[1];
            if (verb == QLatin1String("open")) {
                const ConnectionTable::Id id = table.Add();
                QVERIFY2(!names.contains(id), qPrintable(step));
                ids.insert(name, id);
                names.insert(id, name);
            } else if (verb == QLatin1String("heard")) {
                table.Heard(ids.value(name));
            } else if (verb == QLatin1String("answered")) {
                table.Answered(ids.value(name));
            } else if (verb == QLatin1String("close")) {
                table.Remove(ids.value(name));
            } else {
                QCOMPARE(verb, QStringLiteral("room"));
                const std::optional<ConnectionTable::Choice> choice = table.RoomMaker();
                const QString chosen =
                    choice ? names.value(choice->Connection) + QLatin1Char('/') + StageName(choice->At) : "-";
                QVERIFY2(chosen == name, qPrintable(step + QStringLiteral(": ") + chosen));
            }
        }
    }

    // Every slot but one held by connections that a client opens again as soon as one is closed, and
    // one request sent a byte now and then. After every 20 of them, another request comes whole at once
    // and is answered. The slow request keeps its slot as long as the rule allows: always against
    // connections that send nothing; against connections that each send a byte and go quiet, while it
    // sends more often than a slot's worth of them come.
    void AClientOpeningConnectionsAgain_data() {
        QTest::addColumn<bool>("eachSendsAByte");
        QTest::addColumn<int>("slowSendsEvery");  // new connections between the slow request's bytes
        QTest::addColumn<bool>("slowKeepsItsSlot");
        QTest::newRow("sending nothing; the slow request quiet for 1,000") << false << 1000 << true;
        QTest::newRow("a byte each; the slow request quiet for 200") << true << 200 << true;
        QTest::newRow("a byte each; the slow request quiet for 300") << true << 300 << false;
    }
    void AClientOpeningConnectionsAgain() {
        QFETCH(bool, eachSendsAByte);
        QFETCH(int, slowSendsEvery);
        QFETCH(bool, slowKeepsItsSlot);
        constexpr int kSlots = 256;
        constexpr int kOpened = 5000;
        ConnectionTable table(kSlots);
        const ConnectionTable::Id slow = table.Add();
        bool slowOpen = true;
        // Closes the connection the table names, as the server does before it takes a new one.
        const auto makeRoom = [&] {
            const std::optional<ConnectionTable::Choice> choice = table.RoomMaker();
            if (!choice) return;
            if (choice->Connection == slow) slowOpen = false;
            table.Remove(choice->Connection);
        };
        const auto openHostile = [&] {
            makeRoom();
            const ConnectionTable::Id id = table.Add();
            if (eachSendsAByte) table.Heard(id);
        };
        for (int i = 1; i < kSlots; ++i) openHostile();
        QVERIFY(table.Full());
        // The slow request's first bytes.
        table.Heard(slow);
        int answered = 0;
        for (int opened = 1; opened <= kOpened; ++opened) {
            openHostile();
            if (opened % slowSendsEvery == 0) table.Heard(slow);
            if (opened % 20 == 0) {
                makeRoom();
                const ConnectionTable::Id request = table.Add();
                table.Heard(request);
                // Its head is whole: it is answered, and its client closes it.
                QVERIFY(table.Full());
                table.Answered(request);
                table.Remove(request);
                ++answered;
                QVERIFY(!table.Full());
            }
            QVERIFY(table.Open() <= kSlots);
        }
        QCOMPARE(answered, kOpened / 20);
        QCOMPARE(slowOpen, slowKeepsItsSlot);
    }
};

QTEST_MAIN(TestConnectionTable)
#include "test_connection_table.moc"
