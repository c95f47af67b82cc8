#include "platform/file_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace gusherton {

namespace {

// Answers every question through QIcon(path), made on the first one that needs the picture.
class FileIconEngine final : public QIconEngine {
public:
    explicit FileIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Whether there is a file to read; what it holds is looked at only when a pixmap is wanted.
    bool isNull() override { return loaded_ ? icon_.isNull() : !QFileInfo::exists(path_); }
    QString key() const override { return QStringLiteral("gusherton.FileIcon"); }
    QIconEngine* clone() const override {
        auto* copy = new FileIconEngine(path_);
        copy->icon_ = icon_;
        copy->loaded_ = loaded_;
        return copy;
    }

private:
    QIcon& Icon() {
        if (!loaded_) {
            loaded_ = true;
            icon_ = QIcon(path_);
        }
        return icon_;
    }

    QString path_;
    QIcon icon_;
    bool loaded_ = false;
};

}  // namespace

QIcon FileIcon(const QString& path) { return QIcon(new FileIconEngine(path)); }

}  // namespace gusherton
