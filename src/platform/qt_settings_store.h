// The settings store on QSettings in INI form.
#pragma once

#include <memory>

#include "platform/settings_store.h"

class QSettings;

namespace gusherton {

class QtSettingsStore final : public SettingsStore {
public:
    // The user's own store: application "Gusherton" in the per-user configuration folder.
    QtSettingsStore();
    // A store in the given INI file (tests point it into a temporary folder).
    explicit QtSettingsStore(const QString& iniFilePath);
    ~QtSettingsStore() override;

    QString GetSetting(const QString& key, const QString& defaultValue) const override;
    bool SaveSetting(const QString& key, const QString& value) override;
    // One sync for the batch; when it fails, the values held in memory are put back as they were, so
    // that what is read matches the file, which a failed sync leaves untouched.
    bool SaveSettings(const QList<SettingValue>& values) override;

    // The file the settings live in.
    QString FileName() const;

    static inline const QString kApplication = QStringLiteral("Gusherton");
    static inline const QString kSection = QStringLiteral("Main");

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace gusherton
