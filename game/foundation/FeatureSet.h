#pragma once

#include <QSet>

namespace game {

/// The protocol features that the program itself tests, by their number in the feature table.
namespace Feature {
inline constexpr int kBanned = 0;
inline constexpr int kPronouns = 1;
inline constexpr int kServerVersion = 2;
inline constexpr int kAdministration = 3;
inline constexpr int kLanguageMessages = 4;
inline constexpr int kTargetPlayer = 5;
inline constexpr int kAvatars = 6;
inline constexpr int kAnotherTurn = 7;
inline constexpr int kDoesNotUntap = 8;
inline constexpr int kSetPassword = 9;
inline constexpr int kFlipCards = 10;
} // namespace Feature

/// The protocol features in force. All start off.
class FeatureSet {
public:
    bool operator[](int feature) const { return m_on.contains(feature); }

    void Set(int feature, bool on)
    {
        if (on)
            m_on.insert(feature);
        else
            m_on.remove(feature);
    }

private:
    QSet<int> m_on;
};

} // namespace game
