/*
 * Writes mode changes as text and pairs such text back into changes. Pairing depends on the letter
 * sets, which start with defaults until Learn replaces them with what the server announces.
 */
#include "chat/irc/protocol/ModeRules.h"

#include <optional>
#include <utility>

namespace chat {

QString ModeText(const QList<ModeChange>& changes)
{
    QString letters;
    QString arguments;
    std::optional<bool> adding;
    for (const ModeChange& change : changes) {
        // The empty optional differs from both signs, so the first letter gets one; later a sign
        // is written where the direction turns.
        if (std::exchange(adding, change.Adding) != change.Adding)
            letters += change.Adding ? u'+' : u'-';
        letters += change.Letter;
        if (!change.Argument.isEmpty())
            arguments += u' ' + change.Argument;
    }
    return letters + arguments;
}

void ModeRules::Learn(const QStringList& features)
{
    for (const QString& feature : features) {
        const QString value = feature.section(u'=', 1);
        if (feature.startsWith(u"PREFIX=(")) {
            // "PREFIX=(ov)@+" gives "ov".
            m_member = value.section(u')', 0, 0).sliced(1);
        } else if (feature.startsWith(u"CHANMODES=")) {
            // "CHANMODES=b,k,l,imn" gives "b", "k" and "l"; the fourth group takes no arguments
            // and is not kept.
            m_list = value.section(u',', 0, 0);
            m_always = value.section(u',', 1, 1);
            m_whenSet = value.section(u',', 2, 2);
        }
    }
}

bool ModeRules::TakesArgument(QChar letter, bool adding) const
{
    // In "-lo bob" the l takes nothing, which leaves "bob" for the o.
    return IsMemberOrList(letter) || m_always.contains(letter) || (adding && m_whenSet.contains(letter));
}

QList<ModeChange> ModeRules::Pair(const QString& modeText) const
{
    const QStringList words = modeText.split(u' ', Qt::SkipEmptyParts);
    const QString letters = words.value(0);
    QList<ModeChange> changes;
    bool adding = true;
    // Word 0 holds the letters. An argument that is missing reads as empty.
    qsizetype nextArgument = 1;
    for (const QChar letter : letters) {
        if (letter == u'+' || letter == u'-')
            adding = letter == u'+';
        else
            changes.append({adding, letter, TakesArgument(letter, adding) ? words.value(nextArgument++) : QString()});
    }
    return changes;
}

} // namespace chat
