/*
 * Carries out the window's catalogue commands: patches, spoiler imports and two tool windows. Both
 * the token list at the start and a file the user picks lead to OfferImport, which asks what to do
 * and starts a SpoilerImportRun. That run works on in the event loop and comes back through
 * FinishImport, which releases it, announces the change and applies the program's patch again.
 * m_import marks a run in progress, and the QPointers to the tool windows turn null when those are
 * deleted.
 */
#include "game/dbtools/ui/DatabaseTools.h"

#include "common/ui/Prompts.h"
#include "game/dbtools/DatabasePatch.h"
#include "game/dbtools/DbToolTexts.h"
#include "game/dbtools/ui/frmCardIDs.h"
#include "game/dbtools/ui/frmQuery.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "game/foundation/ui/FitForBox.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/frmAsk.h"
#include "game/foundation/ui/frmFileDialog.h"
#include "platform/Files.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

namespace game {
namespace {

// The window deletes itself on closing, which clears its QPointer; the next command then makes a
// new one. While it is open, the same window comes to the front.
void Open(QWidget& tool)
{
    tool.setAttribute(Qt::WA_DeleteOnClose);
    BringUp(tool);
}

// Pads for dates: 7 becomes "07", 12 stays "12".
QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

DatabaseTools::DatabaseTools(Startup& startup, SessionLink& link, QWidget& window)
    : m_startup(startup)
    , m_link(link)
    , m_window(window)
{
}

void DatabaseTools::Start()
{
    ApplyDatabasePatch(m_startup, m_startup.Folder.File(kAutomaticPatchFile), VersionCheck::On);
    // Delayed until the event loop runs, so the question does not hold up the rest of the loading.
    QTimer::singleShot(0, this, &DatabaseTools::OfferTokenImport);
}

// What is wrong with the file was reported when the tokens were loaded.
void DatabaseTools::OfferTokenImport()
{
    const QString path = m_startup.Folder.File(kTokenSpoilerFile);
    // An unreadable file becomes empty bytes, and the header check below then decides.
    SpoilerReader reader(ReadFile(path).ValueOr({}), SpoilerVocabulary::Load(m_startup.Folder));
    if (!reader.ReadHeader() && !reader.Header().NoSave)
        OfferImport(std::move(reader), path);
}

QString DatabaseTools::ChooseFile(int titleId, const QString& folder, const QString& extension)
{
    // Both places take the extension: "txt" gives "*.txt (*.txt)".
    const QString filter = QString("*.%1 (*.%1)").arg(extension);
    return frmFileDialog::ShowOpen(&m_window, {m_startup.GetLangText(titleId), filter, extension, folder});
}

void DatabaseTools::ImportSpoilerFile()
{
    // m_import has room for one run, so the command does nothing until FinishImport has cleared
    // it.
    if (m_import)
        return;
    if (const QString path = ChooseFile(text::kChooseSpoilerTitle, m_startup.Folder.Path(), "txt"); !path.isEmpty())
        ImportSpoilerFile(path);
}

void DatabaseTools::ImportSpoilerFile(const QString& path)
{
    auto reader = OpenSpoilerFile(m_startup, path);
    if (!reader)
        return;
    if (reader->Header().NoSave) {
        // A NoSave spoiler never reaches OfferImport. The map serves only this call and is dropped
        // afterwards.
        CardInfoMap cards;
        ParseSpoilerFile(m_startup, path, cards);
    } else {
        OfferImport(std::move(*reader), path);
    }
}

void DatabaseTools::OfferImport(SpoilerReader reader, const QString& path)
{
    // Refers into `reader`, so it must not be used after the move further down.
    const SpoilerHeader& set = reader.Header();
    const QString question = m_startup.GetLangText(text::kImportQuestion, set.SetTitle, set.Year, TwoDigits(set.Month),
                                                   TwoDigits(set.Day), set.CardTotal);
    const auto answer = ShowMessage(&m_window, {question,
                                                {},
                                                QMessageBox::Question,
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::Yes});
    // Yes imports and No removes the set's cards; any other answer leaves everything as it is.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;

    const auto ask = [this](const ImportQuestion& asked) {
        return frmAsk::Init(m_startup, {}, m_startup.Language.GetLangText(asked.TextId, asked.Arguments),
                            m_startup.GetLangText(asked.AnswersId), &m_window);
    };
    const ImportMode mode = answer == QMessageBox::Yes ? ImportMode::Import : ImportMode::Remove;
    m_import = new SpoilerImportRun(m_startup, std::move(reader), path, mode, ask);
    // As a child, the run goes when this object does, so the `this` held by `ask` is not called
    // afterwards.
    m_import->setParent(this);
    connect(m_import, &SpoilerImportRun::Finished, this, &DatabaseTools::FinishImport);
    m_window.setCursor(Qt::WaitCursor);
}

void DatabaseTools::FinishImport(const QString& report)
{
    // The run is still inside its own Finished signal, so it may only be deleted later.
    m_import->deleteLater();
    m_import.clear();
    m_window.unsetCursor();
    // The clipboard gets the whole report, while the box below shows what FitForBox makes of it.
    QApplication::clipboard()->setText(report);
    emit CardsChanged();
    ShowMessage(&m_window, {FitForBox(report), m_startup.GetLangText(text::kImportReportTitle)});
    // The patch may have something to say about the new cards.
    ApplyDatabasePatch(m_startup, m_startup.Folder.File(kAutomaticPatchFile), VersionCheck::Off);
}

void DatabaseTools::ChooseDatabasePatch()
{
    const QString path = ChooseFile(text::kChoosePatchTitle, m_startup.Folder.File("db"), "tavrune");
    if (path.isEmpty())
        return;
    m_window.setCursor(Qt::WaitCursor);
    // A patch chosen by hand runs whatever version the catalogue has, and leaves the recorded one
    // alone.
    ApplyDatabasePatch(m_startup, path, VersionCheck::Off);
    m_window.unsetCursor();
}

void DatabaseTools::ShowQuery()
{
    if (!m_query)
        m_query = new frmQuery(m_startup, m_link, &m_window);
    Open(*m_query);
}

void DatabaseTools::ShowCardIDs()
{
    if (!m_cardIds)
        m_cardIds = new frmCardIDs(m_startup, &m_window);
    Open(*m_cardIds);
}

} // namespace game
