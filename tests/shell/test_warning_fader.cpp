// The warning fade, stepped tick by tick: the hold, the yellow and red timelines, a new warning during
// a fade, a cancel and the end of the fade, and the rule chosen by the label rather than by its text.
#include <QLabel>
#include <QtTest>

#include "shell/warning_fader.h"

using namespace gusherton;

namespace {
QList<int32_t> FadeColours(WarningFader& fader, QLabel& label, int ticks) {
    QList<int32_t> colours;
    for (int i = 0; i < ticks; ++i) {
        fader.timWarningFade_Timer();
        colours << WarningFader::LabelColour(label);
    }
    return colours;
}
}  // namespace

class TestWarningFader : public QObject {
    Q_OBJECT

private slots:
    void Timelines_data() {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<int>("startColour");
        QTest::addColumn<QList<int32_t>>("expected");
        QTest::addColumn<int>("clearingTick");  // 1-based tick at which the label empties
        QTest::newRow("yellow on the refining screen")
            << "lblRefWarningMessage" << kWarningYellow
            << QList<int32_t>{RgbNumber(207, 207, 0), RgbNumber(159, 159, 0), RgbNumber(111, 111, 0),
                              RgbNumber(63, 63, 0), 0}
            << 5;
        QTest::newRow("dark red on the storage-unit screen")
            << "lblBssuWarningMessage" << kWarningDarkRed
            << QList<int32_t>{RgbNumber(144, 0, 0), RgbNumber(96, 0, 0), 0} << 3;
        // The rule belongs to the label: yellow on the storage-unit label darkens only its red, and dark
        // red on any other label lies below the yellow rule's floor, so it goes black at the first tick.
        QTest::newRow("yellow on the storage-unit label")
            << "lblBssuWarningMessage" << kWarningYellow
            << QList<int32_t>{RgbNumber(207, 255, 0), RgbNumber(159, 255, 0), RgbNumber(111, 255, 0),
                              RgbNumber(63, 255, 0)}
            << 0;
        QTest::newRow("dark red on the bank label")
            << "lblBnkWarningMessage" << kWarningDarkRed << QList<int32_t>{0} << 1;
    }

    void Timelines() {
        QFETCH(QString, labelName);
        QFETCH(int, startColour);
        QFETCH(QList<int32_t>, expected);
        QFETCH(int, clearingTick);
        QLabel label;
        label.setObjectName(labelName);
        WarningFader fader;
        fader.ShowWarning(&label, QStringLiteral("Not enough cash."), startColour);
        QCOMPARE(fader.Interval(), WarningFader::kHoldInterval);
        QCOMPARE(fader.FadingWarningLabel(), &label);
        QCOMPARE(WarningFader::LabelColour(label), startColour);
        for (int tick = 1; tick <= expected.size(); ++tick) {
            fader.timWarningFade_Timer();
            QCOMPARE(WarningFader::LabelColour(label), expected[tick - 1]);
            const bool cleared = tick == clearingTick;
            QCOMPARE(label.text().isEmpty(), cleared);
            QCOMPARE(fader.Interval(), cleared ? 0 : WarningFader::kStepInterval);
        }
    }

    // A label showing the same words as the storage-unit label still fades by its own (yellow) rule.
    void SameTextOnTwoLabelsFadesByEachLabel() {
        QLabel storage, bank;
        storage.setObjectName(kRedFadeLabelName);
        bank.setObjectName(QStringLiteral("lblBnkWarningMessage"));
        const QString text = QStringLiteral("Invalid amount.");
        storage.setText(text);
        WarningFader fader;
        fader.ShowWarning(&bank, text, kWarningYellow);
        fader.timWarningFade_Timer();
        QCOMPARE(WarningFader::LabelColour(bank), RgbNumber(207, 207, 0));
    }

    // A warning on another label restarts the hold there; the label it leaves is emptied, in its hold
    // or in its fade, so that no warning outlives the fade it lost.
    void NewWarningRestartsHoldAndEmptiesTheLabelItLeaves() {
        for (const int ticksBefore : {0, 2}) {
            QLabel first, second;
            first.setObjectName(QStringLiteral("lblIecWarningMessage"));
            second.setObjectName(QStringLiteral("lblSelWarningMessage"));
            WarningFader fader;
            fader.ShowWarning(&first, QStringLiteral("one"), kWarningYellow);
            FadeColours(fader, first, ticksBefore);
            fader.ShowWarning(&second, QStringLiteral("two"), kWarningYellow);
            QVERIFY(first.text().isEmpty());
            QCOMPARE(fader.Interval(), WarningFader::kHoldInterval);
            const QList<int32_t> colours = FadeColours(fader, second, 5);
            QCOMPARE(colours.last(), 0);
            QVERIFY(second.text().isEmpty());
        }
    }

    // A cancel on one label, or the screen left, while another label fades: neither keeps its text.
    void DropAndEndLeaveNoLabelShowing() {
        QLabel fading, other;
        fading.setObjectName(QStringLiteral("lblRefWarningMessage"));
        other.setObjectName(QStringLiteral("lblWarningMessage"));
        WarningFader fader;
        fader.ShowWarning(&fading, QStringLiteral("one"), kWarningYellow);
        other.setText(QStringLiteral("left over"));
        fader.DropWarning(&other);
        QVERIFY(other.text().isEmpty());
        QVERIFY(fading.text().isEmpty());
        QCOMPARE(fader.Interval(), 0);
        fader.ShowWarning(&fading, QStringLiteral("two"), kWarningYellow);
        fader.timWarningFade_Timer();
        fader.EndFade();
        QVERIFY(fading.text().isEmpty());
        QCOMPARE(fader.FadingWarningLabel(), nullptr);
        QCOMPARE(fader.Interval(), 0);
        fader.timWarningFade_Timer();  // a late tick changes nothing
        QVERIFY(fading.text().isEmpty());
    }

    void CancelDropsAtOnceAndLaterTicksDoNothing() {
        QLabel label;
        label.setObjectName(QStringLiteral("lblWarningMessage"));
        WarningFader fader;
        fader.ShowWarning(&label, QStringLiteral("Select a plot first."), kWarningYellow);
        fader.timWarningFade_Timer();
        fader.DropWarning(&label);
        QVERIFY(label.text().isEmpty());
        QCOMPARE(fader.Interval(), 0);
        fader.timWarningFade_Timer();
        QCOMPARE(WarningFader::LabelColour(label), RgbNumber(207, 207, 0));
    }

    void LabelDestroyedDuringFadeStopsTheTimer() {
        WarningFader fader;
        auto* label = new QLabel;
        fader.ShowWarning(label, QStringLiteral("x"), kWarningYellow);
        delete label;
        fader.timWarningFade_Timer();
        QCOMPARE(fader.Interval(), 0);
    }
};

QTEST_MAIN(TestWarningFader)
#include "test_warning_fader.moc"
