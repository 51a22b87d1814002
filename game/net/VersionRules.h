#pragma once

#include <QString>

namespace game {

/// What the session asks and tells about program versions.
class VersionRules {
public:
    virtual ~VersionRules() = default;

    /// Whether the text is a version at all.
    virtual bool IsVersion(const QString& text) const = 0;
    virtual bool IsBannedVersion(const QString& version) = 0;
    /// The version whose features are in force.
    virtual QString ActiveVersion() const = 0;

    /// Works out the version in force anew. `version` may be empty; with `setPeer` it is our server's word.
    virtual void SetClientVersions(const QString& version, bool setPeer) = 0;
    /// The connection to our server has ended.
    virtual void ForgetPeer() = 0;
};

} // namespace game
