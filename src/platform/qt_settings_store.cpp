#include "platform/qt_settings_store.h"

#include <QSettings>
#include <QVariant>

namespace gusherton {

namespace {

// Keys are used as one path element inside the section: a separator in a key would open a
// subgroup of its own, so it is rejected.
bool IsUsableKey(const QString& key) {
    return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

QString SectionKey(const QString& key) { return QtSettingsStore::kSection + QLatin1Char('/') + key; }

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication)) {}

QtSettingsStore::QtSettingsStore(const QString& iniFilePath)
    : settings_(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::GetSetting(const QString& key, const QString& defaultValue) const {
    if (!IsUsableKey(key)) return defaultValue;
    const QVariant value = settings_->value(SectionKey(key));
    if (!value.isValid()) return defaultValue;
    // A text that another program wrote unquoted with commas reads back as a list: join it again.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool QtSettingsStore::SaveSetting(const QString& key, const QString& value) {
    if (!IsUsableKey(key)) return false;
    settings_->setValue(SectionKey(key), value);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString QtSettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace gusherton
