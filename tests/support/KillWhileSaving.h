#pragma once

#include <functional>

/// Starts a child process that calls `save` with 1, 2, 3 and so on, and ends it with SIGKILL at a moment that the
/// seed picks. Yields the number of the last save that the child saw succeed; throws when one failed.
/// The child is a copy of this process: close a database first, and let `save` open it.
int KillWhileSaving(unsigned seed, const std::function<bool(int number)>& save);
