#pragma once

#include <QString>

class SettingsStore;

namespace chat {

/// One section of the settings store as the chat program uses it: an empty text is stored as one blank.
class RegKeys {
public:
    static RegKeys ChatKey(SettingsStore& store) { return {store, "Chat/Settings/"}; }
    static RegKeys GameKey(SettingsStore& store) { return {store, "Settings/"}; }

    QString KeyOf(const QString& name) const { return m_section + name; }

    // `fallback` stands for a value that is absent or does not convert.
    QString GetRegValue(const QString& name, const QString& fallback = {}) const;
    bool Boolean(const QString& name, bool fallback) const;
    int Number(const QString& name, int fallback) const;
    QString Password(const QString& name, const QString& fallback = {}) const;

    void SetRegValue(const QString& name, const QString& value) const;
    void SetBoolean(const QString& name, bool value) const;
    void SetNumber(const QString& name, int value) const;
    void SetPassword(const QString& name, const QString& password) const;

private:
    RegKeys(SettingsStore& store, QString section);

    SettingsStore& m_store;
    QString m_section;
};

/// The empty text for the one blank under which it is stored.
QString WithoutStoredBlank(const QString& value);

} // namespace chat
