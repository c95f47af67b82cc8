#include "platform/deferred_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>

namespace gusherton {

namespace {

// Answers every question through the icon `make` gives, made on the first one that needs it. The
// copies a QIcon makes of it share that one icon.
class DeferredIconEngine final : public QIconEngine {
public:
    struct Source {
        std::function<QIcon()> Make;
        std::function<bool()> NullBeforeMade;  // when set, answers isNull until the icon is made
        QIcon Icon;
        bool Made = false;
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The engine is asked in device pixels; QIcon::pixmap takes device-independent ones and a ratio
    // (without one, the application's, which would scale a second time on a high-density screen).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return scale > 1.0 ? Icon().pixmap(size / scale, scale, mode, state) : pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().isNull() ? QSize() : pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override {
        if (!source_->Made && source_->NullBeforeMade) return source_->NullBeforeMade();
        return Icon().isNull();
    }
    QString key() const override { return QStringLiteral("gusherton.DeferredIcon"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(source_); }

private:
    QIcon& Icon() {
        Source& source = *source_;
        if (!source.Made) {
            source.Made = true;
            source.Icon = source.Make();
            source.Make = nullptr;
        }
        return source.Icon;
    }

    std::shared_ptr<Source> source_;
};

QIcon Deferred(std::function<QIcon()> make, std::function<bool()> nullBeforeMade) {
    auto source = std::make_shared<DeferredIconEngine::Source>();
    source->Make = std::move(make);
    source->NullBeforeMade = std::move(nullBeforeMade);
    return QIcon(new DeferredIconEngine(std::move(source)));
}

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) { return Deferred(std::move(make), {}); }

QIcon FileIcon(const QString& path) {
    return Deferred([path] { return QIcon(path); }, [path] { return !QFileInfo::exists(path); });
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // The widget may be gone by the time the icon is drawn; the option is only read now.
    if (option != nullptr) return QProxyStyle::standardIcon(standardIcon, option, widget);
    QPointer<QWidget> asker(const_cast<QWidget*>(widget));
    QPointer<QProxyStyle> style(const_cast<DeferredIconStyle*>(this));
    return DeferredIcon([style, standardIcon, asker]() -> QIcon {
        if (style.isNull()) return {};
        return style->QProxyStyle::standardIcon(standardIcon, nullptr, asker.data());
    });
}

}  // namespace gusherton
