// The help balloon's zoom stepped on a fake clock: twenty steps of at least 15 ms growing linearly
// from the pointer, the balloon placed on its rectangle at the end, a newer request superseding an
// older one, a click closing the balloon without stopping a zoom, and every help text fitting its box.
#include <QFontMetrics>
#include <QTextLayout>
#include <QWidget>
#include <QtTest>
#include <array>

#include "fakes/fake_services.h"
#include "shell/help_balloon.h"
#include "shell/help_texts.h"

using namespace gusherton;

namespace {
struct Window {
    QWidget Main;
    std::array<QWidget*, 10> Screens{};
    int Place = 0;
    FakeClock Clock;
    HelpBalloon Balloon;
    Window()
        : Balloon(
              &Main, Clock, [this](int p) { return Screens[static_cast<std::size_t>(p)]; }, [this] { return Place; }) {
        Main.resize(640, 444);
        for (int i = 0; i < 10; ++i) {
            Screens[static_cast<std::size_t>(i)] = new QWidget(&Main);
            Screens[static_cast<std::size_t>(i)]->setGeometry(0, 0, 640, 444);
        }
    }
    // Runs one 15 ms step of the zoom.
    void Step() {
        Clock.Advance(HelpBalloon::kStepMilliseconds);
        Balloon.Tick();
    }
};
// The number of lines text takes when wrapped at word boundaries in a label width pixels wide.
int WrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}
}  // namespace

class TestHelpBalloon : public QObject {
    Q_OBJECT

private slots:
    void ZoomGrowsLinearlyAndShowsBalloon() {
        Window w;
        w.Balloon.DisplayHelpFrom(QPoint(600, 40), QStringLiteral("Your total cash available to make purchases."), 207,
                                  412, 423, 25);
        QVERIFY(!w.Balloon.HelpShown());
        QFrame* shape = w.Balloon.ZoomShape(0);
        QCOMPARE(shape->objectName(), QStringLiteral("shpDispHelp(0)"));
        QVERIFY(!shape->isHidden());
        // Step 1 at once: 1/20 of the way.
        QCOMPARE(shape->geometry(), QRect(qRound(600 + (207 - 600) / 20.0), qRound(40 + (412 - 40) / 20.0),
                                          qRound(423 / 20.0), qRound(25 / 20.0)));
        // A tick before the step's 15 ms have passed does not advance.
        w.Clock.Advance(10);
        w.Balloon.Tick();
        QCOMPARE(w.Balloon.ZoomStep(), 1);
        w.Clock.Advance(5);
        w.Balloon.Tick();
        QCOMPARE(w.Balloon.ZoomStep(), 2);
        for (int i = 3; i <= 20; ++i) {
            w.Step();
            QCOMPARE(w.Balloon.ZoomStep(), i);
            QVERIFY(w.Balloon.pctHelp()->isHidden());
        }
        QCOMPARE(shape->geometry(), QRect(207, 412, 423, 25));
        w.Step();  // the wait of step 20 ends the zoom
        QVERIFY(w.Balloon.HelpShown());
        QVERIFY(shape->isHidden());
        QVERIFY(!w.Balloon.pctHelp()->isHidden());
        QCOMPARE(w.Balloon.pctHelp()->geometry(), QRect(207, 412, 423, 25));
        QCOMPARE(w.Balloon.lblHelp()->geometry(), QRect(4, 4, 411, 13));
        QCOMPARE(w.Balloon.lblHelp()->text(), QStringLiteral("Your total cash available to make purchases."));
    }

    void NewerRequestSupersedesOlder() {
        Window w;
        w.Balloon.DisplayHelpFrom(QPoint(10, 10), QStringLiteral("first"), 6, 272, 483, 25);
        for (int i = 0; i < 7; ++i) w.Step();
        w.Balloon.DisplayHelpFrom(QPoint(300, 100), QStringLiteral("second"), 6, 259, 483, 38);
        QCOMPARE(w.Balloon.ZoomStep(), 1);  // restarted from the pointer, size nearly 0
        QCOMPARE(w.Balloon.ZoomShape(0)->geometry().topLeft(),
                 QPoint(qRound(300 + (6 - 300) / 20.0), qRound(100 + (259 - 100) / 20.0)));
        for (int i = 0; i < 19; ++i) {
            w.Step();
            QVERIFY(w.Balloon.pctHelp()->isHidden());  // the first request never shows
        }
        w.Step();
        QCOMPARE(w.Balloon.lblHelp()->text(), QStringLiteral("second"));
        QCOMPARE(w.Balloon.pctHelp()->geometry(), QRect(6, 259, 483, 38));
    }

