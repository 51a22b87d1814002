/*
 * Times three waits that a player would notice: the program's launch, the move of one card among
 * 300, and a chat line that reaches a full history. The launch starts the real program as a child
 * process in a folder of its own and watches its log. The other two build a Game and its window in
 * this process, then drive them through the session or the history. Costly setup stays ahead of
 * each timing loop, and a wait that fails ends the run with SkipWithError.
 */
#include "game/Game.h"
#include "game/table/ui/frmMain.h"
#include "game/table/ui/panel/HistoryView.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace game {
namespace {

constexpr int kCatalogueCards = 30'000;
constexpr int kCardsInPlay = 300;

// VmHWM is the peak resident memory in kB, so 102400 gives 100. The process must still exist when
// this is called; without a readable file or a match the captured text is empty and the result is
// 0.
double PeakMegabytes(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : "";
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(text).captured(1).toDouble() / 1024;
}

/// The real program, from its start until its event loop runs, which is when the log first reaches the disk.
void WindowComesUp(benchmark::State& state)
{
    TestStartup copy(TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue);
    TestCatalogue catalogue(copy.Db);
    const Result filled = copy.Db.Transaction([&] {
        // Counting from the cards already there makes the total come to 30,000: with 12 sample
        // cards, 29,988 are added, the first with the id 1,000,012.
        for (int card = catalogue.Count("tblCards"); card < kCatalogueCards; ++card)
            catalogue.AddCard({.Id = 1'000'000 + card, .Title = QString("Card %1").arg(card)});
        return Result();
    });
    copy.Settings.SetNumber("LanguageID", kEnglish);
    // The child process reads the settings for itself, so they have to be written out before it
    // starts.
    copy.Settings.Sync();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", copy.ConfigHome());

    for (auto _ : state) {
        const QString log = copy.File("Tavrune.log");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(copy.File("Tavrune"), {});
        // The text looked for is the same number as `kCatalogueCards`, so the two have to change
        // together. A catalogue that was not filled fails at once, without the wait.
        if (!filled || !WaitUntil([&] { return ReadFile(log).ValueOr({}).contains("30000"); })) {
            state.SkipWithError("the window did not come up");
            break;
        }
        // None of this clean-up counts as start-up time. The peak is read before the kill, as the
        // entry under /proc goes with the process. The log is removed because the next round would
        // otherwise find the number in it at once.
        state.PauseTiming();
        state.counters["peak_MB"] = PeakMegabytes(program.processId());
        program.kill();
        program.waitForFinished();
        QFile::remove(log);
        state.ResumeTiming();
    }
    state.SetLabel("target: under 300 ms and 100 peak_MB");
}
// Real time is what counts, since the work happens in another process, whose processor time is not
// charged to this one.
BENCHMARK(WindowComesUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

QPoint RandomPlace(QRandomGenerator& random, const QRect& area)
{
    // The upper bounds are exclusive: a width of 100 gives offsets from 0 to 99, so the point
    // stays inside the area.
    return area.topLeft() + QPoint(random.bounded(area.width()), random.bounded(area.height()));
}

void MoveOneOfManyCards(benchmark::State& state)
{
    TestStartup startup(TestProgramFolder::WithSampleCatalogue);
    Game game(startup);
    frmMain window(game);
    window.Start();

    const QStringList ids = startup.Db.DbLookupColumn("SELECT CardID FROM tblCards");
    QList<int> deck;
    // A catalogue with fewer than 300 cards is used over again: with 40 ids, card 45 takes ids[5].
    // There must be at least one id, as the remainder is taken by their number.
    for (int card = 0; card < kCardsInPlay; ++card)
        deck << ids[card % ids.size()].toInt();
    game.Decks.PlayerLoadSealedDeck(0, deck, {});
    // The fixed seed repeats the same sequence of random numbers in each run, which keeps runs
    // comparable.
    QRandomGenerator random(1);
    for (int card = 0; card < kCardsInPlay; ++card) {
        const QPoint place = RandomPlace(random, game.Table.PlayArea());
        game.Session.Execute(Record::Parse(u"=M;F=LIBRARY;T=PLAY;P=0;S=0").Add("X", place.x()).Add("Y", place.y()));
    }
    // One turn of the event loop collects what has changed, and the next paints it.
    const auto draw = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    draw();

    for (auto _ : state) {
        const int card = game.Table.CardsInPlay().value(random.bounded(kCardsInPlay));
        const QPoint place = RandomPlace(random, game.Table.PlayArea());
        game.Session.Execute(
            Record("O").Add("P", 0).Add("S", card).Add("L", card).Add("X", place.x()).Add("Y", place.y()));
        draw();
    }
    // Shows whether the 300 cards were really on the table, without which the time would say
    // little.
    state.counters["in_play"] = double(game.Table.CardsInPlay().size());
    state.SetLabel("target: under 4 ms");
}
BENCHMARK(MoveOneOfManyCards)->Unit(benchmark::kMillisecond);

/// A chat line that reaches a full history, until the box has drawn it; every seventh line wraps.
void AddALineToAFullHistory(benchmark::State& state)
{
    TestStartup startup(TestProgramFolder::WithSampleCatalogue);
    Game game(startup);
    frmMain window(game);
    window.Start();
    const HistoryView& history = *window.Panel().richChat;
    int added = 0;
    // Adds `count` lines, then waits until the last block of the document ends with the newest
    // number. The repaint draws at once instead of at a later turn of the event loop, so the
    // drawing is part of the measured time.
    const auto add = [&](int count) {
        for (const int last = added + count; added < last;) {
            ++added;
            const QString wrapped = added % 7 == 0 ? QString("word ").repeated(60) : QString();
            startup.History.AddText(QString(",%1line %2").arg(wrapped).arg(added));
        }
        const QString newest = QString("line %1").arg(added);
        const bool shown = WaitUntil([&] { return history.document()->lastBlock().text().endsWith(newest); });
        history.viewport()->repaint();
        return shown;
    };
    // After SkipWithError the loop below does not run at all.
    if (!add(2100))
        state.SkipWithError("the history did not fill");

    for (auto _ : state) {
        if (!add(1)) {
            state.SkipWithError("the line did not come");
            break;
        }
    }
    state.counters["lines"] = history.document()->blockCount();
}
BENCHMARK(AddALineToAFullHistory)->Unit(benchmark::kMillisecond)->Iterations(140);

} // namespace
} // namespace game
