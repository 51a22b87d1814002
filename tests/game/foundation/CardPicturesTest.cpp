/*
 * Checks where a card's picture comes from and whether a picture file is whole. A lookup answers
 * at once with the best file on disk, or a frame in the card's colour, and may start a download
 * from two sites or a request to other players; a signal tells when the picture has arrived. Small
 * servers on this machine give the answers and count the requests, so the tests can show that no
 * source is asked too often. Other tests feed whole, cut and damaged files to the reader and
 * compare its colours with those of Qt.
 */
#include "game/foundation/pictures/WholePicture.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/WebServer.h"
#include "tests/support/game/TestStartup.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace game {
namespace {

using testing::ElementsAre;

QByteArray PictureData()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, "JPEG");
    return buffer.data();
}

// Large enough that a third of it lacks most of the picture.
QByteArray PatternData(const char* format = "JPEG")
{
    // The colours change from pixel to pixel, so the compressed data is spread over the whole
    // picture.
    QImage picture(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
    }
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

QByteArray CutPictureData(const char* format = "JPEG")
{
    const QByteArray whole = PatternData(format);
    // The first third keeps the header, so a reader still learns the format and size and can show
    // a part.
    return whole.first(whole.size() / 3);
}

// A whole picture of two by two red pixels, in a format that this program does not decode.
const QByteArray
    kWebP("RIFF\x1E\0\0\0WEBPVP8L\x11\0\0\0\x2F\x01\x40\0\0\x07\x50\x8F\x22\xD7\xA3\xFF\x81\x88\xE8\x7F\0\0", 38);

// Has a picture only below /site/, and keeps the paths that it was asked for.
struct PictureServer : QTcpServer {
    PictureServer()
    {
        // Takes any free port on this machine. Address() asks for the port, so it is valid only
        // after this call.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    void Answer(QTcpSocket& socket)
    {
        // A request may arrive in pieces. Peeking leaves them in the socket until the blank line
        // that ends the headers is there.
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        // The second word of the request line is the path.
        Paths << QString::fromLatin1(socket.readAll().split(' ').value(1));
        // Even a path without a picture is answered with status 200, so the program has to judge
        // the content.
        const QByteArray body = Paths.last().startsWith("/site/") ? PictureData() : "no picture";
        socket.write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The socket closes only after the answer has been written out.
        socket.disconnectFromHost();
    }

    QString Address(const QString& path) const { return "http://127.0.0.1:" + QString::number(serverPort()) + path; }

    QStringList Paths;
};

struct Pictures : testing::Test {
    Pictures()
    {
        startup.Options.ImageDir = startup.File("pictures");
        startup.SeatPlayer(0, "Ann");
        // Both cards have the same title, set and version and differ only in their files, so they
        // lead to the same web addresses.
        for (const int id : {1, 2}) {
            const QString file = QString::number(id) + ".jpg";
            startup.AddCardInfo({.CardID = id,
                                 .CardTitle = "Æther-Fox, Who's Next?",
                                 .CardSetName = "Dawn of Embers",
                                 .ColorCode = "R",
                                 .Version = "C",
                                 .SmallImagePath = "Small\\" + file,
                                 .LargeImagePath = "Large\\" + file});
        }
    }

    // Writes the file below the test's folder and returns its full path, which the tests compare
    // with what the lookup gives.
    QString Put(const QString& path, const QByteArray& data = PictureData())
    {
        EXPECT_TRUE(WriteFile(startup.File(path), data));
        return startup.File(path);
    }

    // The decoders must tell a cut picture whatever the logging rules.
    const NoWarningsLogged quiet;
    TestStartup startup;
    // Refers to a part of the startup, as the two spies do through it, so all three must come
    // after it.
    CardPictures& pictures = startup.Pictures;
    QSignalSpy wanted{&pictures, &CardPictures::PictureWanted};
    QSignalSpy arrived{&pictures, &CardPictures::PictureArrived};
};

TEST_F(Pictures, TheBestFileThereIsStandsForTheCard)
{
    // A frame in the card's colour stands in for both cards, and IsReal is false for it.
    const QString frame = Put("images/rfrm.jpg");
    EXPECT_EQ(pictures.FindCardPicture(1).Path, frame);
    EXPECT_FALSE(pictures.FindCardPicture(1).IsReal);
    EXPECT_EQ(pictures.GetPictureRequest(1), nullptr);

    startup.Options.CDImageDir = startup.File("disc");
    // From worst to best: the small picture, the large one on the disc, the large one in the
    // picture folder. The earlier files stay, so each new one has to win over them.
    for (const char* path : {"pictures/small/1.jpg", "disc/large/1.jpg", "pictures/large/1.jpg"}) {
        const QString better = Put(path);
        EXPECT_EQ(pictures.FindCardPicture(1).Path, better);
    }

    // Four bytes are too few to show anything. The damaged file is deleted, and as card 2 has no
    // other, the frame is used.
    const QString damaged = Put("pictures/large/2.jpg", PatternData().first(4));
    EXPECT_EQ(pictures.ReplaceUnreadable(2, damaged).Path, frame);
    EXPECT_FALSE(QFile::exists(damaged));
    // The frame is shared by cards, so it stays on disk even when it is the file that is reported.
    pictures.ReplaceUnreadable(2, frame);
    EXPECT_TRUE(QFile::exists(frame));
}

// It may be whole for another program, and with downloads off it is all there is.
TEST_F(Pictures, AFileInAFormatThatCannotBeDecodedIsKeptAndAWholeOneFetchedBesideIt)
{
    WebServer server;
    // The address is made from the title: "Æ" becomes "ae", the hyphen and the spaces become
    // underscores, the comma and apostrophe go, and the question mark is encoded. Version C
    // follows as 3.
    server.Pages["/cards/aether_Fox_Whos_Next%3F3.jpg"] = PictureData();
    startup.Settings.SetText("PictureServer", server.Address("/cards/"));
    const QString frame = Put("images/rfrm.jpg");
    const QString file = Put("pictures/Large/1.jpg", kWebP);

    EXPECT_EQ(pictures.ReplaceUnreadable(1, pictures.FindCardPicture(1).Path).Path, frame);
    EXPECT_EQ(ReadFile(file).ValueOr({}), kWebP);
    EXPECT_TRUE(server.Requests.isEmpty());

    // With downloads on, the same file makes way: it is kept under the ending .webp, and the
    // fetched picture takes its place.
    startup.Options.OptionsDownloadPicturesFromInternet = true;
    pictures.ReplaceUnreadable(1, pictures.FindCardPicture(1).Path);
    ASSERT_TRUE(WaitUntil([&] { return arrived.count() == 1; }));
    EXPECT_EQ(ReadFile(file).ValueOr({}), PictureData());
    EXPECT_EQ(ReadFile(startup.File("pictures/Large/1.webp")).ValueOr({}), kWebP);
}

// Whatever the first site answers, the picture lands or the second site is asked.
TEST_F(Pictures, AnAnswerOfTheFirstSiteThatDoesNotLandGoesOnToTheSecond)
{
    // What happens to the place of the picture between the request and the answer.
    enum class Meanwhile { Nothing, DamagedFile, CutFile, Folder };
    struct Case {
        const char* Name;
        QByteArray Reply;
        Meanwhile Then;
        QByteArray Stored;
        int Asked;
    };
    const QByteArray picture = PictureData();
    // The added bytes leave the picture whole but make it differ, so the stored file shows which
    // site it came from.
    const QByteArray other = picture + "other";
    // Of a known length: a body that ends at the close may be asked for again by the client, unseen by the program.
    const auto ok = [](const QByteArray& body) {
        return "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    // Anything that is not a whole picture sends the program on to the second site, so two
    // requests are counted. A damaged or cut file that turns up meanwhile is replaced by the first
    // answer. If the write itself fails, the second answer cannot land either and nothing is
    // stored.
    const Case cases[] = {
        {"a picture", ok(picture), Meanwhile::Nothing, picture, 1},
        {"a redirect", "HTTP/1.1 302 Found\r\nLocation: /moved.jpg\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         Meanwhile::Nothing, picture, 1},
        {"no picture", ok("GIF89a but no more"), Meanwhile::Nothing, other, 2},
        {"a page", ok(" \r\n<html>Not here</html>"), Meanwhile::Nothing, other, 2},
        {"too short", "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n" + picture, Meanwhile::Nothing, other, 2},
        {"a cut picture", ok(CutPictureData()), Meanwhile::Nothing, other, 2},
        {"a damaged file in its place", ok(picture), Meanwhile::DamagedFile, picture, 1},
        {"a cut file in its place", ok(picture), Meanwhile::CutFile, picture, 1},
        {"a write that fails", ok(picture), Meanwhile::Folder, {}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case has a server of its own, so the addresses in the settings must be set again
        // and the count of requests starts at zero.
        WebServer server;
        const QString name = "/cards/aether_Fox_Whos_Next%3F3.jpg";
        server.Replies[name] = test.Reply;
        server.Pages["/moved.jpg"] = picture;
        // The second site has another scheme: the set shortened to DOE, then the full title,
        // percent-encoded as UTF-8.
        server.Pages["/site/DOE/%C3%86ther-Fox%2C%20Who%27s%20Next%3F.jpeg"] = other;
        startup.Options.OptionsDownloadPicturesFromInternet = true;
        startup.Settings.SetText("PictureServer", server.Address("/cards/"));
        startup.Settings.SetText("PictureSite", server.Address("/site/"));
        const QString target = startup.File("pictures/Large/1.jpg");
        // The wait below ends on either of these, so what the case before left behind would end it
        // too soon.
        startup.HistoryLines.clear();
        arrived.clear();

        // This only starts the download. No events are handled before WaitUntil, so the file or
        // folder below is in place before the answer is.
        pictures.FindCardPicture(1);
        if (test.Then == Meanwhile::DamagedFile)
            Put("pictures/Large/1.jpg", "damaged");
        if (test.Then == Meanwhile::CutFile)
            Put("pictures/Large/1.jpg", CutPictureData());
        // A folder with the name of the picture makes the write fail.
        if (test.Then == Meanwhile::Folder)
            QDir().mkpath(target);
        ASSERT_TRUE(
            WaitUntil([&] { return arrived.count() == 1 || startup.HistoryLines.contains("Download failed: Image"); }));
        // Only requests to the two sites count. The redirect's second request, to /moved.jpg, is
        // left out, so that case counts 1.
        EXPECT_EQ(server.Requests.filter("/cards/").size() + server.Requests.filter("/site/").size(), test.Asked)
            << server.Requests.join(" ").toStdString();
        EXPECT_EQ(ReadFile(target).ValueOr({}), test.Stored);
        // The target may be a folder or a file. Each call clears one kind, so that the next case
        // starts with an empty place.
        QDir(target).removeRecursively();
        QFile::remove(target);
    }
}

TEST_F(Pictures, ACutPictureInPlaceIsShownAndFetchedAgainOnceInARun)
{
    const QByteArray cut = CutPictureData();
    WebServer server;
    // The first site has only the cut picture and the second has the whole one, so a repair takes
    // two requests.
    server.Pages["/cards/aether_Fox_Whos_Next%3F3.jpg"] = cut;
    server.Pages["/site/DOE/%C3%86ther-Fox%2C%20Who%27s%20Next%3F.jpeg"] = PictureData();
    startup.Options.OptionsDownloadPicturesFromInternet = true;
    startup.Settings.SetText("PictureServer", server.Address("/cards/"));
    startup.Settings.SetText("PictureSite", server.Address("/site/"));
    // As a view does that has read the picture to show it.
    const auto showCut = [&](int cardId) {
        const QString path = pictures.FindCardPicture(cardId).Path;
        pictures.ReplaceCut(cardId, path);
        return path;
    };

    // Shown while downloads are off, and fetched once they are on.
    startup.Options.OptionsDownloadPicturesFromInternet = false;
    const QString first = Put("pictures/Large/1.jpg", cut);
    EXPECT_EQ(showCut(1), first);
    EXPECT_TRUE(server.Requests.isEmpty());
    startup.Options.OptionsDownloadPicturesFromInternet = true;
    // No view reports the cut picture again here. The lookup alone starts the download, from what
    // was noted while downloads were off.
    EXPECT_EQ(pictures.FindCardPicture(1).Path, first);
    ASSERT_TRUE(WaitUntil([&] { return arrived.count() == 1; }));
    EXPECT_EQ(ReadFile(first).ValueOr({}), PictureData());
    EXPECT_EQ(server.Requests.size(), 2);

    // A site that has only the cut picture is asked once.
    server.Pages["/site/DOE/%C3%86ther-Fox%2C%20Who%27s%20Next%3F.jpeg"] = cut;
    const QString second = Put("pictures/Large/2.jpg", cut);
    // Three showings start one round of downloads, and the cut picture is returned each time.
    for (int showing = 0; showing < 3; ++showing)
        EXPECT_EQ(showCut(2), second);
    ASSERT_TRUE(WaitUntil([&] { return startup.HistoryLines.contains("Download failed: Image"); }));
    showCut(1);
    showCut(2);
    // Two requests for each card. Showing both once more adds none, neither after the success of
    // card 1 nor after the failure of card 2.
    EXPECT_EQ(server.Requests.size(), 4) << server.Requests.join(" ").toStdString();
    // A failed repair leaves the cut file as it was, since a part of the picture is better than a
    // frame.
    EXPECT_EQ(ReadFile(second).ValueOr({}), cut);
}

TEST_F(Pictures, APictureIsWholeUnlessSomethingIsCutFromItWhateverItsLastBytes)
{
    const QByteArray whole = PatternData();
    // The marker that ends a JPEG file.
    const QByteArray jpegEnd("\xFF\xD9");
    // The closing chunk of a PNG file. The length is given because the zeros at the start would
    // otherwise end the text.
    const QByteArray pngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    // Two stray bytes go in just before the marker that starts the scan. The picture can still be
    // shown but does not count as whole.
    QByteArray beforeScan = whole;
    beforeScan.insert(whole.indexOf("\xFF\xDA"), "\x12\x34");
    // Whole and cut files both give an image. A broken file has a known format, or is empty, and
    // gives none. A foreign one gives none either but is not called broken, which is what keeps a
    // file for another program from being deleted.
    enum Verdict { Whole, Cut, Broken, Foreign };
    // The endings are swapped on purpose: a cut file that closes like a whole one is still cut,
    // and a whole one with bytes after its end is still whole. A check of the last bytes alone
    // would get both wrong.
    const struct {
        const char* Name;
        QByteArray Data;
        Verdict Seen;
    } cases[] = {
        {"a JPEG file", whole, Whole},
        {"a PNG file", PatternData("PNG"), Whole},
        {"a BMP file", PatternData("BMP"), Whole},
        {"a JPEG file with more behind its end", whole + "more", Whole},
        {"a cut JPEG file", CutPictureData(), Cut},
        {"a cut PNG file", CutPictureData("PNG"), Cut},
        {"a cut JPEG file that closes as a whole one", CutPictureData() + jpegEnd, Cut},
        {"a cut PNG file that closes as a whole one", CutPictureData("PNG") + pngEnd, Cut},
        {"a JPEG file with zeros for its rest", whole.first(whole.size() / 3) + QByteArray(1 << 20, 0) + jpegEnd, Cut},
        {"a JPEG file with bytes before its scan", beforeScan, Cut},
        {"the first bytes of a JPEG file", whole.first(4), Broken},
        {"the first bytes of a PNG file", PatternData("PNG").first(30), Broken},
        {"an empty file", {}, Broken},
        {"a WebP file", kWebP, Foreign},
        {"a text", "damaged", Foreign},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const DecodedPicture read = ReadPicture(Put("pictures/large/1.jpg", test.Data), QSize(20, 20));
        EXPECT_EQ(read.Whole, test.Seen == Whole);
        EXPECT_EQ(read.Image.isNull(), test.Seen == Broken || test.Seen == Foreign);
        EXPECT_EQ(read.Broken, test.Seen == Broken);
        EXPECT_EQ(IsWholePicture(test.Data), test.Seen == Whole);
    }
}

// As the image readers show them: every kind of pixel that the files hold comes out in its own colour.
TEST(DecodedPictures, ShowTheColoursOfEveryKindOfFile)
{
    QImage drawn(16, 12, QImage::Format_ARGB32);
    // Each channel runs its own way and stays between 0 and 255, so swapped channels or axes show
    // up. The alpha goes from 255 in the top row to 35 in the bottom one and is never 0, where the
    // colour could be lost.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, qRgba(x * 16, y * 20, 200 - x * 10, 255 - y * 20));
    }
    const struct {
        const char* Name;
        QImage Image;
        const char* Format;
        // How far a channel may differ. Sixteen bits can round either way by 1, and JPEG decoders
        // may differ more in how they compute colours.
        int Tolerance;
    } cases[] = {
        {"a PNG file with alpha", drawn, "PNG", 0},
        {"a PNG file without", drawn.convertToFormat(QImage::Format_RGB32), "PNG", 0},
        {"a grey PNG file", drawn.convertToFormat(QImage::Format_Grayscale8), "PNG", 0},
        {"a PNG file of sixteen bits", drawn.convertToFormat(QImage::Format_RGBA64), "PNG", 1},
        {"a PNG file of indexed colours", drawn.convertToFormat(QImage::Format_Indexed8), "PNG", 0},
        {"a JPEG file", drawn.convertToFormat(QImage::Format_RGB32), "JPEG", 12},
        {"a grey JPEG file", drawn.convertToFormat(QImage::Format_Grayscale8), "JPEG", 12},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        QBuffer buffer;
        ASSERT_TRUE(test.Image.save(&buffer, test.Format, 100));
        // The measure is what Qt reads from the same bytes and not the drawing, so the loss in a
        // JPEG file is on both sides.
        const QImage expected = QImage::fromData(buffer.data()).convertToFormat(QImage::Format_ARGB32);
        // Reads the bytes of the first buffer from the start, without copying them, so the first
        // buffer must live on.
        QBuffer file(&buffer.buffer());
        file.open(QIODevice::ReadOnly);
        const QImage read = ReadPicture(file).Image.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), expected.size());
        // Three corners and a point near the middle, enough to catch a turned or shifted picture.
        for (const QPoint at : {QPoint(0, 0), QPoint(15, 0), QPoint(7, 6), QPoint(15, 11)}) {
            const QRgb seen = read.pixel(at);
            const QRgb wanted = expected.pixel(at);
            // The shifts pick blue, green, red and alpha in turn.
            for (const int shift : {0, 8, 16, 24})
                EXPECT_LE(std::abs(int(seen >> shift & 0xFF) - int(wanted >> shift & 0xFF)), test.Tolerance)
                    << at.x() << "," << at.y();
        }
    }
}

TEST_F(Pictures, TheWebSourcesAreTriedInTurnAndOnce)
{
    PictureServer server;
    startup.Options.OptionsDownloadPicturesFromInternet = true;
    startup.Settings.SetText("PictureServer", server.Address("/cards/"));
    startup.Settings.SetText("PictureSite", server.Address("/site/"));

    pictures.FindCardPicture(1);
    // The second lookup comes while the first download is under way and must not add a request:
    // the list below has one path for each site.
    pictures.FindCardPicture(1);
    ASSERT_TRUE(WaitUntil([&] { return arrived.count() == 1; }));
    EXPECT_THAT(server.Paths, ElementsAre("/cards/aether_Fox_Whos_Next%3F3.jpg",
                                          "/site/DOE/%C3%86ther-Fox%2C%20Who%27s%20Next%3F.jpeg"));
    EXPECT_TRUE(pictures.FindCardPicture(1).IsReal);

    startup.Settings.SetText("PictureSite", "");
    pictures.FindCardPicture(2);
    ASSERT_TRUE(WaitUntil([&] { return startup.HistoryLines.contains("Download failed: Image"); }));
    // Two requests were made for card 1, so card 2 added just one before the failure was reported.
    EXPECT_EQ(server.Paths.size(), 3);
}

TEST_F(Pictures, EachPlayerIsAskedOnceAndForOnePictureAtATime)
{
    startup.Options.OptionsDownloadMissing = true;
    startup.SeatPlayer(1, "Bob");
    pictures.FindCardPicture(1);
    pictures.FindCardPicture(2);
    // Two cards lack a picture, but the second has to wait until the first is answered.
    ASSERT_EQ(wanted.count(), 1);

    // An answer that is no picture still counts as Bob's answer. It frees the way for card 2, and
    // card 1 is not asked of him again.
    pictures.ReceiveCardImage(1, "no picture");
    ASSERT_EQ(wanted.count(), 2);
    EXPECT_EQ(wanted[1][0].toInt(), 2);
    EXPECT_FALSE(pictures.FindCardPicture(1).IsReal);

    // Bob goes without answering, and the newcomer is asked from the start.
    startup.SeatPlayer(1, "Cy");
    // The change of seat has to come first, since this call looks at who is seated. Bob's open
    // request no longer blocks, and one new request goes out.
    pictures.PlayersChanged();
    ASSERT_EQ(wanted.count(), 3);
    pictures.ReceiveCardImage(1, PictureData());
    EXPECT_EQ(pictures.PictureBytes(*startup.GetCardInfo(1), true), PictureData());
    // Only the real picture is announced; the useless answer before it gave no signal.
    EXPECT_EQ(arrived.count(), 1);
}

} // namespace
} // namespace game
