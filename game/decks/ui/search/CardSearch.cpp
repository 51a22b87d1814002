/*
 * Turns the criteria of the search panel into a query, runs it on the database and puts the rows
 * into the result grid. The panel holds the only copy of the criteria: loading a file writes them
 * there and then searches as if the player had asked, and saving reads them from there. Errors
 * from the database or a file go to ReportError, and the action stops.
 */
#include "game/decks/ui/search/CardSearch.h"

#include "common/ui/Prompts.h"
#include "game/decks/CardRow.h"
#include "game/decks/search/CardQuery.h"
#include "game/decks/search/SearchFile.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/decks/ui/search/SearchPanel.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/frmFileDialog.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDir>
#include <QGuiApplication>

namespace game {
namespace {

constexpr int kSearchFailed = 8020;
constexpr int kLoadTitle = 11005;
constexpr int kSaveTitle = 11006;
constexpr int kFileNotRead = 22504;
constexpr int kFileNotWritten = 22505;

const QString kExtension = "kelm";

// Puts the bound values after the statement, in binding order: the values 3 and elf add " [3,
// elf]".
QString LogLine(const CardQuery& query)
{
    QStringList values;
    for (const QVariant& value : query.Values)
        values.append(value.toString());
    return query.Sql + " [" + values.join(", ") + "]";
}

} // namespace

CardSearch::CardSearch(Startup& startup, DataEnvForm& form)
    : m_startup(startup)
    , m_form(form)
{
    connect(form.fraSearch, &SearchPanel::SearchRequested, this, &CardSearch::cmdList_Click);
    connect(form.fraSearch, &SearchPanel::AllCardsRequested, this, &CardSearch::cmdlistallcards_Click);
    connect(form.fraSearch, &SearchPanel::LoadRequested, this, &CardSearch::CmdSearchLoad_Click);
    connect(form.fraSearch, &SearchPanel::SaveRequested, this, &CardSearch::CmdSearchSave_Click);
}

void CardSearch::cmdList_Click()
{
    const std::optional<CardQuery> query = BuildCardQuery(m_form.fraSearch->Criteria());
    // Without a query nothing is run, and the grid keeps its earlier rows.
    if (!query)
        return;
    m_startup.WriteLog(LogLine(*query));
    RunCardQuery(*query);
}

void CardSearch::cmdlistallcards_Click()
{
    RunCardQuery(AllCardsQuery());
}

void CardSearch::RunCardQuery(const CardQuery& query)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Expected<GridRows> cards = QueryRows(m_startup.Db, query.Sql, query.Values);
    // Override cursors are stacked, so each one set needs its restore. This comes before the error
    // check so that a failure, too, is reported with the normal cursor.
    QGuiApplication::restoreOverrideCursor();
    // A failed search leaves the previous results in the grid.
    if (!cards) {
        m_startup.ReportError(m_startup.GetLangText(kSearchFailed), cards.Error());
        return;
    }
    m_form.gridCards->Model().SetRows(std::move(*cards));
    m_form.ShowResults();
}

void CardSearch::CmdSearchLoad_Click()
{
    const FileChoice choice{m_startup.GetLangText(kLoadTitle), "Kelm Search File (*.kelm)", kExtension,
                            ResolvePath(m_startup.Options.SearchDir)};
    // An empty path means that no file was chosen, and the panel stays as it was.
    if (const QString path = frmFileDialog::ShowOpen(m_form.window(), choice); !path.isEmpty())
        LoadSearchFile(path);
}

void CardSearch::CmdSearchSave_Click()
{
    const QString folder = ResolvePath(m_startup.Options.SearchDir);
    // Creates the folder, with any missing parents, before the dialog proposes a file in it. An
    // existing folder is no error.
    QDir().mkpath(folder);
    const FileChoice choice{m_startup.GetLangText(kSaveTitle), "Kelm search File (*.kelm)", kExtension, folder,
                            folder + "/search"};
    if (const QString path = frmFileDialog::ShowSave(m_form.window(), choice); !path.isEmpty())
        SaveSearchFile(path);
}

void CardSearch::LoadSearchFile(const QString& path)
{
    const Expected<QStringList> lines = ReadLines(path);
    if (!lines) {
        m_startup.ReportError(m_startup.GetLangText(kFileNotRead, path), lines.Error());
        return;
    }
    const SearchFile file = SearchFile::Parse(*lines);
    // The criteria must be in the panel before the search below, which reads them from there.
    m_form.fraSearch->SetCriteria(file.Criteria);
    // Misplaced tags don't stop the load; each is shown in a message of its own before the search
    // runs.
    for (const QString& tag : file.MisplacedTags)
        ShowMessage(m_form.window(), {tag});
    cmdList_Click();
}

void CardSearch::SaveSearchFile(const QString& path)
{
    // Writes the criteria as they stand in the panel, whether or not they have been searched for.
    if (const Result written = WriteLines(path, SearchFile::ToLines(m_form.fraSearch->Criteria())); !written)
        m_startup.ReportError(m_startup.GetLangText(kFileNotWritten, path), written.Error());
}

} // namespace game
