// Durable writes of the device store: the player record lives in one scope text of 1-5 MB that is
// rewritten on the main thread, so the cost of one write bounds how often the game may save.
#include "platform/Clock.h"
#include "platform/DeviceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace Ostrand::Platform;

static void DeviceStoreDurableWrite(benchmark::State& state)
{
    auto dir = std::filesystem::temp_directory_path() / "ostrand_bench_device_store";
    std::filesystem::remove_all(dir);
    FakeClock clock;
    std::string value;
    {
        DeviceStore store(dir, clock);
        value.assign(static_cast<std::size_t>(state.range(0)), 'r');
        for (auto _ : state)
        {
            value[0] = static_cast<char>('a' + state.iterations() % 26);
            benchmark::DoNotOptimize(store.SetString("GlobalData", value));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(dir);
}
BENCHMARK(DeviceStoreDurableWrite)->Arg(64 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);
