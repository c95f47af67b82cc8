#include "shell/private_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "state/records.h"

namespace gusherton {

PrivateFolder::PrivateFolder() = default;

PrivateFolder::~PrivateFolder() { Remove(); }

bool PrivateFolder::Create() {
    Remove();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        auto dir = std::make_unique<QTemporaryDir>(cache + QStringLiteral("/run-XXXXXX"));
        if (dir->isValid()) {
            dir_ = std::move(dir);
            return true;
        }
    }
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return false;
    dir_ = std::move(dir);
    return true;
}

bool PrivateFolder::Exists() const { return dir_ && dir_->isValid() && QDir(dir_->path()).exists(); }

QString PrivateFolder::Path() const { return dir_ ? dir_->path() : QString(); }

QString PrivateFolder::CountyPicturePath(int county) const {
    if (!dir_) return {};
    return dir_->path() + QStringLiteral("/Countytemp") + QString::number(county) + QStringLiteral(".bmp");
}

void PrivateFolder::RemoveCountyPictures() {
    if (!dir_) return;
    for (int n = 1; n <= kCountyCount; ++n) QFile::remove(CountyPicturePath(n));
}

void PrivateFolder::Remove() {
    if (!dir_) return;
    dir_->remove();
    dir_.reset();
}

}  // namespace gusherton
