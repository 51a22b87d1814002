#pragma once

#include "chat/irc/protocol/ParsedLine.h"

#include <QString>

#include <deque>

namespace chat {

struct IrcSession;

/// Registers and identifies the user's nick when the nickname service asks for it. Anyone may take the nick NickServ
/// where the network has no such service, so the password goes only once the server has shown that nick to be one.
class NickServ {
public:
    explicit NickServ(IrcSession& session);

    void Hear(const QString& text);
    /// Takes the server's answer to our question of who NickServ is. False for any other line, and for the answer to
    /// the user's own question, which is shown.
    bool HearWhois(const ParsedLine& line);
    /// A line has gone to the server: the server answers each question of who NickServ is in turn.
    void Wrote(const QString& line);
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
    void Ask();
    void Judge(const ParsedLine& line);
    void Deliver();
    void Refuse();
    void AskForPassword();
    void Store(const QString& text);

    IrcSession& m_session;
    Sent m_sent;
    Wanted m_wanted;
    /// Our question waits to go.
    bool m_queued = false;
    /// For each question of who NickServ is that has gone and whose answer has not ended, in order, whether it is
    /// ours or the user's.
    std::deque<bool> m_answers;
    bool m_isService = false;
    bool m_warned = false;
    /// A password that the user has typed since the last one was refused.
    QString m_typed;
    /// The typed password that has gone to the service, to be kept once the service takes it.
    QString m_proving;
};

} // namespace chat
