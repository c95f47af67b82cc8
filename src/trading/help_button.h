// A button of a trading screen that explains itself: a release of the right mouse button over it
// shows its help in the balloon; the left button clicks it as usual.
#pragma once

#include <QPushButton>
#include <QRect>
#include <functional>

namespace gusherton {

class ScreenHost;

// The balloon of the trading screens' buttons.
inline constexpr int kButtonHelpX = 6, kButtonHelpY = 272, kButtonHelpWidth = 483, kButtonHelpHeight = 25;

class HelpButton : public QPushButton {
    Q_OBJECT

public:
    // help gives the text at the moment of the release ("" or no function: no help).
    HelpButton(ScreenHost& host, const QString& name, const QString& caption, const QRect& geometry, QWidget* parent,
               std::function<QString()> help = {});
    void SetHelp(std::function<QString()> help) { help_ = std::move(help); }
    // Where the balloon shows (the trading screens' band unless set).
    void SetHelpRect(const QRect& rect) { helpRect_ = rect; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ScreenHost& host_;
    std::function<QString()> help_;
    QRect helpRect_{kButtonHelpX, kButtonHelpY, kButtonHelpWidth, kButtonHelpHeight};
};

}  // namespace gusherton
