// frmHighScores, the high-score window: the local table and the two Internet lists ten rows at a time,
// the new-score prompt at the end of a game, the placing and the rank title, and the Internet update
// (score_update.h, which posts the local scores to the high-score server and fetches its lists) as
// the window shows it.
//
// The window is modal and built afresh at each opening; what lives for the whole run (the lists, the
// player's name, the last download's date) is the program's HighScoreValues. Whether the game is over
// comes from the opener: the end-of-game window's "&Done" opens it for the finished game, the main
// window's Options > View High Scores always as a viewer.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "endgame/high_score_values.h"
#include "endgame/local_score_table.h"
#include "endgame/score_list_layout.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace gusherton {

class HttpTransfer;
class ScoreUpdate;
class ScreenHost;

inline constexpr int kHighScoresClientWidth = 635;
inline constexpr int kHighScoresClientHeight = 410;

class HighScoresWindow : public QDialog {
    Q_OBJECT

public:
    // gameOver: opened for the finished game (the prompt, the rank title, the exit button ending the
    // program). closed runs when the window has closed and the program goes on. Without a transfer the
    // Internet controls stay disabled.
    HighScoresWindow(ScreenHost& main, HighScoreValues& values, bool gameOver, std::function<void()> closed,
                     HttpTransfer* transfer = nullptr);

    // Centres the window, shows it modally and loads it (the prompt over it, when the score qualifies).
    void Form_Load();
    void DisplayScoreList();
    void Command1_Click();
    void optLocalScores_Click();
    void VScroll1_Change();
    int32_t GetListRank(int32_t n) const;

    // The Internet lists and the update with the high-score server.
    void optInternetScores_Click();
    void opt30DaysHS_Click();
    void cmdUpdateIntScores_Click();
    void cmdCancelUpload_Click();

    int16_t SuppressScrollRedraw = 0;
    bool GameOver() const { return gameOver_; }
    // True once the window has closed (it is then only waiting to be deleted).
    bool Closing() const { return closing_; }
    // The update the window shows; null without a transfer.
    const ScoreUpdate* InternetUpdate() const { return internetUpdate_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    LocalScoreServices ScoreServices() const;
    double FinalNetWorth() const;
    void Finish();
    void InternetOption(bool thirtyDays);
    void ResetScrollQuietly();
    // The window's update made, and what it reports shown.
    void ConnectUpdate();
    void EnterTransferState();
    void LeaveTransferState(bool enableUpdate);
    void ShowDownloadedLists(bool enableUpdate);
    QString TodayText() const;
    bool MergedListShown() const;

    ScreenHost& main_;
    HighScoreValues& values_;
    bool gameOver_;
    std::function<void()> closed_;
    bool closing_ = false;
    std::array<std::array<QLabel*, 4>, kHighScoreRows> rows_{};  // rank, name, date, score
    QScrollBar* scroll_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* placing_ = nullptr;
    QLabel* rank_ = nullptr;
    QRadioButton* local_ = nullptr;
    QRadioButton* internet_ = nullptr;
    QRadioButton* recent_ = nullptr;
    QCheckBox* noUpload_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* progressText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelUpload_ = nullptr;
    HttpTransfer* transfer_ = nullptr;
    ScoreUpdate* internetUpdate_ = nullptr;  // a child of the window
};

}  // namespace gusherton
