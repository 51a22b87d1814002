#pragma once

#include <QString>

/// The form of a value inside a record: '%', ';', '#', NUL and '=' as "%XX".
QString EscapeValue(QStringView text);

/// Lenient: any two characters after a '%' are taken, and count for as far as they are hexadecimal digits.
QString UnescapeValue(QStringView text);
