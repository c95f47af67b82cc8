// The shell's side of the core's calls onto the screen: the turn, the new game and the load.
#pragma once

#include <QImage>
#include <array>

#include "state/new_game.h"
#include "state/save_file.h"
#include "turn/turn_host.h"

namespace gusherton {

class MainWindow;

// The turn's window onto the screens: the home screen's warning and arrows, the motherlode box, the
// graph-set review, the home refresh and the end of the game.
class ShellTurnHost final : public TurnHost {
public:
    explicit ShellTurnHost(MainWindow& window) : window_(window) {}

    void ClearMainWarning() override;
    void ShowFirstWarning(const GameState& game, int16_t arrowStateBefore) override;
    void ShowMotherlodeMessage(std::string_view title, std::string_view text) override;
    void StartGraphSetReview(GameState& game, int markedCount) override;
    void UpdateMainScreen(const GameState& game) override;
    void ShowEndGameWindow(GameState& game) override;

private:
    MainWindow& window_;
};

// The new game's window onto the screen: the splash window and its progress, the charts' layout,
// the home screen; it keeps the county pictures the new game hands over.
class ShellNewGameHost final : public NewGameHost {
public:
    explicit ShellNewGameHost(MainWindow& window) : window_(window) {}

    void ShowSplash() override;
    void ShowSplashProgress() override;
    void SetProgressLabel(const std::string& text) override;
    void SetProgressValue(int value) override;
    void LetPendingEventsRun() override;
    void CountyPicture(int county, const PixelImage& picture, const std::vector<uint8_t>& bmp,
                       const std::filesystem::path& file) override;
    void InitChartLayout() override;
    void UpdateMainScreen() override;
    void HideSplashProgress() override;

    // County n's picture as the new game drew it, at element n - 1.
    const std::array<QImage, 6>& Pictures() const { return pictures_; }

private:
    MainWindow& window_;
    std::array<QImage, 6> pictures_{};
};

// A loaded game's county pictures are drawn again.
class ShellLoadHost final : public LoadGameHost {
public:
    explicit ShellLoadHost(MainWindow& window) : window_(window) {}
    void RedrawCountyPictures(const GameState& game) override;

private:
    MainWindow& window_;
};

// A copy of a drawn picture.
QImage ToQImage(const PixelImage& picture);

}  // namespace gusherton
