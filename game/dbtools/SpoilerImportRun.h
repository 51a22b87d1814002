#pragma once

#include "game/dbtools/SpoilerCardImport.h"
#include "game/foundation/catalogue/SpoilerReader.h"
#include "platform/Result.h"

#include <QObject>

namespace game {

class Startup;

/// Imports or removes all cards of a spoiler. It works in short slices, each one transaction, so that the windows
/// and the network stay alive meanwhile.
class SpoilerImportRun : public QObject {
    Q_OBJECT

public:
    using Ask = std::function<int(const ImportQuestion&)>;

    /// `reader` has read the header of the file at `path`. The work begins in the event loop.
    SpoilerImportRun(Startup& startup, SpoilerReader reader, const QString& path, ImportMode mode, Ask ask);

signals:
    void Finished(const QString& report);

private:
    void RunSlice();
    bool ImportNextCard();
    int AskBetweenSlices(const ImportQuestion& question);
    void BeginSlice();
    void EndSlice();
    void Check(const Result& result);
    void Finish();

    Startup& m_startup;
    SpoilerReader m_reader;
    const ImportMode m_mode;
    const Ask m_ask;
    SpoilerCardImport m_import;
    ImportTotals m_committed;
    QList<Problem> m_problems;
    bool m_failed = false;
};

} // namespace game
