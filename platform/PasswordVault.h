#pragma once

#include "platform/Result.h"

#include <QList>
#include <QStringList>

#include <optional>

/// Protects stored passwords with a key that only this user can read. The key file holds the key that protects next;
/// a folder beside it keeps every key that ever protected a value, so that no stored password depends on which key
/// the file holds when it is read, nor on which program saves next. The key is made on first use.
class PasswordVault {
public:
    explicit PasswordVault(QString keyPath);
    /// Puts back what the key files have lost meanwhile, for the next start.
    ~PasswordVault();
    PasswordVault(const PasswordVault&) = delete;
    PasswordVault& operator=(const PasswordVault&) = delete;

    /// The protected form holds only letters, digits and "$-_". An empty password stays empty, and so does one
    /// for which no key can be had: it is better forgotten than stored in the clear.
    QString Protect(const QString& password) const;
    /// The same for each of the passwords of one save, which reads the key files once.
    QStringList ProtectAll(const QStringList& passwords) const;
    /// A value that is not in the protected form is a clear password. One that no kept key opens is empty.
    /// `byOlderKey` tells whether a key other than the one that protects next opened it.
    QString Reveal(const QString& stored, bool* byOlderKey = nullptr) const;

    /// Why the folder of kept keys cannot be written, once in a run. Until it can, what is protected rests on the key
    /// file alone, and the next change of that file loses it.
    std::optional<QString> UntoldRingFault() const;
    const QString& KeyPath() const { return m_keyPath; }
    const QString& RingPath() const { return m_ringPath; }

private:
    /// Joins the keys of the files to those of this run and writes back what they lack. `make` makes a key to protect
    /// with when there is none. False when it found no key that was not already known.
    bool Refresh(bool make) const;
    Result Keep(const QList<QByteArray>& keys) const;

    QString m_keyPath;
    QString m_ringPath;
    /// Every key seen in this run, the one that protects first.
    mutable QList<QByteArray> m_keys;
    mutable std::optional<QString> m_ringFault;
    mutable bool m_ringFaultTold = false;
};
