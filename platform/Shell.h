#pragma once

#include "platform/Result.h"

#include <QStringList>

/// Hands a web or mail address, or the path of a document, to the desktop.
Result OpenWithShell(const QString& target);

/// Starts a program that outlives this one, in its own folder. Yields its process id.
Expected<qint64> StartProgram(const QString& path, const QStringList& arguments);
/// The same, but the program stays in this one's process group, so that what a terminal sends to the group, Ctrl-C
/// or a hang-up, reaches both, while a signal to either process alone ends only that one.
Expected<qint64> StartProgramInGroup(const QString& path, const QStringList& arguments);

/// First of all in main, while the program has one thread. When the program is a job of a terminal's shell, its
/// process stays behind and waits until the program and every copy started from it with StartProgramInGroup have
/// ended, restarted ones too; the program goes on in a new process. So the job, and with it the terminal's Ctrl-C
/// and hang-up, lasts as long as any of them runs, whichever ends first. A signal to end that process goes on to the
/// job.
void HoldJobForCopies();
