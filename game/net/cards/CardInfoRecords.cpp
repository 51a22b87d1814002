/*
 * Turns card data into CARDINFO records and back, and looks up the card data itself. One field
 * table drives both directions, so writer and reader agree on the keys. A record that has an id
 * but no TITLE says that its sender does not know the card, and the reader yields nothing for it.
 */
#include "game/net/cards/CardInfoRecords.h"

#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QImageReader>

namespace game {
namespace {

struct Field {
    const char* Key;
    QString clsCardInfo::*Member;
};

constexpr Field kFields[] = {
    {"TITLE", &clsCardInfo::CardTitle},
    {"SET", &clsCardInfo::CardSetName},
    {"COLOR", &clsCardInfo::ColorCode},
    {"COST", &clsCardInfo::CastingCost},
    {"POWER", &clsCardInfo::Power},
    {"TOUGHNESS", &clsCardInfo::Toughness},
    {"VERSION", &clsCardInfo::Version},
    {"RULES", &clsCardInfo::RulesText},
    {"FLAVOR", &clsCardInfo::FlavorText},
    {"ORACLE", &clsCardInfo::OracleText},
    {"CLASSIC", &clsCardInfo::TournClassic},
    {"BLOCK", &clsCardInfo::TournBlock},
    {"EXTENDED", &clsCardInfo::TournExtended},
    {"STANDARD", &clsCardInfo::TournStandard},
    {"SMALL", &clsCardInfo::SmallImagePath},
    {"LARGE", &clsCardInfo::LargeImagePath},
    {"RARITY", &clsCardInfo::RarityCode},
    {"TYPE", &clsCardInfo::SpellTypeName},
    {"CLASS", &clsCardInfo::CreatureClassName},
};

/// The file is written when the picture comes and deleted when it does not load, so it must be no other kind of file.
QString PicturePath(const QString& given)
{
    // QFileInfo takes what follows the last dot: "a.JPG" is compared as "jpg" and passes where
    // JPEG is supported, while "a.jpg.txt" counts as "txt" and yields an empty path.
    static const QByteArrayList suffixes = QImageReader::supportedImageFormats();
    if (given.isEmpty())
        return {};
    const QString path = ConfinedRelativePath(given);
    return suffixes.contains(QFileInfo(path).suffix().toLower().toLatin1()) ? path : QString();
}

} // namespace

std::optional<clsCardInfo> FindCardInfo(Startup& startup, int cardId)
{
    // The result is a copy, so it does not depend on the session's entry staying in place.
    if (const clsCardInfo* info = startup.GetCardInfo(cardId))
        return *info;
    return ReadCardInfo(startup.Db, cardId);
}

Record CardInfoRecord(int cardId, const clsCardInfo* info)
{
    Record record("CARDINFO");
    record.Add("ID", cardId);
    if (info) {
        for (const Field& field : kFields)
            record.Add(field.Key, info->*field.Member);
    }
    return record;
}

std::optional<clsCardInfo> ReadCardInfoRecord(const Record& record)
{
    const std::optional<int> id = record.StrictNumber("ID");
    // TITLE stands for the whole table here, because CardInfoRecord adds either all the fields or
    // none.
    if (!id || !record.Has("TITLE"))
        return std::nullopt;

    clsCardInfo info;
    info.CardID = *id;
    for (const Field& field : kFields)
        info.*field.Member = record.Text(field.Key);
    // The paths are the sender's words until now; only their confined form may leave this
    // function.
    info.SmallImagePath = PicturePath(info.SmallImagePath);
    info.LargeImagePath = PicturePath(info.LargeImagePath);
    return info;
}

} // namespace game
