// The main menu: the buttons' look under the pointer, the right button's help, every button's
// screen with its cancel, refresh and sound in order, advancing the turn, selling out, the end of
// the game, and the Close and Toggle Main Menu buttons.
#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/main_menu.h"
#include "shell/shell_hosts.h"
#include "state/save_file.h"
#include "support/game_comparison.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

QPoint RowCentre(int index) { return QPoint(100, 44 * index + 20); }

// The index of the one shown image of a kind, -1 for none, -2 for more than one.
int ShownImage(MainWindow& window, const QString& kind) {
    int shown = -1;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        auto* image = Find<ImageControl>(&window, QStringLiteral("%1(%2)").arg(kind).arg(i));
        if (image != nullptr && !image->isHidden()) shown = shown == -1 ? i : -2;
    }
    return shown;
}

// Only place is shown of the ten screens.
bool OnlyShown(MainWindow& window, int place) {
    for (int p = 0; p < kPlaceCount; ++p) {
        if (window.Place(p)->isHidden() == (p == place)) return false;
    }
    return true;
}

void Click(QWidget* menu, int index, Qt::MouseButton button = Qt::LeftButton) {
    MoveMouse(menu, RowCentre(index));
    PressMouse(menu, RowCentre(index), button);
    ReleaseMouse(menu, RowCentre(index), button);
}

}  // namespace

class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void NamesOfTheControls();
    void HoverRows_data();
    void HoverRows();
    void HoverKeepsTheLitButtonOverItsImage();
    void PressShowsThePressedLook();
    void PressOnThePictureDoesNothing();
    void RightButtonShowsHelpOnly_data();
    void RightButtonShowsHelpOnly();
    void MiddleButtonActs();
    void ScreenButtons_data();
    void ScreenButtons();
    void ScreenButtonsWithoutSound();
    void AdvanceTurn();
    void AdvanceFromTheLandPlotScreenRefreshesIt();
    void SilenceBeforeSpeech_data();
    void SilenceBeforeSpeech();
    void AdvanceFromMonth120EndsTheGameOnce();
    void SellOut_data();
    void SellOut();
    void CloseAndToggle();
    void ATurnThatCannotBePlayedIsReported();
    void ATurnThatFailsMidwayLeavesTheGameAsItWas();
    void TurnHostShowsTheTurnOnTheScreens();
    void CloseAfterTheGameEndedHidesTheWindow();

private:
    std::unique_ptr<ShellRig> rig_;
    QWidget* menu_ = nullptr;
};

void TestMainMenu::init() {
    rig_ = std::make_unique<ShellRig>();
    QVERIFY2(rig_->Start(), qPrintable(rig_->Describe()));
    rig_->InstallLoggingScreens();
    rig_->Log.clear();
    menu_ = MainMenuOf(rig_->Window());
}

void TestMainMenu::cleanup() { rig_.reset(); }

void TestMainMenu::NamesOfTheControls() {
    MainWindow& window = rig_->Window();
    QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
    QCOMPARE(menu_->objectName(), QStringLiteral("pctMainMenu"));
    QCOMPARE(menu_->size(), QSize(204, 444));
    for (int i = 0; i < kPlaceCount; ++i) {
        QVERIFY(Find(&window, QStringLiteral("pctPlaces(%1)").arg(i)) == window.Place(i));
        QCOMPARE(window.Place(i)->geometry(), QRect(0, 0, 640, 444));
    }
    for (int i = 0; i < kMenuButtonCount; ++i) {
        for (const QString& kind : {QStringLiteral("imgButtonUp"), QStringLiteral("imgButtonDown")}) {
            auto* image = Find<ImageControl>(menu_, QStringLiteral("%1(%2)").arg(kind).arg(i));
            QVERIFY(image != nullptr);
            QCOMPARE(image->geometry(), QRect(0, 44 * i, 200, i == 9 ? 44 : 43));
            QVERIFY(!image->pixmap().isNull());
            QVERIFY(image->isHidden());
        }
    }
    for (const char* name : {"mnuLoad", "mnuSave", "mnuExit", "mnuINetSetup", "mnuSound", "mnuVoicesFull",
                             "mnuVoicesPartial", "mnuVoicesNone", "mnuViewHS", "mnuContents", "mnuIndex", "mnuAbout"}) {
        QVERIFY2(Find<QAction>(&window, QString::fromLatin1(name)) != nullptr, name);
    }
}

