/*
 * Plays the game through its real windows on virtual desktops, from the first start to a saved
 * game. The helpers stand for what a player does, such as serving or loading a deck. One test
 * measures the main window in its modes, one joins a server that has no screen, and one takes two
 * players through a crash and a reload. Later steps there count on the numbers left by earlier
 * ones, such as twelve cards in a library.
 */
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "tests/e2e/Desktop.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr auto kPassword = "open sesame";
const Wanted kAttacker("card", ".* tapped #ff0000");

Wanted History(const QString& words)
{
    // The words go into the pattern unescaped, so callers may write \s+, and they match anywhere
    // in the text, across line breaks too.
    return {"richChat", ".*" + words + ".*"};
}

// The language dialog comes up because a new desktop has no settings; on a later start this would
// wait for it in vain. The returned process stays valid while the desktop lives, since later
// launches add and remove entries behind it.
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
    // Ten and two make the twelve cards that the library shows once the deck is loaded.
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

/// The inside of a window and what the window manager puts around it.
struct Placement {
    QSize Client;
    QMargins Frame;

    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(Desktop& desk, const QString& window)
{
    const QString geometry = desk.Ask("xdotool", {"getwindowgeometry", "--shell", window});
    const auto value = [&](const QString& key) {
        return QRegularExpression(key + R"(=(\d+))").match(geometry).captured(1).toInt();
    };
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // hence the order 1, 3, 2, 4. A window without the property gives no match, and the missing
    // entries then turn into 0, which reads as no frame.
    const QString extents = desk.Ask("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    const QStringList sides = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents).capturedTexts();
    const auto side = [&](int index) { return sides.value(index).toInt(); };
    return {{value("WIDTH"), value("HEIGHT")}, {side(1), side(3), side(2), side(4)}};
}

std::string Describe(const Placement& placement)
{
    const QMargins& frame = placement.Frame;
    return QString("%1x%2 in a frame of %3, %4, %5, %6")
        .arg(placement.Client.width())
        .arg(placement.Client.height())
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.right())
        .arg(frame.bottom())
        .toStdString();
}

} // namespace

TEST(Game, EachWindowModeFitsTheScreenAndTheTrayIconBringsTheTableBack)
{
    Desktop desk;
    desk.StartTray();
    SettingsStore(desk.SettingsPath()).SetText("MinimizeToTray", "True");
    FirstStart(desk, "Ann");
    const QString window = desk.See("frmMain").Window;
    const QSize screen(1440, 900);
    // Windows leave the tray's strip free: 900 less 28 makes 1440 by 872.
    const QSize desktop = screen - QSize(0, Desktop::kTrayHeight);

    // Asks for the placement repeatedly until it fits, as the window manager moves windows in its
    // own time. When time runs out, the failure is noted with the last placement and the test goes
    // on with it.
    const auto placed = [&](const std::function<bool(const Placement&)>& fits) {
        Placement placement;
        const bool done = WaitUntil([&] { return fits(placement = PlacementOf(desk, window)); });
        EXPECT_TRUE(done) << Describe(placement);
        return placement;
    };
    const auto framed = [](const Placement& placement) { return placement.Frame.top() > 0; };
    const auto outside = [](const Placement& placement) { return placement.Client.grownBy(placement.Frame); };

    placed([&](const Placement& placement) { return placement == Placement{screen, {}}; });
    ChooseInMainMenu(desk, "mnuMainFullscreenTitlebar");
    desk.See({"frmMain", "Tavrune - .* - Version .*"});
    placed([&](const Placement& placement) { return framed(placement) && outside(placement) == desktop; });
    ChooseInMainMenu(desk, "mnuMainFullscreenStartbar");
    desk.See({"frmMain", ""});
    placed([&](const Placement& placement) { return placement == Placement{desktop, {}}; });
    ChooseInMainMenu(desk, "mnuMainWindowed");
    const Placement windowed = placed(
        [&](const Placement& placement) { return framed(placement) && outside(placement).width() < screen.width(); });

    ChooseInMainMenu(desk, "mnuMainMinimize");
    desk.SeeNo("frmMain");
    // Of the program's windows only the icon's is left on the screen.
    QString icon;
    ASSERT_TRUE(WaitUntil([&] {
        // xdotool prints one number a line, so a line break means that a second window still
        // shows.
        icon = desk.Ask("xdotool", {"search", "--onlyvisible", "--class", "Tavrune"});
        return !icon.isEmpty() && !icon.contains('\n');
    }));
    desk.Ask("xdotool", {"mousemove", "--window", icon, "8", "8", "click", "--repeat", "2", "--delay", "1", "1"});
    desk.See({"frmMain", "Tavrune - .* - Version .*"});
    placed([&](const Placement& placement) { return placement == windowed; });
    EXPECT_TRUE(WaitUntil([&] {
        return desk.Ask("xdotool", {"search", "--onlyvisible", "--class", "Tavrune"}) == window;
    }));

    ChooseInMainMenu(desk, "mnuMainFullscreen");
    placed([&](const Placement& placement) { return placement == Placement{screen, {}}; });
}

