/*
 * Sets up the state that the rest of the game shares, and answers questions about cards, seats and
 * names from it. Options come from the settings and the folder, and the log and the history then
 * work on those options. Card data and cards may arrive in either order: CreateCard and
 * AddCardInfo both set the tool tip flag, whichever runs second.
 */
#include "game/foundation/Startup.h"

#include "common/Security.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/TextHelpers.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Files.h"

#include <utility>

namespace game {
namespace {

constexpr int kTextUnkeptKeys = 8120;

} // namespace

// Members are initialised in the order of their declaration, so Folder and Settings must be
// declared ahead of Options, and Log ahead of History, whose constructor connects to it.
Startup::Startup(ProgramFolder folder, const QString& settingsPath)
    : Folder(std::move(folder))
    , Settings(settingsPath)
    , Options(GameOptions::Read(Settings, Folder))
    , Theme(Settings, Folder)
    , Log(Options, Folder)
    , Errors(Log)
    , History(Options, Language, Log)
    , Db(Settings)
    , BasicLandTitles(ReadLines(Folder.File("db/BasicLands.txt")).ValueOr({}))
    , OwnChallenge(NewChallenge())
    , OwnID(NewChallenge())
{
    // The path is read at each signal, so a changed SoundChat takes effect at once.
    QObject::connect(&History, &game::History::SoundWanted, &History, [this] { PlaySoundFile(Options.SoundChat); });
}

QString Startup::LocalizeZoneName(const QString& name) const
{
    return game::LocalizeZoneName(Language, name);
}

void Startup::ReportUnkeptKeys()
{
    const PasswordVault& vault = Settings.Vault();
    if (const std::optional<QString> fault = vault.UntoldRingFault())
        ReportError(GetLangText(kTextUnkeptKeys, vault.RingPath(), vault.KeyPath()), *fault);
}

void Startup::PlaySoundFile(const QString& path)
{
    if (Options.EnableSounds)
        m_sounds.Play(path);
}

// Null for an unknown id. The pointer leads into CardInfos, so do not keep it across LoadTokens,
// which clears them.
const clsCardInfo* Startup::GetCardInfo(int cardId) const
{
    const auto found = CardInfos.find(cardId);
    return found == CardInfos.end() ? nullptr : &found->second;
}

void Startup::AddCardInfo(clsCardInfo info)
{
    // The first data for an id wins; later data for it is dropped.
    if (HasCardInfo(info.CardID))
        return;

    for (QString* text : {&info.RulesText, &info.FlavorText, &info.OracleText})
        *text = TrimTrailingWhitespace(*text);
    // A stranger's cards are on the table before their data has come.
    for (const CardPtr& card : std::as_const(Cards)) {
        // No break after a match, as several cards may share one id.
        if (card->GetID() == info.CardID)
            card->HasToolTip = info.ShowToolTip(BasicLandTitles, Tokens);
    }
    // Copied out because info is moved from in the next statement.
    const int cardId = info.CardID;
    CardInfos.emplace(cardId, std::move(info));
}

void Startup::LoadTokens()
{
    // Drops the data of all cards, not just of tokens. Afterwards AddCardInfo accepts ids again
    // that it would have turned away as known.
    CardInfos.clear();
    Tokens.clear();
    ParseSpoilerFile(*this, Folder.File(kTokenSpoilerFile), Tokens);
}

CardPtr Startup::CreateCard(int cardId, int cardNumber, int owner)
{
    const auto card = std::make_shared<clsCard>();
    card->SetID(cardId, cardNumber, owner);
    card->Controller = owner;
    if (const clsCardInfo* info = GetCardInfo(cardId))
        card->HasToolTip = info->ShowToolTip(BasicLandTitles, Tokens);
    // Null when Cards does not take the card, so callers must check.
    return Cards.Add(card) ? card : nullptr;
}

Participant* Startup::LocalParticipant() const
{
    // A negative player index means that the local user is a spectator. The result may be null, in
    // which case GetLocalName falls back to the name in the options.
    if (LocalPlayerIndex < 0)
        return Spectators[LocalSpectatorIndex];
    return Players[LocalPlayerIndex];
}

QString Startup::GetLocalName() const
{
    const Participant* user = LocalParticipant();
    return user ? user->Name : Options.PlayerName;
}

QString Startup::GetPossessiveName(int seat) const
{
    return Players[seat] ? Possessive(Players[seat]->Name) : QString();
}

QString Startup::GetPlayerPronoun(int seat) const
{
    return Players[seat] ? Pronoun(Players[seat]->Male) : QString();
}

QString Startup::GetOwnPronoun() const
{
    // Taken from the options rather than a seat, so it works before the user has one.
    return Pronoun(Options.Male);
}

} // namespace game
