#pragma once

#include <QString>

/// A stored path as this system has it: '\' becomes '/', and each step that exists in another letter case takes
/// that case. Steps that do not exist stay as written, so the result also serves for creating a file.
QString ResolvePath(const QString& path);
QString ResolvePath(const QString& folder, const QString& relativePath);

/// One harmless file name made of a name from outside: no separators, no leading dot, never empty.
QString SafeFileName(const QString& name);
bool IsPlainFileName(const QString& name);

/// A path from outside made relative, with its drive, root and dot steps dropped. Keeps '\' as the separator.
QString ConfinedRelativePath(const QString& path);

/// Whether the path lies below the folder, once dot steps and links are followed.
bool IsInsideFolder(const QString& path, const QString& folder);

/// The folder that holds both programs and their data.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);
    static ProgramFolder OfThisProgram();

    QString Path() const { return m_path; }
    QString File(const QString& relativePath) const { return ResolvePath(m_path, relativePath); }

private:
    QString m_path;
};
