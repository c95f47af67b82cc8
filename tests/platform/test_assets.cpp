// The bundled sounds and pictures: present beside the program, in the formats and sizes the screens
// rely on, the ambient loops joining end to start without a click; and the data-folder paths.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "platform/data_folder.h"
#include "platform/sound_player.h"
#include "platform/wav_file.h"

using namespace gusherton;

namespace {

// Reads the whole named file from the data folder and hands its bytes to ParseWav; a file that
// cannot be opened gives nullopt.
std::optional<WavSound> ReadWav(const QString& name) {
    QFile f(DataFilePath(name));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.readAll();
    return ParseWav(
        std::span(reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())));
}

// Decodes the sample bytes as little-endian signed 16-bit values: the low byte comes first, the
// high byte is shifted up by 8, and the cast to int16 restores the sign, so bytes 0x00, 0x80 give
// -32768. An odd trailing byte is dropped.
std::vector<int> Samples16(const WavSound& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i + 1 < s.Samples.size(); i += 2) {
        out.push_back(static_cast<std::int16_t>(s.Samples[i] | (s.Samples[i + 1] << 8)));
    }
    return out;
}

// The sounds whose end must join their start without a click.
const QStringList kLoops = {QStringLiteral("shipyard.wav"), QStringLiteral("fuelloop.wav"),
                            QStringLiteral("fuelbubl.wav"), QStringLiteral("oilpump.wav"), QStringLiteral("bank.wav")};

