/*
 * Writes prefixed lines to standard error at a limited rate: up to 100 in a burst, then 20 a
 * second as the allowance refills. LogLine holds the mutex through the write, which guards the
 * counters and keeps lines whole. Lines over the limit are counted, not queued.
 */
#include "ServerLog.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>

namespace Ostrand::Server
{
namespace
{

constexpr double BurstLines = 100;
constexpr double LinesPerSecond = 20;

std::mutex g_Mutex;
double g_Allowance = BurstLines;
std::chrono::steady_clock::time_point g_Last = std::chrono::steady_clock::now();
unsigned long long g_Suppressed = 0;

void Write(const std::string& line)
{
    // One write per line, so lines of several threads never interleave.
    std::size_t done = 0;
    while (done < line.size())
    {
        // A write may take only part of the line, so the rest is sent again from done; an error
        // drops the rest.
        const ssize_t n = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (n <= 0)
        {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

void LogLine(std::string_view text)
{
    std::lock_guard lock(g_Mutex);
    const auto now = std::chrono::steady_clock::now();
    g_Allowance = std::min(BurstLines,
                           g_Allowance + std::chrono::duration<double>(now - g_Last).count() * LinesPerSecond);
    g_Last = now;
    if (g_Allowance < 1)
    {
        ++g_Suppressed;
        return;
    }
    g_Allowance -= 1;
    std::string line;
    // The count of dropped lines goes out with the next line that passes, at no extra allowance.
    if (g_Suppressed > 0)
    {
        line = "ostrand-server: (" + std::to_string(g_Suppressed) + " log lines left out)\n";
        g_Suppressed = 0;
    }
    line += "ostrand-server: ";
    line.append(text);
    line += '\n';
    Write(line);
}

}  // namespace Ostrand::Server
