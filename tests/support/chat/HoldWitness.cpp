/*
 * Times lines by their normal form: the chatter's queue stores the moment each one goes, and
 * Received looks it up and keeps those that took too long. Lines without a sender, or that this
 * chatter never handed over, are ignored.
 */
#include "tests/support/chat/HoldWitness.h"

namespace chat {

HoldWitness::HoldWitness(TestChatter& chatter)
{
    m_clock.start();
    QObject::connect(&chatter.Session.Connection.Queue(), &SendQueue::LineDue,
                     [this](const QString& line) { m_handed[Normal(line)] = m_clock.elapsed(); });
}

void HoldWitness::Received(const QString& line)
{
    if (!line.startsWith(u':'))
        return;
    // ":Ann!a@host privmsg #Room :hi" becomes "PRIVMSG #room hi", the same as the line that was
    // sent without a sender.
    const QString normal = Normal(line.section(u' ', 1));
    const auto handed = m_handed.constFind(normal);
    if (handed == m_handed.cend())
        return;
    ++m_arrived;
    if (const qint64 late = m_clock.elapsed() - *handed; late > kHeldAfter)
        m_held.push_back({normal, late});
}

QString HoldWitness::Normal(const QString& line)
{
    QString text = line.section(u' ', 2);
    if (text.startsWith(u':'))
        text.remove(0, 1);
    return line.section(u' ', 0, 0).toUpper() + u' ' + line.section(u' ', 1, 1).toLower() + u' ' + text;
}

} // namespace chat
