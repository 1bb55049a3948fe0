#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

// Counts the work running off the main thread that operations wait for (HTTP transfers), so a
// runner that goes faster than real time can wait for that work to end instead of sleeping out
// whole frames: an exchange then costs its round trip. Thread-safe.
class OffThreadWork
{
public:
    // A piece starts; every Begin is matched by one End.
    void Begin();
    // A piece ended: sets `done`, the flag its owner polls, and wakes the waiters. While results
    // are held the flag is set at the next Release instead; `keep` keeps the flag alive till then.
    void End(std::atomic<bool>& done, std::shared_ptr<const void> keep);
    // A piece ended that `work` counts (End), or that nothing counts (null): its flag is set at once.
    static void Finish(OffThreadWork* work, std::atomic<bool>& done, std::shared_ptr<const void> keep)
    {
        if (work != nullptr)
            work->End(done, std::move(keep));
        else
            done.store(true);
    }
    // While held, an ended piece shows as done only once the main thread releases it. A runner
    // ahead of real time releases between frames, so a result is taken at the frame after the one
    // that asked for it however fast the other thread was. Turning it off releases what is held.
    void HoldResults(bool held);
    // Sets the flags of the pieces held since the last release; called on the main thread.
    void Release();
    std::size_t Pending() const;
    // How many pieces have ended so far.
    std::uint64_t Ended() const;
    // Waits until more than `ended` pieces have ended or none is pending, at most `seconds`.
    // False when the time ran out first.
    bool WaitForEnd(std::uint64_t ended, double seconds) const;
    // Waits until no piece is pending, at most `seconds`. False when the time ran out first.
    bool WaitForIdle(double seconds) const;

private:
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    // Changed under the mutex; read without it by Pending(), which a runner asks every frame.
    std::atomic<std::size_t> m_Pending = 0;
    std::uint64_t m_Ended = 0;
    bool m_Hold = false;
    struct Held
    {
        std::atomic<bool>* done;
        std::shared_ptr<const void> keep;
    };
    std::vector<Held> m_Held;  // under the mutex
    std::atomic<bool> m_AnyHeld = false;
};

}  // namespace Ostrand::Platform
