/*
 * Adds, overwrites and deletes cards in the catalogue. SaveCardRecord looks a card up by id and
 * either inserts it or goes through Overwrite, which collects the user's answers, updates the row
 * and then carries out the planned picture moves. Answers given for all cards stay in the writer
 * and silence later questions of their kind.
 */
#include "game/dbtools/CardWriter.h"

#include "game/dbtools/DbToolTexts.h"
#include "game/dbtools/PictureFolder.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/Database.h"

namespace game {

CardWriter::CardWriter(Database& database, PictureFolder& pictures, ImportUser user)
    : m_database(database)
    , m_pictures(pictures)
    , m_user(std::move(user))
{
}

CardWriter::Outcome CardWriter::SaveCardRecord(clsCardInfo card)
{
    for (QString* value : {&card.Power, &card.Toughness}) {
        if (value->isEmpty())
            *value = "N/A";
    }
    // The version letters of a long run of lands get this far; catalogues store the next character instead.
    if (card.Version == "|")
        card.Version = "}";

    // The old paths are read before the update can replace them, because the pictures are found by
    // them.
    const std::optional<QVariantMap> old =
        m_database.DbLookupRow("SELECT SmallImagePath, LargeImagePath FROM tblCards WHERE CardID = ?", {card.CardID});
    if (old)
        return Overwrite(card, old->value("SmallImagePath").toString(), old->value("LargeImagePath").toString());
    return Succeeded(InsertCardRow(m_database, card, text::kCardNotSaved)) ? Outcome::Added : Outcome::Skipped;
}

bool CardWriter::DeleteCardRecord(const clsCardInfo& card)
{
    QueryResult deleted;
    const Result done = m_database.Transaction([&]() -> Result {
        // Deck entries go first and in the same transaction, so that no deck is left pointing at a
        // deleted card.
        if (Result left = m_database.Execute("DELETE FROM trelDecks_Cards WHERE CardID = ?", {card.CardID}); !left)
            return left;
        deleted = m_database.Query("DELETE FROM tblCards WHERE CardID = ?", {card.CardID});
        return deleted ? Result() : Failure(deleted.Error);
    });
    // Success without an affected row means that the card was not there.
    return done && deleted.Affected > 0;
}

// All questions come first and the pictures last, so that a cancel or a failure leaves the old card whole.
CardWriter::Outcome CardWriter::Overwrite(const clsCardInfo& card, const QString& oldSmallPath,
                                          const QString& oldLargePath)
{
    const QStringList name = {SqlQuote(card.CardTitle), QString::number(card.CardID)};
    if (!ChoosesFirst(m_recordAnswer, {text::kOverwriteQuestion, name, text::kOverwriteAnswers}))
        return Outcome::Skipped;

    QList<PictureMove> moves;
    PlanPictureMove(card, oldSmallPath, card.SmallImagePath, moves);
    PlanPictureMove(card, oldLargePath, card.LargeImagePath, moves);
    // A cancelled picture question still adds a move to the list, but this return drops it before
    // the row or a file is touched.
    if (m_cancelled || !Succeeded(UpdateCardRow(m_database, card, text::kCardNotSaved)))
        return Outcome::Skipped;

    for (const PictureMove& move : moves)
        m_pictures.CopyFileEnsureFolder(move.OldPath, move.NewPath, move.DeleteSource);
    return Outcome::Updated;
}

void CardWriter::PlanPictureMove(const clsCardInfo& card, const QString& oldPath, const QString& newPath,
                                 QList<PictureMove>& moves)
{
    // Nothing is asked when a picture already lies at the new path, as with an unchanged path, or
    // when there is no old one to bring along.
    if (m_cancelled || !m_pictures.Find(newPath).isEmpty() || m_pictures.Find(oldPath).isEmpty())
        return;
    const QStringList arguments = {SqlQuote(card.CardTitle), QString::number(card.CardID), oldPath, newPath};
    const bool copy = ChoosesFirst(m_pictureAnswer, {text::kPictureQuestion, arguments, text::kPictureAnswers});
    moves.append({oldPath, newPath, !copy});
}

// Buttons 1 and 2 hold for one question, 3 and 4 for later ones too. Button 3 thus returns true
// now and on later calls; 0 cancels, leaves nothing remembered and returns false. Each question
// asked sets m_cancelled anew.
bool CardWriter::ChoosesFirst(Answer& remembered, const ImportQuestion& question)
{
    if (remembered != FirstForAll && remembered != SecondForAll) {
        const int button = m_user.Ask(question);
        m_cancelled = button < First || button > SecondForAll;
        remembered = m_cancelled ? Unasked : static_cast<Answer>(button);
    }
    return remembered == First || remembered == FirstForAll;
}

bool CardWriter::Succeeded(const std::optional<Problem>& problem) const
{
    // An empty problem means success; a real one is reported here, so callers need only the
    // result.
    if (problem)
        m_user.Report(*problem);
    return !problem;
}

} // namespace game
