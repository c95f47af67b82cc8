// The screens as the program builds them, once the main window is on the screen: the window shows
// with the screens' charts made and laid out but the screens themselves waiting, and whatever the
// player does first (a main-menu button, Load, Advance Turn, a help click) meets every screen as a
// window that built its screens at once has it. The oracle is such a window, given the same game and
// the same hands: every named control and every chart of the two is compared.
#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "charts/graph_screen.h"
#include "numeric/number_format.h"
#include "platform/chart/chart_lazy.h"
#include "platform/chart/chart_qt.h"
#include "shell/help_balloon.h"
#include "shell/late_screens.h"
#include "shell/main_menu.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "shell/warning_fader.h"
#include "state/records.h"
#include "state/save_file.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// The chart as its reads give it.
QString ChartText(const ChartControl& chart) {
    QStringList lines;
    lines << QStringLiteral("rows %1 columns %2 at %3 %4 %5 %6 visible %7")
                 .arg(chart.RowCount())
                 .arg(chart.ColumnCount())
                 .arg(chart.Left())
                 .arg(chart.Top())
                 .arg(chart.Width())
                 .arg(chart.Height())
                 .arg(chart.IsVisible());
    for (int r = 1; r <= chart.RowCount(); ++r) {
        QString row = QString::fromStdString(chart.RowLabel(r));
        for (int c = 1; c <= chart.ColumnCount(); ++c)
            row += QStringLiteral(" %1").arg(chart.DataPoint(r, c), 0, 'g', 17);
        lines << row;
    }
    for (int s = 1; s <= chart.ColumnCount(); ++s) {
        lines << QStringLiteral("series %1 excluded %2 pen %3 %4")
                     .arg(s)
                     .arg(chart.SeriesExcluded(s))
                     .arg(chart.SeriesPenWidth(s))
                     .arg(chart.SeriesPenStyle(s));
    }
    lines << QStringLiteral("category %1 %2 %3")
                 .arg(chart.CategoryLabelSpacing())
                 .arg(chart.CategoryTickSpacing())
                 .arg(chart.CategoryLabelsAutoLayout());
    for (int axis : {kPrimaryValueAxis, kSecondaryValueAxis}) {
        lines << QStringLiteral("axis %1 %2..%3 %4")
                     .arg(axis)
                     .arg(chart.ValueAxisMinimum(axis), 0, 'g', 17)
                     .arg(chart.ValueAxisMaximum(axis), 0, 'g', 17)
                     .arg(QString::fromStdString(chart.ValueAxisLabelFormat(axis)));
    }
    const TwipsRect plot = chart.PlotLayoutRect();
    lines << QStringLiteral("plot %1 %2 %3 %4 %5")
                 .arg(chart.PlotAutoLayout())
                 .arg(plot.MinX)
                 .arg(plot.MinY)
                 .arg(plot.MaxX)
                 .arg(plot.MaxY);
    return lines.join(QLatin1Char('\n'));
}

// Every named control under `root` in the order of the widget tree (children in their stacking
// order): kind, place, own visibility, enabled, text and check; a chart with its reads.
QStringList Picture(QWidget* root) {
    QStringList lines;
    const std::function<void(QWidget*)> walk = [&](QWidget* widget) {
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || w->isWindow()) continue;
            if (!w->objectName().isEmpty()) {
                QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 hidden %7 enabled %8")
                                   .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                                   .arg(w->x())
                                   .arg(w->y())
                                   .arg(w->width())
                                   .arg(w->height())
                                   .arg(w->isHidden())
                                   .arg(w->isEnabled());
                if (auto* label = qobject_cast<QLabel*>(w)) line += QStringLiteral(" text ") + label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    line += QStringLiteral(" text %1 checked %2").arg(button->text()).arg(button->isChecked());
                }
                if (auto* edit = qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" text ") + edit->text();
                auto* chart = qobject_cast<LazyChartControl*>(w);
                if (chart != nullptr) line += QStringLiteral(" built %1").arg(chart->Built());
                lines << line;
                if (chart != nullptr) {
                    for (const QString& read : ChartText(*chart).split(QLatin1Char('\n')))
                        lines << QStringLiteral("  ") + read;
                }
            }
            walk(w);
        }
    };
    walk(root);
    return lines;
}

