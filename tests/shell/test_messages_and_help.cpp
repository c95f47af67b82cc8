// The menus, speech, warning arrows and right-click help on the real main window with fake services.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "platform/chart/chart_qt.h"
#include "shell/help_texts.h"
#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "state/records.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// SetWarnings puts the shell into the state a turn leaves behind. It stores the warnings from
// index 1, then takes the arrow state and the arrow pictures from UpdateWarningArrows for the
// first of them. Finally it shows the first warning; with an empty list, value(0) gives an empty
// text.
struct Rig : PlayingRig {
    void SetWarnings(const QStringList& warnings) {
        GameState& game = Shell.Game();
        game.WarningCount = static_cast<int16_t>(warnings.size());
        for (int i = 0; i < warnings.size(); ++i) game.Warnings[i + 1] = warnings[i].toStdString();
        game.CurrentWarning = 1;
        game.WarningArrowState = UpdateWarningArrows(1, game.WarningCount, 0).State;
        Shell.Window().Home()->LoadArrowPictures(UpdateWarningArrows(1, game.WarningCount, 0));
        Shell.Window().Home()->MainWarning()->setText(warnings.value(0));
    }
};
}  // namespace

class TestMessagesAndHelp : public QObject {
    Q_OBJECT

private slots:
    // Each trigger flips the check, writes "-1" or "0" to the settings, and logs what plays for
    // the current screen. Switching on at Home logs nothing, since Home has no loop. Switching off
    // at the bank logs silence.wav in Async mode. Switching on while speech runs only writes the
    // setting, because the loop waits for the end of speech.
    void SoundMenuWritesSettingAndPlaysByScreen() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        w.mnuSound()->setChecked(false);
        rig.Shell.Log.clear();
        w.mnuSound()->trigger();  // on, on the home screen: no loop to start
        QCOMPARE(rig.Shell.Settings.Writes().last().Value, QStringLiteral("-1"));
        QCOMPARE(rig.Shell.Log, QStringList{});
        w.SwitchToScreen(PlaceCode::Bank);
        w.mnuSound()->trigger();  // off on the bank screen
        QCOMPARE(rig.Shell.Settings.Writes().last().Value, QStringLiteral("0"));
        QCOMPARE(rig.Shell.Log, QStringList{"sound silence.wav Async"});
        w.SetSpeaking(true);
        rig.Shell.Log.clear();
        w.mnuSound()->trigger();  // on while speech runs: the setting is written, nothing plays yet
        QCOMPARE(rig.Shell.Settings.Writes().last().Value, QStringLiteral("-1"));
        QCOMPARE(rig.Shell.Log, QStringList{});
    }

    // A settings store that cannot be written: the tick still changes for the run, and the player is
    // told once, not at every click.
    void SoundSettingThatCannotBeWrittenIsSaidOnce() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        w.mnuSound()->setChecked(false);
        rig.Shell.Settings.SetFailWrites(true);
        rig.Shell.Dialogs.ClearRequests();
        // Writes that fail are not recorded by the fake store, so the count taken here must still
        // hold after all three toggles.
        const qsizetype writesBefore = rig.Shell.Settings.Writes().size();
        w.mnuSound()->trigger();
        QVERIFY(w.SoundOn());
        QCOMPARE(rig.Shell.Dialogs.Requests().size(), 1);
        const FakeDialogs::Request& told = rig.Shell.Dialogs.Requests().first();
        QCOMPARE(told.Text, QStringLiteral("Your choice of sound holds for this game, but it could not be kept for "
                                           "the next one: the settings could not be written."));
        QCOMPARE(told.Icon, MsgBoxIcon::Exclamation);
        // Off then on again: the check starts off, so three toggles end with sound on, and the
        // failure dialog is still the single one from the first toggle.
        w.mnuSound()->trigger();
        w.mnuSound()->trigger();
        QVERIFY(w.SoundOn());
        QCOMPARE(rig.Shell.Dialogs.Requests().size(), 1);
        QCOMPARE(rig.Shell.Settings.Writes().size(), writesBefore);
    }

    // In Full mode the split warnings are spoken. DeliverAudioStart sets Speaking to -1, and
    // FinishSpeaking sets it back to 0 and restarts the import/export screen's loop, shipyard.wav,
    // in Loop mode.
    void TurnSpeechByModeAndLoopComesBack() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        rig.SetWarnings({"AcornRidgeMeadow has struck oil.", "Your cash is low."});
        w.GameToChange().VoiceMode = VoiceModeCode::Full;
        w.mnuSound()->setChecked(true);
        w.SwitchToScreen(PlaceCode::ImportExport);
        rig.Messages->PlayMessages();
        QCOMPARE(rig.Shell.Speech.Spoken(), (QStringList{"Acorn RidgeMeadow has struck oil.", "Your cash is low."}));
        rig.Shell.Speech.DeliverAudioStart();
        QCOMPARE(int(w.Speaking()), -1);
        rig.Shell.Log.clear();
        rig.Shell.Speech.FinishSpeaking();
        QCOMPARE(int(w.Speaking()), 0);
        QCOMPARE(rig.Shell.Log, QStringList{"sound shipyard.wav Loop"});
    }

    // The crude and refining screens' sentences: silence first, then the sentence, only on Full;
    // the speech counts as speech for the loop, and a refused sentence switches the voices off.
    void ConfirmationsAreSpokenAfterTheSilence() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        w.mnuSound()->setChecked(true);
        w.SwitchToScreen(PlaceCode::Refine);
        rig.Shell.Speech.LogTo(&rig.Shell.Log);
        w.GameToChange().VoiceMode = VoiceModeCode::Partial;
        // In Partial mode SpeakConfirmation returns false without playing the silence or speaking.
        QVERIFY(!rig.Messages->SpeakConfirmation(kFullCapacitySentence));
        QVERIFY(rig.Shell.Speech.Spoken().isEmpty());
        QCOMPARE(rig.Shell.Log, QStringList{});
        w.GameToChange().VoiceMode = VoiceModeCode::Full;
        QVERIFY(rig.Messages->SpeakConfirmation(kFullCapacitySentence));
        // The silence is played Sync and logged before the sentence, so it finishes before speech
        // starts.
        QCOMPARE(rig.Shell.Log,
                 (QStringList{"sound silence.wav Sync", "speak Refineries are running at full capacity."}));
        rig.Shell.Speech.DeliverAudioStart();
        QCOMPARE(int(w.Speaking()), -1);
        rig.Shell.Speech.FinishSpeaking();
        // The end of this speech restarts the refining screen's own loop, fuelloop.wav, just as
        // the end of turn speech does.
        QCOMPARE(rig.Shell.Log.last(), QStringLiteral("sound fuelloop.wav Loop"));
        // A refused sentence returns false, sets the game's mode to None and moves the menu tick
        // to None.
        rig.Shell.Speech.SetFailSpeak(true);
        QVERIFY(!rig.Messages->SpeakConfirmation(kExportEqualsDemandSentence));
        QCOMPARE(int(w.Game().VoiceMode), int(VoiceModeCode::None));
        QVERIFY(w.mnuVoicesNone()->isChecked());
    }

    // Only whole gallons are compared: 1000.4 and 1000.9 both count as 1000 and so reach demand,
    // while 999.9 counts as 999 and falls short. Zero exported against zero demand counts as
    // reached.
    void ConfirmationConditions_data() {
        QTest::addColumn<double>("exported");
        QTest::addColumn<double>("demand");
        QTest::addColumn<bool>("reached");
        QTest::newRow("short by a fraction") << 999.9 << 1000.0 << false;
        QTest::newRow("whole gallons equal") << 1000.4 << 1000.9 << true;
        QTest::newRow("beyond") << 2000.0 << 1000.0 << true;
        QTest::newRow("nothing of nothing") << 0.0 << 0.0 << true;
    }
    void ConfirmationConditions() {
        QFETCH(double, exported);
        QFETCH(double, demand);
        QFETCH(bool, reached);
        Rig rig;
        GameState& game = rig.Shell.Game();
        CrudeMarketRecord& crude = game.CrudeMarket[game.CurrentMonth];
        crude.CrudeExported = TaggedNumber(exported);
        crude.CrudeDemand = TaggedNumber(demand);
        QCOMPARE(ExportsReachDemand(game), reached);
    }

    // With 3 refineries the capacity is 75 million gallons, 25 million each, measured against the
    // sum of the five product orders. Four orders of 10 million plus 34,999,999 give 74,999,999,
    // which is not full; 35 million gives exactly 75 million, which is.
    void FullCapacityIsTheFiveOrdersTogether() {
        Rig rig;
        GameState& game = rig.Shell.Game();
        const int m = game.CurrentMonth;
        game.Refineries[m] = 3;
        for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
            game.Product(m, code).ToRefine = TaggedNumber::FromInt32(10000000);
        }
        QVERIFY(!RefineriesAtFullCapacity(game));  // 50 of 75 million gallons
        game.Product(m, ProductCode::Kerosene).ToRefine = TaggedNumber::FromInt32(34999999);
        QVERIFY(!RefineriesAtFullCapacity(game));  // a gallon short
        game.Product(m, ProductCode::Kerosene).ToRefine = TaggedNumber::FromInt32(35000000);
        QVERIFY(RefineriesAtFullCapacity(game));  // exactly 75 million
        // With no refineries and no orders, 0 of 0 counts as full.
        game.Refineries[m] = 0;
        for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
            game.Product(m, code).ToRefine = TaggedNumber::FromInt16(0);
        }
        QVERIFY(RefineriesAtFullCapacity(game));  // no refineries: nothing more can be refined
    }

    // Choosing a voice mode while speech runs stops the engine once and sets Speaking back to 0.
    // It also stores the mode and ticks its menu entry. Then one VoiceMessage in Partial mode,
    // with a failing engine, switches the voices to None.
    void VoicesStopSpeechAndFailureSwitchesOff() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        rig.SetWarnings({"one"});
        w.GameToChange().VoiceMode = VoiceModeCode::Full;
        rig.Messages->PlayMessages();
        rig.Shell.Speech.DeliverAudioStart();
        w.mnuVoicesPartial()->trigger();
        QCOMPARE(rig.Shell.Speech.StopCount(), 1);
        QCOMPARE(int(w.Speaking()), 0);
        QCOMPARE(int(w.Game().VoiceMode), int(VoiceModeCode::Partial));
        QVERIFY(w.mnuVoicesPartial()->isChecked());
        w.GameToChange().VoiceMessageCount = 1;
        w.GameToChange().VoiceMessages[1] = "short";
        rig.Shell.Speech.SetFailSpeak(true);
        rig.Messages->PlayMessages();
        QCOMPARE(int(w.Game().VoiceMode), int(VoiceModeCode::None));
        QVERIFY(w.mnuVoicesNone()->isChecked());
    }

    // imgWarnArUp2 moves to the next warning and imgWarnArUp1 to the previous one. A left press
    // hides the arrow control while the pressed look shows, and the release browses. Going from
    // the first to the second of three warnings gives arrow state 3; going back past the first
    // wraps to the third and gives state 2. A right press neither hides nor browses; its release
    // opens the arrow's help balloon at a fixed place.
    void ArrowsBrowseAndShowTheirHelp() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        rig.SetWarnings({"first", "second", "third"});
        ImageControl* next = w.Home()->Arrow(QStringLiteral("imgWarnArUp2"));
        ImageControl* previous = w.Home()->Arrow(QStringLiteral("imgWarnArUp1"));
        PressMouse(next, QPoint(3, 3), Qt::LeftButton);
        QVERIFY(next->isHidden());  // the pressed look shows
        ReleaseMouse(next, QPoint(3, 3), Qt::LeftButton);
        QVERIFY(!next->isHidden());
        QCOMPARE(w.Home()->MainWarning()->text(), QStringLiteral("second"));
        QCOMPARE(int(w.Game().WarningArrowState), 3);
        QCOMPARE(previous->PictureName(), QStringLiteral("1aruphi.gif"));
        PressMouse(previous, QPoint(3, 3), Qt::LeftButton);
        ReleaseMouse(previous, QPoint(3, 3), Qt::LeftButton);
        PressMouse(previous, QPoint(3, 3), Qt::LeftButton);
        ReleaseMouse(previous, QPoint(3, 3), Qt::LeftButton);  // wraps from 1 to 3
        QCOMPARE(w.Home()->MainWarning()->text(), QStringLiteral("third"));
        QCOMPARE(int(w.Game().WarningArrowState), 2);
        PressMouse(next, QPoint(3, 3), Qt::RightButton);
        QVERIFY(!next->isHidden());
        ReleaseMouse(next, QPoint(3, 3), Qt::RightButton);
        QCOMPARE(w.Home()->MainWarning()->text(), QStringLiteral("third"));
        rig.FinishZoom();
        QFrame* balloon = rig.Messages->Balloon().pctHelp();
        QVERIFY(!balloon->isHidden());
        QCOMPARE(rig.Messages->Balloon().lblHelp()->text(), kNextArrowHelp);
        QCOMPARE(balloon->geometry(), QRect(207, 412, 423, 25));
        QVERIFY(rig.Messages->Balloon().HelpShown());
    }

    // Every control the help tables name exists on its screen and shows its text in its box.
    void ControlsShowTheirHelp() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        // homeRows counts the table rows that belong to the home screen; 26 pins the size of that
        // share of the tables.
        int homeRows = 0;
        for (const HelpTextRow& row : HelpTextRows()) {
            QWidget* screen = w.Place(row.Place);
            QVERIFY2(screen != nullptr, row.Control);
            if (row.Place == PlaceCode::Home) ++homeRows;
            auto* control = Find<QWidget>(screen, QString::fromLatin1(row.Control));
            QVERIFY2(control != nullptr, row.Control);
            // Each control by the mouse event its row names.
            switch (row.Event) {
                case HelpEvent::RightMove: MoveMouse(control, QPoint(2, 2), Qt::RightButton); break;
                case HelpEvent::AnyDown: PressMouse(control, QPoint(2, 2), Qt::LeftButton); break;
                case HelpEvent::AnyUp: ReleaseMouse(control, QPoint(2, 2), Qt::LeftButton); break;
                default: ReleaseMouse(control, QPoint(2, 2), Qt::RightButton); break;
            }
            // The balloon's text and geometry are only checked after FinishZoom has completed the
            // rig's zoom.
            rig.FinishZoom();
            QCOMPARE(rig.Messages->Balloon().lblHelp()->text(), QString::fromLatin1(row.Text));
            QCOMPARE(rig.Messages->Balloon().pctHelp()->geometry(), QRect(row.X, row.Y, row.Width, row.Height));
        }
        QCOMPARE(homeRows, 26);
        // A left release on a caption only closes the balloon; on a value label it leaves it.
        ReleaseMouse(Find<QWidget>(&w, QStringLiteral("mainLabel12")), QPoint(2, 2), Qt::LeftButton);
        QVERIFY(!rig.Messages->Balloon().pctHelp()->isHidden());
        ReleaseMouse(Find<QWidget>(&w, QStringLiteral("TheLabel(73)")), QPoint(2, 2), Qt::LeftButton);
        QVERIFY(rig.Messages->Balloon().pctHelp()->isHidden());
        // A click on the balloon closes it.
        ReleaseMouse(Find<QWidget>(&w, QStringLiteral("mainLabel12")), QPoint(2, 2), Qt::RightButton);
        rig.FinishZoom();
        QVERIFY(!rig.Messages->Balloon().pctHelp()->isHidden());
        QTest::mouseClick(rig.Messages->Balloon().pctHelp(), Qt::LeftButton);
        QVERIFY(rig.Messages->Balloon().pctHelp()->isHidden());
    }

    void ProgressChartShowsItsHelpOnARightClick() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        // The clicks go to the chart's viewport, not the chart widget. A left release shows no
        // help; a right release shows the graph's text at the same rectangle as the next arrow's
        // help.
        QWidget* chart = w.Home()->ProgressChart()->viewport();  // where the window system delivers the clicks
        ReleaseMouse(chart, QPoint(20, 20), Qt::LeftButton);
        rig.FinishZoom();
        QVERIFY(rig.Messages->Balloon().pctHelp()->isHidden());
        ReleaseMouse(chart, QPoint(20, 20), Qt::RightButton);
        rig.FinishZoom();
        QVERIFY(!rig.Messages->Balloon().pctHelp()->isHidden());
        QCOMPARE(rig.Messages->Balloon().lblHelp()->text(),
                 QStringLiteral("This graph displays your progress towards becoming a billionaire."));
        QCOMPARE(rig.Messages->Balloon().pctHelp()->geometry(), QRect(207, 412, 423, 25));
    }

    // As in the program, the window owns the object and takes it down with itself: nothing of the
    // half torn-down window is touched (the sanitizer build checks), and the chart's handler is inert.
    void GoesDownWithTheWindowThatOwnsIt() {
        // Only the messages part is started. If Start fails, Describe explains why in the failure
        // message. Resetting the pointer destroys the window together with the object it owns; the
        // check is that nothing crashes or misbehaves as that happens.
        auto shell = std::make_unique<ShellRig>(RigParts{.Messages = true});
        QVERIFY2(shell->Start(), qPrintable(shell->Describe()));
        QVERIFY(shell->Messages() != nullptr);
        QCOMPARE(shell->Messages()->parent(), &shell->Window());
        shell.reset();
    }

    // The Index entry creates and shows the viewer. Typing "repos" into its filter leaves a single
    // index entry, and the Contents entry then turns the same viewer to help_contents.html.
    void HelpMenuOpensTheGuide() {
        Rig rig;
        rig.Shell.Window().mnuIndex()->trigger();
        QVERIFY(rig.Messages->Viewer() != nullptr);
        QVERIFY(rig.Messages->Viewer()->isVisible());
        QTest::keyClicks(rig.Messages->Viewer()->IndexFilter(), QStringLiteral("repos"));
        QCOMPARE(rig.Messages->Viewer()->IndexList()->count(), 1);
        rig.Shell.Window().mnuContents()->trigger();
        QCOMPARE(rig.Messages->Viewer()->CurrentPage(), QStringLiteral("help_contents.html"));
    }

    // Internet Setup and View High Scores are greyed out until their windows are handed over, then
    // open them; hooks handed over later without them keep them.
    void OptionsEntriesOpenTheirWindowsOnceSet() {
        Rig rig;
        MainWindow& w = rig.Shell.Window();
        // Both entries start disabled, and triggering a disabled entry opens nothing.
        QVERIFY(!MenuEntry(w, QStringLiteral("mnuINetSetup"))->isEnabled());
        QVERIFY(!MenuEntry(w, QStringLiteral("mnuViewHS"))->isEnabled());
        MenuEntry(w, QStringLiteral("mnuViewHS"))->trigger();  // nothing to open: nothing happens
        QStringList opened;
        w.AddHooks({.OpenHighScores = [&] { opened << QStringLiteral("scores"); }});
        // Each entry becomes enabled by its own hook: after only OpenHighScores is handed over,
        // Internet Setup stays disabled.
        QVERIFY(!MenuEntry(w, QStringLiteral("mnuINetSetup"))->isEnabled());
        w.AddHooks({.OpenInternetSetup = [&] { opened << QStringLiteral("setup"); }});
        QVERIFY(MenuEntry(w, QStringLiteral("mnuINetSetup"))->isEnabled());
        QVERIFY(MenuEntry(w, QStringLiteral("mnuViewHS"))->isEnabled());
        MenuEntry(w, QStringLiteral("mnuViewHS"))->trigger();
        MenuEntry(w, QStringLiteral("mnuINetSetup"))->trigger();
        QCOMPARE(opened, (QStringList{QStringLiteral("scores"), QStringLiteral("setup")}));
        // A later hook set that does not name the two open hooks leaves both entries enabled.
        w.AddHooks({.PlayMessages = [] {}});
        QVERIFY(MenuEntry(w, QStringLiteral("mnuViewHS"))->isEnabled());
        QVERIFY(MenuEntry(w, QStringLiteral("mnuINetSetup"))->isEnabled());
    }
};

QTEST_MAIN(TestMessagesAndHelp)
#include "test_messages_and_help.moc"
