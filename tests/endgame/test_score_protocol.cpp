// The high-score server's protocol and the Internet lists as pure functions: the query encoding, the
// two requests for a fixed date and table, the reading of post and list replies, the merge with the
// own scores, and the cache in the settings store.
#include <QtTest>

#include "endgame/internet_scores.h"
#include "endgame/local_score_table.h"
#include "endgame/score_protocol.h"
#include "endgame/support_score_lists.h"
#include "fakes/fake_services.h"

using namespace gusherton;

namespace {

// Base address handed to every request builder; the expected URLs append "highscor.pl/?..."
// straight after it, so the trailing slash is what separates the two.
const QString kBase = QStringLiteral("http://highscores.example.com/cgi-bin/");

using Entry = gusherton::testing::ScoreEntry;

// The own scores, best first.
HighScoreLists Own(const QList<Entry>& entries) { return gusherton::testing::LocalTableOf(entries); }

// The all-time list, or the 30-day list with ranks 1, 2, ... unless given.
InternetScoreLists Internet(const QList<Entry>& entries, bool thirty = false, QList<int> ranks = {}) {
    // A default InternetScoreLists is read below as holding one slot at index 0 (a cleared list
    // keeps names of size 1), so each push_back lands entry i at index i + 1, which is how the
    // checks read them with at(1) for the first entry.
    InternetScoreLists lists;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (thirty) {
            lists.Internet30DayNames.push_back(e.Name);
            lists.Internet30DayScores.push_back(e.Score);
            lists.Internet30DayDates.push_back(e.Date);
            // Given ranks are indexed alongside the entries, so a non-empty ranks list must be at
            // least as long as entries; {3, 7} gives Ann rank 3 and Bob rank 7.
            lists.Internet30DayRanks.push_back(ranks.isEmpty() ? int(i) + 1 : ranks[i]);
        } else {
            lists.InternetNames.push_back(e.Name);
            lists.InternetScores.push_back(e.Score);
            lists.InternetDates.push_back(e.Date);
        }
    }
    // Only the count of the list that was filled is set; the other list keeps its default count,
    // which is why callers splice a second call's 30-day fields in by hand.
    if (thirty) {
        lists.Internet30DayCount = static_cast<int32_t>(entries.size());
    } else {
        lists.InternetScoreCount = static_cast<int16_t>(entries.size());
    }
    return lists;
}

// The list shown, one "rank. name score mark" line a row (mark Y for a listed row).
QStringList Rows(const HighScoreLists& shown) {
    // Rows are read 1..DisplayCount, matching the slot-0 layout of the display arrays; formatting
    // with 'f' and 0 decimals shows 1234567.89 as 1234568, so these strings compare whole-dollar
    // display only.
    QStringList rows;
    for (int e = 1; e <= shown.DisplayCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        rows << QStringLiteral("%1. %2 %3%4")
                    .arg(shown.DisplayRanks[i])
                    .arg(shown.DisplayNames[i])
                    .arg(shown.DisplayScores[i], 0, 'f', 0)
                    .arg(shown.DisplayMarks[i] == -1 ? QStringLiteral(" Y") : QString());
    }
    return rows;
}

// Builds twelve entries, L1..L12 with scores 1900 down to 800 in steps of 100; callers take mid(0,
// 10) for ten rows, and the "no own scores" case passes all twelve to see the shown list stop at
// ten.
QList<Entry> TenAbove() {
    QList<Entry> list;
    for (int i = 1; i <= 12; ++i) list.append({QStringLiteral("L%1").arg(i), 2000.0 - 100 * i, QStringLiteral("d")});
    return list;
}

}  // namespace

class TestScoreProtocol : public QObject {
    Q_OBJECT

private slots:
    void UrlEncodeLetsOnlyLettersAndDigitsPass() {
        const QList<QPair<QString, QString>> cases = {
            {QStringLiteral("AZaz09"), QStringLiteral("AZaz09")},
            {QStringLiteral(" "), QStringLiteral("+")},
            {QStringLiteral("-"), QStringLiteral("%2D")},
            {QStringLiteral("."), QStringLiteral("%2E")},
            {QStringLiteral("_"), QStringLiteral("%5F")},
            {QStringLiteral("~"), QStringLiteral("%7E")},
            {QStringLiteral(":"), QStringLiteral("%3A")},
            {QStringLiteral(","), QStringLiteral("%2C")},
            {QStringLiteral("\t"), QStringLiteral("%09")},
            {QStringLiteral("\u00e9"), QStringLiteral("%E9")},
            {QStringLiteral("\u20ac"), QStringLiteral("%80")},
            {QStringLiteral("\u0101"), QStringLiteral("%3F")},      // no Windows-1252 byte: sent as "?"
            {QStringLiteral("\U0001F600"), QStringLiteral("%3F")},  // one character, not two halves
            {QString(), QString()},
            {QStringLiteral("Jo-Ann Smith"), QStringLiteral("Jo%2DAnn+Smith")},
        };
        // QCOMPARE inside a loop stops at the first mismatching pair, so a failure names that
        // pair's values.
        for (const auto& [text, encoded] : cases) QCOMPARE(UrlEncode(text), encoded);
    }

