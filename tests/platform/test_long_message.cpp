// A message box fits the screen's available area, its frame and title bar included, whatever text it
// is given. The long texts a high-score server can send (some 2,000 short lines after a valid list, a
// run of thousands of letters without a blank, an "Error!" reply of 10,000 letters) show in a box as
// large as the screen leaves room for, their lines wrapped (a word longer than a line anywhere) and
// scrolling, the box's button where the player presses it; a short message is laid out as ever. Run
// offscreen and on xcb under Xvfb with a window manager, which frames and places the boxes.
#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/qt_dialogs.h"
#include "support/modal_when_shown.h"

using namespace gusherton;

namespace {

QString Geometry(const QRect& r) {
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The box's outer frame, title bar and borders included, as the window system has it; nullopt until
// the window manager has framed the box. On xcb it is read from the X server (the client area's place
// on the root window, widened by the frame extents the window manager published for the window), which
// always tells the frame the player sees; elsewhere there is no frame but the box's own.
std::optional<QRect> OuterFrame(const QWidget& box) {
    if (!OnXcb()) return box.frameGeometry();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || box.windowHandle() == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(box.winId());
    const char name[] = "_NET_FRAME_EXTENTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr), &std::free);
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> extents(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (extents == nullptr || geometry == nullptr || extents->format != 32 ||
        xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
                                        nullptr),
        &std::free);
    if (at == nullptr) return std::nullopt;
    // Left, right, top, bottom.
    const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]);
    const int top = static_cast<int>(e[2]), bottom = static_cast<int>(e[3]);
    if (top == 0) return std::nullopt;  // not framed yet: every frame of the window manager has a title bar
    return QRect(at->dst_x - left, at->dst_y - top, geometry->width + left + right, geometry->height + top + bottom);
}

// Runs inspect on the modal message box once the window system shows it, framed where a window manager
// frames it. Gives up after 30 s, closing whatever box is open so that a failed check cannot hang the
// test.
void WhenBoxShows(std::function<void(QMessageBox&)> inspect) {
    testing::WhenModalShows<QMessageBox>(
        "message box", [](QMessageBox& box) { return OuterFrame(box).has_value(); }, std::move(inspect));
}

// The frame (title bar and borders) within the screen's available area; the window manager may still
// move the box as it places it, so the frame is given five seconds to come to rest there.
bool FrameOnTheScreen(const QMessageBox& box, QString& why) {
    const QRect available = box.screen()->availableGeometry();
    const bool inside = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> frame = OuterFrame(box);
            return frame.has_value() && available.contains(*frame);
        },
        5000);
    const std::optional<QRect> frame = OuterFrame(box);
    why = QStringLiteral("frame %1 on an available area of %2")
              .arg(frame.has_value() ? Geometry(*frame) : QStringLiteral("unknown"), Geometry(available));
    return inside;
}

// The text of 2,000 lines of four digits, a list reply's room (10,240 characters) nearly filled.
QString ManyShortLines() {
    QString text;
    for (int line = 0; line < 2000; ++line) {
        if (line > 0) text += QLatin1Char('\n');
        text += QStringLiteral("%1").arg(line, 4, 10, QLatin1Char('0'));
    }
    return text;
}

// count characters without a blank: the letters A to Z over and over.
QString NoBlank(int count) {
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) text += QLatin1Char(static_cast<char>('A' + i % 26));
    return text;
}

// A main window at the top left of the screen, as the game's window stands on a small screen.
struct Owner {
    QWidget window;
    Owner() {
        window.setWindowTitle(QStringLiteral("Gusherton!"));
        window.resize(640, 480);
        window.move(0, 0);
        window.show();
    }
};

}  // namespace

