/*
 * Reserves runs of consecutive card numbers. A local request is queued and sent to the host, which
 * finds a free run and answers with its first number. Answers carry no id of their request, so
 * each one uses up the oldest waiting entry, even when no numbers were granted.
 */
#include "game/net/cards/CardNumbers.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/table/TableState.h"

namespace game {
namespace {

constexpr int kTextNoNumbers = 9310;

} // namespace

CardNumbers::CardNumbers(const SessionContext& context)
    : m_context(context)
{
}

void CardNumbers::GetNewCardNumbers(int count, QObject* owner, std::function<void(int)> granted)
{
    if (!m_context.Net.IsHost() && m_context.Net.tcpClient.Connecting())
        return;
    // Queued before the request goes out, so that the answer finds its entry however soon it
    // comes.
    m_waiting.push_back({owner, owner != nullptr, std::move(granted)});
    m_context.Net.AskHost(Record("GETCARDNUMBERS").Add("N", count));
}

Result CardNumbers::Request(int socket, const Record& record)
{
    const int count = record.Number("N");
    m_context.Net.Answer(socket, Record("GOTCARDNUMBERS").Add("I", TakeBlock(count)).Add("N", count));
    return {};
}

Result CardNumbers::Answered(const Record& record)
{
    if (m_waiting.empty())
        return kNotAsked;
    const Wait wait = std::move(m_waiting.front());
    m_waiting.pop_front();

    const int first = record.Number("I");
    // TakeBlock's 0 ends up here as a refusal. Otherwise an action whose owner has been destroyed
    // is skipped: the QPointer is then null while HasOwner is still true.
    if (first < 1 || first > kHighestCardNumber)
        m_context.Startup.History.AddText(m_context.Startup.GetLangText(kTextNoNumbers));
    else if (wait.Owner || !wait.HasOwner)
        wait.Granted(first);
    return {};
}

int CardNumbers::TakeBlock(int count)
{
    if (count < 1 || count > kHighestCardNumber)
        return 0;
    // Going on from the last block keeps clear of numbers that are granted but not yet in use.
    int first = FindBlock(m_lastNumber + 1, count);
    if (first == 0)
        first = FindBlock(1, count);
    if (first != 0)
        m_lastNumber = first + count - 1;
    return first;
}

int CardNumbers::FindBlock(int from, int count) const
{
    // Example: from 1, count 3, number 2 taken. The 2 moves first to 3, number 5 completes the
    // run, and 3 is returned.
    int first = from;
    for (int number = from; number <= kHighestCardNumber; ++number) {
        if (m_context.Startup.Cards.Contains(number))
            first = number + 1;
        else if (number - first + 1 == count)
            return first;
    }
    return 0;
}

} // namespace game
