// The clock (monotonic milliseconds, 64 bits) and the screen probe: the screen's size, and the
// large-font test measured on the program's own font on desktops of several resolutions.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <iostream>
#include <string>
#include <type_traits>

#include "fakes/fake_services.h"
#include "platform/qt_screen_probe.h"

using namespace gusherton;

namespace {

// Built the same way in the child started by ProbeOnDesktop and in the "program font" row of
// NormalFontsHere, so both measure one font; the size is in fractional points, not pixels.
QFont ProgramFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    return font;
}

// Each early return in ProbeOnDesktop gives a default-built value, so Ok stays false when the
// config cannot be written, the child times out or fails, or its output lacks exactly three
// fields.
struct ProbeResult {
    QString FontSize;
    int Width = 0;
    int Height = 0;
    bool Ok = false;
};

// Runs this program again on an offscreen desktop of the given logical resolution, with the
// toolkit's high-resolution scaling on or off, and reads what the probe measured there.
ProbeResult ProbeOnDesktop(const QString& folder, int dpi, bool scaling) {
    // One config per DPI inside the temporary folder; it describes a single 1280x1024 screen at
    // the requested logical DPI over a base of 96, with device pixel ratio 1.
    const QString config = folder + QStringLiteral("/screen%1.json").arg(dpi);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(
        QStringLiteral(
            R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":%1,"logicalBaseDpi":96,"dpr":1}]})")
            .arg(dpi)
            .toUtf8());
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen plugin reads its screen from this file, so the child needs no real display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), scaling ? QStringLiteral("1") : QStringLiteral("0"));
    // Dropping these inherited settings keeps the parent's environment from overriding the DPI and
    // scaling that the file and the flag set.
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_FONT_DPI"));
    child.setProcessEnvironment(env);
    // Re-runs this same executable; main sees the single "--probe" argument and prints one line
    // instead of running the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
    // Waits at most 20 s; a hang, crash or non-zero exit yields Ok false, which the test checks.
    if (!child.waitForFinished(20000) || child.exitCode() != 0) return {};
    // Expects "size width height" on one line; trimmed drops the newline that std::endl writes.
    const QStringList parts = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (parts.size() != 3) return {};
    return {parts[0], parts[1].toInt(), parts[2].toInt(), true};
}

}  // namespace

class TestClockAndScreen : public QObject {
    Q_OBJECT

private slots:
    // The static_assert fails the build, not the run, if the reading stops being a signed 64-bit
    // value.
    void SteadyClockCountsMillisecondsForwardIn64Bits() {
        static_assert(std::is_same_v<decltype(SteadyClock().MillisecondsSinceStart()), std::int64_t>);
        SteadyClock clock;
        const std::int64_t start = clock.MillisecondsSinceStart();
        QVERIFY(start >= 0 && start < 1000);
        std::int64_t last = start;
        // 10000 back-to-back readings, each compared with the one before, so any step backwards
        // fails.
        for (int i = 0; i < 10000; ++i) {
            const std::int64_t now = clock.MillisecondsSinceStart();
            QVERIFY(now >= last);
            last = now;
        }
        QTest::qWait(30);
        QVERIFY(clock.MillisecondsSinceStart() >= start + 30);
    }

    void FakeClockStepsAndPassesTheThirtyTwoBitLimit() {
        FakeClock clock;
        QCOMPARE(clock.MillisecondsSinceStart(), std::int64_t(0));
        clock.Advance(15);
        QCOMPARE(clock.MillisecondsSinceStart(), std::int64_t(15));
        // 0xFFFFFFFF is 4294967295; two more gives 4294967297 (0x100000001), which a 32-bit
        // counter would have wrapped to 1.
        clock.Set(0xFFFFFFFFll);
        clock.Advance(2);
        QCOMPARE(clock.MillisecondsSinceStart(), std::int64_t(0x100000001ll));  // no wrap at 49.7 days
        // With an automatic step, a loop that waits for the clock ends.
        clock.Set(0);
        // The count of 60 expects each reading to return the value before stepping: readings 0, 5,
        // ..., 295 are 60 values below 300, then 300 ends the loop.
        clock.SetAutoAdvance(5);
        int readings = 0;
        while (clock.MillisecondsSinceStart() < 300) ++readings;
        QCOMPARE(readings, 60);
    }