void TestMainMenu::HoverRows_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("lit");
    QTest::newRow("top of button 0") << 0 << 0;
    QTest::newRow("groove under button 0") << 43 << 0;
    QTest::newRow("top of button 1") << 44 << 1;
    QTest::newRow("button 4") << 200 << 4;
    QTest::newRow("bottom of button 9") << 439 << 9;
    for (int y = 440; y <= 443; ++y) QTest::addRow("below the last row, y %d", y) << y << -1;
}

void TestMainMenu::HoverRows() {
    QFETCH(int, y);
    QFETCH(int, lit);
    MainWindow& window = rig_->Window();
    // Light another button first, so that the row under test must also put that one out.
    MoveMouse(menu_, QPoint(100, y < 220 ? 420 : 10));
    QVERIFY(ShownImage(window, QStringLiteral("imgButtonUp")) >= 0);
    MoveMouse(menu_, QPoint(202, y));  // the strip right of the buttons counts by its row too
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), lit);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonDown")), -1);
}

void TestMainMenu::HoverKeepsTheLitButtonOverItsImage() {
    MainWindow& window = rig_->Window();
    MoveMouse(menu_, RowCentre(3));
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), 3);
    // Moving about on the lit image changes nothing; the next row lights as soon as the pointer is on it.
    MoveMouse(menu_, QPoint(5, 44 * 3 + 1));
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), 3);
    MoveMouse(menu_, QPoint(5, 44 * 4 + 1));
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), 4);
}

void TestMainMenu::PressShowsThePressedLook() {
    MainWindow& window = rig_->Window();
    MoveMouse(menu_, RowCentre(2));
    PressMouse(menu_, RowCentre(2), Qt::LeftButton);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), -1);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonDown")), 2);
    // The press belongs to button 2 wherever the pointer goes before the release.
    MoveMouse(menu_, RowCentre(6), Qt::LeftButton);
    ReleaseMouse(menu_, RowCentre(6), Qt::LeftButton);
    QCOMPARE(window.CurrentPlace(), PlaceCode::Sell);
    // After the action the pressed images are gone and the acted-on button stays lit.
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonDown")), -1);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), 2);
}

void TestMainMenu::PressOnThePictureDoesNothing() {
    MainWindow& window = rig_->Window();
    // No button is lit yet: the press lands on the menu picture itself.
    PressMouse(menu_, RowCentre(1), Qt::LeftButton);
    ReleaseMouse(menu_, RowCentre(1), Qt::LeftButton);
    QCOMPARE(window.CurrentPlace(), PlaceCode::Home);
    QVERIFY(rig_->Log.isEmpty());
    QVERIFY(OnlyShown(window, PlaceCode::Home));
}

void TestMainMenu::RightButtonShowsHelpOnly_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("rect");
    const QRectF oneLine(207, 412, 423, 25);
    const QRectF threeLines(207, 386, 423, 51);
    QTest::newRow("0") << 0 << "Click this button to go to the Import / Export Screen." << oneLine;
    QTest::newRow("3") << 3 << "Click this button to go to the Land Plots / Oil Wells Screen." << oneLine;
    QTest::newRow("5") << 5 << "Click this button to go to the Buy / Sell Storage Units Screen." << oneLine;
    QTest::newRow("7") << 7 << "Click this button to go to the Graphs Screen." << oneLine;
    QTest::newRow("8") << 8
                       << "Click this button to advance the turn.  Advancing the turn will put into effect all of the "
                          "changes you have made for this month, such as surveying land, refining products, and "
                          "importing crude."
                       << threeLines;
    QTest::newRow("9") << 9
                       << "Click this button to sell out.  Selling out will quit the game and show a screen of "
                          "statistics for your game.  Afterwards, it will show the high scores screen."
                       << threeLines;
}

void TestMainMenu::RightButtonShowsHelpOnly() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QRectF, rect);
    MainWindow& window = rig_->Window();
    QSignalSpy help(&window, &MainWindow::HelpRequested);
    MoveMouse(menu_, RowCentre(index));
    PressMouse(menu_, RowCentre(index), Qt::RightButton);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonDown")), -1);  // no pressed look
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), index);
    ReleaseMouse(menu_, RowCentre(index), Qt::RightButton);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), text);
    QCOMPARE(help.at(0).at(1).toRectF(), rect);
    // Nothing else: the screen, the month and the game are as they were.
    QCOMPARE(window.CurrentPlace(), PlaceCode::Home);
    QVERIFY(OnlyShown(window, PlaceCode::Home));
    QCOMPARE(rig_->Game().CurrentMonth, int16_t(1));
    QVERIFY(rig_->Log.isEmpty());
    QVERIFY(rig_->Dialogs.Requests().isEmpty());
}

