// The high-score window on a small fake host, opened as the end of the game opens it: its controls, the
// three cases of its opening, the name prompt, the rows it draws, how it closes, and one opening
// following another (keys and clicks sent to the window). Opened from the main window's menu, and the
// program's end, are in test_end_of_game_on_window.cpp.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "endgame/end_of_game.h"
#include "endgame/score_list_layout.h"
#include "endgame/score_record.h"
#include "endgame/support_end_game_rigs.h"
#include "endgame/support_end_of_game_host.h"
#include "shell/screen_style.h"
#include "state/calendar.h"
#include "state/records.h"
#include "support/caption_fit.h"

using namespace gusherton;

namespace {

const QString kPrompt = QStringLiteral(
    "Congratulations!!!  You have received a new high score!  Please enter your name in the box below "
    "(max 40 characters).");
const QString kToday = QStringLiteral("January 15, 2001");  // the rig's date

struct ScoreRig : testing::ScoreRigOn<testing::EndOfGameHost> {
    ScoreRig() { end = rig.EndGame(); }
    bool Highlighted(int row) const {
        for (const char* column : {"lblRanks", "lblNames", "lblDates", "lblScores"}) {
            if (!Label(QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(row))->autoFillBackground())
                return false;
        }
        return true;
    }
    QScrollBar* Scroll() const { return end->HighScores()->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
};

}  // namespace

class TestHighScoresWindow : public QObject {
    Q_OBJECT

private slots:
    void EveryControlAtItsPlaceWithItsText() {
        ScoreRig r;
        HighScoresWindow* w = r.Open(false);
        QCOMPARE(w->windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(w->size(), QSize(635, 410));
        QVERIFY(w->isModal());
        const struct {
            const char* Name;
            QRect Place;
            const char* Text;
        } controls[] = {
            {"Label3", {8, 8, 57, 17}, "Rank"},
            {"Label1", {72, 8, 241, 17}, "Name"},
            {"Label6", {312, 8, 145, 17}, "Date"},
            {"Label2", {464, 8, 113, 17}, "Score"},
            {"lblRanks(9)", {8, 176, 65, 17}, nullptr},
            {"lblNames(0)", {72, 32, 244, 17}, nullptr},
            {"lblDates(1)", {312, 48, 153, 17}, nullptr},
            {"lblScores(2)", {464, 64, 113, 17}, nullptr},
            {"VScroll1", {600, 32, 17, 153}, nullptr},
            {"Label4", {8, 200, 89, 17}, "Current as of:"},
            {"lblDate", {96, 200, 177, 17}, "January 15, 2001"},
            {"chkNoUpload", {312, 200, 305, 17}, "Do not upload my scores when updating the Internet scores."},
            {"optLocalScores", {8, 224, 137, 17}, "Local Scores"},
            {"optInternetScores", {120, 224, 137, 17}, "Top 10 Internet Scores"},
            {"opt30DaysHS", {272, 224, 233, 17}, "Top 10 Internet Scores in the Past 30 Days"},
            {"lblPlacing", {8, 248, 617, 17}, nullptr},
            {"lblRank", {8, 264, 617, 17}, nullptr},
            {"cmdUpdateIntScores", {192, 288, 137, 25}, "&Update Internet Scores"},
            {"Command1", {336, 288, 137, 25}, "&Close"},
            {"Label5", {8, 320, 617, 57}, nullptr},
            {"lblUploadProgress", {8, 384, 177, 17}, nullptr},
            {"pgbUploadProgress", {192, 384, 369, 17}, nullptr},
            {"cmdCancelUpload", {576, 381, 49, 25}, "&Cancel"},
        };
        for (const auto& control : controls) {
            auto* widget = w->findChild<QWidget*>(QLatin1String(control.Name));
            QVERIFY2(widget != nullptr, control.Name);
            QCOMPARE(widget->geometry(), control.Place);
            if (control.Text == nullptr) continue;
            const QVariant text = widget->property("text");
            QCOMPARE(text.toString(), QString::fromUtf8(control.Text));
        }
        QVERIFY(r.Text(QStringLiteral("Label5"))
                    .startsWith(QStringLiteral("Note:  The scores you upload will be verified")));
        // The Internet controls wait for the Internet lists.
        for (const char* name : {"chkNoUpload", "optInternetScores", "opt30DaysHS", "cmdUpdateIntScores"}) {
            QVERIFY2(!w->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
        }
        for (const char* name : {"lblUploadProgress", "pgbUploadProgress", "cmdCancelUpload", "lblPlacing"}) {
            QVERIFY2(w->findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
        }
        QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("optLocalScores"))->isChecked());
        QVERIFY(r.Button(QStringLiteral("cmdUpdateIntScores"))->isDefault());
        QCOMPARE(r.Label(QStringLiteral("lblRank"))->palette().color(QPalette::WindowText), QColor(192, 255, 192));
    }

    // In the program's font every caption of the window fits its control, with the widest texts it
    // shows: the longest month in every date, scores of billions, a rank of two digits.
    void EveryCaptionFitsItsControl_data() {
        QTest::addColumn<bool>("gameOver");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("a stored score") << true << std::optional<QString>(QStringLiteral("Wildcatter"));
        QTest::newRow("the prompt cancelled") << true << std::optional<QString>();
        QTest::newRow("the viewer") << false << std::optional<QString>();
    }
    void EveryCaptionFitsItsControl() {
        QFETCH(bool, gameOver);
        QFETCH(std::optional<QString>, answer);
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ScoreRig r;
            QList<QPair<QString, double>> entries;
            for (int n = 1; n <= 12; ++n) entries.append({QStringLiteral("Name %1").arg(n), 99999999999.99 - n});
            r.Store(entries, QStringLiteral("September 30, 2000"));
            r.SetNetWorth(9876543210.98);
            r.rig.Dialogs.AnswerInputBox(answer);
            HighScoresWindow* w = r.Open(gameOver);
            r.Scroll()->setValue(r.Scroll()->maximum());  // ranks of two digits
            const QStringList tooWide = CaptionsThatDoNotFit(*w);
            QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
        }
        QApplication::setFont(before);
    }

