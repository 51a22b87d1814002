#pragma once

#include <QStringList>

// The frame for scripted menus. Lines are parsed and their keywords recognised, but no keyword has an effect.

namespace chat {

/// One parsed script line: actions such as "!DES>text", separated by '|'.
class clsScriptLine {
public:
    /// The keyword of the first action.
    QString kelmFunction;

    void Add(const QString& action) { m_actions << action; }
    int actLbound() const { return 0; }
    int actUbound() const { return static_cast<int>(m_actions.size()) - 1; }
    QString Actions(int number) const { return m_actions.value(number); }

private:
    QStringList m_actions;
};

clsScriptLine ParseScriptLine(const QString& line);
/// Yields the keywords that it recognised, in order.
QStringList ExecuteScript(const QList<clsScriptLine>& script);
void RunScriptLine(const QString& line);

} // namespace chat