    void PostRequestFieldByField() {
        // The score goes out in cents with no point (1234567.89 as 123456789); the third argument
        // fills DateUpped and the fourth Date, each encoded like the name, and City and Country
        // are sent empty.
        QCOMPARE(PostScoreUrl(kBase, 1234567.89, QStringLiteral("Jo-Ann Smith"), QStringLiteral("January 15, 2001"),
                              QStringLiteral("May 1, 2000")),
                 QStringLiteral("http://highscores.example.com/cgi-bin/highscor.pl/?action=postScore&hstype=1.5"
                                "&UserInfo=0%3A%3A%3A%3A%3A%3A%3A&NewScore=123456789&DisplayName=Jo%2DAnn+Smith"
                                "&DateUpped=January+15%2C+2001&Date=May+1%2C+2000&City=&Country="));
        // Cents digits, and the sign of a negative score kept.
        const QList<QPair<double, QString>> scores = {
            {5.67, "567"}, {0.0, "000"}, {-2.5, "-250"}, {1e9, "100000000000"}};
        for (const auto& [score, digits] : scores) {
            const QString url =
                PostScoreUrl(kBase, score, QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("d"));
            // Matching the digits between "&NewScore=" and "&DisplayName=A&" proves they are the
            // whole field, not a prefix of a longer number.
            QVERIFY2(url.contains(QStringLiteral("&NewScore=") + digits + QStringLiteral("&DisplayName=A&")),
                     qPrintable(url));
        }
    }

    void ListRequestSendsTheWholeDollars() {
        // The three local scores cover a fraction, a fraction just under a whole dollar, and a
        // negative fraction, to pin down the rounding of the request.
        const HighScoreLists own = Own({{QStringLiteral("A"), 1234567.89, QStringLiteral("d")},
                                        {QStringLiteral("B"), 100.99, QStringLiteral("d")},
                                        {QStringLiteral("C"), -2.5, QStringLiteral("d")}});
        // Scores go out as whole dollars rounded down: 1234567.89 gives 1234567, 100.99 gives 100,
        // and -2.5 gives -3 rather than -2; the count argument says how many of the local scores
        // are sent.
        QCOMPARE(ListRequestUrl(kBase, own.LocalScores, 3),
                 QStringLiteral("http://highscores.example.com/cgi-bin/highscor.pl/?action=getAndRank&hstype=1.5"
                                "&NumScores=3&theScore1=1234567&theScore2=100&theScore3=-3"));
        // A count of 0 still sends NumScores=0 and then no theScore field at all.
        QCOMPARE(ListRequestUrl(kBase, own.LocalScores, 0),
                 QStringLiteral("http://highscores.example.com/cgi-bin/highscor.pl/?action=getAndRank&hstype=1.5"
                                "&NumScores=0"));
    }

    void PostRepliesAreReadInOrderCaseSensitively() {
        // The checks run in order and the first match wins: the first reply holds both the invalid
        // text and the duplicate text and reads Invalid, and the second holds both the duplicate
        // text and "Error" and reads Duplicate.
        const QList<QPair<QString, PostReply>> cases = {
            {QStringLiteral("The score sent was invalid. High score already exists."), PostReply::Invalid},
            {QStringLiteral("High score already exists. Error"), PostReply::Duplicate},
            {QStringLiteral("Database Error 3"), PostReply::Error},
            {QStringLiteral("database error"), PostReply::Accepted},
            {QStringLiteral("the score sent was invalid."), PostReply::Accepted},
            {QStringLiteral("Score received."), PostReply::Accepted},
            {QString(), PostReply::Accepted},
        };
        // Both sides are cast to int so that QCOMPARE can print the values of the enum on failure.
        for (const auto& [reply, kind] : cases) QCOMPARE(int(ReadPostReply(reply)), int(kind));
        // Spaces, tabs, CR and LF are cut from both ends only; the inner space of "a b" stays.
        QCOMPARE(TrimReply(QStringLiteral(" \t\r\nJune 3, 2031:0:0:\r\n")), QStringLiteral("June 3, 2031:0:0:"));
        QCOMPARE(TrimReply(QStringLiteral("a b")), QStringLiteral("a b"));
    }

    void PlainNumbersOnly() {
        // The accepted form is an optional "-", one or more digits, and optionally "." followed by
        // at least one digit; a sign "+", blank, exponent, hex prefix, comma, bare or trailing
        // point, or second point makes the whole text no number.
        const QList<QPair<QString, std::optional<double>>> cases = {
            {"12", 12.0},          {"-12", -12.0},        {"12.50", 12.5},        {"0", 0.0},
            {"12a", std::nullopt}, {"", std::nullopt},    {"-", std::nullopt},    {"1.", std::nullopt},
            {".5", std::nullopt},  {"1,5", std::nullopt}, {" 1", std::nullopt},   {"1e5", std::nullopt},
            {"+1", std::nullopt},  {"0x1", std::nullopt}, {"1.2.3", std::nullopt}};
        for (const auto& [text, number] : cases) QCOMPARE(ReadPlainNumber(text), number);
        // Digits beyond the largest double are no amount; up to it they are.
        const QString nines(400, QLatin1Char('9'));
        QCOMPARE(ReadPlainNumber(nines), std::nullopt);
        QCOMPARE(ReadPlainNumber(QLatin1Char('-') + nines), std::nullopt);
        QCOMPARE(ReadPlainNumber(QLatin1Char('1') + QString(300, QLatin1Char('0'))), std::optional<double>(1e300));
        // ReadCount takes only whole numbers from 0 to 32767, the range of int16_t; 32768, a sign
        // or a point reads as none.
        QCOMPARE(ReadCount(QStringLiteral("32767")), std::optional<int>(32767));
        QCOMPARE(ReadCount(QStringLiteral("32768")), std::nullopt);
        QCOMPARE(ReadCount(QStringLiteral("40000")), std::nullopt);
        QCOMPARE(ReadCount(QStringLiteral("-1")), std::nullopt);
        QCOMPARE(ReadCount(QStringLiteral("2.5")), std::nullopt);
    }

