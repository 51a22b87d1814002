#pragma once

#include <QTextCharFormat>
#include <QWidget>

class QPlainTextEdit;
struct HistorySegment;

namespace chat {

struct modGlobals;

/// Shows what one game server says over its administration link.
class frmServerListen : public QWidget {
    Q_OBJECT

public:
    frmServerListen(modGlobals& globals, const QString& address, QWidget* parent);

    /// Adds a history line. Unmarked text is white with `playSound`, and grey without.
    void AddText(const QString& textmsg, bool playSound = false);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Append(const HistorySegment& segment);
    void DropOldText();

    modGlobals& m_globals;
    QPlainTextEdit* txtIncoming;
    /// The look with which the text ends.
    QTextCharFormat m_format;
    /// Line ends wait for the next text, so that the view does not end in an empty line.
    bool m_lineEnded = false;
};

} // namespace chat
