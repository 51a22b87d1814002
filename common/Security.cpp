#include "common/Security.h"

#include "platform/Ansi.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString DefaultHandshakeKey()
{
    QString key;
    for (const int code : {0x5A, 0x3C, 0x9E, 0x17, 0xB4, 0xD2})
        key += CodeToChar(code);
    return HexString(key);
}

} // namespace

QString MD5String(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.data(), [](QChar character) { return static_cast<char>(character.cell()); });
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString NewChallenge()
{
    std::array<quint32, 4> noise{};
    QRandomGenerator::system()->generate(noise.begin(), noise.end());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(noise.data()), sizeof noise).toHex());
}

QChar CodeToChar(double value)
{
    return FromAnsi(static_cast<char>(RoundHalfEven(std::abs(value)) % 256));
}

QString HexString(QStringView text)
{
    return QString::fromLatin1(ToAnsi(text).toHex().toUpper());
}

Security::Security(const SettingsStore& settings)
    : Security(settings.Text("HandshakeKey", DefaultHandshakeKey()))
{
}

Security::Security(QString key)
    : m_key(std::move(key))
{
}

QString Security::ClientCheck(const QString& serverChallenge, const QString& clientChallenge) const
{
    return MD5String(serverChallenge + clientChallenge + m_key);
}

QString Security::ServerCheck(const QString& serverChallenge, const QString& clientChallenge) const
{
    return MD5String(m_key + serverChallenge + clientChallenge);
}

bool Security::VerifyClientCheck(const QString& serverChallenge, const QString& clientChallenge,
                                 const QString& proof) const
{
    return proof == ClientCheck(serverChallenge, clientChallenge);
}

bool Security::VerifyServerCheck(const QString& serverChallenge, const QString& clientChallenge,
                                 const QString& proof) const
{
    return proof == ServerCheck(serverChallenge, clientChallenge);
}
