#pragma once

#include "common/LanguageTable.h"
#include "common/Product.h"
#include "game/foundation/BasicLands.h"
#include "game/foundation/CardIdLists.h"
#include "game/foundation/CardRegistry.h"
#include "game/foundation/ErrorReporter.h"
#include "game/foundation/FeatureSet.h"
#include "game/foundation/GameLog.h"
#include "game/foundation/GameOptions.h"
#include "game/foundation/History.h"
#include "game/foundation/ScreenMetrics.h"
#include "game/foundation/Seats.h"
#include "game/foundation/catalogue/Database.h"
#include "game/foundation/clsCardInfo.h"
#include "game/foundation/clsPlayer.h"
#include "game/foundation/clsSpectator.h"
#include "game/foundation/pictures/CardPictures.h"
#include "game/foundation/theme/Modthemes.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

#include <QMap>
#include <QRandomGenerator>
#include <QStringList>

#include <type_traits>

namespace game {

/// What all parts of one running copy share. main builds it and hands it down by reference.
class Startup {
public:
    /// Reads the options. The language, the catalogue and the theme are loaded by the start-up sequence.
    explicit Startup(ProgramFolder folder, const QString& settingsPath = SettingsStore::DefaultPath());

    const ProgramFolder Folder;
    SettingsStore Settings;
    GameOptions Options;
    LanguageTable Language;
    ScreenMetrics Screen;
    Modthemes Theme;

    GameLog Log;
    ErrorReporter Errors;
    game::History History;

    Database Db;
    BasicLands BasicLandTitles;
    QMap<int, QString> DbSetIds;
    QMap<int, ListedCard> DbCardIds;
    CardInfoMap CardInfos;
    CardInfoMap Tokens;
    CardRegistry Cards;
    CardPictures Pictures{*this};

    Seats<clsPlayer, kPlayerSeats> Players;
    Seats<clsSpectator, kSpectatorSeats> Spectators;
    /// Negative while the local user watches.
    int LocalPlayerIndex = 0;
    int LocalSpectatorIndex = -1;
    FeatureSet FeatureFlags;

    QRandomGenerator Random = QRandomGenerator::securelySeeded();
    /// This copy's handshake challenge, and the id by which a server gives the user their seat back.
    const QString OwnChallenge;
    const QString OwnID;

    /// The arguments for a restart or a further instance.
    QStringList CommandLine;
    QString StartPort;
    int InstancesLeft = 0;
    bool RestartOnExit = false;

    static QString GetVersionString() { return kGameVersion; }

    /// Puts a value in force and stores it: `SetOption(&GameOptions::AutoSave, true)`.
    template <typename Value>
    void SetOption(Value GameOptions::*field, const std::type_identity_t<Value>& value)
    {
        Options.*field = value;
        Options.Store(Settings, field);
    }

    template <typename... Arguments>
    QString GetLangText(int id, const Arguments&... arguments) const
    {
        return Language.GetLangText(id, arguments...);
    }
    QString LocalizeZoneName(const QString& name) const;

    void ReportError(const QString& text, const QString& cause = {}) { Errors.ReportError(text, cause); }
    /// Where a password is saved, once in a run: while its key cannot be kept, the next key change loses it.
    void ReportUnkeptKeys();
    void WriteLog(const QString& text) { Log.WriteLog(text); }
    /// Silent while sounds are off.
    void PlaySoundFile(const QString& path);

    /// Null when there is none. The record lasts until the next LoadTokens.
    const clsCardInfo* GetCardInfo(int cardId) const;
    bool HasCardInfo(int cardId) const { return CardInfos.contains(cardId); }
    /// A record that is already there stays as it is.
    void AddCardInfo(clsCardInfo info);
    /// Forgets all card data, which a new session reads or receives afresh, and reads the token list.
    void LoadTokens();

    /// A new, registered card under its owner's control; null when the number is in use.
    CardPtr CreateCard(int cardId, int cardNumber, int owner);
    CardPtr GetCardByNumber(int cardNumber) const { return Cards.Find(cardNumber); }
    void RemoveCardByNumber(int cardNumber) { Cards.Remove(cardNumber); }

    /// The local user's player or spectator seat; null while they have neither.
    Participant* LocalParticipant() const;
    QString GetLocalName() const;
    /// Empty for a free seat.
    QString GetPossessiveName(int seat) const;
    QString GetPlayerPronoun(int seat) const;
    QString GetOwnPronoun() const;

private:
    SoundPlayer m_sounds;
};

} // namespace game
