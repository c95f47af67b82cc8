// Icons made only when a window system or a widget first asks for one of their pixmaps, so that
// setting an icon that may never be drawn costs nothing at start.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>
#include <functional>

namespace gusherton {

// The icon `make` gives, made on the first question that needs it.
QIcon DeferredIcon(std::function<QIcon()> make);

// The icon of the picture file at `path` (as QIcon(path) gives, read on first use). Whether it is
// null is answered from the file's being there until the picture is read.
QIcon FileIcon(const QString& path);

// The program's style: the platform's own, with its standard icons made when first drawn. The
// standard icons are read from picture files through the image-format plugins, and a menu bar asks
// for one (its overflow button's arrow) as it is made, though a bar whose menus all fit never
// shows it.
class DeferredIconStyle : public QProxyStyle {
public:
    DeferredIconStyle() = default;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace gusherton
