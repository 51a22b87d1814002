/*
 * Checks how records are cut out of a byte stream and how two connections exchange them. The
 * framer is tested alone on a fixed stream. The fixture then joins two real sockets over loopback
 * and notes the commands heard at the far end, together with the loss of the connection, in one
 * list, so that a test can check their order.
 */
#include "common/RecordConnection.h"

#include "tests/support/Testing.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

using testing::ElementsAre;
using Pace = RecordConnection::Pace;

namespace {

/// The two ends of a connection over loopback, with what the far one hears.
class RecordConnectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        Near.reset(new RecordConnection(&m_listener));
        Near->ConnectTo("127.0.0.1", m_listener.serverPort());
        // Both conditions matter: the near end can be open before the listener has a pending
        // connection to hand over to the far one.
        ASSERT_TRUE(WaitUntil([&] { return Near->IsOpen() && m_listener.hasPendingConnections(); }));
        Far.reset(new RecordConnection(m_listener.nextPendingConnection(), &m_listener));
        QObject::connect(Far.get(), &RecordConnection::RecordReceived,
                         [this](const Record& record) { Heard << record.Command(); });
        QObject::connect(Far.get(), &RecordConnection::Lost, [this] { Heard << "lost"; });
    }

    QTcpServer m_listener;
    // Members go in reverse order, so both ends are gone before the listener they were given.
    ConnectionPtr Near;
    ConnectionPtr Far;
    QStringList Heard;
};

} // namespace

TEST(RecordFramer, FindsTheSameRecordsWhereverTheStreamIsCut)
{
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    // `=C` has no zero byte after it, so its 2 bytes remain waiting.
    const QByteArray stream("=A;I=1\0\0=B\0=C", 13);
    // Cuts at 0 and 13 are included, where one piece is empty.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        RecordFramer framer;
        QByteArrayList records;
        for (const QByteArray& piece : {stream.first(cut), stream.sliced(cut)}) {
            framer.Append(piece);
            while (const auto record = framer.Next())
                records << record->toByteArray();
        }
        EXPECT_THAT(records, ElementsAre("=A;I=1", "", "=B")) << cut;
        EXPECT_EQ(framer.Waiting(), 2);
    }
}

TEST_F(RecordConnectionTest, KeepsOrderAndPausesAndSendsItsQueueBeforeClosing)
{
    QElapsedTimer clock;
    clock.start();
    Near->Send(Record("A"), Pace::Paced);
    Near->Send(Record("B"), Pace::Paced);
    Near->SendKeepAlive();
    // C asks for no pause but must still stay behind A and B. The keep-alive before it must not be
    // heard as a record.
    Near->Send(Record("C"), Pace::AtOnce);
    Near->Send(Record("D"), Pace::Paced);
    // Closing with records still queued must deliver them first. The three paced ones, A, B and D,
    // account for the two pauses measured below.
    Near.reset();

    ASSERT_TRUE(WaitUntil([&] { return Heard.contains("lost"); }));
    EXPECT_THAT(Heard, ElementsAre("A", "B", "C", "D", "lost"));
    EXPECT_GE(clock.elapsed(), 2 * RecordConnection::kPause.count());
}

TEST_F(RecordConnectionTest, ARecordOverTheLimitLosesTheConnectionBeforeItEnds)
{
    Far->SetRecordLimit(16);
    Near->Send(Record("SHORT"));
    // These 17 bytes contain no zero byte, so the limit of 16 must act on an unfinished record.
    Near->SendWire(QByteArray(17, 'x'), Pace::AtOnce);

    ASSERT_TRUE(WaitUntil([&] { return Heard.contains("lost"); }));
    EXPECT_THAT(Heard, ElementsAre("SHORT", "lost"));
}
