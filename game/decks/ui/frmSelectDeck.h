#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace game {

class SessionLink;
class Startup;

/// The small list of decks from which a player loads one without opening the deck editor.
class frmSelectDeck : public QDialog {
    Q_OBJECT

public:
    frmSelectDeck(Startup& startup, SessionLink& link, QWidget* parent = nullptr);

    /// A spectator may look but not load.
    void EnableOkay();

signals:
    /// The id is 0 when there is no deck to choose, or it has been deleted meanwhile.
    void DeckChosen(int seat, int deckId, const QString& deckName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void cmdOkay_Click();

    Startup& m_startup;
    SessionLink& m_link;
    QListWidget* lstDecks;
    QPushButton* cmdOkay;
};

} // namespace game
