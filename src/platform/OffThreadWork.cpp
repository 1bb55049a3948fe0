/*
 * Counts work that ends on other threads and lets a caller wait for it. End either sets a piece's
 * done flag or, while results are held, queues it for Release. One mutex guards the counts, the
 * hold switch and the queue.
 */
#include "platform/OffThreadWork.h"

#include <chrono>
#include <cmath>

namespace Ostrand::Platform
{

void OffThreadWork::Begin()
{
    std::lock_guard lock(m_Mutex);
    ++m_Pending;
}

void OffThreadWork::End(std::atomic<bool>& done, std::shared_ptr<const void> keep)
{
    {
        std::lock_guard lock(m_Mutex);
        if (m_Hold)
        {
            m_Held.push_back({&done, std::move(keep)});
            m_AnyHeld.store(true);
        }
        else
        {
            done.store(true);
        }
        if (m_Pending > 0)
        {
            --m_Pending;
        }
        ++m_Ended;
    }
    m_Changed.notify_all();
}

void OffThreadWork::HoldResults(bool held)
{
    {
        std::lock_guard lock(m_Mutex);
        m_Hold = held;
    }
    // m_Hold is cleared first: a piece ending after that sets its own flag, and one queued earlier
    // is picked up by Release.
    if (!held)
    {
        Release();
    }
}

void OffThreadWork::Release()
{
    if (!m_AnyHeld.load())
    {
        return;
    }
    std::vector<Held> held;
    {
        std::lock_guard lock(m_Mutex);
        // The swap moves the keep pointers into a local list, so the flags stay alive until they
        // are set outside the lock.
        held.swap(m_Held);
        m_AnyHeld.store(false);
    }
    for (const Held& piece : held)
    {
        piece.done->store(true);
    }
}

std::size_t OffThreadWork::Pending() const
{
    return m_Pending.load();
}

std::uint64_t OffThreadWork::Ended() const
{
    std::lock_guard lock(m_Mutex);
    return m_Ended;
}

bool OffThreadWork::WaitForEnd(std::uint64_t ended, double seconds) const
{
    std::unique_lock lock(m_Mutex);
    // Comparing with the caller's count catches a piece that ended before the wait began: with
    // ended = 4, a count of 5 returns at once.
    const auto done = [&] { return m_Ended > ended || m_Pending == 0; };
    if (!(seconds > 0))
    {
        return done();
    }
    if (std::isinf(seconds))
    {
        m_Changed.wait(lock, done);
        return true;
    }
    return m_Changed.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

bool OffThreadWork::WaitForIdle(double seconds) const
{
    std::unique_lock lock(m_Mutex);
    const auto idle = [&] { return m_Pending == 0; };
    if (!(seconds > 0))
    {
        return idle();
    }
    return m_Changed.wait_for(lock, std::chrono::duration<double>(seconds), idle);
}

}  // namespace Ostrand::Platform