void TestMainMenu::MiddleButtonActs() {
    Click(menu_, 6, Qt::MiddleButton);
    QCOMPARE(rig_->Window().CurrentPlace(), PlaceCode::Bank);
    QVERIFY(OnlyShown(rig_->Window(), PlaceCode::Bank));
}

void TestMainMenu::ScreenButtons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("log");
    // Leaving the refineries screen (4) each time: its cancel runs first.
    const auto loop = [](int place, const char* file) {
        return QStringList{QStringLiteral("cancel 4"), QStringLiteral("refresh %1").arg(place),
                           QStringLiteral("sound %1 Loop").arg(QLatin1String(file))};
    };
    const auto silence = [](int place) {
        return QStringList{QStringLiteral("cancel 4"), QStringLiteral("sound silence.wav Async"),
                           QStringLiteral("refresh %1").arg(place)};
    };
    QTest::newRow("0 Import / Export") << 0 << 1 << loop(1, "shipyard.wav");
    QTest::newRow("1 Refine") << 1 << 2 << loop(2, "fuelloop.wav");
    QTest::newRow("2 Sell") << 2 << 3 << loop(3, "fuelbubl.wav");
    QTest::newRow("3 Land plots") << 3 << 6 << silence(6);
    QTest::newRow("4 Refineries") << 4 << 4 << silence(4);
    QTest::newRow("5 Storage units") << 5 << 5 << silence(5);
    QTest::newRow("6 Bank") << 6 << 9 << loop(9, "bank.wav");
    QTest::newRow("7 Graphs") << 7 << 8 << silence(8);
}

void TestMainMenu::ScreenButtons() {
    QFETCH(int, index);
    QFETCH(int, place);
    QFETCH(QStringList, log);
    MainWindow& window = rig_->Window();
    Click(menu_, 4);
    QCOMPARE(window.CurrentPlace(), PlaceCode::Refineries);
    window.ToggleMainMenu();  // the menu over the open screen
    QVERIFY(!menu_->isHidden());
    rig_->Game().ChartProduct = ProductCode::Kerosene;
    rig_->Log.clear();

    Click(menu_, index);
    QCOMPARE(int(window.CurrentPlace()), place);
    QCOMPARE(rig_->Log, log);
    QVERIFY(OnlyShown(window, place));
    QVERIFY(menu_->isHidden());
    // The graph screen always opens on lubricants.
    QCOMPARE(rig_->Game().ChartProduct, index == 7 ? ProductCode::Lubricants : ProductCode::Kerosene);
}

void TestMainMenu::ScreenButtonsWithoutSound() {
    MainWindow& window = rig_->Window();
    window.mnuSound()->setChecked(false);
    Click(menu_, 0);
    Click(menu_, 4);
    QCOMPARE(rig_->Log, (QStringList{"refresh 1", "cancel 1", "refresh 4"}));
    // Nor while the engine speaks.
    window.mnuSound()->setChecked(true);
    window.SetSpeaking(true);
    rig_->Log.clear();
    Click(menu_, 6);
    QCOMPARE(rig_->Log, (QStringList{"cancel 4", "refresh 9"}));
}

void TestMainMenu::AdvanceTurn() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    Click(menu_, 1);  // on the refining screen
    // A screen not shown that keeps something for one month only (the land plots' running totals).
    window.InstallScreen(PlaceCode::LandPlotMap, new QWidget,
                         ScreenProcedures{.MonthPlayed = [this] { rig_->Log.append(QStringLiteral("month 7")); }});
    rig_->Log.clear();
    window.ToggleMainMenu();
    Click(menu_, 8);
    QCOMPARE(game.CurrentMonth, int16_t(2));
    // The screen stays open; its operation is closed before the turn, it shows the new month after.
    QCOMPARE(window.CurrentPlace(), PlaceCode::Refine);
    QVERIFY(!window.Place(PlaceCode::Refine)->isHidden());
    QCOMPARE(rig_->Log.first(), QStringLiteral("cancel 2"));
    QCOMPARE(rig_->Log.last(), QStringLiteral("refresh 2"));
    // It starts afresh once after the month, before the shown screen shows the new month.
    QCOMPARE(rig_->Log.count(QStringLiteral("month 7")), 1);
    QVERIFY(rig_->Log.indexOf(QStringLiteral("month 7")) < rig_->Log.lastIndexOf(QStringLiteral("refresh 2")));
    QCOMPARE(window.Home()->Value(22)->text(), QStringLiteral("February 2001 (2)"));
    QVERIFY(!window.Home()->Value(23)->isHidden() || window.Home()->isHidden());
    QVERIFY(rig_->Speech.Spoken().isEmpty());
    Click(menu_, 8);
    QCOMPARE(game.CurrentMonth, int16_t(3));
    QCOMPARE(window.Home()->Value(22)->text(), QStringLiteral("March 2001 (3)"));
}

