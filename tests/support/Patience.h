#pragma once

#include <chrono>
#include <thread>

namespace Ostrand::Game::Testing
{

// How long a test waits for something that is bound to happen: a process's answer, start or exit.
// Each wait ends as soon as its condition holds, so this only stops a test that would hang; it is
// far above what a loaded machine takes (disk syncs of tens of milliseconds, twice as many jobs as
// cores), where a short bound fails a test whose code is right.
inline constexpr double PatientSeconds = 60.0;

inline std::chrono::steady_clock::time_point DeadlineIn(double seconds)
{
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// Polls `done` every couple of milliseconds until it holds; false when `seconds` passed first.
template <class Done>
bool WaitUntil(Done done, double seconds = PatientSeconds)
{
    const auto end = DeadlineIn(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= end)
        {
            return done();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Ostrand::Game::Testing
