#include "platform/PasswordVault.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>
#include <QTemporaryFile>

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr QLatin1StringView kPrefix("$box1$");
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr int kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr int kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

uchar* Bytes(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

/// Read through constData, so that a key shared with the vault is not copied.
const uchar* KeyBytes(const QByteArray& key)
{
    return reinterpret_cast<const uchar*>(key.constData());
}

QString Seal(const QString& password, const QByteArray& key)
{
    QByteArray clear = password.toUtf8();
    QByteArray box(kOverhead + clear.size(), 0);
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(Bytes(box) + kNonceSize, Bytes(clear), clear.size(), Bytes(box), KeyBytes(key));
    return kPrefix % QLatin1StringView(box.toBase64(kBase64));
}

/// Nothing for a value that this key did not protect.
std::optional<QString> Open(const QString& stored, const QByteArray& key)
{
    QByteArray box = QByteArray::fromBase64(QStringView(stored).sliced(kPrefix.size()).toLatin1(), kBase64);
    if (key.isEmpty() || box.size() < kOverhead)
        return std::nullopt;
    QByteArray clear(box.size() - kOverhead, 0);
    const int failed = crypto_secretbox_open_easy(Bytes(clear), Bytes(box) + kNonceSize, box.size() - kNonceSize,
                                                  Bytes(box), KeyBytes(key));
    return failed ? std::nullopt : std::optional(QString::fromUtf8(clear));
}

} // namespace

PasswordVault::PasswordVault(QString keyPath)
    : m_keyPath(std::move(keyPath))
{
}

QString PasswordVault::Protect(const QString& password) const
{
    return ProtectAll({password}).front();
}

QStringList PasswordVault::ProtectAll(const QStringList& passwords) const
{
    const bool anyPassword =
        std::ranges::any_of(passwords, [](const QString& password) { return !password.isEmpty(); });
    const QByteArray key = anyPassword ? LoadOrMakeKey() : QByteArray();
    QStringList stored;
    stored.reserve(passwords.size());
    for (const QString& password : passwords)
        stored << (password.isEmpty() || key.isEmpty() ? QString() : Seal(password, key));
    return stored;
}

QString PasswordVault::Reveal(const QString& stored) const
{
    if (!stored.startsWith(kPrefix))
        return stored;

    return Open(stored, LoadKey()).value_or(QString());
}

QString PasswordVault::Reseal(const QString& stored) const
{
    if (!stored.startsWith(kPrefix) || m_replacedKey.isEmpty() || Open(stored, m_key))
        return stored;
    const std::optional<QString> password = Open(stored, m_replacedKey);
    return password ? Seal(*password, m_key) : stored;
}

void PasswordVault::WhenKeyReplaced(std::function<void()> handler)
{
    m_keyReplaced = std::move(handler);
}

QByteArray PasswordVault::LoadKey() const
{
    if (m_key.isEmpty()) {
        const QByteArray key = ReadFile(m_keyPath).ValueOr({});
        if (sodium_init() >= 0 && key.size() == crypto_secretbox_KEYBYTES)
            m_key = key;
    }
    return m_key;
}

QByteArray PasswordVault::LoadOrMakeKey() const
{
    // The file is read again on every save: a key that lives only in memory would protect a password that no later
    // start can read, once the file is gone or another one has been put in its place.
    const Expected<QByteArray> onDisk = ReadFile(m_keyPath);
    if (sodium_init() < 0)
        return {};
    if (onDisk && onDisk->size() == crypto_secretbox_KEYBYTES) {
        if (m_key.isEmpty() || *onDisk == m_key)
            return m_key = *onDisk;
        // Another key was put in its place: what this run protected is sealed again with it, so that neither what
        // this run stored nor what was stored with the file's key is lost.
        m_replacedKey = std::exchange(m_key, *onDisk);
        if (m_keyReplaced)
            m_keyReplaced();
        return m_key;
    }

    // The key in use goes back to the file, so that what this run has stored with it stays readable.
    QByteArray key = m_key;
    if (key.isEmpty()) {
        key.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(Bytes(key));
    }
    QDir().mkpath(QFileInfo(m_keyPath).path());
    // A file that holds no key is replaced; a missing one is not removed, as another instance may be making it.
    if (onDisk)
        QFile::remove(m_keyPath);

    // A temporary file is private from its birth, and the rename fails when another instance came first.
    QTemporaryFile file(m_keyPath);
    if (file.open() && file.write(key) == key.size() && file.flush() && file.rename(m_keyPath))
        file.setAutoRemove(false);
    m_key.clear();
    return LoadKey();
}