// The first line where two pictures part, for the failure message.
QByteArray FirstDifference(const QStringList& late, const QStringList& atOnce) {
    for (qsizetype i = 0; i < std::max(late.size(), atOnce.size()); ++i) {
        const QString a = i < late.size() ? late[i] : QStringLiteral("(none)");
        const QString b = i < atOnce.size() ? atOnce[i] : QStringLiteral("(none)");
        if (a != b) return QStringLiteral("line %1:\n late:    %2\n at once: %3").arg(i).arg(a, b).toUtf8();
    }
    return {};
}

bool AnyScreenWaiting(MainWindow& w) {
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        if (w.Late().Waiting(place)) return true;
    }
    return false;
}

// A press and release at the middle of `widget`, sent to its window.
void ClickAt(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), button, {}, at);
    QTest::mouseRelease(window->windowHandle(), button, {}, at);
}

// Main-menu button 0..9, clicked through the window (the pointer moves onto it first, lighting it).
void MenuButton(MainWindow& w, int button) {
    const QPoint at = MainMenuOf(w)->mapTo(&w, QPoint(100, kMenuRowHeight * button + kMenuRowHeight / 2));
    QTest::mouseMove(w.windowHandle(), at);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
}

// The screens the main menu's buttons 0..7 open.
constexpr int16_t kMenuPlaces[8] = {PlaceCode::ImportExport,   PlaceCode::Refine,     PlaceCode::Sell,
                                    PlaceCode::CountyOverview, PlaceCode::Refineries, PlaceCode::StorageUnits,
                                    PlaceCode::Bank,           PlaceCode::Graphs};

// A window building its screens late, as the program does, beside one building them at once, both
// started and shown on the same seeded game; the late one has not had its first paint's calls run.
struct Twins {
    ShellRig Late;
    ShellRig AtOnce{{.Building = ScreenBuilding::AtOnce}};
    Twins() {
        AtOnce.Start();
        Late.HoldAfterShownCalls = true;
        Late.Start();
        // Apart on the screen: the same spot of each is then a different point of the screen, as a
        // pointer moving from one to the other would find it. On a real window system the window
        // knows its new place only once the server reports it; a click mapped to the screen before
        // that and delivered after it would land 40 x 30 pixels beside the button it aimed at.
        QWidget& late = Late.Window();
        const QPoint placed = late.windowHandle()->mapToGlobal(QPoint(0, 0)) + QPoint(40, 30);
        late.move(late.pos() + QPoint(40, 30));
        QElapsedTimer waited;
        waited.start();
        while (late.windowHandle()->mapToGlobal(QPoint(0, 0)) != placed && waited.elapsed() < 30000) {
            QTest::qWait(5);
        }
        Placed = late.windowHandle()->mapToGlobal(QPoint(0, 0)) == placed;
    }
    bool Placed = false;  // the late window is where it was moved, as the window system has it
    // The same hands on both, each on its window made the active one first, as a player's click would
    // make it. On a real window system a window that opens the legend takes the focus back a moment
    // later, when the server answers: without the server's answers awaited, the other window's focus
    // arrived in the middle of a click and took the pressed button's press away.
    void Both(const std::function<void(ShellRig&)>& act) {
        for (ShellRig* rig : {&Late, &AtOnce}) {
            rig->Window().activateWindow();
            QGuiApplication::sync();
            QVERIFY2(QTest::qWaitForWindowActive(&rig->Window()), "the window to act on never became the active one");
            act(*rig);
        }
    }
};

#define COMPARE_PICTURES(late, atOnce)                                               \
    do {                                                                             \
        const QStringList lateLines = Picture(late), atOnceLines = Picture(atOnce);  \
        QVERIFY2(lateLines == atOnceLines, FirstDifference(lateLines, atOnceLines)); \
    } while (false)

}  // namespace

