/*
 * Writes the lines of one chat window to a file named after the window's kind and cleaned name.
 * The settings are held by reference, so they must outlive the log.
 */
#include "chat/foundation/ChatLog.h"

#include "chat/foundation/ChatSettings.h"
#include "platform/Paths.h"

#include <array>

namespace chat {
namespace {

QString Prefix(LogKind kind)
{
    static constexpr std::array kPrefixes = {"CH_", "PM_", "SV_"};
    // The prefixes stand in the order of `LogKind`; a new kind needs its prefix at the same
    // position.
    return kPrefixes[static_cast<size_t>(kind)];
}

} // namespace

ChatLog::ChatLog(const ProgramFolder& folder, const ChatSettings& settings, LogKind kind, const QString& name)
    : m_settings(settings)
    , m_log(folder.Path() + u'/' + SafeFileName(Prefix(kind) + name), "\t", RotatingLog::kRotationSize,
            RotatingLog::Encoding::Utf8)
{
}

void ChatLog::WriteChatLog(const QString& text)
{
    if (m_settings.WriteLog && (m_log.IsOpen() || m_log.Open(m_settings.UseAdvancedLog)))
        m_log.Write(text, m_settings.UseAdvancedLog);
}

// Separators become dashes, other awkward characters underscores, and # and & vanish: "#a/b c"
// gives "a-b_c".
QString ChatLog::SafeFileName(const QString& text)
{
    QString name;
    for (const QChar character : text) {
        if (QStringView(u"/\\:").contains(character))
            name += u'-';
        else if (character.isNull() || QStringView(u"%;|\",*?<> =").contains(character))
            name += u'_';
        else if (!QStringView(u"#&").contains(character))
            name += character;
    }
    return name;
}

} // namespace chat
