#pragma once

#include <QStringList>

#include <functional>

/// Protects stored passwords with a key that only this user can read. The key is made on first use.
class PasswordVault {
public:
    explicit PasswordVault(QString keyPath);

    /// The protected form holds only letters, digits and "$-_". An empty password stays empty, and so does one
    /// for which no key can be had: it is better forgotten than stored in the clear.
    QString Protect(const QString& password) const;
    /// The same for each of the passwords of one save, which reads the key once.
    QStringList ProtectAll(const QStringList& passwords) const;
    /// A value that is not in the protected form is a clear password. One protected with another key is empty.
    QString Reveal(const QString& stored) const;

    /// Runs when a save finds the file holding another key than the one in use, which the file's then replaces.
    void WhenKeyReplaced(std::function<void()> handler);
    /// A value protected with the key that was in use before, protected again with the file's; any other as it is.
    QString Reseal(const QString& stored) const;

private:
    QByteArray LoadKey() const;
    QByteArray LoadOrMakeKey() const;

    QString m_keyPath;
    /// Once read, since every stored password of a list needs it.
    mutable QByteArray m_key;
    mutable QByteArray m_replacedKey;
    std::function<void()> m_keyReplaced;
};
