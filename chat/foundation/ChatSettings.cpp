/*
 * Loads and stores the chat settings through three tables that pair a stored name with a field, so
 * one row serves both directions. Loading starts from the defaults of the struct and passes each
 * field's present value as the fallback, so a missing entry changes nothing. The names, password,
 * e-mail address, icon switch and theme path stand outside the tables: LoadSettings reads them one
 * by one and SaveOptions leaves them alone.
 */
#include "chat/foundation/ChatSettings.h"

#include "chat/foundation/RegKeys.h"

#include <QRandomGenerator>

namespace chat {
namespace {

// A row added to a table is both loaded and saved. `Name` is the key in the store, so changing it
// loses sight of values already saved.
template <typename T>
struct Option {
    const char* Name;
    T ChatSettings::*Field;
};

constexpr Option<bool> kSwitches[] = {
    {"WriteLog", &ChatSettings::WriteLog},           {"UseAdvancedLog", &ChatSettings::UseAdvancedLog},
    {"IndividualLog", &ChatSettings::IndividualLog}, {"TimeStampChat", &ChatSettings::TimeStampChat},
    {"RegisterNicks", &ChatSettings::RegisterNicks}, {"EnableIgnore", &ChatSettings::EnableIgnore},
    {"QueryServers", &ChatSettings::QueryServers},   {"ShortStyleAd", &ChatSettings::ShortStyleAd},
    {"NoticeEnabled", &ChatSettings::NoticeEnabled}, {"AutoShowServerList", &ChatSettings::AutoShowServerList},
    {"AutoAdvertise", &ChatSettings::AutoAdvertise},
};

constexpr Option<int> kNumbers[] = {
    {"NoticeInterval", &ChatSettings::NoticeInterval},
    {"BanMask", &ChatSettings::BanMask},
};

constexpr Option<QString> kTexts[] = {
    {"Server", &ChatSettings::Server},
    {"Port", &ChatSettings::Port},
    {"CustomMessage", &ChatSettings::CustomMessage},
};

QString RandomNickname()
{
    constexpr int kHighestNumber = 10000;
    // The bound is exclusive, hence the + 1: the names run from OrliskUser0 to OrliskUser10000.
    return "OrliskUser" + QString::number(QRandomGenerator::global()->bounded(kHighestNumber + 1));
}

} // namespace

ChatSettings LoadSettings(SettingsStore& store, const QString& defaultServer, const QString& defaultThemePath)
{
    const RegKeys key = RegKeys::ChatKey(store);
    // The default server has to be in place before the tables are read, where it becomes the
    // fallback for "Server".
    ChatSettings settings{.Server = defaultServer};
    for (const auto& [name, field] : kSwitches)
        settings.*field = key.Boolean(name, settings.*field);
    for (const auto& [name, field] : kNumbers)
        settings.*field = key.Number(name, settings.*field);
    for (const auto& [name, field] : kTexts)
        settings.*field = key.GetRegValue(name, settings.*field);

    settings.PlayerName = StoredPlayerName(store);
    // An absent name gets a random one, which is not stored here and so may differ at the next
    // load. A name saved as empty is present as one blank, so it stays empty.
    settings.Alternate1 = WithoutStoredBlank(key.GetRegValue("Alternate1", RandomNickname()));
    settings.Alternate2 = WithoutStoredBlank(key.GetRegValue("Alternate2", RandomNickname()));
    settings.ChatPassword = WithoutStoredBlank(key.Password("ChatPassword"));
    settings.Email = WithoutStoredBlank(key.GetRegValue("Email"));
    settings.ListViewIcon = key.Boolean("ListViewIcon", settings.ListViewIcon);
    settings.ThemePath = key.GetRegValue("ThemePath", defaultThemePath);
    return settings;
}

void SaveOptions(SettingsStore& store, const ChatSettings& settings)
{
    const RegKeys key = RegKeys::ChatKey(store);
    for (const auto& [name, field] : kSwitches)
        key.SetBoolean(name, settings.*field);
    for (const auto& [name, field] : kNumbers)
        key.SetNumber(name, settings.*field);
    for (const auto& [name, field] : kTexts)
        key.SetRegValue(name, settings.*field);
}

QString StoredPlayerName(SettingsStore& store)
{
    // The chat's own name comes first. One that is absent or was saved as empty falls through to
    // the game's, and then to "Player".
    for (const RegKeys& key : {RegKeys::ChatKey(store), RegKeys::GameKey(store)}) {
        if (QString name = WithoutStoredBlank(key.GetRegValue("PlayerName")); !name.isEmpty())
            return name;
    }
    return "Player";
}

bool NeedsIdentity(SettingsStore& store)
{
    const RegKeys key = RegKeys::ChatKey(store);
    // The address is tested as stored: one saved as empty comes back as a blank, which is not
    // empty. Removing the blank here would make it count as not given.
    return key.Password("ChatPassword").isEmpty() || key.GetRegValue("Email").isEmpty();
}

} // namespace chat
