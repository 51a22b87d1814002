#pragma once

#include <QString>

class SettingsStore;

namespace chat {

/// The chat settings in force. They are read once; a dialog that changes one also stores it.
struct ChatSettings {
    bool WriteLog = true;
    bool UseAdvancedLog = true;
    bool IndividualLog = true;
    bool TimeStampChat = true;
    QString Server;
    QString Port = "6667";
    /// The nickname in use, which follows the IRC server; the stored one is only where it starts.
    QString PlayerName;
    QString Alternate1;
    QString Alternate2;
    QString ChatPassword;
    QString Email;
    bool RegisterNicks = true;
    bool EnableIgnore = true;
    bool QueryServers = false;
    bool ShortStyleAd = true;
    bool ListViewIcon = false;
    int NoticeInterval = 15;
    bool NoticeEnabled = true;
    QString CustomMessage = "Public Servers!";
    bool AutoShowServerList = true;
    QString ThemePath;
    bool AutoAdvertise = true;
    int BanMask = 0;
};

ChatSettings LoadSettings(SettingsStore& store, const QString& defaultServer, const QString& defaultThemePath);

/// Stores what the options dialog sets.
void SaveOptions(SettingsStore& store, const ChatSettings& settings);

/// The stored nickname, else the name at the game's table.
QString StoredPlayerName(SettingsStore& store);

/// Whether the user has yet to give a password and an e-mail address. One left empty on purpose counts as given.
bool NeedsIdentity(SettingsStore& store);

} // namespace chat
