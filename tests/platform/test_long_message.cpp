// A message box whose text is taller than the screen (a server's message of some 10 KB) stays on the
// screen with its button, its text scrolling; a short message is laid out as ever. Run offscreen and
// on xcb under Xvfb.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <functional>

#include "platform/qt_dialogs.h"

using namespace gusherton;

namespace {

// Runs inspect on the modal message box once the window system has shown it. Gives up after 30 s,
// closing whatever box is open so that a failed check cannot hang the test.
void WhenBoxShows(std::function<void(QMessageBox&)> inspect) {
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool shown = box != nullptr && box->windowHandle() != nullptr && box->windowHandle()->isExposed();
        if (!shown && waited->elapsed() < 30000) return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!shown) {
            if (box != nullptr) box->reject();
            return;
        }
        QPointer<QMessageBox> open(box);
        inspect(*box);
        if (open && open->isVisible()) open->reject();
    });
    timer->start(10);
}

// About 10 KB of a server's text: lines of words, with a few blank lines among them.
QString LongServerText() {
    QString text;
    for (int line = 0; text.size() < 10200; ++line) {
        text += QStringLiteral(
                    "Line %1: the high-score server will be down for maintenance tonight; scores sent "
                    "meanwhile are kept and ranked once it is back.\n")
                    .arg(line);
        if (line % 10 == 9) text += QLatin1Char('\n');
    }
    return text.left(10240);
}

}  // namespace

class TestLongMessage : public QObject {
    Q_OBJECT

private slots:
    void ABoxTallerThanTheScreenFitsIt() {
        const QString text = LongServerText();
        bool inspected = false;
        bool pressed = false;
        WhenBoxShows([&](QMessageBox& box) {
            inspected = true;
            const QRect available = box.screen()->availableGeometry();
            QVERIFY2(available.contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("box %1 x %2 at %3, %4 on a screen of %5 x %6")
                                    .arg(box.frameGeometry().width())
                                    .arg(box.frameGeometry().height())
                                    .arg(box.frameGeometry().x())
                                    .arg(box.frameGeometry().y())
                                    .arg(available.width())
                                    .arg(available.height())));
            // The whole text is there, in a scrolling area.
            QCOMPARE(box.text(), text);
            auto* scroll = box.findChild<QScrollArea*>();
            QVERIFY(scroll != nullptr && scroll->isVisible());
            QVERIFY(scroll->widget() != nullptr && scroll->widget()->height() > scroll->viewport()->height());
            // The OK button is on the screen: the player presses it where it stands.
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QVERIFY(ok != nullptr);
            const QRect onScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            QVERIFY(available.contains(onScreen));
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
            pressed = !box.isVisible();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.MsgBox(text, MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Server Message")),
                 MsgBoxResult::Ok);
        QVERIFY(inspected);
        QVERIFY(pressed);
    }

    // A short message keeps the toolkit's own layout: its text straight in the box, no scrolling.
    void AShortMessageStaysAsItIs() {
        bool inspected = false;
        int height = 0;
        WhenBoxShows([&](QMessageBox& box) {
            inspected = true;
            QVERIFY(box.findChild<QScrollArea*>() == nullptr);
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label != nullptr && label->parentWidget() == &box);
            height = box.height();
            box.button(QMessageBox::Ok)->click();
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