    void ShownBalloonStaysDuringNewZoomAndClickClosesWithoutStopping() {
        Window w;
        w.Balloon.DisplayHelpFrom(QPoint(0, 0), QStringLiteral("one"), 207, 412, 423, 25);
        for (int i = 0; i < 20; ++i) w.Step();
        QVERIFY(!w.Balloon.pctHelp()->isHidden());
        w.Balloon.DisplayHelpFrom(QPoint(0, 0), QStringLiteral("two"), 207, 399, 423, 38);
        w.Step();
        QVERIFY(!w.Balloon.pctHelp()->isHidden());
        QCOMPARE(w.Balloon.lblHelp()->text(), QStringLiteral("one"));
        QTest::mouseClick(w.Balloon.lblHelp(), Qt::LeftButton);  // a click on the text closes the box
        QVERIFY(w.Balloon.pctHelp()->isHidden());
        for (int i = 0; i < 19; ++i) w.Step();
        QVERIFY(!w.Balloon.pctHelp()->isHidden());
        QCOMPARE(w.Balloon.lblHelp()->text(), QStringLiteral("two"));
    }

    void ZoomFollowsTheScreenInView() {
        Window w;
        w.Place = 3;
        w.Balloon.DisplayHelpFrom(QPoint(0, 0), QStringLiteral("x"), 6, 272, 483, 25);
        w.Step();
        w.Place = 0;  // the player changes screens during the zoom
        w.Step();
        QVERIFY(!w.Balloon.ZoomShape(0)->isHidden());
        QCOMPARE(w.Balloon.ZoomShape(0)->parentWidget(), w.Screens[0]);
        for (int i = 0; i < 19; ++i) w.Step();
        QVERIFY(w.Balloon.ZoomShape(0)->isHidden());
        QVERIFY(!w.Balloon.pctHelp()->isHidden());
    }

    // Every help text wraps, in the balloon's font, into no more lines than its rectangle holds, and each
    // rectangle follows the 12 + 13 n rule of its band.
    void EveryTextFitsItsRectangle() {
        const QFontMetrics metrics(HelpBalloon::HelpFont());
        QVERIFY2(metrics.lineSpacing() <= kHelpLineHeight, qPrintable(QString::number(metrics.lineSpacing())));
        QStringList overflowing;
        for (const HelpTextRow& row : HelpTextRows()) {
            const QString text = QString::fromLatin1(row.Text);
            const int lines = WrappedLines(text, HelpBalloon::HelpFont(), row.Width - 12);
            QVERIFY2((row.Height - 12) % kHelpLineHeight == 0, row.Control);
            if (lines > (row.Height - 12) / kHelpLineHeight) {
                overflowing << QStringLiteral("%1 (%2 lines in %3)")
                                   .arg(QLatin1StringView(row.Control))
                                   .arg(lines)
                                   .arg(row.Height);
            }
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
        // The bank's interest-type text, three lines in this font, has the band's three-line box.
        const HelpTextRow* interestType = FindHelpText(u"lblBank(9)");
        QVERIFY(interestType != nullptr);
        QCOMPARE(QRect(interestType->X, interestType->Y, interestType->Width, interestType->Height),
                 QRect(8, 254, 481, 51));
    }

    void TableKeepsItsQuirks() {
        const HelpTextRow* wells = FindHelpText(u"TheLabel(119)");
        QVERIFY(wells != nullptr);
        QCOMPARE(QString::fromLatin1(wells->Text),
                 QStringLiteral("The number of wells owned in all the plots in this county."));
        QCOMPARE(QRect(wells->X, wells->Y, wells->Width, wells->Height), QRect(8, 408, 489, 25));
        QVERIFY(QString::fromLatin1(FindHelpText(u"refLabel21")->Text).contains(QStringLiteral("alread refined")));
        QVERIFY(!QString::fromLatin1(FindHelpText(u"TheLabel(19)")->Text).contains(QStringLiteral("alread ")));
        QCOMPARE(FindHelpText(u"refLabel14")->Event, HelpEvent::AnyUp);
        QCOMPARE(FindHelpText(u"refLabel34")->Event, HelpEvent::AnyDown);
        QCOMPARE(FindHelpText(u"iecLabel16")->Event, HelpEvent::RightMove);
        QCOMPARE(FindHelpText(u"refLabel31")->Event, HelpEvent::RightMove);
        for (const char* none : {"TheLabel(141)", "TheLabel(34)", "lblBank(15)", "mainLabel23", "lblBuySelRef(12)"}) {
            QVERIFY2(FindHelpText(QString::fromLatin1(none)) == nullptr, none);
        }
        // Every balloon of the bank screen ends at 305.
        for (const HelpTextRow& row : HelpTextRows()) {
            if (row.Place == 9) QCOMPARE(row.Y + row.Height, 305);
        }
        int boxCaptions = 0;
        for (int i = 0; i <= 182; ++i) {
            if (CountyBoxOfCaption(i) >= 0) ++boxCaptions;
        }
        QCOMPARE(boxCaptions, 48);
        QCOMPARE(CountyBoxOfCaption(119), 2);
        QCOMPARE(CountyBoxOfCaption(81), -1);
    }
};

QTEST_MAIN(TestHelpBalloon)
#include "test_help_balloon.moc"
