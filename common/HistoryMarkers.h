#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

/// Opens a segment that is a language message instead of finished text.
inline constexpr QChar kLanguageMessageMark{0x00B7};

/// The colour of unmarked text in a line that came without a sound.
inline constexpr QColor kQuietHistoryColor{200, 200, 200};

/// A run of history text with one look.
struct HistorySegment {
    QString Text;
    QColor Color;
    bool Large = false;

    static constexpr int kLargePointSize = 20;

    bool operator==(const HistorySegment&) const = default;
};

struct HistoryLine {
    QList<HistorySegment> Segments;
    /// The language message that ends the line, without its mark. Whatever followed it is dropped.
    std::optional<QString> LanguageMessage;
};

/// Splits a history text at its tabs and gives each segment the look that its first character selects.
/// Unmarked text is white when `bright`, else grey; a leading "§" segment goes on in `lastColor`.
HistoryLine SplitHistoryLine(const QString& text, bool bright, const QColor& lastColor = kQuietHistoryColor);

/// The lowest message level at which a history text is shown.
int HistoryLevel(const QString& text);

QString PlainText(const QList<HistorySegment>& segments);
