// The player's guide: every page is shipped and reachable, links stay inside the guide, what it quotes
// is what the game shows, and the index narrows as the player types and opens the chosen page.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QtTest>

#include "shell/help_viewer.h"

using namespace gusherton;

namespace {
// The guide pages are read straight from the source tree's assets folder, both by this file's own
// reads and by every HelpViewer built here, so a page listed in HelpPages() must exist there under
// exactly that name.
QString AssetFolder() { return QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"); }

// The texts the program can show: the string literals of its sources, also without the
// "&" that marks an access key, and the captions drawn on the main menu's picture buttons.
QSet<QString> ProgramTexts() {
    // The picture script is read along with the C++ sources because its string literals are
    // captions that never appear in a .cpp or .h file; without it, a guide quote of a menu caption
    // would find no match.
    QStringList files{QStringLiteral(GUSHERTON_SOURCE_DIR "/tools/make_pictures.py")};
    // Walks every subfolder of src, taking only files that end in .cpp or .h.
    QDirIterator sources(QStringLiteral(GUSHERTON_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) files << sources.next();
    // Matches a double-quoted run on one line whose characters are either anything but a quote,
    // backslash or newline, or a backslash followed by any character; group 1 is the content with
    // escapes left as written, so the source text "Say \"hi\"" yields Say \"hi\".
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QSet<QString> texts;
    for (const QString& file : files) {
        QFile in(file);
        // A file that cannot be opened is skipped without failing, so the set just lacks its
        // texts.
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(in.readAll());
        for (auto it = literal.globalMatch(source); it.hasNext();) {
            const QString text = it.next().captured(1);
            // Both forms are kept: "&Load" adds "&Load" and "Load". The second form removes every
            // ampersand, not only the first.
            texts << text << QString(text).remove(u'&');
        }
    }
    return texts;
}
}  // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    // Each href must equal one listed file name exactly, so a link with an anchor or a path, or
    // one to an outside address, fails with "page -> target".
    void EveryPageExistsAndLinksOnlyToPagesOfTheGuide() {
        QStringList files;
        for (const HelpPage& page : HelpPages()) files << QString::fromLatin1(page.File);
        for (const QString& file : files) {
            QFile in(QDir(AssetFolder()).filePath(file));
            // A listed page that is not shipped fails here, naming the file.
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
            const QString html = QString::fromUtf8(in.readAll());
            // Only double-quoted href values are captured.
            const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(files.contains(target), qPrintable(file + " -> " + target));
            }
        }
        // The contents page reaches every other page.
        QFile contents(QDir(AssetFolder()).filePath(files.first()));
        // The first entry of HelpPages() is taken to be the contents page.
        QVERIFY(contents.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(contents.readAll());
        // A plain substring check: the file name appearing anywhere in the contents HTML counts,
        // not only inside an href.
        for (const QString& file : files.mid(1)) QVERIFY2(html.contains(file), qPrintable(file));
    }

    // The guide puts the game's own texts in double quotes (captions, buttons, menu entries, states):
    // each must be one the game shows, letter for letter, so that the player finds what the guide names.
    void WhatTheGuideQuotesIsWhatTheGameShows() {
        // Built once and shared by every page.
        const QSet<QString> shown = ProgramTexts();
        // Pairs each opening double quote with the next one, so an unbalanced quote on a page
        // shifts every pair after it.
        const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        int quotes = 0;
        for (const HelpPage& page : HelpPages()) {
            QFile in(QDir(AssetFolder()).filePath(QString::fromLatin1(page.File)));
            QVERIFY2(in.open(QIODevice::ReadOnly), page.File);
            // The HTML is turned into plain text and simplified, so entities are decoded and a
            // quote that wraps across lines of the source compares with single spaces.
            const QString text =
                QTextDocumentFragment::fromHtml(QString::fromUtf8(in.readAll())).toPlainText().simplified();
            // The counter goes up after each match, so it ends up as the number of quotes checked
            // across all pages.
            for (auto it = quoted.globalMatch(text); it.hasNext(); ++quotes) {
                const QString quote = it.next().captured(1);
                QVERIFY2(shown.contains(quote), qPrintable(QStringLiteral("%1: \"%2\"").arg(page.File, quote)));
            }
        }
        // Keeps the test from passing on zero quotes, for instance if the pages used quote
        // characters the pattern does not match.
        QVERIFY(quotes > 0);
    }

    void IndexFiltersAsThePlayerTypes() {
        HelpViewer viewer(AssetFolder());
        viewer.ShowIndex();
        const int all = viewer.IndexList()->count();
        // The full index must hold more than 50 entries; the count is kept so the cleared filter
        // can be checked against it.
        QVERIFY(all > 50);
        // The uppercase "LOAN" still leaves only "loans", so matching ignores case.
        QTest::keyClicks(viewer.IndexFilter(), QStringLiteral("LOAN"));
        QCOMPARE(viewer.IndexList()->count(), 1);
        QCOMPARE(viewer.IndexList()->item(0)->text(), QStringLiteral("loans"));
        // Return in the filter box opens the page of the entry that is left.
        QTest::keyClick(viewer.IndexFilter(), Qt::Key_Return);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_bank.html"));
        QVERIFY(viewer.Browser()->toPlainText().contains(QStringLiteral("credit rating")));
        // The spaces around the word are ignored, and "rent" matches both "rent" and "rent debt".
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
        // Row 1 is the second entry, "(The end of the game and high scores)", and Return on the
        // list opens that row's page.
        viewer.IndexList()->setCurrentRow(1);
        QTest::keyClick(viewer.IndexList(), Qt::Key_Return);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_scores.html"));
        // "rate" matches the start of a later word in both keywords.
        viewer.IndexFilter()->setText(QStringLiteral("rate"));
        keywords.clear();
        for (int i = 0; i < viewer.IndexList()->count(); ++i) keywords << viewer.IndexList()->item(i)->text();
        QCOMPARE(keywords, (QStringList{"fixed rate", "variable rate"}));
        viewer.IndexFilter()->setText(QStringLiteral("zzz"));
        // A filter that matches nothing leaves the list empty rather than full.
        QCOMPARE(viewer.IndexList()->count(), 0);
        viewer.IndexFilter()->clear();
        // Clearing the filter brings back every entry.
        QCOMPARE(viewer.IndexList()->count(), all);
    }

    // Closing only hides the viewer: the same object shows again through ShowIndex, and Escape
    // typed into the filter box hides it as well.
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
        // OpenPage refuses a path that leaves the folder and a file that is not one of the guide's
        // pages, and leaves the current page as it was.
        QVERIFY(!viewer.OpenPage(QStringLiteral("../secret.html")));
        QVERIFY(!viewer.OpenPage(QStringLiteral("dat1.dat")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_contents.html"));
        // The signal is emitted directly, which stands in for a click on a link to a guide page
        // without any mouse events.
        emit viewer.Browser()->anchorClicked(QUrl(QStringLiteral("help_taxes.html")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("help_taxes.html"));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
