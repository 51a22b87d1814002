/*
 * Works through a spoiler in timed slices on the event loop, each inside a database transaction.
 * RunSlice begins one, imports cards until the time is up, commits and queues itself again; when
 * the cards end, the user cancels or the database fails, Finish emits the report. Problems are
 * collected while a transaction is open and reported by EndSlice after it. Once m_failed is set,
 * no further transaction is begun or committed.
 */
#include "game/dbtools/SpoilerImportRun.h"

#include "game/dbtools/DbToolTexts.h"
#include "game/foundation/Startup.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <utility>

namespace game {
namespace {

constexpr std::chrono::milliseconds kSlice(60);
constexpr int kCancel = -1;

} // namespace

SpoilerImportRun::SpoilerImportRun(Startup& startup, SpoilerReader reader, const QString& path, ImportMode mode,
                                   Ask ask)
    : m_startup(startup)
    , m_reader(std::move(reader))
    , m_mode(mode)
    , m_ask(std::move(ask))
    , m_import(startup.Db, startup.Options.ImageDir, QFileInfo(path).absolutePath(),
               {[this](const ImportQuestion& question) { return AskBetweenSlices(question); },
                [this](const Problem& problem) { m_problems.append(problem); }})
{
    const int line = mode == ImportMode::Import ? text::kImportingCards : text::kRemovingCards;
    startup.History.AddText(startup.GetLangText(line, path));
    // Waiting for the event loop gives the creator time to set a parent and connect to Finished.
    QTimer::singleShot(0, this, &SpoilerImportRun::RunSlice);
}

void SpoilerImportRun::RunSlice()
{
    const QDeadlineTimer deadline(kSlice);
    BeginSlice();
    bool more = !m_failed;
    while (more && !deadline.hasExpired())
        more = ImportNextCard();
    EndSlice();

    // m_failed is tested again because the commit in EndSlice may have set it.
    if (more && !m_failed)
        QTimer::singleShot(0, this, &SpoilerImportRun::RunSlice);
    else
        Finish();
}

bool SpoilerImportRun::ImportNextCard()
{
    const auto card = m_reader.NextCard();
    // Taken even when no card came back, so warnings from the end of the file are not lost.
    m_problems += m_reader.TakeWarnings();
    if (card)
        m_import.ImportSpoilerCard(*card, m_mode);
    return card && !m_import.Cancelled();
}

// Other programs, and the rest of this one, need the catalogue while the user thinks.
int SpoilerImportRun::AskBetweenSlices(const ImportQuestion& question)
{
    EndSlice();
    if (m_failed)
        return kCancel;
    // No transaction is open here. The changes made before the question are already committed, and
    // a later failure does not undo them.
    const int answer = m_ask(question);
    BeginSlice();
    return m_failed ? kCancel : answer;
}

void SpoilerImportRun::BeginSlice()
{
    Check(m_startup.Db.Begin());
}

void SpoilerImportRun::EndSlice()
{
    if (!m_failed)
        Check(m_startup.Db.Commit());
    // Only committed totals reach the report, so cards of a slice whose commit failed are not
    // counted.
    if (!m_failed)
        m_committed = m_import.Totals();
    // The list is emptied first, so a problem added during the reporting waits for the next slice
    // end.
    for (const Problem& problem : std::exchange(m_problems, {}))
        ReportProblem(m_startup, problem);
}

void SpoilerImportRun::Check(const Result& result)
{
    m_failed = !result;
    if (m_failed)
        m_problems.append({text::kCatalogueNotChanged, {}, result.Error()});
}

void SpoilerImportRun::Finish()
{
    if (m_mode == ImportMode::Remove)
        m_import.TidyRemovedSet(m_reader.Header());
    emit Finished(m_committed.Report(m_mode));
}

} // namespace game
