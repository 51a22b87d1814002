/*
 * Fetches missing card pictures over the network. A missed picture makes Want send SENDIMAGE to
 * the host, which answers with its own picture or opens an inquiry and asks the other players.
 * Their replies arrive in PlayerAnswered, the first usable one goes to those who asked, and
 * Answered hands the bytes to the local pictures. Empty DATA says that no picture was found.
 */
#include "game/net/cards/PictureExchange.h"

#include "game/foundation/Startup.h"
#include "game/foundation/pictures/WholePicture.h"
#include "game/net/Network.h"
#include "game/net/cards/CardInfoRecords.h"
#include "platform/Ansi.h"

namespace game {
namespace {

/// Even with every byte escaped this stays within a record's limit.
constexpr qsizetype kLargestPicture = RecordConnection::kLargestRecord / 3 - 100;

// A picture's key holds its card id and, in the lowest bit, its size.

Inquiries::Key KeyOf(int cardId, bool large)
{
    // Card 7 gives 14 for the small picture and 15 for the large one; 15 >> 1 is 7 again, and the
    // lowest bit of 15 says large. The product is 64 bits wide, so doubling an id cannot overflow.
    return qint64(cardId) * 2 + large;
}

std::optional<Inquiries::Key> KeyOf(const Record& record)
{
    const std::optional<int> id = record.StrictNumber("ID");
    return id ? std::optional(KeyOf(*id, record.Number("LARGE") != 0)) : std::nullopt;
}

int CardIdOf(Inquiries::Key picture)
{
    return int(picture >> 1);
}

bool IsLarge(Inquiries::Key picture)
{
    return picture & 1;
}

Record PictureRecord(const QString& command, int seat, Inquiries::Key picture)
{
    return Record(command).Add("I", seat).Add("ID", CardIdOf(picture)).Add("LARGE", IsLarge(picture) ? -1 : 0);
}

// Holds for the pictures sent from here as well as for those that players send to the host.
bool IsPicture(const QByteArray& bytes)
{
    return bytes.size() <= kLargestPicture && IsWholePicture(bytes);
}

} // namespace

PictureExchange::PictureExchange(const SessionContext& context)
    : m_context(context)
    , m_inquiries(context.Net, [this](int socket, Inquiries::Key picture, const Record* answer) {
        Deliver(socket, picture, answer ? answer->Text("DATA") : QString());
    })
{
    // Queued, since a picture is missed in the middle of drawing.
    connect(&context.Startup.Pictures, &CardPictures::PictureWanted, this, &PictureExchange::Want,
            Qt::QueuedConnection);
}

Result PictureExchange::Request(int socket, const Record& record)
{
    const std::optional<Inquiries::Key> picture = KeyOf(record);
    if (!picture)
        return kBadRecord;

    if (const QString data = OwnPicture(*picture); !data.isEmpty()) {
        Deliver(socket, *picture, data);
        return {};
    }
    // When nobody can be asked, Open has already delivered an empty answer and returns no sockets.
    // The record names the asker's seat, which the player's reply repeats.
    for (const int player : m_inquiries.Open(*picture, socket))
        m_context.Net.Answer(player, PictureRecord("SENDIMAGE", m_context.Net.GetClientIndex(socket), *picture));
    return {};
}

Result PictureExchange::PlayerAnswered(int socket, const Record& record)
{
    const std::optional<Inquiries::Key> picture = KeyOf(record);
    if (!picture)
        return kBadRecord;
    // Checked first, so that a late or unasked picture is dropped without being examined. An
    // unusable one counts as an answer without result, and the inquiry goes on with the others.
    if (m_inquiries.Awaits(*picture, socket))
        m_inquiries.Answered(*picture, socket, IsPicture(ToAnsi(record.Text("DATA"))) ? &record : nullptr);
    return {};
}

Result PictureExchange::AskedByServer(const Record& record)
{
    const std::optional<Inquiries::Key> picture = KeyOf(record);
    if (!picture)
        return kBadRecord;
    // Sent even when DATA is empty, so that the host can strike this player off at once instead of
    // waiting until the time runs out.
    m_context.Net.tcpClient.ClientSend(
        PictureRecord("IMAGE", record.Number("I", -1), *picture).Add("DATA", OwnPicture(*picture)),
        Client::Pace::AtOnce);
    return {};
}

Result PictureExchange::Answered(const Record& record)
{
    const std::optional<Inquiries::Key> picture = KeyOf(record);
    if (!picture)
        return kBadRecord;
    m_context.Startup.Pictures.ReceiveCardImage(CardIdOf(*picture), ToAnsi(record.Text("DATA")));
    return {};
}

void PictureExchange::Want(int cardId)
{
    m_context.Net.AskHost(PictureRecord("SENDIMAGE", m_context.Startup.LocalPlayerIndex, KeyOf(cardId, true)));
}

QString PictureExchange::OwnPicture(Inquiries::Key picture) const
{
    // The catalogue too, since a card need not be on the table to be asked for.
    const std::optional<clsCardInfo> info = FindCardInfo(m_context.Startup, CardIdOf(picture));
    const QByteArray bytes = info ? m_context.Startup.Pictures.PictureBytes(*info, IsLarge(picture)) : QByteArray();
    return IsPicture(bytes) ? FromAnsi(bytes) : QString();
}

void PictureExchange::Deliver(int socket, Inquiries::Key picture, const QString& data)
{
    m_context.Net.Answer(socket,
                         PictureRecord("IMAGE", m_context.Net.GetClientIndex(socket), picture).Add("DATA", data));
}

} // namespace game
