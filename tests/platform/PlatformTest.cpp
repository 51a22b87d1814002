/*
 * Tests the platform layer on real files, local sockets and a process that is killed, from text
 * encoding and number reading to paths, settings and downloads. Many tests walk a table of cases
 * and add the case to the failure message. In the password tests several SettingsStore objects
 * share one file, as running programs would. The order of their SetPassword(), Sync() and key
 * changes is the very thing tested there, so it must be kept when editing.
 */
#include "platform/Ansi.h"
#include "platform/Download.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Sockets.h"
#include "platform/TextFields.h"
#include "tests/support/KillWhileSaving.h"
#include "tests/support/Testing.h"

#include <QNetworkInterface>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using testing::Not;

TEST(Ansi, EveryByteSurvivesAndOtherCharactersBecomeQuestionMarks)
{
    QByteArray bytes;
    // Covers all 256 values, including those to which Windows-1252 assigns no character, such as
    // 0x81.
    for (int code = 0; code < 256; ++code)
        bytes.append(static_cast<char>(code));
    EXPECT_EQ(ToAnsi(FromAnsi(bytes)), bytes);
    // The euro sign is 0x80 in Windows-1252 and é is 0xE9; the last character has no place there
    // and turns into a question mark.
    EXPECT_EQ(ToAnsi(u"€é語"), "\x80\xE9?");
}

TEST(Numbers, LeadingAndWholeReadingsDiffer)
{
    // The leading reading takes the number a text starts with, gives 0 if there is none and stops
    // at INT_MAX. The 16-bit reading wants the whole text to be a number within range, so "12abc"
    // and "40000" give nothing. Both round halves to the even neighbour: 2.5 becomes 2 and -3.5
    // becomes -4.
    const struct {
        QString Text;
        int Leading;
        std::optional<int> Int16;
    } cases[] = {
        {" 12 ", 12, 12}, {"12abc", 12, {}}, {"", 0, {}},    {"True", 0, {}},      {"-3.5", -4, -4},
        {"2.5", 2, 2},    {"-", 0, {}},      {"nan", 0, {}}, {"40000", 40000, {}}, {"99999999999", INT_MAX, {}}};
    for (const auto& each : cases) {
        EXPECT_EQ(LeadingInteger(each.Text), each.Leading) << each.Text;
        EXPECT_EQ(ParseInt16(each.Text), each.Int16) << each.Text;
    }
}

TEST(Paths, StoredPathsAreFoundInAnyCase)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteLines(folder.filePath("Images/Set/a.txt"), {"é", ""}));
    // Folders that exist take their spelling from the disk; the file does not exist yet, so it
    // keeps the name asked for.
    EXPECT_EQ(ResolvePath(folder.path(), "images\\SET\\New.jpg"), folder.filePath("Images/Set/New.jpg"));
    // é is stored as the single byte 0xE9, and each line, even the empty one, ends with CR LF.
    EXPECT_EQ(*ReadFile(folder.path() + "\\IMAGES\\set\\A.TXT"), "\xE9\r\n\r\n");
    EXPECT_EQ(*ReadLines(folder.filePath("Images/Set/a.txt")), QStringList({"é", ""}));
}

