/*
 * Holds the deck being edited, or the owned collection, together with the deck list, and passes
 * changes to the store. In the deck view, edits stay in m_fields and m_contents until SaveDeck
 * writes them; in the owned view, cards are added to and removed from the store at once, before
 * the grid follows. m_savedFields keeps the fields as last loaded or saved, both to find what
 * changed and to restore the list when edits are dropped. A deck id of 0 means that no deck is
 * selected.
 */
#include "game/decks/DeckEditor.h"

#include "game/foundation/Startup.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kCardsNotSaved = 8005;
constexpr int kInfoNotSaved = 8021;
constexpr int kCardsNotRead = 22501;
constexpr int kNotTrueOrFalse = 22502;

// The fields saved just as typed. The deck type and the sealed flag need converting and are
// handled separately in ChangedFields.
constexpr int kTextFields[] = {DeckColumn::DeckTitle,   DeckColumn::Creator, DeckColumn::Version,
                               DeckColumn::Description, DeckColumn::Email,   DeckColumn::Comments};

// One id per row, in row order and with repeats, since each row is a copy.
QList<int> CardIdsOf(const GridRows& cards)
{
    QList<int> ids;
    for (const GridRow& card : cards)
        ids.append(CardIdOf(card));
    return ids;
}

} // namespace

DeckEditor::DeckEditor(Startup& startup)
    : m_startup(startup)
    , m_store(startup.Db, startup.Settings)
    , m_decks(DeckListHeaders())
{
}

int DeckEditor::RowOfDeck(int deckId) const
{
    return m_decks.FindRow(DeckColumn::DeckID, QString::number(deckId));
}

void DeckEditor::SetField(int column, const QString& text)
{
    // Setting the same text again does not mark the deck as changed.
    if (column >= m_fields.size() || m_fields.at(column) == text)
        return;
    m_fields[column] = text;
    MarkDeckChanged();
}

void DeckEditor::RefreshDecks()
{
    m_decks.SetRows(m_store.DeckList().ValueOr({}));
    // The list read from the store has the saved counts; this puts back those of the cards being
    // edited.
    CountDeckCards();
    emit DecksRefreshed();
}

void DeckEditor::LoadDeckCards(int deckId)
{
    const Expected<GridRows> cards = m_store.DeckCards(deckId);
    // A deck that could not be read is not selected: saving it would replace its cards with none.
    Load(cards && RowOfDeck(deckId) >= 0 ? deckId : 0, true, cards);
    if (!cards && deckId != 0)
        m_startup.ReportError(m_startup.GetLangText(kCardsNotRead), cards.Error());
}

void DeckEditor::LoadOwnedCards()
{
    const Expected<GridRows> cards = m_store.OwnedCards();
    // The deck stays selected while the owned cards are shown, so that DuplicateCard can file new
    // copies under it.
    Load(m_deckId, false, cards);
    if (!cards)
        m_startup.ReportError(m_startup.GetLangText(kCardsNotRead), cards.Error());
}

void DeckEditor::Load(int deckId, bool deckView, const Expected<GridRows>& cards)
{
    // The list has been showing the counts of the edits that are dropped now.
    if (HasUnsavedDeck())
        ShowInList(m_savedFields);

    // Must come after ShowInList, which finds the row to restore by the old id.
    m_deckId = deckId;
    m_deckViewActive = deckView;
    m_changed = false;
    m_fields = m_decks.Row(RowOfDeck(deckId));
    m_contents.SetRows(cards.ValueOr({}));
    CountDeckCards();
    // Taken after counting, so that fresh counts do not look like an edit.
    m_savedFields = m_fields;
    emit FieldsLoaded();
    emit Changed();
}

void DeckEditor::ShowInList(const GridRow& fields)
{
    const int row = RowOfDeck(m_deckId);
    for (int column = 0; column < fields.size(); ++column)
        m_decks.SetCell(row, column, fields.at(column));
}