    void AListReplyIsReadFieldByField() {
        // Two local scores means the reply must carry exactly two rank fields, one per local
        // score, between the all-time entries and the 30-day count.
        HighScoreLists own = Own({{QStringLiteral("Me"), 1500.0, QStringLiteral("May 1, 2000")},
                                  {QStringLiteral("Me"), 900.0, QStringLiteral("May 2, 2000")}});
        // The fields, each ending in a colon except the trailing message: the list date, all-time
        // count 2, two name:score:date triples, ranks 2.9 and 5, 30-day count 1, one
        // rank:name:score:date entry, then the free text.
        const QString reply = QStringLiteral(
            "June 3, 2031:2:Ann:2000.5:April 1, 2031:Me:1500:May 1, 2000:"
            "2.9:5:1:0:Cy:99.25:May 3, 2031:Thanks for playing");
        const std::optional<ListReply> read = ReadListReply(reply, own);
        QVERIFY(read.has_value());
        QCOMPARE(read->ListDate, QStringLiteral("June 3, 2031"));
        QCOMPARE(int(read->Lists.InternetScoreCount), 2);
        QCOMPARE(read->Lists.InternetNames.at(2), QStringLiteral("Me"));
        QCOMPARE(read->Lists.InternetScores.at(1), 2000.5);
        QCOMPARE(read->Lists.InternetDates.at(1), QStringLiteral("April 1, 2031"));
        // Field i, truncated, plus i - 1.
        QCOMPARE(read->ServerRanks, (std::vector<int16_t>{0, 2, 6}));
        QCOMPARE(int(read->Lists.Internet30DayCount), 1);
        QCOMPARE(read->Lists.Internet30DayRanks.at(1), 1);  // the server's 0, plus 1
        QCOMPARE(read->Lists.Internet30DayNames.at(1), QStringLiteral("Cy"));
        QCOMPARE(read->Lists.Internet30DayScores.at(1), 99.25);
        QCOMPARE(read->ServerMessage, QStringLiteral("Thanks for playing"));
        // No local scores, both lists empty.
        const std::optional<ListReply> empty = ReadListReply(QStringLiteral("June 3, 2031:0:0:"), Own({}));
        QVERIFY(empty.has_value());
        QCOMPARE(empty->ServerMessage, QString());
        QCOMPARE(int(empty->Lists.InternetScoreCount), 0);
    }

    // A reply claiming thousands of entries within its 10,240 characters: every field is still read
    // and checked, but only the ten rows the window can show are kept of each list.
    void AListReplyKeepsTenEntriesOfEachList() {
        // One local score, so the reply carries one rank field, "7", between the 600 all-time
        // triples and the 30-day count.
        const HighScoreLists own = Own({{QStringLiteral("Me"), 50.0, QStringLiteral("d")}});
        QString reply = QStringLiteral("June 3, 2031:600:");
        for (int j = 1; j <= 600; ++j) reply += QStringLiteral("A%1:%2:d:").arg(j).arg(5000 - j);
        reply += QStringLiteral("7:200:");
        // The server sends 30-day ranks from 0 and the reader adds 1, so entry j reads as rank j;
        // entry 10 is read as 10.
        for (int j = 1; j <= 200; ++j) reply += QStringLiteral("%1:B:%2:d:").arg(j - 1).arg(900 - j);
        reply += QStringLiteral("bye");
        // Keeping the reply within one chunk makes sure a refusal would come from the reader and
        // not from the reply's size.
        QVERIFY(reply.size() <= kReplyChunkChars);
        const std::optional<ListReply> read = ReadListReply(reply, own);
        QVERIFY(read.has_value());
        const InternetScoreLists& lists = read->Lists;
        QCOMPARE(int(lists.InternetScoreCount), kHighScoreListRows);
        QCOMPARE(int(lists.Internet30DayCount), kHighScoreListRows);
        // Each kept vector holds ten entries plus slot 0, so every size is kHighScoreListRows + 1.
        for (std::size_t size : {lists.InternetNames.size(), lists.InternetScores.size(), lists.InternetDates.size(),
                                 lists.Internet30DayNames.size(), lists.Internet30DayScores.size(),
                                 lists.Internet30DayDates.size(), lists.Internet30DayRanks.size()}) {
            QCOMPARE(size, std::size_t(kHighScoreListRows + 1));
        }
        // Entry 10 of the all-time list is A10 with score 5000 - 10 = 4990, so the first ten were
        // kept in order, not the last ten.
        QCOMPARE(lists.InternetNames.at(10), QStringLiteral("A10"));
        QCOMPARE(lists.InternetScores.at(10), 4990.0);
        QCOMPARE(lists.Internet30DayRanks.at(10), 10);
        QCOMPARE(read->ServerRanks, (std::vector<int16_t>{0, 7}));
        QCOMPARE(read->ServerMessage, QStringLiteral("bye"));
        // A field beyond the tenth entry is checked all the same.
        QVERIFY(!ReadListReply(QString(reply).replace(QStringLiteral("A500:4500:"), QStringLiteral("A500:x:")), own)
                     .has_value());
    }

