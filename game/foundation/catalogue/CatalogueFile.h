#pragma once

#include "platform/Result.h"

#include <chrono>

namespace game {

constexpr std::chrono::seconds kAccessCopyTimeLimit(30);

bool IsSqliteFile(const QString& path);

// The path of the SQLite file that holds the folder's catalogue: mystral.mdb itself or, when that is an Access
// file, mystral.sqlite, which is copied from it the first time. The Access file is never written.
Expected<QString> WorkingDatabase(const QString& catalogueFolder, const QString& programFolder,
                                  std::chrono::milliseconds timeLimit = kAccessCopyTimeLimit);

} // namespace game
