/*
 * Copies the built program folder, file by file, into a temporary directory that goes when the
 * object does, leaving out the sample catalogue and the programs unless asked for. The shipped
 * texts come from the build itself, not from a copy.
 */
#include "tests/support/TestProgramFolder.h"

#include "common/Product.h"
#include "platform/Files.h"

#include <QDirIterator>

TestProgramFolder::TestProgramFolder(int extras)
{
    const QDir built(BuiltProgramFolder().Path());
    for (QDirIterator files(built.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = built.relativeFilePath(files.next());
        // The extras are bit flags: WithSampleCatalogue | WithPrograms is 3 and lets both kinds
        // through.
        if (name.startsWith("catalogue/") && !(extras & WithSampleCatalogue))
            continue;
        if ((name == kGameProgram || name == kChatProgram) && !(extras & WithPrograms))
            continue;
        // QFile::copy makes no directories, so the parent, such as program/db for db/Language.dat,
        // has to exist first.
        const QFileInfo target(m_root.filePath("program/" + name));
        QDir().mkpath(target.path());
        QFile::copy(files.filePath(), target.filePath());
    }
}

ProgramFolder BuiltProgramFolder()
{
    return ProgramFolder(PROGRAM_DIR);
}

LanguageTable ShippedTexts(int language)
{
    const QByteArray bytes = ReadFile(BuiltProgramFolder().File("db/Language.dat")).ValueOr({});
    LanguageTable texts;
    texts.Load(LanguageFile::Parse(bytes).ValueOr({}), language);
    return texts;
}
