#include "platform/SettingsStore.h"

#include "platform/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString FullKey(const QString& key)
{
    return key.contains(u'/') ? key : "Settings/" + key;
}

} // namespace

SettingsStore::SettingsStore(const QString& path)
    : m_values(path, QSettings::IniFormat)
    , m_vault(QFileInfo(path).dir().filePath("Tavrune.key"))
{
}

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tavrune/Tavrune.conf";
}

std::optional<QString> SettingsStore::Find(const QString& key) const
{
    if (!m_values.contains(FullKey(key)))
        return std::nullopt;
    // An unquoted comma in a file edited by hand reads back as a list.
    return m_values.value(FullKey(key)).toStringList().join(u',');
}

QString SettingsStore::Text(const QString& key, const QString& fallback) const
{
    return Find(key).value_or(fallback);
}

bool SettingsStore::Boolean(const QString& key, bool fallback) const
{
    return ParseBoolean(Text(key, BooleanText(fallback))).value_or(false);
}

int SettingsStore::LeadingNumber(const QString& key, int fallback) const
{
    return LeadingInteger(Text(key, QString::number(fallback)));
}

int SettingsStore::Integer(const QString& key, int fallback) const
{
    return ParseInt16(Text(key, QString::number(fallback))).value_or(0);
}

QString SettingsStore::Password(const QString& key, const QString& fallback) const
{
    const std::optional<QString> stored = Find(key);
    if (!stored)
        return fallback;
    bool byOlderKey = false;
    QString password = m_vault.Reveal(*stored, &byOlderKey);
    if (byOlderKey)
        m_stale.insert(FullKey(key), {*stored, password});
    return password;
}

void SettingsStore::SetText(const QString& key, const QString& value)
{
    m_stale.remove(FullKey(key));
    m_values.setValue(FullKey(key), value);
}

void SettingsStore::SetBoolean(const QString& key, bool value)
{
    SetText(key, BooleanText(value));
}

void SettingsStore::SetNumber(const QString& key, int value)
{
    SetText(key, QString::number(value));
}

void SettingsStore::SetPassword(const QString& key, const QString& password)
{
    SetText(key, m_vault.Protect(password));
}

void SettingsStore::Remove(const QString& key)
{
    m_stale.remove(FullKey(key));
    m_values.remove(FullKey(key));
}

void SettingsStore::Sync()
{
    m_values.sync();
    if (m_stale.isEmpty())
        return;
    QStringList keys;
    QStringList passwords;
    const QHash<QString, Stale> stale = std::exchange(m_stale, {});
    for (const auto& [key, read] : stale.asKeyValueRange()) {
        // Another program may have saved a new one meanwhile.
        if (Find(key) == read.Stored) {
            keys << key;
            passwords << read.Password;
        }
    }
    const QStringList stored = m_vault.ProtectAll(passwords);
    for (qsizetype index = 0; index < keys.size(); ++index) {
        if (!stored[index].isEmpty())
            m_values.setValue(keys[index], stored[index]);
    }
    m_values.sync();
}
