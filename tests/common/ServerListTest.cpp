/*
 * Checks the saved server list and the single-server files, both of which keep passwords through a
 * vault with a key file. The tests write a file, by hand or through the code, and read it back
 * with a fresh list or reader, so they see what is on disk and not what is in memory. The last one
 * lets two vaults share a key file, as two programs would, and disturbs that file while both are
 * in use.
 */
#include "common/ServerList.h"

#include "common/ServerInfo.h"
#include "platform/Files.h"
#include "platform/PasswordVault.h"
#include "platform/Paths.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ServerListTest : public testing::Test {
protected:
    QList<SavedServer> InFile() const
    {
        ServerList fresh(Folder, Vault);
        fresh.LoadServerList();
        return fresh.Servers();
    }

    // The root comes first because the members after it are built from its path.
    QTemporaryDir Root;
    ProgramFolder Folder{Root.path()};
    PasswordVault Vault{Root.filePath("key")};
    QString Path = Root.filePath("ServerList.svl");
};

} // namespace

TEST_F(ServerListTest, ReadsLeniently)
{
    // The second line repeats host and port, so the first entry stays. `H` differs from `h` by
    // case and is kept, the blank line is skipped, and missing fields are empty, even for `abc`
    // without a line end.
    ASSERT_TRUE(WriteFile(Path, "h\t1\tp\t\tn\r\nh\t1\tq\t\tm\r\n\r\nH\t1\r\nabc"));
    EXPECT_THAT(InFile(), ElementsAre(SavedServer{"h", "1", "p", "", "n"}, SavedServer{"H", "1"}, SavedServer{"abc"}));

    // A line that stops after an empty fourth field gives no server.
    ASSERT_TRUE(WriteFile(Path, "h\t1\tp\t\r\n"));
    EXPECT_THAT(InFile(), IsEmpty());
}

TEST_F(ServerListTest, SavingKeepsWhatTheOtherProgramAddedAndHidesPasswords)
{
    ServerList list(Folder, Vault);
    list.AddServer({"one", "1001", "old"});
    // The same host and port replace the entry above. The tab and line break in the name would
    // split the line in the file, so they are saved as spaces.
    list.AddServer({"one", "1001", "game secret", "admin secret", "two\tlines\n"});
    // This plays the other program writing between loading and saving: its `two` must be kept, but
    // its older password for `one` must give way to the list's.
    ASSERT_TRUE(WriteFile(Path, "two\t1002\t\t\t\r\none\t1001\tstale\t\t\r\n"));
    ASSERT_TRUE(list.SaveServerList());

    EXPECT_THAT(InFile(), ElementsAre(SavedServer{"one", "1001", "game secret", "admin secret", "two lines "},
                                      SavedServer{"two", "1002"}));
    EXPECT_FALSE(ReadFile(Path)->contains("secret"));
}

TEST_F(ServerListTest, ServerInfoSurvivesItsFileAndClearPasswordsAreRead)
{
    const ServerInfo info{"192.0.2.7", "1001", "game secret", "admin secret", 2, 1};
    ASSERT_TRUE(WriteServerInfo(Path, info, Vault));
    EXPECT_EQ(*ReadServerInfo(Path, Vault), info);
    EXPECT_FALSE(ReadFile(Path)->contains("secret"));

    // Here the password is plain text and the last two fields are absent; it is read as it stands,
    // and they take their defaults.
    ASSERT_TRUE(WriteFile(Path, "192.0.2.7\t1001\t\tx\r\n"));
    EXPECT_EQ(*ReadServerInfo(Path, Vault), (ServerInfo{"192.0.2.7", "1001", "", "x"}));
}

TEST_F(ServerListTest, EveryPasswordOpensInBothProgramsWhateverHappensToTheKeyFile)
{
    const QString key = Root.filePath("key");
    const QString otherKey = Root.filePath("other/key");
    // The key file disappears, is overwritten with something that is no key, or is exchanged for
    // another copy's key.
    const std::function<void()> changes[] = {
        [&] { QFile::remove(key); },
        [&] { ASSERT_TRUE(WriteFile(key, QByteArray(100, 'x'))); },
        [&] {
            // `QFile::copy` does not overwrite, so the old key has to go first.
            QFile::remove(key);
            ASSERT_TRUE(QFile::copy(otherKey, key));
        },
    };
    const SavedServer first{"192.0.2.1", "1001", "game one", "admin one"};
    const SavedServer second{"192.0.2.2", "1002", "game two", "admin two"};
    const ServerInfo info{"127.0.0.1", "1003", "game three", "admin three"};
    const QString svi = Root.filePath("Server1003.svi");
    const QString rsi = Root.filePath("Server1003.rsi");
    ASSERT_FALSE(PasswordVault(otherKey).Protect("made").isEmpty()); // The other copy's key file.
    for (const std::function<void()>& change : changes) {
        // Each round clears the key file, the folder named like it with an added `s`, and the
        // saved files, so that nothing from the round before can help.
        QDir(key + 's').removeRecursively();
        for (const QString& file : {key, Path, svi, rsi})
            QFile::remove(file);
        {
            // One vault stands for each program. Both have protected something before the change,
            // so both have already worked with the old key.
            const PasswordVault chat(key);
            const PasswordVault game(key);
            ServerList list(Folder, chat);
            list.AddServer(first);
            ASSERT_TRUE(list.SaveServerList());
            ASSERT_TRUE(WriteServerInfo(svi, info, game));

            change();
            // A server started from the folder now, and the list saved again.
            ASSERT_TRUE(WriteServerInfo(rsi, info, game));
            EXPECT_EQ(*ReadServerInfo(rsi, chat), info);
            EXPECT_EQ(*ReadServerInfo(svi, chat), info);
            list.AddServer(second);
            ASSERT_TRUE(list.SaveServerList());
            ServerList seenByGame(Folder, game);
            seenByGame.LoadServerList();
            EXPECT_THAT(seenByGame.Servers(), ElementsAre(first, second));
        }

        // The vaults above went with their block, so this one has only the disk to go by. It must
        // open what was written before the change, `svi`, and after it, `rsi`.
        const PasswordVault restarted(key);
        ServerList list(Folder, restarted);
        list.LoadServerList();
        EXPECT_THAT(list.Servers(), ElementsAre(first, second));
        EXPECT_EQ(*ReadServerInfo(svi, restarted), info);
        EXPECT_EQ(*ReadServerInfo(rsi, restarted), info);
    }
}
