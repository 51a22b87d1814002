#pragma once

#include "game/net/SessionContext.h"
#include "game/net/cards/Inquiries.h"

#include <QObject>

namespace game {

/// Gets the card pictures that are missing here from those who have them.
class PictureExchange : public QObject {
    Q_OBJECT

public:
    explicit PictureExchange(const SessionContext& context);

    // The host's side
    Result Request(int socket, const Record& record);
    Result PlayerAnswered(int socket, const Record& record);
    Inquiries& OpenInquiries() { return m_inquiries; }

    // Everybody's side
    Result AskedByServer(const Record& record);
    Result Answered(const Record& record);

private:
    void Want(int cardId);
    /// Empty when we have none, or none that fits a record.
    QString OwnPicture(Inquiries::Key picture) const;
    void Deliver(int socket, Inquiries::Key picture, const QString& data);

    const SessionContext m_context;
    Inquiries m_inquiries;
};

} // namespace game
