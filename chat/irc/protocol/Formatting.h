#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace chat {

/// The colour of a code that names only a background.
constexpr int kUnnamedColor = -1;

/// What the formatting codes met so far in a line have set.
struct Style {
    /// An IRC colour number; nothing for the colour of the line's category.
    std::optional<int> Color = {};
    /// A colour given as red, green and blue (0xRRGGBB), which stands instead of `Color`.
    std::optional<quint32> Rgb = {};
    /// Backgrounds are kept, to be passed on, but never drawn.
    std::optional<int> Background = {};
    std::optional<quint32> RgbBackground = {};
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool Monospace = false;
    bool Reverse = false;
    /// A code has set the colour back since the line began.
    bool ColorWasReset = false;

    bool operator==(const Style&) const = default;

    /// Applies the formatting code with which `text` begins, and yields its length: 0 when it begins with none.
    qsizetype Apply(QStringView text);
    /// Applies every formatting code in `text`.
    void ApplyAll(QStringView text);
    /// The codes that set this style on a plain line, followed by `text`.
    QString Opening(QStringView text) const;
};

/// A stretch of a line in one style.
struct Segment : Style {
    QString Text;

    bool operator==(const Segment&) const = default;
};

/// The line cut at its formatting codes, without them and without any other control character but Tab and line
/// feed. The first segment is always plain, and any may be empty.
QList<Segment> SplitSegments(QStringView line);

/// `text` with the direction embeddings, overrides and isolates that it leaves open closed at its end, so that
/// someone else's text cannot turn what is drawn after it.
QString CloseDirections(const QString& text);

/// Where a link lies in a text. It includes the blank that ends it.
struct LinkSpan {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

std::optional<LinkSpan> FindLink(QStringView text);
/// The web address that a link's text names; empty when it names none.
QString LinkAddress(const QString& link);

} // namespace chat

// Lists of them grow by moving bytes, not by copying each segment.
Q_DECLARE_TYPEINFO(chat::Segment, Q_RELOCATABLE_TYPE);
