// About 16,900 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "chat/foundation/SavedLists.h"
#include "platform/Ansi.h"

#include <cstdlib>

using namespace chat;

namespace {

QString FileText(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    const IgnoreMap ignored = ParseIgnoreList(text);
    const ShortcutMap shortcuts = ParseCommandShortcuts(text);
    const QStringList names = ParseNames(text);
    if (ParseIgnoreList(FileText(IgnoreListLines(ignored))) != ignored
        || ParseCommandShortcuts(FileText(CommandShortcutLines(shortcuts))) != shortcuts
        || ParseNames(FileText(names)) != names)
        std::abort();
    return 0;
}
