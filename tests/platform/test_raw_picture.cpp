// Binary PPM pictures read by copying: the header's forms that are taken and refused, a file shorter
// than its pixels, and the bundled start-up pictures read exactly as Qt's own reader reads them.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/data_folder.h"
#include "platform/raw_picture.h"

using namespace gusherton;

// Checks RawPictureSize and ReadRawPicture against hand-built binary PPM files, then the
// RawPicturesAhead cache, then the bundled start-up pictures against QImage's own reader. The two
// functions must agree: a header either gives a valid size and a picture, or no size and a null
// image. Only one RawPicturesAhead is active at a time, exposed through Current; each picture it
// read ahead is handed out once, and every later or unlisted read goes to the file.
class TestRawPicture : public QObject {
    Q_OBJECT

private slots:
    void HeadersAreTakenOrRefused_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("pixelBytes");
        QTest::addColumn<QSize>("size");
        // A 3 by 2 picture needs 3 × 2 × 3 = 18 pixel bytes, which is exactly what this row
        // supplies.
        QTest::newRow("plain") << QByteArray("P6\n3 2\n255\n") << 18 << QSize(3, 2);
        QTest::newRow("blanks and comments")
            << QByteArray("P6 # made by hand\n 3\t2 # two rows\n255 ") << 18 << QSize(3, 2);
        QTest::newRow("more bytes than pixels") << QByteArray("P6\n3 2\n255\n") << 40 << QSize(3, 2);
        // 17 bytes is one fewer than the 18 the pixels need, so the file is refused.
        QTest::newRow("one byte short") << QByteArray("P6\n3 2\n255\n") << 17 << QSize();
        QTest::newRow("text PPM") << QByteArray("P3\n3 2\n255\n") << 18 << QSize();
        // A maximum of 65535 means two bytes per channel (36 bytes here); it is refused even
        // though the data is complete.
        QTest::newRow("16 bits a channel") << QByteArray("P6\n3 2\n65535\n") << 36 << QSize();
        QTest::newRow("a maximum below 255") << QByteArray("P6\n3 2\n15\n") << 18 << QSize();
        QTest::newRow("no width") << QByteArray("P6\n0 2\n255\n") << 0 << QSize();
        // The header has to end with a blank after the maximum; here the file stops right after
        // "255".
        QTest::newRow("no blank after the maximum") << QByteArray("P6\n3 2\n255") << 0 << QSize();
        QTest::newRow("fields run together") << QByteArray("P63 2\n255\n") << 18 << QSize();
        QTest::newRow("a side too long") << QByteArray("P6\n99999999999 2\n255\n") << 18 << QSize();
        QTest::newRow("empty") << QByteArray() << 0 << QSize();
    }
    void HeadersAreTakenOrRefused() {
        QFETCH(QByteArray, header);
        QFETCH(int, pixelBytes);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.ppm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray pixels;
        // The byte i × 13 wraps into a char, which may be signed; the & 0xFF below recovers the
        // unsigned value. For example, i = 10 gives 130, which reads back as 130.
        for (int i = 0; i < pixelBytes; ++i) pixels.append(static_cast<char>(i * 13));
        file.write(header + pixels);
        file.close();
        QCOMPARE(RawPictureSize(path), size);
        const QImage image = ReadRawPicture(path);
        QCOMPARE(image.isNull(), !size.isValid());
        if (!size.isValid()) return;
        QCOMPARE(image.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Pixels are stored row by row as three bytes each: for x = 2, y = 1 and width 3,
                // i = (3 + 2) × 3 = 15.
                const int i = (y * size.width() + x) * 3;
                QCOMPARE(image.pixel(x, y),
                         qRgb(pixels.at(i) & 0xFF, pixels.at(i + 1) & 0xFF, pixels.at(i + 2) & 0xFF));
            }
    }

    void AMissingFileIsNoPicture() {
        QVERIFY(!RawPictureSize(QStringLiteral("/nonexistent/picture.ppm")).isValid());
        QVERIFY(ReadRawPicture(QStringLiteral("/nonexistent/picture.ppm")).isNull());
    }

    // A picture read ahead is handed out once, as the file held it when read; any later read, any
    // other path and any read after the reader is gone go to the file.
    void PicturesReadAheadAreTakenOnceThenReadFromTheirFiles() {
        QTemporaryDir folder;
        // Each file is a 2 by 1 picture with all six bytes set to the same shade; shadeOf reads
        // the red value of the first pixel, or gives -1 for a null image.
        const auto write = [&](const QString& name, char shade) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("P6\n2 1\n255\n") + QByteArray(6, shade));
        };
        const auto shadeOf = [](const QImage& image) { return image.isNull() ? -1 : qRed(image.pixel(0, 0)); };
        write(QStringLiteral("a.ppm"), 10);
        write(QStringLiteral("b.ppm"), 20);
        write(QStringLiteral("c.ppm"), 30);
        const QString a = folder.filePath(QStringLiteral("a.ppm"));
        const QString b = folder.filePath(QStringLiteral("b.ppm"));
        const QString c = folder.filePath(QStringLiteral("c.ppm"));
        {
            RawPicturesAhead ahead({a, b, folder.filePath(QStringLiteral("missing.ppm"))});
            QCOMPARE(RawPicturesAhead::Current(), &ahead);
            {
                RawPicturesAhead second({c});  // one at a time: this one reads nothing
                QCOMPARE(RawPicturesAhead::Current(), &ahead);
                QVERIFY(!second.Take(c));
            }
            QCOMPARE(RawPicturesAhead::Current(), &ahead);
            // a is taken from the read-ahead here, then rewritten, so the next read of a has to
            // come from the file.
            QCOMPARE(shadeOf(ReadRawPicture(a)), 10);
            write(QStringLiteral("a.ppm"), 11);
            write(QStringLiteral("b.ppm"), 21);
            QCOMPARE(shadeOf(ReadRawPicture(a)), 11);  // taken already: read from the file
            QCOMPARE(shadeOf(ReadRawPicture(b)), 20);  // as it was read ahead
            QCOMPARE(shadeOf(ReadRawPicture(c)), 30);  // not read ahead
            // A listed path whose file is missing still reads as no picture.
            QCOMPARE(shadeOf(ReadRawPicture(folder.filePath(QStringLiteral("missing.ppm")))), -1);
            write(QStringLiteral("b.ppm"), 22);
        }
        // Destroying the reader clears Current and drops the untaken b, so the next read sees the
        // file's latest shade, 22.
        QCOMPARE(RawPicturesAhead::Current(), nullptr);
        QCOMPARE(shadeOf(ReadRawPicture(b)), 22);
        // One left untaken is dropped with its reader.
        {
            RawPicturesAhead untaken({a});
            QVERIFY(!untaken.Take(c));  // waits for the worker, which has read a as 11
            write(QStringLiteral("a.ppm"), 12);
        }
        QCOMPARE(RawPicturesAhead::Current(), nullptr);
        // The dropped read-ahead of a (shade 11) is not used; the read sees 12 from the file.
        QCOMPARE(shadeOf(ReadRawPicture(a)), 12);
    }

    void TheStartUpPicturesReadAsQtReadsThem() {
        const QString assets = QStringLiteral(GUSHERTON_SOURCE_DIR "/assets/");
        for (const char* name : {"splashart.ppm", "splashbanner.ppm", "progressframe.ppm"}) {
            const QString path = assets + QLatin1String(name);
            const QImage mine = ReadRawPicture(path);
            QVERIFY2(!mine.isNull(), name);
            QCOMPARE(RawPictureSize(path), mine.size());
            // Both images are converted to RGB32 first, so only their pixels are compared, not the
            // formats each reader chose.
            QCOMPARE(mine.convertToFormat(QImage::Format_RGB32), QImage(path).convertToFormat(QImage::Format_RGB32));
        }
        // The name check accepts an upper-case extension, so the match ignores case.
        QVERIFY(IsRawPictureName(QStringLiteral("splashart.PPM")));
        QVERIFY(!IsRawPictureName(QStringLiteral("splashart.png")));
    }
};

QTEST_MAIN(TestRawPicture)
#include "test_raw_picture.moc"
