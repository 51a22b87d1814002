#pragma once

#include <QString>

class ProgramFolder;
class SettingsStore;

namespace game {

/// The bits of GameOptions::DisconnectSetting.
inline constexpr int kDisconnectWithoutAsking = 1;
inline constexpr int kDisconnectRemovesSeat = 2;
inline constexpr int kDisconnectLeavesSeat = 4;

/// The level at which the history also shows every log line.
inline constexpr int kHighestMessageLevel = 4;

/// The two services that the options offer for finding the public address. Both answer with the address as text.
inline constexpr const char* kPublicAddressSites[] = {"https://api.ipify.org/", "https://icanhazip.com/"};

/// The values in force: read from the settings at start, then overridden by the command line, the menus and the
/// dialogs. Assigning to a field lasts for the run; Startup::SetOption also stores it.
struct GameOptions {
    // Folders
    QString MainDir;
    QString ImageDir;
    QString CDImageDir;
    QString SearchDir;
    QString DecksPath;

    // The local user
    QString PlayerName;
    int PlayerColor = 0; // 0x00BBGGRR
    bool Male = false;
    bool AvatarsEnabled = false;
    QString Sentence1;
    QString Sentence2;

    // Serving and connecting
    QString GamePassword;
    QString ServerPass;
    QString LocalIP;
    QString LocalPort;
    bool AllowCommands = false;
    bool StartAtLoad = false;
    bool StartAsSpec = false;
    bool StartMinimized = false;
    bool MinimizeToTray = false;
    bool CheckPublicIP = false;
    QString IPAddressSite;
    bool MakeServerInfoFile = false;
    int ServerInfoInterval = 0;
    int KickInactiveInX = 0;
    int DisconnectSetting = 0;

    // History and log
    int MessageLevel = 0;
    bool TimeStampChat = false;
    bool ChatShowColors = false;
    bool ShowTappedMessage = false;
    bool ShowPlayerDeckCount = false;
    bool ShowPlayerLibraryCount = false;
    bool ShowPlayerHandCount = false;
    bool ShowPlayerGraveCount = false;
    bool OptionsWriteLog = false;
    bool UseAdvancedLog = false;

    // Play
    int DefaultLife = 0;
    bool AutoSave = false;
    bool AutoUntap = false;
    bool OptionsLandStack = false;
    bool OptionsCutDeck = false;
    bool OptionsSplitShuffle = false;
    bool OptionsDownloadMissing = false;
    bool OptionsDownloadPicturesFromInternet = false;

    // Display
    int VirtualWidth = 0;
    bool OptionsResLimit = false;
    bool OptionsDefaultPlayarea = false;
    bool OptionsShowTooltips = false;
    bool OptionsShowCounters = false;
    bool OptionsLowerFront = false;
    bool CardShowMyText = false;
    bool CardShowOthersText = false;
    bool CardShowMyColor = false;
    bool CardShowOthersColor = false;
    bool CardShowAction = false;

    // Sounds
    bool EnableSounds = false;
    QString SoundActive;
    QString SoundChat;
    QString SoundCombat;
    QString SoundDefence;
    QString SoundSlap;
    QString SoundHandToGrave;
    QString SoundPhase;
    QString SoundReset;
    QString SoundShuffle;

    static GameOptions Read(const SettingsStore& settings, const ProgramFolder& folder);

    /// Write one field under its key, in the form in which that key is kept.
    void Store(SettingsStore& settings, bool GameOptions::*field) const;
    void Store(SettingsStore& settings, int GameOptions::*field) const;
    void Store(SettingsStore& settings, QString GameOptions::*field) const;

    bool DownloadMissingEnabled() const { return OptionsDownloadMissing || OptionsDownloadPicturesFromInternet; }

    bool operator==(const GameOptions&) const = default;
};

} // namespace game
