/*
 * Turns a right-button release over the button into help: the help function is asked for its text
 * at that moment, and the host shows any non-empty text in helpRect_. Every other release goes to
 * QPushButton.
 */
#include "trading/help_button.h"

#include <QMouseEvent>

#include "shell/screen_host.h"
#include "shell/screen_style.h"

namespace gusherton {

HelpButton::HelpButton(ScreenHost& host, const QString& name, const QString& caption, const QRect& geometry,
                       QWidget* parent, std::function<QString()> help)
    : QPushButton(caption, parent), host_(host), help_(std::move(help)) {
    setObjectName(name);
    setGeometry(geometry);
    FitButtonCaption(*this);
}

void HelpButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const QString text = help_ ? help_() : QString();
        if (!text.isEmpty()) {
            host_.DisplayHelp(text, static_cast<float>(helpRect_.x()), static_cast<float>(helpRect_.y()),
                              static_cast<float>(helpRect_.width()), static_cast<float>(helpRect_.height()));
        }
        // The right release is accepted and not passed on to QPushButton, whether or not any help
        // was shown.
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

}  // namespace gusherton
