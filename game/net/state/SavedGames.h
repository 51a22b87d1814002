#pragma once

#include "game/foundation/Participant.h"
#include "game/net/SessionContext.h"
#include "game/net/state/SavedGameFile.h"

#include <QImage>

#include <memory>

class ProgramFolder;

namespace game {

class Seating;
class StateTransfer;

/// Rehearses files on a table that nobody sees, so that checking and loading cannot disagree. Its stage reads the
/// options and the theme, which takes longer than most rehearsals, so whoever checks many files keeps one.
class SavedGameRehearsal {
public:
    explicit SavedGameRehearsal(const ProgramFolder& folder);
    ~SavedGameRehearsal();

    /// Each file meets the stage as empty as it was built.
    Result Check(const SavedGameFile& file);

private:
    void Clear();

    std::unique_ptr<Startup> m_stage;
};

Result CheckSavedGame(const ProgramFolder& folder, const SavedGameFile& file);

/// Saves the table, and puts a saved one in its place with the people who are here.
class SavedGames {
public:
    SavedGames(const SessionContext& context, Seating& seating, StateTransfer& transfer);

    Result Save(const QString& path) const;
    /// Checks the whole file and changes nothing.
    Expected<SavedGameFile> Read(const QString& path) const;
    /// Only for the host, and for a file that Read has passed.
    Result Load(const SavedGameFile& file);

private:
    struct Person {
        Participant Who;
        QImage Picture;
    };

    Result Restore(const SavedGameFile& file);
    /// Yields those for whom there is no seat.
    QList<Person> SeatPlayers(QList<Person> people);
    void SeatAsSpectator(const Participant& who);

    const SessionContext m_context;
    Startup& m_startup;
    Seating& m_seating;
    StateTransfer& m_transfer;
};

} // namespace game
