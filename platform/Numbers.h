#pragma once

#include <QString>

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
