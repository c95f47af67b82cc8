// The local high-score table on the settings store: placing by whole dollars, the full table, damaged
// entries that are reported once and left alone, the stored count read soundly, a refused write, and
// every character code through a real INI file.
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include "endgame/local_score_table.h"
#include "endgame/score_record.h"
#include "fakes/fake_services.h"
#include "numeric/cp1252.h"
#include "platform/qt_settings_store.h"
#include "state/calendar.h"

using namespace gusherton;

namespace {

// A constant of this file, set up before main like the calendar's own.
const double kToday = OleDateFromCivil(2031, 6, 3);
// The date text expected for kToday, both as the lists' DateLabel after any load and as the date
// that AddLocalScore gives a new entry.
const QString kTodayText = QStringLiteral("June 3, 2031");

// The settings key for slot n: "data0" holds the stored count, and "data1" upward hold the
// entries, best first; Key(3), for example, is "data3".
QString Key(int n) { return QStringLiteral("data%1").arg(n); }

// A table of entries (name, score), best first, preset in the store as the program writes it.
void Preset(FakeSettingsStore& store, const QList<QPair<QString, double>>& entries) {
    // Entry n goes to key n, so entries[0] lands at data1. Every entry carries the same date, so
    // only the scores decide the order.
    for (int n = 1; n <= entries.size(); ++n) {
        store.Preset(Key(n),
                     StoredScoreText(entries[n - 1].second, entries[n - 1].first, QStringLiteral("May 1, 2030")));
    }
    // Preset only seeds the store: tests that load after presetting still find Writes() empty, so
    // Writes() records only what the code under test wrote.
    store.Preset(QStringLiteral("data0"), QString::number(entries.size()));
}

// The local lists are indexed from 1 up to LocalScoreCount, matching the store keys; slot 0 is
// never read here.
QStringList Names(const HighScoreLists& lists) {
    QStringList names;
    for (int n = 1; n <= lists.LocalScoreCount; ++n) names << lists.LocalNames[n];
    return names;
}

// Scores fall by 1000 from count*1000, so no two differ by less than a whole dollar; Numbered(5)
// gives P1 5000, P2 4000 … P5 1000.
QList<QPair<QString, double>> Numbered(int count) {
    QList<QPair<QString, double>> entries;
    for (int n = 1; n <= count; ++n) entries.append({QStringLiteral("P%1").arg(n), 1000.0 * (count + 1 - n)});
    return entries;
}

}  // namespace

class TestLocalScoreTable : public QObject {
    Q_OBJECT

private slots:
    // With no data0 key, the count reads as 0 and nothing is reported. An empty table lets any
    // score qualify, even -1e9.
    void AnEmptyTableTakesTheFirstScoreAtPlacingOne() {
        FakeSettingsStore store;
        FakeDialogs dialogs;
        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        QCOMPARE(lists.LocalScoreCount, int16_t{0});
        QCOMPARE(lists.DisplayCount, int16_t{0});
        QCOMPARE(lists.DateLabel, kTodayText);
        QVERIFY(LocalScoreQualifies(lists, -1e9));

        // The new entry is written before the count. The count "1" is written only after data1
        // holds a valid entry.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("Ann"), 2.5), int16_t{1});
        QCOMPARE(lists.NewScorePlacing, int16_t{1});
        QCOMPARE(store.Writes().size(), 2);
        QCOMPARE(store.Writes()[0].Key, QStringLiteral("data1"));
        QCOMPARE(store.Writes()[1].Key, QStringLiteral("data0"));
        QCOMPARE(store.Writes()[1].Value, QStringLiteral("1"));
        QCOMPARE(lists.DisplayCount, int16_t{0});  // the display lists wait for the reload

        // Only a load fills the display lists. A fresh entry carries today's date and a mark of 0.
        LoadLocalScores(lists, services);
        QCOMPARE(lists.DisplayCount, int16_t{1});
        QCOMPARE(lists.DisplayNames[1], QStringLiteral("Ann"));
        QCOMPARE(lists.DisplayScores[1], 2.5);
        QCOMPARE(lists.DisplayDates[1], kTodayText);
        QCOMPARE(lists.DisplayMarks[1], int16_t{0});
        QVERIFY(dialogs.Requests().isEmpty());
    }

