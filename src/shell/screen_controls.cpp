/*
 * Builds the captions and each screen's Toggle Main Menu and Close buttons, with the control-array
 * names the help and the window look them up by.
 */
#include "shell/screen_controls.h"

#include <QLabel>
#include <QPushButton>

#include "shell/screen_host.h"
#include "shell/screen_style.h"

namespace gusherton {

// For example, index 12 gives "TheLabel(12)".
QString CaptionName(int index) { return QStringLiteral("TheLabel(%1)").arg(index); }

QLabel* NewCaption(QWidget* parent, int index, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(CaptionName(index));
    label->setGeometry(geometry);
    StyleCaption(*label);
    return label;
}

ScreenButtons AddScreenButtons(ScreenHost& host, QWidget& screen, int place, const QRect& toggle, const QRect& close) {
    ScreenButtons buttons;
    buttons.Toggle = new QPushButton(QStringLiteral("&Toggle Main Menu"), &screen);
    buttons.Toggle->setObjectName(QStringLiteral("cmdShowMainMenu(%1)").arg(place));
    buttons.Toggle->setGeometry(toggle);
    buttons.Close = new QPushButton(QStringLiteral("&Close"), &screen);
    // The Close index is one below the place: place 3 gives "cmdShowMainMenu(3)" and
    // "cmdClose(2)".
    buttons.Close->setObjectName(QStringLiteral("cmdClose(%1)").arg(place - 1));
    buttons.Close->setGeometry(close);
    // The screen is each connection's context, so the connections end with the screen; the host is
    // captured by reference and must outlive it.
    QObject::connect(buttons.Toggle, &QPushButton::clicked, &screen, [&host] { host.ToggleMainMenu(); });
    QObject::connect(buttons.Close, &QPushButton::clicked, &screen, [&host] { host.CloseScreen(); });
    return buttons;
}

}  // namespace gusherton
