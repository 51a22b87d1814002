/*
 * Checks what copies of the program and bare peers exchange through a host: card numbers, card
 * data, card pictures and avatars. TestCopy is a whole program, while RawPeer sends and awaits
 * single lines, which lets a test give odd answers. Much depends on order: Sync() is called where
 * the host must have dealt with earlier lines before the test goes on. A request the host can't
 * meet itself is passed to a seated player, and whoever asked gets an answer even if that player
 * has none.
 */
#include "common/Escaping.h"
#include "common/RecordConnection.h"
#include "game/net/seats/Avatars.h"
#include "game/table/ui/CardArt.h"
#include "game/table/ui/scene/TableLook.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestCopy.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

// Gives the bytes of a small PNG in one colour. PNG loses nothing, so a test can compare either
// the bytes or a single pixel.
QByteArray Picture(Qt::GlobalColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class ExchangeTest : public testing::Test {
protected:
    ExchangeTest() { Host.Serve(); }

    TestCopy Host{"Host"};
};

TEST_F(ExchangeTest, CardNumbersWrapSkipThoseInUseAndRunOut)
{
    Host.Run("=A;P=0;I=5;L=7;S=");
    RawPeer peer(Host.Port());
    peer.Sit("Cy");

    // Blocks are unbroken and end at 32767 at the latest; card 5 is on the table. The first 3 are
    // 1 to 3, the next would run into 5 and so start at 6, and 32750 more reach 32758. Twenty no
    // longer fit behind that, so the search starts over and finds 6 to 25. From 6 to 32767 there
    // are 32762 numbers, one too few for 32763, and 0 means there is no such block.
    const std::pair<int, int> firstForCount[] = {{3, 1}, {3, 6}, {32750, 9}, {20, 6}, {32763, 0}, {0, 0}, {99999, 0}};
    for (const auto& [count, first] : firstForCount) {
        peer.Send(QString("=GETCARDNUMBERS;N=%1").arg(count));
        EXPECT_THAT(peer.Take(1), ElementsAre(QString("=GOTCARDNUMBERS;I=%1;N=%2").arg(first).arg(count)));
    }

    // When there is no room the callback must not run at all; the user is told instead.
    Host.Session.GetNewCardNumbers(32767, &Host.Session, [](int) { FAIL(); });
    EXPECT_TRUE(Host.Said("no room"));
}

// A clone or a deck waits for its numbers, and what it sends then is the user's own and keeps its pauses.
TEST_F(ExchangeTest, WhatWaitedForCardNumbersIsSentWithPauses)
{
    TestCopy player("Player");
    player.Join(Host);
    RawPeer watcher(Host.Port());
    watcher.Sit("Eve", "=GETSPECTATORINDEX");

    // Both lines are sent from within the callback, the place where their pause could get lost.
    player.Session.GetNewCardNumbers(1, &player.Session, [&](int) {
        player.Run("=H;T=one");
        player.Run("=H;T=two");
    });
    watcher.Await("=H;T=one");
    QElapsedTimer clock;
    clock.start();
    watcher.Await("=H;T=two");
    // The clock starts when the first line has been read, which may be a little after it came, so
    // half a pause is enough.
    EXPECT_GE(clock.elapsed(), RecordConnection::kPause.count() / 2);
}

TEST_F(ExchangeTest, EmptyCataloguesGetAnothersCardsAndPicturesInsideTheirOwnFolder)
{
    TestCopy owner("Owner");
    TestCopy watcher("Watcher");
    const QString original = owner.File("elsewhere/fox.png");
    // The semicolon in the title also parts the fields of a line, so it has to be escaped on the
    // way. The path leads out of the owner's picture folder; the copies must drop those steps and
    // store the file below their own catalogue/Images.
    TestCatalogue(owner.Db).AddCard({.Id = 7, .Title = "Ash; Fox", .LargeImagePath = "..\\..\\elsewhere\\fox.png"});
    ASSERT_TRUE(WriteFile(original, Picture(Qt::red)));
    owner.Join(Host);
    watcher.Join(Host, true);
    // Nobody knows card 8, so it must stay unknown on the other copies too.
    owner.AddCards({7, 7, 8});

    for (TestCopy* copy : {&watcher, &Host}) {
        ASSERT_TRUE(WaitUntil([&] { return copy->HasCardInfo(7); }));
        EXPECT_EQ(copy->GetCardInfo(7)->CardTitle, "Ash; Fox");

        copy->Options.OptionsDownloadMissing = true;
        // Leaves the other players as the only source for the picture.
        copy->Options.OptionsDownloadPicturesFromInternet = false;
        ASSERT_TRUE(WaitUntil([&] { return copy->Pictures.FindCardPicture(7).IsReal; }));
        EXPECT_EQ(ReadFile(copy->File("catalogue/Images/elsewhere/fox.png")).ValueOr({}), Picture(Qt::red));
        EXPECT_FALSE(copy->HasCardInfo(8));
    }
}

TEST_F(ExchangeTest, APeersCardCannotPassAnotherFileOffAsItsPicture)
{
    const QString notes = Host.File("catalogue/Images/notes.txt");
    ASSERT_TRUE(WriteFile(notes, "mine"));
    RawPeer peer(Host.Port());
    peer.Sit("Mallory").Send("=A;P=1;I=1;L=7;S=");
    // The answer has to wait for the question, because card data that was not asked for is
    // ignored.
    peer.Await("=GETCARDINFO");
    peer.Send("=CARDINFO;ID=7;TITLE=Trap;SMALL=notes.txt;LARGE=notes.txt");
    peer.Sync();

    // As a view does with a picture that does not load.
    ASSERT_TRUE(Host.HasCardInfo(7));
    // The card's paths name a text file that the host already had. Replacing an unreadable picture
    // must leave that file where it is.
    Host.Pictures.ReplaceUnreadable(7, Host.Pictures.FindCardPicture(7).Path);
    EXPECT_TRUE(QFile::exists(notes));
}

// The small one is shown while there is no large one.
TEST_F(ExchangeTest, ACutPictureOnTheTableGivesWayToAWholeOneFromAPeerWhereItLies)
{
    // Known from their decoders alone.
    const NoWarningsLogged quiet;
    // Patterned, so that most of the file is the picture itself, and blue at the bottom, where a cut one is grey.
    QImage drawn(kCardPixels, QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, y > drawn.height() - 20 ? qRgb(0, 0, 255) : qRgb(x % 256, y % 256, (x * y) % 256));
    }
    QBuffer buffer;
    drawn.save(&buffer, "JPEG");
    const QByteArray whole = buffer.data();
    // The first half with a JPEG end marker put behind it: the file ends as a whole one would, but
    // lacks its lower part.
    const QByteArray cut = whole.first(whole.size() / 2) + "\xFF\xD9";
    Host.Options.OptionsDownloadMissing = true;
    Host.Options.OptionsDownloadPicturesFromInternet = false;
    RawPeer first(Host.Port());
    RawPeer second(Host.Port());
    first.Sit("First");
    second.Sit("Second");
    const auto answer = [](RawPeer& peer, int cardId, const QByteArray& data) {
        peer.Send(
            QString("=IMAGE;I=%1;ID=%2;LARGE=-1;DATA=%3").arg(peer.Seat).arg(cardId).arg(EscapeValue(FromAnsi(data))));
    };

    // Card 7 has only a large file and card 8 only a small one. In both cases the whole picture
    // must end up in the file that held the cut one.
    for (const int cardId : {7, 8}) {
        const bool small = cardId == 8;
        SCOPED_TRACE(small ? "a small picture" : "a large picture");
        const QString name = QString("fox%1.jpg").arg(cardId);
        TestCatalogue(Host.Db).AddCard(
            {.Id = cardId, .Title = "Fox", .SmallImagePath = "Small\\" + name, .LargeImagePath = "Large\\" + name});
        const QString file = Host.File("catalogue/Images/" + QString(small ? "Small/" : "Large/") + name);
        ASSERT_TRUE(WriteFile(file, cut));
        Host.AddCards({cardId});
        CardArt art(Host, Host.Table, Host.Pictures);
        // Samples a point within the bottom 20 rows, which are blue only if the picture was read
        // to its end.
        const auto bottom = [&] {
            return art.Face(cardId, kCardPixels).toImage().pixelColor(10, kCardPixels.height() - 4);
        };
        EXPECT_NE(bottom().blue(), 255);

        for (RawPeer* peer : {&first, &second})
            EXPECT_EQ(peer->Await("=SENDIMAGE").Text("ID"), QString::number(cardId));
        // An answer that is itself cut must not use up the request, so the second peer's picture
        // is still accepted.
        answer(first, cardId, cut);
        first.Sync();
        EXPECT_EQ(ReadFile(file).ValueOr({}), cut);
        answer(second, cardId, whole);
        ASSERT_TRUE(WaitUntil([&] { return ReadFile(file).ValueOr({}) == whole; }));
        // JPEG does not keep colours exactly, hence limits instead of equal values.
        EXPECT_GT(bottom().blue(), 200);
        EXPECT_LT(bottom().red(), 60);
    }
}