    void MalformedListRepliesAreRefusedWhole_data() {
        // Each row is read against one local score, so a well-formed reply here needs exactly one
        // rank field; a row is refused if any field is missing, lacks its ending colon, or fails
        // its number check.
        QTest::addColumn<QString>("reply");
        QTest::newRow("no field at all") << QStringLiteral("June 3, 2031");
        QTest::newRow("count missing its colon") << QStringLiteral("June 3, 2031:0");
        QTest::newRow("count not a number") << QStringLiteral("June 3, 2031:x:5:0:");
        QTest::newRow("count 40000") << QStringLiteral("June 3, 2031:40000:5:0:");
        QTest::newRow("count negative") << QStringLiteral("June 3, 2031:-1:5:0:");
        // Count 2 with one triple: the second entry takes "5" as name and "0" as score, then finds
        // no date field.
        QTest::newRow("count beyond the fields") << QStringLiteral("June 3, 2031:2:Ann:10:d:5:0:");
        QTest::newRow("score 12a") << QStringLiteral("June 3, 2031:1:Ann:12a:d:5:0:");
        QTest::newRow("score with a comma") << QStringLiteral("June 3, 2031:1:Ann:1,200:d:5:0:");
        QTest::newRow("rank missing") << QStringLiteral("June 3, 2031:0:");
        QTest::newRow("rank not a number") << QStringLiteral("June 3, 2031:0:first:0:");
        QTest::newRow("rank beyond 16 bits") << QStringLiteral("June 3, 2031:0:40000:0:");
        QTest::newRow("30-day count missing") << QStringLiteral("June 3, 2031:0:5:");
        // The one 30-day entry has rank, name and score but no date field.
        QTest::newRow("30-day count beyond the fields") << QStringLiteral("June 3, 2031:0:5:1:0:Cy:9:");
        QTest::newRow("30-day rank not a number") << QStringLiteral("June 3, 2031:0:5:1:x:Cy:9:d:");
        QTest::newRow("30-day score not a number") << QStringLiteral("June 3, 2031:0:5:1:0:Cy:nine:d:");
        const QString nines(400, QLatin1Char('9'));
        // The reader shares ReadPlainNumber's overflow rule, so a score no double can hold refuses
        // the reply rather than reading as infinity.
        QTest::newRow("score of 400 nines") << QStringLiteral("June 3, 2031:1:Ann:%1:d:5:0:").arg(nines);
        QTest::newRow("score of minus 400 nines") << QStringLiteral("June 3, 2031:1:Ann:-%1:d:5:0:").arg(nines);
        QTest::newRow("30-day score of 400 nines") << QStringLiteral("June 3, 2031:0:5:1:0:Cy:%1:d:").arg(nines);
    }
    void MalformedListRepliesAreRefusedWhole() {
        QFETCH(QString, reply);
        // Any refusal is whole: no partial lists are returned.
        QCOMPARE(ReadListReply(reply, Own({{QStringLiteral("Me"), 10.0, QStringLiteral("d")}})).has_value(), false);
    }

