#include "chat/irc/IrcClient.h"
#include "chat/irc/ui/IrcWindows.h"
#include "chat/irc/ui/frmMDIChannel.h"
#include "tests/support/chat/TestGlobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace chat;

constexpr int kFloodLines = 20'000;
constexpr int kNames = 5'000;
constexpr int kNamesPerReply = 40;
/// About what one read from the socket yields in a flood.
constexpr qsizetype kReadSize = 16 * 1024;

/// A joined channel in view, with logging on.
struct ChannelInView {
    ChannelInView()
    {
        Globals->Settings.PlayerName = "me";
        Area.resize(960, 640);
        Area.show();
        Client.ChatExecute(":me!u@h JOIN #x\r\n:irc.x 353 me = #x :me @op bob\r\n:irc.x 366 me #x :End\r\n");
    }

    /// Takes the text in as from the socket, with the event loop turning between reads, until all of it is painted.
    void Absorb(QByteArrayView text)
    {
        for (qsizetype start = 0; start < text.size(); start += kReadSize) {
            Client.ChatExecute(text.sliced(start, std::min(kReadSize, text.size() - start)));
            QCoreApplication::processEvents();
        }
        Area.findChild<frmMDIChannel*>()->txtIncoming->Flush();
        QCoreApplication::processEvents();
    }

    TestGlobals Globals;
    IrcClient Client{*Globals};
    QMdiArea Area;
    IrcWindows Windows{Client, Area};
};

double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// A flood of `kFloodLines`, a few with links; `colored` gives each line a colour of its own.
QByteArray Flood(bool colored, int turn = 0)
{
    QByteArray flood;
    for (int line = 0; line < kFloodLines; ++line) {
        const QString link = line % 10 == 0 ? " www.tavrune.invalid/" + QString::number(line) : QString();
        const QString color =
            colored
                ? u'\004' + QString::number((turn * kFloodLines + line) * 7919 % 0xFFFFFF, 16).rightJustified(6, u'0')
                : QString();
        flood += (":bob!b@host.invalid PRIVMSG #x :" + color + "Anyone for a \002sealed\002 game at table "
                  + QString::number(line) + link + "\r\n")
                     .toUtf8();
    }
    return flood;
}

void ReceiveFlood(benchmark::State& state)
{
    const QByteArray flood = Flood(false);
    ChannelInView channel;
    channel.Absorb(flood);
    const double afterFirst = ResidentMegabytes();
    for ([[maybe_unused]] auto turn : state)
        channel.Absorb(flood);
    state.counters["MB"] = ResidentMegabytes();
    state.counters["MB grown"] = ResidentMegabytes() - afterFirst;
    state.SetLabel("target: under 500 ms, MB under 60, MB grown near 0");
}
BENCHMARK(ReceiveFlood)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Every line in a colour not seen before: what the window keeps must not grow with the colours.
void ReceiveColoredFlood(benchmark::State& state)
{
    ChannelInView channel;
    channel.Absorb(Flood(true));
    const double afterFirst = ResidentMegabytes();
    int turn = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        const QByteArray flood = Flood(true, ++turn);
        state.ResumeTiming();
        channel.Absorb(flood);
    }
    state.counters["MB"] = ResidentMegabytes();
    state.counters["MB grown"] = ResidentMegabytes() - afterFirst;
    state.SetLabel("target: MB grown near 0");
}
BENCHMARK(ReceiveColoredFlood)->Unit(benchmark::kMillisecond)->Iterations(10);

void FillNameList(benchmark::State& state)
{
    QString replies = ":me!u@h JOIN #x";
    for (int name = 0; name < kNames; ++name) {
        replies += name % kNamesPerReply == 0 ? "\r\n:irc.x 353 me = #x :" : " ";
        replies += (name % 50 == 0 ? "@user" : "user") + QString::number(name * 7919 % kNames);
    }
    replies += "\r\n:irc.x 366 me #x :End\r\n";
    const QByteArray bytes = replies.toUtf8();
    ChannelInView channel;
    for ([[maybe_unused]] auto turn : state)
        channel.Absorb(bytes);
    state.SetLabel("target: under 100 ms");
}
BENCHMARK(FillNameList)->Unit(benchmark::kMillisecond);

} // namespace
