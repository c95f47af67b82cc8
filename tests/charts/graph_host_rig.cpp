/*
 * Builds the graph screen on a fake host, with no main window, and records what it asks of that
 * host. The constructor sets the data folder before building the screen so its pictures load, puts
 * the screen in the host's window hidden, stores it for the hands and waits for the window to
 * show. Open, StartReview and Load copy how the game opens the screen, starts the review and loads
 * a file. HelpLog snapshots the host's help counts when it is made and reports only what came
 * after.
 */
#include "graph_host_rig.h"

#include <QTest>

#include "charts/graph_screen.h"
#include "platform/data_folder.h"
#include "state/chart_selection.h"
#include "state/graph_sets.h"
#include "state/save_file.h"
#include "support/game_builder.h"

namespace gusherton {

GraphHostRig::GraphHostRig(const char* lines) : game_(testing::BuildGame(lines)) {
    // The screen's pictures come from the bundled data of the source tree.
    SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
    // The span is set before the screen is built, so the screen starts from the entire-time span.
    game_->ChartSpan = ChartSpanCode::EntireTime;
    host_ = std::make_unique<testing::FakeScreenHost>(*game_, Services());
    built_ = BuildGraphScreen(*host_, MakeGraphChart());
    auto* screen = qobject_cast<GraphScreen*>(built_.Screen);
    Q_ASSERT(screen != nullptr);
    // Reparenting puts the screen inside the host's window, and hiding it leaves the screen closed
    // until Open or StartReview shows it.
    screen->setParent(&Window());
    screen->hide();
    Hold(*screen, Window(), *game_);
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
}

GraphHostRig::~GraphHostRig() {
    // The host is released first, ahead of the built screen that member order would destroy before
    // it. The global data folder is then cleared so the next test does not inherit it.
    host_.reset();
    SetDataFolder(QString());
}

void GraphHostRig::Open() {
    // The place is set before the screen shows. The game is switched to Lubricants, and the screen
    // is then refreshed to read it.
    Host().Place = PlaceCode::Graphs;
    Graph().show();
    OpenChartsOnLubricants(Game());
    built_.Procedures.Refresh();
}

bool GraphHostRig::StartReview() {
    const int marked = OpenGraphSetReview(Game());
    // A result of 0 means no set is marked, and the screen is neither shown nor told.
    if (marked == 0) return false;
    // The screen shown alone in the window, as the main window does when asked.
    Graph().show();
    Graph().StartReview(marked);
    return true;
}

bool GraphHostRig::Save(const QString& path) { return static_cast<bool>(SaveGame(Game(), path.toStdString())); }

bool GraphHostRig::Load(const QString& path) {
    LoadGameHost loading;
    // On a failed load the save-file name is left unchanged and the screen is not told.
    if (!LoadGame(Game(), path.toStdString(), loading)) return false;
    Game().SaveFileName = path.toStdString();
    Graph().AfterGameLoaded();
    // Then back to the home screen, the screen shown hidden.
    Graph().BeforeScreenClose();
    // The screen is hidden only if it was the current place; the place always ends at Home.
    if (Host().Place == PlaceCode::Graphs) Graph().hide();
    Host().Place = PlaceCode::Home;
    return true;
}

namespace {

// Counts only log lines exactly equal to "hide help".
int Hides(const testing::FakeScreenHost& host) { return static_cast<int>(host.Log.count(QStringLiteral("hide help"))); }

}  // namespace

HelpLog::HelpLog(testing::FakeScreenHost& host)
    : host_(host), helps_(static_cast<int>(host.HelpRects.size())), hidden_(Hides(host)) {}

int HelpLog::Count() const { return static_cast<int>(host_.HelpRects.size()) - helps_; }

int HelpLog::Hidden() const { return Hides(host_) - hidden_; }

// Walks the log from its end to the latest "help " line and drops that 5-character prefix. It is
// empty when no help came since this log was made.
QString HelpLog::LastText() const {
    if (Count() == 0) return {};
    for (qsizetype i = host_.Log.size() - 1; i >= 0; --i) {
        if (host_.Log[i].startsWith(QStringLiteral("help "))) return host_.Log[i].mid(5);
    }
    return {};
}

QRectF HelpLog::LastRect() const { return Count() == 0 ? QRectF() : host_.HelpRects.last(); }

}  // namespace gusherton