class TestLongMessage : public QObject {
    Q_OBJECT

private slots:
    void ALongTextFitsTheScreenWrappedAndScrolling_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("owned");  // over a main window, or alone
        const QString error = QStringLiteral("The following error has occurred:\n\n");
        for (const bool owned : {false, true}) {
            const char* over = owned ? " over the main window" : " alone";
            QTest::addRow("2,000 lines after a list%s", over) << ManyShortLines() << "Server Message" << owned;
            QTest::addRow("9,000 characters without a blank%s", over) << NoBlank(9000) << "Server Message" << owned;
            QTest::addRow("Error! and 10,000 characters%s", over) << error + NoBlank(10000) << "Error" << owned;
        }
    }
    void ALongTextFitsTheScreenWrappedAndScrolling() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, owned);
        std::unique_ptr<Owner> owner;
        if (owned) {
            owner = std::make_unique<Owner>();
            QVERIFY(QTest::qWaitForWindowExposed(&owner->window));
        }
        bool inspected = false;
        bool pressed = false;
        WhenBoxShows([&](QMessageBox& box) {
            QString why;
            QVERIFY2(FrameOnTheScreen(box, why), qPrintable(why));
            // The whole text, in a read-only area in the box.
            QCOMPARE(box.text(), text);
            auto* area = box.findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
            QVERIFY2(area != nullptr && area->isVisible() && area->isReadOnly(),
                     qPrintable(QStringLiteral("no text area in a box of ") + Geometry(box.geometry())));
            QCOMPARE(area->toPlainText(), text);
            // Wrapped: nothing to scroll sideways; as large as a screen leaves room for: some twenty
            // lines at least, and lines of forty letters where the text's lines are longer.
            QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
            const QFontMetrics metrics(area->font());
            const QRect viewport = area->viewport()->rect();
            QVERIFY2(viewport.height() >= 20 * metrics.lineSpacing(), qPrintable(Geometry(box.geometry())));
            const int lastLine = metrics.horizontalAdvance(text.split(QLatin1Char('\n')).last());
            QVERIFY2(viewport.width() >= std::min(lastLine, 40 * metrics.horizontalAdvance(QLatin1Char('W'))),
                     qPrintable(Geometry(box.geometry())));
            // Scrolling: a click in the scroll bar below its handle moves a page down; a click in the
            // text and End bring its end into view.
            QScrollBar* bar = area->verticalScrollBar();
            QVERIFY(bar->isVisible() && bar->maximum() > 0);
            QCOMPARE(bar->value(), 0);
            const QPoint belowHandle = bar->mapTo(&box, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, belowHandle);
            QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 5000);
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, area->viewport()->mapTo(&box, viewport.center()));
            QTRY_VERIFY_WITH_TIMEOUT(area->hasFocus(), 5000);
            QTest::keyClick(box.windowHandle(), Qt::Key_End);
            QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), 5000);
            // The OK button on the screen: the player presses it where it stands.
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QVERIFY(ok != nullptr);
            QVERIFY(box.screen()->availableGeometry().contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
            pressed = !box.isVisible();
            inspected = true;
        });
        QtDialogs dialogs(owned ? &owner->window : nullptr);
        QCOMPARE(dialogs.MsgBox(text, MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, title), MsgBoxResult::Ok);
        QVERIFY(inspected);
        QVERIFY(pressed);
    }

    // A short message keeps the toolkit's own layout: its text straight in the box, no text area; the
    // box on the screen, its button pressed where it stands.
    void AShortMessageStaysAsItIs() {
        bool inspected = false;
        int height = 0;
        WhenBoxShows([&](QMessageBox& box) {
            QString why;
            QVERIFY2(FrameOnTheScreen(box, why), qPrintable(why));
            QVERIFY(box.findChild<QPlainTextEdit*>() == nullptr);
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label != nullptr && label->parentWidget() == &box && label->isVisible());
            height = box.height();
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
            inspected = true;
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.MsgBox(QStringLiteral("High score already exists."), MsgBoxButtons::Ok,
                                MsgBoxIcon::Exclamation, QStringLiteral("Server Message")),
                 MsgBoxResult::Ok);
        QVERIFY(inspected);
        QVERIFY(height > 0 && height < 300);
    }
};

QTEST_MAIN(TestLongMessage)
#include "test_long_message.moc"