    void MergeWithTheOwnScores_data() {
        // list is the all-time Internet list, own the local table, uploaded whether the own scores
        // were posted, serverRanks the reply's ranks with slot 0 first, rows the expected display.
        QTest::addColumn<QList<Entry>>("list");
        QTest::addColumn<QList<Entry>>("own");
        QTest::addColumn<bool>("uploaded");
        QTest::addColumn<QList<int>>("serverRanks");
        QTest::addColumn<QStringList>("rows");
        const QString d = QStringLiteral("d");
        QList<Entry> ten = TenAbove().mid(0, 10);
        QStringList tenRows;
        for (int i = 1; i <= 10; ++i) tenRows << QStringLiteral("%1. L%1 %2 Y").arg(i).arg(2000 - 100 * i);
        // All three own scores fall below the ten listed rows, so they follow them with their
        // server ranks and no mark, even though they were posted.
        QTest::newRow("ten above three posted")
            << ten << QList<Entry>{{"A", 500, d}, {"B", 400, d}, {"C", 300, d}} << true << QList<int>{0, 11, 12, 13}
            << (tenRows + QStringList{"11. A 500", "12. B 400", "13. C 300"});
        // Me 1450 sits between L5 (1500) and L6 (1400), so it takes row 6, L6..L9 move down to
        // ranks 7..10, and L10 drops off the ten rows.
        QStringList oneAbove = tenRows.mid(0, 9);
        oneAbove.insert(5, QStringLiteral("6. Me 1450 Y"));
        for (int r = 6; r < 10; ++r) oneAbove[r] = QStringLiteral("%1. L%2 %3 Y").arg(r + 1).arg(r).arg(2000 - 100 * r);
        QTest::newRow("one above the tenth, posted")
            << ten << QList<Entry>{{"Me", 1450, d}} << true << QList<int>{0, 6} << oneAbove;
        QStringList notPosted = oneAbove;
        notPosted[5] = QStringLiteral("6. Me 1450");
        // An own score placed among the ten rows but not posted is shown there without the listed
        // mark.
        QTest::newRow("one above the tenth, not posted")
            << ten << QList<Entry>{{"Me", 1450, d}} << false << QList<int>{0, 6} << notPosted;
        // The own 800 matches the list's entry in name, score and date, so it is shown once, as
        // the listed row; the own scores after it show their server ranks less one (3 as 2, 4 as
        // 3).
        QTest::newRow("a duplicate lowers the ranks after it")
            << QList<Entry>{{"Ann", 900, d}, {"Me", 800, "May 1"}}
            << QList<Entry>{{"Me", 800, "May 1"}, {"Me", 700, d}, {"Me", 600, d}} << false << QList<int>{0, 2, 3, 4}
            << QStringList{"1. Ann 900 Y", "2. Me 800 Y", "2. Me 700", "3. Me 600"};
        // On an equal score with a different name both rows stay, the own one first, and the
        // listed one moves to rank 2.
        QTest::newRow("the same score only: both, the own first")
            << QList<Entry>{{"Ann", 900, d}} << QList<Entry>{{"Me", 900, d}} << true << QList<int>{0, 1}
            << QStringList{"1. Me 900 Y", "2. Ann 900 Y"};
        // Names are compared case-sensitively, so "ME" and "Me" with equal scores are two rows.
        QTest::newRow("letter case makes another name")
            << QList<Entry>{{"ME", 900, d}} << QList<Entry>{{"Me", 900, d}} << true << QList<int>{0, 1}
            << QStringList{"1. Me 900 Y", "2. ME 900 Y"};
        // Ten rows are built here: with no own scores the twelve-entry list is shown cut to ten.
        QStringList twelve;
        for (int i = 1; i <= 10; ++i) twelve << QStringLiteral("%1. L%1 %2 Y").arg(i).arg(2000 - 100 * i);
        QTest::newRow("no own scores: the list, at most ten rows")
            << TenAbove() << QList<Entry>{} << true << QList<int>{0} << twelve;
        // With an empty list the own scores fill the rows, ranked 1 and 2 by the server and marked
        // listed because they were posted and fall within ten.
        QTest::newRow("an empty list: the own scores, listed while within ten")
            << QList<Entry>{} << QList<Entry>{{"A", 5, d}, {"B", 4, d}} << true << QList<int>{0, 1, 2}
            << QStringList{"1. A 5 Y", "2. B 4 Y"};
    }
    void MergeWithTheOwnScores() {
        QFETCH(QList<Entry>, list);
        QFETCH(QList<Entry>, own);
        QFETCH(bool, uploaded);
        QFETCH(QList<int>, serverRanks);
        QFETCH(QStringList, rows);
        HighScoreLists shown = Own(own);
        // RanksOfScores pairs each server rank with the score it was given for; here that is the
        // same table the merge is shown, and ranks must live until MergeOwnScores has run since
        // only its address is passed.
        const std::vector<ServerRank> ranks =
            RanksOfScores(std::vector<int16_t>(serverRanks.begin(), serverRanks.end()), shown);
        const InternetScoreLists lists = Internet(list);
        // The first member of MergeInput is false for the all-time list; the 30-day case below
        // passes true.
        MergeOwnScores(lists, MergeInput{false, uploaded, &ranks}, shown);
        QCOMPARE(Rows(shown), rows);
        // The list itself is left as it was.
        QCOMPARE(int(lists.InternetScoreCount), int(list.size()));
    }

