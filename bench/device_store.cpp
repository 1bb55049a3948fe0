// Durable writes of the device store: the player record lives in one scope text of 1-5 MB that is
// rewritten on the main thread, so the cost of one write bounds how often the game may save. Each
// write changes every page of the value, as a save whose text shifts does: SQLite skips the pages
// of a row rewritten with the same bytes, and a write of an unchanged value costs no sync at all.
// The syncs are counted so the figure is known to be one of durable writes.
#include "platform/Clock.h"
#include "platform/DeviceStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SyncCounter.h"

using namespace Ostrand::Platform;

static void DeviceStoreDurableWrite(benchmark::State& state)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("ostrand_bench_device_store_" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::remove_all(dir);
    FakeClock clock;
    std::string values[2];
    std::int64_t writes = 0;
    std::int64_t syncs = 0;
    // Made before the store: only databases opened after the first counter go through it.
    const Ostrand::Bench::SyncCounter counter;
    {
        DeviceStore store(dir, clock);
        if (!store.IsPersistent())
        {
            state.SkipWithError("the device store runs in memory");
            return;
        }
        // Two values that differ every 1 KB, written in turn: no page of one holds the other's bytes.
        values[0].assign(static_cast<std::size_t>(state.range(0)), 'r');
        values[1] = values[0];
        for (std::size_t i = 0; i < values[1].size(); i += 1024)
        {
            values[1][i] = 's';
        }
        const std::int64_t opened = counter.Syncs();
        for (auto _ : state)
        {
            if (!store.SetString("GlobalData", values[writes % 2]))
            {
                state.SkipWithError("a write failed");
                break;
            }
            ++writes;
        }
        syncs = counter.Syncs() - opened;
    }
    std::filesystem::remove_all(dir);
    state.SetBytesProcessed(writes * state.range(0));
    state.counters["writes"] = static_cast<double>(writes);
    state.counters["syncs_per_write"] =
        writes > 0 ? static_cast<double>(syncs) / static_cast<double>(writes) : 0;
    // Every write is its own durable transaction: a write without a sync did not reach the disk.
    if (syncs < writes)
    {
        state.SkipWithError("fewer syncs than writes: some writes were not durable");
    }
}
BENCHMARK(DeviceStoreDurableWrite)->Arg(64 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);
