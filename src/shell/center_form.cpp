#include "shell/center_form.h"

#include <QWidget>
#include <algorithm>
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
    // A window larger than the area keeps its top-left corner in it, so its caption and menus can be reached.
    const ScreenProbe::Area area = screen.AvailableArea();
    const int left = std::max(std::min(at.Left, area.Left + area.Width - outer.width()), area.Left);
    const int top = std::max(std::min(at.Top, area.Top + area.Height - outer.height()), area.Top);
    form.move(left, top);
}

}  // namespace gusherton