class TestLateScreens : public QObject {
    Q_OBJECT

private slots:
    // The window shows (on a real X server too) while the screens wait; their charts are there by
    // name, registered and laid out by the new game. The first paint builds the rest.
    void WindowShowsBeforeTheScreensAreBuilt() {
        ShellRig atOnce({.Building = ScreenBuilding::AtOnce});
        atOnce.Start();
        ShellRig late;
        MainWindow& w = late.Window();
        // The program's own start-up, without the rig's hands on what the first paint sets off.
        QVERIFY2(late.Composed().Start(), qPrintable(late.Describe()));
        QVERIFY(w.isVisible());
        for (int16_t place = 1; place < kPlaceCount; ++place) QVERIFY(w.Late().Waiting(place));
        for (const char* control : {"cmdBnkOK", "optChartGroups(0)", "cmdImpCrude", "pctCounties(1)", "cmdLPCancel"}) {
            QVERIFY2(Find(&w, QLatin1String(control)) == nullptr, control);
        }
        for (int number = 1; number <= 7; ++number) {
            auto* chart = Find<LazyChartControl>(&w, QStringLiteral("MSChart%1").arg(number));
            QVERIFY(chart != nullptr);
            QCOMPARE(w.Charts()[static_cast<size_t>(number)], static_cast<ChartControl*>(chart));
            QVERIFY(!chart->Built());
            QCOMPARE(ChartText(*chart), ChartText(*atOnce.Window().Charts()[static_cast<size_t>(number)]));
        }
        // The first paint, as the window system brings it, builds them. (The waits end as soon as it
        // has; they are long for a sanitizer build on a machine running the whole suite at once.)
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(!AnyScreenWaiting(w), 30000);
        if (w.Splash() != nullptr) w.Splash()->close();
        COMPARE_PICTURES(&w, &atOnce.Window());
    }

    // Each screen opened from the main menu right after start, before the first paint's calls: built
    // by the press alone, it shows as the other window's, chart included, and so does the whole
    // window after the round.
    void EveryScreenFromTheMenuRightAfterStart() {
        Twins twins;
        QVERIFY(twins.Placed);
        MainWindow& w = twins.Late.Window();
        for (int button = 0; button < 8; ++button) {
            const int16_t place = kMenuPlaces[button];
            twins.Both([button](ShellRig& rig) { MenuButton(rig.Window(), button); });
            QCOMPARE(int(w.CurrentPlace()), int(place));
            QVERIFY(w.Place(place)->isVisible());
            if (button == 0) QVERIFY(w.Late().Waiting(PlaceCode::Bank));  // one press builds one screen
            COMPARE_PICTURES(w.Place(place), twins.AtOnce.Window().Place(place));
            twins.Both([place](ShellRig& rig) {
                ClickAt(Find<QPushButton>(rig.Window().Place(place), QStringLiteral("cmdClose(%1)").arg(place - 1)));
            });
            QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
        }
        // The bank's figures are those of the game.
        MenuButton(w, 6);
        const GameState& game = twins.Late.Game();
        QCOMPARE(Find<QLabel>(&w, QStringLiteral("lblBank(2)"))->text(),
                 QString::fromStdString(FormatNumber(game.Cash[game.CurrentMonth], "$###,###,###,###,##0")));
        MenuButton(twins.AtOnce.Window(), 6);
        COMPARE_PICTURES(&w, &twins.AtOnce.Window());
    }

