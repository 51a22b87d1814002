#include "common/ServerList.h"

#include "common/ServerInfo.h"
#include "platform/Files.h"
#include "platform/PasswordVault.h"
#include "platform/Paths.h"
#include "tests/support/Testing.h"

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

    QTemporaryDir Root;
    ProgramFolder Folder{Root.path()};
    PasswordVault Vault{Root.filePath("key")};
    QString Path = Root.filePath("ServerList.svl");
};

} // namespace

TEST_F(ServerListTest, ReadsLeniently)
{
    ASSERT_TRUE(WriteFile(Path, "h\t1\tp\t\tn\r\nh\t1\tq\t\tm\r\n\r\nH\t1\r\nabc"));
    EXPECT_THAT(InFile(), ElementsAre(SavedServer{"h", "1", "p", "", "n"}, SavedServer{"H", "1"}, SavedServer{"abc"}));

    ASSERT_TRUE(WriteFile(Path, "h\t1\tp\t\r\n"));
    EXPECT_THAT(InFile(), IsEmpty());
}

TEST_F(ServerListTest, SavingKeepsWhatTheOtherProgramAddedAndHidesPasswords)
{
    ServerList list(Folder, Vault);
    list.AddServer({"one", "1001", "old"});
    list.AddServer({"one", "1001", "game secret", "admin secret", "two\tlines\n"});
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

    ASSERT_TRUE(WriteFile(Path, "192.0.2.7\t1001\t\tx\r\n"));
    EXPECT_EQ(*ReadServerInfo(Path, Vault), (ServerInfo{"192.0.2.7", "1001", "", "x"}));
}
