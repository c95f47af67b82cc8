// The pictures of the main menu, the warning arrows and the screens' frames: which files count as
// pictures when set (by their first bytes for GIF and PNG, by Qt's readers for the rest), and the
// picture read when the control is first seen.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/data_folder.h"
#include "shell/image_control.h"

using namespace gusherton;

namespace {

QByteArray Encoded(const char* format) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

class TestImageControl : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        SetDataFolder(folder_.path());
    }
    void cleanup() { SetDataFolder({}); }

    void FilesArePicturesByTheirFirstBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // null for no file
        QTest::addColumn<bool>("set");          // what SetPicture answers
        QTest::addColumn<QSize>("shown");       // the picture shown once seen (invalid for none)
        const QSize none;
        QTest::newRow("PNG") << "a.png" << Encoded("PNG") << true << QSize(3, 2);
        QTest::newRow("BMP, through Qt's reader") << "a.bmp" << Encoded("BMP") << true << QSize(3, 2);
        QTest::newRow("GIF 89a") << "a.gif" << QByteArray::fromBase64(kGif) << true << QSize(1, 1);
        QTest::newRow("PNG bytes under another name") << "b.gif" << Encoded("PNG") << true << QSize(3, 2);
        // Only the header is looked at when set, as Qt's GIF reader's own check does.
        QTest::newRow("a GIF header and nothing more") << "c.gif" << QByteArray("GIF87a") << true << none;
        QTest::newRow("text named as a GIF") << "d.gif" << QByteArray("not a picture") << false << none;
        QTest::newRow("a GIF signature of no known version")
            << "g.gif" << QByteArray("GIF90a and more") << false << none;
        QTest::newRow("text named as a BMP") << "d.bmp" << QByteArray("not a picture") << false << none;
        QTest::newRow("empty file") << "e.png" << QByteArray("") << false << none;
        QTest::newRow("no file") << "f.gif" << QByteArray() << false << none;
    }
    void FilesArePicturesByTheirFirstBytes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, set);
        QFETCH(QSize, shown);
        if (!bytes.isNull()) {
            QFile file(folder_.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QWidget parent;
        ImageControl control(QStringLiteral("imgTest"), QRect(0, 0, 8, 8), QString(), &parent);
        QCOMPARE(control.SetPicture(name), set);
        QCOMPARE(control.pixmap().isNull(), !shown.isValid());
        if (shown.isValid()) QCOMPARE(control.pixmap().size(), shown);
    }

private:
    // A 1 x 1 GIF 89a.
    static constexpr const char* kGif = "R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==";
    QTemporaryDir folder_;
};

QTEST_MAIN(TestImageControl)
#include "test_image_control.moc"
