#pragma once

#include <QString>

class SettingsStore;

/// 32 lowercase hexadecimal digits. Each character counts with its low byte.
QString MD5String(QStringView text);

/// 32 lowercase hexadecimal digits from system randomness.
QString NewChallenge();

/// The character with the code |value| modulo 256.
QChar CodeToChar(double value);
/// Two uppercase hexadecimal digits for each character.
QString HexString(QStringView text);

/// The proofs by which two programs show each other that they know the same key.
class Security {
public:
    explicit Security(const SettingsStore& settings);
    explicit Security(QString key);

    QString HandshakeKey() const { return m_key; }

    QString ClientCheck(const QString& serverChallenge, const QString& clientChallenge) const;
    QString ServerCheck(const QString& serverChallenge, const QString& clientChallenge) const;
    bool VerifyClientCheck(const QString& serverChallenge, const QString& clientChallenge, const QString& proof) const;
    bool VerifyServerCheck(const QString& serverChallenge, const QString& clientChallenge, const QString& proof) const;

private:
    QString m_key;
};
