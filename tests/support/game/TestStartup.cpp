/*
 * Prepares the game state that tests build on: texts, options, features and an open catalogue,
 * followed by recorders that copy errors and history lines into plain lists. Further helpers seat
 * a player or register card data in that state.
 */
#include "tests/support/game/TestStartup.h"

#include "platform/Files.h"
#include "platform/Units.h"

#include <stdexcept>

namespace game {

TestStartup::TestStartup(int extras)
    : TestProgramFolder(extras)
    , Startup(TestProgramFolder::Folder(), SettingsPath())
{
    Language = ShippedTexts();
    Options.EnableSounds = false;
    for (int feature = 0; feature <= Feature::kFlipCards; ++feature)
        FeatureFlags.Set(feature, true);

    OpenCatalogue(extras & WithSampleCatalogue);

    // Connected only now, so reports made while the catalogue was being opened are not in the
    // list.
    QObject::connect(&Errors, &ErrorReporter::Reported, [this](const QString& report) { Reports.append(report); });
    m_historyRecorder =
        QObject::connect(&History, &game::History::LineAdded,
                         [this](const QList<HistorySegment>& segments) { HistoryLines.append(PlainText(segments)); });
}

void TestStartup::StopRecordingHistory()
{
    QObject::disconnect(m_historyRecorder);
}

void TestStartup::OpenCatalogue(bool sample)
{
    Options.MainDir = File("catalogue");
    Options.ImageDir = File("catalogue/Images");
    // A default Result counts as success, so the sample catalogue goes straight on to being
    // opened, while a failed copy skips that and throws below.
    Result opened = sample ? Result() : CopyFile(File("db/empty.mdb"), File("catalogue/mystral.mdb"));
    if (opened)
        opened = Db.Open(Options.MainDir, Folder.Path());
    if (!opened)
        throw std::runtime_error(opened.Error().toStdString());
    Db.Query("PRAGMA synchronous = OFF");
}

clsPlayer& TestStartup::SeatPlayer(int seat, const QString& name)
{
    clsPlayer& player =
        *Players.Load(seat, PixelsToTwips(Screen.ScreenWidth), PixelsToTwips(Screen.ScreenHeight), Screen);
    player.Name = name;
    return player;
}

const clsCardInfo& TestStartup::AddCard(int cardId, const QString& title, const QString& type)
{
    clsCardInfo info;
    info.CardID = cardId;
    info.CardTitle = title;
    info.SpellTypeName = type;
    info.ColorCode = "G";
    AddCardInfo(info);
    // Looks the card up again because the local info ends with this function and could not be
    // returned by reference.
    return *GetCardInfo(cardId);
}

} // namespace game
