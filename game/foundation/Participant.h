#pragma once

#include <QString>

namespace game {

/// What players and spectators have in common.
class Participant {
public:
    /// The participant's own play area, in twips.
    int Width = 0;
    int Height = 0;
    /// The server socket of this seat: 0 when it has none on this copy, -1 once its connection is lost.
    int tcpClient = 0;
    QString IpAddress;
    QString CVersion;
    QString Name;
    bool Male = false;
    QString ID;
    int Color = 0; // 0x00BBGGRR

    void Init(int index, int width, int height)
    {
        m_index = index;
        Width = width;
        Height = height;
    }

    int GetIndex() const { return m_index; }

private:
    int m_index = 0;
};

} // namespace game
