#pragma once

#include "game/net/Ticks.h"

namespace game {

/// The handshake field by which each end says that it keeps the link alive as below. Older peers send keep-alives
/// only every few minutes, so a link to one is never given up for its silence.
inline constexpr char kKeepsAliveField[] = "KA";

/// Lets each end of a link notice that the other is gone without a word, though the system still holds the link
/// open: each end sends something at least every kKeepAliveEvery, and gives up a link silent for kSilenceLimit.
class Liveness {
public:
    static constexpr int kKeepAliveEvery = Ticks(std::chrono::seconds(20));
    static constexpr int kSilenceLimit = Ticks(std::chrono::seconds(60));

    /// A peer that does not keep alive is never watched.
    void Start(bool watched)
    {
        m_watched = watched;
        m_silentTicks = m_ticks = 0;
    }
    void Heard() { m_silentTicks = 0; }

    /// One tick of the housekeeping timer. True when a keep-alive is due.
    bool Tick()
    {
        if (!m_watched)
            return false;
        ++m_silentTicks;
        return ++m_ticks % kKeepAliveEvery == 0;
    }
    bool Dead() const { return m_watched && m_silentTicks > kSilenceLimit; }

private:
    bool m_watched = false;
    int m_silentTicks = 0;
    int m_ticks = 0;
};

} // namespace game
