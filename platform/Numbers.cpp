#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

/// The length of the sign, digits and decimal point at the front of the text.
qsizetype NumberLength(QStringView text)
{
    // "-1.5.2" gives 4, as a second point ends the number; a lone sign gives 1.
    qsizetype length = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    bool pointSeen = false;
    for (; length < text.size(); ++length) {
        const QChar character = text[length];
        if (character == u'.' && !pointSeen)
            pointSeen = true;
        else if (character < u'0' || character > u'9')
            break;
    }
    return length;
}

template <typename Width>
std::optional<int> ParseWhole(QStringView text)
{
    const std::optional<double> number = ParseNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);
    // Tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5 becomes 32768 and
    // is refused.
    if (rounded < std::numeric_limits<Width>::min() || rounded > std::numeric_limits<Width>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace

int RoundHalfEven(double value)
{
    // A NaN would pass through the clamp, and its cast to int is undefined.
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

double LeadingNumber(QStringView text)
{
    text = text.trimmed();
    return text.first(NumberLength(text)).toDouble();
}

int LeadingInteger(QStringView text)
{
    return RoundHalfEven(LeadingNumber(text));
}

std::optional<double> ParseNumber(QStringView text)
{
    text = text.trimmed();
    bool valid = false;
    const double number = text.toDouble(&valid);
    return valid && NumberLength(text) == text.size() ? std::optional(number) : std::nullopt;
}

std::optional<int> ParseInteger(QStringView text)
{
    return ParseWhole<qint32>(text);
}

std::optional<int> ParseInt16(QStringView text)
{
    return ParseWhole<qint16>(text);
}

std::optional<bool> ParseBoolean(QStringView text)
{
    const QStringView word = text.trimmed();
    for (const bool value : {true, false}) {
        if (word.compare(value ? QLatin1StringView("True") : QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return value;
    }
    const std::optional<double> number = ParseNumber(text);
    // Not rounded first, so "0.4" is true.
    return number ? std::optional(*number != 0) : std::nullopt;
}

QString BooleanText(bool value)
{
    // Settings and themes write many flags; the words need no copy of their own.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

Digits::Digits(qint64 value)
{
    // Exactly fits the longest value, a sign and 19 digits; to_chars adds no terminator.
    std::array<char, 20> ascii;
    char* end = std::to_chars(ascii.begin(), ascii.end(), value).ptr;
    m_size = std::copy(ascii.data(), end, m_digits.begin()) - m_digits.begin();
}
