/*
 * Checks what the table scene shows, partly by reading the look that each card or player area has
 * computed and partly by grabbing pixels from the view. A test feeds records to the table, the
 * scene follows them, and the result is compared with known colours or texts. Options are changed
 * without a record, so a test that needs them on cards already shown calls Refresh. The last test
 * leaves the scene aside and works on a picture cache of its own.
 */
#include "game/foundation/ui/PictureCache.h"
#include "platform/Files.h"
#include "tests/game/table/ui/TableSurface.h"

#include <QPainter>

namespace game {
namespace {

class Scene : public TableSurface {
protected:
    /// Gives a card a picture that is red above and blue below.
    QString GivePicture(int cardId)
    {
        QImage picture(150, 210, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The temporary painter ends with this statement, so the image is free again before it is
        // saved.
        QPainter(&picture).fillRect(0, 0, 150, 105, Qt::red);
        const QString name = QString("%1.png").arg(cardId);
        startup.Options.ImageDir = startup.Folder.Path();
        // Just the file name is stored, to be found in the image folder set above. The tests call
        // this before the card comes into play.
        startup.CardInfos[cardId].LargeImagePath = name;
        picture.save(startup.Folder.File(name));
        return startup.Folder.File(name);
    }

    // Goes through the view's transform, so scene points stay right when the table is drawn
    // smaller.
    QColor Pixel(const QPoint& point) { return view.viewport()->grab().toImage().pixelColor(view.mapFromScene(point)); }
};

TEST_F(Scene, ACardIsTurnedByItsPresentState)
{
    GivePicture(1);
    Play(0, {600, 400});
    const QPoint nearCorner(612, 412);
    // The upper half is red, so red or blue near the corner tells how the card lies. State 128
    // turns it upside down, 16 hides the face, and 144 is both. The tap is kept apart from the
    // state: after the first "=T" a state of 0 still shows blue, until the second "=T" sets the
    // card upright. An empty colour stands for neither.
    const std::pair<QString, QColor> steps[] = {
        {"=S;I=1;B=0", Qt::red}, {"=S;I=1;B=128", Qt::blue}, {"=S;I=1;B=16", {}},      {"=S;I=1;B=128", Qt::blue},
        {"=T;I=1", Qt::red},     {"=S;I=1;B=144", {}},       {"=S;I=1;B=0", Qt::blue}, {"=T;I=1", Qt::red},
    };
    for (const auto& [record, expected] : steps) {
        Given({record});
        if (expected.isValid())
            EXPECT_EQ(Pixel(nearCorner), expected) << record;
        else
            EXPECT_THAT(Pixel(nearCorner), testing::Not(testing::AnyOf(QColor(Qt::red), QColor(Qt::blue)))) << record;
    }
}

TEST_F(Scene, BordersShowTheActionAndTheController)
{
    Play(1, {600, 400});
    // The last two states are sums, 64 + 1 and 16 + 1, and in both the red of 1 wins.
    const std::pair<int, QColor> cases[] = {{1, Qt::red},      {2, Qt::blue}, {4, Qt::green}, {8, Qt::white},
                                            {64, Qt::magenta}, {65, Qt::red}, {17, Qt::red}};
    for (const auto& [state, color] : cases) {
        Given({QString("=S;I=21;B=%1").arg(state)});
        // The card's left edge is at 600. The action border is read 3 pixels outside it and the
        // controller's border 1 pixel outside.
        EXPECT_EQ(Pixel({597, 450}), color) << state;
    }
    EXPECT_EQ(Pixel({599, 450}), QColor(Qt::cyan));
    // Red is the lowest byte of the number: 65535 is 255 + 255 * 256, full red and green, hence
    // yellow.
    Given({"=SETPLAYERCOLOR;I=1;VALUE=65535"});
    EXPECT_EQ(Pixel({599, 450}), QColor(Qt::yellow));

    startup.Options.CardShowAction = startup.Options.CardShowOthersColor = false;
    scene.Refresh();
    EXPECT_FALSE(scene.Card(21)->Look().ActionBorder.isValid() || scene.Card(21)->Look().ControllerBorder.isValid());
}

TEST_F(Scene, LabelsFollowTheOptionsAndGiveNoFaceDownCardAway)
{
    Play(0, {600, 400});
    Play(1, {900, 400});
    startup.Options.CardShowOthersText = false;
    scene.Refresh();
    EXPECT_THAT(scene.Card(1)->Look().Strip, HasText("Creature"));
    EXPECT_EQ(scene.Card(21)->Look().Strip, "");
    // The option hides the text on Bob's card but not its figures.
    EXPECT_EQ(scene.Card(21)->Look().PowerToughness, "2/3");

    // Semicolon and equals sign separate the fields of a record, so inside a value they are
    // written as %3B and %3D. The counter stays readable on a face-down card.
    Given({"=SETCOUNTER;I=1;TEXT=a%3Bb%3Dc", "=S;I=1;B=16"});
    const CardLook& hidden = scene.Card(1)->Look();
    EXPECT_EQ(hidden.Strip + hidden.PowerToughness, "");
    EXPECT_EQ(hidden.Counter, "a;b=c");
}

TEST_F(Scene, AHandIsListedOnlyForThoseWhoMaySeeIt)
{
    Given({"=M;F=LIBRARY;T=HAND;P=0;S=0", "=M;F=LIBRARY;T=HAND;P=1;S=1"});
    // An empty hand would yield a default row here, so the check fails instead of reading past the
    // end.
    EXPECT_EQ(scene.Area(0)->Look().Hand.value(0).Title, "Card 1");
    EXPECT_EQ(scene.Area(1)->Look().Hand.value(0).Title, "Hidden card");
    Given({"=SETHANDVISIBLE;I=1;C=0"});
    EXPECT_EQ(scene.Area(1)->Look().Hand.value(0).Title, "Card 21");
}

TEST_F(Scene, TheLastMovedCardIsInFrontUnlessLowerOnesAre)
{
    Play(0, {600, 420});
    Play(0, {600, 400});
    // Card 1 reaches from 420 down to 525 and card 2 from 400 to 505, so both cover a height of
    // 440.
    const QPoint onBoth(610, 440);
    EXPECT_EQ(scene.ControlAt(onBoth).Index, 2);
    // Moves card 1 to where it already is, 600 * 15 and 420 * 15; the record alone brings it to
    // the front.
    Given({"=O;P=0;S=1;L=1;X=9000;Y=6300"});
    EXPECT_EQ(scene.ControlAt(onBoth).Index, 1);

    startup.Options.OptionsLowerFront = true;
    // With the option on, card 2 stays behind although it moved last, because card 1 lies 20
    // pixels lower.
    Given({"=O;P=0;S=2;L=2;X=9000;Y=6000"});
    EXPECT_EQ(scene.ControlAt(onBoth).Index, 1);
}

TEST_F(Scene, ADraggedCardFollowsThePointerWholeOnAShrunkenTable)
{
    GivePicture(1);
    startup.Options.OptionsShowTooltips = startup.Options.OptionsShowCounters = false;
    Play(0, {600, 400});
    view.resize(view.size() * 0.75);
    ASSERT_TRUE(WaitUntil([this] { return view.transform().m11() < 0.8; }));

    // Gripped 10 pixels inside its corner, the card now spans 1000 to 1075 across and 600 to 705
    // down. The three pixels are in its red half, in its blue half near the right edge, and just
    // beyond that edge. The thresholds leave room for blending when the view is scaled.
    Lift({610, 410}, {1010, 610});
    EXPECT_GT(Pixel({1008, 608}).red(), 200);
    EXPECT_GT(Pixel({1066, 660}).blue(), 200);
    EXPECT_LT(Pixel({1085, 660}).blue(), 200);
    EXPECT_THAT(link.TakeRecords(), testing::IsEmpty());

    // Smaller still it scrolls, starting at its left edge.
    view.resize(view.size() / 2);
    // The view is far smaller now, but the scale stops falling at some point and the rest is
    // scrolled.
    ASSERT_TRUE(WaitUntil([this] { return view.transform().m11() < 0.71; }));
    EXPECT_NEAR(view.mapToScene(0, 0).x(), scene.sceneRect().left(), 2);
}

TEST_F(Scene, ATableThatArrivesWholeIsShownOnceItHasCome)
{
    GivePicture(1);
    GivePicture(21);
    table.BeginRestoring();
    Play(0, {600, 400});
    Play(1, {900, 400});
    Given({"=SETLIFE;I=1;VALUE=7"});
    // Until the restore ends the table changes but the scene does not: no card appears and life
    // stays at 20.
    EXPECT_EQ(scene.Card(1), nullptr);
    EXPECT_EQ(scene.Area(1)->Look().Life, 20);

    table.NotifyEverythingChanged();
    for (const int number : {1, 21}) {
        ASSERT_NE(scene.Card(number), nullptr);
        EXPECT_EQ(scene.Card(number)->Look().Picture.toImage().pixelColor(37, 10), QColor(Qt::red)) << number;
    }
    EXPECT_EQ(scene.Area(1)->Look().Life, 7);
    EXPECT_EQ(Pixel({912, 412}), QColor(Qt::red));

    // Afterwards it follows every record again.
    Given({"=T;I=21"});
    EXPECT_TRUE(scene.Card(21)->Look().Tapped);
}

// The largest gap in any one colour channel, 0 for equal images. The size is taken from the first
// image, so the second must be at least as large.
int LargestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor first = one.pixelColor(x, y);
            const QColor second = other.pixelColor(x, y);
            largest = std::max({largest, std::abs(first.red() - second.red()), std::abs(first.green() - second.green()),
                                std::abs(first.blue() - second.blue())});
        }
    }
    return largest;
}

