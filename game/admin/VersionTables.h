#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace game {

// The files db/Version.dat and db/Feature.dat.

struct VersionNumbers {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    /// From the first three parts of a dotted text.
    static std::optional<VersionNumbers> Parse(const QString& text);
    QString Name() const;
    /// Each number by itself, so the result may be a version that nobody runs.
    VersionNumbers LoweredTo(const VersionNumbers& other) const;

    bool operator==(const VersionNumbers&) const = default;
};

struct clsVersion : VersionNumbers {
    QString FeatureCode;
    QString Description;
};

struct clsFeature {
    int ID = 0;
    bool Available = false;
    QString Description;
};

inline constexpr qsizetype kLargestTableFile = 32767;

template <typename Entry>
struct ParsedTable {
    QList<Entry> Entries;
    /// False when reading stopped at a line that does not load.
    bool Complete = false;
};

ParsedTable<clsFeature> ParseFeatures(const QString& text);
ParsedTable<clsVersion> ParseVersions(const QString& text, qsizetype features);
QString VersionTableText(const QList<clsVersion>& versions);

/// Appends zeros until the code has a bit for each of that many features.
QString LengthenedCode(const QString& code, qsizetype features);
/// Bit 0 is the highest. Only "0" to "9" and "A" to "F" are digits.
bool HexDigitHasBit(QStringView digit, int bit);
bool CodeHasFeature(const QString& code, int feature);

} // namespace game
