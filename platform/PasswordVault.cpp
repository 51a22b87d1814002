#include "platform/PasswordVault.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringBuilder>
#include <QTemporaryFile>

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace {

constexpr QLatin1StringView kPrefix("$box1$");
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr int kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr int kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
constexpr int kNameSize = 16;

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
std::optional<QString> Open(const QByteArray& box, const QByteArray& key)
{
    if (box.size() < kOverhead)
        return std::nullopt;
    QByteArray clear(box.size() - kOverhead, 0);
    const int failed = crypto_secretbox_open_easy(Bytes(clear), KeyBytes(box) + kNonceSize, box.size() - kNonceSize,
                                                  KeyBytes(box), KeyBytes(key));
    return failed ? std::nullopt : std::optional(QString::fromUtf8(clear));
}

std::optional<QByteArray> KeyIn(const QString& path)
{
    const Expected<QByteArray> bytes = ReadFile(path);
    return bytes && bytes->size() == crypto_secretbox_KEYBYTES ? std::optional(*bytes) : std::nullopt;
}

/// Named after the key's digest, so that two programs keeping one key keep one file, and the name tells nothing.
QString KeptName(const QByteArray& key)
{
    QByteArray digest(kNameSize, 0);
    crypto_generichash(Bytes(digest), digest.size(), KeyBytes(key), key.size(), nullptr, 0);
    return QString::fromLatin1(digest.toHex()) + ".key";
}

/// A temporary file is private from its birth; the rename puts it in place of what was there in one step.
Result WritePrivately(const QString& path, const QByteArray& bytes)
{
    QTemporaryFile file(path);
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return Failure(file.errorString());
    file.close();
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                            failed);
    file.setAutoRemove(bool(failed));
    if (failed)
        return Failure(QString::fromStdString(failed.message()));
    return {};
}

} // namespace

PasswordVault::PasswordVault(QString keyPath)
    : m_keyPath(std::move(keyPath))
    , m_ringPath(m_keyPath + 's')
{
}

PasswordVault::~PasswordVault()
{
    if (!m_keys.isEmpty())
        Refresh(false);
}

QString PasswordVault::Protect(const QString& password) const
{
    return ProtectAll({password}).front();
}

QStringList PasswordVault::ProtectAll(const QStringList& passwords) const
{
    const bool anyPassword =
        std::ranges::any_of(passwords, [](const QString& password) { return !password.isEmpty(); });
    // The files are read on every save: the key that protects is the one that the key file holds now.
    if (anyPassword)
        Refresh(true);
    QStringList stored;
    stored.reserve(passwords.size());
    for (const QString& password : passwords)
        stored << (password.isEmpty() || m_keys.isEmpty() ? QString() : Seal(password, m_keys.first()));
    return stored;
}

QString PasswordVault::Reveal(const QString& stored, bool* byOlderKey) const
{
    if (!stored.startsWith(kPrefix))
        return stored;

    const QByteArray box = QByteArray::fromBase64(QStringView(stored).sliced(kPrefix.size()).toLatin1(), kBase64);
    if (m_keys.isEmpty())
        Refresh(false);
    // A value that no key of this run opens may have been protected by another program with a key new to this one.
    do {
        for (qsizetype index = 0; index < m_keys.size(); ++index) {
            if (std::optional<QString> password = Open(box, m_keys[index])) {
                if (byOlderKey)
                    *byOlderKey = index > 0;
                return *std::move(password);
            }
        }
    } while (Refresh(false));
    return {};
}

std::optional<QString> PasswordVault::UntoldRingFault() const
{
    if (!m_ringFault || std::exchange(m_ringFaultTold, true))
        return std::nullopt;
    return m_ringFault;
}

bool PasswordVault::Refresh(bool make) const
{
    if (sodium_init() < 0)
        return false;

    const qsizetype known = m_keys.size();
    const std::optional<QByteArray> current = KeyIn(m_keyPath);
    if (current) {
        m_keys.removeOne(*current);
        m_keys.prepend(*current);
    }
    const QDir ring(m_ringPath);
    QSet<QByteArray> kept;
    for (const QString& name : ring.entryList(QDir::Files)) {
        if (const std::optional<QByteArray> key = KeyIn(ring.filePath(name)); key && KeptName(*key) == name) {
            kept.insert(*key);
            if (!m_keys.contains(*key))
                m_keys.append(*key);
        }
    }
    if (m_keys.isEmpty() && make) {
        QByteArray key(crypto_secretbox_KEYBYTES, 0);
        crypto_secretbox_keygen(Bytes(key));
        m_keys.append(key);
    }

    // Kept before the key file names one: a key that protected a value is never only in a file that can be replaced.
    QList<QByteArray> lost = m_keys;
    lost.removeIf([&](const QByteArray& key) { return kept.contains(key); });
    if (!lost.isEmpty()) {
        const Result written = Keep(lost);
        m_ringFault = written ? std::nullopt : std::optional(written.Error());
    }
    // A file that holds no key, or none at all, gets the one that protects in this run.
    if (!current && !m_keys.isEmpty())
        (void)WritePrivately(m_keyPath, m_keys.first());
    return m_keys.size() > known;
}

Result PasswordVault::Keep(const QList<QByteArray>& keys) const
{
    std::error_code failed;
    std::filesystem::create_directories(QFile::encodeName(m_ringPath).toStdString(), failed);
    if (failed)
        return Failure(QString::fromStdString(failed.message()));
    QFile::setPermissions(m_ringPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QByteArray& key : keys) {
        if (Result written = WritePrivately(QDir(m_ringPath).filePath(KeptName(key)), key); !written)
            return written;
    }
    return {};
}
