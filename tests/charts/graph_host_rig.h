// The graph screen built on the small fake host of tests/fakes alone, without the main window: shown in
// the host's window, driven by the player's hands of graph_hands.h, on a game of the text game builder.
// The rig opens the screen and the start-of-turn review as the main menu and the turn do, and loads a
// game as File > Load does; what the screen asks of its host is in Host().Log.
#pragma once

#include <QRectF>
#include <QString>
#include <memory>

#include "fakes/fake_screen_host.h"
#include "fakes/fake_services.h"
#include "fakes/fake_shell_services.h"
#include "graph_hands.h"
#include "shell/screen_host.h"

namespace gusherton {

class GraphHostRig : public GraphHands, public FakeShellServices {
public:
    // The game of the text game builder (month 1) with the charts over the entire game, as a new game
    // leaves them; `lines` are the builder's. The screen is built and its window shown, the screen
    // itself still hidden.
    explicit GraphHostRig(const char* lines = "");
    ~GraphHostRig();

    GameState& Game() { return *game_; }
    testing::FakeScreenHost& Host() { return *host_; }
    QWidget& Window() { return host_->Window(); }

    // The screen opened as the main menu opens it: on Lubricants, shown and refreshed.
    void Open();
    // The start-of-turn review as the turn opens it: the graph onto the first marked set, then the
    // screen's review, the screen shown (the host logs "alone 8"). False, with no review, when no set
    // is marked.
    bool StartReview();
    // File > Save of the game to `path`, and File > Load from it: the game replaced, then the screen
    // told. False when the file cannot be written or read.
    bool Save(const QString& path);
    bool Load(const QString& path);

private:
    std::unique_ptr<GameState> game_;
    std::unique_ptr<testing::FakeScreenHost> host_;
    BuiltScreen built_;
};

// The help balloons asked of a fake host from the moment this is made: how many, the last one's text
// and place, and how many times the balloon was closed.
class HelpLog {
public:
    explicit HelpLog(testing::FakeScreenHost& host);
    int Count() const;
    int Hidden() const;
    QString LastText() const;
    QRectF LastRect() const;

private:
    testing::FakeScreenHost& host_;
    int helps_;
    int hidden_;
};

}  // namespace gusherton
