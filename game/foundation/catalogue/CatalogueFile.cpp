/*
 * Finds the database file to work with. A catalogue that is not an Access file is used directly;
 * for an Access file, a helper program fills a copy beside it, which later calls reuse as it is.
 * The content decides the kind, so mystral.mdb may well hold another format.
 */
#include "game/foundation/catalogue/CatalogueFile.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QUuid>

namespace game {
namespace {

QByteArray Signature(const QString& path)
{
    constexpr int kSignatureSize = 20;
    QFile file(path);
    // A file that cannot be opened gives an empty signature, which matches no format.
    return file.open(QIODevice::ReadOnly) ? file.read(kSignatureSize) : QByteArray();
}

bool IsAccessFile(const QString& path)
{
    const QByteArray signature = Signature(path);
    // Access puts a few bytes before this text, so it is searched for and not expected at the
    // start.
    return signature.contains("Standard Jet DB") || signature.contains("Standard ACE DB");
}

Result RunAccessCopy(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(static_cast<int>(timeLimit.count()))) {
        // Read before kill, which would replace the reason with a crash. This branch also covers a
        // program that did not start.
        const QString reason = child.errorString();
        child.kill();
        // Lets the killed process end before the caller removes the partial file.
        child.waitForFinished();
        return Failure(reason);
    }
    if (child.exitStatus() != QProcess::NormalExit)
        return Failure("the Access file is damaged");
    if (child.exitCode() != 0)
        return Failure(QString::fromUtf8(child.readAllStandardOutput()).trimmed());
    return {};
}

// The copy gets its name only when it is complete.
Result CopyAccessFile(const QString& source, const QString& target, const ProgramFolder& program,
                      std::chrono::milliseconds timeLimit)
{
    // The random suffix keeps simultaneous runs apart, and the shared folder lets a plain rename
    // finish the job.
    const QString partial = target + '.' + QUuid::createUuid().toString(QUuid::Id128);
    // Runs on every return; after a successful rename there is nothing left under this name.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(partial); });
    if (Result made = CopyFile(program.File("db/empty.mdb"), partial); !made)
        return made;
    if (Result copied = RunAccessCopy(program.File("db/AccessCopy"), {source, partial}, timeLimit); !copied)
        return copied;
    // Another copy of the program may have been quicker.
    if (!QFile::rename(partial, target) && !QFile::exists(target))
        return Failure("cannot create " + target);
    return {};
}

} // namespace

bool IsSqliteFile(const QString& path)
{
    return Signature(path).startsWith("SQLite format 3");
}

Expected<QString> WorkingDatabase(const QString& catalogueFolder, const QString& programFolder,
                                  std::chrono::milliseconds timeLimit)
{
    const QString catalogue = ResolvePath(catalogueFolder, "mystral.mdb");
    if (!QFile::exists(catalogue))
        return Failure(catalogue + ": no such file");
    if (!IsAccessFile(catalogue))
        return catalogue;

    const QString copy = ResolvePath(catalogueFolder, "mystral.sqlite");
    // Existence is proof enough of a complete copy, because CopyAccessFile renames it into place
    // last.
    if (QFile::exists(copy))
        return copy;
    if (Result copied = CopyAccessFile(catalogue, copy, ProgramFolder(programFolder), timeLimit); !copied)
        return Failure(catalogue + ": " + copied.Error());
    return copy;
}

} // namespace game
