/*
 * Reads the program's options from the settings store and writes single ones back. Three tables,
 * one for each value type, bind a key to a member of GameOptions with its default and its stored
 * form; Read runs through all three, while Store looks up one row by the member and writes under
 * the same key. A new option needs its member and a row in the table of its type. The form of a
 * row says how the stored text is read, so changing it can misread what users have already stored.
 */
#include "game/foundation/GameOptions.h"

#include "common/Product.h"
#include "common/Security.h"
#include "game/foundation/TextHelpers.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// How a value is kept in the store.
enum class Form {
    Plain,    // "True" or "False"; the leading number; the text
    Digit,    // a switch as "1" or "0"
    Whole,    // a 16-bit number that must be the whole text
    Short,    // a leading number that must fit 16 bits
    InFolder, // a path whose default lies in the program folder
    Secret,   // a protected password
};

template <typename Value>
struct Setting {
    const char* Key;
    // A pointer to member, so that one loop can fill any field: options.*Field is the option
    // itself.
    Value GameOptions::*Field;
    Value Default;
    Form Kept = Form::Plain;
};

using O = GameOptions;

constexpr int kDefaultPlayerColor = 0xE0A040;

const Setting<bool> kSwitches[] = {
    {"Male", &O::Male, true, Form::Digit},
    {"AvatarsEnabled", &O::AvatarsEnabled, true},
    {"AllowCommands", &O::AllowCommands, false},
    {"StartAtLoad", &O::StartAtLoad, false},
    {"StartAsSpec", &O::StartAsSpec, false},
    {"StartMinimized", &O::StartMinimized, false},
    {"MinimizeToTray", &O::MinimizeToTray, false},
    {"CheckPublicIP", &O::CheckPublicIP, false},
    {"MakeServerInfoFile", &O::MakeServerInfoFile, false},
    {"TimeStampChat", &O::TimeStampChat, false},
    {"ChatShowColors", &O::ChatShowColors, false},
    {"ShowTappedMessage", &O::ShowTappedMessage, true},
    {"ShowPlayerDeckCount", &O::ShowPlayerDeckCount, true},
    {"ShowPlayerLibraryCount", &O::ShowPlayerLibraryCount, true},
    {"ShowPlayerHandCount", &O::ShowPlayerHandCount, false},
    {"ShowPlayerGraveCount", &O::ShowPlayerGraveCount, false},
    {"MakeLog", &O::OptionsWriteLog, true, Form::Digit},
    {"UseAdvancedLog", &O::UseAdvancedLog, false},
    {"AutoSave", &O::AutoSave, false},
    {"AutoUntap", &O::AutoUntap, false},
    {"SeparateLands", &O::OptionsLandStack, false, Form::Digit},
    {"CutDeck", &O::OptionsCutDeck, false, Form::Digit},
    {"SplitShuffle", &O::OptionsSplitShuffle, false, Form::Digit},
    {"Download", &O::OptionsDownloadMissing, false, Form::Digit},
    {"DownloadFromInternet", &O::OptionsDownloadPicturesFromInternet, false, Form::Digit},
    {"ResolutionLimit", &O::OptionsResLimit, false, Form::Digit},
    {"DefaultPlayArea", &O::OptionsDefaultPlayarea, false, Form::Digit},
    {"Tooltips", &O::OptionsShowTooltips, true, Form::Digit},
    {"Counters", &O::OptionsShowCounters, true, Form::Digit},
    {"ZOrder", &O::OptionsLowerFront, false, Form::Digit},
    {"CardShowMyText", &O::CardShowMyText, true},
    {"CardShowOthersText", &O::CardShowOthersText, true},
    {"CardShowMyColor", &O::CardShowMyColor, false},
    {"CardShowOthersColor", &O::CardShowOthersColor, true},
    {"CardShowAction", &O::CardShowAction, true},
    {"EnableSounds", &O::EnableSounds, true, Form::Digit},
};

// Two keys are misspelt, and stay so for the sake of the settings that users already have.
const Setting<int> kNumbers[] = {
    {"PlayerColor", &O::PlayerColor, kDefaultPlayerColor},
    {"ServerInfomationInterval", &O::ServerInfoInterval, 2, Form::Whole},
    {"KickInactiveInX", &O::KickInactiveInX, 4, Form::Whole},
    {"DisconnectSetting", &O::DisconnectSetting, kDisconnectLeavesSeat, Form::Whole},
    {"MessageLevel", &O::MessageLevel, 3},
    {"DefaultLife", &O::DefaultLife, 20, Form::Short},
    {"ResoutionWidth", &O::VirtualWidth, 1152, Form::Short},
};

