// frmSplash: the splash window of start-up and, later, the About window. A borderless white window
// of 525 x 477 pixels above every other window, with the program's artwork, its title and a Close
// button. While it is open the main window is hidden; closing it shows the main window again. At
// start-up it shows the new game's progress, and cannot be closed while the progress bar shows.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace gusherton {

class ImageControl;
class MainWindow;
class ScreenProbe;

inline constexpr int kSplashWidth = 525;
inline constexpr int kSplashHeight = 477;
// The progress bar counts the six counties.
inline constexpr int kSplashProgressSteps = 6;
// The splash's pictures (raw pictures in the data folder).
inline constexpr const char* kSplashArtPicture = "splashart.ppm";
inline constexpr const char* kSplashBannerPicture = "splashbanner.ppm";

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // The window is deleted when it closes.
    SplashWindow(MainWindow& main, const ScreenProbe& screen);

    // Shows the window above all others, centred on the screen, and hides the main window.
    void Form_Load();

    // The start-up's progress: the bar and its text shown and Close disabled; the bar's value (0..6)
    // and text; and back to the closable window.
    void ShowProgress();
    void SetProgressLabel(const QString& text);
    void SetProgressValue(int value);
    void HideProgress();
    bool ProgressShown() const;

    QPushButton* CloseButton() const { return command1_; }
    QProgressBar* ProgressBar() const { return progressBar1_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* AddText(const QString& name, const QString& text, const QRect& geometry, const QFont& font,
                    const QColor& colour, Qt::Alignment alignment);

    MainWindow& main_;
    const ScreenProbe& screen_;
    ImageControl* image1_ = nullptr;
    ImageControl* image2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* lblProgress_ = nullptr;
};

}  // namespace gusherton
