// Test support: what the tests of the end-of-game windows share, whether the windows stand on the small
// fake host (EndOfGameHost) or beside the whole main window (ShellRig): the games they end, the clicks
// on the end-of-game window, and the rigs of the end-of-game window, the high-score window and the
// Internet setup dialog, each a template on the rig it stands on. A test's own rig derives from one of
// these, builds on its rig what the windows need (rig.BuildParts() beside the main window), sets `end`
// to the rig's end of the game and opens the window as its rig does.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <utility>

#include "endgame/end_of_game.h"
#include "endgame/local_score_table.h"
#include "fakes/fake_services.h"
#include "shell/picture_button.h"

namespace gusherton::testing {

// Counties 1 and 2 own one like plot each (every county share of county 1 is 0.5); nothing refined.
inline constexpr const char* kHalfAndHalf = R"(
    plot 1 1 own=owned wells=2
    plot 2 1 own=owned wells=2
)";

// Plots in three counties, two products refined and one sold: shares that differ from group to group.
inline constexpr const char* kMixed = R"(
    month 3
    plot 1 1 own=owned wells=2
    plot 2 1 own=owned wells=5
    plot 2 2 sale=sold wells=1
    plot 3 1 own=owned wells=3
    refine lubricants 100
    refine gasoline 300
    sell gasoline 50
)";

// Two products refined beyond what the end-of-game sums can hold (figures a file may still carry).
inline constexpr const char* kRefinedBeyondTheNumbers = R"(
    net-worth 1234567.89
    refine gasoline 1e308:float64
    refine kerosene 1e308:float64
    price gasoline refine=0.5 market=0.5
    price kerosene refine=0.5 market=0.5
)";

// All products together nearly cancel out, so gasoline's share of them is beyond the numbers; the
// first product shown, lubricants, has none.
inline constexpr const char* kSharesBeyondTheNumbers = R"(
    refine gasoline 1e308:float64
    refine fuel-oil -1e308:float64
    refine oil-products 1e-300:float64
    price gasoline refine=0.5 market=0.5
    price fuel-oil refine=0.5 market=0.5
)";

// A press and release of the left button in the middle of an arrow pair, sent to the window at that
// place as the player clicks it.
inline void ClickArrow(EndGameWindow* window, const QString& name) {
    auto* pair = window->findChild<PictureButtonPair*>(name);
    QVERIFY2(pair != nullptr, qPrintable(name));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint at = pair->geometry().center();
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(pair->PressedShown());
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(!pair->PressedShown());
}

