// The player's guide: every page is shipped and reachable, links stay inside the guide, and the index
// narrows as the player types and opens the chosen page.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "shell/help_viewer.h"

using namespace gusherton;

namespace {
QString AssetFolder() { return QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"); }
}  // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void EveryPageExistsAndLinksOnlyToPagesOfTheGuide() {
        QStringList files;
        for (const HelpPage& page : HelpPages()) files << QString::fromLatin1(page.File);
        for (const QString& file : files) {
            QFile in(QDir(AssetFolder()).filePath(file));
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
            const QString html = QString::fromUtf8(in.readAll());
            const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(files.contains(target), qPrintable(file + " -> " + target));
            }
        }
        // The contents page reaches every other page.
        QFile contents(QDir(AssetFolder()).filePath(files.first()));
        QVERIFY(contents.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(contents.readAll());
        for (const QString& file : files.mid(1)) QVERIFY2(html.contains(file), qPrintable(file));
    }

    void IndexFiltersAsThePlayerTypes() {
        HelpViewer viewer(AssetFolder());
        viewer.ShowIndex();
        const int all = viewer.IndexList()->count();
        QVERIFY(all > 50);
        QTest::keyClicks(viewer.IndexFilter(), QStringLiteral("LOAN"));
        QCOMPARE(viewer.IndexList()->count(), 1);
        QCOMPARE(viewer.IndexList()->item(0)->text(), QStringLiteral("loans"));
        QTest::keyClick(viewer.IndexFilter(), Qt::Key_Return);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_bank.html"));
        QVERIFY(viewer.Browser()->toPlainText().contains(QStringLiteral("credit rating")));
        viewer.IndexFilter()->setText(QStringLiteral("  rent "));
        QStringList keywords;
        for (int i = 0; i < viewer.IndexList()->count(); ++i) keywords << viewer.IndexList()->item(i)->text();
        QCOMPARE(keywords, (QStringList{"rent", "rent debt"}));
        // Words are matched from their start, and a keyword of two pages names each page.
        viewer.IndexFilter()->setText(QStringLiteral("end"));
        keywords.clear();
        for (int i = 0; i < viewer.IndexList()->count(); ++i) keywords << viewer.IndexList()->item(i)->text();
        QCOMPARE(keywords,
                 (QStringList{"end of game (Advancing a month)", "end of game (The end of the game and high scores)"}));
        viewer.IndexList()->setCurrentRow(1);
        QTest::keyClick(viewer.IndexList(), Qt::Key_Return);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_scores.html"));
        viewer.IndexFilter()->setText(QStringLiteral("rate"));
        keywords.clear();
        for (int i = 0; i < viewer.IndexList()->count(); ++i) keywords << viewer.IndexList()->item(i)->text();
        QCOMPARE(keywords, (QStringList{"fixed rate", "variable rate"}));
        viewer.IndexFilter()->setText(QStringLiteral("zzz"));
        QCOMPARE(viewer.IndexList()->count(), 0);
        viewer.IndexFilter()->clear();
        QCOMPARE(viewer.IndexList()->count(), all);
    }

    void CloseButtonAndEscapeCloseTheGuide() {
        HelpViewer viewer(AssetFolder());
        viewer.ShowContents();
        QVERIFY(viewer.isVisible());
        viewer.CloseButton()->click();
        QVERIFY(!viewer.isVisible());
        viewer.ShowIndex();
        QVERIFY(viewer.isVisible());
        QTest::keyClick(viewer.IndexFilter(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
    }

    void ContentsOpensFirstPageAndRefusesStrangers() {
        HelpViewer viewer(AssetFolder());
        viewer.ShowContents();
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_contents.html"));
        QVERIFY(viewer.Browser()->toPlainText().contains(QStringLiteral("Player's Guide")));
        QVERIFY(!viewer.OpenPage(QStringLiteral("../secret.html")));
        QVERIFY(!viewer.OpenPage(QStringLiteral("dat1.dat")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_contents.html"));
        emit viewer.Browser()->anchorClicked(QUrl(QStringLiteral("help_taxes.html")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_taxes.html"));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
