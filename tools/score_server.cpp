// score_server: a stand-in high-score server for trying the game's Internet high scores on this
// machine. It listens on 127.0.0.1 only and answers the high-score script's two requests, also in the
// absolute form an HTTP proxy receives, so the game reaches it with Options > Internet Setup... >
// Proxy Server: 127.0.0.1:PORT. Not part of the game, never installed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "highscores/score_service.h"
#include "highscores/score_store.h"

namespace {

// This text describes the server's behaviour under --help, appended after the one-line
// description. It is only printed; nothing in main checks it against what the service does.
const char* kRules =
    "Rules of this server:\n"
    "  requests   GET /cgi-bin/highscor.pl/?QUERY (or http://HOST/cgi-bin/highscor.pl/?QUERY, as a proxy\n"
    "             receives it) with hstype=1.5 and action postScore or getAndRank; anything else is\n"
    "             answered 404, and a first line that is not \"METHOD TARGET HTTP/...\" 400. A head ends at\n"
    "             its first empty line (lines end in CRLF or LF alone); one over 16 KB is answered 400.\n"
    "             One request a connection: the reply closes it. A connection whose head has not come\n"
    "             whole within --idle-timeout is closed unanswered.\n"
    "  room       When --max-connections are open and another comes, the server makes room for it by\n"
    "             closing the first there is of: a connection already answered that its client has not\n"
    "             closed yet (the one answered longest ago); the connection open longest of those that\n"
    "             have sent nothing; the one quiet longest (its last bytes the longest ago) of those whose\n"
    "             head has begun. Before it closes one, it reads what has come on it and not been read\n"
    "             yet, answers a head come whole, and chooses again. So connections that send nothing,\n"
    "             however many and however often opened again, never keep a request out or take the slot\n"
    "             of one under way, and a request sent slowly but steadily is closed only when every\n"
    "             other open connection has sent something more lately than it.\n"
    "  postScore  NewScore is the score in cents: an optional \"-\" and at least three digits, 18\n"
    "             characters at most. DisplayName and Date are percent-encoded Windows-1252 (\"+\" a\n"
    "             blank): DisplayName at most 40 characters (empty too), Date at most 40, neither holding\n"
    "             \":\" nor a control character (NUL, tab, LF, CR, ESC, DEL, the C1 codes ...). Otherwise\n"
    "             \"The score sent was invalid.\". A score with the same name, date and cents as a stored\n"
    "             one (a request sent again among them) gets \"High score already exists.\"; any other is\n"
    "             stored with the day it arrived: \"Score received.\".\n"
    "  getAndRank NumScores is 0 to 30 and theScore1 to theScoreN the whole dollars of the player's scores,\n"
    "             best first (an optional \"-\" and digits); otherwise the reply is \"Error!The list request\n"
    "             was invalid.\". The reply: today's date; the ten best stored scores, best first (the\n"
    "             earlier stored first on a tie); for each theScoreI one rank\n"
    "                 1 + O + T\n"
    "             O: the stored scores of more whole dollars than theScoreI, but for those taken as the\n"
    "                player's own;\n"
    "             T: the player's scores sent before theScoreI that are among the ten listed.\n"
    "             A stored score is taken as the player's own when its whole dollars are one of the\n"
    "             theScore values; each value takes one, the best stored score of those dollars not yet\n"
    "             taken. The game adds to a rank the player's scores before it and takes off those it\n"
    "             finds among the ten listed, so each score ends at its true place: 1 + the other\n"
    "             players' scores of more whole dollars + the player's better scores. Last, the ten best\n"
    "             scores that arrived in the last 30 days, each with its 0-based place among all stored\n"
    "             scores. No reply is longer than the 10,240 characters the game reads.\n"
    "Scores file: one score a line, tab-separated: cents, name, date, arrival day (yyyy-MM-dd), in UTF-8.\n"
    "A line that cannot be read so, or breaks a bound above, is kept as it is when the file is written\n"
    "again and left out of the lists; their number is told at start.";

}  // namespace

