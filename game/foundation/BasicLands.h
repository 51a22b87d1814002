#pragma once

#include <QString>
#include <QStringList>

namespace game {

/// The titles of the five basic lands, in the order white, blue, black, red, green.
class BasicLands {
public:
    BasicLands() = default;
    explicit BasicLands(QStringList titles);

    const QStringList& Titles() const { return m_titles; }

    /// "W", "U", "B", "R" or "G" for exactly a basic land's title, else empty.
    QString ColorCodeOf(const QString& title) const;
    /// Whether a basic land's title occurs anywhere in `title`.
    bool NamedIn(const QString& title) const;

private:
    QStringList m_titles;
};

} // namespace game
