/*
 * Reads and writes typed values as texts under one section's prefix. Boolean and Number parse what
 * GetRegValue returns, and each setter ends in SetRegValue, where an empty text becomes one blank
 * and so stays distinct from an absent value.
 */
#include "chat/foundation/RegKeys.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

namespace chat {
namespace {

constexpr auto kStoredBlank = " ";
constexpr int kValueLimit = 1024;

} // namespace

RegKeys::RegKeys(SettingsStore& store, QString section)
    : m_store(store)
    , m_section(std::move(section))
{
}

QString RegKeys::GetRegValue(const QString& name, const QString& fallback) const
{
    const std::optional<QString> value = m_store.Find(KeyOf(name));
    // A text of 1023 characters is returned; from 1024 on the fallback takes its place.
    return value && value->size() < kValueLimit ? *value : fallback;
}

bool RegKeys::Boolean(const QString& name, bool fallback) const
{
    return ParseBoolean(GetRegValue(name)).value_or(fallback);
}

int RegKeys::Number(const QString& name, int fallback) const
{
    // Only 16-bit numbers convert: a stored "40000" gives the fallback.
    return ParseInt16(GetRegValue(name)).value_or(fallback);
}

QString RegKeys::Password(const QString& name, const QString& fallback) const
{
    return m_store.Password(KeyOf(name), fallback);
}

void RegKeys::SetRegValue(const QString& name, const QString& value) const
{
    m_store.SetText(KeyOf(name), value.isEmpty() ? kStoredBlank : value);
}

void RegKeys::SetBoolean(const QString& name, bool value) const
{
    SetRegValue(name, BooleanText(value));
}

void RegKeys::SetNumber(const QString& name, int value) const
{
    SetRegValue(name, QString::number(value));
}

void RegKeys::SetPassword(const QString& name, const QString& password) const
{
    // The password is protected before it reaches the store, and Password reads it back through
    // the store instead of GetRegValue.
    SetRegValue(name, m_store.Vault().Protect(password));
}

QString WithoutStoredBlank(const QString& value)
{
    // Only a single blank is converted; two blanks stay as they are.
    return value == kStoredBlank ? QString() : value;
}

} // namespace chat
