#pragma once

#include "game/foundation/catalogue/Problem.h"
#include "game/foundation/clsCardInfo.h"

#include <functional>
#include <optional>

namespace game {

class Database;
class PictureFolder;

/// A question with several buttons, as ids of language texts.
struct ImportQuestion {
    int TextId = 0;
    QStringList Arguments;
    int AnswersId = 0;
};

/// How an import reaches its user. It calls neither inside a transaction of its own.
struct ImportUser {
    /// The number of the button, from 1. Any number but 1 to 4 cancels the import.
    std::function<int(const ImportQuestion&)> Ask;
    std::function<void(const Problem&)> Report;
};

/// Stores cards in the catalogue, each whole or not at all, and asks before it overwrites one.
/// One writer serves one spoiler: it remembers the answers "to all".
class CardWriter {
public:
    enum class Outcome { Added, Updated, Skipped };

    CardWriter(Database& database, PictureFolder& pictures, ImportUser user);

    Outcome SaveCardRecord(clsCardInfo card);
    /// Takes the card out of every deck as well. False when it was not there or could not be removed.
    bool DeleteCardRecord(const clsCardInfo& card);

    bool Cancelled() const { return m_cancelled; }

private:
    /// Both questions offer two ways, once or for all: overwrite or keep, and copy or move.
    enum Answer { Unasked, First, Second, FirstForAll, SecondForAll };

    /// An existing picture that is to follow its card to a new path.
    struct PictureMove {
        QString OldPath;
        QString NewPath;
        bool DeleteSource = false;
    };

    Outcome Overwrite(const clsCardInfo& card, const QString& oldSmallPath, const QString& oldLargePath);
    void PlanPictureMove(const clsCardInfo& card, const QString& oldPath, const QString& newPath,
                         QList<PictureMove>& moves);
    bool ChoosesFirst(Answer& remembered, const ImportQuestion& question);
    bool Succeeded(const std::optional<Problem>& problem) const;

    Database& m_database;
    PictureFolder& m_pictures;
    ImportUser m_user;
    Answer m_recordAnswer = Unasked;
    Answer m_pictureAnswer = Unasked;
    bool m_cancelled = false;
};

} // namespace game
