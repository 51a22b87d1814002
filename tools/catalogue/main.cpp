// make_catalogue <program folder> <cards.json> <sample.sql> <spoiler>...: imports the spoilers into a new catalogue,
// writes the id lists that go with it, and lists the cards and tokens for make_art to draw.

#include "game/dbtools/CardIdCheck.h"
#include "game/dbtools/SpoilerCardImport.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/Database.h"
#include "game/foundation/catalogue/SpoilerReader.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace game;

namespace {

// The build must stop at the first fault in our own data.
void Require(const Result& result)
{
    // qFatal ends the program, so the code after a Require can rely on its success.
    if (!result)
        qFatal("%s", qPrintable(result.Error()));
}

void Refuse(const Problem& problem)
{
    qFatal("Text %d: %s", problem.TextId, qPrintable(problem.Arguments.join(", ")));
}

// The header has to be read before the cards. Warnings are taken after the last card, and a single
// one ends the program just as a problem in the header does.
QList<clsCardInfo> ReadCards(const QString& path, const ProgramFolder& program)
{
    SpoilerReader reader(ReadFile(path).ValueOr({}), SpoilerVocabulary::Load(program));
    if (const std::optional<Problem> problem = reader.ReadHeader())
        Refuse(*problem);
    QList<clsCardInfo> cards;
    while (const std::optional<clsCardInfo> card = reader.NextCard())
        cards << *card;
    std::ranges::for_each(reader.TakeWarnings(), Refuse);
    return cards;
}

// The keys are those that tools/art/main.cpp reads, so a renamed key must change in both places. A
// class of "N/A" becomes empty, and a card without power gets no figures, while power 2 and
// toughness 3 give "2/3".
QJsonObject Describe(const clsCardInfo& card, const QString& smallPath, const QString& largePath)
{
    return {{"title", card.CardTitle},
            {"version", card.Version},
            {"set", card.CardSetName},
            {"color", card.ColorCode},
            {"cost", card.CastingCost},
            {"type", card.SpellTypeName},
            {"class", card.CreatureClassName == "N/A" ? QString() : card.CreatureClassName},
            {"rules", card.RulesText},
            {"flavor", card.FlavorText},
            {"figures", card.Power.isEmpty() ? QString() : card.Power + u'/' + card.Toughness},
            {"rarity", card.RarityCode},
            {"artist", card.Artist},
            {"small", smallPath},
            {"large", largePath}};
}

void ImportSet(const QString& spoiler, const ProgramFolder& program, Database& database, QJsonArray& pictures)
{
    const QString images = "catalogue/Images/";
    // Every question of the import is answered with 0, without asking anyone. The loop still goes
    // through all the cards, and Cancelled() is checked once after it.
    const auto cancel = [](const ImportQuestion&) { return 0; };
    SpoilerCardImport import(database, program.File(images), QFileInfo(spoiler).path(), {cancel, Refuse});
    for (const clsCardInfo& card : ReadCards(spoiler, program)) {
        import.ImportSpoilerCard(card);
        pictures << Describe(card, images + StandardSmallPath(card.CardID), images + StandardLargePath(card.CardID));
    }
    if (import.Cancelled())
        Require(Failure(spoiler + " repeats a card id"));
}

void RunScript(const QString& path, Database& database)
{
    // An unreadable script turns into the statement "?", which is not SQL, so that Execute fails
    // instead of an empty script passing unnoticed. Only a semicolon right before a line break
    // separates statements; one inside a line stays part of its statement.
    for (const QString& statement : QString::fromUtf8(ReadFile(path).ValueOr("?")).split(";\n", Qt::SkipEmptyParts))
        Require(database.Execute(statement));
}

// Reads the ids back from the database rather than from the spoilers, so it has to run after the
// import and the script have filled it.
void WriteIdLists(const ProgramFolder& program, Database& database)
{
    const Expected<CardIds> ids = LoadCatalogueIds(database);
    if (!ids)
        return Require(Failure(ids.Error()));
    QStringList sets;
    for (const auto& [id, name] : ids->Sets.asKeyValueRange())
        sets << SetListLine(id, name);
    QStringList cards;
    for (const auto& [id, card] : ids->Cards.asKeyValueRange())
        cards << CardListLine(id, card);
    Require(WriteLines(program.File("db/DbSets.txt"), sets));
    Require(WriteLines(program.File("db/DbCards.txt"), cards));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const ProgramFolder program(arguments.value(1));

    const QString catalogue = program.File("catalogue/mystral.mdb");
    // The catalogue begins as a copy of the empty database, which must be in place before it is
    // opened.
    Require(CopyFile(program.File("db/empty.mdb"), catalogue));
    Database database;
    Require(database.OpenFile(catalogue));

    QJsonArray pictures;
    // One transaction spans all spoilers and the script, so a fatal error on the way leaves their
    // rows uncommitted.
    Require(database.Begin());
    // The first three arguments are the folder, the card list and the script; the rest are
    // spoilers. Their order is also the order of the pictures in the list.
    for (const QString& spoiler : arguments.mid(4))
        ImportSet(spoiler, program, database, pictures);
    RunScript(arguments.value(3), database);
    Require(database.Commit());
    WriteIdLists(program, database);

    // Tokens are only listed for drawing and not imported into the database. Their files are named
    // by id: 12 gives tokens/SmallJPG/12.jpg.
    for (const clsCardInfo& token : ReadCards(program.File("tokens/token_spoiler.txt"), program)) {
        const QString name = QString::number(token.CardID) + ".jpg";
        pictures << Describe(token, "tokens/SmallJPG/" + name, "tokens/LargeJPG/" + name);
    }
    // Left alone when unchanged, which spares the build the drawing.
    const QByteArray list = QJsonDocument(pictures).toJson();
    // A missing list reads as empty, which never equals the JSON text, so it gets written.
    if (ReadFile(arguments.value(2)).ValueOr({}) != list)
        Require(WriteFile(arguments.value(2), list));
    return 0;
}
