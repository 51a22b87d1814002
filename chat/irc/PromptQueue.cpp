/*
 * Holds the questions in order of arrival, the first being the open one, and signals when that one
 * may have changed.
 */
#include "chat/irc/PromptQueue.h"

#include <algorithm>

namespace chat {

void PromptQueue::Ask(Prompt prompt)
{
    if (std::ranges::any_of(m_prompts, [&prompt](const Prompt& other) { return other.Text == prompt.Text; }))
        return;
    // Only yes/no questions are capped: with ten held, another is dropped and its Declined never
    // runs.
    if (prompt.Asks == Prompt::Kind::YesNo && m_prompts.size() >= kMostWaiting)
        return;
    m_prompts.append(std::move(prompt));
    if (m_prompts.size() == 1)
        emit CurrentChanged();
}

void PromptQueue::Accept(const QString& text)
{
    // Taken off the queue before its handler runs; an empty queue yields a prompt without
    // handlers.
    if (const Prompt prompt = TakeCurrent(); prompt.Accepted)
        prompt.Accepted(text);
}

void PromptQueue::Decline()
{
    if (const Prompt prompt = TakeCurrent(); prompt.Declined)
        prompt.Declined();
}

void PromptQueue::Clear()
{
    m_prompts.clear();
    emit CurrentChanged();
}

Prompt PromptQueue::TakeCurrent()
{
    if (m_prompts.isEmpty())
        return {};
    Prompt prompt = m_prompts.takeFirst();
    emit CurrentChanged();
    return prompt;
}

} // namespace chat