void TestMainMenu::AdvanceFromTheLandPlotScreenRefreshesIt() {
    MainWindow& window = rig_->Window();
    // The county overview switches to a county's land plots itself.
    Click(menu_, 3);
    window.SwitchToScreen(PlaceCode::LandPlotMap);
    window.ToggleMainMenu();
    rig_->Log.clear();
    Click(menu_, 8);
    QCOMPARE(rig_->Log, (QStringList{"cancel 7", "refresh 7"}));
}

void TestMainMenu::SilenceBeforeSpeech_data() {
    QTest::addColumn<int>("voiceMode");
    QTest::addColumn<bool>("warnings");
    QTest::addColumn<bool>("speaking");
    QTest::addColumn<bool>("silence");
    QTest::newRow("full with warnings") << 0 << true << false << true;
    QTest::newRow("partial with warnings") << 1 << true << false << true;
    QTest::newRow("none") << 2 << true << false << false;
    QTest::newRow("7 speaks nothing") << 7 << true << false << false;
    QTest::newRow("no warnings") << 0 << false << false << false;
    QTest::newRow("already speaking") << 0 << true << true << false;
}

void TestMainMenu::SilenceBeforeSpeech() {
    QFETCH(int, voiceMode);
    QFETCH(bool, warnings);
    QFETCH(bool, speaking);
    QFETCH(bool, silence);
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    game.VoiceMode = static_cast<int16_t>(voiceMode);
    // The sound setting plays no part here.
    window.mnuSound()->setChecked(false);
    window.SetSpeaking(speaking);
    if (warnings) {
        // Far more crude than the one storage unit holds: the turn warns about the rented storage.
        game.CrudeInStock[1] = TaggedNumber(5.0e8);
    }
    window.AddHooks({.PlayMessages = [this] { rig_->Log.append(QStringLiteral("play messages")); }});
    Click(menu_, 8);
    QCOMPARE(game.CurrentMonth, int16_t(2));
    QCOMPARE(game.WarningCount > 0, warnings);
    QCOMPARE(rig_->Log.contains(QStringLiteral("sound silence.wav Sync")), silence);
    // The messages are played once, after the silence.
    QCOMPARE(rig_->Log.count(QStringLiteral("play messages")), 1);
    if (silence) {
        QVERIFY(rig_->Log.indexOf(QStringLiteral("sound silence.wav Sync")) <
                rig_->Log.indexOf(QStringLiteral("play messages")));
    }
    if (warnings) {
        QCOMPARE(window.Home()->MainWarning()->text(), QString::fromStdString(game.Warnings[1]));
    } else {
        QCOMPARE(window.Home()->MainWarning()->text(), QString());
    }
    if (speaking) QCOMPARE(rig_->Speech.StopCount(), 1);
}

