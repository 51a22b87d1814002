/*
 * Works out which protocol features are in force and writes them to the flags in Startup.
 * InitFeatures loads the feature and version tables and must come first. SetClientVersions then
 * finds the lowest version among ourselves, the participants and, for a client, its server, looks
 * up that version's feature code, applies it and announces a change. Versions missing from the
 * table are entered on the way, where they fit, and saved back. Until AnnounceThrough has given a
 * link, Serving is false and notices go to the local history.
 */
#include "game/admin/FeatureS.h"

#include "game/foundation/LanguageMessages.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextServerInCompatibilityMode = 9096;
constexpr int kTextClientInCompatibilityMode = 9097;

constexpr auto kFeatureFile = "db/Feature.dat";
constexpr auto kVersionFile = "db/Version.dat";

// A file that holds a single NUL character counts as empty too.
bool IsEmptyTable(const QString& text)
{
    return text.isEmpty() || text == QChar(QChar::Null);
}

VersionNumbers OwnVersion()
{
    return VersionNumbers::Parse(Startup::GetVersionString()).value_or(VersionNumbers());
}

} // namespace

FeatureS::FeatureS(Startup& startup)
    : m_startup(startup)
    , m_activeVersion(Startup::GetVersionString())
{
}

FeatureS::EmptyTables FeatureS::InitFeatures()
{
    EmptyTables empty;
    const QString featureText = ReadTextFile(m_startup.Folder.File(kFeatureFile)).ValueOr({});
    empty.Features = IsEmptyTable(featureText);
    // The versions are parsed with the number of features, so this table has to be ready first; a
    // missing one is replaced by a single row for feature 0.
    const ParsedTable features = ParseFeatures(empty.Features ? "0 True|Banned Client" : featureText);
    m_features = features.Entries;
    if (!features.Complete)
        return empty;

    m_savedText = ReadTextFile(m_startup.Folder.File(kVersionFile)).ValueOr({});
    empty.Versions = IsEmptyTable(m_savedText);
    const ParsedTable versions = ParseVersions(m_savedText, m_features.size());
    m_versions = versions.Entries;
    // Set before the lookup below, which may enter our own version and save the table:
    // SaveVersionList writes nothing while this is false.
    m_loaded = versions.Complete && !empty.Versions;
    if (m_loaded) {
        m_activeFeatureCode = GetVersionFeatureCode(OwnVersion());
        ApplyFeatureCode(m_activeFeatureCode);
    }
    return empty;
}

QString FeatureS::GetVersionFeatureCode(const VersionNumbers& version)
{
    const clsVersion* known = Find(version);
    // Copied before AddVersion, so a version entered now answers with its code only from the next
    // call.
    const QString code = known ? known->FeatureCode : QString();
    if (!known)
        AddVersion(version);
    SaveVersionList();
    return code;
}

void FeatureS::ApplyFeatureCode(const QString& code)
{
    for (int id = 0; id < m_features.size(); ++id) {
        // A row whose ID is not its place in the list leaves the flag of that place as it was.
        if (m_features[id].ID != id)
            continue;
        const bool wasOn = m_startup.FeatureFlags[id];
        m_startup.FeatureFlags.Set(id, CodeHasFeature(code, id));
        // Only a change from on to off goes on to the notice, and never for the banned flag.
        if (!wasOn || m_startup.FeatureFlags[id] || id == Feature::kBanned)
            continue;

        const QString notice = QString("Feature %1: %2 Disabled").arg(id).arg(m_features[id].Description);
        if (Serving())
            m_link->Execute(Record("H").Add("T", notice));
        else
            m_startup.History.AddText(notice);
    }
}

bool FeatureS::PeerAcceptsCommands() const
{
    return m_peerVersion && CodeHasFeature(m_peerVersion->FeatureCode, Feature::kAdministration);
}

bool FeatureS::IsVersion(const QString& text) const
{
    return VersionNumbers::Parse(text).has_value();
}

bool FeatureS::IsBannedVersion(const QString& version)
{
    const std::optional<VersionNumbers> numbers = VersionNumbers::Parse(version);
    // Text that is no version gives false. Asking about an unknown version can enter it in the
    // table.
    return numbers && CodeHasFeature(GetVersionFeatureCode(*numbers), Feature::kBanned);
}

