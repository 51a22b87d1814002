/*
 * Measures how many records a serving copy passes on, how soon they arrive and how much memory
 * that takes, then puts the same load through a relay that knows nothing of the game. Measure is
 * the common path: it builds the server side in the benchmark's thread, runs the audience in a
 * second thread and turns the event loop until that thread ends. In the audience one socket sends,
 * and a step is over when all the others have received every byte. Join stands apart and times a
 * real copy arriving at the table against a plain transfer of equal size.
 */
#include "common/Security.h"
#include "game/net/Network.h"
#include "game/table/ui/frmMain.h"
#include "platform/Files.h"
#include "platform/Sockets.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCopy.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

// Each figure of the session stands beside that of a relay which only copies bytes from socket to socket.

namespace game {
namespace {

// The serving copy holds one player's seat itself, hence one client fewer than there are seats.
constexpr int kClients = kPlayerSeats + kSpectatorSeats - 1;
constexpr int kCards = 450;
constexpr int kCardsInPlay = 200;
// Listeners are not read while a batch is being sent, so this bounds how much can pile up on the
// way to each of them.
constexpr int kBatch = 1000;
constexpr int kWaitLimit = 60'000;

double Milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Server and audience share this process, so the figure covers both.
double ResidentMegabytes()
{
    const QString status = QString::fromLatin1(ReadFile("/proc/self/status").ValueOr({}));
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

/// Moves, taps, life and chat, as they come in a game.
QByteArray OrdinaryRecord(int index)
{
    // Records depend on the index alone, so both relays get identical bytes. Index 13, for
    // instance, falls to the default case and moves card 14 to X 5013, Y 13; two records in five
    // are such moves.
    const int card = 1 + index % kCardsInPlay;
    switch (index % 5) {
    case 0:
        return Record("T").Add("I", card).ToWire();
    case 1:
        return Record("SETLIFE").Add("I", 1).Add("VALUE", index % 40).ToWire();
    case 2:
        return Record("H").Add("T", "`Bob: \t,Your turn").ToWire();
    default:
        return Record("O").Add("P", 1).Add("S", card).Add("X", 5000 + index % 9000).Add("Y", index % 7000).ToWire();
    }
}

/// A serving copy with its window shown and a game under way.
class BusyTable {
public:
    BusyTable()
    {
        Window.Start();
        Copy.Serve();
        const QList<QString> known = Copy.Db.DbLookupColumn("SELECT CardID FROM tblCards");
        QList<int> ids;
        for (int card = 0; card < kCards; ++card)
            ids << known[card % known.size()].toInt();
        Copy.AddCards(ids);
        // Twenty cards to a row: card 45 goes to column 5, row 2, which is X 9000, Y 1600.
        for (int card = 0; card < kCardsInPlay; ++card)
            Copy.Run(QString("=M;F=LIBRARY;S=0;T=PLAY;P=0;X=%1;Y=%2").arg(6000 + card % 20 * 600).arg(card / 20 * 800));
        // The program keeps no history but the window's, which is bounded.
        Copy.StopRecordingHistory();
    }

    int Port() const { return Copy.Port(); }

    // The window is built on the copy's game, so the copy must be declared first and destroyed
    // last.
    TestCopy Copy{"Host", TestProgramFolder::WithSampleCatalogue};
    frmMain Window{Copy.Game};
};

/// Greets each newcomer, and sends all that one socket says to the others.
class BareRelay {
public:
    // The default greeting is the single zero byte that the audience reads up to before it goes
    // on; without it the audience would wait in vain.
    explicit BareRelay(const QByteArray& greeting = QByteArray(1, '\0'))
    {
        // No port is given, so the system picks a free one, which Port() then reports.
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this, greeting] {
            // The listener is the parent of every socket it hands out, so the list holds plain
            // pointers and the sockets live until the listener goes.
            QTcpSocket* socket = m_sockets.emplace_back(m_listener.nextPendingConnection());
            TuneConnection(*socket);
            socket->write(greeting);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Relay(*socket); });
        });
    }

    int Port() const { return m_listener.serverPort(); }

private:
    void Relay(QTcpSocket& from)
    {
        // Bytes are passed on as they come, whether or not they end at a record's boundary.
        const QByteArray bytes = from.readAll();
        for (QTcpSocket* to : std::as_const(m_sockets)) {
            if (to != &from)
                to->write(bytes);
        }
    }

    QTcpServer m_listener;
    QList<QTcpSocket*> m_sockets;
};

