/*
 * Builds the frameless, always-on-top start window with the program's art, title, version,
 * description and a Close button. Form_Load centres it, shows it and hides the main window;
 * closing it shows the main window again. While a new game is set up, ShowProgress shows a label
 * and a bar that SetProgressLabel and SetProgressValue fill in, and it disables closing until
 * HideProgress. The Close button, Return, Enter, Escape and a mouse click all end in close(), so
 * closeEvent alone decides whether the window goes.
 */
#include "shell/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "platform/progress_bar.h"
#include "platform/screen_probe.h"
#include "program_version.h"
#include "shell/image_control.h"
#include "shell/main_window.h"
#include "shell/window_front.h"

namespace gusherton {

namespace {

const QColor kFrameGrey{128, 128, 128};
const QColor kTitleInk{38, 30, 20};
const QColor kTextInk{70, 70, 70};
const QColor kAmberInk{176, 104, 16};

// Based on the application's font, so the splash uses the same family as the rest of the program.
QFont SplashFont(int pointSize, bool bold, bool italic = false) {
    QFont font = QGuiApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

// The window has no parent and deletes itself once it is closed.
SplashWindow::SplashWindow(MainWindow& main, const ScreenProbe& screen)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), main_(main), screen_(screen) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Gusherton!"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSplashWidth, kSplashHeight);
    // The white palette fills the background, and paintEvent paints it white again under the
    // frame.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    image1_ = new ImageControl(QStringLiteral("Image1"), QRect(14, 14, 200, 372),
                               QString::fromLatin1(kSplashArtPicture), this);
    image2_ = new ImageControl(QStringLiteral("Image2"), QRect(1, 398, 523, 78),
                               QString::fromLatin1(kSplashBannerPicture), this);

    AddText(QStringLiteral("lblTitle"), QStringLiteral("Gusherton!"), QRect(230, 22, 282, 52), SplashFont(30, true),
            kTitleInk, Qt::AlignLeft | Qt::AlignVCenter);
    AddText(QStringLiteral("lblVersion"), QStringLiteral("Version ") + QLatin1String(kProgramVersion),
            QRect(232, 74, 280, 18), SplashFont(9, true), kAmberInk, Qt::AlignLeft | Qt::AlignVCenter);
    AddText(QStringLiteral("lblTagline"), QStringLiteral("An oil-company business game"), QRect(232, 94, 280, 20),
            SplashFont(10, false, true), kTextInk, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* about =
        AddText(QStringLiteral("lblAbout"),
                QStringLiteral("Ten years, one month a turn. Survey and buy land in six counties, drill for crude, "
                               "refine and sell five products, trade refineries and storage, and borrow from the bank "
                               "when you must.\n\nMarkets move every month. Loans, rent and taxes fall due. "
                               "Reach a net worth of $1,000,000,000 and you are a billionaire."),
                QRect(232, 128, 278, 170), SplashFont(9, false), kTextInk, Qt::AlignLeft | Qt::AlignTop);
    about->setWordWrap(true);
    AddText(QStringLiteral("lblHint"), QStringLiteral("Right-click a figure or a button to learn what it is."),
            QRect(232, 300, 278, 34), SplashFont(8, false, true), kTextInk, Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    // The progress label starts out empty and hidden, and ShowProgress shows it together with the
    // bar.
    lblProgress_ = AddText(QStringLiteral("lblProgress"), QString(), QRect(232, 334, 280, 18), SplashFont(9, false),
                           kTextInk, Qt::AlignLeft | Qt::AlignVCenter);
    lblProgress_->setAttribute(Qt::WA_TranslucentBackground);
    lblProgress_->hide();
    progressBar1_ = new PlainProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(232, 354, 278, 16);
    // The bar runs from 0 to kSplashProgressSteps, so values passed to SetProgressValue must stay
    // within that range.
    progressBar1_->setRange(0, kSplashProgressSteps);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
    progressBar1_->hide();

    command1_ = new QPushButton(QStringLiteral("&Close"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(430, 356, 81, 27);
    command1_->setDefault(true);
    // A click closes the window through closeEvent, which refuses while the progress bar shows.
    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
}

// The label gets a palette of its own with only the text colour changed; it is returned so the
// caller can set more, such as word wrap.
QLabel* SplashWindow::AddText(const QString& name, const QString& text, const QRect& geometry, const QFont& font,
                              const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void SplashWindow::Form_Load() {
    // Centres on the probed screen; on a 1024 by 768 screen the left edge is (1024 - kSplashWidth)
    // / 2.
    move((screen_.ScreenWidth() - kSplashWidth) / 2, (screen_.ScreenHeight() - kSplashHeight) / 2);
    show();
    BringToFront(*this);
    // The main window stays hidden until closeEvent shows it again.
    main_.hide();
}

void SplashWindow::ShowProgress() {
    // Closing is disabled here, and closeEvent and keyPressEvent both respect this while the bar
    // shows.
    command1_->setEnabled(false);
    progressBar1_->show();
    lblProgress_->show();
}

void SplashWindow::SetProgressLabel(const QString& text) { lblProgress_->setText(text); }

void SplashWindow::SetProgressValue(int value) { progressBar1_->setValue(value); }

void SplashWindow::HideProgress() {
    progressBar1_->hide();
    lblProgress_->hide();
    command1_->setEnabled(true);
    // Putting the focus back on Close means Return closes the window at once.
    command1_->setFocus();
}

// isHidden reports an explicit hide() even before the window itself is shown, which isVisible
// would not.
bool SplashWindow::ProgressShown() const { return !progressBar1_->isHidden(); }

void SplashWindow::closeEvent(QCloseEvent* event) {
    // The new game is still running while the bar shows.
    if (ProgressShown()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    main_.show();
    BringToFront(main_);
    event->accept();
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A click anywhere on the window, its pictures and its texts included, closes it.
    event->accept();
    // This still passes through closeEvent, so a click does nothing while the progress shows.
    close();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            // These keys act only while Close is enabled, so during the progress they are
            // swallowed and do nothing.
            if (command1_->isEnabled()) command1_->click();
            return;
        // Other keys go to the base class.
        default: QWidget::keyPressEvent(event);
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // On a 640-pixel-wide screen the window sits against the top of the screen.
    if (screen_.ScreenWidth() == 640 && y() != 0) move(x(), 0);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kFrameGrey);
    // Shrinking the rectangle by one keeps the right and bottom edges of the one-pixel frame
    // inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gusherton