    // The ranks of a reply belong to the scores they were given for: when the local table has changed
    // since (a new score placed among them, a score gone), each ranked score keeps its own rank, moved
    // by the places it has moved, and a score the server never ranked is one below the row above it.
    void RanksStayWithTheScoresTheyWereGivenFor_data() {
        // Ranks are tied to the table at reply time, while the merge runs on the table as it is
        // now, so the two tables may differ.
        QTest::addColumn<QList<Entry>>("ranked");  // the local table when the reply came
        QTest::addColumn<QList<int>>("serverRanks");
        QTest::addColumn<QList<Entry>>("own");  // the local table now
        QTest::addColumn<bool>("uploaded");
        QTest::addColumn<QStringList>("rows");
        const QString d = QStringLiteral("d");
        QList<Entry> ten = TenAbove().mid(0, 10);
        QStringList tenRows;
        for (int i = 1; i <= 10; ++i) tenRows << QStringLiteral("%1. L%1 %2 Y").arg(i).arg(2000 - 100 * i);
        const QList<Entry> ab{{"A", 500, d}, {"B", 400, d}};
        // New 600 was never ranked, so it is one below the row above it (10 gives 11); A and B
        // each moved one place down, so 14 and 20 become 15 and 21.
        QTest::newRow("a new score above both")
            << ab << QList<int>{0, 14, 20} << QList<Entry>{{"New", 600, d}, {"A", 500, d}, {"B", 400, d}} << true
            << (tenRows + QStringList{"11. New 600", "15. A 500", "21. B 400"});
        // A has not moved and keeps 14, New is one below it at 15, and B moved one place down to
        // 21.
        QTest::newRow("a new score between them")
            << ab << QList<int>{0, 14, 20} << QList<Entry>{{"A", 500, d}, {"New", 450, d}, {"B", 400, d}} << true
            << (tenRows + QStringList{"14. A 500", "15. New 450", "21. B 400"});
        QTest::newRow("a new score below them")
            << ab << QList<int>{0, 14, 20} << QList<Entry>{{"A", 500, d}, {"B", 400, d}, {"New", 5, d}} << true
            << (tenRows + QStringList{"14. A 500", "20. B 400", "21. New 5"});
        // A has gone from above B, so B moved one place up and 20 shows as 19.
        QTest::newRow("a score gone from above") << ab << QList<int>{0, 14, 20} << QList<Entry>{{"B", 400, d}} << true
                                                 << (tenRows + QStringList{"19. B 400"});
        // Two identical scores take their ranks in order, 14 and 15, and each moves down one past
        // New to 15 and 16.
        QTest::newRow("the same name, date and score twice: ranks in order")
            << QList<Entry>{{"A", 500, d}, {"A", 500, d}} << QList<int>{0, 14, 15}
            << QList<Entry>{{"New", 600, d}, {"A", 500, d}, {"A", 500, d}} << true
            << (tenRows + QStringList{"11. New 600", "15. A 500", "16. A 500"});
        QTest::newRow("no ranks at all: one below the row above")
            << QList<Entry>{} << QList<int>{0} << QList<Entry>{{"A", 500, d}, {"B", 400, d}} << true
            << (tenRows + QStringList{"11. A 500", "12. B 400"});
        QStringList belowTop{"1. Top 5000"};
        // Top 5000 takes row 1 unmarked since it was not posted, and L1..L9 follow at ranks 2..10
        // with L10 dropped.
        for (int i = 1; i <= 9; ++i) belowTop << QStringLiteral("%1. L%2 %3 Y").arg(i + 1).arg(i).arg(2000 - 100 * i);
        QTest::newRow("unranked, not posted, at the top of the list")
            << QList<Entry>{} << QList<int>{0} << QList<Entry>{{"Top", 5000, d}} << false << belowTop;
        // A 500 sits below all ten rows, yet its rank -7 shows as 1.
        QTest::newRow("a rank below 1 shows 1")
            << QList<Entry>{{"A", 500, d}} << QList<int>{0, -7} << QList<Entry>{{"A", 500, d}} << true
            << (tenRows + QStringList{"1. A 500"});
    }
    void RanksStayWithTheScoresTheyWereGivenFor() {
        QFETCH(QList<Entry>, ranked);
        QFETCH(QList<int>, serverRanks);
        QFETCH(QList<Entry>, own);
        QFETCH(bool, uploaded);
        QFETCH(QStringList, rows);
        const std::vector<ServerRank> ranks =
            RanksOfScores(std::vector<int16_t>(serverRanks.begin(), serverRanks.end()), Own(ranked));
        HighScoreLists shown = Own(own);
        // The Internet list is the same ten rows for every case, so only the own scores and their
        // ranks differ.
        MergeOwnScores(Internet(TenAbove().mid(0, 10)), MergeInput{false, uploaded, &ranks}, shown);
        QCOMPARE(Rows(shown), rows);
    }

    void TheThirtyDayMergeKeepsTheEntriesRanks() {
        const QString d = QStringLiteral("d");
        // Both own scores are built before ranking, so ranks 4 and 40 belong to Me 850 and Me 10.
        HighScoreLists shown = Own({{QStringLiteral("Me"), 850, d}, {QStringLiteral("Me"), 10, d}});
        const std::vector<ServerRank> ranks = RanksOfScores({0, 4, 40}, shown);
        const InternetScoreLists lists =
            Internet({{QStringLiteral("Ann"), 900, d}, {QStringLiteral("Bob"), 800, d}}, true, {3, 7});
        MergeOwnScores(lists, MergeInput{true, true, &ranks}, shown);
        // The listed own row shows its position; the 30-day rows their own ranks.
        QCOMPARE(Rows(shown), (QStringList{"3. Ann 900 Y", "2. Me 850 Y", "7. Bob 800 Y", "4. Me 10 Y"}));
        // The same shown table is merged again and still yields four rows, so the merge rebuilds
        // the display from the local scores rather than adding to what it held; unposted own rows
        // show their server ranks 4 and 40, unmarked.
        MergeOwnScores(lists, MergeInput{true, false, &ranks}, shown);
        QCOMPARE(Rows(shown), (QStringList{"3. Ann 900 Y", "4. Me 850", "7. Bob 800 Y", "40. Me 10"}));
    }

    void TheCacheRoundTrip() {
        FakeSettingsStore store;
        const QString d = QStringLiteral("May 1, 2031");
        InternetScoreLists lists =
            Internet({{QStringLiteral("Ann"), 1234567.89, d}, {QStringLiteral("Jos\u00e9 \u20ac"), -2.5, d}});
        const InternetScoreLists recent = Internet({{QStringLiteral("Cy"), 0.1, d}}, true, {12});
        // Internet fills one list per call, so the 30-day fields of a second call are copied into
        // the all-time lists to store both.
        lists.Internet30DayCount = recent.Internet30DayCount;
        lists.Internet30DayNames = recent.Internet30DayNames;
        lists.Internet30DayScores = recent.Internet30DayScores;
        lists.Internet30DayDates = recent.Internet30DayDates;
        lists.Internet30DayRanks = recent.Internet30DayRanks;
        QVERIFY(StoreInternetLists(store, lists, QStringLiteral("January 15, 2001")));
        QStringList order;
        for (const auto& write : store.Writes()) order << write.Key + QLatin1Char('=') + write.Value;
        // Write order: the two counts and the date first, then each all-time entry's name, score
        // and date, then each 30-day entry's name, score, date and rank; scores are written in
        // full decimals, and names go in unencoded.
        QCOMPARE(order, (QStringList{"InetScoreNum=2", "Inet30DaysNum=1", "LastUpdateDate=January 15, 2001",
                                     "InetNames1=Ann", "InetScores1=1234567.89", "InetDates1=" + d,
                                     QStringLiteral("InetNames2=Jos\u00e9 \u20ac"), "InetScores2=-2.5",
                                     "InetDates2=" + d, "Inet30DayNames1=Cy", "Inet30DayScores1=0.1",
                                     "Inet30DayDates1=" + d, "Inet30DayRanks1=12"}));
        InternetScoreLists back;
        HighScoreLists shown;
        // The loader fills the display with the all-time list; only display rows are rounded,
        // while back.InternetScores keeps 1234567.89 exactly.
        LoadInternetScores(store, back, shown);
        QCOMPARE(Rows(shown), (QStringList{"1. Ann 1234568", QStringLiteral("2. Jos\u00e9 \u20ac -3")}));
        QCOMPARE(back.InternetScores.at(1), 1234567.89);
        // Loading the 30-day list replaces the display with its rows, each showing its cached
        // rank, here 12.
        LoadInternet30DayScores(store, back, shown);
        QCOMPARE(Rows(shown), QStringList{"12. Cy 0"});
        QCOMPARE(back.Internet30DayScores.at(1), 0.1);
    }

