#include "tests/support/DetachedCopies.h"

#include "tests/support/Testing.h"

#include <QDir>

namespace {

// Waits for the end of its input. Once the file cannot be run, no copy can start another behind the sweep's back.
constexpr auto kWatchdog = R"(
trap '' HUP INT TERM
read -r nothing
chmod a-x "$0"
for process in /proc/[0-9]*; do
    if [ "$process/exe" -ef "$0" ]; then kill -KILL "${process#/proc/}"; fi
done
)";

} // namespace

DetachedCopies::DetachedCopies(const QString& program)
    : m_program(QFileInfo(program).canonicalFilePath())
{
    m_watchdog.start("sh", {"-c", kWatchdog, m_program});
    EXPECT_TRUE(m_watchdog.waitForStarted());
}

DetachedCopies::~DetachedCopies()
{
    m_watchdog.closeWriteChannel();
    EXPECT_TRUE(WaitUntil([this] { return m_watchdog.state() == QProcess::NotRunning && Count() == 0; }));
}

int DetachedCopies::Count() const
{
    return int(Ids().size());
}

QList<qint64> DetachedCopies::Ids() const
{
    QList<qint64> ids;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        if (QFile::symLinkTarget("/proc/" + id + "/exe") == m_program)
            ids << id.toLongLong();
    }
    return ids;
}
