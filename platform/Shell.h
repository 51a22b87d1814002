#pragma once

#include "platform/Result.h"

#include <QStringList>

/// Hands a web or mail address, or the path of a document, to the desktop.
Result OpenWithShell(const QString& target);

/// Starts a program that outlives this one, in its own folder. Yields its process id.
Expected<qint64> StartProgram(const QString& path, const QStringList& arguments);
