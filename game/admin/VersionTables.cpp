/*
 * Reads and writes the version and feature tables, and looks up single features in a version's
 * hexadecimal code. Both parsers hand a line reader to one template, which stops at the first line
 * that does not load and keeps the entries before it. Version codes are padded to the number of
 * features, so that number has to be known before the versions are parsed.
 */
#include "game/admin/VersionTables.h"

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/TextFields.h"

#include <QStringBuilder>

#include <algorithm>

namespace game {
namespace {

constexpr int kFeaturesPerDigit = 4;

constexpr qsizetype kVersionFields = 4;

// Values are 16 bits wide, so a number above 32767 fails just as a word does, and one bad part
// rejects the whole version.
template <typename Fields>
std::optional<VersionNumbers> NumbersOf(const Fields& parts)
{
    VersionNumbers version;
    qsizetype index = 0;
    for (int* number : {&version.Major, &version.Minor, &version.Revision}) {
        bool isNumber = false;
        *number = parts.Value(index++).toShort(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return version;
}

/// A line is blank-separated fields, a bar and a description.
template <typename Entry, typename Reader>
ParsedTable<Entry> ParseTable(const QString& text, const Reader& read)
{
    // Complete stays false on the early returns: a text over the size limit gives an empty,
    // incomplete table.
    ParsedTable<Entry> table;
    if (text.size() > kLargestTableFile)
        return table;
    for (const QStringView line : SplitLineViews(text)) {
        if (line.isEmpty())
            continue;
        const LeadingFields<2> halves(line, u'|');
        const std::optional<Entry> entry =
            halves.Count() > 1 ? read(LeadingFields<kVersionFields>(halves[0], u' '), halves[1]) : std::nullopt;
        if (!entry)
            return table;
        table.Entries << *entry;
    }
    table.Complete = true;
    return table;
}

} // namespace

std::optional<VersionNumbers> VersionNumbers::Parse(const QString& text)
{
    return NumbersOf(LeadingFields<3>(text, u'.'));
}

QString VersionNumbers::Name() const
{
    return QString::number(Major) % u'.' % QString::number(Minor) % u'.' % QString::number(Revision);
}

VersionNumbers VersionNumbers::LoweredTo(const VersionNumbers& other) const
{
    // 1.4.0 lowered to 1.2.5 gives 1.2.0.
    return {std::min(Major, other.Major), std::min(Minor, other.Minor), std::min(Revision, other.Revision)};
}

ParsedTable<clsFeature> ParseFeatures(const QString& text)
{
    return ParseTable<clsFeature>(text, [](const auto& fields, QStringView description) {
        const std::optional<int> id = ParseInt16(fields.Value(0));
        const std::optional<bool> available = ParseBoolean(fields.Value(1));
        return id && available ? std::optional(clsFeature{*id, *available, description.toString()}) : std::nullopt;
    });
}

ParsedTable<clsVersion> ParseVersions(const QString& text, qsizetype features)
{
    return ParseTable<clsVersion>(
        text, [features](const auto& fields, QStringView description) -> std::optional<clsVersion> {
            const std::optional<VersionNumbers> numbers = NumbersOf(fields);
            if (!numbers || fields.Count() < kVersionFields)
                return std::nullopt;
            return clsVersion{*numbers, LengthenedCode(fields[3].toString(), features), description.toString()};
        });
}

QString VersionTableText(const QList<clsVersion>& versions)
{
    // An empty list is written as one base version, so the text has at least one line to load.
    if (versions.isEmpty())
        return "1 0 0 0|Base Version 1.0.0\r\n";
    QString text;
    for (const clsVersion& version : versions) {
        text += QString::number(version.Major) % u' ' % QString::number(version.Minor) % u' '
                % QString::number(version.Revision) % u' ' % version.FeatureCode % u'|' % version.Description % u"\r\n";
    }
    return text;
}

QString LengthenedCode(const QString& code, qsizetype features)
{
    // Rounds up to whole digits: 5 features need (5 + 3) / 4 = 2, so "F" becomes "F0". Zeros on
    // the right leave the earlier bits in place, and a longer code is not cut.
    return code.leftJustified((features + kFeaturesPerDigit - 1) / kFeaturesPerDigit, u'0');
}

bool HexDigitHasBit(QStringView digit, int bit)
{
    // Without the size test an empty text would be found at 0 and "12" at 1. What is no digit
    // gives -1, which has all bits set, hence the test for value > 0.
    const qsizetype value = digit.size() == 1 ? QStringView(u"0123456789ABCDEF").indexOf(digit) : -1;
    return value > 0 && bit >= 0 && bit < kFeaturesPerDigit && (value & (8 >> bit));
}

bool CodeHasFeature(const QString& code, int feature)
{
    // Feature 6 is bit 2 of the second digit, mask 8 >> 2 = 2, so "02" has it. Past the end of the
    // code mid() is empty and the answer is false.
    return HexDigitHasBit(code.mid(feature / kFeaturesPerDigit, 1), feature % kFeaturesPerDigit);
}

} // namespace game
