/*
 * Turns a deck file into a deck in the catalogue. Import picks the reader by file name and then by
 * content: XML, a Zarvic file or a plain text list, which is first converted to an XML file and
 * then read like one. All three end in CreateDeck, which refuses a taken title, matches the cards
 * with the catalogue and stores the deck. Problems and progress go out as signals or through
 * ReportProblem, while the return value tells only how the import ended.
 */
#include "game/decks/files/DeckImporter.h"

#include "game/decks/files/DeckFileTexts.h"
#include "game/decks/files/OnlineCardLists.h"
#include "game/decks/files/TextDeckConversion.h"
#include "game/decks/files/ZarvicDecFile.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

namespace game {
namespace {

constexpr int kFirstDeckType = 1;
constexpr int kLongestLineShown = 80;
const QString kMissingCardsContact = "cards@tavrune.example";

// The copies of a file as the catalogue knows them.
struct FoundCards {
    QList<DeckCard> Cards;
    QStringList NotFound;
    QStringList FoundByTitle;

    void ImportXmlCards(Database& db, const QList<DeckFileCard>& cards, DeckSection section)
    {
        for (const DeckFileCard& card : cards) {
            // An id counts only if this catalogue has it; otherwise the title decides, as it does
            // for a card without an id.
            if (card.CardID && !db.DbLookup("SELECT CardID FROM tblCards WHERE CardID = ?", {*card.CardID}).isEmpty()) {
                Cards.append({*card.CardID, section});
                continue;
            }
            const TextCondition titled = CaselessEquals("CardTitle", card.Title);
            // Of several printings the one with the highest CardID is taken. MAX yields an empty
            // value when no title matches, and the card is then left out of the deck and listed in
            // NotFound.
            const QString id = db.DbLookup("SELECT MAX(CardID) FROM tblCards WHERE " + titled.Sql, titled.Values);
            (id.isEmpty() ? NotFound : FoundByTitle).append(card.Title);
            if (!id.isEmpty())
                Cards.append({id.toInt(), section});
        }
    }