    void PlacingComparesWholeDollars_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("placing");
        QTest::addColumn<QStringList>("order");
        // Both 100.99 and Old's 100.10 count as 100 whole dollars. The tie puts the new score
        // below the old one, even though it has more cents.
        QTest::newRow("same dollars, more cents: below") << 100.99 << 2 << QStringList{"Old", "New", "Low"};
        QTest::newRow("a dollar more: above") << 101.00 << 1 << QStringList{"New", "Old", "Low"};
        QTest::newRow("a tie: below") << 100.10 << 2 << QStringList{"Old", "New", "Low"};
        QTest::newRow("below everything") << -3.0 << 3 << QStringList{"Old", "Low", "New"};
    }
    void PlacingComparesWholeDollars() {
        QFETCH(double, score);
        QFETCH(int, placing);
        QFETCH(QStringList, order);
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, {{QStringLiteral("Old"), 100.10}, {QStringLiteral("Low"), 5}});
        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        // The returned placing is the 1-based slot the new score took; the reload below confirms
        // that the stored order matches it.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("New"), score), int16_t(placing));
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), order);
        // Only the placing uses whole dollars; the cents are stored and read back unchanged.
        QCOMPARE(lists.LocalScores[placing], score);
        // Every entry is rewritten, then the count.
        QCOMPARE(store.Writes().size(), 4);
        // Three entries make data1, data2 and data3 plus data0, so four writes in all, with the
        // count of "3" written last.
        QCOMPARE(store.Writes().last().Value, QStringLiteral("3"));
    }

    // The table holds at most 30 entries; here it is full, and P30 holds the lowest score, 1000.
    void AFullTableDropsItsLastEntry() {
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, Numbered(30));  // P1 30,000 ... P30 1,000
        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        QCOMPARE(lists.LocalScoreCount, int16_t{30});

        // 1001 beats P30's 1000 by a whole dollar, so it takes slot 30. P30 drops out, and no
        // data31 is written.
        QVERIFY(LocalScoreQualifies(lists, 1001.0));
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("New"), 1001.0), int16_t{30});
        LoadLocalScores(lists, services);
        QCOMPARE(lists.LocalScoreCount, int16_t{30});
        QCOMPARE(lists.LocalNames[29], QStringLiteral("P29"));
        QCOMPARE(lists.LocalNames[30], QStringLiteral("New"));
        QCOMPARE(store.GetSetting(QStringLiteral("data0"), {}), QStringLiteral("30"));
        QVERIFY(!store.Contains(Key(31)));

        // Beating the last entry by cents only does not qualify: it would be placed 31st.
        QVERIFY(!LocalScoreQualifies(lists, 1001.99));
        // Against the new last entry at 1001, 1002.0 is a whole dollar more and qualifies, while
        // 1001.99 is the same 1001 dollars and ties below it.
        QVERIFY(LocalScoreQualifies(lists, 1002.0));
        const QStringList before = Names(lists);
        // A score that does not qualify still gets its placing back, here 31, but the stored table
        // stays as it was.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("Cents"), 1001.99), int16_t{31});
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), before);
    }

    void ADamagedEntryIsReportedOnceAndLeftInTheStore_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing key") << QString();
        QTest::newRow("wrong check") << QStringLiteral("code");
        QTest::newRow("fewer than four colons") << QStringLiteral("short");
        QTest::newRow("check beyond 32 bits") << QStringLiteral("wide");
        QTest::newRow("character beyond U+00FF") << QStringLiteral("wide char");
        QTest::newRow("empty text") << QStringLiteral("empty");
    }
    void ADamagedEntryIsReportedOnceAndLeftInTheStore() {
        QFETCH(QString, damage);
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, Numbered(5));
        // The same two-character-per-byte encoding the store uses: each byte becomes its mapped
        // code followed by that code's filler. The damage below is therefore in the fields, not in
        // the encoding.
        const auto encode = [](const std::string& full) {
            std::string stored;
            for (const char ch : full) {
                const uint8_t changed = ScoreCharMapping(static_cast<uint8_t>(ch));
                stored += static_cast<char>(changed);
                stored += static_cast<char>(ScoreFillerCode(changed));
            }
            return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
        };
        // A missing key is made by copying every other entry and the count into a fresh store and
        // swapping it in. As a result, data0 still claims 5 entries.
        const auto damageEntry = [&](int n) {
            QString text = store.GetSetting(Key(n), {});
            if (damage.isEmpty()) {
                FakeSettingsStore copy;  // a store without that key
                for (int k = 1; k <= 5; ++k) {
                    if (k != n) copy.Preset(Key(k), store.GetSetting(Key(k), {}));
                }
                copy.Preset(QStringLiteral("data0"), QStringLiteral("5"));
                store = copy;
                return;
            }
            // Index 2 is the second byte's mapped code, because each byte takes two characters.
            // Toggling its low bit changes that byte, so the entry's check no longer holds.
            if (damage == QLatin1String("code")) text[2] = QChar(text[2].unicode() ^ 1);
            if (damage == QLatin1String("short")) text = encode("500:X:May 1, 2030");
            // The fourth field, 99999999999, is above 4294967295, so it cannot fit in 32 bits.
            if (damage == QLatin1String("wide"))
                text = encode("500:X:May 1, 2030:99999999999:Anywhere, AL:United States");
            // U+20AC lies outside the 1..255 range that a stored character may take.
            if (damage == QLatin1String("wide char")) text[4] = QChar(0x20AC);
            if (damage == QLatin1String("empty")) text.clear();
            store.Preset(Key(n), text);
        };
        // Two entries are damaged, to show that a load reports damage once however many entries
        // are unreadable.
        damageEntry(2);
        damageEntry(4);

        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), (QStringList{"P1", "P3", "P5"}));
        QCOMPARE(lists.DisplayCount, int16_t{3});
        QCOMPARE(lists.DisplayNames[2], QStringLiteral("P3"));
        QCOMPARE(dialogs.Requests().size(), 1);
        const FakeDialogs::Request& message = dialogs.Requests()[0];
        QCOMPARE(message.Title, QStringLiteral("Error Loading Score"));
        QCOMPARE(message.Icon, MsgBoxIcon::Critical);
        QCOMPARE(message.Text, QStringLiteral("One of your scores is invalid.  Contact us at ") + kScoreSupportAddress +
                                   QStringLiteral(" for technical assistance."));
        // The unreadable entries are skipped without being repaired or removed.
        QVERIFY(store.Writes().isEmpty());

        // Each load reports it once again; the next score rewrites the table from the readable entries.
        LoadLocalScores(lists, services);
        QCOMPARE(dialogs.Requests().size(), 2);
        // Among the readable P1 5000, P3 3000 and P5 1000, a score of 3500 goes second. Only four
        // entries are rewritten, so the stored count becomes 4.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("New"), 3500.0), int16_t{2});
        QCOMPARE(store.GetSetting(QStringLiteral("data0"), {}), QStringLiteral("4"));
        dialogs.ClearRequests();
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), (QStringList{"P1", "New", "P3", "P5"}));
        QVERIFY(dialogs.Requests().isEmpty());
    }

    void TheStoredCountIsReadSoundly_data() {
        QTest::addColumn<QString>("data0");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("abc") << QStringLiteral("abc") << 0;
        QTest::newRow("-2") << QStringLiteral("-2") << 0;
        // A fractional count rounds half to even: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("2.5") << QStringLiteral("2.5") << 2;
        QTest::newRow("3.5") << QStringLiteral("3.5") << 4;
        // Counts are capped at the table size of 30, and negative values read as 0.
        QTest::newRow("31") << QStringLiteral("31") << 30;
        QTest::newRow("7 with blanks") << QStringLiteral(" 7 ") << 7;
        QTest::newRow("huge") << QStringLiteral("1e999") << 1;  // its leading number is 1
    }
    void TheStoredCountIsReadSoundly() {
        QFETCH(QString, data0);
        QFETCH(int, count);
        // The parser is checked alone first. The load is then checked over 31 valid entries, so
        // each expected count has entries to read.
        QCOMPARE(StoredScoreCount(data0), int16_t(count));
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, Numbered(31));
        store.Preset(QStringLiteral("data0"), data0);
        HighScoreLists lists;
        LoadLocalScores(lists, LocalScoreServices{store, dialogs, kToday});
        QCOMPARE(lists.LocalScoreCount, int16_t(count));
        // A malformed count is never reported and never rewritten; the load just uses the parsed
        // value.
        QVERIFY(dialogs.Requests().isEmpty());
        QVERIFY(store.Writes().isEmpty());
    }

    void ARefusedWriteIsShownAndClaimsNoPlacing() {
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, Numbered(2));
        // Every write is refused from here on, so the very first entry write fails.
        store.SetFailWrites(true);
        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        // A failed save returns placing 0 rather than the slot the score would have had. Its
        // message uses the Exclamation icon, while a damaged entry on load uses Critical.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("New"), 5000.0), int16_t{0});
        QCOMPARE(lists.NewScorePlacing, int16_t{0});
        QCOMPARE(dialogs.Requests().size(), 1);
        QCOMPARE(dialogs.Requests()[0].Title, QStringLiteral("Error Saving Score"));
        QCOMPARE(dialogs.Requests()[0].Icon, MsgBoxIcon::Exclamation);
        store.SetFailWrites(false);
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), (QStringList{"P1", "P2"}));
    }

    // The new table is written whole or not at all: whichever of its writes the store refuses (the
    // five entries moved down, the new one and the count), the store and the lists stay as they were.
    void ATableTheStoreRefusesPartlyStaysAsItWas_data() {
        QTest::addColumn<int>("failingWrite");
        // Placing a score second among five rewrites data1 through data6 and then data0, which is
        // seven writes. Each row makes a different one of them the first refused.
        for (int k = 1; k <= 7; ++k) QTest::newRow(qPrintable(QStringLiteral("write %1").arg(k))) << k;
    }
    void ATableTheStoreRefusesPartlyStaysAsItWas() {
        QFETCH(int, failingWrite);
        FakeSettingsStore store;
        FakeDialogs dialogs;
        Preset(store, Numbered(5));  // P1 5,000 ... P5 1,000
        QHash<QString, QString> before;
        // The snapshot includes data6, which is absent before the add and must be absent again
        // after it.
        for (int n = 0; n <= 6; ++n) before.insert(Key(n), store.GetSetting(Key(n), QStringLiteral("<absent>")));
        HighScoreLists lists;
        LocalScoreServices services{store, dialogs, kToday};
        LoadLocalScores(lists, services);
        // Writes before number failingWrite succeed, so later rows check that entries already
        // written are put back as they were.
        store.FailWritesFrom(failingWrite);
        // Placed 2nd: entries 2 to 5 move down, so every key of the table changes.
        QCOMPARE(AddLocalScore(lists, services, QStringLiteral("New"), 4500.0), int16_t{0});
        // Each key, including those written before the refusal, holds its old text again, or is
        // absent again.
        for (int n = 0; n <= 6; ++n)
            QCOMPARE(store.GetSetting(Key(n), QStringLiteral("<absent>")), before.value(Key(n)));
        QCOMPARE(Names(lists), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        // The in-memory lists are also untouched: slot 2 still holds P2's 4000.
        QCOMPARE(lists.LocalScores.at(2), 4000.0);
        QCOMPARE(lists.NewScorePlacing, int16_t{0});
        QCOMPARE(dialogs.Requests().size(), 1);
        QCOMPARE(dialogs.Requests()[0].Title, QStringLiteral("Error Saving Score"));
        // The next load finds the old table whole, and reports nothing.
        LoadLocalScores(lists, services);
        QCOMPARE(Names(lists), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        QCOMPARE(dialogs.Requests().size(), 1);
    }

    void EveryCodeComesBackThroughARealIniFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        // A name of every code but the separator (the window never passes a control character, but the
        // table keeps what it is given), and scores of every sign and size.
        std::string bytes;
        // Code 0 is left out, and so is ':', which separates an entry's fields.
        for (int code = 1; code < 256; ++code) {
            if (code != ':') bytes += static_cast<char>(code);
        }
        // The bytes are read as CP1252, so the name carries every character that code page maps
        // from 1 to 255 except the separator.
        const QString everything = QString::fromStdString(Cp1252ToUtf8(bytes));
        const QList<QPair<QString, double>> entries = {
            {everything, 1234567890.12},
            {QStringLiteral("Jos\u00e9 \u20ac\u2122 \u00ff"), 250.5},
            {QStringLiteral("  blanks, commas; \"quotes\" = [Main] \\ "), 0},
            {QString(), -5.25},
        };
        FakeDialogs dialogs;
        {
            // The inner scope destroys the store before the file is opened again, so the read
            // below comes from the file alone.
            QtSettingsStore store(file);
            HighScoreLists lists;
            LocalScoreServices services{store, dialogs, kToday};
            LoadLocalScores(lists, services);
            // The scores fall from 1234567890.12 to 250.5, then 0, then -5.25, so each entry takes
            // the next slot and entry n ends up at key n.
            for (const auto& [name, score] : entries) QVERIFY(AddLocalScore(lists, services, name, score) > 0);
            // Every stored character has a code 1..255, and the store gives each text back whole.
            for (int n = 1; n <= entries.size(); ++n) {
                const QString stored = store.GetSetting(Key(n), {});
                // No stored character is 0 or above 0xFF, whatever the name held.
                for (const QChar ch : stored) QVERIFY(ch.unicode() >= 1 && ch.unicode() <= 0xFF);
            }
        }
        QtSettingsStore reopened(file);
        HighScoreLists lists;
        LoadLocalScores(lists, LocalScoreServices{reopened, dialogs, kToday});
        QVERIFY(dialogs.Requests().isEmpty());
        QCOMPARE(lists.LocalScoreCount, int16_t(entries.size()));
        for (int n = 1; n <= entries.size(); ++n) {
            QCOMPARE(lists.LocalNames[n], entries[n - 1].first);
            // Scores are compared exactly after passing through the file; the whole-dollar rule
            // applies only to placing.
            QCOMPARE(lists.LocalScores[n], entries[n - 1].second);
            QCOMPARE(lists.LocalDates[n], kTodayText);
        }

        // Every one of the 256 stored character codes comes back from the INI file as written.
        QString allCodes;
        // This includes code 0, which no entry produces. data31 lies beyond the 30-entry table, so
        // writing it leaves the loaded lists alone.
        for (int code = 0; code < 256; ++code) allCodes += QChar(code);
        QVERIFY(reopened.SaveSetting(QStringLiteral("data31"), allCodes));
        // A fresh store on the same path reads the value back from the file.
        QCOMPARE(QtSettingsStore(file).GetSetting(QStringLiteral("data31"), {}), allCodes);
    }
};

// The tests run without a GUI application; the dialogs are the fake ones that only record
// requests.
QTEST_GUILESS_MAIN(TestLocalScoreTable)
#include "test_local_score_table.moc"
