#include "platform/BigInteger.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

using Ostrand::Platform::BigInteger;

// BigInteger beside the same work on raw mpz_t: the ratio of each pair is the wrapper's cost.
// The argument is the number of decimal digits of the operands.
namespace
{

std::string Digits(int count, char first)
{
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>('1' + (i * 7 + first) % 9);
    return text;
}

struct RawOperands
{
    mpz_t a, b, ratio;
    explicit RawOperands(int digits)
    {
        mpz_init_set_str(a, Digits(digits, 3).c_str(), 10);
        mpz_init_set_str(b, Digits(digits, 5).c_str(), 10);
        mpz_init_set_ui(ratio, 12345);
    }
    ~RawOperands()
    {
        mpz_clear(a);
        mpz_clear(b);
        mpz_clear(ratio);
    }
};

void BigIntegerAdd(benchmark::State& state)
{
    const BigInteger a = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    const BigInteger b = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 5));
    for (auto _ : state)
    {
        BigInteger c = a + b;
        benchmark::DoNotOptimize(c);
    }
}

void RawAdd(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_t c;
        mpz_init(c);
        mpz_add(c, in.a, in.b);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

// In place, as an amount held in the record grows.
void BigIntegerAddInPlace(benchmark::State& state)
{
    BigInteger c = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    const BigInteger b = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 5));
    for (auto _ : state)
    {
        c += b;
        benchmark::DoNotOptimize(c);
    }
}

void RawAddInPlace(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_add(in.a, in.a, in.b);
        benchmark::DoNotOptimize(in.a);
    }
}

// x * r / 10000 with r a basis-point ratio, the shape of every bonus in the rules.
void BigIntegerMulRatio(benchmark::State& state)
{
    const BigInteger a = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    const BigInteger ratio = 12345;
    for (auto _ : state)
    {
        BigInteger c = a * ratio / 10000;
        benchmark::DoNotOptimize(c);
    }
}

void RawMulRatio(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_t c;
        mpz_init(c);
        mpz_mul(c, in.a, in.ratio);
        mpz_tdiv_q_ui(c, c, 10000);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

void BigIntegerToText(benchmark::State& state)
{
    const BigInteger a = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    for (auto _ : state)
    {
        std::string text = a.ToString();
        benchmark::DoNotOptimize(text);
    }
}

void RawToText(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        char* text = mpz_get_str(nullptr, 10, in.a);
        benchmark::DoNotOptimize(text);
        void (*freeFunction)(void*, size_t) = nullptr;
        mp_get_memory_functions(nullptr, nullptr, &freeFunction);
        freeFunction(text, std::char_traits<char>::length(text) + 1);
    }
}

}  // namespace

BENCHMARK(BigIntegerAdd)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAdd)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(BigIntegerAddInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAddInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(BigIntegerMulRatio)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawMulRatio)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(BigIntegerToText)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawToText)->Arg(20)->Arg(60)->Arg(200);

// The runtime: event dispatch and the per-frame singleton pass.
namespace
{

using namespace Ostrand::Platform;

struct HitEvent
{
    long long DeltaHp = 0;
};

void EventSend(benchmark::State& state)
{
    EventBus bus;
    ListenerGroup group(bus);
    for (int i = 0; i < state.range(0); ++i)
    {
        group.Add<HitEvent>([](HitEvent& e) { e.DeltaHp += 1; });
    }
    HitEvent event;
    for (auto _ : state)
    {
        bus.Send(event);
        benchmark::DoNotOptimize(event.DeltaHp);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EventSend)->Arg(1)->Arg(20);

// A skill's cast: a listener with a few pointers of capture added through a group and removed when
// the cast ends, beside a long-lived listener on the same channel. Steady state allocates nothing.
void EventAddRemove(benchmark::State& state)
{
    EventBus bus;
    ListenerGroup resident(bus);
    resident.Add<HitEvent>([](HitEvent& e) { e.DeltaHp += 1; });
    ListenerGroup cast(bus);
    std::array<std::int64_t, 5> capture{1, 2, 3, 4, 5};  // 40 bytes
    auto addAndRemove = [&]
    {
        cast.Add<HitEvent>([capture](HitEvent& e) { e.DeltaHp += capture[4]; });
        cast.RemoveAll();
    };
    for (int i = 0; i < 64; ++i)
    {
        addAndRemove();
    }
    const auto before = Ostrand::Bench::Allocations();
    for (auto _ : state)
    {
        addAndRemove();
    }
    state.counters["allocs_per_add_remove"] =
        benchmark::Counter(static_cast<double>(Ostrand::Bench::Allocations() - before) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EventAddRemove);

template <int N>
struct Ticked : ServiceSingleton<Ticked<N>>
{
    long long ticks = 0;
    void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
};

// A table of creators, one per type: keeps the thousand instantiations apart so they build quickly.
using Creator = void (*)(SingletonRegistry&);
template <int N>
void Create(SingletonRegistry& registry)
{
    registry.CreateSingleton<Ticked<N>>();
}
template <int... N>
constexpr Creator Creators[] = {&Create<N>...};
template <int... N>
void CreateAll(SingletonRegistry& registry, std::integer_sequence<int, N...>)
{
    for (Creator create : Creators<N...>)
    {
        create(registry);
    }
}

void ThousandSingletonsTicked(benchmark::State& state)
{
    FakeClock clock;
    Engine engine(clock);
    CreateAll(engine.Singletons(), std::make_integer_sequence<int, 1000>{});
    for (auto _ : state)
    {
        engine.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandSingletonsTicked);

}  // namespace
