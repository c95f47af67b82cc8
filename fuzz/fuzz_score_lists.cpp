// Reads arbitrary bytes as the high-score window meets them: a list reply as the transfer delivers it
// and the settings file the local table and the cached Internet lists are read back from, and lays
// out every list the window can then show, as it draws them.
//
// An input is one byte of flags (bit 0: the own scores count as posted; bits 1 to 5: the place of
// the game's new score in the local table, 0 to 31), then the reply's bytes as the server sends
// them, then, from the first line "[Main]" on, the settings file (INI). Without that line the
// settings are empty.
//
// For each input:
//   1. the settings file is written and opened as the game's store; the local table is loaded, then
//      each cached list as its option shows it before any download;
//   2. the reply's bytes become the text the transfer gives (Windows-1252, of which the window reads
//      10,240 characters and trims them); a reply that is read is merged with the own scores into
//      the all-time and the 30-day list, as the two options show them after a download, and the
//      placing told is worked out;
//   3. the lists read are stored in a new settings file, as the window keeps them, and read back
//      from it: they must come back as they were stored.
// Every list shown is laid out at its first, middle and last scroll positions. A row shown must hold
// a start of its entry's name that fits the name's room before the date column, whose next character
// would not fit (once per input, the longest start that fits, where the widths are of a real script),
// and a score in dollars; a list read from the cache is either read whole or shows no rows; a merged list
// holds at most ten listed rows and every own score that is not a duplicate.
//
// At exit the harness writes the time of the slowest input it ran ("score-list fuzz: slowest input").

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "endgame/internet_scores.h"
#include "endgame/local_score_table.h"
#include "endgame/score_list_layout.h"
#include "endgame/score_protocol.h"
#include "numeric/cp1252.h"
#include "platform/dialogs.h"
#include "platform/qt_settings_store.h"
#include "state/calendar.h"

namespace {

using namespace gusherton;

const QString kToday = QStringLiteral("January 15, 2001");

double slowestMs = 0;

void ReportSlowest() { std::fprintf(stderr, "score-list fuzz: slowest input %.1f ms\n", slowestMs); }

// Times one input, keeping the slowest.
class InputTimer {
public:
    InputTimer() : start_(std::chrono::steady_clock::now()) {
        static const bool registered = std::atexit(ReportSlowest) == 0;
        (void)registered;
    }
    ~InputTimer() {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        if (ms > slowestMs) slowestMs = ms;
    }
    InputTimer(const InputTimer&) = delete;
    InputTimer& operator=(const InputTimer&) = delete;

private:
    std::chrono::steady_clock::time_point start_;
};

[[noreturn]] void Fault(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "score-list fuzz fault: %s %s\n", what, detail.left(200).toUtf8().constData());
    std::abort();
}

// Message boxes answered at once.
class QuietDialogs final : public Dialogs {
public:
    MsgBoxResult MsgBox(const QString&, MsgBoxButtons, MsgBoxIcon, const QString&) override { return MsgBoxResult::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> ShowOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> ShowSave(const FileDialogRequest&) override { return std::nullopt; }
};

// The settings files live in memory where the system has a folder for that: the store syncs every
// file it writes to the disk, and a disk busy with other work made single inputs take seconds.
QString FolderTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    return (QDir(memory).exists() ? memory : QDir::tempPath()) + QStringLiteral("/fuzz-score-lists-XXXXXX");
}

struct Harness {
    QTemporaryDir folder{FolderTemplate()};
    QFontMetrics metrics{HighScoresFont(false)};
    int files = 0;

