#pragma once

#include "game/table/Zone.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QLayout;
class QMouseEvent;
class QPushButton;
class QTreeWidget;

namespace game {

class SessionLink;
class Startup;
class Table;
class TableDrag;

/// The pile viewer: lists a pile, or its top cards, and moves single cards out of it. The table goes on meanwhile.
class dlgLibrary : public QDialog {
    Q_OBJECT

public:
    dlgLibrary(Startup& startup, const Table& table, SessionLink& link, TableDrag& drag, QWidget* parent);

    /// Asks how many cards to show, and shows them, unless the user may not look through that pile.
    void ViewZoneCards(int seat, Zone zone);

    void done(int result) override;

signals:
    void CardSelected(int cardId);
    void CardInfoRequested(int cardId);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateList();
    QLayout* CreateButtons();
    int AskCount(int seat, Zone zone);
    void Open(int seat, Zone zone, int count);
    void MoveAside();
    void OfferMoves();
    void FillZoneViewer();
    void Select(int row);
    int SelectedRow() const;
    int SelectedCardId() const;
    void MoveSelectedCard(Zone target, int depth);
    void AfterMove(int row);
    void PressList(const QMouseEvent& event);
    void ReleaseList(const QMouseEvent& event);
    void Announce(int wholePileText, int topCardsText, const QString& english);
    const clsDeck* Deck() const;

    Startup& m_startup;
    const Table& m_table;
    SessionLink& m_link;
    TableDrag& m_drag;

    int m_seat = -1;
    Zone m_zone = Zone::Library;
    bool m_own = false;
    /// How many cards from the top are shown, or -1 for all.
    int m_deckCount = 0;
    bool dragOn = false;

    QTreeWidget* lstLibrary;
    QLabel* Label1;
    QComboBox* cmbMoveTo;
    QMap<Zone, QPushButton*> m_moveButtons;
    QPushButton* cmdToBottom;
};

} // namespace game
