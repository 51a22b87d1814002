#include "game/dbtools/SpoilerImportRun.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Files.h"
#include "tests/support/game/TestStartup.h"

#include <QDir>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>

namespace game {
namespace {

QString Title(int card, int cards)
{
    return QString("Wanderer of Ford %1").arg(card * 7919 % cards);
}

QStringList Spoiler(int cards)
{
    QStringList lines = {"Bench Spoiler", "(Released June 4, 2001)", QString("%1 Cards Total").arg(cards)};
    for (int card = 1; card <= cards; ++card) {
        lines << "Card Name:\t" + Title(card, cards) << "Card Color:\tG"
              << "Mana Cost:\t2GG" << QString("Type & Class:\tCreature - Kind %1").arg(card % 300) << "Pow/Tou:\t3/3"
              << "Card Text:\tWhen this enters play, draw a card."
              << "\t\tT: It gets +1/+1 until end of turn." << QString("Artist:\t\tPainter %1").arg(card % 400)
              << "Rarity:\t\tC"
              << "";
    }
    return lines;
}

// A small picture under the card's id and a large one under its title, as a set usually comes.
bool WritePictures(const QString& folder, int cards)
{
    // Plain files: a careful writer would look for each new name in a folder that fills up meanwhile.
    const auto write = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, 'j')) == 2048;
    };
    if (!QDir(folder).mkpath("SmallJPG") || !QDir(folder).mkpath("LargeJPG"))
        return false;
    for (int card = 1; card <= cards; ++card) {
        if (!write(QString("%1/SmallJPG/%2.jpg").arg(folder).arg(10604000 + card))
            || !write(QString("%1/LargeJPG/%2.jpg").arg(folder, Title(card, cards).replace(' ', '_'))))
            return false;
    }
    return true;
}

// From the file to the report, into a catalogue that is written through to the disk as in real use. The second
// argument says whether each card brings its two pictures along.
void ImportSpoiler(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    // Its folder is deleted outside the timing: thousands of pictures take a while to go.
    std::unique_ptr<TestStartup> kept;
    for (auto _ : state) {
        state.PauseTiming();
        kept.reset();
        TestStartup& startup = *(kept = std::make_unique<TestStartup>());
        startup.Db.Query("PRAGMA synchronous = FULL");
        const QString path = startup.File("new/bench.txt");
        if (!WriteLines(path, Spoiler(cards)))
            return state.SkipWithError("cannot write the spoiler");
        if (state.range(1) && !WritePictures(startup.File("new"), cards))
            return state.SkipWithError("cannot write the pictures");
        state.ResumeTiming();

        SpoilerImportRun run(startup, OpenSpoilerFile(startup, path).value(), path, ImportMode::Import, {});
        QEventLoop loop;
        QObject::connect(&run, &SpoilerImportRun::Finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (startup.Db.Query("SELECT COUNT(*) FROM tblCards").Number() != cards)
            return state.SkipWithError("cards are missing");
        if (state.range(1) && !QDir(startup.File("new/LargeJPG")).isEmpty())
            return state.SkipWithError("pictures were left behind");
    }
    state.SetLabel(state.range() == 10'000 ? "target: under 2000 ms" : "target: about twice the 10000");
}

BENCHMARK(ImportSpoiler)->ArgsProduct({{10'000, 20'000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
