#include "platform/Shell.h"

#include "platform/Paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

Result OpenWithShell(const QString& target)
{
    QUrl url(target);
    if (url.isRelative()) {
        const QFileInfo document(ResolvePath(target));
        if (!document.exists())
            return Failure(target + ": No such file");
        url = QUrl::fromLocalFile(document.absoluteFilePath());
    }
    if (!QDesktopServices::openUrl(url))
        return Failure("No program opens " + target);
    return {};
}

Expected<qint64> StartProgram(const QString& path, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    qint64 id = 0;
    if (!process.startDetached(&id))
        return Failure(path + ": " + process.errorString());
    return id;
}
