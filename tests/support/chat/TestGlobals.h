#pragma once

#include "chat/foundation/modGlobals.h"
#include "tests/support/TestProgramFolder.h"

#include <memory>

namespace chat {

/// The state of a chat program that was just started, in English, from a program folder and settings of its own.
/// Its only IRC server is loopback.
class TestGlobals {
public:
    explicit TestGlobals(int extras = TestProgramFolder::DataOnly);

    /// Starts anew with what the files and the settings now hold. Earlier references are void.
    modGlobals& Restart(const QStringList& arguments = {});

    modGlobals& operator*() const { return *m_globals; }
    modGlobals* operator->() const { return m_globals.get(); }

    TestProgramFolder Files;

private:
    std::unique_ptr<modGlobals> m_globals;
};

} // namespace chat
