/*
 * Builds a panel of captioned inputs for the selected deck and keeps it in step with DeckEditor.
 * The constructor lays out the field rows, then the read-only verdict rows, and files their line
 * edits in txtDeck under an index that the refresh methods use again. What the user types goes to
 * the editor through SetField. FieldsLoaded brings the editor's values back through ShowFields,
 * and Changed recomputes counts, legality and ownership through ShowVerdicts.
 */
#include "game/decks/ui/editor/DeckInfoPanel.h"

#include "game/decks/DeckEditor.h"
#include "game/decks/DeckVerdicts.h"
#include "game/decks/ui/Compact.h"
#include "game/foundation/Startup.h"
#include "platform/Numbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <iterator>

namespace game {
namespace {

// A text id that stands in the label as "5094" until the window's TranslateForm swaps it for
// words.
constexpr int kAllCardsOwned = 5094;

constexpr int kFormats[] = {CardColumn::Classic, CardColumn::Block, CardColumn::Extended, CardColumn::Standard};
// Verdict rows are numbered after the last deck column, so their keys in txtDeck cannot clash with
// a field's. The four formats take Count to Count + 3, and the collection row takes Count + 4.
constexpr int kFirstVerdictRow = DeckColumn::Count;
constexpr int kCollectionRow = kFirstVerdictRow + std::size(kFormats);

QString Indexed(const QString& family, int index)
{
    return family + QString::number(index);
}

// Leaves the cursor where it is when nothing changes.
void ShowText(QLineEdit& box, const QString& text)
{
    if (box.text() == text)
        return;
    box.setText(text);
    box.setCursorPosition(0);
}

} // namespace

DeckInfoPanel::DeckInfoPanel(Startup& startup, DeckEditor& editor, QWidget* parent)
    : QGroupBox("Deck Information", parent)
    , m_startup(startup)
    , m_editor(editor)
    , m_halves(CompactLayout<QVBoxLayout>(this, kCompactMargin))
    , m_rows(CompactLayout<QGridLayout>())
    , m_comments(Named<QPlainTextEdit>(Indexed("txtDeck", DeckColumn::Comments)))
{
    setObjectName("fraDeckInfo");
    m_halves->setSpacing(kCompactMargin);
    m_halves->addLayout(m_rows);
    m_rows->setColumnStretch(1, 1);
    m_rows->setAlignment(Qt::AlignTop);

    for (int column = DeckColumn::DeckTitle; column < DeckColumn::Count; ++column)
        AddFieldRow(column);
    int row = kFirstVerdictRow;
    for (const int format : kFormats)
        AddTextRow(row++, CardRowHeaders().at(format))->setReadOnly(true);
    AddTextRow(kCollectionRow, QString::number(kAllCardsOwned))->setReadOnly(true);

    m_comments->setAccessibleName("Comments");
    m_comments->setPlaceholderText("Comments");
    m_comments->setTabChangesFocus(true);
    // Without a size hint of their own, the comments adapt to the space left over instead of
    // dictating the panel's size.
    m_comments->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_halves->addWidget(m_comments, 1);
    connect(m_comments, &QPlainTextEdit::textChanged, this,
            [this] { m_editor.SetField(DeckColumn::Comments, m_comments->toPlainText()); });

    connect(&editor, &DeckEditor::FieldsLoaded, this, &DeckInfoPanel::ShowFields);
    connect(&editor, &DeckEditor::Changed, this, &DeckInfoPanel::ShowVerdicts);
}

void DeckInfoPanel::SetTwoColumns(bool twoColumns)
{
    m_halves->setDirection(twoColumns ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side, fields and comments stretch 1 to 1. Stacked, the fields take the height they
    // need and the comments get the rest.
    m_halves->setStretchFactor(m_rows, twoColumns ? 1 : 0);
}

void DeckInfoPanel::AddRow(int index, const QString& caption, QWidget* input)
{
    auto* label = Named<QLabel>(Indexed("lblDeck", index), caption);
    label->setBuddy(input);
    label->setMargin(kCompactSpacing);
    label->setIndent(kCompactSpacing);
    // A row puts two widgets in the grid, so half the count is the next free line: after three
    // rows, 6 / 2 = 3. The column index would not do, because AddFieldRow skips Comments.
    const int line = m_rows->count() / 2;
    m_rows->addWidget(label, line, 0);
    m_rows->addWidget(input, line, 1);
}

QLineEdit* DeckInfoPanel::AddTextRow(int index, const QString& caption)
{
    txtDeck[index] = Named<QLineEdit>(Indexed("txtDeck", index));
    AddRow(index, caption, txtDeck[index]);
    return txtDeck[index];
}

void DeckInfoPanel::AddFieldRow(int column)
{
    if (column == DeckColumn::Comments)
        return;

    const QString caption = m_editor.Decks().Headers().at(column);
    const auto edit = [this, column](const QString& text) { m_editor.SetField(column, text); };
    if (column != DeckColumn::DeckType) {
        QLineEdit* box = AddTextRow(column, caption);
        box->setReadOnly(column >= DeckColumn::InDeck);
        // textEdited reports typing but not setText, so ShowText can fill a box without writing
        // back to the editor.
        connect(box, &QLineEdit::textEdited, this, edit);
        return;
    }

    cmbDeck = Named<QComboBox>(Indexed("cmbDeck", column));
    cmbDeck->setEditable(true);
    cmbDeck->setInsertPolicy(QComboBox::NoInsert);
    for (const DeckType& type : m_editor.Store().DeckTypes())
        cmbDeck->addItem(type.DeckTypeName);
    connect(cmbDeck, &QComboBox::editTextChanged, this, edit);
    AddRow(column, caption, cmbDeck);
}

void DeckInfoPanel::ShowFields()
{
    for (const auto [index, box] : txtDeck.asKeyValueRange()) {
        if (index < DeckColumn::InDeck)
            ShowText(*box, m_editor.Field(index));
    }

    // Unlike textEdited, editTextChanged and textChanged also fire when code sets the value. The
    // blockers keep a load from calling SetField as if the user had typed.
    const QSignalBlocker quietType(cmbDeck);
    cmbDeck->setCurrentIndex(cmbDeck->findText(m_editor.Field(DeckColumn::DeckType)));
    const QSignalBlocker quietComments(m_comments);
    // Setting equal text again would still reset the cursor and the undo history.
    if (m_comments->toPlainText() != m_editor.Field(DeckColumn::Comments))
        m_comments->setPlainText(m_editor.Field(DeckColumn::Comments));
}

void DeckInfoPanel::ShowVerdicts()
{
    // A hidden panel skips the work, and showEvent makes up for it. Outside the deck view the
    // boxes keep their last verdicts.
    if (!isVisible() || !m_editor.DeckViewActive())
        return;

    for (const int count : {DeckColumn::InDeck, DeckColumn::InSb})
        ShowText(*txtDeck[count], m_editor.Field(count));
    const GridRows& deck = m_editor.Contents().Rows();
    // Must walk kFormats in the constructor's order, which ties a result to its caption.
    int row = kFirstVerdictRow;
    for (const int format : kFormats) {
        const bool legal = CheckDeckLegality(deck, format, m_startup.Db, m_startup.BasicLandTitles);
        ShowText(*txtDeck[row++], legal ? "Legal" : "Not Legal");
    }
    ShowText(*txtDeck[kCollectionRow], BooleanText(CountOwnedDeckCards(deck, m_editor.Store())));
}

void DeckInfoPanel::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    ShowVerdicts();
}

} // namespace game
