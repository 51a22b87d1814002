#pragma once

#include "common/RotatingLog.h"

class ProgramFolder;

namespace chat {

struct ChatSettings;

enum class LogKind { Channel, Private, Status };

/// The log of one chat window. Its file is opened by the first line, and the settings are read at each.
class ChatLog {
public:
    /// `name` is the window's tag, or its caption while it has none.
    ChatLog(const ProgramFolder& folder, const ChatSettings& settings, LogKind kind, const QString& name);

    void WriteChatLog(const QString& text);
    void Flush() { m_log.Flush(); }

    static QString SafeFileName(const QString& text);

private:
    const ChatSettings& m_settings;
    RotatingLog m_log;
};

} // namespace chat
