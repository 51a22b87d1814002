/*
 * Starts the chat program's state from a private program folder whose server list names only
 * loopback, and can start it again from the same files.
 */
#include "tests/support/chat/TestGlobals.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

namespace chat {

TestGlobals::TestGlobals(int extras)
    : Files(extras)
{
    EXPECT_TRUE(WriteLines(Files.File("db/IrcServers.lst"), {"127.0.0.1"}));
    Restart();
}

modGlobals& TestGlobals::Restart(const QStringList& arguments)
{
    // The old state goes before the new one is built, so that two never work on the same settings
    // at once.
    m_globals.reset();
    m_globals = std::make_unique<modGlobals>(Files.Folder(), Files.SettingsPath(), arguments);
    m_globals->LanguageTexts = ShippedTexts();
    return *m_globals;
}

} // namespace chat
