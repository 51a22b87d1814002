#include "platform/Files.h"
#include "tests/e2e/Desktop.h"
#include "tests/support/Testing.h"

#include <QRegularExpression>

namespace {

constexpr auto kPassword = "open sesame";
const Wanted kAttacker("card", ".* tapped #ff0000");

Wanted History(const QString& words)
{
    return {"richChat", ".*" + words + ".*"};
}

QProcess& FirstStart(Desktop& desk, const QString& name)
{
    QProcess& game = desk.Start("Tavrune", {"-name", name});
    desk.Click("frmLanguage/cmdOK");
    desk.See(History("244 cards"));
    return game;
}

void ChooseInMainMenu(Desktop& desk, const QString& item)
{
    desk.Click("cmdMain");
    desk.Choose({item});
}

/// Twelve copies of one card, so that every draw is known.
void BuildDeck(Desktop& desk)
{
    desk.Click("cmdDeckEditor");
    desk.Click("cmdNew");
    desk.See({"gridDecks/cell", "Untitled.*"});
    desk.Click("cmdSearch");
    desk.Fill("txtSearch", "russet");
    desk.Click("cmdList");
    for (const QString count : {"10", "2"}) {
        desk.RightClick({"gridCards/cell", "Russet Wolf"});
        desk.Choose({"mnuEditAdd", "mnuEditAddN" + count});
    }
    desk.See({"gridDeckCards/cell", "Russet Wolf"});
    desk.Click("cmdSave");
    desk.Click("cmdClose");
    desk.SeeNo("frmDataEnv");
}

/// Yields the port, which is the first free one from that asked for.
QString Serve(Desktop& desk)
{
    ChooseInMainMenu(desk, "mnuMainServe");
    desk.Fill("txtLocalIP", "127.0.0.1");
    desk.Fill("txtLocalPort", "21001");
    desk.Fill("txtPassword", kPassword);
    desk.Click("frmServer/cmdOK");
    const QString serving = R"(.*127\.0\.0\.1:(\d+).*)";
    return QRegularExpression(serving).match(desk.See({"txtStatus", serving}).Text).captured(1);
}

void Join(Desktop& desk, const QString& port)
{
    ChooseInMainMenu(desk, "mnuMainConnect");
    desk.Fill("txtServerName", "127.0.0.1");
    desk.Fill("txtServerPort", port);
    desk.Fill("txtPassword", kPassword);
    desk.Click("frmConnect/*/cmdOK");
}

void LoadDeck(Desktop& desk, const char* player, const QString& title)
{
    desk.RightClick(player);
    desk.Choose({"mnuPlayerLoadDeck"});
    desk.Click({"lstDecks/cell", title});
    desk.Click("cmdOkay");
}

void UseSavedGame(Desktop& desk, const QString& item)
{
    ChooseInMainMenu(desk, item);
    desk.Fill("fileNameEdit", "duel.sav");
    desk.Press("Return");
    desk.SeeNo("fileNameEdit");
}

} // namespace

TEST(Game, TwoNewcomersPlayThroughACrashAndASavedGame)
{
    Desktop ann;
    Desktop bob;
    const auto bothSee = [&](const Wanted& wanted) {
        ann.See(wanted);
        bob.See(wanted);
    };

    FirstStart(ann, "Ann");
    BuildDeck(ann);
    const QString port = Serve(ann);
    QProcess& bobsGame = FirstStart(bob, "Bob");
    Join(bob, port);
    bothSee({"Ann", "present"});
    bothSee({"Bob", "present"});

    LoadDeck(ann, "Ann", "Untitled.*");
    bothSee({"Ann/library", "12"});
    LoadDeck(bob, "Bob", "Flame & Foam");
    bothSee({"Bob/library", "60"});
    ann.See(History("Bob's Legality:\\s+Classic/T1: True\\s+Standard/T2: True\\s+Extended: True\\s+Block: True"));

    ann.DoubleClick("Ann/library");
    bob.DoubleClick("Bob/library");
    bothSee({"Ann/hand", "1"});
    bothSee({"Bob/hand", "1"});

    ann.Drag("Ann/hand", {300, -300});
    bob.See(History("Russet Wolf"));
    ann.Hover("card");
    ann.Press("F3");
    bothSee(kAttacker);
    bob.Click("Bob/minus");
    bothSee({"Bob/life", "19"});
    bob.Fill("txtChat1", "ouch; 1=1");
    bob.Press("Return");
    bothSee(History("Bob: ouch; 1=1"));

    bobsGame.kill();
    ann.See({"Bob", "disconnected"});
    bob.Start("Tavrune", {"-name", "Bob", "-connect", "127.0.0.1:" + port + ":" + kPassword});
    bothSee({"Bob", "present"});
    bob.See({"Bob/hand", "1"});
    bob.See({"Bob/life", "19"});
    bob.See(kAttacker);

    UseSavedGame(ann, "mnuMainSaveGame");
    bob.DoubleClick("Bob/library");
    bothSee({"Bob/library", "58"});
    UseSavedGame(ann, "mnuMainLoadGame");
    bothSee({"Bob/library", "59"});
    bothSee(kAttacker);

    ChooseInMainMenu(ann, "mnuMainExit");
    bob.SeeNo("Ann");
    for (const QString& file : {ann.SettingsPath(), bob.SettingsPath(), bob.File("ServerList.svl")})
        EXPECT_THAT(ReadTextFile(file).ValueOr("sesame"), testing::Not(HasText("sesame"))) << file;
}