TEST_F(Scene, AChangeOfLifeAloneLeavesTheAreaAsAWholeDrawingWould)
{
    const PlayerAreaItem& area = *scene.Area(0);
    const auto grab = [&] {
        return view.viewport()->grab(view.mapFromScene(area.sceneBoundingRect()).boundingRect()).toImage();
    };
    QImage before = grab();
    // Long and short numbers alternate, so digits of 99999 left standing beside the 5 would be
    // noticed.
    for (const int life : {7, -1000, 99999, 5, 20}) {
        Given({QString("=SETLIFE;I=0;VALUE=%1").arg(life)});
        const QImage shown = grab();
        EXPECT_NE(shown, before) << life;
        // Asks for the entire area to be drawn anew, as the measure for what the change of life
        // alone produced.
        scene.Area(0)->update();
        // A gradient drawn in part may round a shade differently.
        EXPECT_LE(LargestDifference(grab(), shown), 2) << life;
        before = shown;
    }
}

// A file in a format that cannot be decoded here may be whole for another program.
TEST_F(Scene, AnUnreadablePictureGivesWayToTheFrameAndOnlyADamagedOneIsDeleted)
{
    const struct {
        int Seat;
        int CardId;
        QByteArray Data;
        // The length is passed because the data contains a zero byte, at which a plain C string
        // would end.
        bool Kept;
    } cases[] = {{0, 1, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), false}, {1, 21, "no picture", true}};
    for (const auto& test : cases) {
        // Writes a good picture first, which also registers the path, and then overwrites its
        // contents.
        const QString path = GivePicture(test.CardId);
        ASSERT_TRUE(WriteFile(path, test.Data));
        Play(test.Seat, {600 + 300 * test.Seat, 400});
        EXPECT_FALSE(scene.Card(test.CardId)->Look().Picture.isNull());
        EXPECT_EQ(QFile::exists(path), test.Kept) << test.CardId;
    }
}