TEST_F(ExchangeTest, TheServerAsksOnceForAllAndAlwaysAnswers)
{
    RawPeer holder(Host.Port());
    RawPeer first(Host.Port());
    RawPeer second(Host.Port());
    holder.Sit("Holder");
    first.Sit("First", "=GETSPECTATORINDEX");
    second.Sit("Second", "=GETSPECTATORINDEX");
    // The first Sync() clears what the holder received earlier, and each asker's Sync() makes sure
    // its request has been handled. What is returned is therefore just what this request led the
    // host to send, one line although two peers asked.
    const auto bothAsk = [&](const QString& request) {
        holder.Sync();
        for (RawPeer* asker : {&first, &second})
            asker->Send(request), asker->Sync();
        return holder.Sync();
    };
    const auto expectBothHear = [&](const QString& beginning, const QString& key, const QString& value) {
        for (RawPeer* asker : {&first, &second})
            EXPECT_EQ(asker->Await(beginning).Text(key), value) << beginning;
    };

    EXPECT_THAT(bothAsk("=GETCARDINFO;IDS=7,8"), ElementsAre("=GETCARDINFO;IDS=7,8"));
    // This peer was not the one asked, so its answer must not reach anybody.
    first.Send("=CARDINFO;ID=7;TITLE=Never asked");
    first.Sync();
    holder.Send("=CARDINFO;ID=7;TITLE=Fox");
    expectBothHear("=CARDINFO;ID=7", "TITLE", "Fox");
    // The holder never answers for card 8. Once enough ticks have passed, the askers get an empty
    // answer instead of waiting on.
    Host.PassTicks(101);
    expectBothHear("=CARDINFO;ID=8", "TITLE", "");

    EXPECT_THAT(bothAsk("=SENDIMAGE;I=-1;ID=7;LARGE=-1"), ElementsAre("=SENDIMAGE;I=-1;ID=7;LARGE=-1"));
    // Data that is no picture is passed on as an empty answer.
    holder.Send("=IMAGE;I=1;ID=7;LARGE=-1;DATA=no picture");
    expectBothHear("=IMAGE;I=-1;ID=7;LARGE=-1", "DATA", "");

    bothAsk("=SENDIMAGE;I=-1;ID=9;LARGE=0");
    // Losing the connection also settles the open request.
    holder.Abort();
    expectBothHear("=IMAGE;I=-1;ID=9;LARGE=0", "DATA", "");
}