void DeckEditor::CountDeckCards()
{
    // In the owned view the rows are not those of the deck, so its counts must not be taken from
    // them.
    if (!m_deckViewActive || m_deckId == 0)
        return;
    m_fields[DeckColumn::InDeck] = QString::number(m_contents.DeckCardCount());
    m_fields[DeckColumn::InSb] = QString::number(m_contents.SideboardCount());
    for (const int column : {DeckColumn::InDeck, DeckColumn::InSb})
        m_decks.SetCell(RowOfDeck(m_deckId), column, m_fields.at(column));
}

void DeckEditor::MarkDeckChanged()
{
    m_changed = true;
    CountDeckCards();
    emit Changed();
}

// Also puts the type and the sealed flag into the form in which they will be read back.
Expected<QVariantMap> DeckEditor::ChangedFields()
{
    QVariantMap changed;
    for (const int column : kTextFields) {
        if (Field(column) != SavedField(column))
            changed.insert(m_decks.Headers().at(column), Field(column));
    }

    const QList<DeckType> types = m_store.DeckTypes();
    const auto type = std::ranges::find_if(types, [this](const DeckType& candidate) {
        return candidate.DeckTypeName.compare(Field(DeckColumn::DeckType), Qt::CaseInsensitive) == 0;
    });
    // A name that differs only in case takes the listed spelling; an unknown one falls back to the
    // saved type.
    m_fields[DeckColumn::DeckType] = type != types.end() ? type->DeckTypeName : SavedField(DeckColumn::DeckType);
    // The type is known to be found here: the fallback for an unknown name equals the saved field
    // and fails this test.
    if (Field(DeckColumn::DeckType) != SavedField(DeckColumn::DeckType))
        changed.insert("DeckTypeID", type->DeckTypeID);

    // An empty field counts as unchanged, while other text that is no boolean stops the save.
    const QString sealedText = Field(DeckColumn::IsSealedDeck);
    const std::optional<bool> sealed =
        ParseBoolean(sealedText.isEmpty() ? SavedField(DeckColumn::IsSealedDeck) : sealedText);
    if (!sealed)
        return Failure(m_startup.GetLangText(kNotTrueOrFalse, sealedText));
    m_fields[DeckColumn::IsSealedDeck] = BooleanText(*sealed);
    if (Field(DeckColumn::IsSealedDeck) != SavedField(DeckColumn::IsSealedDeck))
        changed.insert("IsSealedDeck", *sealed ? 1 : 0);
    return changed;
}

bool DeckEditor::SaveDeck()
{
    if (!HasUnsavedDeck())
        return true;

    int failureText = kCardsNotSaved;
    // Fields and cards are saved in one transaction, and a failure with the fields returns before
    // the cards are touched. failureText records which part failed for the report below.
    const Result saved = m_startup.Db.Transaction([&]() -> Result {
        const Expected<QVariantMap> fields = ChangedFields();
        if (Result described = fields ? m_store.SaveDeckInfo(m_deckId, *fields) : Failure(fields.Error()); !described) {
            failureText = kInfoNotSaved;
            return described;
        }
        return m_store.SaveDeckCards(m_deckId, m_contents.Cards());
    });
    if (!saved) {
        m_startup.ReportError(m_startup.GetLangText(failureText), saved.Error());
        return false;
    }

    m_changed = false;
    m_savedFields = m_fields;
    ShowInList(m_fields);
    // Announced after a save too, because ChangedFields may have rewritten the type and the sealed
    // flag.
    emit FieldsLoaded();
    emit Changed();
    return true;
}

Expected<QList<int>> DeckEditor::RegisterOwned(const QList<int>& cardIds, int filedUnder)
{
    Expected<QList<int>> copies = m_store.AddOwnedCards(cardIds, filedUnder);
    // The first loose copy brings the Owned deck into being.
    if (copies && filedUnder == 0 && RowOfDeck(m_store.getOwnedDeckID().ValueOr(0)) < 0)
        RefreshDecks();
    return copies;
}

