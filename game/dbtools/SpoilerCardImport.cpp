/*
 * Adds or removes the cards of a spoiler one at a time and keeps the totals for the final report.
 * For each card ImportSpoilerCard sets the picture paths, deals with the pictures and then lets
 * the CardWriter save or delete the record. Pictures are looked up in the spoiler's folder and
 * moved into the catalogue's, both through PictureFolder. TidyRemovedSet belongs after the last
 * card of a removal, because it tests which cards are left.
 */
#include "game/dbtools/SpoilerCardImport.h"

#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/Database.h"
#include "game/foundation/catalogue/SpoilerReader.h"

namespace game {
namespace {

constexpr int kLongestMissingList = 32000;

// The file name expected for a title: "Will-o'-the-Wisp" loses its apostrophe, and its dashes turn
// into underscores, giving "Will_o_the_Wisp.jpg".
QString TitleFileName(QString title)
{
    title.removeIf([](QChar character) { return QStringView(u"',\"!.:").contains(character); });
    return title.replace(' ', '_').replace('-', '_').replace("Æ", "ae") + ".jpg";
}

} // namespace

QString ImportTotals::Report(ImportMode mode) const
{
    // A removal counts its cards in Added, so only the wording differs. The skipped ids and
    // missing pictures follow in either mode.
    QString report = QString("Removed %1 cards!").arg(Added);
    if (mode == ImportMode::Import) {
        report = QString("Added %1 cards, updated %2 cards, %3 small pictures, %4 large pictures!")
                     .arg(Added)
                     .arg(Updated)
                     .arg(SmallPictures)
                     .arg(LargePictures);
    }
    if (!SkippedIds.isEmpty())
        report += "\r\n\r\nSkipped the following card IDs: " + SkippedIds.join(',');
    if (!MissingPictures.isEmpty())
        report += "\r\n\r\nMissing pictures: \r\n" + MissingPictures;
    return report;
}

// The writer is given m_catalogue, so that member has to stay declared before m_writer.
SpoilerCardImport::SpoilerCardImport(Database& database, const QString& imageFolder, const QString& spoilerFolder,
                                     ImportUser user)
    : m_database(database)
    , m_catalogue(imageFolder)
    , m_spoiler(spoilerFolder)
    , m_writer(database, m_catalogue, std::move(user))
{
}

// The card is taken by value because its picture paths are filled in here, and both PlacePictures
// and the writer need them.
void SpoilerCardImport::ImportSpoilerCard(clsCardInfo card, ImportMode mode)
{
    FillInPicturePaths(card);
    // The length is tested before the addition, so the last entry may carry the list a little past
    // the limit. Later names are dropped without a note.
    if (!PlacePictures(card, mode) && m_totals.MissingPictures.size() < kLongestMissingList)
        m_totals.MissingPictures += card.CardTitle + ": " + TitleFileName(card.CardTitle) + "\r\n";

    if (mode == ImportMode::Remove) {
        m_totals.Added += m_writer.DeleteCardRecord(card) ? 1 : 0;
        return;
    }
    switch (m_writer.SaveCardRecord(card)) {
    case CardWriter::Outcome::Added:
        ++m_totals.Added;
        break;
    case CardWriter::Outcome::Updated:
        ++m_totals.Updated;
        break;
    case CardWriter::Outcome::Skipped:
        m_totals.SkippedIds.append(QString::number(card.CardID));
        break;
    }
}

void SpoilerCardImport::TidyRemovedSet(const SpoilerHeader& header)
{
    // The row goes only when no card refers to the set any more, so a removal that ended early
    // keeps it.
    const TextCondition named = CaselessEquals("CardSetName", header.SetTitle);
    m_database.Query("DELETE FROM tlkpCardSets WHERE " + named.Sql
                         + " AND NOT EXISTS (SELECT * FROM tblCards WHERE CardSetID = tlkpCardSets.CardSetID)",
                     named.Values);

    // Sets of one release date share a folder. "_" matches either kind of slash.
    for (const QString size : {"smalljpg", "largejpg"}) {
        // For a prefix P this gives "%smalljpg_P_%", which finds "smalljpg\P\a.jpg" as well as
        // "smalljpg/P/a.jpg".
        const QString inside = '%' + size + '_' + header.IdPrefix() + "_%";
        const QueryResult users =
            m_database.Query("SELECT CardID FROM tblCards WHERE SmallImagePath LIKE ? OR LargeImagePath LIKE ? LIMIT 1",
                             {inside, inside});
        // One row is enough to keep the folder. A failed query keeps it too, as it proves nothing
        // about the cards.
        if (users && users.Rows.isEmpty())
            m_catalogue.DeleteFolder(size + '\\' + header.IdPrefix());
    }
}

// The picture's path below the spoiler's folder; empty when there is none.
QString SpoilerCardImport::FindPicture(const clsCardInfo& card, const QString& folder)
{
    // Tried in this order: the title, the plain card id, the padded card id. The first one found
    // wins, and its relative path is what MoveFileEnsureFolder expects.
    const QString names[] = {TitleFileName(card.CardTitle), QString::number(card.CardID) + ".jpg",
                             PaddedCardId(card.CardID) + ".jpg"};
    for (const QString& name : names) {
        if (const QString path = folder + '\\' + name; !m_spoiler.Find(path).isEmpty())
            return path;
    }
    return {};
}

// Whether the card counts as having pictures.
bool SpoilerCardImport::PlacePictures(const clsCardInfo& card, ImportMode mode)
{
    const QString besideSpoiler = TitleFileName(card.CardTitle);
    // A small picture right beside the spoiler file is preferred to one in its SmallJPG folder;
    // large ones are sought only in LargeJPG.
    const QString small = m_spoiler.Find(besideSpoiler).isEmpty() ? FindPicture(card, "SmallJPG") : besideSpoiler;
    const QString large = FindPicture(card, "LargeJPG");
    // A removal moves nothing and only tells whether the spoiler's folder has a picture.
    if (mode == ImportMode::Remove)
        return !small.isEmpty() || !large.isEmpty();

    // A picture that was not found has an empty path here, which Find answers with nothing, so the
    // move simply fails. One placed picture of the two is enough.
    const bool smallPlaced = m_catalogue.MoveFileEnsureFolder(m_spoiler, small, card.SmallImagePath);
    const bool largePlaced = m_catalogue.MoveFileEnsureFolder(m_spoiler, large, card.LargeImagePath);
    m_totals.SmallPictures += smallPlaced ? 1 : 0;
    m_totals.LargePictures += largePlaced ? 1 : 0;
    return smallPlaced || largePlaced;
}

} // namespace game