    // The cache is written in one batch, whatever the lists claim: the store is written once and holds
    // the counts, the date and at most ten entries of each list.
    void TheCacheIsOneBatchOfAtMostTenEntriesAList() {
        QList<Entry> many;
        // 3000 entries in each list, far beyond what the cache keeps.
        for (int i = 1; i <= 3000; ++i) many.append({QStringLiteral("N%1").arg(i), 9000.0 - i, QStringLiteral("d")});
        InternetScoreLists lists = Internet(many);
        const InternetScoreLists recent = Internet(many, true);
        lists.Internet30DayCount = recent.Internet30DayCount;
        lists.Internet30DayNames = recent.Internet30DayNames;
        lists.Internet30DayScores = recent.Internet30DayScores;
        lists.Internet30DayDates = recent.Internet30DayDates;
        lists.Internet30DayRanks = recent.Internet30DayRanks;
        FakeSettingsStore store;
        QVERIFY(StoreInternetLists(store, lists, QStringLiteral("January 15, 2001")));
        // One sync for the whole store means the entries go as a single batch; 73 writes are 3
        // header values, 3 per all-time entry and 4 per 30-day entry, ten entries each.
        QCOMPARE(store.Syncs(), 1);
        QCOMPARE(store.Writes().size(), 3 + 3 * kHighScoreListRows + 4 * kHighScoreListRows);
        QCOMPARE(store.GetSetting(QStringLiteral("InetScoreNum"), QString()), QStringLiteral("10"));
        QCOMPARE(store.GetSetting(QStringLiteral("Inet30DaysNum"), QString()), QStringLiteral("10"));
        QCOMPARE(store.GetSetting(QStringLiteral("InetNames10"), QString()), QStringLiteral("N10"));
        // Both written counts are 10, not 3000, and no key past entry 10 exists.
        QVERIFY(!store.Contains(QStringLiteral("InetNames11")));
        QCOMPARE(store.GetSetting(QStringLiteral("Inet30DayRanks10"), QString()), QStringLiteral("10"));
        QVERIFY(!store.Contains(QStringLiteral("Inet30DayNames11")));
        // A count beyond the entries held writes only those held.
        InternetScoreLists claimed = Internet({{QStringLiteral("Ann"), 5.0, QStringLiteral("d")}});
        // The claimed count exceeds the one entry held, so the written count is 1.
        claimed.InternetScoreCount = 30000;
        FakeSettingsStore other;
        QVERIFY(StoreInternetLists(other, claimed, QStringLiteral("January 15, 2001")));
        QCOMPARE(other.GetSetting(QStringLiteral("InetScoreNum"), QString()), QStringLiteral("1"));
        // A refused batch writes nothing.
        FakeSettingsStore refusing;
        // When the store refuses a write within the batch, StoreInternetLists reports false and no
        // key of the batch is left behind.
        refusing.FailWritesFrom(20);
        QVERIFY(!StoreInternetLists(refusing, lists, QStringLiteral("January 15, 2001")));
        QVERIFY(refusing.Writes().isEmpty());
        QVERIFY(!refusing.Contains(QStringLiteral("InetScoreNum")));
    }