/// A full house of clients on blocking sockets. The first one plays and the others listen.
class Audience {
public:
    Audience(int port, bool takeSeats)
    {
        // These calls block, so the audience must live in another thread than the server, whose
        // event loop has to turn to answer.
        for (int index = 0; index < kClients; ++index) {
            QTcpSocket& socket = m_sockets[index];
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            socket.waitForConnected(kWaitLimit);
            TuneConnection(socket);
            const QByteArray greeting = ReadThrough(socket, QByteArray(1, '\0'));
            if (takeSeats)
                TakeSeat(socket, Record::Parse(QString::fromLatin1(greeting.chopped(1))).Text("SR"), index);
        }
        // Every listener reads up to this mark and so discards what joining brought. Relay counts
        // bytes, and leftovers would make it return too early. The mark is given with its length
        // because a plain C string would end before the zero.
        Play("=H;T=ready" + QByteArray(1, '\0'));
        for (int index = 1; index < kClients; ++index)
            ReadThrough(m_sockets[index], QByteArray("ready\0", 6));
    }

    /// Returns when the last client has them all.
    void Relay(int firstRecord, int count)
    {
        QByteArray records;
        for (int index = firstRecord; index < firstRecord + count; ++index)
            records += OrdinaryRecord(index);
        Play(records);
        // The sender gets nothing back, so reading starts at client 1. Clients are read in turn,
        // and what comes for the later ones waits in their buffers meanwhile.
        for (int index = 1; index < kClients; ++index) {
            for (qint64 due = records.size(); due > 0;)
                due -= Read(m_sockets[index]).size();
        }
    }

private:
    static QByteArray Read(QTcpSocket& socket)
    {
        // waitForReadyRead waits for new data only, so bytes already buffered must be checked for
        // first. A minute of silence ends the whole program.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kWaitLimit))
            qFatal("The server has fallen silent");
        return socket.readAll();
    }

    static QByteArray ReadThrough(QTcpSocket& socket, const QByteArray& mark)
    {
        QByteArray bytes;
        // The search covers all bytes so far, so a mark split between two reads is still found.
        // Bytes that follow the mark in the same read are consumed too.
        while (!bytes.contains(mark))
            bytes += Read(socket);
        return bytes;
    }

    static void TakeSeat(QTcpSocket& socket, const QString& challenge, int index)
    {
        const QString proof = Security(SettingsStore()).ClientCheck(challenge, "mine");
        socket.write(Record("AUTHENTICATE").Add("I", 1).Add("CR", "mine").Add("CC", proof).ToWire());
        // With 4 player seats, say, clients 0 to 2 would ask for a player's seat, the host having
        // the fourth, and the rest would ask to watch.
        socket.write(
            Record(index + 1 < kPlayerSeats ? "GETPLAYERINDEX" : "GETSPECTATORINDEX").Add("NAME", index).ToWire());
        ReadThrough(socket, "=STATEEND");
    }

    void Play(const QByteArray& records)
    {
        // write() only fills a buffer. No event loop runs in this thread, so the bytes leave
        // during the waits.
        m_sockets[0].write(records);
        while (m_sockets[0].bytesToWrite() > 0)
            m_sockets[0].waitForBytesWritten(kWaitLimit);
    }

    std::array<QTcpSocket, kClients> m_sockets;
};

/// The audience has a thread of its own, so that its reading does not count as the server's time.
template <typename Relay>
void Measure(benchmark::State& state, void (*play)(Audience&, benchmark::UserCounters&))
{
    Relay relay;
    for ([[maybe_unused]] const auto round : state) {
        // The port is read here, before the thread starts, so the thread never touches the relay
        // object. The audience is created inside the thread because a socket belongs to the thread
        // that makes it.
        const std::unique_ptr<QThread> thread(QThread::create([&, port = relay.Port()] {
            Audience audience(port, std::is_same_v<Relay, BusyTable>);
            play(audience, state.counters);
        }));
        QEventLoop loop;
        // The signal comes from the other thread and is queued for this one, so even a thread that
        // ends before exec() still stops the loop.
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        // finished is emitted shortly before the thread has really ended, and a QThread must not
        // be deleted while it runs.
        thread->wait();
    }
}

void Flood(Audience& audience, int records)
{
    // Records go out in whole batches, so a count that is no multiple of kBatch is rounded up.
    for (int first = 0; first < records; first += kBatch)
        audience.Relay(first, kBatch);
}