    void ScreenSizeIsThePrimaryScreens() {
        QtScreenProbe probe;
        const QRect geometry = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(probe.ScreenWidth(), geometry.width());
        QCOMPARE(probe.ScreenHeight(), geometry.height());
        QVERIFY(probe.ScreenWidth() > 0);
    }

    void NormalFontsHere_data() {
        QTest::addColumn<QFont>("font");
        QFont pixels(QStringLiteral("Liberation Sans"));
        pixels.setPixelSize(40);
        QFont big(QStringLiteral("Liberation Sans"));
        big.setPointSize(24);
        QFont small(QStringLiteral("Liberation Sans"));
        small.setPointSizeF(6.5);
        QTest::newRow("program font") << ProgramFont();
        QTest::newRow("application font") << QApplication::font();
        QTest::newRow("font in pixels") << pixels;
        QTest::newRow("a big font is still drawn at its own size") << big;
        QTest::newRow("small font") << small;
    }

    // Each row's font must give kNormalFonts on this desktop and a scale within 0.1 of 1.0, so the
    // font's own size never decides the answer.
    void NormalFontsHere() {
        QFETCH(QFont, font);
        QtScreenProbe probe(font);
        QCOMPARE(probe.GetFontSize(), kNormalFonts);
        QVERIFY(qAbs(probe.FontScale() - 1.0) < 0.1);
    }

    // Scaled, every DPI gives normal fonts; unscaled, 96 and 104 stay normal while 120 and 144 are
    // large. Against the base of 96 that is 1.083 at 104 and 1.25 at 120, so the rows put the
    // cut-off between them.
    void LargeFontsOnlyWhenTextIsDrawnLarger_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("scaling");
        QTest::addColumn<QString>("expected");
        QTest::newRow("96 dpi") << 96 << true << kNormalFonts;
        QTest::newRow("120 dpi, scaled") << 120 << true << kNormalFonts;
        QTest::newRow("144 dpi, scaled") << 144 << true << kNormalFonts;
        QTest::newRow("192 dpi, scaled") << 192 << true << kNormalFonts;
        QTest::newRow("96 dpi, unscaled") << 96 << false << kNormalFonts;
        QTest::newRow("104 dpi, unscaled") << 104 << false << kNormalFonts;
        QTest::newRow("120 dpi, unscaled") << 120 << false << kLargeFonts;
        QTest::newRow("144 dpi, unscaled") << 144 << false << kLargeFonts;
    }

    void LargeFontsOnlyWhenTextIsDrawnLarger() {
        QFETCH(int, dpi);
        QFETCH(bool, scaling);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // With scaling the width is in device-independent pixels: 1280 * 96 / 144 = 853.33 rounds
        // to 853, and at 192 DPI it is 640; unscaled it stays 1280.
        const ProbeResult result = ProbeOnDesktop(dir.path(), dpi, scaling);
        QVERIFY(result.Ok);
        QCOMPARE(result.FontSize, expected);
        // Scaled, the screen measures in device-independent pixels.
        QCOMPARE(result.Width, scaling ? qRound(1280 * 96.0 / dpi) : 1280);
    }

    // The fake reports only what it is set to, with no screen or font involved.
    void FakeProbe() {
        FakeScreenProbe probe;
        probe.SetScreenSize(640, 480);
        probe.SetLargeFonts(true);
        QCOMPARE(probe.ScreenWidth(), 640);
        QCOMPARE(probe.ScreenHeight(), 480);
        QCOMPARE(probe.GetFontSize(), QStringLiteral("8514"));
    }
};

int main(int argc, char** argv) {
    // The child mode builds the application before the probe, since the probe needs a screen and
    // fonts, then exits 0 as ProbeOnDesktop requires.
    if (argc == 2 && std::string(argv[1]) == "--probe") {
        QApplication app(argc, argv);
        QtScreenProbe probe(ProgramFont());
        std::cout << probe.GetFontSize().toStdString() << ' ' << probe.ScreenWidth() << ' ' << probe.ScreenHeight()
                  << std::endl;
        return 0;
    }
    // Test mode: the probe tests need a GUI application for the primary screen and font metrics.
    QApplication app(argc, argv);
    TestClockAndScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_clock_and_screen.moc"