    // Empty when every card was found by its id, which CreateDeck takes as a complete import.
    QString Report(const Startup& startup) const
    {
        QStringList parts;
        if (!NotFound.isEmpty())
            parts.append(startup.GetLangText(text::kCardsNotFound) + NotFound.join(", "));
        if (!FoundByTitle.isEmpty())
            parts.append(startup.GetLangText(text::kCardsFoundByTitle) + FoundByTitle.join(", "));
        return parts.join("\r\n\r\n");
    }
};

// A file that is no list at all has lines of any length and any bytes.
QString Legible(QStringList lines)
{
    // The cut comes before the filter, so no more than 80 characters of a line are looked at, and
    // what is shown may be shorter.
    for (QString& line : lines)
        line = line.left(kLongestLineShown).removeIf([](QChar character) { return !character.isPrint(); });
    return lines.join("\r\n");
}

} // namespace

DeckImporter::DeckImporter(Startup& startup)
    : m_startup(startup)
    , m_store(startup.Db, startup.Settings)
{
}

// Yields the path of the deck file that was imported, which for a text list is the XML file
// written next to it, or an empty string.
QString DeckImporter::Import(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    const Expected<QByteArray> bytes = ReadFile(path);
    if (!bytes) {
        ReportProblem(m_startup, {text::kFileNotOpened, {path}, bytes.Error()});
        return {};
    }
    // The ending alone does not tell the two .dec formats apart, so the content is tested below.
    // Any other ending is read as XML.
    if (!path.endsWith(".dec", Qt::CaseInsensitive) && !path.endsWith(".dec.txt", Qt::CaseInsensitive))
        return ImportXmlDeck(path, *bytes) ? path : QString();
    if (IsZarvicDecFile(*bytes))
        return ImportZarvicDeck(path, *bytes) ? path : QString();
    return ImportTextDeck(path, *bytes);
}

bool DeckImporter::ImportXmlDeck(const QString& path, const QByteArray& bytes)
{
    XmlDeckReading reading = ReadXmlDeck(bytes);
    for (const Problem& problem : reading.Problems)
        ReportProblem(m_startup, problem);
    if (!reading.Deck)
        return false;
    // As a text list without a name does; an empty title would also bar every later file without one.
    if (reading.Deck->Title.trimmed().isEmpty())
        reading.Deck->Title = QFileInfo(path).completeBaseName();
    // The file gives a position in the list of types, not an id. With three types, position 5 is
    // out of range and falls back to kFirstDeckType.
    const int type = m_store.DeckTypes().value(reading.Deck->TypePosition, {kFirstDeckType}).DeckTypeID;
    // A deck stored with gaps yields false here, although it is in the catalogue and Created has
    // been emitted.
    return CreateDeck(*reading.Deck, type) == Creation::Complete;
}

QString DeckImporter::ImportTextDeck(const QString& path, const QByteArray& bytes)
{
    const TextDeckList list = ReadTextDeckList(bytes);
    if (!list.BadLines.isEmpty())
        emit Told(m_startup.GetLangText(text::kListLinesSkipped, path, Legible(list.BadLines)));
    // Bad lines alone do not stop the import as long as one entry was read. A list with neither
    // goes on and becomes an empty deck.
    if (list.Entries.isEmpty() && !list.BadLines.isEmpty())
        return {};

    TextDeckConversion conversion = ConvertTextDeck(list, m_startup.Db, TitleRules::Load(m_startup.Folder));
    if (conversion.Deck.Title.isEmpty())
        conversion.Deck.Title = QFileInfo(path).completeBaseName();
    const QString xmlPath = path + ".xml";
    const QByteArray xml = WriteXmlDeck(conversion.Deck, XmlLayout::ElementPerLine);
    if (const Result written = WriteFile(xmlPath, xml); !written) {
        ReportProblem(m_startup, {text::kFileNotCreated, {xmlPath}, written.Error()});
        return {};
    }
    if (!conversion.NotFound.isEmpty())
        emit Told("The following cards were not found in the card database: \r\n" + conversion.NotFound.join("\r\n")
                  + "\r\n");
    // The deck is made from the very bytes just written, so the XML file and the catalogue start
    // from the same list.
    return ImportXmlDeck(xmlPath, xml) ? xmlPath : QString();
}

bool DeckImporter::ImportZarvicDeck(const QString& path, const QByteArray& bytes)
{
    const auto file = ReadZarvicDecFile(bytes);
    if (!file) {
        ReportProblem(m_startup, {text::kDeckFileCutShort, {path}});
        return false;
    }
    OnlineCardLists lists;
    if (const auto missing = lists.Load(m_startup.Folder)) {
        emit Told(m_startup.Language.GetLangText(missing->TextId, missing->Arguments));
        return false;
    }

    // Unknown ids are reported one by one, but the deck is still made from the remaining cards.
    const OnlineDeck cards = lists.Map(*file, m_startup.Db);
    for (const int onlineId : cards.UnknownIds)
        ReportUnknownCard(onlineId);
    const QString title = file->Name.isEmpty() ? path : file->Name;
    const DeckFile deck{.Title = title,
                        .Creator = "Zarvic Dec Importer",
                        .Version = "1.0",
                        .Description = title,
                        .Email = kMissingCardsContact,
                        .Comments = m_startup.GetLangText(text::kOnlineDeckComments, m_startup.Folder.Path()),
                        .MainDeck = cards.MainDeck,
                        .Sideboard = cards.Sideboard};
    // Unlike an XML deck, one with gaps counts as imported here.
    return CreateDeck(deck, kFirstDeckType) != Creation::Failed;
}

void DeckImporter::ReportUnknownCard(int onlineId)
{
    emit Told(m_startup.GetLangText(text::kUnknownOnlineCard, onlineId),
              m_startup.GetLangText(text::kUnknownOnlineCardTitle));
    const QString path = m_startup.Folder.File(QString("Unknown Cards/%1.dec").arg(onlineId));
    QFile::remove(path); // It may be read-only.
    if (const Result written = WriteFile(path, UnknownCardDeck(onlineId, path)); !written)
        ReportProblem(m_startup, {text::kFileNotCreated, {path}, written.Error()});
}

DeckImporter::Creation DeckImporter::CreateDeck(const DeckFile& file, int deckTypeId)
{
    // Emitted before the title is checked, so it may be followed by no Created at all.
    emit AboutToCreate();
    // DeckStore would add a number to a taken title; this check comes first, so an import is
    // refused instead.
    if (m_store.HasDeckTitled(file.Title)) {
        emit Told(m_startup.GetLangText(text::kDeckTitleTaken, file.Title));
        return Creation::Failed;
    }

    FoundCards found;
    found.ImportXmlCards(m_startup.Db, file.MainDeck, DeckSection::Main);
    found.ImportXmlCards(m_startup.Db, file.Sideboard, DeckSection::Sideboard);
    // The values are matched by position, so their order has to follow the fields of DeckInfo; two
    // swapped strings would still compile.
    const DeckInfo info{file.Title,       deckTypeId, file.Creator, file.Version,
                        file.Description, file.Email, file.Comments};
    const Expected<int> deckId = m_store.CreateDeck(info, found.Cards);
    if (!deckId) {
        ReportProblem(m_startup, {text::kImportedDeckNotCreated, {}, deckId.Error()});
        return Creation::Failed;
    }

    // The deck is stored by now, so listeners hear of it before the report on its cards, gaps or
    // not.
    emit Created(*deckId);
    const QString report = found.Report(m_startup);
    if (report.isEmpty())
        return Creation::Complete;
    emit CardsReported(report);
    return Creation::WithGaps;
}

} // namespace game
