/*
 * Finds the folder of the bundled data and builds paths to files in it. An override set through
 * SetDataFolder wins while it is non-empty; otherwise a share/gusherton folder one level above the
 * program's folder is used if it exists, and otherwise the program's folder itself. Paths are
 * built only from names that pass IsPlainFileName.
 */
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace gusherton {

namespace {

QMutex& OverrideMutex() {
    static QMutex mutex;
    return mutex;
}

QString& OverrideFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString DataFolder() {
    {
        QMutexLocker lock(&OverrideMutex());
        // The lock covers only reading the override; the folder checks below run without it.
        if (!OverrideFolder().isEmpty()) return OverrideFolder();
    }
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileInfo installed(programFolder + QStringLiteral("/../share/gusherton"));
    // canonicalFilePath resolves the ".." and any links, so /usr/bin/../share/gusherton becomes
    // /usr/share/gusherton.
    if (installed.isDir()) return installed.canonicalFilePath();
    return programFolder;
}

void SetDataFolder(const QString& folder) {
    QMutexLocker lock(&OverrideMutex());
    OverrideFolder() = folder;
}

bool IsPlainFileName(const QString& fileName) {
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) return false;
    return !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.contains(QChar(0));
}

QString DataFilePath(const QString& fileName) {
    if (!IsPlainFileName(fileName)) return {};
    return DataFolder() + QLatin1Char('/') + fileName;
}

}  // namespace gusherton
