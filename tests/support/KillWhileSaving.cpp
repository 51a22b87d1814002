/*
 * Forks a child that saves in a loop and reports each finished save through a pipe. The parent
 * times its kill by those reports, and reads the rest after the child's death to learn how far it
 * came.
 */
#include "tests/support/KillWhileSaving.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

[[noreturn]] void SaveForEver(const std::function<bool(int)>& save, int reports)
{
    int number = 1;
    while (save(number) && write(reports, &number, sizeof number) == sizeof number)
        ++number;
    // Leaves without the exit handlers and unwritten output that the child copied from its parent.
    _exit(EXIT_FAILURE);
}

bool ReadReport(int reports, int& number)
{
    return read(reports, &number, sizeof number) == sizeof number;
}

} // namespace

int KillWhileSaving(unsigned seed, const std::function<bool(int)>& save)
{
    int ends[2] = {};
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("No child process");
    const auto [reading, writing] = ends;
    // If the parent kept the writing end open, its last reads would never meet the end of the
    // pipe.
    close(child == 0 ? reading : writing);
    if (child == 0)
        SaveForEver(save, writing);

    // The moment is a share of the time that one save takes, so that every step of it is hit on any machine.
    int saved = 0;
    ReadReport(reading, saved);
    const auto start = std::chrono::steady_clock::now();
    // The second save is the one measured: if it took 20 ms and the share is 0.25, the kill comes
    // 5 ms later.
    ReadReport(reading, saved);
    std::mt19937 random(seed);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * std::uniform_real_distribution()(random));
    kill(child, SIGKILL);

    int status = 0;
    waitpid(child, &status, 0);
    while (ReadReport(reading, saved)) {
    }
    close(reading);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("The child ended before it was killed");
    return saved;
}
