#pragma once

#include "chat/foundation/ChatSettings.h"
#include "chat/foundation/GameServerList.h"
#include "chat/foundation/Modthemes.h"
#include "chat/foundation/RegKeys.h"
#include "chat/foundation/SavedLists.h"
#include "common/LanguageTable.h"
#include "common/Security.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QHash>

namespace chat {

enum class JoinState { NotJoined, Requested, Joined };

/// The program-wide state of one running chat program. `main` builds it and hands it down.
struct modGlobals {
    /// Reads the settings, the saved lists and the theme. The language is loaded apart, since it may need a picker.
    modGlobals(ProgramFolder folder, const QString& settingsPath, const QStringList& arguments = {});

    RegKeys ChatKey() { return RegKeys::ChatKey(Store); }
    RegKeys GameKey() { return RegKeys::GameKey(Store); }
    QString DefaultThemePath() const;
    /// Reads the theme anew from `Settings.ThemePath`.
    void LoadTheme();

    ProgramFolder Folder;
    SettingsStore Store;
    LanguageTable LanguageTexts;
    Security Proofs;
    QStringList IrcServers;
    ChatSettings Settings;
    Modthemes Theme;

    /// The channel that is always joined.
    QString DefaultChannel;
    IgnoreMap IgnoreList;
    ShortcutMap CommandShortcuts;
    AutoJoinMap AutoJoinChannels;
    /// By the channel's name in upper case.
    QHash<QString, JoinState> JoinedChannels;

    /// The IRC server in use, under the name that it gives itself.
    QString CurrentServer;
    /// This user's host as the IRC server sees it; empty until it has said so.
    QString OwnHost;
    QString OwnChallenge = NewChallenge();

    GameServerList GameServers;
    /// An administration link is being brought up.
    bool ConnectBusy = false;
};

} // namespace chat
