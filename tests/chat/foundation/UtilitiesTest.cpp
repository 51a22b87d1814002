/*
 * Tests the helpers beneath the chat windows one by one, from log files and window places to
 * script lines and the two server tables. Several tests run a table of inputs and expected results
 * through a loop. They share no objects, but the time zone belongs to the process, so the test
 * that sets it puts it back.
 */
#include "chat/foundation/Utilities.h"

#include "chat/foundation/ChatLog.h"
#include "chat/foundation/modScripting.h"
#include "chat/foundation/ui/Forms.h"
#include "common/RotatingLog.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestGlobals.h"

#include <QScreen>
#include <QWidget>

#include <ctime>

using namespace testing;

namespace chat {
namespace {

TEST(ChatLog, IsNamedAfterItsWindowAndStaysInTheFolder)
{
    TestGlobals globals;
    // The channel sign goes, slashes and colons become dashes, blanks and bars underscores. With
    // no separator left, "..\x:y|" makes a single file name.
    const std::tuple<LogKind, QString, QString> cases[] = {
        {LogKind::Channel, "#a/b c", "CH_a-b_c.log"},
        {LogKind::Private, "..\\x:y|", "PM_..-x-y_.log"},
        {LogKind::Status, "SERVERMESSAGES", "SV_SERVERMESSAGES.log"},
    };
    for (const auto& [kind, name, file] : cases) {
        ChatLog(globals->Folder, globals->Settings, kind, name).WriteChatLog("hello");
        EXPECT_THAT(ReadTextFile(globals.Files.File(file)).ValueOr({}), HasText("\thello\r\n")) << file;
    }
}

TEST(ChatLog, FollowsTheSettings)
{
    TestGlobals globals;
    const auto linesAfterOneMore = [&] {
        ChatLog(globals->Folder, globals->Settings, LogKind::Channel, "#X").WriteChatLog("line");
        return ReadLines(globals.Files.File("CH_X.log")).ValueOr({}).size();
    };
    globals->Settings.WriteLog = false;
    EXPECT_EQ(linesAfterOneMore(), 0);
    globals->Settings.WriteLog = true;
    EXPECT_EQ(linesAfterOneMore(), 1);
    EXPECT_EQ(linesAfterOneMore(), 2);
    // Without this setting a new log starts the file over, so two lines become one.
    globals->Settings.UseAdvancedLog = false;
    EXPECT_EQ(linesAfterOneMore(), 1);
}

TEST(Utilities, AWindowComesBackWhereItWasButAlwaysWhollyOnTheScreen)
{
    TestGlobals globals;
    QWidget window;
    window.setWindowTitle("Somewhere");
    const QRect screen = window.screen()->availableGeometry();
    const QString beyond = QString::number((screen.width() + 10) * 15);

    // Left, top, width and height in twips, 15 to the pixel: the first is 400 by 300 at 100, 200.
    // The last two are no place, so the window stays as it was.
    const struct {
        QString Stored;
        /// None for a place that must move in or a size that must shrink.
        std::optional<QRect> Exactly;
        bool IsNoPlace = false;
    } cases[] = {
        {"1500,3000,6000,4500", QRect(100, 200, 400, 300)},
        {beyond + ",-30,6000,4500", {}},
        {"1500,3000,60000,60000", {}},
        {"1500,3000,-15,-1", {}},
        {"1,2,3", {}, true},
        {"a,b,c,d", {}, true},
    };
    for (const auto& [stored, exactly, isNoPlace] : cases) {
        const QRect before(window.pos(), window.size());
        globals->ChatKey().SetRegValue("Somewhere_Position", stored);
        RestoreFormPosition(window, *globals);
        const QRect after(window.pos(), window.size());
        if (isNoPlace) {
            EXPECT_EQ(after, before) << stored;
        } else if (exactly) {
            EXPECT_EQ(after, *exactly) << stored;
        }
        // With room for the frame, which the window manager adds.
        EXPECT_TRUE(screen.contains(after.adjusted(0, 0, 16, 40))) << stored;
        EXPECT_GE(after.width(), 400) << stored;
    }

    // Saved before maximizing, so the first restore gives the plain place and the second, after
    // another save, the maximized state.
    SaveFormPosition(window, *globals);
    const QRect saved(window.pos(), window.size());
    window.setWindowState(Qt::WindowMaximized);
    QWidget again;
    again.setWindowTitle("Somewhere");
    RestoreFormPosition(again, *globals);
    EXPECT_EQ(QRect(again.pos(), again.size()), saved);
    SaveFormPosition(window, *globals);
    RestoreFormPosition(again, *globals);
    EXPECT_TRUE(again.isMaximized());
}

// In a zone with daylight saving one of the two dates lies on the other side of it, and still takes today's offset.
TEST(Utilities, UnixTimeTakesTheOffsetInForceNowForEveryMoment)
{
    const QByteArray zone = qgetenv("TZ");
    // Standard time is 10 hours ahead and daylight time 11, so the offset depends on the day of
    // the run. January falls in daylight time and July in standard time.
    qputenv("TZ", "AEST-10AEDT,M10.1.0,M4.1.0/3");
    tzset();
    const int bias = GetTimeZoneBias();
    EXPECT_TRUE(bias == 10 * 3600 || bias == 11 * 3600) << bias;
    for (const QDate date : {QDate(2020, 1, 15), QDate(2020, 7, 15)}) {
        const QDateTime utc(date, QTime(12, 0), Qt::UTC);
        const QDateTime shifted = utc.addSecs(bias);
        const QDateTime local(shifted.date(), shifted.time());
        EXPECT_EQ(UnixToDate(utc.toSecsSinceEpoch()), GeneralDateText(local));
        EXPECT_EQ(DateToUnix(local), utc.toSecsSinceEpoch());
    }
    qputenv("TZ", zone);
    // An unset variable reads as null, and writing that back would leave it set but empty.
    if (zone.isNull())
        qunsetenv("TZ");
    tzset();
}

TEST(Utilities, PasswordsAreMaskedButHelpIsNot)
{
    // After identify or GHOST the last word is hidden, the nickname not. The user's own password,
    // s3cret, is hidden even in the midst of other words. The help text and the mere mention of a
    // password pass unchanged.
    const std::pair<QString, QString> cases[] = {
        {"identify other", "identify ********"},
        {"GHOST bob other", "GHOST bob ********"},
        {"bob is now registered to a@b.c, with the password other.",
         "bob is now registered to a@b.c, with the password ********"},
        {"whatever s3cret it is", "whatever ******** it is"},
        {"Please type /msg NickServ IDENTIFY <password>", "Please type /msg NickServ IDENTIFY <password>"},
        {"Your password is incorrect", "Your password is incorrect"},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(MaskNickServPassword(message, "s3cret"), shown);
}

TEST(Utilities, ALanguageMessageHasItsClientBeforeItsArguments)
{
    LanguageTable texts;
    texts.Load({{{"9120", "<A1><T>left"}}}, 1);
    // <A1> becomes the first argument after the client and <T> a tab. A further colon belongs to
    // the argument. Without arguments <A1> stays; an unknown number gives an empty text, and a
    // word in its place no message at all.
    EXPECT_EQ(ResolveLangMessage(texts, "9120:<CLI>:Bob"), "Bob\tleft");
    EXPECT_EQ(ResolveLangMessage(texts, "9120:<CLI>:Tap: go"), "Tap: go\tleft");
    EXPECT_EQ(ResolveLangMessage(texts, "9120"), "<A1>\tleft");
    EXPECT_EQ(ResolveLangMessage(texts, "9999:0"), "");
    EXPECT_EQ(ResolveLangMessage(texts, "text:0"), std::nullopt);
}

TEST(Scripting, ALineIsCutIntoActionsUpToItsTag)
{
    // Bars cut the line until the tag, whose rest, "a|b", stays whole. The four pieces before it
    // yield DES and a single SHOW.
    const clsScriptLine line = ParseScriptLine("!DES>my menu|!show>x|>|!SHOW>y|<TAG>a|b");
    EXPECT_EQ(line.kelmFunction, "DES");
    EXPECT_EQ(line.Actions(line.actUbound()), "|<TAG>a|b");
    EXPECT_THAT(ExecuteScript({line}), ElementsAre("DES", "SHOW"));
}

TEST(ServerRecord, HoldsAFullTableAndFindsByNameBeforeNumber)
{
    clsServer server;
    for (const char* name : {"a", "b", "c", "1", "b", "f"})
        EXPECT_NE(server.Addplayer({name}), 0);
    EXPECT_EQ(server.Addplayer({"seventh"}), 0);
    // One more than there are seats; the last is turned away.
    for (int seat = 0; seat <= kSpectatorSeats; ++seat)
        server.AddSpectator({"watcher"});
    EXPECT_EQ(server.SpectatorCount(), 16);

    // A player named 1 comes before the one in seat 1. No one is named 3, so that means the third
    // seat, c.
    EXPECT_EQ(server.GetPlayer("1")->Name, "1");
    EXPECT_EQ(server.GetPlayer("3")->Name, "c");
    EXPECT_FALSE(server.GetPlayer("A") || server.GetPlayer("7"));
    // Both players named b go: six less two.
    server.Removeplayer("b");
    EXPECT_EQ(server.PlayerCount(), 4);
}

TEST(GameServerList, AServerIsListedOnceEvenBehindAnEmptySlot)
{
    const auto server = [](const QString& host) {
        auto record = std::make_shared<clsServer>();
        record->IpAddress = host;
        return record;
    };
    GameServerList servers;
    servers.Place(server("first"));
    servers.Place(server("second"));
    servers.Select(0);
    servers.Remove(0);

    // Slot 0 is empty now, but the search goes on past it and finds the host in slot 1, whatever
    // its case. The next new server then fills slot 0, without taking over the selection that
    // ended with the first.
    EXPECT_EQ(servers.Place(server("SECOND")), 1);
    EXPECT_EQ(servers.Place(server("third")), 0);
    EXPECT_EQ(servers.Selected(), nullptr);
}

} // namespace
} // namespace chat
