#pragma once

#include <QString>

namespace chat {

struct IrcSession;

/// Registers and identifies the user's nick when the nickname service asks for it.
class NickServ {
public:
    explicit NickServ(IrcSession& session);

    void Hear(const QString& text);
    void Reset() { m_sent = {}; }

private:
    /// What has been sent for one nick. The service's help and error texts name both commands too, so answering every
    /// mention would never end.
    struct Sent {
        QString Nick;
        bool Register = false;
        bool Identify = false;
    };

    void Register();
    void Identify();
    void AskForPassword();

    IrcSession& m_session;
    Sent m_sent;
};

} // namespace chat
