#pragma once

#include "game/admin/VersionTables.h"
#include "game/net/VersionRules.h"

namespace game {

class SessionLink;
class Startup;

/// The known versions, and the protocol features in force: those of the lowest version at the table.
class FeatureS : public VersionRules {
public:
    /// Which files were empty or missing. Without versions the program cannot run.
    struct EmptyTables {
        bool Features = false;
        bool Versions = false;
    };

    explicit FeatureS(Startup& startup);

    /// Loads the tables and puts the own version's features in force.
    EmptyTables InitFeatures();
    void AnnounceThrough(SessionLink& link) { m_link = &link; }

    const QList<clsVersion>& Versions() const { return m_versions; }
    /// An unknown version is entered, where there is a place for it, but has the empty code this time.
    QString GetVersionFeatureCode(const VersionNumbers& version);
    /// Sets the flags, and announces those that go off.
    void ApplyFeatureCode(const QString& code);
    /// Whether the server that we are connected to takes administration commands from us.
    bool PeerAcceptsCommands() const;

    bool IsVersion(const QString& text) const override;
    bool IsBannedVersion(const QString& version) override;
    QString ActiveVersion() const override { return m_activeVersion; }
    void SetClientVersions(const QString& version, bool setPeer) override;
    void ForgetPeer() override;

private:
    const clsVersion* Find(const VersionNumbers& version) const;
    void AddVersion(const VersionNumbers& version);
    void SaveVersionList();
    VersionNumbers LowestVersion() const;
    void AnnounceVersion(const QString& version);
    bool Serving() const;

    Startup& m_startup;
    SessionLink* m_link = nullptr;
    QList<clsFeature> m_features;
    QList<clsVersion> m_versions;
    /// A table that was read only in part must not replace its file.
    bool m_loaded = false;
    QString m_savedText;

    QString m_activeFeatureCode;
    QString m_activeVersion;
    /// The first version that our server named, which is its own, and the last.
    std::optional<clsVersion> m_peerVersion;
    std::optional<VersionNumbers> m_announcedVersion;
};

} // namespace game