    // Load and Advance Turn before any screen was opened: every screen, opened afterwards, shows the
    // loaded or played game as the other window does, the trend charts' data included; a graph set
    // marked for review opens its review.
    void LoadAndTurnBeforeAnyScreenWasOpened_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("load") << QStringLiteral("load");
        QTest::newRow("two months") << QStringLiteral("turns");
        QTest::newRow("a month with a review") << QStringLiteral("review");
    }
    void LoadAndTurnBeforeAnyScreenWasOpened() {
        QFETCH(QString, first);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString saved = folder.filePath(QStringLiteral("played.sav"));
        {
            // A game of a few months with two graph sets.
            ShellRig player;
            player.Start();
            for (int month = 0; month < 3; ++month) MenuButton(player.Window(), 8);
            GameState& game = player.Game();
            game.GraphSetCount = 2;
            for (int s = 1; s <= 2; ++s) {
                game.GraphSets[s].Name = "Set " + std::to_string(s);
                game.GraphSets[s].Count = 1;
                game.GraphSets[s].Items[1][1] = ChartGroupCode::General;
                game.GraphSets[s].Items[1][2] = static_cast<int16_t>(s);
            }
            QVERIFY(SaveGame(game, saved.toStdString()));
        }
        Twins twins;
        QVERIFY(twins.Placed);
        MainWindow& w = twins.Late.Window();
        if (first == QLatin1String("load")) {
            twins.Both([&](ShellRig& rig) {
                rig.Dialogs.AnswerFileDialog(saved);
                MenuEntry(rig.Window(), QStringLiteral("mnuLoad"))->trigger();
            });
            QCOMPARE(QString::fromStdString(twins.Late.Game().SaveFileName), saved);
        } else if (first == QLatin1String("turns")) {
            twins.Both([](ShellRig& rig) {
                MenuButton(rig.Window(), 8);
                MenuButton(rig.Window(), 8);
            });
        } else {
            twins.Both([](ShellRig& rig) {
                GameState& game = rig.Game();
                game.GraphSetCount = 1;
                game.GraphSets[1].Name = "Watched";
                game.GraphSets[1].Count = 1;
                game.GraphSets[1].Items[1][1] = ChartGroupCode::General;
                game.GraphSets[1].Items[1][2] = 1;
                game.GraphSets[1].ShowAtStart = kTrue;
                MenuButton(rig.Window(), 8);
            });
            auto* graphs = qobject_cast<GraphScreen*>(w.Place(PlaceCode::Graphs));
            QVERIFY(graphs != nullptr && graphs->ReviewMode() && graphs->isVisible());
            QCOMPARE(Find<QLabel>(graphs, QStringLiteral("TheLabel(139)"))->text(), QStringLiteral("Watched"));
            COMPARE_PICTURES(&w, &twins.AtOnce.Window());
            twins.Both([](ShellRig& rig) {
                ClickAt(Find<QPushButton>(&rig.Window(), QStringLiteral("cmdCloseGS")));
                QVERIFY(!qobject_cast<GraphScreen*>(rig.Window().Place(PlaceCode::Graphs))->ReviewMode());
            });
        }
        QCOMPARE(twins.Late.Game().CurrentMonth, twins.AtOnce.Game().CurrentMonth);
        COMPARE_PICTURES(w.Place(PlaceCode::Home), twins.AtOnce.Window().Place(PlaceCode::Home));
        for (int button = 0; button < 8; ++button) {
            const int16_t place = kMenuPlaces[button];
            twins.Both([button](ShellRig& rig) { MenuButton(rig.Window(), button); });
            QCOMPARE(int(w.CurrentPlace()), int(place));
            COMPARE_PICTURES(w.Place(place), twins.AtOnce.Window().Place(place));
            twins.Both([](ShellRig& rig) { PressCloseButton(rig.Window()); });
        }
        COMPARE_PICTURES(&w, &twins.AtOnce.Window());
    }

    // The county pictures wait with the land screens: none is drawn or written while the window
    // shows; the county overview's first opening draws and writes all six, pixel for pixel and byte for
    // byte as the new game draws them, and the overview shows them as the other window's does.
    void CountyPicturesComeWithTheLandScreens() {
        Twins twins;
        QVERIFY(twins.Placed);
        MainWindow& w = twins.Late.Window();
        const auto file = [](ShellRig& rig, int county) {
            QFile picture(QStringLiteral("%1/Countytemp%2.bmp").arg(rig.Folder.Path()).arg(county));
            return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
        };
        for (int box = 0; box < 6; ++box) {
            QVERIFY(w.CountyPicture(box).isNull());
            QVERIFY(file(twins.Late, box + 1).isEmpty());
            QVERIFY(!twins.AtOnce.Window().CountyPicture(box).isNull());
        }
        twins.Both([](ShellRig& rig) { MenuButton(rig.Window(), 3); });
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::CountyOverview));
        for (int box = 0; box < 6; ++box) {
            const QImage drawn = twins.AtOnce.Window().CountyPicture(box);
            QVERIFY(!drawn.isNull());
            QCOMPARE(w.CountyPicture(box), drawn);
            QVERIFY(file(twins.AtOnce, box + 1).size() > 54);
            QCOMPARE(file(twins.Late, box + 1), file(twins.AtOnce, box + 1));
        }
        QCOMPARE(w.Place(PlaceCode::CountyOverview)->grab().toImage(),
                 twins.AtOnce.Window().Place(PlaceCode::CountyOverview)->grab().toImage());
    }

    // The window's routes on a screen built by the menu press: Return presses the open order's OK,
    // its check's warning fades on the screen's label, Escape closes the order and then the screen.
    void RoutesOnALateBuiltScreen() {
        ShellRig rig;
        rig.HoldAfterShownCalls = true;
        rig.Start();
        MainWindow& w = rig.Window();
        MenuButton(w, 0);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::ImportExport));
        QVERIFY(w.Late().Waiting(PlaceCode::Refine));
        ClickAt(Find<QPushButton>(&w, QStringLiteral("cmdImpCrude")));
        auto* prompt = Find<QLineEdit>(&w, QStringLiteral("txtIecPrompt"));
        QVERIFY(prompt != nullptr && prompt->isVisible());
        for (const QChar c : QStringLiteral("99999999999")) QTest::keyClick(w.windowHandle(), c.toLatin1());
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        CheckFadingWarning(w, QStringLiteral("lblIecWarningMessage"),
                           QStringLiteral("You do not have enough money to import that much crude!"), kWarningYellow);
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
        QVERIFY(!prompt->isVisible());
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::ImportExport));
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
        QVERIFY(w.Place(PlaceCode::Home)->isVisible());
    }

    // A right click on a control of a screen built by the menu press shows the control's balloon; the
    // trend chart made ahead of its screen explains itself too.
    void HelpOnALateBuiltScreen() {
        ShellRig rig({.Messages = true});
        rig.HoldAfterShownCalls = true;
        rig.Start();
        FakeClock& clock = rig.Clock;
        MessagesAndHelp* messages = rig.Messages();
        MainWindow& w = rig.Window();
        const auto finishZoom = [&] {
            for (int i = 0; i < HelpBalloon::kZoomSteps + 1; ++i) {
                clock.Advance(HelpBalloon::kStepMilliseconds);
                messages->Balloon().Tick();
            }
        };
        MenuButton(w, 6);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Bank));
        ClickAt(Find<QLabel>(&w, QStringLiteral("lblBank(3)")), Qt::RightButton);
        finishZoom();
        QVERIFY(messages->Balloon().pctHelp()->isVisible());
        QCOMPARE(messages->Balloon().lblHelp()->text(), QStringLiteral("The number of loans you currently have."));
        QCOMPARE(messages->Balloon().pctHelp()->geometry(), QRect(8, 280, 481, 25));

        auto* chart = dynamic_cast<LazyChartControl*>(w.Charts()[7]);
        QVERIFY(chart != nullptr && chart->isVisible() && chart->Built());
        QCOMPARE(Find<LazyChartControl>(w.Place(PlaceCode::Bank), QStringLiteral("MSChart7")), chart);
        ClickAt(chart->Chart()->viewport(), Qt::RightButton);
        finishZoom();
        QCOMPARE(messages->Balloon().lblHelp()->text(),
                 QStringLiteral("This graph displays the trend of the interest rate over the past 12 months."));
    }
};

QTEST_MAIN(TestLateScreens)
#include "test_late_screens.moc"
