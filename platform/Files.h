#pragma once

#include "platform/Result.h"

#include <QFileDevice>
#include <QStringList>

#include <functional>

// Whole files. Every path goes through ResolvePath. Text is in code page 1252, written with CRLF, read with
// CRLF or LF. Writing creates the folder and replaces the file in one step, so a crash leaves the old or the new.

Expected<QByteArray> ReadFile(const QString& path);
Expected<QString> ReadTextFile(const QString& path);
Expected<QStringList> ReadLines(const QString& path);

Result WriteFile(const QString& path, const QByteArray& bytes);
Result WriteLines(const QString& path, const QStringList& lines);
Result CopyFile(const QString& source, const QString& target);

Expected<qint64> GetFileLength(const QString& path);

/// Counts this opening of the file among its users until it is closed. True when there is no other, in this process
/// or in another; `whenFirst` then runs before any other user can count itself. The file must be open for reading
/// and writing.
bool RegisterFileUser(const QFileDevice& file, const std::function<void()>& whenFirst = {});

/// The line break after the last line starts no further one.
QStringList SplitLines(const QString& text);
/// The same lines as views into the text, for readers that keep only parts of them.
QList<QStringView> SplitLineViews(QStringView text);
