/*
 * Puts two chat programs, Ada's and Bob's, into one channel of a real IRC server, with a scripted
 * game server that Ada administers. Begin connects both to the network, logs Ada in to the game
 * server and waits until her panel shows its players and her channel shows Bob. The tests then let
 * one user act on the server and look for the effect elsewhere: in Bob's panel and stored
 * passwords, at a witness in another channel, or in the commands the game server received.
 */
#include "tests/chat/servers/ScriptedServer.h"
#include "tests/support/IrcServers.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QTreeView>

using namespace std::chrono_literals;

namespace chat {
namespace {

/// Two chat programs in one channel of a real IRC server.
struct Exchange : testing::Test {
    NgIrcd network;
    TestOrlisk ada{"Ada"};
    TestOrlisk bob{"Bob"};
    ScriptedServer game{ada.Globals->Proofs};

    void Begin(const QString& gamePassword)
    {
        for (TestOrlisk* user : {&ada, &bob}) {
            user->Window.Directory().AttemptLimit = 1min;
            user->EnterChat(network.Port());
        }
        ada.Manage("127.0.0.1", game.Port(), "secret", gamePassword);
        ASSERT_TRUE(game.Receives("SHOWBANLIST"));
        for (const char* line : {"Players:", "Cy \t#10.0.0.1", "Spectators:", "Ada\t# 10.0.0.2"})
            game.Say(line);
        // A row reads players, spectators, state: Cy is the one player and Ada the one spectator,
        // hence 1 1.
        ASSERT_TRUE(ada.Shows({"1 1 Connected"}));
        ASSERT_TRUE(WaitUntil([&] { return ada.Channel().ChatParticipants.Find("Bob") != nullptr; }));
    }

    void OfferToBob(ServerOffer::Kind kind)
    {
        ClickRow(Find<QTreeView>(ada.Window, "lvServers"), 0);
        ASSERT_TRUE(ada.Globals->GameServers.Selected());
        ada.Window.Client().Offer().Make(kind, *ada.Globals->GameServers.Selected(), ada.Channel(), "Bob");
    }
};

TEST_F(Exchange, APublicServerIsAdvertisedAndReachesTheOthersPanel)
{
    IrcPeer witness(network, "Witness");
    witness.Send("JOIN #TAVRUNE");
    Begin({});
    ada.Choose("mnuServerAdvertiseNOW");
    EXPECT_TRUE(witness.Receives(QString::number(game.Port())));

    bob.Choose("mnuServersGetPublic");
    EXPECT_TRUE(bob.Shows({"1 0 Public Server:"}));
    EXPECT_TRUE(Find<QTreeView>(bob.Window, "lvServers").isVisible());
}

TEST_F(Exchange, AnInvitationBringsTheGamePasswordAndAnOfferTheLogin)
{
    Begin("open");
    OfferToBob(ServerOffer::Kind::Invite);
    bob.Answer("is Inviting you", QMessageBox::Yes);
    ASSERT_TRUE(bob.Shows({"1 0 Public Server:"}));
    EXPECT_EQ(bob.Globals->GameServers.At(0)->Password, "open");
    EXPECT_EQ(bob.Globals->GameServers.At(0)->AdminPassword, "");

    // Ada's own login sent the same ADMIN record, so it has to be forgotten for the one looked for
    // below to be Bob's.
    game.Commands.clear();
    OfferToBob(ServerOffer::Kind::Admin);
    bob.Answer("Admin access", QMessageBox::Yes);
    EXPECT_TRUE(game.Receives("ADMIN", MD5String(u"secret")));
    EXPECT_TRUE(bob.Shows({"0 0 Connected"}));
}

} // namespace
} // namespace chat
