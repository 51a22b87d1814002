#pragma once

#include "platform/PasswordVault.h"

#include <QHash>
#include <QSettings>

#include <optional>

/// The per-user settings of both programs. Every value is text, and an absent value is not an empty one.
/// Keys lie in section "Settings" unless they name their own, as "Sizes/x" and "Chat/Settings/x" do.
class SettingsStore {
public:
    explicit SettingsStore(const QString& path = DefaultPath());
    static QString DefaultPath();

    std::optional<QString> Find(const QString& key) const;

    // `fallback` stands for an absent value. A value that does not convert is false or 0.
    QString Text(const QString& key, const QString& fallback = {}) const;
    bool Boolean(const QString& key, bool fallback = false) const;
    int LeadingNumber(const QString& key, int fallback = 0) const;
    int Integer(const QString& key, int fallback = 0) const;
    QString Password(const QString& key, const QString& fallback = {}) const;

    void SetText(const QString& key, const QString& value);
    void SetBoolean(const QString& key, bool value);
    void SetNumber(const QString& key, int value);
    void SetPassword(const QString& key, const QString& password);
    void Remove(const QString& key);

    /// Writes the changes and reads those of other programs. Call it before starting one. A password read that an
    /// older key protected is protected again with the key that protects now, so that an older program, which knows
    /// only that key, reads it too.
    void Sync();

    const PasswordVault& Vault() const { return m_vault; }

private:
    /// A stored password that an older key opened, by its key.
    struct Stale {
        QString Stored;
        QString Password;
    };

    QSettings m_values;
    PasswordVault m_vault;
    mutable QHash<QString, Stale> m_stale;
};