int main(int argc, char** argv) {
    using namespace gusherton::scoreserver;
    // The application object must exist before parser.process(app) reads the arguments and before
    // exec() enters the event loop at the end.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("score_server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in high-score server on 127.0.0.1 for the game's Internet high scores.\n\n") +
        QLatin1String(kRules));
    parser.addHelpOption();
    // Port 0 leaves the choice to the system; the port actually bound is read back from the
    // service for the start-up line.
    parser.addOption({QStringLiteral("port"), QStringLiteral("The port on 127.0.0.1 (0: any free one)."),
                      QStringLiteral("port"), QStringLiteral("8642")});
    parser.addOption(
        {QStringLiteral("scores"), QStringLiteral("The file that keeps the scores."), QStringLiteral("file")});
    // Defaults are kept as strings and parsed below like given values, so they pass through the
    // same checks.
    parser.addOption({QStringLiteral("idle-timeout"),
                      QStringLiteral("Milliseconds a connection has for its whole request (default 10000)."),
                      QStringLiteral("ms"), QStringLiteral("10000")});
    parser.addOption({QStringLiteral("max-connections"),
                      QStringLiteral("Connections open at once, at most (default 256); another makes room (see room)."),
                      QStringLiteral("count"), QStringLiteral("256")});
    // This call answers --help and rejects unknown options by itself, ending the process before
    // the checks below run.
    parser.process(app);
    bool portOk = false;
    bool idleOk = false;
    bool maxOk = false;
    // toUInt and toInt clear their flags on text that is not a number, such as "abc" or an empty
    // value. Because the port is unsigned, only its upper bound needs testing.
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portOk);
    const int idle = parser.value(QStringLiteral("idle-timeout")).toInt(&idleOk);
    const int most = parser.value(QStringLiteral("max-connections")).toInt(&maxOk);
    // Bad arguments exit with 2, which keeps them apart from the 1 used when the scores file or
    // the socket fails. --scores has no default, so an empty value means it was not given.
    if (!portOk || port > 65535 || !idleOk || idle < 1 || !maxOk || most < 1 ||
        parser.value(QStringLiteral("scores")).isEmpty()) {
        std::fprintf(stderr,
                     "score_server: give --scores FILE, a --port from 0 to 65535, and an --idle-timeout and "
                     "--max-connections of at least 1 (see --help)\n");
        return 2;
    }
    // The store is loaded once before listening, so a file that cannot be read stops the server
    // before any client can connect.
    ScoreStore store(parser.value(QStringLiteral("scores")));
    if (!store.Load()) {
        std::fprintf(stderr, "score_server: cannot read %s\n", qPrintable(store.Path()));
        return 1;
    }
    // Lines that did not parse are only counted here; the message tells the user they stay in the
    // file unchanged.
    if (store.UnreadableLines() > 0) {
        std::printf("score_server: %lld lines of %s could not be read; they are kept as they are\n",
                    static_cast<long long>(store.UnreadableLines()), qPrintable(store.Path()));
    }
    // Limits is built positionally, idle timeout first and connection cap second, so this order
    // must follow its fields. The store and service are both locals of main, so they stay alive
    // through exec().
    ScoreService service(store, ScoreService::Limits{idle, most}, stdout);
    // The cast cannot truncate, because the port was checked above to be at most 65535.
    if (!service.Listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "score_server: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(service.ErrorText()));
        return 1;
    }
    // service.Port() gives the port actually bound, which differs from the argument when --port
    // was 0.
    std::printf("score_server: listening on 127.0.0.1:%u, %lld scores in %s\n", unsigned(service.Port()),
                static_cast<long long>(store.ScoreCount()), qPrintable(store.Path()));
    // stdout is buffered when it is not a terminal, so the flush lets a script waiting for this
    // line see it before exec() blocks.
    std::fflush(stdout);
    // Runs the event loop until the application quits; its return value becomes the process exit
    // code.
    return QCoreApplication::exec();
}
