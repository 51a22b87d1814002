#pragma once

#include "chat/irc/protocol/ParsedLine.h"

#include <QString>

namespace chat {

struct IrcSession;

/// Registers and identifies the user's nick when the nickname service asks for it. Anyone may take the nick NickServ
/// where the network has no such service, so the password goes only once the server has shown that nick to be one.
class NickServ {
public:
    explicit NickServ(IrcSession& session);

    void Hear(const QString& text);
    /// Takes the server's answer to our question of who NickServ is. False for any other line.
    bool HearWhois(const ParsedLine& line);
    void Reset();

private:
    /// What has been answered for one nick. The service's help and error texts name both commands too, so answering
    /// every mention would never end.
    struct Sent {
        QString Nick;
        bool Register = false;
        bool Identify = false;
        /// A password has gone to the service, which may now refuse it.
        bool Delivered = false;
    };
    /// What waits for the server to show who NickServ is.
    struct Wanted {
        bool Register = false;
        bool Identify = false;
    };

    void Want(bool Wanted::*request);
    void Deliver();
    void Refuse();
    void AskForPassword();

    IrcSession& m_session;
    Sent m_sent;
    Wanted m_wanted;
    bool m_asking = false;
    bool m_isService = false;
    bool m_warned = false;
};

} // namespace chat
