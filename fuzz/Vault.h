#pragma once

#include "platform/PasswordVault.h"

#include <QTemporaryDir>

/// A vault whose key lasts as long as the fuzzer.
inline const PasswordVault& FuzzedVault()
{
    static const QTemporaryDir folder;
    static const PasswordVault vault(folder.filePath("key"));
    return vault;
}
