#pragma once

#include <QList>
#include <QStringList>

namespace chat {

/// One mode letter with its sign and, when it has one, its argument.
struct ModeChange {
    bool Adding = true;
    QChar Letter;
    QString Argument = {};

    bool operator==(const ModeChange&) const = default;
};

/// The changes as a MODE command spells them: "+ol-v bob 10 eve".
QString ModeText(const QList<ModeChange>& changes);

/// Which channel modes take an argument. Networks differ, and say so in reply 005.
class ModeRules {
public:
    void Learn(const QStringList& features);

    /// The mode belongs to a member or to a list of masks, not to the channel's own modes.
    bool IsMemberOrList(QChar letter) const { return m_member.contains(letter) || m_list.contains(letter); }
    bool TakesArgument(QChar letter, bool adding) const;

    /// Reads such a text, pairing the letters with their arguments.
    QList<ModeChange> Pair(const QString& modeText) const;

private:
    QString m_member = "qaohv";
    QString m_list = "beI";
    QString m_always = "k";
    QString m_whenSet = "l";
};

} // namespace chat
