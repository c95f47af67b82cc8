// A bundled picture that is missing (the main menu's art) is told to the player once, clearly, with
// its name and where it was looked for; the game goes on, and visiting the screens that show it
// tells nothing more. With every picture there, nothing is said.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/missing_pictures.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// The bundled data of the source tree, less the files whose names match `leaveOut`.
bool CopyAssets(const QString& to, const QRegularExpression& leaveOut) {
    const QDir from(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (leaveOut.match(name).hasMatch()) continue;
        if (!QFile::copy(from.filePath(name), QDir(to).filePath(name))) return false;
    }
    return true;
}

QList<FakeDialogs::Request> MessageBoxes(const ShellRig& rig) {
    QList<FakeDialogs::Request> boxes;
    for (const FakeDialogs::Request& r : rig.Dialogs.Requests()) {
        if (r.What == FakeDialogs::Kind::MsgBox) boxes << r;
    }
    return boxes;
}

}  // namespace

class TestMissingPictures : public QObject {
    Q_OBJECT

private slots:
    void AMissingPictureIsToldOnce() {
        QTemporaryDir data;
        QVERIFY(CopyAssets(data.path(), QRegularExpression(QStringLiteral("^(mainmenu|menubutton.*)\\.png$"))));
        ShellRig rig({}, data.path());
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitFor([&] { return !MessageBoxes(rig).isEmpty(); }, 10000));
        const FakeDialogs::Request told = MessageBoxes(rig).front();
        QCOMPARE(told.Title, QStringLiteral("Gusherton!"));
        QCOMPARE(told.Icon, MsgBoxIcon::Exclamation);
        const QRegularExpression text(QStringLiteral(
            "^Gusherton! cannot show the picture (mainmenu|menubutton\\d(down|lit)?)\\.png: the file is missing or "
            "holds no picture \\(.*\\). The game goes on without it\\.$"));
        QVERIFY2(text.match(told.Text).hasMatch(), qPrintable(told.Text));
        QVERIFY2(told.Text.contains(data.path()), qPrintable(told.Text));

        // The main menu still works, and its pictures, read again as screens come and go, are not told again.
        PressMainMenuButton(w, 1);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refine));
        PressCloseButton(w);
        PressMainMenuButton(w, 7);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Graphs));
        PressCloseButton(w);
        w.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(MessageBoxes(rig).size(), 1);
    }

    void EveryPictureThereTellsNothing() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PressMainMenuButton(w, 1);
        PressCloseButton(w);
        w.repaint();
        QCoreApplication::processEvents();
        // No picture was reported at all (a report would reach the player only later).
        QCOMPARE(MissingPictures(), QStringList());
        QCOMPARE(MessageBoxes(rig).size(), 0);
    }
};

QTEST_MAIN(TestMissingPictures)
#include "test_missing_pictures.moc"
