/*
 * Writes a list of cards as a labelled text file in a folder of its own, with copies of their
 * pictures if wanted. ProposedSpoilerName offers a name, SpoilerTarget turns a name into paths,
 * and ExportSpoiler does the work on those paths. The text comes first: if it cannot be written,
 * no picture is copied.
 */
#include "game/decks/files/SpoilerExport.h"

#include "game/decks/CardRow.h"
#include "game/decks/files/DeckFileTexts.h"
#include "game/foundation/Startup.h"
#include "game/foundation/TextHelpers.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace game {
namespace {

// Line ends are first reduced to a bare LF, so that the last step cannot double a CR. An A and a B
// with an empty line between them end up on two adjoining lines, the second indented by two tabs.
QString CleanSpoilerText(QString text)
{
    text.replace("\r\n", "\n").replace("\n\n", "\n").replace('\n', "\r\n\t\t");
    return TrimBlanks(text).replace(u'’', '\'');
}

QString UnlessNone(const QString& value)
{
    return value.compare("N/A", Qt::CaseInsensitive) == 0 ? QString() : value;
}

QString TypeText(const GridRow& card)
{
    QString type = card[CardColumn::SpellTypeName];
    if (const QString creatureClass = UnlessNone(card[CardColumn::CreatureClassName]); !creatureClass.isEmpty())
        type += ' ' + creatureClass;
    return CleanSpoilerText(type.replace(u'—', '-'));
}

// Both halves are needed: 2 and 3 give "2/3", while a blank or N/A on either side gives an empty
// text. Blanks are trimmed first because UnlessNone compares the whole value.
QString PowerText(const GridRow& card)
{
    const QString power = UnlessNone(TrimBlanks(card[CardColumn::Power]));
    const QString toughness = UnlessNone(TrimBlanks(card[CardColumn::Toughness]));
    return power.isEmpty() || toughness.isEmpty() ? QString() : power + '/' + toughness;
}

QStringList CardBlock(const GridRow& card, Database& db)
{
    const int id = CardIdOf(card);
    const QString artist =
        db.DbLookup("SELECT ArtistName FROM tblCards JOIN tlkpArtists USING (ArtistID) WHERE CardID = ?", {id});
    QStringList lines = {
        "Card Name:\t" + card[CardColumn::CardTitle],
        "Card Set:\t" + card[CardColumn::CardSetName],
        "Card Color:\t" + card[CardColumn::ColorCode],
        "Mana Cost:\t" + card[CardColumn::CastingCost],
        "Type & Class:\t" + TypeText(card),
        "Pow/Tou:\t" + PowerText(card),
        "Card Text:\t" + CleanSpoilerText(card[CardColumn::RulesText]),
        "Flavor Text:\t" + CleanSpoilerText(card[CardColumn::FlavorText]),
        "Artist:\t\t" + CleanSpoilerText(UnlessNone(artist)),
        "Rarity:\t\t" + card[CardColumn::RarityCode],
    };
    // A picture path is written only where it differs from the standard path for this id, letter
    // case aside.
    if (card[CardColumn::LargeImagePath].compare(StandardLargePath(id), Qt::CaseInsensitive) != 0)
        lines += "LargeImage:\t" + card[CardColumn::LargeImagePath];
    if (card[CardColumn::SmallImagePath].compare(StandardSmallPath(id), Qt::CaseInsensitive) != 0)
        lines += "SmallImage:\t" + card[CardColumn::SmallImagePath];
    return lines << "Card ID:\t" + QString::number(id) << "";
}

bool MakeFolder(Startup& startup, const QString& folder)
{
    // mkpath makes missing parents too and also succeeds when the folder is already there, so an
    // export can be repeated.
    const bool made = QDir().mkpath(folder);
    if (!made)
        ReportProblem(startup, {text::kFolderNotCreated, {folder}});
    return made;
}

int CopyPictures(Startup& startup, const GridRows& cards, int pathColumn, const QString& folder)
{
    if (!MakeFolder(startup, folder))
        return 0;
    int count = 0;
    for (const GridRow& card : cards) {
        // The path may stem from a stranger's spoiler, and the export is made to be handed on.
        const QFileInfo source(ResolvePath(startup.Options.ImageDir, ConfinedRelativePath(card[pathColumn])));
        // A card without a picture file is passed over without a report and does not count.
        if (!source.isFile())
            continue;
        // Named by card id with the source's suffix: for card 57, Oak.jpg becomes 57.jpg.
        const QString target = QString("%1/%2.%3").arg(folder, card[CardColumn::CardID], source.suffix());
        if (const Result copied = CopyFile(source.filePath(), target))
            ++count;
        else
            ReportProblem(startup, {text::kPictureNotCopied, {source.filePath()}, copied.Error()});
    }
    return count;
}

} // namespace

QString ProposedSpoilerName(const GridRows& cards)
{
    QStringList sets;
    QHash<QString, int> counts;
    for (const GridRow& card : cards) {
        // The count before the increment is 0 only at a set's first card, so each set is listed
        // once, in order of first appearance, even if its cards are scattered.
        if (counts[card[CardColumn::CardSetName]]++ == 0)
            sets.append(card[CardColumn::CardSetName]);
    }
    // The count is looked up by the bare set name before it is appended to that name.
    for (QString& set : sets)
        set += ' ' + QString::number(counts[set]);
    return sets.join(' ');
}

SpoilerTarget::SpoilerTarget(const Startup& startup, const QString& name)
    : Name(name)
{
    // "Ash 12 Oak 3" gives the folder Ash_12_Oak_3 and in it Ash_12_Oak_3.txt, while Name keeps
    // the text as given for the heading.
    const QString folderName = SafeFileName(QString(name).replace(' ', '_').replace('.', '_'));
    Folder = startup.Folder.File(folderName);
    FileName = folderName + ".txt";
}

QStringList SpoilerLines(const QString& name, QDate released, const GridRows& cards, Database& db)
{
    // The C locale keeps the month name in English whatever the user's settings.
    QStringList lines = {
        name + " Spoiler",
        "Falder Works, Inc.",
        "(Released " + QLocale::c().toString(released, "MMMM d, yyyy") + ')',
        "",
        QString("%1 Cards Total").arg(cards.size()),
        "",
    };
    for (const GridRow& card : cards)
        lines += CardBlock(card, db);
    return lines;
}

std::optional<CopiedPictures> ExportSpoiler(Startup& startup, const SpoilerTarget& target, const GridRows& cards,
                                            bool withPictures)
{
    MakeFolder(startup, target.Folder);
    const Result written =
        WriteLines(target.FilePath(), SpoilerLines(target.Name, QDate::currentDate(), cards, startup.Db));
    if (!written) {
        ReportProblem(startup, {text::kFileNotCreated, {target.FilePath()}, written.Error()});
        return std::nullopt;
    }
    // Zero counts mean that the text was written without pictures; nullopt is kept for a text that
    // failed.
    if (!withPictures)
        return CopiedPictures{};
    return CopiedPictures{CopyPictures(startup, cards, CardColumn::SmallImagePath, target.Folder + "/SmallJPG"),
                          CopyPictures(startup, cards, CardColumn::LargeImagePath, target.Folder + "/LargeJPG")};
}

} // namespace game
