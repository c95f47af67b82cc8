// The settings store: texts come back whole, defaults stand in for absent keys, and the real store
// keeps its values in section "Main" of its file across instances.
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "fakes/fake_services.h"
#include "platform/qt_settings_store.h"

using namespace gusherton;

namespace {

// Texts the game stores: high-score records joined by commas and colons, names with 8-bit
// characters, the proxy "host:port", and texts that mean something to an INI file.
const QList<QPair<QString, QString>> kValues = {
    {QStringLiteral("Sound"), QStringLiteral("-1")},
    {QStringLiteral("data1"), QStringLiteral("Jos\u00e9 Pe\u00f1a,$1,234,567.89,June 3, 2031")},
    {QStringLiteral("data2"), QStringLiteral("a:b::c:")},
    {QStringLiteral("data3"), QStringLiteral("\u00c4\u00d6\u00dc\u00df\u00e9\u00ff\u20ac\u2122\u00a9 caf\u00e9")},
    {QStringLiteral("ProxyAddress"), QStringLiteral("proxy.example.net:8080")},
    {QStringLiteral("data4"), QStringLiteral("  leading and trailing blanks  ")},
    {QStringLiteral("data5"), QStringLiteral("\"quoted\" ; # = [Main] \\ back\\slash")},
    {QStringLiteral("data6"), QStringLiteral("")},
    {QStringLiteral("data7"), QStringLiteral(",")},
    {QStringLiteral("data8"), QStringLiteral("line one\nline two")},
    {QStringLiteral("data9"), QStringLiteral("@Variant(not one)")},
};

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void RoundTripsEveryText_data() {
        QTest::addColumn<bool>("real");
        QTest::newRow("QtSettingsStore") << true;
        QTest::newRow("FakeSettingsStore") << false;
    }

    void RoundTripsEveryText() {
        QFETCH(bool, real);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::unique_ptr<SettingsStore> store;
        if (real) {
            store = std::make_unique<QtSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        } else {
            store = std::make_unique<FakeSettingsStore>();
        }
        for (const auto& [key, value] : kValues) QVERIFY(store->SaveSetting(key, value));
        for (const auto& [key, value] : kValues) QCOMPARE(store->GetSetting(key, QStringLiteral("absent")), value);
        QCOMPARE(store->GetSetting(QStringLiteral("Voices"), QStringLiteral("0")), QStringLiteral("0"));
        // An empty stored text is a value, not an absent key.
        QCOMPARE(store->GetSetting(QStringLiteral("data6"), QStringLiteral("x")), QString());
        // A new value replaces the old.
        QVERIFY(store->SaveSetting(QStringLiteral("Sound"), QStringLiteral("0")));
        QCOMPARE(store->GetSetting(QStringLiteral("Sound"), QStringLiteral("-1")), QStringLiteral("0"));
    }

    void KeepsValuesInSectionMainAcrossInstances() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        {
            QtSettingsStore store(path);
            for (const auto& [key, value] : kValues) QVERIFY(store.SaveSetting(key, value));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.startsWith("[Main]"), text.constData());
        QVERIFY(!text.contains("[General]"));

