#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace game {

class SessionLink;
class Startup;
class frmDataEnv;
class frmSelectDeck;

/// Opens the deck editor and the deck picker for the table, at most one of each, and passes on what is chosen.
class DeckWindows : public QObject {
    Q_OBJECT

public:
    DeckWindows(Startup& startup, SessionLink& link, QWidget& table);
    ~DeckWindows() override;

    void cmdDeckEditor_Click();
    void mnuPlayerLoadDeck_Click();
    /// Puts the editor away without a question, for an exit that nobody may be there to attend.
    void DismissDeckEditor();

signals:
    /// An id of 0 stands for no deck: it loads nothing, and takes the place of the deck chosen before.
    void DeckChosen(int seat, int deckId, const QString& deckName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Startup& m_startup;
    SessionLink& m_link;
    QWidget& m_table;
    QPointer<frmDataEnv> m_editor;
    QPointer<frmSelectDeck> m_picker;
};

} // namespace game