TEST_F(ExchangeTest, TheServerAnswersFromItsCatalogueCardsThatAreNotOnTheTable)
{
    TestCatalogue(Host.Db).AddCard({.Id = 7, .Title = "Fox", .LargeImagePath = "fox.png"});
    ASSERT_TRUE(WriteFile(Host.File("catalogue/Images/fox.png"), Picture(Qt::red)));
    RawPeer holder(Host.Port());
    RawPeer asker(Host.Port());
    holder.Sit("Holder");
    asker.Sit("Asker", "=GETSPECTATORINDEX");
    // Clears the lines that came with joining, so the last check sees only what the request
    // caused. It must be nothing, as the host has the picture itself.
    holder.Sync();

    asker.Send("=SENDIMAGE;I=-1;ID=7;LARGE=-1");
    EXPECT_EQ(ToAnsi(asker.Await("=IMAGE;I=-1;ID=7").Text("DATA")), Picture(Qt::red));
    EXPECT_THAT(holder.Sync(), IsEmpty());
}

TEST_F(ExchangeTest, APictureOfOneSizeIsNeverSentAsTheOther)
{
    TestCatalogue(Host.Db).AddCard(
        {.Id = 7, .Title = "Fox", .SmallImagePath = "small.png", .LargeImagePath = "large.png"});
    ASSERT_TRUE(WriteFile(Host.File("catalogue/Images/small.png"), Picture(Qt::red)));
    RawPeer holder(Host.Port());
    RawPeer asker(Host.Port());
    holder.Sit("Holder");
    asker.Sit("Asker", "=GETSPECTATORINDEX");
    holder.Sync();

    asker.Send("=SENDIMAGE;I=-1;ID=7;LARGE=0");
    EXPECT_EQ(ToAnsi(asker.Await("=IMAGE;I=-1;ID=7;LARGE=0").Text("DATA")), Picture(Qt::red));
    // The host holds only the small file. It must ask the holder for the large one and not pass
    // the small one off in its place.
    asker.Send("=SENDIMAGE;I=-1;ID=7;LARGE=-1");
    EXPECT_EQ(holder.Await("=SENDIMAGE").Text("LARGE"), "-1");
    holder.Send("=IMAGE;I=1;ID=7;LARGE=-1;DATA=" + EscapeValue(FromAnsi(Picture(Qt::green))));
    EXPECT_EQ(ToAnsi(asker.Await("=IMAGE;I=-1;ID=7;LARGE=-1").Text("DATA")), Picture(Qt::green));
}