TEST(Files, LinesLoseTheirBreaksAndOnlyTheLastBreakEndsNothing)
{
    // A break ends a line and does not open another, so "\n" is one empty line and "" is none. CR,
    // LF and CR LF all count as one break, but in "a\r\r\n" just the last CR belongs to the break
    // and the first stays in the text.
    const struct {
        QString Text;
        QStringList Lines;
    } cases[] = {
        {"", {}},     {"\n", {""}},         {"a", {"a"}},       {"a\r\nb\n", {"a", "b"}},
        {"\r", {""}}, {"a\r\r\n", {"a\r"}}, {"\n\n", {"", ""}}, {"a\n\r\nb\r", {"a", "", "b"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(SplitLines(each.Text), each.Lines) << each.Text;
        // The variant that returns views must cut at the same places as the one that copies.
        EXPECT_EQ(SplitLineViews(each.Text), QList<QStringView>(each.Lines.begin(), each.Lines.end())) << each.Text;
    }
}

TEST(Files, OnlyTheLeadingFieldsAreCut)
{
    // The empty field between the two tabs counts, and the rest after the third field is dropped,
    // not joined to it.
    const LeadingFields<3> fields(u"a\t\tc\td", u'\t');
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(QStringList({fields[0].toString(), fields[1].toString(), fields[2].toString()}),
              QStringList({"a", "", "c"}));

    const LeadingFields<3> few(u"a\t", u'\t');
    EXPECT_EQ(few.Count(), 2);
    // Field 1 exists but is empty, while field 2 is past the end and null, so a caller can tell
    // the two apart.
    EXPECT_TRUE(few.Value(1).isEmpty() && few.Value(2).isNull());
}

TEST(Sockets, OwnAddressesAreKnownInEveryFormThatSocketsReport)
{
    // Covers the whole loopback range, an IPv4 address mapped into IPv6 and a leading blank.
    QStringList own = {"127.0.0.1", "127.0.0.2", "::1", "::ffff:127.0.0.1", " 127.0.0.1"};
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        own << address.toString() << AddressText(address);
    for (const QString& address : own)
        EXPECT_TRUE(IsOwnAddress(address)) << address.toStdString();
    // These addresses come from ranges reserved for documentation, so no test machine should own
    // them. The others are no complete address at all.
    for (const char* address : {"192.0.2.9", "::ffff:192.0.2.9", "2001:db8::1", "Bob", "", "127.0.0."})
        EXPECT_FALSE(IsOwnAddress(address)) << address;
}

TEST(Paths, NamesFromOutsideStayInTheirFolder)
{
    const QTemporaryDir folder;
    // Each name must be refused as a plain file name, and the two functions that clean a name must
    // still turn it into a path inside the folder, even for ".." and the empty text.
    for (const QString hostile : {"../x", "..\\..\\x", "/etc/passwd", "C:\\x", "a/../../x", "..", ""}) {
        EXPECT_FALSE(IsPlainFileName(hostile)) << hostile;
        EXPECT_TRUE(IsInsideFolder(folder.filePath(SafeFileName(hostile)), folder.path())) << hostile;
        EXPECT_TRUE(IsInsideFolder(folder.path() + "/" + ConfinedRelativePath(hostile) + "/y", folder.path()));
    }
    // By its text "link/new" lies in the folder, but the link leads to the root, so the links have
    // to be resolved before comparing.
    ASSERT_TRUE(QFile::link("/", folder.filePath("link")));
    EXPECT_FALSE(IsInsideFolder(folder.filePath("link/new"), folder.path()));
    EXPECT_FALSE(IsInsideFolder(folder.filePath("../new"), folder.path()));
    // The neighbour's path starts with the same characters, so comparing prefixes without the
    // separator would accept it.
    EXPECT_FALSE(IsInsideFolder(folder.path() + "2/new", folder.path()));
}

TEST(Files, AKilledWriterLeavesTheOldFileOrTheNew)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("game.sav");
    // Both the length and the filling byte depend on the number, so a file cut short or mixed from
    // two saves matches neither.
    const auto version = [](int number) { return QByteArray(500'000 + number, static_cast<char>(number)); };

    for (unsigned seed = 0; seed < 25; ++seed) {
        const int saved = KillWhileSaving(seed, [&](int number) { return bool(WriteFile(path, version(number))); });
        const QByteArray found = ReadFile(path).ValueOr({});
        // The kill may fall after the new file is in place but before its save is counted, so the
        // next number is right as well.
        ASSERT_TRUE(found == version(saved) || found == version(saved + 1)) << seed << ": " << found.size() << " bytes";
    }
}

TEST(Settings, AbsentIsNotEmptyAndBadValuesAreZero)
{
    const QTemporaryDir folder;
    // QSettings reads an unquoted comma as a list; Text() must join it again to "1,2".
    ASSERT_TRUE(WriteLines(folder.filePath("s.conf"), {"[Settings]", "Empty=", "Position=1,2", "Flag=maybe"}));
    const SettingsStore settings(folder.filePath("s.conf"));
    EXPECT_EQ(settings.Text("Absent", "x"), "x");
    // The fallback is for absent keys alone. A key that is present but empty or unreadable gives
    // "", false or 0, whatever the fallback says.
    EXPECT_EQ(settings.Text("Empty", "x"), "");
    EXPECT_EQ(settings.Text("Position"), "1,2");
    EXPECT_TRUE(settings.Boolean("Absent", true));
    EXPECT_FALSE(settings.Boolean("Flag", true));
    EXPECT_EQ(settings.Integer("Empty", 4), 0);
}

TEST(Settings, PasswordsAreStoredProtectedAndClearOnesStillRead)
{
    const QTemporaryDir folder;
    SettingsStore settings(folder.filePath("s.conf"));
    settings.SetPassword("Password", "sésame");
    settings.SetText("ServerPass", "clear");
    // Writes the file out, because the checks below read it directly and through a second store.
    settings.Sync();

    // "same" is the part of "sésame" without the accent, so the search works in whatever encoding
    // the file has.
    EXPECT_THAT(*ReadTextFile(folder.filePath("s.conf")), Not(HasText("same")));
    EXPECT_EQ(SettingsStore(folder.filePath("s.conf")).Password("Password"), "sésame");
    EXPECT_EQ(settings.Password("ServerPass"), "clear");
    EXPECT_FALSE(QFile::permissions(folder.filePath("Tavrune.key")) & (QFile::ReadGroup | QFile::ReadOther));
    // A vault with another key must return an empty text, not garbage.
    EXPECT_EQ(PasswordVault(folder.filePath("other.key")).Reveal(settings.Text("Password")), "");
}

TEST(Settings, NoPasswordIsLostWhateverHappensToTheKeyFileWhileBothProgramsRun)
{
    // Each case harms the key file in its own way while two stores are open and have already saved
    // passwords with the old key.
    const struct {
        const char* Name;
        std::function<void(const QString& key, const QString& other)> Change;
    } cases[] = {
        {"removed", [](const QString& key, const QString&) { QFile::remove(key); }},
        {"emptied", [](const QString& key, const QString&) { ASSERT_TRUE(WriteFile(key, {})); }},
        {"made garbage", [](const QString& key, const QString&) { ASSERT_TRUE(WriteFile(key, "garbage\n")); }},
        {"another copy's key",
         [](const QString& key, const QString& other) {
             // QFile::copy() does not overwrite, so the old key has to go first.
             QFile::remove(key);
             ASSERT_TRUE(QFile::copy(other, key));
         }},
    };
    for (const auto& each : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("s.conf");
        const QString key = folder.filePath("Tavrune.key");
        const QString other = folder.filePath("other/Tavrune.key");
        // As the other copy stored it, in a file brought from there.
        const QString theirs = PasswordVault(other).Protect("three");
        {
            // The two stores play the two programs. The inner block ends both before a third store
            // is opened as after a restart.
            SettingsStore game(path);
            SettingsStore chat(path);
            game.SetPassword("Password", "one");
            game.Sync();
            chat.SetPassword("Chat/Settings/ChatPassword", "nick");
            chat.Sync();
            each.Change(key, other);
            // The first save after the change comes from the other store, so the game must read a
            // password protected after the change as well as one from before it.
            chat.SetPassword("Chat/Settings/After", "two");
            chat.Sync();
            game.Sync();
            EXPECT_EQ(game.Password("Chat/Settings/After"), "two") << each.Name;
            EXPECT_EQ(game.Password("Chat/Settings/ChatPassword"), "nick") << each.Name;
            game.SetPassword("ServerPass", "four");
            game.Sync();
        }

        // Has nothing in memory from the stores above and depends on what they left on disk.
        const SettingsStore restarted(path);
        // Comparing through string_view compares the characters; two plain pointers would compare
        // addresses.
        const bool otherKey = each.Name == std::string_view("another copy's key");
        for (const auto& [name, password] : {std::pair{"Password", "one"},
                                             {"Chat/Settings/ChatPassword", "nick"},
                                             {"Chat/Settings/After", "two"},
                                             {"ServerPass", "four"}})
            EXPECT_EQ(restarted.Password(name), QString(password)) << each.Name << ": " << name;
        // What the other copy protected can be read just where its key took the place of ours.
        EXPECT_EQ(restarted.Vault().Reveal(theirs), otherKey ? "three" : "") << each.Name;
        EXPECT_TRUE(QFileInfo::exists(key)) << each.Name;
        // The folder named like the key file with an added s holds further keys. It, the files in
        // it and the key file must all be closed to group and others.
        QFileInfoList keyFiles = QDir(key + 's').entryInfoList(QDir::Files);
        keyFiles << QFileInfo(key) << QFileInfo(key + 's');
        for (const QFileInfo& file : keyFiles)
            EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << each.Name << file.fileName();
    }
}

TEST(Settings, AfterAKeyChangeThePasswordsReadAreProtectedAgainForAProgramThatKnowsOnlyTheKeyFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("s.conf");
    const QString key = folder.filePath("Tavrune.key");
    const QString other = folder.filePath("other/Tavrune.key");
    const std::pair<const char*, const char*> passwords[] = {
        {"Password", "one"}, {"ServerPass", "two"}, {"Chat/Settings/ChatPassword", "nick"}};
    {
        SettingsStore game(path);
        for (const auto& [name, password] : passwords)
            game.SetPassword(name, password);
        game.Sync();
    }
    // Protecting something makes the other vault create its key file, which is copied next.
    ASSERT_FALSE(PasswordVault(other).Protect("another copy's").isEmpty());
    ASSERT_TRUE(QFile::remove(key) && QFile::copy(other, key));
    {
        // A program starts and reads its passwords; another saves one of them anew before the first saves.
        SettingsStore game(path);
        // Reading is part of the setup: the passwords read under the changed key are the ones to
        // be protected anew when this store saves.
        for (const auto& [name, password] : passwords)
            EXPECT_EQ(game.Password(name), QString(password)) << name;
        SettingsStore chat(path);
        chat.SetPassword("Chat/Settings/ChatPassword", "newer");
        chat.Sync();
        // Saves last although it read "nick" earlier; it must not put that back over "newer".
        game.Sync();
    }

    // Takes the key file alone to a new folder, where the vault cannot fall back on keys kept
    // beside the first one.
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(key, elsewhere.filePath("Tavrune.key")));
    const PasswordVault onlyTheKeyFile(elsewhere.filePath("Tavrune.key"));
    // Read without SettingsStore to get the protected text itself, so names without a path need
    // their "Settings/" group here.
    const QSettings stored(path, QSettings::IniFormat);
    for (const auto& [name, password] : {std::pair{"Settings/Password", "one"},
                                         {"Settings/ServerPass", "two"},
                                         {"Chat/Settings/ChatPassword", "newer"}})
        EXPECT_EQ(onlyTheKeyFile.Reveal(stored.value(name).toString()), QString(password)) << name;
}

TEST(Settings, AFolderOfKeysThatCannotBeWrittenIsToldOnce)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("s.conf");
    SettingsStore settings(path);
    // Root may write in any folder, but not in one that is a file.
    ASSERT_TRUE(WriteFile(settings.Vault().RingPath(), "not a folder"));
    // Nothing has been protected yet, so there is no fault to tell.
    EXPECT_FALSE(settings.Vault().UntoldRingFault());

    settings.SetPassword("Password", "one");
    const std::optional<QString> fault = settings.Vault().UntoldRingFault();
    ASSERT_TRUE(fault);
    EXPECT_FALSE(fault->isEmpty());
    // This write meets the same obstacle, but the fault has been handed out and must not come
    // again.
    settings.SetPassword("ServerPass", "two");
    EXPECT_FALSE(settings.Vault().UntoldRingFault());
    settings.Sync();
    // The key file itself still works, so passwords survive without the folder.
    EXPECT_EQ(SettingsStore(path).Password("ServerPass"), "two");
}

TEST(Download, OnlyARealBodyCounts)
{
    using namespace std::chrono_literals;
    // A reply counts when its status is 200 and its body is neither empty, nor HTML, nor an error
    // text. The last case sends no reply at all.
    const struct {
        QByteArray Reply;
        bool Accepted;
    } cases[] = {{"HTTP/1.0 200 OK\r\n\r\n10.0.0.1", true}, {"HTTP/1.0 500 Oops\r\n\r\ntext", false},
                 {"HTTP/1.0 200 OK\r\n\r\n<html>", false},  {"HTTP/1.0 200 OK\r\n\r\nan ERROR 404", false},
                 {"HTTP/1.0 200 OK\r\n\r\n", false},        {"", false}};
    for (const auto& each : cases) {
        QTcpServer server;
        // Without a port number the system picks a free one, which goes into the address below.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [&each, socket] {
                // Writing the empty reply returns 0, so that connection stays open and silent
                // until the download times out. This is why that case alone gets 50 ms instead of
                // 30 s.
                if (socket->write(each.Reply) > 0)
                    socket->disconnectFromHost();
            });
        });
        std::optional<bool> accepted;
        DownloadUrl(
            QString("http://127.0.0.1:%1/").arg(server.serverPort()), &server,
            [&](const Expected<QByteArray>& body) { accepted = bool(body); }, each.Reply.isEmpty() ? 50ms : 30s);
        // The callback writes to locals of this loop, so the loop must not move on before it has
        // run.
        ASSERT_TRUE(WaitUntil([&] { return accepted.has_value(); }));
        EXPECT_EQ(*accepted, each.Accepted) << QString(each.Reply);
    }
}
