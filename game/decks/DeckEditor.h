#pragma once

#include "game/decks/DeckContents.h"
#include "game/decks/DeckStore.h"

#include <QObject>

namespace game {

class Startup;

/// The deck list and the deck being edited, without a window.
///
/// Contents() holds either the selected deck, whose edits wait for SaveDeck, or the owned copies, whose edits are
/// written at once. A deck operation reports its own failure; a write of owned copies returns it.
class DeckEditor : public QObject {
    Q_OBJECT

public:
    explicit DeckEditor(Startup& startup);

    DeckStore& Store() { return m_store; }
    GridModel& Decks() { return m_decks; }
    DeckContents& Contents() { return m_contents; }
    int RowOfDeck(int deckId) const;

    /// 0 while no deck is selected.
    int DeckID() const { return m_deckId; }
    bool DeckViewActive() const { return m_deckViewActive; }
    bool IsMarkedChanged() const { return m_changed; }
    bool HasUnsavedDeck() const { return m_changed && m_deckViewActive; }
    bool CanEdit() const { return !m_deckViewActive || m_deckId != 0; }

    /// A DeckColumn of the selected deck, as edited and as last saved.
    QString Field(int column) const { return m_fields.value(column); }
    QString SavedField(int column) const { return m_savedFields.value(column); }
    void SetField(int column, const QString& text);

    void RefreshDecks();
    /// Both drop unsaved edits.
    void LoadDeckCards(int deckId);
    void LoadOwnedCards();
    bool SaveDeck();

    /// Copies of the row, right below it.
    Result DuplicateCard(int row, int count, DeckSection section);
    /// Card rows from elsewhere, sorted in.
    Result AddCards(const GridRows& cards, DeckSection section);
    Result RemoveCards(const QList<int>& rows);
    void MoveCardToSection(int row, DeckSection section);

    /// For the deck view, where the owned copies are not on show.
    Result AddOwnedCard(int cardId, int count);
    Result RemoveOwnedCard(int cardId);
    Result AddDeckToOwned();

    /// Main deck/sideboard, or the number of owned copies.
    QString DeckCountsText() const;
    /// For one row: copies of its title here/owned of that title/owned of that printing.
    QString CardCountsText(int row) const;

signals:
    void DecksRefreshed();
    /// Another deck or view is shown, or the fields were read anew.
    void FieldsLoaded();
    /// The cards, the owned copies or the marker changed.
    void Changed();

private:
    void Load(int deckId, bool deckView, const Expected<GridRows>& cards);
    void ShowInList(const GridRow& fields);
    void CountDeckCards();
    void MarkDeckChanged();
    Expected<QVariantMap> ChangedFields();
    Expected<GridRows> NewCopies(const GridRows& cards, DeckSection section, int filedUnder);
    Expected<QList<int>> RegisterOwned(const QList<int>& cardIds, int filedUnder);

    Startup& m_startup;
    DeckStore m_store;
    GridModel m_decks;
    DeckContents m_contents;
    GridRow m_fields;
    GridRow m_savedFields;
    int m_deckId = 0;
    bool m_deckViewActive = true;
    bool m_changed = false;
};

} // namespace game
