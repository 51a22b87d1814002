#pragma once

#include "game/net/SessionContext.h"
#include "game/net/cards/Inquiries.h"

#include <QObject>

namespace game {

/// Gets the data of cards that the own catalogue lacks from those who have it.
class CardDataExchange : public QObject {
    Q_OBJECT

public:
    explicit CardDataExchange(const SessionContext& context);

    // The host's side
    Result Request(int socket, const Record& record);
    Result PlayerAnswered(int socket, const Record& record);
    Inquiries& OpenInquiries() { return m_inquiries; }

    // Everybody's side
    Result AskedByServer(const Record& record);
    Result Answered(const Record& record);

private:
    void Want(const QList<int>& cardIds);
    void AskForWanted();

    const SessionContext m_context;
    Inquiries m_inquiries;
    QList<int> m_wanted;
};

} // namespace game