// These defaults are QStrings built at program start, so Read must not run while other globals are
// still being constructed.
const Setting<QString> kTexts[] = {
    {"MainDir", &O::MainDir, ""},
    {"ImageDir", &O::ImageDir, ""},
    {"CDImageDir", &O::CDImageDir, ""},
    {"SearchDir", &O::SearchDir, "search", Form::InFolder},
    {"DecksPath", &O::DecksPath, "decks", Form::InFolder},
    {"PlayerName", &O::PlayerName, "Player1"},
    {"Sentence1", &O::Sentence1, "say predefined sentence 1"},
    {"Sentence2", &O::Sentence2, "say predefined sentence 2"},
    {"Password", &O::GamePassword, "", Form::Secret},
    {"ServerPass", &O::ServerPass, kDefaultAdminPassword, Form::Secret},
    {"LocalIP", &O::LocalIP, ""},
    {"LocalPort", &O::LocalPort, ""},
    {"IPAddressSite", &O::IPAddressSite, kPublicAddressSites[0]},
    {"SoundActive", &O::SoundActive, "sounds/active.wav", Form::InFolder},
    {"SoundChat", &O::SoundChat, "sounds/chat.wav", Form::InFolder},
    {"SoundCombat", &O::SoundCombat, "sounds/combat.wav", Form::InFolder},
    {"SoundDefence", &O::SoundDefence, "sounds/defence.wav", Form::InFolder},
    {"SoundSlap", &O::SoundSlap, "sounds/slap.wav", Form::InFolder},
    {"SoundHandToGrave", &O::SoundHandToGrave, "sounds/badluck.wav", Form::InFolder},
    {"SoundPhase", &O::SoundPhase, "sounds/phase.wav", Form::InFolder},
    {"SoundReset", &O::SoundReset, "sounds/reset.wav", Form::InFolder},
    {"SoundShuffle", &O::SoundShuffle, "sounds/shuffle.wav", Form::InFolder},
};

template <typename Value, std::size_t Count>
const Setting<Value>& SettingOf(const Setting<Value> (&table)[Count], Value GameOptions::*field)
{
    const auto found =
        std::find_if(std::begin(table), std::end(table), [&](const Setting<Value>& s) { return s.Field == field; });
    // Only a field with a row in the table may be passed to Store; the assertion checks that in
    // debug builds alone.
    Q_ASSERT(found != std::end(table));
    return *found;
}

bool ReadSwitch(const SettingsStore& settings, const Setting<bool>& setting)
{
    // Any number but 0 counts as on. The bool default goes in as 1 or 0.
    if (setting.Kept == Form::Digit)
        return settings.LeadingNumber(setting.Key, setting.Default) != 0;
    return settings.Boolean(setting.Key, setting.Default);
}

int ReadNumber(const SettingsStore& settings, const Setting<int>& setting)
{
    if (setting.Kept == Form::Whole)
        return settings.Integer(setting.Key, setting.Default);

    const int number = settings.LeadingNumber(setting.Key, setting.Default);
    // Only Short is held to the range from -32768 to 32767, and a number beyond it gives 0, not
    // the default: 40000 for DefaultLife reads as 0, while PlayerColor, which is Plain, may be
    // larger.
    return setting.Kept == Form::Short && !std::in_range<qint16>(number) ? 0 : number;
}

// A password whose key is lost must keep everybody out, rather than let everybody in.
QString ReadPassword(const SettingsStore& settings, const Setting<QString>& setting)
{
    const QString password = settings.Password(setting.Key, setting.Default);
    // An empty password over a stored text that is not empty means that the text could not be
    // turned back. The value of NewChallenge then takes its place; with nothing stored, the
    // password stands as it was read, even when empty.
    return password.isEmpty() && !settings.Text(setting.Key).isEmpty() ? NewChallenge() : password;
}

QString ReadText(const SettingsStore& settings, const Setting<QString>& setting, const ProgramFolder& folder)
{
    if (setting.Kept == Form::Secret)
        return ReadPassword(settings, setting);
    // Only the default is put into the program folder: DecksPath falls back to
    // folder.File("decks"), while a stored path does not pass through File here.
    return settings.Text(setting.Key, setting.Kept == Form::InFolder ? folder.File(setting.Default) : setting.Default);
}

} // namespace

GameOptions GameOptions::Read(const SettingsStore& settings, const ProgramFolder& folder)
{
    GameOptions options;
    for (const auto& setting : kSwitches)
        options.*setting.Field = ReadSwitch(settings, setting);
    for (const auto& setting : kNumbers)
        options.*setting.Field = ReadNumber(settings, setting);
    for (const auto& setting : kTexts)
        options.*setting.Field = ReadText(settings, setting, folder);

    // The corrections must follow the loops, which would overwrite them. This password goes
    // through TrimBlanks whatever it holds; ServerPass below is emptied only when it is exactly
    // one blank, so other blanks in it count.
    options.GamePassword = TrimBlanks(options.GamePassword);
    // The chat program writes an empty value as one blank.
    if (options.ServerPass == " ")
        options.ServerPass.clear();
    return options;
}

// The type of the member picks the overload and with it the table: &GameOptions::AutoSave comes
// here, &GameOptions::DefaultLife goes to the next one.
void GameOptions::Store(SettingsStore& settings, bool GameOptions::*field) const
{
    const auto& setting = SettingOf(kSwitches, field);
    // Has to mirror ReadSwitch: a Digit switch is written as the number 1 or 0, the others through
    // SetBoolean.
    if (setting.Kept == Form::Digit)
        settings.SetNumber(setting.Key, this->*field);
    else
        settings.SetBoolean(setting.Key, this->*field);
}

void GameOptions::Store(SettingsStore& settings, int GameOptions::*field) const
{
    // The forms of numbers matter only in reading; all are written alike. VirtualWidth goes out
    // under its misspelt key, ResoutionWidth.
    settings.SetNumber(SettingOf(kNumbers, field).Key, this->*field);
}

void GameOptions::Store(SettingsStore& settings, QString GameOptions::*field) const
{
    const auto& setting = SettingOf(kTexts, field);
    // Passwords take the way out that ReadPassword expects. Path options are written as they
    // stand, so a default that Read took from the program folder is stored in its completed form.
    if (setting.Kept == Form::Secret)
        settings.SetPassword(setting.Key, this->*field);
    else
        settings.SetText(setting.Key, this->*field);
}

} // namespace game