TEST_F(ExchangeTest, AvatarsReachEarlyAndLateJoinersAndNeverReplaceOnesOwn)
{
    ASSERT_TRUE(WriteFile(Host.File("Avatars/Avatar.jpg"), Picture(Qt::red)));
    // This name used as a file name would lead out of the Avatars folder, and "avatar" below
    // differs only in case from the user's own Avatar.jpg. Neither may overwrite that file or
    // leave a picture in the program folder.
    TestCopy early("../Early");
    ASSERT_TRUE(WriteFile(early.File("Avatars/Avatar.jpg"), Picture(Qt::green)));
    early.Join(Host);
    TestCopy late("avatar");
    ASSERT_TRUE(WriteFile(late.File("Avatars/Avatar.jpg"), Picture(Qt::blue)));
    late.Join(Host);
    Settle({&early, &late});

    for (const TestCopy* copy : {&early, &late}) {
        QList<QColor> colors;
        for (const clsPlayer* player : copy->Players.Occupied())
            colors << player->Picture.pixelColor(0, 0);
        EXPECT_THAT(colors, ElementsAre(QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)));
    }
    EXPECT_EQ(*ReadFile(Host.File("Avatars/Avatar.jpg")), Picture(Qt::red));
    EXPECT_THAT(QDir(Host.Folder.Path()).entryList({"*.jpg"}), IsEmpty());
}

TEST_F(ExchangeTest, ReceivedAvatarsAreKeptOnlyForTheMostRecentNames)
{
    const auto put = [&](const QString& name, int minutesAgo) {
        QFile file(Host.File("Avatars/" + name + ".jpg"));
        // The flush has to come before the time is set, since a later write would make the file
        // look new again.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Picture(Qt::red)) > 0 && file.flush());
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFile::FileModificationTime);
    };
    // These two belong to the host itself. They are older than the rest but must neither be
    // removed nor count towards the limit, hence the + 2 below.
    put("Avatar", 9000);
    put("Host", 9000);
    // Fills the limit exactly, with Old0 the oldest at 1000 minutes and each later name a minute
    // younger. The newcomer's avatar is one too many, so Old0 alone has to go.
    for (int name = 0; name < Avatars::kKeptAvatars; ++name)
        put("Old" + QString::number(name), 1000 - name);

    TestCopy newcomer("Newcomer");
    ASSERT_TRUE(WriteFile(newcomer.File("Avatars/Avatar.jpg"), Picture(Qt::green)));
    newcomer.Join(Host);

    const QDir folder(Host.File("Avatars"));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), Avatars::kKeptAvatars + 2);
    for (const QString name : {"Avatar", "Host", "Old1", "Newcomer"})
        EXPECT_TRUE(folder.exists(name + ".jpg")) << name;
    EXPECT_FALSE(folder.exists("Old0.jpg"));
}

} // namespace
} // namespace game
