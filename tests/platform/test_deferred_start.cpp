// What the program leaves for later or for a worker at start: icons made only when drawn (and then
// the icons they stand for), and the font list read on a worker while the main thread measures fonts.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "platform/deferred_icon.h"
#include "platform/font_list_reader.h"

using namespace gusherton;

namespace {

QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestDeferredStart : public QObject {
    Q_OBJECT

private slots:
    void ADeferredIconIsMadeOnceWhenFirstDrawn() {
        int made = 0;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QIcon icon = DeferredIcon([&] {
            ++made;
            return QIcon(red);
        });
        // Held, copied and given to a button: not made yet.
        const QIcon copy = icon;
        QToolButton button;
        button.setIcon(copy);
        QCOMPARE(made, 0);
        QCOMPARE(Drawn(button.icon()), red.toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(made, 1);
        QVERIFY(!icon.isNull());
        QCOMPARE(Drawn(icon), Drawn(copy));
        QCOMPARE(made, 1);
        QVERIFY(DeferredIcon([] { return QIcon(); }).isNull());
    }

    void TheStylesStandardIconsAreThePlatformStylesOwn_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("dialog OK") << int(QStyle::SP_DialogOkButton);
        QTest::newRow("arrow up") << int(QStyle::SP_ArrowUp);
    }
    void TheStylesStandardIconsAreThePlatformStylesOwn() {
        QFETCH(int, which);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        auto deferred = std::make_unique<DeferredIconStyle>();
        QProxyStyle plain;
        const QIcon icon = deferred->standardIcon(pixmap);
        QCOMPARE(Drawn(icon), Drawn(plain.standardIcon(pixmap)));
        // An icon kept after its style is gone draws nothing rather than reach for it.
        const QIcon late = deferred->standardIcon(pixmap);
        deferred.reset();
        QVERIFY(late.pixmap(QSize(16, 16)).isNull());
        QVERIFY(!Drawn(icon).isNull());  // made while the style was there
    }

    // Asked at a device pixel ratio (a high-density screen, a window moved between screens), a deferred
    // icon gives the pixmap of the icon it stands for, not one scaled a second time.
    void ADeferredIconDrawsAtTheRatioAsked_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        for (const int side : {16, 24, 48})
            for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) QTest::addRow("%d at %g", side, ratio) << side << ratio;
    }
    void ADeferredIconDrawsAtTheRatioAsked() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QIcon plain;
        for (const auto& [size, colour] : {std::pair{16, Qt::blue}, {32, Qt::green}, {64, Qt::red}}) {
            QPixmap pixmap(size, size);
            pixmap.fill(colour);
            plain.addPixmap(pixmap);
        }
        const QIcon deferred = DeferredIcon([plain] { return plain; });
        const QPixmap expected = plain.pixmap(QSize(side, side), ratio);
        const QPixmap actual = deferred.pixmap(QSize(side, side), ratio);
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(actual.toImage(), expected.toImage());
        QCOMPARE(deferred.actualSize(QSize(side, side)), plain.actualSize(QSize(side, side)));
    }

    void AFileIconIsReadWhenDrawnAndIsNullWithoutItsFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("icon.png"));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(QColor(10, 120, 200));
        QVERIFY(picture.save(path));
        const QIcon icon = FileIcon(path);
        QVERIFY(!icon.isNull());
        QVERIFY(FileIcon(folder.filePath(QStringLiteral("missing.png"))).isNull());
        QCOMPARE(Drawn(icon), Drawn(QIcon(path)));
    }

    void FontsMeasureAlikeWhileTheListIsReadOnAWorker() {
        QFont font = QGuiApplication::font();
        font.setPointSize(13);
        font.setBold(true);
        double during = 0;
        QStringList familiesDuring;
        {
            const FontListReader reader;
            during = QFontMetricsF(font).height();
            familiesDuring = QFontDatabase::families();
        }
        QVERIFY(!familiesDuring.isEmpty());
        QCOMPARE(QFontDatabase::families(), familiesDuring);
        QFont again = font;
        again.setPointSize(13);
        QCOMPARE(QFontMetricsF(again).height(), during);
    }
};

QTEST_MAIN(TestDeferredStart)
#include "test_deferred_start.moc"
