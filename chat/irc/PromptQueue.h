#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace chat {

/// A question that something from the server raises.
struct Prompt {
    enum class Kind { YesNo, Text, Password };

    Kind Asks = Kind::YesNo;
    QString Title;
    QString Text;
    /// Runs on Yes or OK, with the text typed.
    std::function<void(const QString&)> Accepted;
    std::function<void()> Declined = {};
};

/// Puts such questions to the user one at a time, while the conversation goes on.
class PromptQueue : public QObject {
    Q_OBJECT

public:
    /// Anyone on the network can raise questions, faster than the user can dismiss them.
    static constexpr qsizetype kMostWaiting = 10;

    /// A question that is already open or waiting is not asked again, and an invitation too many is dropped.
    void Ask(Prompt prompt);
    const Prompt* Current() const { return m_prompts.isEmpty() ? nullptr : &m_prompts.first(); }

    void Accept(const QString& text = {});
    void Decline();
    /// Withdraws every question unanswered.
    void Clear();

signals:
    void CurrentChanged();

private:
    Prompt TakeCurrent();

    QList<Prompt> m_prompts;
};

} // namespace chat
