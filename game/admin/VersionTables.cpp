#include "game/admin/VersionTables.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QStringList>

#include <algorithm>

namespace game {
namespace {

constexpr int kFeaturesPerDigit = 4;

std::optional<VersionNumbers> NumbersOf(const QStringList& parts)
{
    VersionNumbers version;
    qsizetype index = 0;
    for (int* number : {&version.Major, &version.Minor, &version.Revision}) {
        bool isNumber = false;
        *number = parts.value(index++).toShort(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return version;
}

/// A line is blank-separated fields, a bar and a description.
template <typename Entry, typename Reader>
ParsedTable<Entry> ParseTable(const QString& text, const Reader& read)
{
    ParsedTable<Entry> table;
    if (text.size() > kLargestTableFile)
        return table;
    for (const QString& line : SplitLines(text)) {
        if (line.isEmpty())
            continue;
        const QStringList halves = line.split(u'|');
        const std::optional<Entry> entry = halves.size() > 1 ? read(halves[0].split(u' '), halves[1]) : std::nullopt;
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
    return NumbersOf(text.split(u'.'));
}

QString VersionNumbers::Name() const
{
    return QString("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

VersionNumbers VersionNumbers::LoweredTo(const VersionNumbers& other) const
{
    return {std::min(Major, other.Major), std::min(Minor, other.Minor), std::min(Revision, other.Revision)};
}

ParsedTable<clsFeature> ParseFeatures(const QString& text)
{
    return ParseTable<clsFeature>(text, [](const QStringList& fields, const QString& description) {
        const std::optional<int> id = ParseInt16(fields.value(0));
        const std::optional<bool> available = ParseBoolean(fields.value(1));
        return id && available ? std::optional(clsFeature{*id, *available, description}) : std::nullopt;
    });
}

ParsedTable<clsVersion> ParseVersions(const QString& text, qsizetype features)
{
    return ParseTable<clsVersion>(
        text, [features](const QStringList& fields, const QString& description) -> std::optional<clsVersion> {
            const std::optional<VersionNumbers> numbers = NumbersOf(fields);
            if (!numbers || fields.size() < 4)
                return std::nullopt;
            return clsVersion{*numbers, LengthenedCode(fields[3], features), description};
        });
}

QString VersionTableText(const QList<clsVersion>& versions)
{
    if (versions.isEmpty())
        return "1 0 0 0|Base Version 1.0.0\r\n";
    QString text;
    for (const clsVersion& version : versions)
        text += version.Name().replace(u'.', u' ') + u' ' + version.FeatureCode + u'|' + version.Description + "\r\n";
    return text;
}

QString LengthenedCode(const QString& code, qsizetype features)
{
    return code.leftJustified((features + kFeaturesPerDigit - 1) / kFeaturesPerDigit, u'0');
}

bool HexDigitHasBit(QStringView digit, int bit)
{
    const qsizetype value = digit.size() == 1 ? QStringView(u"0123456789ABCDEF").indexOf(digit) : -1;
    return value > 0 && bit >= 0 && bit < kFeaturesPerDigit && (value & (8 >> bit));
}

bool CodeHasFeature(const QString& code, int feature)
{
    return HexDigitHasBit(code.mid(feature / kFeaturesPerDigit, 1), feature % kFeaturesPerDigit);
}

} // namespace game
