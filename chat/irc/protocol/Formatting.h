#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace chat {

/// The line with each formatting control character spelled as a run of Tab, "|", a letter and a middle dot.
QString ToMarkedForm(QString line);
QString FromMarkedForm(QString marked);

/// The colour of a code that names only a background.
constexpr int kUnnamedColor = -1;

/// A stretch of a line in one style.
struct Segment {
    QString Text;
    /// An IRC colour number; nothing for the colour of the line's category.
    std::optional<int> Color = {};
    bool Bold = false;
    bool Underline = false;
    /// A code has set the colour back since the line began.
    bool ColorWasReset = false;

    bool operator==(const Segment&) const = default;
};

/// The line cut at its formatting codes. The first segment is always plain, and any may be empty.
QList<Segment> SplitSegments(const QString& line);

/// Where a link lies in a text. It includes the blank that ends it.
struct LinkSpan {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

std::optional<LinkSpan> FindLink(QStringView text);
/// The web address that a link's text names; empty when it names none.
QString LinkAddress(const QString& link);

} // namespace chat