void TestMainMenu::AdvanceFromMonth120EndsTheGameOnce() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    int endGameWindows = 0;
    window.AddHooks({.OpenEndGameWindow = [&] { ++endGameWindows; }});
    window.AddHooks({.PlayMessages = [this] { rig_->Log.append(QStringLiteral("play messages")); }});
    Click(menu_, 2);
    window.ToggleMainMenu();
    game.CurrentMonth = 120;
    game.VoiceMode = VoiceModeCode::Full;
    game.WarningCount = 1;
    game.Warnings[1] = "A warning of the month before.";
    rig_->Log.clear();
    Click(menu_, 8);
    QCOMPARE(endGameWindows, 1);
    QCOMPARE(game.CurrentMonth, int16_t(120));
    QCOMPARE(game.GameEnded, kTrue);
    QVERIFY(window.isHidden());
    // The turn ends there: no silence, no speech, no refresh; the screens stay as they were.
    QCOMPARE(rig_->Log, QStringList{"cancel 3"});
    QVERIFY(rig_->Speech.Spoken().isEmpty());
    QVERIFY(!window.Place(PlaceCode::Sell)->isHidden());
    QCOMPARE(rig_->QuitCount, 0);

    // The graph view of the end-of-game window shows the main window again: advancing and selling
    // out (after its question) play no month and leave no screen; each hides the main window and
    // brings the end-of-game window back.
    for (int button : {8, 9}) {
        window.show();
        rig_->Log.clear();
        rig_->Dialogs.ClearRequests();
        if (button == 9) rig_->Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        const int before = endGameWindows;
        Click(menu_, button);
        QVERIFY(window.isHidden());
        QCOMPARE(endGameWindows, before + 1);
        QCOMPARE(game.CurrentMonth, int16_t(120));
        QCOMPARE(game.GameEnded, kTrue);
        QVERIFY(rig_->Log.isEmpty());
        QCOMPARE(rig_->Dialogs.Requests().size(), button == 9 ? 1 : 0);
    }
    // Sell out answered No stays on the main window.
    window.show();
    rig_->Dialogs.AnswerMsgBox(MsgBoxResult::No);
    Click(menu_, 9);
    QVERIFY(window.isVisible());
    QCOMPARE(endGameWindows, 3);
}

void TestMainMenu::SellOut_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestMainMenu::SellOut() {
    QFETCH(bool, yes);
    MainWindow& window = rig_->Window();
    int endGameWindows = 0;
    window.AddHooks({.OpenEndGameWindow = [&] { ++endGameWindows; }});
    Click(menu_, 5);
    window.ToggleMainMenu();
    rig_->Log.clear();
    rig_->Dialogs.AnswerMsgBox(yes ? MsgBoxResult::Yes : MsgBoxResult::No);
    Click(menu_, 9);
    QCOMPARE(rig_->Dialogs.Requests().size(), 1);
    const FakeDialogs::Request& box = rig_->Dialogs.Requests().front();
    QCOMPARE(box.Text, QStringLiteral("Are you sure you wish to sell out?"));
    QCOMPARE(box.Title, QStringLiteral("Sell Out"));
    QCOMPARE(box.Buttons, MsgBoxButtons::YesNo);
    QCOMPARE(box.Icon, MsgBoxIcon::Question);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonDown")), -1);
    QCOMPARE(ShownImage(window, QStringLiteral("imgButtonUp")), 9);
    QCOMPARE(rig_->Game().CurrentMonth, int16_t(1));
    if (yes) {
        QCOMPARE(rig_->Log, QStringList{"cancel 5"});
        QCOMPARE(endGameWindows, 1);
        QVERIFY(window.isHidden());
        for (int p = 0; p < kPlaceCount; ++p) QVERIFY(window.Place(p)->isHidden());
    } else {
        QVERIFY(rig_->Log.isEmpty());
        QCOMPARE(endGameWindows, 0);
        QVERIFY(window.isVisible());
        QVERIFY(OnlyShown(window, PlaceCode::StorageUnits));
    }
}

void TestMainMenu::CloseAndToggle() {
    MainWindow& window = rig_->Window();
    QSignalSpy hidden(&window, &MainWindow::HelpHidden);
    Click(menu_, 0);
    QVERIFY(menu_->isHidden());
    auto* toggle = Find<QWidget>(window.Place(1), QString());
    Q_UNUSED(toggle);
    window.ToggleMainMenu();
    QVERIFY(!menu_->isHidden());
    window.ToggleMainMenu();
    QVERIFY(menu_->isHidden());
    QCOMPARE(window.CurrentPlace(), PlaceCode::ImportExport);
    rig_->Log.clear();
    hidden.clear();
    window.CloseScreen();
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(rig_->Log, (QStringList{"cancel 1", "sound silence.wav Async"}));
    QCOMPARE(window.CurrentPlace(), PlaceCode::Home);
    QVERIFY(OnlyShown(window, PlaceCode::Home));
    QVERIFY(!menu_->isHidden());
}

void TestMainMenu::CloseAfterTheGameEndedHidesTheWindow() {
    MainWindow& window = rig_->Window();
    Click(menu_, 7);
    rig_->Game().GameEnded = kTrue;
    rig_->Log.clear();
    window.CloseScreen();
    QVERIFY(window.isHidden());
    QCOMPARE(window.CurrentPlace(), PlaceCode::Graphs);
    QVERIFY(rig_->Log.isEmpty());
    QVERIFY(window.Home()->isHidden());
}

