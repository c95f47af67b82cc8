// The per-user settings store: texts by key in the section "Main" of the application "Gusherton".
#pragma once

#include <QString>

namespace gusherton {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text stored under key, or defaultValue when the key has never been written.
    virtual QString GetSetting(const QString& key, const QString& defaultValue) const = 0;
    // Stores value under key, replacing what was there. Returns false when the store could not be written.
    virtual bool SaveSetting(const QString& key, const QString& value) = 0;
};

}  // namespace gusherton
