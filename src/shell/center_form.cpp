#include "shell/center_form.h"

#include <QWidget>
#include <cmath>

#include "platform/screen_probe.h"

namespace gusherton {

FormPosition CenteredPosition(int screenWidth, int screenHeight, int formWidth, int formHeight) {
    const double left = screenWidth / 2.0 - formWidth / 2.0 - 6.0;
    const double top = screenHeight / 2.0 - formHeight / 2.0 - 26.0;
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))};
}

void CenterForm(QWidget& form, const ScreenProbe& screen) {
    const QSize outer = form.frameGeometry().size();
    const FormPosition at =
        CenteredPosition(screen.ScreenWidth(), screen.ScreenHeight(), outer.width(), outer.height());
    form.move(at.Left, at.Top);
}

}  // namespace gusherton
