/*
 * Runs the program as a separate server process and reads its memory from /proc while two players
 * made in this process join, play and leave. Because the server is a process of its own, the
 * players' windows and catalogues do not count towards its figures. Each stage waits for a sign in
 * the server's folder: a file named after the port once it is up, then log lines once the players
 * are gone.
 */
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCopy.h"

#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace game {
namespace {

constexpr auto kPassword = "benchpassword";
constexpr int kCards = 60;
constexpr int kCardsInPlay = 40;

double Megabytes(qint64 processId, const char* key)
{
    // The kernel reports kilobytes, so "VmRSS: 51200 kB" gives 50. If the file cannot be read or
    // lacks the key, the capture is empty and the result is 0.
    const QString status = QString::fromLatin1(ReadFile(QString("/proc/%1/status").arg(processId)).ValueOr({}));
    return QRegularExpression(QString(key) + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

/// Waits until the server's log has the line; the log reaches the disk as the server's event loop turns.
bool Logged(const TestStartup& folder, const QString& line)
{
    // A log that cannot be read yet counts as empty, so the wait simply goes on.
    return WaitUntil([&] { return ReadFile(folder.File("Tavrune.log")).ValueOr({}).contains(line.toUtf8()); });
}

/// A player with a deck, and most of it spread over the table.
void Play(TestCopy& player, int port)
{
    player.Connect(port, kPassword);
    if (!WaitUntil([&] { return player.HasArrived(); }))
        throw std::runtime_error("The table never came");
    const QStringList known = player.Db.DbLookupColumn("SELECT CardID FROM tblCards");
    QList<int> ids;
    // The index wraps round, so a catalogue of fewer than 60 cards fills the deck with repeats.
    for (int card = 0; card < kCards; ++card)
        ids << known[card % known.size()].toInt();
    player.AddCards(ids);
    const QRect area = player.Table.PlayArea();
    for (int card = 0; card < kCardsInPlay; ++card) {
        // Ten columns by four rows: card 23 lands three tenths across and two quarters down.
        // Multiplying before dividing keeps the integer arithmetic from rounding to 0.
        const QPoint place = area.topLeft() + QPoint(area.width() * (card % 10) / 10, area.height() * (card / 10) / 4);
        player.Run(QString("=M;F=LIBRARY;S=0;T=PLAY;P=%1;X=%2;Y=%3")
                       .arg(player.LocalPlayerIndex)
                       .arg(place.x() + 800)
                       .arg(place.y() + 800));
    }
}

/// A server without a screen, started from the program folder as the README shows: its resident memory alone, with
/// two players at a game under way, and after they have left.
void HeadlessServerMemory(benchmark::State& state)
{
    TestStartup folder(TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue);
    folder.Settings.SetNumber("LanguageID", kEnglish);
    // The server is another process and can see only the settings that have been written out, so
    // this comes before the start.
    folder.Settings.Sync();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder.ConfigHome());
    environment.insert("QT_QPA_PLATFORM", "offscreen");

    for (auto _ : state) {
        const int port = FreePort();
        QProcess server;
        server.setProcessEnvironment(environment);
        server.start(folder.File("Tavrune"), {"-SERVE", kPassword, "-ADMIN", "benchadmin", "-STARTPORT",
                                              QString::number(port), "-MIN", "-SPECTATE"});
        if (!WaitUntil([&] { return QFile::exists(folder.File(QString("Server%1.svi").arg(port))); })) {
            state.SkipWithError("the server did not come up");
            // Leaving the loop destroys the QProcess, which kills a server that is still running.
            break;
        }
        const qint64 id = server.processId();
        state.counters["alone_MB"] = Megabytes(id, "VmRSS");
        {
            // The inner scope destroys both players before the last readings are taken.
            TestCopy ann("Ann", TestProgramFolder::WithSampleCatalogue);
            TestCopy bob("Bob", TestProgramFolder::WithSampleCatalogue);
            Play(ann, port);
            Play(bob, port);
            Settle({&ann, &bob});
            state.counters["seated_MB"] = Megabytes(id, "VmRSS");
            ann.Session.Disconnect(true);
            bob.Session.Disconnect(true);
            // Disconnecting here does not show that the server has dealt with it; its own log
            // does.
            if (!Logged(folder, "Ann leaves the table") || !Logged(folder, "Bob leaves the table")) {
                state.SkipWithError("the players did not leave");
                break;
            }
        }
        state.counters["after_MB"] = Megabytes(id, "VmRSS");
        // VmHWM is the highest resident size the process has reached. Both readings must precede
        // the kill, since the /proc entry goes with the process.
        state.counters["peak_MB"] = Megabytes(id, "VmHWM");
        server.kill();
        server.waitForFinished();
    }
    state.SetLabel("target: under 80 MB alone, seated and after");
}
// Counters are overwritten in each round, so one round is enough. Real time is used because the
// work is done in another process, which this one's CPU time would not show.
BENCHMARK(HeadlessServerMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace game
