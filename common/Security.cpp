/*
 * Computes the digests by which the two ends of a handshake show that they hold the same key, with
 * helpers for challenges and character codes. Both checks run the two challenges and the key
 * through Digest and differ only in where the key stands: last for the client, first for the
 * server. Each Verify method must join its parts in the same order as its Check method, or no
 * proof would match.
 */
#include "common/Security.h"

#include "platform/Ansi.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

QString DefaultHandshakeKey()
{
    QString key;
    for (const int code : {0x5A, 0x3C, 0x9E, 0x17, 0xB4, 0xD2})
        key += CodeToChar(code);
    return HexString(key);
}

constexpr qsizetype kDigestDigits = 32;

/// The digest of the parts one after the other, as MD5String writes it, without joining them.
std::array<char16_t, kDigestDigits> Digest(std::initializer_list<QStringView> parts)
{
    // Hashing is done for every record of a handshake and every command word, so one hasher serves them all.
    thread_local QCryptographicHash hasher(QCryptographicHash::Md5);
    // The hasher outlives the call, so whatever an earlier digest left in it must go first.
    hasher.reset();
    std::array<char, 256> bytes{};
    for (QStringView part : parts) {
        while (!part.isEmpty()) {
            // A part of 600 characters goes in as 256, 256 and 88; the digest is the same as for
            // one piece.
            const qsizetype size = std::min<qsizetype>(part.size(), bytes.size());
            // Only the low byte of each UTF-16 unit counts, which is not the code page: '€',
            // U+20AC, is hashed as 0xAC. Encoding with ToAnsi instead would change the digests of
            // such texts.
            std::ranges::transform(part.first(size), bytes.begin(),
                                   [](QChar character) { return static_cast<char>(character.cell()); });
            hasher.addData(QByteArrayView(bytes.data(), size));
            part = part.sliced(size);
        }
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::array<char16_t, kDigestDigits> digits{};
    const QByteArrayView digest = hasher.resultView();
    for (qsizetype index = 0; index < digest.size(); ++index) {
        // Unsigned, since a negative char would index outside the digits. 0xAF gives 10 and 15,
        // hence "af".
        const auto byte = static_cast<uchar>(digest[index]);
        digits[2 * index] = kHexDigits[byte / 16];
        digits[2 * index + 1] = kHexDigits[byte % 16];
    }
    return digits;
}

QString AsText(const std::array<char16_t, kDigestDigits>& digits)
{
    return QStringView(digits.data(), kDigestDigits).toString();
}

/// Without writing the digest as a text first.
bool Matches(QStringView proof, const std::array<char16_t, kDigestDigits>& digits)
{
    // The case counts: a proof in upper case does not match, nor does one of another length.
    return proof == QStringView(digits.data(), kDigestDigits);
}

} // namespace

QString MD5String(QStringView text)
{
    return AsText(Digest({text}));
}

QString NewChallenge()
{
    std::array<quint32, 4> noise{};
    QRandomGenerator::system()->generate(noise.begin(), noise.end());
    // Sixteen random bytes make 32 hexadecimal digits.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(noise.data()), sizeof noise).toHex());
}

QChar CodeToChar(double value)
{
    // The sign is dropped and codes wrap at 256, so 321 and -65 both give 'A'. A half goes to the
    // even neighbour: 66.5 counts as 66.
    return FromAnsi(static_cast<char>(RoundHalfEven(std::abs(value)) % 256));
}

QString HexString(QStringView text)
{
    // Two digits for each byte in the code page, in upper case, unlike the digests: "Az" gives
    // "417A".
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
    return AsText(Digest({serverChallenge, clientChallenge, m_key}));
}

QString Security::ServerCheck(const QString& serverChallenge, const QString& clientChallenge) const
{
    return AsText(Digest({m_key, serverChallenge, clientChallenge}));
}

bool Security::VerifyClientCheck(const QString& serverChallenge, const QString& clientChallenge,
                                 const QString& proof) const
{
    return Matches(proof, Digest({serverChallenge, clientChallenge, m_key}));
}

bool Security::VerifyServerCheck(const QString& serverChallenge, const QString& clientChallenge,
                                 const QString& proof) const
{
    return Matches(proof, Digest({m_key, serverChallenge, clientChallenge}));
}