    // The new-score prompt at the end of a game over an empty table.
    void TheEndOfAGameAsksForAName_data() {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("stored");  // "" nothing stored
        using Answers = QList<std::optional<QString>>;
        QTest::newRow("a name") << Answers{QStringLiteral("Roughneck")} << 1 << QStringLiteral("Roughneck");
        QTest::newRow("cancelled") << Answers{std::nullopt} << 1 << QString();
        QTest::newRow("empty") << Answers{QString()} << 1 << QString();
        QTest::newRow("40 characters at once")
            << Answers{QString(40, QLatin1Char('i'))} << 1 << QString(40, QLatin1Char('i'));
        QTest::newRow("41 characters asked again")
            << Answers{QString(41, QLatin1Char('y')), QStringLiteral("Short")} << 2 << QStringLiteral("Short");
        QTest::newRow("41 typed, 40 once a control character is dropped: asked again")
            << Answers{QString(40, QLatin1Char('i')) + QLatin1Char('\t'), QStringLiteral("Short")} << 2
            << QStringLiteral("Short");
        QTest::newRow("colons removed") << Answers{QStringLiteral("A:B")} << 1 << QStringLiteral("AB");
        QTest::newRow("markup stays text")
            << Answers{QStringLiteral("<b>Bold</b>")} << 1 << QStringLiteral("<b>Bold</b>");
        QTest::newRow("control characters dropped, no code page byte gives ?")
            << Answers{QStringLiteral("Jos\u00e9\t\u20ac\u0101\u0085\u007f")} << 1
            << QStringLiteral("Jos\u00e9\u20ac?");
    }
    void TheEndOfAGameAsksForAName() {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(int, prompts);
        QFETCH(QString, stored);
        ScoreRig r;
        for (const auto& answer : answers) r.rig.Dialogs.AnswerInputBox(answer);
        HighScoresWindow* w = r.Open(true);
        QCOMPARE(r.Prompts(), prompts);
        for (const FakeDialogs::Request& request : r.rig.Dialogs.Requests()) {
            QCOMPARE(request.Title, QStringLiteral("New HighScore"));
            QCOMPARE(request.Text, kPrompt);
            QCOMPARE(request.DefaultText, QString());
        }
        QVERIFY(r.Shown(QStringLiteral("lblRank")));
        QCOMPARE(r.Text(QStringLiteral("lblRank")), QStringLiteral("Rank:  White House Economist"));
        if (stored.isEmpty()) {
            QVERIFY(r.rig.Settings.Writes().isEmpty());
            QVERIFY(!r.Shown(QStringLiteral("lblPlacing")));
            QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("&Exit Gusherton!"));
            for (int row = 0; row < 10; ++row) QVERIFY(!r.Shown(QStringLiteral("lblNames(%1)").arg(row)));
            QVERIFY(!r.Scroll()->isEnabled());
            return;
        }
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("data0"), QString()), QStringLiteral("1"));
        QVERIFY(r.Shown(QStringLiteral("lblPlacing")));
        QCOMPARE(r.Text(QStringLiteral("lblPlacing")),
                 QStringLiteral("You have a new high score!  You placed 1st with your score of $1,234,567.89"));
        QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("E&xit Gusherton"));
        QCOMPARE(r.Text(QStringLiteral("lblRanks(0)")), QStringLiteral("1."));
        QCOMPARE(r.Text(QStringLiteral("lblNames(0)")), stored);
        QCOMPARE(r.end->Values().Lists.LocalNames.at(1), stored);
        QCOMPARE(r.Label(QStringLiteral("lblNames(0)"))->textFormat(), Qt::PlainText);
        QCOMPARE(r.Text(QStringLiteral("lblScores(0)")), QStringLiteral("$1,234,567.89"));
        QCOMPARE(r.Text(QStringLiteral("lblDates(0)")), kToday);
        QVERIFY(r.Highlighted(0));
        QVERIFY(!r.Shown(QStringLiteral("lblNames(1)")));
        QCOMPARE(r.end->Values().PlayerName, stored);
        QVERIFY(w->isVisible());
    }

    void TheNewScoreTakesItsPlaceAmongTheOthers() {
        ScoreRig r;
        r.Store({{QStringLiteral("Ann"), 2000000.0}, {QStringLiteral("Bob"), 1000000.0}});
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Cy"));
        r.Open(true);
        QCOMPARE(r.Text(QStringLiteral("lblPlacing")),
                 QStringLiteral("You have a new high score!  You placed 2nd with your score of $1,234,567.89"));
        QCOMPARE(r.Text(QStringLiteral("lblNames(1)")), QStringLiteral("Cy"));
        QVERIFY(!r.Highlighted(0));
        QVERIFY(r.Highlighted(1));
        QVERIFY(!r.Highlighted(2));
        QCOMPARE(r.Text(QStringLiteral("lblNames(2)")), QStringLiteral("Bob"));
    }

    // A row is highlighted only when both its name is the player's and its score reads as the final
    // net worth does.
    void TheHighlightNeedsTheSameNameAndTheSameScore() {
        ScoreRig r;
        r.Store({{QStringLiteral("Ann"), 2000000.0},
                 {QStringLiteral("Bob"), 1234567.89},
                 {QStringLiteral("Ann"), 1234567.89},
                 {QStringLiteral("Anne"), 1234567.89},
                 {QStringLiteral("Ann"), 1234567.0}});
        r.end->Values().PlayerName = QStringLiteral("Ann");
        r.Open(false);
        const bool expected[] = {false, false, true, false, false};
        for (int row = 0; row < 5; ++row) {
            QVERIFY2(r.Highlighted(row) == expected[row], qPrintable(r.Text(QStringLiteral("lblNames(%1)").arg(row))));
        }
    }

    // At the end of a game whose score does not make the full table: no prompt, nothing stored, the
    // rank title of the final net worth and the first exit caption.
    void GameOverWithoutAQualifyingScoreShowsTheRankTitle_data() {
        QTest::addColumn<double>("netWorth");
        QTest::addColumn<QString>("rank");
        QTest::newRow("negative") << -5.25 << QStringLiteral("Rank:  White House Economist");
        QTest::newRow("10,000,000") << 10000000.0 << QStringLiteral("Rank:  Business Student");
        QTest::newRow("999,999,999.99") << 999999999.99 << QStringLiteral("Rank:  Mogul");
        QTest::newRow("1,000,000,000") << 1000000000.0 << QStringLiteral("Rank:  Richlord");
    }
    void GameOverWithoutAQualifyingScoreShowsTheRankTitle() {
        QFETCH(double, netWorth);
        QFETCH(QString, rank);
        ScoreRig r;
        QList<QPair<QString, double>> full;
        for (int n = 1; n <= 30; ++n) full.append({QStringLiteral("P%1").arg(n), 5e9 - n});
        r.Store(full);
        r.SetNetWorth(netWorth);
        r.Open(true);
        QCOMPARE(r.Prompts(), 0);
        QVERIFY(r.rig.Settings.Writes().isEmpty());
        QVERIFY(r.Shown(QStringLiteral("lblRank")));
        QCOMPARE(r.Text(QStringLiteral("lblRank")), rank);
        QVERIFY(!r.Shown(QStringLiteral("lblPlacing")));
        QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("&Exit Gusherton!"));
    }

    void AScoreTyingTheThirtiethByWholeDollarsIsNotAsked() {
        ScoreRig r;
        QList<QPair<QString, double>> full;
        for (int n = 1; n <= 30; ++n) full.append({QStringLiteral("P%1").arg(n), n == 30 ? 100.10 : 1000.0 * (31 - n)});
        r.Store(full);
        r.SetNetWorth(100.99);
        r.Open(true);
        QCOMPARE(r.Prompts(), 0);
        QVERIFY(r.rig.Settings.Writes().isEmpty());
        QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("&Exit Gusherton!"));
        QVERIFY(r.Shown(QStringLiteral("lblRank")));
        QCOMPARE(r.Text(QStringLiteral("lblRank")), QStringLiteral("Rank:  White House Economist"));
        QVERIFY(!r.Shown(QStringLiteral("lblPlacing")));
        // A whole dollar more is asked for, and stored 30th.
        ScoreRig s;
        s.Store(full);
        s.SetNetWorth(101.00);
        s.rig.Dialogs.AnswerInputBox(QStringLiteral("Last"));
        s.Open(true);
        QCOMPARE(s.Prompts(), 1);
        QCOMPARE(s.Text(QStringLiteral("lblPlacing")),
                 QStringLiteral("You have a new high score!  You placed 30th with your score of $101.00"));
    }

    void ElevenEntriesScrollByOne() {
        ScoreRig r;
        QList<QPair<QString, double>> entries;
        for (int n = 1; n <= 11; ++n) entries.append({QStringLiteral("Name %1").arg(n), 1000.0 * (12 - n)});
        r.Store(entries);
        r.Open(false);
        QVERIFY(r.Scroll()->isEnabled());
        QCOMPARE(r.Scroll()->maximum(), 1);
        QCOMPARE(r.Scroll()->pageStep(), 10);
        QCOMPARE(r.Text(QStringLiteral("lblRanks(0)")), QStringLiteral("1."));
        r.Scroll()->setValue(1);
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(r.Text(QStringLiteral("lblRanks(%1)").arg(row)), QStringLiteral("%1.").arg(row + 2));
            QCOMPARE(r.Text(QStringLiteral("lblNames(%1)").arg(row)), QStringLiteral("Name %1").arg(row + 2));
        }
        // The Local Scores option puts the list back at the top.
        QTest::mouseClick(r.end->HighScores()->findChild<QRadioButton*>(QStringLiteral("optLocalScores")),
                          Qt::LeftButton);
        QCOMPARE(r.Scroll()->value(), 0);
        QCOMPARE(r.Text(QStringLiteral("lblNames(0)")), QStringLiteral("Name 1"));
    }

    // A name wider than its column, in the program's font, is cut to the longest start that ends the gap
    // the columns' headings keep between them before the date column; its row is still highlighted as
    // the new score.
    void AWideNameIsShortenedAndStillHighlighted_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("wide letters") << QString(40, QLatin1Char('W'));
        QTest::newRow("capitals") << QStringLiteral("ABCDEFGHIJ").repeated(4);
        QTest::newRow("the alphabet and more") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
    }
    void AWideNameIsShortenedAndStillHighlighted() {
        QFETCH(QString, typed);
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ScoreRig r;
            r.rig.Dialogs.AnswerInputBox(typed);
            r.Open(true);
            const QString shown = r.Text(QStringLiteral("lblNames(0)"));
            QVERIFY(shown.size() < 40);
            QVERIFY(typed.startsWith(shown));
            const auto right = [](const QLabel* label) { return label->x() + label->width(); };
            const QLabel* rankHeading = r.Label(QStringLiteral("Label3"));
            const QLabel* dateHeading = r.Label(QStringLiteral("Label6"));
            const int gap = r.Label(QStringLiteral("Label1"))->x() - right(rankHeading);
            QCOMPARE(r.Label(QStringLiteral("Label2"))->x() - right(dateHeading), gap);
            const QLabel* name = r.Label(QStringLiteral("lblNames(0)"));
            const int room = r.Label(QStringLiteral("lblDates(0)"))->x() - gap - name->x();
            const QFontMetrics metrics(name->font());
            QVERIFY2(metrics.horizontalAdvance(shown) <= room,
                     qPrintable(QStringLiteral("%1 px in %2").arg(metrics.horizontalAdvance(shown)).arg(room)));
            QVERIFY(metrics.horizontalAdvance(typed.left(shown.size() + 1)) > room);
            QVERIFY(r.Highlighted(0));
        }
        QApplication::setFont(before);
    }

    // Names are fitted to their column as cutting the last character until the rest fits has always
    // fitted them, and a name of thousands of characters with a few measurements.
    void NamesAreFittedAsCuttingOneAtATimeFitsThem() {
        const QFontMetrics metrics(HighScoresFont(false));
        const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
        const auto cutOneAtATime = [&width](QString name) {
            while (!name.isEmpty() && width(name) > kNameRoom) name.chop(1);
            return name;
        };
        // A name exactly as wide as the column.
        QString exact;
        for (const QChar filler : {QLatin1Char('i'), QLatin1Char('l'), QLatin1Char('.'), QLatin1Char('\'')}) {
            for (int wide = 0; wide < 40 && exact.isEmpty(); ++wide) {
                QString name(wide, QLatin1Char('W'));
                while (width(name) < kNameRoom) name += filler;
                if (width(name) == kNameRoom) exact = name;
            }
        }
        QVERIFY(!exact.isEmpty());
        QString ascii;
        for (int i = 0; ascii.size() < 700; ++i) ascii += QChar(0x20 + (i * 37) % 95);
        QString windows1252;
        const QString specials = QStringLiteral(
            "\u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039"
            "\u0152\u017d\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122"
            "\u0161\u203a\u0153\u017e\u0178");
        for (int i = 0; windows1252.size() < 700; ++i) {
            windows1252 += i % 3 == 0 ? specials[i % specials.size()] : QChar(0xA0 + (i * 11) % 96);
        }
        const QList<QPair<const char*, QString>> names = {
            {"empty", QString()},
            {"short", QStringLiteral("Ann")},
            {"exactly the column", exact},
            {"one character more", exact + QLatin1Char('W')},
            {"one character less", exact.chopped(1)},
            {"wide glyphs", QString(40, QLatin1Char('W'))},
            {"narrow glyphs", QString(200, QLatin1Char('i'))},
            {"tabs", QStringLiteral("Ann\tBob\t").repeated(5)},
            {"Windows-1252 beyond the ASCII", windows1252.first(120)},
            {"CJK", QStringLiteral("\u6f22\u5b57").repeated(60)},
            {"combining accents", QStringLiteral("e\u0301").repeated(60)},
            {"Arabic",
             QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 ").repeated(4)},
            {"emoji", QStringLiteral("\U0001F600").repeated(40)},
            // A start that cuts the tone off the last thumb is narrower than one that cuts into the thumb.
            {"thumbs with a skin tone", QStringLiteral("\U0001F44D\U0001F3FD").repeated(19)},
            {"700 ASCII characters", ascii},
            {"700 Windows-1252 characters", windows1252},
        };
        for (const auto& [what, name] : names) {
            QVERIFY2(FitToNameColumn(name, metrics) == cutOneAtATime(name), what);
        }
        // Longer names: the cut the one-at-a-time rule leaves (the same as of any start a good deal longer
        // than the column), also where a start's width does not grow steadily with its units: an Arabic
        // letter is drawn in another form at the end of a start than within the word, lam and alef join
        // into one letter, a lone half of a skin tone is drawn as a box of its own. Of 10,000 characters,
        // from a few measurements where that rule makes thousands.
        const QList<QPair<const char*, QString>> parts = {
            {"words", QStringLiteral("Wide Name ")},
            {"narrow glyphs", QStringLiteral("i")},
            {"Windows-1252", windows1252},
            {"Arabic words", QStringLiteral("مرحبا بالعالم ")},
            {"one Arabic word", QStringLiteral("مرحببينلاعه"
                                               "سشيكتن")},
            {"lam and alef", QStringLiteral("لالال")},
            {"thumbs with a skin tone", QStringLiteral("👍🏽")},
        };
        for (const auto& [what, part] : parts) {
            for (const int length : {150, 1000, 10000}) {
                const QString name = part.repeated(length / part.size() + 1).first(length);
                int measurements = 0;
                const QString fitted = FitToWidth(name, kNameRoom, [&](const QString& start) {
                    ++measurements;
                    return width(start);
                });
                const QString where = QStringLiteral("%1, %2 characters").arg(QLatin1String(what)).arg(length);
                const QString cut = cutOneAtATime(name.first(std::min(length, 300)));
                QVERIFY2(
                    fitted == cut,
                    qPrintable(where + QStringLiteral(": %1 characters, not %2").arg(fitted.size()).arg(cut.size())));
                if (length == 10000) QVERIFY2(measurements <= 30, qPrintable(where));
            }
        }
        // A made-up script whose starts are drawn 15 pixels wider where they end on an even unit: the
        // start of 23 units fits, those of 22 and 24 do not.
        const auto uneven = [](const QString& start) {
            return 10 * static_cast<int>(start.size()) + (start.size() % 2 == 0 ? 15 : 0);
        };
        for (const int length : {150, 1000, 10000}) {
            QCOMPARE(FitToWidth(QString(length, QLatin1Char('a')), kNameRoom, uneven).size(), 23);
        }
    }

    // Opened during a game: no prompt, no rank title, and the button and the close box only close it.
    void OpenedDuringTheGameItOnlyViews() {
        ScoreRig r;
        r.Store({{QStringLiteral("Ann"), 1234567.89}});
        r.end->Values().PlayerName = QStringLiteral("Ann");
        HighScoresWindow* w = r.Open(false);
        r.ExpectOnlyViewsAndCloses(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(r.closedCount, 1);
        QCOMPARE(r.rig.ProgramEnds(), 0);
        QVERIFY(r.rig.Settings.Writes().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);
        // The close box does what the button does.
        r.Open(false)->close();
        QCOMPARE(r.closedCount, 2);
        QCOMPARE(r.rig.ProgramEnds(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);
    }

    // A viewer from Options > View High Scores that has closed but waits to be deleted: "&Done" opens
    // the finished game's window at once all the same, and the player is never left without a window.
    void DoneRightAfterAClosedViewerOpensTheHighScores() {
        ScoreRig r;
        r.end->OpenEndGameWindow();
        EndGameWindow* endGame = r.end->EndGame();
        endGame->Command1_Click();     // "&View Graphs"
        r.end->OpenHighScores(false);  // Options > View High Scores
        HighScoresWindow* viewer = r.end->HighScores();
        QVERIFY(viewer != nullptr && !viewer->GameOver());
        // Closed where no deferred delete runs before the next click (as inside a nested event loop).
        viewer->Command1_Click();
        QVERIFY(!viewer->isVisible());
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Driller"));
        endGame->Command2_Click();
        HighScoresWindow* finished = r.end->HighScores();
        QVERIFY(finished != nullptr);
        QVERIFY(finished != viewer);
        QVERIFY(finished->GameOver());
        QVERIFY(finished->isVisible());
        QCOMPARE(r.Prompts(), 1);
        QCOMPARE(r.Text(QStringLiteral("lblNames(0)")), QStringLiteral("Driller"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(r.end->HighScores(), finished);
        QVERIFY(finished->isVisible());
        finished->Command1_Click();
        QCOMPARE(r.rig.ProgramEnds(), 1);
    }

    // While a high-score window is open, a second opening waits for it to close, and then opens.
    void AnOpeningWhileOneIsOpenFollowsItsClose() {
        ScoreRig r;
        r.Open(false);
        HighScoresWindow* viewer = r.end->HighScores();
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Driller"));
        r.end->OpenHighScores(true, [&r] { ++r.closedCount; });
        QCOMPARE(r.end->HighScores(), viewer);
        QCOMPARE(r.Prompts(), 0);
        viewer->Command1_Click();
        HighScoresWindow* finished = r.end->HighScores();
        QVERIFY(finished != nullptr && finished != viewer);
        QVERIFY(finished->GameOver());
        QVERIFY(finished->isVisible());
        QCOMPARE(r.Prompts(), 1);
        QCOMPARE(r.closedCount, 1);  // the viewer's
        finished->Command1_Click();
        QCOMPARE(r.rig.ProgramEnds(), 1);
        QCOMPARE(r.closedCount, 2);
    }

    void ARefusedWriteClaimsNoPlacing() {
        ScoreRig r;
        r.rig.Settings.SetFailWrites(true);
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Ann"));
        r.Open(true);
        QVERIFY(!r.Shown(QStringLiteral("lblPlacing")));
        QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("&Exit Gusherton!"));
        QCOMPARE(r.rig.Dialogs.Requests().back().Title, QStringLiteral("Error Saving Score"));
        QVERIFY(!r.Shown(QStringLiteral("lblNames(0)")));
    }
};

QTEST_MAIN(TestHighScoresWindow)
#include "test_high_scores_window.moc"