        QtSettingsStore again(path);
        for (const auto& [key, value] : kValues) QCOMPARE(again.GetSetting(key, QStringLiteral("absent")), value);
    }

    void ReadsTextsAnotherProgramWroteUnquoted() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Main]\nInetNames1=Smith,John\nProxy=-1\n");
        file.close();
        QtSettingsStore store(path);
        QCOMPARE(store.GetSetting(QStringLiteral("InetNames1"), QString()), QStringLiteral("Smith,John"));
        QCOMPARE(store.GetSetting(QStringLiteral("Proxy"), QStringLiteral("0")), QStringLiteral("-1"));
    }

    void RefusesKeysThatWouldLeaveTheSection() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QtSettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(!store.SaveSetting(QStringLiteral("../General/x"), QStringLiteral("1")));
        QVERIFY(!store.SaveSetting(QString(), QStringLiteral("1")));
        QCOMPARE(store.GetSetting(QStringLiteral("../General/x"), QStringLiteral("d")), QStringLiteral("d"));
    }

    void UserStoreLivesInTheConfigurationFolder() {
        QtSettingsStore store;
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QCOMPARE(store.FileName(), config + QStringLiteral("/Gusherton/Gusherton.ini"));
    }

    // A batch is stored whole, or not at all.
    void ABatchIsStoredWholeOrNotAtAll() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QList<SettingValue> batch;
        for (const auto& [key, value] : kValues) batch.append({key, value});
        {
            QtSettingsStore store(path);
            QVERIFY(store.SaveSettings(batch));
            for (const auto& [key, value] : kValues) QCOMPARE(store.GetSetting(key, QStringLiteral("absent")), value);
            // A key that would leave the section refuses the whole batch.
            QVERIFY(!store.SaveSettings({{QStringLiteral("Sound"), QStringLiteral("0")},
                                         {QStringLiteral("../General/x"), QStringLiteral("1")}}));
            QCOMPARE(store.GetSetting(QStringLiteral("Sound"), QString()), QStringLiteral("-1"));
        }
        QtSettingsStore again(path);
        for (const auto& [key, value] : kValues) QCOMPARE(again.GetSetting(key, QStringLiteral("absent")), value);

        // A file that cannot be written (its folder is a plain file): the batch is refused and what is
        // read afterwards is what was there before.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QtSettingsStore unwritable(dir.filePath(QStringLiteral("plain/settings.ini")));
        QVERIFY(!unwritable.SaveSettings(batch));
        for (const auto& [key, value] : kValues)
            QCOMPARE(unwritable.GetSetting(key, QStringLiteral("absent")), QStringLiteral("absent"));
    }

    // A single setting the file refuses is refused, but the store holds it for the rest of the run, so
    // the choice made holds until the program ends (the refused Sound and Internet setup say so).
    void ARefusedSettingHoldsForTheRun() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = dir.filePath(QStringLiteral("plain/settings.ini"));
        {
            QtSettingsStore store(path);
            QVERIFY(!store.SaveSetting(QStringLiteral("Proxy"), QStringLiteral("-1")));
            QCOMPARE(store.GetSetting(QStringLiteral("Proxy"), QStringLiteral("0")), QStringLiteral("-1"));
        }
        QtSettingsStore next(path);
        QCOMPARE(next.GetSetting(QStringLiteral("Proxy"), QStringLiteral("0")), QStringLiteral("0"));
    }

    void FakeRecordsWritesAndCanFail() {
        FakeSettingsStore store;
        store.Preset(QStringLiteral("Voices"), QStringLiteral("1"));
        QVERIFY(store.Writes().isEmpty());
        QVERIFY(store.SaveSetting(QStringLiteral("Sound"), QStringLiteral("0")));
        QCOMPARE(store.Writes().size(), 1);
        QCOMPARE(store.Writes().front().Key, QStringLiteral("Sound"));
        store.SetFailWrites(true);
        QVERIFY(!store.SaveSetting(QStringLiteral("Sound"), QStringLiteral("-1")));
        QCOMPARE(store.GetSetting(QStringLiteral("Sound"), QString()), QStringLiteral("0"));
        QCOMPARE(store.GetSetting(QStringLiteral("Voices"), QStringLiteral("0")), QStringLiteral("1"));
        store.SetFailWrites(false);

        // From the k-th write on every write fails; a batch reaching it stores none of its keys.
        const int syncs = store.Syncs();
        store.FailWritesFrom(3);
        QVERIFY(store.SaveSetting(QStringLiteral("a"), QStringLiteral("1")));
        QVERIFY(!store.SaveSettings(
            {{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("c"), QStringLiteral("3")}}));
        QVERIFY(!store.Contains(QStringLiteral("b")) && !store.Contains(QStringLiteral("c")));
        QVERIFY(!store.SaveSetting(QStringLiteral("d"), QStringLiteral("4")));
        QCOMPARE(store.Syncs(), syncs + 1);
        FakeSettingsStore batches;
        QVERIFY(batches.SaveSettings(
            {{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("c"), QStringLiteral("3")}}));
        QCOMPARE(batches.Syncs(), 1);
        QCOMPARE(batches.Writes().size(), 2);
        QCOMPARE(batches.GetSetting(QStringLiteral("c"), QString()), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
