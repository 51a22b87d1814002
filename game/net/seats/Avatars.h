#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

namespace game {

class clsPlayer;

/// Whether an IMAGE record carries an avatar rather than a card.
bool IsAvatar(const Record& record);

/// The players' pictures: ours goes to the others, and theirs are kept in the folder Avatars under their names.
class Avatars {
public:
    /// Those received most recently; ours stays besides.
    static constexpr int kKeptAvatars = 200;

    explicit Avatars(const SessionContext& context);

    /// Puts our picture on our seat, here and on the other tables.
    void ShowOwnAvatar();
    /// Everybody else's to a client that has just got the table.
    void SendAllAvatars(int socket);

    Result Forward(int socket, const Record& record);
    Result Receive(const Record& record);

private:
    bool AreExchanged() const;
    QString PathOf(const clsPlayer& player) const;
    Result Store(const QString& path, const QByteArray& bytes) const;
    void ForgetOldestAvatars() const;
    /// Nothing when the player has no picture.
    std::optional<Record> AvatarRecord(const clsPlayer& player) const;

    const SessionContext m_context;
    Startup& m_startup;
};

} // namespace game