TEST(Game, WhoJoinsAServerWithoutAScreenGetsTheTableOfHisOwnScreen)
{
    Desktop ann;
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, home.path());
    // As a server is started where there is no screen, which offers one of 800 by 800 pixels.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Runs apart from the desktop and with a settings folder of its own, so Ann's first start
    // still asks for a language. The desktop does not know of this process, so the test ends it
    // itself.
    QProcess server;
    server.setProcessEnvironment(environment);
    server.start(ann.File("Tavrune"), {"-SERVE", kPassword, "-STARTPORT", "21301", "-MIN", "-SPECTATE"});
    QString port;
    ASSERT_TRUE(WaitUntil([&] {
        const QStringList infos = QDir(ann.File({})).entryList({"Server*.svi"});
        // Server21301.svi loses 6 characters in front and 4 at the end, which leaves 21301.
        port = infos.isEmpty() ? QString() : infos.first().mid(6).chopped(4);
        return !port.isEmpty();
    }));

    ann.Start("Tavrune", {"-name", "Ann", "-connect", "127.0.0.1:" + port + ":" + kPassword});
    ann.Click("frmLanguage/cmdOK");
    ann.See({"Ann", "present"});
    ann.See({"txtStatus", "Tavrune - 1440x900 - .*"});
    server.kill();
    server.waitForFinished();
}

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
    // Hover waits until Ann's window is active, so the key that follows reaches it.
    ann.Hover("card");
    ann.Press("F3");
    bothSee(kAttacker);
    bob.Click("Bob/minus");
    bothSee({"Bob/life", "19"});
    // The text holds ; and =, which part the fields of a record on the wire, and must arrive as
    // typed.
    bob.Fill("txtChat1", "ouch; 1=1");
    bob.Press("Return");
    bothSee(History("Bob: ouch; 1=1"));

    // A killed program sends no farewell. The server keeps the seat, and Bob, coming back under
    // the same name, finds his hand of 1, his life of 19 and the attacker again.
    bobsGame.kill();
    ann.See({"Bob", "disconnected"});
    bob.Start("Tavrune", {"-name", "Bob", "-connect", "127.0.0.1:" + port + ":" + kPassword});
    bothSee({"Bob", "present"});
    bob.See({"Bob/hand", "1"});
    bob.See({"Bob/life", "19"});
    bob.See(kAttacker);

    UseSavedGame(ann, "mnuMainSaveGame");
    // The save holds 59 cards in Bob's library, 60 less the one drawn. Another draw makes 58,
    // which both must see before the load, or the return to 59 would prove nothing.
    bob.DoubleClick("Bob/library");
    bothSee({"Bob/library", "58"});
    UseSavedGame(ann, "mnuMainLoadGame");
    bothSee({"Bob/library", "59"});
    bothSee(kAttacker);

    ChooseInMainMenu(ann, "mnuMainExit");
    bob.SeeNo("Ann");
    // An unreadable file yields the very word searched for, so a file that is missing fails the
    // check too.
    for (const QString& file : {ann.SettingsPath(), bob.SettingsPath(), bob.File("ServerList.svl")})
        EXPECT_THAT(ReadTextFile(file).ValueOr("sesame"), testing::Not(HasText("sesame"))) << file;
}