    void AnEmptyOrDamagedCacheReadsZero() {
        FakeSettingsStore store;
        InternetScoreLists lists;
        HighScoreLists shown;
        // An empty store yields zero rows from either loader.
        LoadInternetScores(store, lists, shown);
        QCOMPARE(int(shown.DisplayCount), 0);
        LoadInternet30DayScores(store, lists, shown);
        QCOMPARE(int(shown.DisplayCount), 0);
        // Counts that are not numbers read 0; counts are kept within 0..32,767; entries a count claims
        // beyond those stored read their defaults, the 30-day rank "::0:" as 0.
        const QList<QPair<QString, int>> counts = {{"abc", 0},       {"-3", 0}, {"2.9", 2},
                                                   {"99999", 32767}, {"", 0},   {QString(400, QLatin1Char('9')), 0}};
        for (const auto& [text, count] : counts) QCOMPARE(ReadCachedCount(text), count);
        // Only the counts and the first name are stored, so missing scores read 0, and the second
        // entry takes the default name and date shown in the checks.
        store.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("2"));
        store.Preset(QStringLiteral("InetNames1"), QStringLiteral("Ann"));
        store.Preset(QStringLiteral("Inet30DaysNum"), QStringLiteral("1"));
        LoadInternetScores(store, lists, shown);
        QCOMPARE(Rows(shown), (QStringList{"1. Ann 0", "2. :John Doe: 0"}));
        QCOMPARE(shown.DisplayDates.at(2), QStringLiteral("::January 1, 1900:"));
        LoadInternet30DayScores(store, lists, shown);
        // The 30-day entry has no stored fields, so its rank reads its default, shown as 0.
        QCOMPARE(Rows(shown), QStringList{"0. :John Doe: 0"});
        // A count beyond the ten entries the cache is ever written with reads ten.
        store.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("32767"));
        store.Preset(QStringLiteral("Inet30DaysNum"), QStringLiteral("11"));
        QVERIFY(LoadInternetScores(store, lists, shown));
        QCOMPARE(int(shown.DisplayCount), kHighScoreListRows);
        QCOMPARE(int(lists.InternetScoreCount), kHighScoreListRows);
        QCOMPARE(shown.DisplayNames.at(1), QStringLiteral("Ann"));
        QCOMPARE(shown.DisplayNames.at(10), QStringLiteral(":John Doe:"));
        QVERIFY(LoadInternet30DayScores(store, lists, shown));
        QCOMPARE(int(lists.Internet30DayCount), kHighScoreListRows);
    }

    // A stored score or 30-day rank that the list reply's reader would refuse makes the cached list
    // unreadable whole: no rows, rather than a row of $0.00, and the list read before is let go.
    void ADamagedCacheIsUnreadable_data() {
        // thirtyDays picks which loader runs, key is the stored value to damage, and an empty key
        // means the clean load is checked alone.
        QTest::addColumn<bool>("thirtyDays");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString nines(400, QLatin1Char('9'));
        QTest::newRow("nothing damaged") << false << QString() << QString();
        QTest::newRow("score 400 nines") << false << QStringLiteral("InetScores1") << nines;
        QTest::newRow("score minus 400 nines")
            << false << QStringLiteral("InetScores2") << QString(QLatin1Char('-') + nines);
        QTest::newRow("score lots") << false << QStringLiteral("InetScores1") << QStringLiteral("lots");
        QTest::newRow("score 1e5") << false << QStringLiteral("InetScores2") << QStringLiteral("1e5");
        QTest::newRow("30-day: nothing damaged") << true << QString() << QString();
        QTest::newRow("30-day score 400 nines") << true << QStringLiteral("Inet30DayScores2") << nines;
        QTest::newRow("30-day rank 400 nines") << true << QStringLiteral("Inet30DayRanks1") << nines;
        QTest::newRow("30-day rank x") << true << QStringLiteral("Inet30DayRanks1") << QStringLiteral("x");
        // 3000000000 exceeds the int32_t range of a 30-day rank, so it counts as damage.
        QTest::newRow("30-day rank beyond 32 bits")
            << true << QStringLiteral("Inet30DayRanks2") << QStringLiteral("3000000000");
    }
    void ADamagedCacheIsUnreadable() {
        QFETCH(bool, thirtyDays);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QList<Entry> entries = {{QStringLiteral("Ann"), 900.0, QStringLiteral("d")},
                                      {QStringLiteral("Bob"), 800.0, QStringLiteral("d")}};
        InternetScoreLists lists = Internet(entries);
        const InternetScoreLists recent = Internet(entries, true, {4, 9});
        lists.Internet30DayCount = recent.Internet30DayCount;
        lists.Internet30DayNames = recent.Internet30DayNames;
        lists.Internet30DayScores = recent.Internet30DayScores;
        lists.Internet30DayDates = recent.Internet30DayDates;
        lists.Internet30DayRanks = recent.Internet30DayRanks;
        FakeSettingsStore store;
        QVERIFY(StoreInternetLists(store, lists, QStringLiteral("January 15, 2001")));
        // Both loads share read and shown, so the damaged load must clear what the clean load put
        // there; the checks after it prove that it does.
        const auto load = [&](InternetScoreLists& into, HighScoreLists& shown) {
            return thirtyDays ? LoadInternet30DayScores(store, into, shown) : LoadInternetScores(store, into, shown);
        };
        InternetScoreLists read;
        HighScoreLists shown;
        QVERIFY(load(read, shown));
        const QStringList whole =
            thirtyDays ? QStringList{"4. Ann 900", "9. Bob 800"} : QStringList{"1. Ann 900", "2. Bob 800"};
        QCOMPARE(Rows(shown), whole);
        if (key.isEmpty()) return;
        // Preset overwrites one stored value, leaving the rest of the batch as written.
        store.Preset(key, value);
        QVERIFY(!load(read, shown));
        QCOMPARE(Rows(shown), QStringList());
        QCOMPARE(int(shown.DisplayCount), 0);
        QCOMPARE(thirtyDays ? int(read.Internet30DayCount) : int(read.InternetScoreCount), 0);
        // A refused list keeps only slot 0 in its names vector, so the previous entries are
        // dropped rather than kept.
        QCOMPARE(thirtyDays ? read.Internet30DayNames.size() : read.InternetNames.size(), std::size_t(1));
    }
};

// QTEST_MAIN supplies main() for this class, and the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestScoreProtocol)
#include "test_score_protocol.moc"
