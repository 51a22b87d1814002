/*
 * Carries out the import, export and spoiler buttons: asks for paths and names, hands the work to
 * the file code and tells the user how it went. Import runs through m_importer, whose signals come
 * back here as messages and go to DeckCommands, so that a changed deck is offered for saving
 * before another one is created. Export builds a DeckFile from what the editor shows and writes it
 * as XML. The spoiler export works on the search results instead of the deck.
 */
#include "game/decks/ui/files/DeckFileCommands.h"

#include "common/ui/Prompts.h"
#include "game/decks/DeckEditor.h"
#include "game/decks/files/DeckFileTexts.h"
#include "game/decks/files/SpoilerExport.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/decks/ui/editor/DeckCommands.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "game/foundation/ui/FitForBox.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/frmFileDialog.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>

namespace game {
namespace {

QString DecksFolder(const Startup& startup)
{
    const QString folder = ResolvePath(startup.Options.DecksPath);
    // Creates the folder with any missing parents, so that the file dialogs have a place to open
    // in. mkpath also succeeds when the folder is already there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

DeckFileCommands::DeckFileCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form, DeckCommands& decks)
    : m_startup(startup)
    , m_editor(editor)
    , m_form(form)
    , m_importer(startup)
{
    connect(form.cmdImport, &QPushButton::clicked, this, &DeckFileCommands::cmdImport_Click);
    connect(form.cmdExport, &QPushButton::clicked, this, &DeckFileCommands::cmdExport_Click);
    connect(form.cmdCreateSpoiler, &QPushButton::clicked, this, &DeckFileCommands::cmdCreateSpoiler_Click);

    connect(&m_importer, &DeckImporter::Told, this, &DeckFileCommands::Tell);
    connect(&m_importer, &DeckImporter::CardsReported, this, &DeckFileCommands::ShowCardReport);
    // OfferToSave may leave edits behind when saving fails. The Created handler therefore looks at
    // HasUnsavedDeck itself before it lets the new deck replace the one on show.
    connect(&m_importer, &DeckImporter::AboutToCreate, &decks, &DeckCommands::OfferToSave);
    connect(&m_importer, &DeckImporter::Created, this, [this, &decks](int deckId) {
        // A deck that could not be saved stays on show with its edits.
        if (m_editor.HasUnsavedDeck())
            m_editor.RefreshDecks();
        else
            decks.SelectDeck(deckId);
    });
}

void DeckFileCommands::cmdImport_Click()
{
    const FileChoice choice{m_startup.GetLangText(text::kImportTitle),
                            "Deck Files (*.xml *.dec *.dec.txt);;XML Deck File (*.xml);;"
                            "Pellwick/Zarvic Deck File (*.dec *.dec.txt)",
                            "xml", DecksFolder(m_startup)};
    const QStringList paths = frmFileDialog::ShowOpenSeveral(m_form.window(), choice);
    QStringList imported;
    for (const QString& path : paths) {
        // An empty name marks a file that brought no deck; the loop goes on with the next one. If
        // the second of three files yields none, the closing message lists the other two, one to a
        // line.
        if (const QString name = m_importer.Import(path); !name.isEmpty())
            imported.append(name);
    }
    if (!imported.isEmpty())
        Tell(m_startup.GetLangText(text::kDecksImported, imported.join("\r\n")));
}

void DeckFileCommands::cmdExport_Click()
{
    // Both checks come before the file dialog, so the user is not asked for a path that would go
    // unused. The second one refuses the view of owned cards, which is not a deck.
    if (m_editor.Contents().RowCount() == 0)
        return Tell(m_startup.GetLangText(text::kExportDeckIsEmpty));
    if (!m_editor.DeckViewActive())
        return Tell(m_startup.GetLangText(text::kExportShowsOwned));

    const QString path = AskExportPath();
    if (path.isEmpty())
        return;
    if (const Result written = WriteFile(path, WriteXmlDeck(ShownDeck(), XmlLayout::Compact)); !written)
        ReportProblem(m_startup, {text::kFileNotCreated, {path}, written.Error()});
}

QString DeckFileCommands::AskExportPath()
{
    const QString folder = DecksFolder(m_startup);
    // The proposed name comes from the saved title, whereas ShownDeck takes the edited one. An
    // unsaved new title therefore shows up inside the file but not in the proposal.
    const QString name = SafeFileName(m_editor.SavedField(DeckColumn::DeckTitle)) + ".xml";
    return frmFileDialog::ShowSave(m_form.window(), {m_startup.GetLangText(text::kExportTitle), "XML Deck File (*.xml)",
                                                     "xml", folder, folder + '/' + name});
}

// As it stands in the window, with the edits that are not saved yet.
DeckFile DeckFileCommands::ShownDeck() const
{
    DeckFile deck{.Title = m_editor.Field(DeckColumn::DeckTitle),
                  .Creator = m_editor.Field(DeckColumn::Creator),
                  .Version = m_editor.Field(DeckColumn::Version),
                  .Description = m_editor.Field(DeckColumn::Description),
                  .Email = m_editor.Field(DeckColumn::Email),
                  .Comments = m_editor.Field(DeckColumn::Comments)};
    const QList<DeckType> types = m_editor.Store().DeckTypes();
    // The file stores the type as a zero-based position in DeckTypes: the second type gives 1.
    // When no name matches, TypePosition keeps its default.
    for (int position = 0; position < types.size(); ++position) {
        if (types[position].DeckTypeName == m_editor.Field(DeckColumn::DeckType))
            deck.TypePosition = position;
    }
    const DeckContents& cards = m_editor.Contents();
    for (int row = 0; row < cards.RowCount(); ++row) {
        // One entry is written per row, so a card that fills three rows appears three times. Row
        // order is kept within each section.
        QList<DeckFileCard>& section = cards.SectionOf(row) == DeckSection::Main ? deck.MainDeck : deck.Sideboard;
        section.append({CardIdOf(cards.Row(row)), cards.Cell(row, CardColumn::CardTitle)});
    }
    return deck;
}

void DeckFileCommands::cmdCreateSpoiler_Click()
{
    m_form.ShowSearch();
    emit m_form.gridCards->Activated();
    // Keeps its own list of the results for the dialogs and the export that follow. The search has
    // to be showing first, which is why the two calls above come before it.
    const GridRows cards = m_form.gridCards->Model().Rows();
    if (cards.isEmpty())
        return;
    const Question nameQuestion{
        m_startup.GetLangText(text::kSpoilerNameQuestion, cards.size()), {}, ProposedSpoilerName(cards)};
    // Cancelling gives no value and is turned into an empty name, so cancelling and leaving the
    // name blank both end here.
    const QString name = AskText(m_form.window(), nameQuestion).value_or(QString());
    if (name.isEmpty())
        return;

    const SpoilerTarget target(m_startup, name);
    const auto answer = ShowMessage(m_form.window(),
                                    {m_startup.GetLangText(text::kCopyPicturesQuestion, target.Folder, target.FileName),
                                     {},
                                     QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    // No still writes the spoiler, just without copying pictures. Any other answer, such as
    // Cancel, writes nothing.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    // Without a result there are no counts to report, so the success message is left out.
    if (const auto pictures = ExportSpoiler(m_startup, target, cards, answer == QMessageBox::Yes))
        Tell(m_startup.GetLangText(text::kSpoilerWritten, target.FilePath(), pictures->Large, pictures->Small));
}

void DeckFileCommands::Tell(const QString& text, const QString& title)
{
    ShowMessage(m_form.window(), {FitForBox(text), title});
}

void DeckFileCommands::ShowCardReport(const QString& report)
{
    // The clipboard gets the full report, while the box shows what FitForBox makes of it. This
    // replaces whatever the user had copied before.
    QApplication::clipboard()->setText(report);
    ShowMessage(m_form.window(), {FitForBox(report) + "\r\n\r\n" + m_startup.GetLangText(text::kReportIsOnClipboard)});
}

} // namespace game
