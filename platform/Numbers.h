#pragma once

#include <QString>

#include <array>
#include <optional>

/// The nearest whole number, halves to the even neighbour. Values beyond 32 bits stop at the limit.
int RoundHalfEven(double value);

/// The decimal number with which the text begins, after any blanks; 0 when there is none.
double LeadingNumber(QStringView text);
int LeadingInteger(QStringView text);

/// The whole text as a decimal number, with blanks around it allowed.
std::optional<double> ParseNumber(QStringView text);
/// The same, rounded; nothing when the result does not fit the width.
std::optional<int> ParseInteger(QStringView text);
std::optional<int> ParseInt16(QStringView text);

/// "True" or "False" in any case, or a number, of which only 0 is false.
std::optional<bool> ParseBoolean(QStringView text);
QString BooleanText(bool value);

/// The decimal digits of a number, without a string of their own, for text that is built in one piece.
class Digits {
public:
    explicit Digits(qint64 value);
    operator QStringView() const { return {m_digits.data(), m_size}; }

private:
    std::array<char16_t, 20> m_digits;
    qsizetype m_size;
};