Expected<GridRows> DeckEditor::NewCopies(const GridRows& cards, DeckSection section, int filedUnder)
{
    // In the deck view nothing is stored yet; the copies only get their section.
    if (m_deckViewActive)
        return DeckContents::InSection(cards, section);

    const Expected<QList<int>> ids = RegisterOwned(CardIdsOf(cards), filedUnder);
    if (!ids)
        return Failure(ids.Error());
    GridRows copies = cards;
    // The ids are matched by position, so the store must return one for each card, in the order
    // given. The section is not used for owned copies.
    for (qsizetype copy = 0; copy < copies.size(); ++copy) {
        copies[copy][CardColumn::Sb] = "-";
        copies[copy][CardColumn::MyCardsID] = QString::number(ids->at(copy));
    }
    return copies;
}

Result DeckEditor::DuplicateCard(int row, int count, DeckSection section)
{
    if (!m_contents.HasRow(row))
        return {};
    const Expected<GridRows> copies = NewCopies(GridRows(count, m_contents.Row(row)), section, m_deckId);
    if (!copies)
        return Failure(copies.Error());
    // The copies go right below the original: two copies of row 4 become rows 5 and 6.
    m_contents.InsertRows(row + 1, *copies);
    MarkDeckChanged();
    return {};
}

Result DeckEditor::AddCards(const GridRows& cards, DeckSection section)
{
    if (cards.isEmpty() || !CanEdit())
        return {};
    // Filed under 0, so in the owned view these are loose copies that belong to no deck.
    const Expected<GridRows> copies = NewCopies(cards, section, 0);
    if (!copies)
        return Failure(copies.Error());
    m_contents.AddSorted(*copies);
    MarkDeckChanged();
    return {};
}

Result DeckEditor::RemoveCards(const QList<int>& rows)
{
    if (rows.isEmpty())
        return {};
    // The store comes first: if it fails, the grid still shows the copies. Their ids are read
    // before rows are removed and the row numbers shift.
    if (!m_deckViewActive) {
        QList<int> copies;
        for (const int row : rows)
            copies.append(LeadingInteger(m_contents.Cell(row, CardColumn::MyCardsID)));
        if (Result removed = m_store.RemoveOwnedCopies(copies); !removed)
            return removed;
    }
    m_contents.RemoveRows(rows);
    MarkDeckChanged();
    return {};
}

void DeckEditor::MoveCardToSection(int row, DeckSection section)
{
    if (m_deckViewActive && m_contents.MoveCardToSection(row, section))
        MarkDeckChanged();
}

Result DeckEditor::AddOwnedCard(int cardId, int count)
{
    const Expected<QList<int>> copies = RegisterOwned(QList<int>(count, cardId), 0);
    // Sent although the grid is unchanged, since CardCountsText reads the owned numbers from the
    // store.
    emit Changed();
    return copies ? Result() : Failure(copies.Error());
}

Result DeckEditor::RemoveOwnedCard(int cardId)
{
    Result removed = m_store.RemoveOwnedCard(cardId);
    emit Changed();
    return removed;
}

Result DeckEditor::AddDeckToOwned()
{
    // Registers one owned copy for each row, sideboard included, filed under the current deck.
    const Expected<QList<int>> copies = RegisterOwned(CardIdsOf(m_contents.Rows()), m_deckId);
    emit Changed();
    return copies ? Result() : Failure(copies.Error());
}

QString DeckEditor::DeckCountsText() const
{
    const QString main = QString::number(m_contents.DeckCardCount());
    // 45 main and 15 sideboard cards give "45/15" in the deck view; the owned view shows a single
    // number.
    return m_deckViewActive ? main + "/" + QString::number(m_contents.SideboardCount()) : main;
}

QString DeckEditor::CardCountsText(int row) const
{
    if (!m_contents.HasRow(row))
        return {};
    const QString title = m_contents.Cell(row, CardColumn::CardTitle);
    const QString owned =
        QString("%1/%2").arg(m_store.OwnedCopiesOfTitle(title)).arg(m_store.OwnedCopies(CardIdOf(m_contents.Row(row))));
    // In the deck view "3/7/2" means 3 rows of this title in the deck, 7 owned by title and 2
    // owned of this very card id. The owned view leaves out the first number.
    return m_deckViewActive ? QString::number(m_contents.RowsOfTitle(title).size()) + "/" + owned : owned;
}

} // namespace game
