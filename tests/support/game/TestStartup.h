#pragma once

#include "game/foundation/Startup.h"
#include "tests/support/TestProgramFolder.h"

namespace game {

/// A running copy's state in a program folder of its own: English, silent, every feature on, nobody seated.
/// Its catalogue is open: the sample one when that was asked for, else an empty one (see TestCatalogue).
/// The folder is a base so that it is made before, and outlives, what lies in it.
class TestStartup : public TestProgramFolder, public Startup {
public:
    explicit TestStartup(int extras = DataOnly);

    using Startup::Folder;

    /// The plain text of every history line shown, and every error reported.
    QStringList HistoryLines;
    QStringList Reports;
    /// For a long run, whose lines would only pile up here.
    void StopRecordingHistory();

    clsPlayer& SeatPlayer(int seat, const QString& name);
    /// Registers the data of a plain green card.
    const clsCardInfo& AddCard(int cardId, const QString& title, const QString& type = "Creature");

private:
    void OpenCatalogue(bool sample);

    QMetaObject::Connection m_historyRecorder;
};

} // namespace game