TEST_F(Scene, PicturesAreDecodedOnceIntoABoundedCache)
{
    // Room for three pictures of 75 by 105 pixels at 4 bytes each, 94500 bytes.
    const qsizetype limit = 3 * 4 * 75 * 105;
    PictureCache cache(limit);
    const QString first = GivePicture(1);
    cache.Scaled(first, kCardPixels);
    QFile::remove(first);
    // The file is gone, so this picture can come from memory alone.
    EXPECT_EQ(cache.Scaled(first, kCardPixels).size(), kCardPixels);

    for (int cardId = 2; cardId <= 4; ++cardId)
        cache.Scaled(GivePicture(cardId), kCardPixels);
    EXPECT_LE(cache.Bytes(), limit);
    // The fourth picture pushed out the first, and with its file deleted it cannot be read again.
    EXPECT_TRUE(cache.Scaled(first, kCardPixels).isNull());

    // Those read ahead, side by side, are there without their files.
    const QStringList ahead = {GivePicture(5), GivePicture(6)};
    // Each path is passed twice; a repeated one must do no harm.
    cache.Prefetch(ahead + ahead, kCardPixels);
    for (const QString& path : ahead) {
        QFile::remove(path);
        EXPECT_EQ(cache.Scaled(path, kCardPixels).size(), kCardPixels);
    }
}

} // namespace
} // namespace game
