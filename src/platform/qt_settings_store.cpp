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

bool QtSettingsStore::SaveSettings(const QList<SettingValue>& values) {
    for (const SettingValue& value : values) {
        if (!IsUsableKey(value.Key)) return false;
    }
    // What each key held before, for putting it back (an absent key is removed again).
    QList<QVariant> before;
    before.reserve(values.size());
    for (const SettingValue& value : values) before.append(settings_->value(SectionKey(value.Key)));
    for (const SettingValue& value : values) settings_->setValue(SectionKey(value.Key), value.Value);
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    // Put back in the reverse order, so that a key named twice gets the value it had first.
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        const QString key = SectionKey(values[i].Key);
        if (before[i].isValid()) {
            settings_->setValue(key, before[i]);
        } else {
            settings_->remove(key);
        }
    }
    return false;
}

QString QtSettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace gusherton
