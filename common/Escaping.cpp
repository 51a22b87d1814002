#include "common/Escaping.h"

#include "platform/Ansi.h"

namespace {

constexpr QStringView kHexDigits = u"0123456789ABCDEF";

bool NeedsEscape(char16_t code)
{
    return code == u'%' || code == u';' || code == u'#' || code == u'\0' || code == u'=';
}

char HexPrefix(QStringView digits)
{
    qsizetype value = 0;
    for (const QChar digit : digits) {
        const qsizetype digitValue = kHexDigits.indexOf(digit.toUpper());
        if (digitValue < 0)
            break;
        value = value * 16 + digitValue;
    }
    return static_cast<char>(value);
}

} // namespace

QString EscapeValue(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (NeedsEscape(code))
            escaped.append(u'%').append(kHexDigits[code / 16]).append(kHexDigits[code % 16]);
        else
            escaped.append(character);
    }
    return escaped;
}

QString UnescapeValue(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype mark = text.indexOf(u'%'); mark >= 0; mark = text.indexOf(u'%')) {
        plain.append(text.first(mark)).append(FromAnsi(HexPrefix(text.mid(mark + 1, 2))));
        text = text.mid(mark + 3);
    }
    return plain.append(text);
}