template <typename Relay>
void Throughput(benchmark::State& state)
{
    // Measure takes a plain function pointer, so this lambda can capture nothing and gets the
    // counters as an argument. The audience is already seated when the clock starts.
    Measure<Relay>(state, [](Audience& audience, benchmark::UserCounters& figures) {
        constexpr int kRecords = 40'000;
        QElapsedTimer clock;
        clock.start();
        Flood(audience, kRecords);
        // If 40,000 records take 2,000 ms, that is 20 per millisecond, or 20,000 per second.
        figures["records_per_s"] = kRecords / Milliseconds(clock) * 1000;
    });
    state.SetLabel(std::is_same_v<Relay, BusyTable> ? "target: 20000 records_per_s" : "bare relay");
}

template <typename Relay>
void Latency(benchmark::State& state)
{
    Measure<Relay>(state, [](Audience& audience, benchmark::UserCounters& figures) {
        std::array<double, 400> times{};
        for (int index = 0; index < std::ssize(times); ++index) {
            // The pause comes before the clock starts and is not part of the time.
            QThread::msleep(RecordConnection::kPause.count());
            QElapsedTimer clock;
            clock.start();
            audience.Relay(index, 1);
            times[index] = Milliseconds(clock);
        }
        std::ranges::sort(times);
        // Of 400 sorted times these are numbers 200 and 396 counting from 0, so only three lie
        // beyond the second.
        figures["median_ms"] = times[times.size() / 2];
        figures["p99_ms"] = times[times.size() * 99 / 100];
    });
    state.SetLabel(std::is_same_v<Relay, BusyTable> ? "target: p99_ms under 5" : "bare relay");
}

template <typename Relay>
void MemoryOverAMillionRecords(benchmark::State& state)
{
    Measure<Relay>(state, [](Audience& audience, benchmark::UserCounters& figures) {
        // The first records fill the history and the caches up to their bounds.
        Flood(audience, 50'000);
        const double before = ResidentMegabytes();
        Flood(audience, 1'000'000);
        figures["before_MB"] = before;
        figures["growth_MB"] = ResidentMegabytes() - before;
    });
    state.SetLabel(std::is_same_v<Relay, BusyTable> ? "target: growth_MB near 0" : "bare relay");
}

void Join(benchmark::State& state)
{
    BusyTable host;
    TestCopy guest("Guest", TestProgramFolder::WithSampleCatalogue);
    frmMain window(guest.Game);
    window.Start();
    QElapsedTimer clock;
    clock.start();
    for ([[maybe_unused]] const auto round : state) {
        guest.Connect(host.Port());
        if (!WaitUntil([&] { return guest.HasArrived(); }))
            state.SkipWithError("The table never came");
    }
    // The clock spans the whole loop, so this is the time of one join only because Once sets a
    // single iteration.
    state.counters["join_ms"] = Milliseconds(clock);
    state.SetLabel("target: join_ms under 300, beside the bare relay's bare_ms");

    // Takes the number between the first space and the slash: "a 5120/3 b" would give 5120. The
    // bare relay then greets with that many bytes.
    const qsizetype size = host.Copy.Session.TrafficLines().first().section(u' ', 1).section(u'/', 0, 0).toInt();
    const BareRelay relay(QByteArray(size, 'x'));
    QTcpSocket socket;
    clock.start();
    socket.connectToHost(QHostAddress::LocalHost, quint16(relay.Port()));
    // The bare time includes connecting, as the join does. If the bytes do not all arrive, the
    // counter is left out.
    if (WaitUntil([&] { return socket.bytesAvailable() == size; }))
        state.counters["bare_ms"] = Milliseconds(clock);
}

void Once(benchmark::internal::Benchmark* run)
{
    // The load is repeated inside a run, so one iteration will do. Real time is needed because
    // much of the run is spent waiting for another thread.
    run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Throughput<BusyTable>)->Name("Session/Throughput")->Apply(Once);
BENCHMARK(Throughput<BareRelay>)->Name("Session/Throughput/Bare")->Apply(Once);
BENCHMARK(Latency<BusyTable>)->Name("Session/Latency")->Apply(Once);
BENCHMARK(Latency<BareRelay>)->Name("Session/Latency/Bare")->Apply(Once);
BENCHMARK(MemoryOverAMillionRecords<BusyTable>)->Name("Session/Memory")->Apply(Once);
BENCHMARK(MemoryOverAMillionRecords<BareRelay>)->Name("Session/Memory/Bare")->Apply(Once);
BENCHMARK(Join)->Name("Session/Join")->Apply(Once);

} // namespace
} // namespace game
