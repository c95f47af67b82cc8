// The per-user settings store: texts by key in the section "Main" of the application "Gusherton".
#pragma once

#include <QList>
#include <QString>

namespace gusherton {

// One key and the text to store under it.
struct SettingValue {
    QString Key;
    QString Value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text stored under key, or defaultValue when the key has never been written.
    virtual QString GetSetting(const QString& key, const QString& defaultValue) const = 0;
    // Stores value under key, replacing what was there. Returns false when the store could not be written.
    virtual bool SaveSetting(const QString& key, const QString& value) = 0;
    // Stores every value, in order, as one write: the store is written once for the whole batch, not
    // once a key. Returns false when the store could not be written, and then no key has changed.
    virtual bool SaveSettings(const QList<SettingValue>& values) = 0;
};

}  // namespace gusherton
