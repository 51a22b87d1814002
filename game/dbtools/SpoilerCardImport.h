#pragma once

#include "game/dbtools/CardWriter.h"
#include "game/dbtools/PictureFolder.h"

namespace game {

struct SpoilerHeader;

enum class ImportMode { Import, Remove };

struct ImportTotals {
    int Added = 0; // Or removed.
    int Updated = 0;
    int SmallPictures = 0;
    int LargePictures = 0;
    QString MissingPictures;
    QStringList SkippedIds;

    QString Report(ImportMode mode) const;
};

/// Puts the cards of one spoiler into the catalogue and moves their pictures from the spoiler's folder into the
/// catalogue's, or takes the cards out again.
class SpoilerCardImport {
public:
    SpoilerCardImport(Database& database, const QString& imageFolder, const QString& spoilerFolder, ImportUser user);
    Q_DISABLE_COPY_MOVE(SpoilerCardImport)

    void ImportSpoilerCard(clsCardInfo card, ImportMode mode = ImportMode::Import);
    /// After a removal: the set's row and picture folders go, unless cards still need them.
    void TidyRemovedSet(const SpoilerHeader& header);

    const ImportTotals& Totals() const { return m_totals; }
    bool Cancelled() const { return m_writer.Cancelled(); }

private:
    QString FindPicture(const clsCardInfo& card, const QString& folder);
    bool PlacePictures(const clsCardInfo& card, ImportMode mode);

    Database& m_database;
    PictureFolder m_catalogue;
    PictureFolder m_spoiler;
    CardWriter m_writer;
    ImportTotals m_totals;
};

} // namespace game