void FeatureS::SetClientVersions(const QString& version, bool setPeer)
{
    // Empty text stands for our own version; text that cannot be parsed changes nothing.
    const std::optional<VersionNumbers> given =
        version.isEmpty() ? std::optional(OwnVersion()) : VersionNumbers::Parse(version);
    if (!given)
        return;

    if (setPeer) {
        m_announcedVersion = given;
        // A server that we only administer names its version once, so an entry made just now must do.
        if (const VersionNumbers shared = OwnVersion().LoweredTo(*given); !m_peerVersion) {
            // Called for its side effect: it enters an unknown version, whose code can then be
            // read through Find although this call returned an empty one.
            GetVersionFeatureCode(shared);
            // The entry is copied, because a later insertion into m_versions can move what Find
            // points at.
            if (const clsVersion* entry = Find(shared))
                m_peerVersion = *entry;
        }
    }

    // LowestVersion sees the seats and, for a client, m_announcedVersion as set above; any other
    // version has to be counted in here.
    const VersionNumbers lowest = setPeer ? LowestVersion() : LowestVersion().LoweredTo(*given);
    const QString code = LengthenedCode(GetVersionFeatureCode(lowest), m_features.size());
    ApplyFeatureCode(code);
    // The flags follow a server that we only administer, but our version in force stays and nothing is said of it.
    if (code != LengthenedCode(m_activeFeatureCode, m_features.size()) && !(m_link && m_link->Administering())) {
        // The version moves only together with the code, so a lower version with the same features
        // is neither recorded nor announced.
        m_activeFeatureCode = code;
        m_activeVersion = lowest.Name();
        AnnounceVersion(lowest.Name());
    }
}

void FeatureS::ForgetPeer()
{
    m_peerVersion.reset();
    // Cleared before the call, or LowestVersion would still count the server that we are leaving
    // behind.
    m_announcedVersion.reset();
    SetClientVersions({}, false);
}

const clsVersion* FeatureS::Find(const VersionNumbers& version) const
{
    const auto entry = std::ranges::find_if(m_versions, [&](const VersionNumbers& each) { return each == version; });
    return entry == m_versions.end() ? nullptr : &*entry;
}

void FeatureS::AddVersion(const VersionNumbers& version)
{
    // The first entry that the new version would lower marks the place and lends its code, which
    // relies on a list in rising order. A version that lowers no entry is not entered.
    const auto higher = std::ranges::find_if(
        std::as_const(m_versions), [&](const VersionNumbers& each) { return each.LoweredTo(version) != each; });
    if (higher == m_versions.cend())
        return;

    // Peers name the versions, and must not be able to grow the file until it no longer loads.
    const clsVersion entry{version, higher->FeatureCode, version.Name()};
    if (VersionTableText(m_versions).size() + VersionTableText({entry}).size() <= kLargestTableFile)
        m_versions.insert(higher, entry);
}

void FeatureS::SaveVersionList()
{
    const QString text = VersionTableText(m_versions);
    if (m_loaded && text != m_savedText && text.size() <= kLargestTableFile
        && WriteFile(m_startup.Folder.File(kVersionFile), ToAnsi(text))) {
        // Moves only after a successful write, so a failed one is tried again at the next lookup.
        m_savedText = text;
    }
}

VersionNumbers FeatureS::LowestVersion() const
{
    VersionNumbers lowest = OwnVersion();
    const auto lower = [&lowest](const std::optional<VersionNumbers>& version) {
        // A version that cannot be parsed is replaced by the lowest so far and so has no effect.
        lowest = lowest.LoweredTo(version.value_or(lowest));
    };
    // Only a server knows its participants' versions; a client has its server's word.
    if (!Serving())
        lower(m_announcedVersion);
    for (const clsPlayer* player : m_startup.Players.Occupied())
        lower(VersionNumbers::Parse(player->CVersion));
    for (const clsSpectator* spectator : m_startup.Spectators.Occupied()) {
        if (spectator->tcpClient != 0)
            lower(VersionNumbers::Parse(spectator->CVersion));
    }
    return lowest;
}

void FeatureS::AnnounceVersion(const QString& version)
{
    // Back in step with everybody, there is no compatibility to speak of; the clients still need the version.
    const QString own = Startup::GetVersionString();
    if (!Serving()) {
        if (version != own)
            m_startup.History.AddText(m_startup.GetLangText(kTextClientInCompatibilityMode, own, version));
        return;
    }
    m_link->Execute(Record("H").Add("T", "Setting Client Versions").Add("VER", version));
    if (version != own)
        SendLangMessage(m_startup, *m_link, kTextServerInCompatibilityMode, {own, version},
                        QString("Server %1 running in compatibility mode for Client %2").arg(own, version));
}

bool FeatureS::Serving() const
{
    return m_link && m_link->Serving();
}

} // namespace game