void TestMainMenu::ATurnThatCannotBePlayedIsReported() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    // A month whose import price is nought: the turn refuses it before anything changes.
    game.CrudeMarket[1].ImportPrice = 0;
    const std::vector<uint8_t> before = EncodeSaveFile(game);
    Click(menu_, 8);
    QCOMPARE(rig_->Dialogs.Requests().size(), 1);
    QCOMPARE(rig_->Dialogs.Requests().front().Icon, MsgBoxIcon::Critical);
    QCOMPARE(EncodeSaveFile(game), before);
    QCOMPARE(game.CurrentMonth, int16_t(1));
    QVERIFY(window.isVisible());
    QCOMPARE(rig_->QuitCount, 0);
}

void TestMainMenu::ATurnThatFailsMidwayLeavesTheGameAsItWas() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    // Gasoline sold this month that the turn's payment cannot hold: the steps before it (the new month,
    // the figures carried forward, the markets walked, the crude delivered) have run when it fails.
    game.Product(1, ProductCode::Gasoline).ToSell = TaggedNumber(1e308);
    game.Product(1, ProductCode::Gasoline).MarketPrice = 10;
    const auto before = std::make_unique<GameState>(game);
    Click(menu_, 8);
    QCOMPARE(rig_->Dialogs.Requests().size(), 1);
    const FakeDialogs::Request& told = rig_->Dialogs.Requests().front();
    QCOMPARE(told.Icon, MsgBoxIcon::Critical);
    QCOMPARE(told.Text,
             QStringLiteral("The month could not be played: Overflow. The game is as it was before the month."));
    QCOMPARE(gusherton::testing::AllDifferences(*before, game), std::vector<std::string>{});
    QVERIFY(window.isVisible());
    QCOMPARE(rig_->QuitCount, 0);
    // The game plays on once the sale is one the payment can hold.
    game.Product(1, ProductCode::Gasoline).ToSell = TaggedNumber(1000.0);
    Click(menu_, 8);
    QCOMPARE(game.CurrentMonth, int16_t(2));
}

void TestMainMenu::TurnHostShowsTheTurnOnTheScreens() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    ShellTurnHost host(window);
    // Three warnings: the first is shown, the next arrow lights, the previous one stays unlit.
    game.WarningCount = 3;
    game.Warnings[1] = "First warning.";
    game.Warnings[2] = "Second warning.";
    game.Warnings[3] = "Third warning.";
    game.CurrentWarning = 1;
    game.WarningArrowState = WarningArrowCode::NextLit;
    host.ShowFirstWarning(game, WarningArrowCode::NoneLit);
    QCOMPARE(window.Home()->MainWarning()->text(), QStringLiteral("First warning."));
    QCOMPARE(window.Home()->Arrow("imgWarnArUp2")->PictureName(), QStringLiteral("2aruphi.gif"));
    QCOMPARE(window.Home()->Arrow("imgWarnArDn2")->PictureName(), QStringLiteral("2ardnhi.gif"));
    QCOMPARE(window.Home()->Arrow("imgWarnArUp1")->PictureName(), QStringLiteral("1arup.gif"));
    host.ClearMainWarning();
    QCOMPARE(window.Home()->MainWarning()->text(), QString());

    host.ShowMotherlodeMessage("Motherlode!", "You struck the motherlode!");
    QCOMPARE(rig_->Dialogs.Requests().size(), 1);
    const FakeDialogs::Request& box = rig_->Dialogs.Requests().front();
    QCOMPARE(box.Title, QStringLiteral("Motherlode!"));
    QCOMPARE(box.Text, QStringLiteral("You struck the motherlode!"));
    QCOMPARE(box.Buttons, MsgBoxButtons::Ok);
    QCOMPARE(box.Icon, MsgBoxIcon::Exclamation);

    int reviews = 0;
    host.StartGraphSetReview(game, 2);  // no review window yet: nothing happens
    window.AddHooks({.StartGraphSetReview = [&](int marked) {
        QCOMPARE(marked, 2);
        ++reviews;
    }});
    host.StartGraphSetReview(game, 2);
    QCOMPARE(reviews, 1);

    game.Cash[1] = 4321;
    host.UpdateMainScreen(game);
    QCOMPARE(window.Home()->Value(12)->text(), QStringLiteral("$4,321.00"));
}

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
