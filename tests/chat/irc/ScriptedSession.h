#pragma once

#include "tests/support/Testing.h"
#include "tests/support/chat/TestChatter.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace chat {

/// The user "me", connected to a server that the test plays: for lines that no real server sends on request.
class ScriptedSession : public testing::Test, public TestChatter {
protected:
    ScriptedSession()
        : TestChatter("me")
    {
        // The server here counts nothing; pacing is tried on its own and against real servers.
        Session.Connection.SetFloodRule(FloodRule::Uncounted());
        EXPECT_TRUE(Server.listen(QHostAddress::LocalHost));
    }

    /// Takes the next connection, and yields the lines with which the client registers.
    QStringList AcceptClient()
    {
        if (!WaitUntil([this] { return Server.hasPendingConnections() && Client.IsConnected(); }))
            throw std::runtime_error("The client did not connect");
        Socket = Server.nextPendingConnection();
        return Sent();
    }

    void Welcome()
    {
        StartConnecting(Server.serverPort());
        AcceptClient();
        Hear(":irc.x 001 me :Welcome to the network me!orlisk@own.invalid");
    }

    /// Puts "me", as an operator, into a channel with the others.
    ChannelConversation& Enter(const QString& channel, const QString& others = "@op +voice bob")
    {
        Hear(":me!orlisk@own.invalid JOIN :" + channel);
        Hear(":irc.x 353 me = " + channel + " :@me " + others);
        Hear(":irc.x 366 me " + channel + " :End of /NAMES list");
        Sent();
        return Session.Windows.Channel(channel);
    }

    /// "|" stands for the CTCP delimiter, here and in what `Sent` yields.
    void Hear(QString line) { Client.ChatExecute((line.replace(u'|', kCtcpDelimiter) + "\r\n").toUtf8()); }

    /// Everything that the client has sent since the last call. A marker behind it shows that nothing is to come.
    QStringList Sent()
    {
        // Behind every line that waits, whichever lane it took.
        EXPECT_TRUE(WaitUntil([this] { return Session.Connection.AllSent(); }));
        Session.SendData("MARK");
        QByteArray bytes;
        EXPECT_TRUE(WaitUntil([&] { return (bytes += Socket->readAll()).endsWith("MARK\r\n"); }));
        return QString::fromUtf8(bytes.chopped(6)).replace(kCtcpDelimiter, u'|').split("\r\n", Qt::SkipEmptyParts);
    }

    QString LastLine(const QString& name) const { return Lines(name).isEmpty() ? QString() : Lines(name).last(); }

    QTcpServer Server;
    QTcpSocket* Socket = nullptr;
};

inline ServerPtr ListServer(modGlobals& globals, const QString& host, const QString& port, const QString& password = {},
                            const QString& adminPassword = {})
{
    auto server = std::make_shared<clsServer>();
    server->IpAddress = host;
    server->Port = port;
    server->Password = password;
    server->AdminPassword = adminPassword;
    server->PServer = password.isEmpty();
    server->Advertise = true;
    server->RPCount = 2;
    server->RSCount = 1;
    globals.GameServers.Select(globals.GameServers.Place(server));
    return server;
}

} // namespace chat