    // A settings file of its own for each store: the settings library keeps what it read of a
    // file by name.
    QString NewFile(std::string_view bytes) {
        const QString path = folder.filePath(QStringLiteral("settings-%1.ini").arg(++files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) Fault("the settings file could not be written");
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
};

Harness* harness = nullptr;

bool Windows1252Only(const QString& text) {
    for (const QChar ch : text) {
        if (ch.isSurrogate() || !CodePointToCp1252(ch.unicode())) return false;
    }
    return true;
}

// The number of units of the longest start of `name` that fits `room` as `width` measures it, counted
// over every start, where the fit finds it: where no start is narrower than one ending four grapheme
// clusters sooner (every text of Windows-1252 characters, and the real scripts beyond); nullopt where
// some start is.
template <typename Width>
std::optional<qsizetype> LongestFit(const QString& name, int room, const Width& width) {
    const auto n = static_cast<std::size_t>(name.size());
    std::vector<int> widths(n + 1);
    for (std::size_t units = 0; units <= n; ++units) widths[units] = width(name.first(static_cast<qsizetype>(units)));
    // The narrowest of the starts from each length on.
    std::vector<int> narrowestFrom(n + 1);
    narrowestFrom[n] = widths[n];
    for (std::size_t units = n; units-- > 0;) narrowestFrom[units] = std::min(widths[units], narrowestFrom[units + 1]);
    std::vector<std::size_t> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        bounds.push_back(static_cast<std::size_t>(at));
    const bool steady = Windows1252Only(name);
    std::size_t longest = 0;
    for (std::size_t units = 0; units <= n; ++units) {
        if (widths[units] <= room) longest = units;
        const auto next = std::upper_bound(bounds.begin(), bounds.end(), units);
        if (!steady && bounds.end() - next >= 4 && narrowestFrom[next[3]] < widths[units]) return std::nullopt;
    }
    return static_cast<qsizetype>(longest);
}

// The rows of `shown` at its first, middle and last scroll positions (one, for a list of ten rows).
void LayOut(const HighScoreLists& shown, ScoreListView view, bool& crossChecked) {
    const QFontMetrics& metrics = harness->metrics;
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const int count = std::max<int>(0, shown.DisplayCount);
    const int last = std::max(0, count - kHighScoreRows);
    const int positions[] = {0, last / 2, last};
    for (std::size_t p = 0; p < std::size(positions); ++p) {
        const int first = positions[p];
        if (p > 0 && first == positions[p - 1]) continue;  // a short list has one position only
        view.First = first;
        const auto rows = LayOutScoreRows(shown, view, metrics);
        for (int r = 0; r < kHighScoreRows; ++r) {
            const ScoreRowTexts& row = rows[static_cast<std::size_t>(r)];
            const auto e = static_cast<std::size_t>(first + r + 1);
            const bool held = r < count && e < shown.DisplayNames.size() && e < shown.DisplayScores.size() &&
                              e < shown.DisplayDates.size();
            if (row.Shown != held) Fault("a row shown without its entry, or an entry not shown");
            if (!row.Shown) continue;
            const QString& name = shown.DisplayNames[e];
            if (!name.startsWith(row.Name)) Fault("a row's name is no start of its entry's:", row.Name);
            if (!row.Name.isEmpty() && width(row.Name) > kNameRoom) Fault("a row's name is too wide:", row.Name);
            if (row.Name.size() < name.size() && width(name.first(row.Name.size() + 1)) <= kNameRoom)
                Fault("a row's name was cut shorter than its column needs:", name);
            // Once per input, a name beyond the one-at-a-time cut's budget against the longest start that
            // fits, where the fit finds that.
            if (!crossChecked && name.size() > 90 && name.size() <= 400) {
                if (const std::optional<qsizetype> longest = LongestFit(name, kNameRoom, width)) {
                    crossChecked = true;
                    if (row.Name.size() != *longest)
                        Fault("a name was fitted shorter than its longest start that fits:", name);
                }
            }
            if (!std::isfinite(shown.DisplayScores[e])) Fault("a score shown is no amount");
            if (!row.Score.startsWith(QLatin1Char('$')) && !row.Score.startsWith(QLatin1String("-$")))
                Fault("a score shown is not in dollars:", row.Score);
            if (!row.Rank.endsWith(QLatin1Char('.'))) Fault("a rank without its point:", row.Rank);
        }
    }
}

void CheckCachedList(const HighScoreLists& shown, bool readable, int count) {
    if (!readable && shown.DisplayCount != 0) Fault("an unreadable cached list shows rows");
    if (readable && shown.DisplayCount != count) Fault("a cached list shows other rows than it holds");
    if (shown.DisplayCount < 0 || shown.DisplayCount > kHighScoreListRows) Fault("a cached list of more than ten rows");
}

void CheckMerged(const HighScoreLists& merged, const HighScoreLists& local, bool thirtyDays) {
    int listed = 0;
    for (int e = 1; e <= merged.DisplayCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (merged.DisplayMarks[i] != 0 && merged.DisplayMarks[i] != -1) Fault("a merged row's mark");
        if (merged.DisplayMarks[i] == -1) ++listed;
        if (!thirtyDays && merged.DisplayRanks[i] < 1) Fault("an all-time row ranked below 1");
    }
    if (listed > kHighScoreListRows) Fault("a merged list with more than ten listed rows");
    if (merged.DisplayCount > kHighScoreListRows + std::max<int>(0, local.LocalScoreCount))
        Fault("a merged list longer than its list and the own scores");
}

template <typename T>
bool SameEntries(const std::vector<T>& a, const std::vector<T>& b, int count) {
    for (int i = 1; i <= count; ++i) {
        const auto e = static_cast<std::size_t>(i);
        if (e >= a.size() || e >= b.size() || !(a[e] == b[e])) return false;
    }
    return true;
}

// The lists stored as the window keeps them, read back from a new file.
void RoundTrip(const InternetScoreLists& lists) {
    const QString path = harness->NewFile({});
    {
        QtSettingsStore stored(path);
        if (!StoreInternetLists(stored, lists, kToday)) Fault("the lists could not be stored");
    }
    QtSettingsStore again(path);
    InternetScoreLists back;
    HighScoreLists shown;
    if (!LoadInternetScores(again, back, shown)) Fault("the all-time list stored could not be read back");
    if (!LoadInternet30DayScores(again, back, shown)) Fault("the 30-day list stored could not be read back");
    if (back.InternetScoreCount != lists.InternetScoreCount || back.Internet30DayCount != lists.Internet30DayCount)
        Fault("a list stored came back with another count");
    const int all = lists.InternetScoreCount;
    const int recent = lists.Internet30DayCount;
    if (!SameEntries(back.InternetNames, lists.InternetNames, all) ||
        !SameEntries(back.InternetDates, lists.InternetDates, all) ||
        !SameEntries(back.Internet30DayNames, lists.Internet30DayNames, recent) ||
        !SameEntries(back.Internet30DayDates, lists.Internet30DayDates, recent)) {
        Fault("a name or date stored came back otherwise");
    }
    if (!SameEntries(back.InternetScores, lists.InternetScores, all) ||
        !SameEntries(back.Internet30DayScores, lists.Internet30DayScores, recent) ||
        !SameEntries(back.Internet30DayRanks, lists.Internet30DayRanks, recent)) {
        Fault("a score or rank stored came back otherwise");
    }
    if (again.GetSetting(QStringLiteral("LastUpdateDate"), QString()) != kToday) Fault("the date stored");
    QFile::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static Harness made;
    if (!made.folder.isValid()) Fault("no temporary folder");
    harness = &made;
    // The fonts are found once, before any input.
    (void)harness->metrics.horizontalAdvance(QStringLiteral("Wide Name"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const InputTimer timer;
    const bool uploaded = (data[0] & 1) != 0;
    const int16_t newPlacing = static_cast<int16_t>((data[0] >> 1) & 31);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t split = rest.rfind("[Main]", 0) == 0 ? 0 : rest.find("\n[Main]");
    std::string_view replyBytes = rest;
    std::string_view settingsBytes;
    if (split != std::string_view::npos) {
        replyBytes = rest.substr(0, split);
        settingsBytes = rest.substr(split == 0 ? 0 : split + 1);
    }

    // 1. The store, the local table and the cached lists.
    const QString settingsPath = harness->NewFile(settingsBytes);
    QtSettingsStore store(settingsPath);
    QuietDialogs dialogs;
    HighScoreLists local;
    LoadLocalScores(local, LocalScoreServices{store, dialogs, OleDateFromCivil(2001, 1, 15)});
    if (local.LocalScoreCount < 0 || local.LocalScoreCount > kLocalScoreRoom) Fault("the local table's count");
    local.NewScorePlacing = newPlacing;
    ScoreListView view;
    if (newPlacing >= 1 && newPlacing <= local.LocalScoreCount) {
        view.PlayerName = local.LocalNames[static_cast<std::size_t>(newPlacing)];
        view.NetWorth = local.LocalScores[static_cast<std::size_t>(newPlacing)];
    }
    bool crossChecked = false;
    LayOut(local, view, crossChecked);

    InternetScoreLists cached;
    HighScoreLists shown = local;
    const bool allTime = LoadInternetScores(store, cached, shown);
    CheckCachedList(shown, allTime, cached.InternetScoreCount);
    LayOut(shown, view, crossChecked);
    const bool recent = LoadInternet30DayScores(store, cached, shown);
    CheckCachedList(shown, recent, cached.Internet30DayCount);
    ScoreListView recentView = view;
    recentView.ThirtyDayRanks = &cached.Internet30DayRanks;
    LayOut(shown, recentView, crossChecked);
    QFile::remove(settingsPath);

    // 2. The reply, as the transfer gives it and the window reads it.
    const std::string utf8 = Cp1252ToUtf8(replyBytes);
    const QString delivered = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QString reply = TrimReply(delivered.first(std::min<qsizetype>(delivered.size(), kReplyChunkChars)));
    if (reply.startsWith(QLatin1String("Error!"))) return 0;
    std::optional<ListReply> read = ReadListReply(reply, local);
    if (!read) return 0;
    const InternetScoreLists& lists = read->Lists;
    if (lists.InternetScoreCount > kHighScoreListRows || lists.Internet30DayCount > kHighScoreListRows)
        Fault("a list reply kept more than ten entries");
    const std::vector<ServerRank> ranks = RanksOfScores(read->ServerRanks, local);
    if (static_cast<int>(ranks.size()) != local.LocalScoreCount) Fault("a rank missing for an own score");
    const int16_t placing = MergedPlacing(lists, MergeInput{false, uploaded, &ranks}, local, local.NewScorePlacing);
    if (placing < 0) Fault("a placing below 0");
    for (const bool thirtyDays : {false, true}) {
        HighScoreLists merged = local;
        MergeOwnScores(lists, MergeInput{thirtyDays, uploaded, &ranks}, merged);
        CheckMerged(merged, local, thirtyDays);
        ScoreListView mergedView = view;
        mergedView.Merged = true;
        mergedView.ThirtyDayRanks = thirtyDays ? &lists.Internet30DayRanks : nullptr;
        LayOut(merged, mergedView, crossChecked);
    }

    // 3. Kept for the next run, and read back.
    RoundTrip(lists);
    return 0;
}