// Two arrow sets, 1 and 2, each in four looks, give eight names such as "1arup.gif" and
// "2ardnhi.gif".
QStringList ArrowNames() {
    QStringList names;
    for (const char* n : {"1", "2"}) {
        for (const char* look : {"arup", "ardn", "aruphi", "ardnhi"})
            names << QString::fromLatin1(n) + QLatin1String(look) + QStringLiteral(".gif");
    }
    return names;
}

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    // Setting an empty folder through SetDataFolder restores the program's own folder. The test
    // ends that way so later slots find the assets again.
    void DataFolderIsTheProgramsFolderInTheBuildTree() {
        QCOMPARE(DataFolder(), QCoreApplication::applicationDirPath());
        QCOMPARE(DataFilePath(QStringLiteral("bank.wav")),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/bank.wav"));
        QTemporaryDir dir;
        // QTemporaryDir gives a real folder, which is removed when dir goes out of scope.
        SetDataFolder(dir.path());
        QCOMPARE(DataFilePath(QStringLiteral("dat1.dat")), dir.path() + QStringLiteral("/dat1.dat"));
        SetDataFolder(QString());
        QCOMPARE(DataFolder(), QCoreApplication::applicationDirPath());
    }

    // Names with either kind of slash, the dot names, an empty name and a name with a NUL are
    // refused; a blank inside a name is allowed.
    void DataFilePathAcceptsOnlyPlainNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("silence.wav") << true;
        QTest::newRow("with blank") << QStringLiteral("county 1.jpg") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("parent") << QStringLiteral("../etc/passwd") << false;
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("backslash") << QStringLiteral("\\silence.wav") << false;
        QTest::newRow("subfolder") << QStringLiteral("a/b.wav") << false;
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
    }

    // A refused name also yields an empty path, never a path inside the data folder.
    void DataFilePathAcceptsOnlyPlainNames() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(IsPlainFileName(name), accepted);
        QCOMPARE(DataFilePath(name).isEmpty(), !accepted);
    }

    // Every game sound must be mono 16-bit PCM at 22050 Hz and last more than 0 and at most 3000
    // ms, and silence.wav must hold only zero samples.
    void SoundsAreSmallMonoPcm() {
        for (const QString& name : kGameSounds) {
            const auto sound = ReadWav(name);
            QVERIFY2(sound, qPrintable(name));
            QCOMPARE(sound->Channels, 1);
            QCOMPARE(sound->SampleRate, 22050);
            QCOMPARE(sound->BitsPerSample, 16);
            // The duration is bounded on both sides, so an empty sound fails as well as a long
            // one.
            QVERIFY2(sound->DurationMs() > 0 && sound->DurationMs() <= 3000, qPrintable(name));
        }
        const auto silence = ReadWav(QStringLiteral("silence.wav"));
        QVERIFY(silence);
        const std::vector<int> quiet = Samples16(*silence);
        QVERIFY(std::all_of(quiet.begin(), quiet.end(), [](int v) { return v == 0; }));
        QVERIFY(silence->DurationMs() <= 500);  // it is waited for before every spoken turn
        const auto bleep = ReadWav(QStringLiteral("bleep.wav"));
        QVERIFY(bleep);
        QVERIFY(bleep->DurationMs() <= 250);
    }

    void LoopsJoinWithoutAClick() {
        for (const QString& name : kLoops) {
            const auto sound = ReadWav(name);
            QVERIFY2(sound, qPrintable(name));
            const std::vector<int> s = Samples16(*sound);
            // More than 1000 samples keep the 99% index well inside the sorted lists.
            QVERIFY(s.size() > 1000);
            // Across the seam (last sample, then the first again) neither the step from one sample to the
            // next nor the change of that step stands out from what 99% of the loop's own samples do.
            std::vector<int> steps, bends;
            for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
            for (std::size_t i = 2; i < s.size(); ++i) bends.push_back(std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
            std::sort(steps.begin(), steps.end());
            std::sort(bends.begin(), bends.end());
            // Worked: 2000 samples give 1999 steps, and 1999 * 99 / 100 = 1979 picks the 1980th
            // smallest.
            const int typicalStep = steps[steps.size() * 99 / 100];
            const int typicalBend = bends[bends.size() * 99 / 100];
            const std::size_t n = s.size();
            const int seamStep = std::abs(s[0] - s[n - 1]);
            // Two bends span the seam: last-but-one, last, first; and last, first, second. The
            // larger of the two is checked.
            const int seamBend =
                std::max(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), std::abs(s[1] - 2 * s[0] + s[n - 1]));
            QVERIFY2(seamStep <= typicalStep && seamBend <= typicalBend,
                     qPrintable(QStringLiteral("%1: seam step %2 (99%% within %3), bend %4 (99%% within %5)")
                                    .arg(name)
                                    .arg(seamStep)
                                    .arg(typicalStep)
                                    .arg(seamBend)
                                    .arg(typicalBend)));
        }
    }

    void ArrowsAreGifsOfOneSize() {
        for (const QString& name : ArrowNames()) {
            // The format is named, so each file must decode as GIF.
            QImage image(DataFilePath(name), "GIF");
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), QSize(24, 24));
        }
        // Lit and unlit differ, and so do the raised and pressed looks.
        QVERIFY(QImage(DataFilePath(QStringLiteral("1arup.gif"))) !=
                QImage(DataFilePath(QStringLiteral("1aruphi.gif"))));
        QVERIFY(QImage(DataFilePath(QStringLiteral("2arup.gif"))) != QImage(DataFilePath(QStringLiteral("2ardn.gif"))));
    }

    // The menu is 200 wide and 440 high: ten rows 44 apart, the first nine buttons 43 high and the
    // last 44, so 9 × 44 + 44 = 440.
    void MenuPicturesHaveTheMenusSizes() {
        const QImage menu(DataFilePath(QStringLiteral("mainmenu.png")));
        QCOMPARE(menu.size(), QSize(200, 440));
        for (int i = 0; i < 10; ++i) {
            const int height = i == 9 ? 44 : 43;
            for (const char* look : {"", "lit", "down"}) {
                const QString name = QStringLiteral("menubutton%1%2.png").arg(i).arg(QLatin1String(look));
                const QImage image(DataFilePath(name));
                QVERIFY2(!image.isNull(), qPrintable(name));
                QCOMPARE(image.size(), QSize(200, height));
            }
            // Row i of the menu shows button i's normal look.
            const QImage normal =
                QImage(DataFilePath(QStringLiteral("menubutton%1.png").arg(i))).convertToFormat(QImage::Format_RGB32);
            // Both sides are converted to RGB32 so the comparison looks at pixels, not at how each
            // file stores them.
            QCOMPARE(menu.copy(0, 44 * i, 200, height).convertToFormat(QImage::Format_RGB32), normal);
            QVERIFY(normal != QImage(DataFilePath(QStringLiteral("menubutton%1lit.png").arg(i)))
                                  .convertToFormat(QImage::Format_RGB32));
        }
    }

    // The readme is found through the GUSHERTON_SOURCE_DIR environment variable. Every sound and
    // arrow name must appear in it, and the menu buttons are written once, with <i> standing for
    // the number.
    void ReadmeListsEveryAssetAndItsScript() {
        QFile readme(qEnvironmentVariable("GUSHERTON_SOURCE_DIR") + QStringLiteral("/assets/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        QVERIFY(text.contains(QStringLiteral("tools/make_sounds.py")));
        QVERIFY(text.contains(QStringLiteral("tools/make_pictures.py")));
        QStringList names = kGameSounds + ArrowNames();
        names << QStringLiteral("mainmenu.png") << QStringLiteral("menubutton<i>.png")
              << QStringLiteral("menubutton<i>lit.png") << QStringLiteral("menubutton<i>down.png");
        for (const QString& name : names) QVERIFY2(text.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
