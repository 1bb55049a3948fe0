// A benchmark that always fails its check: its program must exit non-zero, or a broken benchmark
// would pass its smoke run unnoticed.
#include <benchmark/benchmark.h>

namespace
{

void BM_FailsItsCheck(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(state.iterations());
    }
    state.SkipWithError("a check failed");
}
BENCHMARK(BM_FailsItsCheck);

}  // namespace