// A click sent to the window in the middle of the named button.
inline void ClickButton(QWidget* window, const QString& name) {
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The end-of-game window on `Rig` (made from the arguments given), on the rig's fake clock: its bars
// run out, its labels and the sounds played.
template <typename Rig>
struct EndRigOn {
    template <typename... Args>
    explicit EndRigOn(Args&&... args) : rig(std::forward<Args>(args)...) {}

    // Steps the bars until every run has ended; returns the ticks taken.
    int RunBars() {
        int ticks = 0;
        while (end->EndGame() != nullptr && end->EndGame()->Animating() && ticks < 10000) {
            clock.Advance(kBarStepMilliseconds);
            end->EndGame()->Tick();
            ++ticks;
        }
        return ticks;
    }
    QString Text(const QString& name) const {
        auto* label = end->EndGame()->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QStringLiteral("<none>");
    }
    QStringList Sounds() const {
        QStringList sounds;
        for (const QString& line : rig.Log) {
            if (line.startsWith(QStringLiteral("sound "))) sounds.append(line);
        }
        return sounds;
    }

    Rig rig;
    FakeClock& clock = rig.Clock;
    EndOfGame* end = nullptr;  // the rig's, owned by the window it belongs to
};

// The high-score window on `Rig` (made from the arguments given), with the game in month 120 and a net
// worth of 1,234,567.89: the stored table, the window opened as the end of the game opens it (counting
// its closings), its labels and buttons and the name prompts asked.
template <typename Rig>
struct ScoreRigOn {
    template <typename... Args>
    explicit ScoreRigOn(Args&&... args) : rig(std::forward<Args>(args)...) {
        rig.game_->CurrentMonth = 120;
        SetNetWorth(1234567.89);
    }

    void SetNetWorth(double dollars) { rig.game_->NetWorth[120] = dollars; }
    // Entries 1..n of the stored table, best first, as the table writes them.
    void Store(const QList<QPair<QString, double>>& entries, const QString& date = QStringLiteral("May 1, 2000")) {
        for (int n = 1; n <= entries.size(); ++n) {
            rig.Settings.Preset(QStringLiteral("data%1").arg(n),
                                StoredScoreText(entries[n - 1].second, entries[n - 1].first, date));
        }
        rig.Settings.Preset(QStringLiteral("data0"), QString::number(entries.size()));
    }
    HighScoresWindow* Open(bool gameOver) {
        end->OpenHighScores(gameOver, [this] { ++closedCount; });
        return end->HighScores();
    }
    QLabel* Label(const QString& name) const { return end->HighScores()->findChild<QLabel*>(name); }
    QString Text(const QString& name) const {
        QLabel* label = Label(name);
        return label != nullptr ? label->text() : QStringLiteral("<none>");
    }
    bool Shown(const QString& name) const {
        QLabel* label = Label(name);
        return label != nullptr && !label->isHidden();
    }
    int Prompts() const {
        int prompts = 0;
        for (const FakeDialogs::Request& request : rig.Dialogs.Requests()) {
            if (request.What == FakeDialogs::Kind::InputBox) ++prompts;
        }
        return prompts;
    }
    QPushButton* Button(const QString& name) const { return end->HighScores()->findChild<QPushButton*>(name); }
    // The window `w`, opened to view a table with Ann's score first, asks nothing, shows no rank
    // title or placing, and its button, clicked where it stands, only closes it.
    void ExpectOnlyViewsAndCloses(HighScoresWindow* w) {
        QVERIFY(w != nullptr);
        QCOMPARE(Prompts(), 0);
        QCOMPARE(Button(QStringLiteral("Command1"))->text(), QStringLiteral("&Close"));
        QVERIFY(!Shown(QStringLiteral("lblRank")));
        QVERIFY(!Shown(QStringLiteral("lblPlacing")));
        QCOMPARE(Text(QStringLiteral("lblNames(0)")), QStringLiteral("Ann"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPointer<HighScoresWindow> guard(w);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          Button(QStringLiteral("Command1"))->geometry().center());
        QVERIFY(guard == nullptr || !guard->isVisible());
    }

    Rig rig;
    EndOfGame* end = nullptr;
    int closedCount = 0;
};

// The Internet setup dialog on `Rig`, which reaches the Internet through the rig's fake transfer: its
// controls found, clicked where they stand and typed into, its closing and the settings it keeps.
template <typename Rig>
struct SetupRigOn {
    // The rig made by `make` from the transfer, which is made first.
    template <typename Make>
    explicit SetupRigOn(Make make) : rig(make(&transfer)) {}

    template <typename T = QWidget>
    T* Get(const char* name) const {
        return end->InternetSetup()->findChild<T*>(QLatin1String(name));
    }
    void Click(const char* name) {
        InetSetupWindow* w = end->InternetSetup();
        QWidget* control = Get(name);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, control->mapTo(w, control->rect().center()));
    }
    void Type(const QString& text) {
        Get<QLineEdit>("Text1")->setFocus();
        QTest::keyClicks(Get("Text1"), text);
    }
    bool Closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return end->InternetSetup() == nullptr;
    }
    bool AddressEnabled() const { return Get("Text1")->isEnabled() && Get("Label1")->isEnabled(); }
    QString Setting(const char* key) const {
        return rig.Settings.GetSetting(QLatin1String(key), QStringLiteral("<none>"));
    }

    FakeHttpTransfer transfer;
    Rig rig;
    EndOfGame* end = nullptr;
};

}  // namespace gusherton::testing
