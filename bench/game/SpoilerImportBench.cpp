#include "game/dbtools/SpoilerImportRun.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Files.h"
#include "tests/support/game/TestStartup.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace game {
namespace {

QStringList Spoiler(int cards)
{
    QStringList lines = {"Bench Spoiler", "(Released June 4, 2001)", QString("%1 Cards Total").arg(cards)};
    for (int card = 1; card <= cards; ++card) {
        lines << QString("Card Name:\tWanderer of Ford %1").arg(card * 7919 % cards) << "Card Color:\tG"
              << "Mana Cost:\t2GG" << QString("Type & Class:\tCreature - Kind %1").arg(card % 300) << "Pow/Tou:\t3/3"
              << "Card Text:\tWhen this enters play, draw a card."
              << "\t\tT: It gets +1/+1 until end of turn." << QString("Artist:\t\tPainter %1").arg(card % 400)
              << "Rarity:\t\tC"
              << "";
    }
    return lines;
}

// From the file to the report, into a catalogue that is written through to the disk as in real use.
void ImportSpoiler(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TestStartup startup;
        startup.Db.Query("PRAGMA synchronous = FULL");
        const QString path = startup.File("new/bench.txt");
        if (!WriteLines(path, Spoiler(static_cast<int>(state.range()))))
            return state.SkipWithError("cannot write the spoiler");
        state.ResumeTiming();

        SpoilerImportRun run(startup, OpenSpoilerFile(startup, path).value(), path, ImportMode::Import, {});
        QEventLoop loop;
        QObject::connect(&run, &SpoilerImportRun::Finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (startup.Db.Query("SELECT COUNT(*) FROM tblCards").Number() != state.range())
            return state.SkipWithError("cards are missing");
    }
    state.SetLabel(state.range() == 10'000 ? "target: under 2000 ms" : "target: about twice the 10000");
}

BENCHMARK(ImportSpoiler)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
