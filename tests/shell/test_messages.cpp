// The speech of a turn's messages by voice mode with the plot-name split, the silence before speech,
// and the sounds of the Sound menu and of the end of speech.
#include <QtTest>
#include <memory>

#include "fakes/fake_services.h"
#include "shell/messages.h"
#include "state/records.h"

using namespace gusherton;

namespace {
std::unique_ptr<GameState> GameWithWarnings(const QStringList& warnings, const QStringList& voice = {}) {
    auto game = GameState::Create();
    game->WarningCount = static_cast<int16_t>(warnings.size());
    // The arrays are filled from index 1, not 0, because CurrentWarning starts at 1 and the
    // messages code reads from that index. The counts are narrowed to int16_t, matching the
    // fields' type.
    for (int i = 0; i < warnings.size(); ++i) game->Warnings[i + 1] = warnings[i].toStdString();
    game->VoiceMessageCount = static_cast<int16_t>(voice.size());
    for (int i = 0; i < voice.size(); ++i) game->VoiceMessages[i + 1] = voice[i].toStdString();
    game->CurrentWarning = 1;
    return game;
}
}  // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // The text is split at line breaks and at commas, and blank lines add nothing: the empty line
    // between "Elm" and "Birch" yields no item. The leading count line "3" is kept as an ordinary
    // item. A path that cannot be read yields an empty list rather than an error.
    void SplitItemsReadLinesCommasAndCount() {
        const std::vector<std::string> items = SpeechSplitItems("3\r\nOak,Elm\r\n\r\nBirch\r\n");
        QCOMPARE(items, (std::vector<std::string>{"3", "Oak", "Elm", "Birch"}));
        QVERIFY(ReadSpeechSplitItems("/nonexistent/dat1.dat").empty());
    }

    // One space is inserted after the first item that the text starts with, checked in list order
    // and with case counting. So "Elm", listed before "Elmwood", splits "ElmwoodHill" as "Elm
    // woodHill". A text shorter than every item stays unchanged. "3 wells" gains a second space,
    // because the split does not check whether a space already follows.
    void SplitRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first word split off") << "OakRidgeField is depleted."
                                              << "Oak RidgeField is depleted.";
        QTest::newRow("first matching item wins") << "ElmwoodHill"
                                                  << "Elm woodHill";
        QTest::newRow("case counts") << "oakRidge"
                                     << "oakRidge";
        QTest::newRow("no item matches") << "Your taxes are due."
                                         << "Your taxes are due.";
        QTest::newRow("text shorter than an item") << "Bir"
                                                   << "Bir";
        QTest::newRow("the count line is an item too") << "3 wells struck."
                                                       << "3  wells struck.";
    }
    void SplitRule() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The order of this list is part of the test: "Elm" must come before "Elmwood" for the
        // "first matching item wins" row to hold.
        const std::vector<std::string> items{"3", "Oak", "Elm", "Elmwood", "Birch"};
        QCOMPARE(QString::fromStdString(SplitForSpeech(text.toStdString(), items)), expected);
    }

    // Full speaks the long Warnings, split by the plot-name list; Partial speaks the VoiceMessages
    // as they are. None, and any other value such as 7, speak nothing.
    void PlayMessagesByVoiceMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("Full speaks the warnings, split")
            << int(VoiceModeCode::Full) << QStringList{"Oak RidgeField struck oil.", "Cash is low."};
        QTest::newRow("Partial speaks the short messages unchanged")
            << int(VoiceModeCode::Partial) << QStringList{"OakRidgeField strike", "Low cash"};
        QTest::newRow("None speaks nothing") << int(VoiceModeCode::None) << QStringList{};
        QTest::newRow("another value speaks nothing") << 7 << QStringList{};
    }
    void PlayMessagesByVoiceMode() {
        QFETCH(int, mode);
        QFETCH(QStringList, spoken);
        auto game =
            GameWithWarnings({"OakRidgeField struck oil.", "Cash is low."}, {"OakRidgeField strike", "Low cash"});
        game->VoiceMode = static_cast<int16_t>(mode);
        FakeSpeechEngine speech;
        // PlayMessages returns true even when the mode speaks nothing. Both channel volumes end at
        // 32767 in every row, and the voice mode is never changed on success.
        QVERIFY(PlayMessages(*game, speech, {"3", "Oak"}));
        QCOMPARE(speech.Spoken(), spoken);
        QCOMPARE(speech.VolumeLeft(), 32767);
        QCOMPARE(speech.VolumeRight(), 32767);
        QCOMPARE(int(game->VoiceMode), mode);
    }

    // An empty split list, which is what an unreadable file gives, leaves each warning spoken
    // exactly as stored.
    void MissingListSpeaksWarningsUnchanged() {
        auto game = GameWithWarnings({"OakRidgeField struck oil."});
        game->VoiceMode = VoiceModeCode::Full;
        FakeSpeechEngine speech;
        QVERIFY(PlayMessages(*game, speech, ReadSpeechSplitItems("/nonexistent/dat1.dat")));
        QCOMPARE(speech.Spoken(), QStringList{"OakRidgeField struck oil."});
    }

    // For both speaking modes, a failing engine makes PlayMessages return false and switches
    // VoiceMode to None, with nothing recorded as spoken.
    void EngineFailureSwitchesVoicesOff() {
        for (int16_t mode : {VoiceModeCode::Full, VoiceModeCode::Partial}) {
            auto game = GameWithWarnings({"a", "b"}, {"c", "d"});
            game->VoiceMode = mode;
            FakeSpeechEngine speech;
            speech.SetFailSpeak(true);
            QVERIFY(!PlayMessages(*game, speech, {}));
            QCOMPARE(int(game->VoiceMode), int(VoiceModeCode::None));
            QVERIFY(speech.Spoken().isEmpty());
        }
    }

    // Silence is played only when all three hold: speaking is 0 (a speaking value of -1 means
    // speech is already running), at least one warning exists, and the mode is Full or Partial.
    // Out-of-range and negative modes count as speaking nothing.
    void SilenceOnlyBeforeSpeechThatHappens_data() {
        QTest::addColumn<int>("speaking");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("silence");
        QTest::newRow("Full") << 0 << 2 << int(VoiceModeCode::Full) << true;
        QTest::newRow("Partial") << 0 << 2 << int(VoiceModeCode::Partial) << true;
        QTest::newRow("None") << 0 << 2 << int(VoiceModeCode::None) << false;
        QTest::newRow("out-of-range mode speaks nothing") << 0 << 2 << 5 << false;
        QTest::newRow("negative mode") << 0 << 2 << -1 << false;
        QTest::newRow("already speaking") << -1 << 2 << int(VoiceModeCode::Full) << false;
        QTest::newRow("no warnings") << 0 << 0 << int(VoiceModeCode::Full) << false;
    }
    void SilenceOnlyBeforeSpeechThatHappens() {
        QFETCH(int, speaking);
        QFETCH(int, warnings);
        QFETCH(int, mode);
        QFETCH(bool, silence);
        QCOMPARE(SilenceBeforeSpeech(static_cast<int16_t>(speaking), warnings, static_cast<int16_t>(mode)), silence);
    }

    // A loop returns after speech only when sound is on and the place has a loop; Home has none.
    // Switching sound on picks the place's loop in Loop mode. Switching it off plays silence.wav
    // in Async mode, but gives no file when the third argument is -1. The stored setting is "-1"
    // for on and "0" for off.
    void SoundsOfMenuAndSpeechEnd() {
        QCOMPARE(LoopAfterSpeech(PlaceCode::Bank, true), QStringLiteral("bank.wav"));
        QCOMPARE(LoopAfterSpeech(PlaceCode::Bank, false), QString());
        QCOMPARE(LoopAfterSpeech(PlaceCode::Home, true), QString());
        const SoundToPlay on = SoundMenuSound(true, PlaceCode::ImportExport, 0);
        QCOMPARE(on.File, QStringLiteral("shipyard.wav"));
        QCOMPARE(on.Mode, SoundMode::Loop);
        QCOMPARE(SoundMenuSound(true, PlaceCode::Home, 0).File, QString());
        const SoundToPlay off = SoundMenuSound(false, PlaceCode::Bank, 0);
        QCOMPARE(off.File, QStringLiteral("silence.wav"));
        QCOMPARE(off.Mode, SoundMode::Async);
        QCOMPARE(SoundMenuSound(false, PlaceCode::Bank, -1).File, QString());
        QCOMPARE(SoundSettingValue(true), QStringLiteral("-1"));
        QCOMPARE(SoundSettingValue(false), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
