/*
 * Times arithmetic, copying, comparison and text conversion of BigInteger next to equal work on
 * mpz_t or int64_t, then event dispatch and the engine's per-frame tick. The two sides of an
 * arithmetic pair start from the same values, built before the timed loop, so only the operation
 * and the life of its result are measured. The arithmetic functions are registered together after
 * their namespace, with matching digit counts within a pair, while the runtime ones are registered
 * right after their definitions. Each benchmark builds its own operands, bus or engine, so none
 * depends on another having run first.
 */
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

// BigInteger beside the same work on raw mpz_t (or on int64_t for values that fit 64 bits): the ratio
// of each pair is the wrapper's cost. The argument is the number of decimal digits of the operands;
// 18 digits stay below 2^63, so those cases run on the inline value.
namespace
{

// Builds a repeatable decimal number in which digit i is 1 + (i * 7 + first) % 9. With first = 3
// the text begins 4297, with first = 5 it begins 6429. No digit is ever zero, so the number has
// exactly count significant digits, and 7 shares no factor with 9, so the pattern repeats only
// after nine digits.
std::string Digits(int count, char first)
{
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>('1' + (i * 7 + first) % 9);
    return text;
}

// Owns three initialised mpz_t values for the raw side of a pair. GMP's C type has no destructor,
// so this one clears them. Benchmarks hold it as a local and never copy it, since a memberwise
// copy would share the limbs and clear them twice.
struct RawOperands
{
    mpz_t a, b, ratio;
    explicit RawOperands(int digits)
    {
        // The seeds 3 and 5 are the ones the BigInteger benchmarks pass to Digits, which keeps
        // both sides of a pair on identical operands.
        mpz_init_set_str(a, Digits(digits, 3).c_str(), 10);
        mpz_init_set_str(b, Digits(digits, 5).c_str(), 10);
        mpz_init_set_ui(ratio, 12345);
    }
    RawOperands(long a0, long b0)
    {
        mpz_init_set_si(a, a0);
        mpz_init_set_si(b, b0);
        mpz_init_set_ui(ratio, 12345);
    }
    ~RawOperands()
    {
        mpz_clear(a);
        mpz_clear(b);
        mpz_clear(ratio);
    }
};

// Operands whose sum (and product) leave 64 bits: the first step of an amount past 2^63.
constexpr std::int64_t AddCrossA = INT64_MAX - 1000;
// The sum is INT64_MAX + 122457, so it overflows even though both operands fit.
constexpr std::int64_t AddCrossB = 123457;
constexpr std::int64_t MulCrossA = 3037000499;  // just below sqrt(2^63)
// The product is about 3.0e19, more than three times 2^63 (about 9.2e18), though each factor fits
// in 64 bits.
constexpr std::int64_t MulCrossB = 9876543210;

// Values below 2^63: the inline form against plain int64_t.
void BigIntegerCopySmall(benchmark::State& state)
{
    const BigInteger a = 123456789012345LL;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&a);
        BigInteger c = a;
        benchmark::DoNotOptimize(c);
    }
}

void Int64Copy(benchmark::State& state)
{
    const std::int64_t a = 123456789012345LL;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&a);
        std::int64_t c = a;
        benchmark::DoNotOptimize(c);
    }
}

void BigIntegerCompareSmall(benchmark::State& state)
{
    BigInteger a = 123456789012345LL;
    BigInteger b = 123456789012346LL;
    for (auto _ : state)
    {
        // Passing a modifiable variable makes the compiler assume its value may have changed, so
        // it cannot work out the comparison of two known constants once and leave the loop empty.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        bool less = a < b;
        benchmark::DoNotOptimize(less);
    }
}

void Int64Compare(benchmark::State& state)
{
    std::int64_t a = 123456789012345LL;
    std::int64_t b = 123456789012346LL;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        bool less = a < b;
        benchmark::DoNotOptimize(less);
    }
}

void BigIntegerAddSmall(benchmark::State& state)
{
    BigInteger a = 123456789012345LL;
    BigInteger b = 987654321LL;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        BigInteger c = a + b;
        benchmark::DoNotOptimize(c);
    }
}

// The checked sum, as the inline form must check it.
void Int64Add(benchmark::State& state)
{
    std::int64_t a = 123456789012345LL;
    std::int64_t b = 987654321LL;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        std::int64_t c = 0;
        // The builtin stores the wrapped sum and returns whether it overflowed. The flag is
        // consumed below as well as the sum; otherwise the compiler could drop the check and this
        // would time a plain addition.
        bool overflow = __builtin_add_overflow(a, b, &c);
        benchmark::DoNotOptimize(overflow);
        benchmark::DoNotOptimize(c);
    }
}

// Crossing 2^63: inline operands, a result that needs GMP.
void BigIntegerAddCross(benchmark::State& state)
{
    const BigInteger a = AddCrossA;
    const BigInteger b = AddCrossB;
    for (auto _ : state)
    {
        BigInteger c = a + b;
        benchmark::DoNotOptimize(c);
    }
}

void RawAddCross(benchmark::State& state)
{
    RawOperands in(AddCrossA, AddCrossB);
    for (auto _ : state)
    {
        mpz_t c;
        // Init and clear stay inside the timed loop because the BigInteger side also constructs
        // and destroys its result in each pass.
        mpz_init(c);
        mpz_add(c, in.a, in.b);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

void BigIntegerMulCross(benchmark::State& state)
{
    const BigInteger a = MulCrossA;
    const BigInteger b = MulCrossB;
    for (auto _ : state)
    {
        BigInteger c = a * b;
        benchmark::DoNotOptimize(c);
    }
}

void RawMulCross(benchmark::State& state)
{
    RawOperands in(MulCrossA, MulCrossB);
    for (auto _ : state)
    {
        mpz_t c;
        mpz_init(c);
        mpz_mul(c, in.a, in.b);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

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
        // The value carries over from one pass to the next, so it grows through the run, but
        // slowly: ten million additions add only about seven digits.
        c += b;
        benchmark::DoNotOptimize(c);
    }
}

void RawAddInPlace(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // GMP allows the result to be one of the operands, so no temporary is needed, and in.a
        // grows just as c does in the BigInteger version.
        mpz_add(in.a, in.a, in.b);
        benchmark::DoNotOptimize(in.a);
    }
}

// A big amount plus a plain reward, in place and into a fresh value.
void BigIntegerAddPlainInPlace(benchmark::State& state)
{
    BigInteger c = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    for (auto _ : state)
    {
        // The addend is tiny beside the amount: from 20 digits, about 4.3e19, even a billion
        // passes add only 1.2e13, so the size of the operand stays the same for the whole run.
        c += 12345;
        benchmark::DoNotOptimize(c);
    }
}

void RawAddPlainInPlace(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_add_ui(in.a, in.a, 12345);
        benchmark::DoNotOptimize(in.a);
    }
}

void BigIntegerAddPlain(benchmark::State& state)
{
    const BigInteger a = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    for (auto _ : state)
    {
        BigInteger c = a + 12345;
        benchmark::DoNotOptimize(c);
    }
}

void RawAddPlain(benchmark::State& state)
{
    RawOperands in(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_t c;
        mpz_init(c);
        mpz_add_ui(c, in.a, 12345);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

// x * r / 10000 with r a basis-point ratio, the shape of every bonus in the rules.
void BigIntegerMulRatio(benchmark::State& state)
{
    const BigInteger a = BigInteger::Parse(Digits(static_cast<int>(state.range(0)), 3));
    const BigInteger ratio = 12345;
    for (auto _ : state)
    {
        // Multiplying comes before dividing, because 12345 / 10000 alone would truncate to 1 and
        // lose the fraction. With 12 digits, 429753186429 * 12345 / 10000 gives 530530308646.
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
        // Divides in place and truncates toward zero, the same rounding as the int64_t quotient in
        // Int64MulRatio.
        mpz_tdiv_q_ui(c, c, 10000);
        benchmark::DoNotOptimize(c);
        mpz_clear(c);
    }
}

// The inline form of the same bonus, against the checked int64_t product and quotient.
void Int64MulRatio(benchmark::State& state)
{
    // The digit count must stay small here: std::stoll throws out_of_range for the 20-digit
    // operand, and an 18-digit one would overflow in the product below. At 12 digits the product
    // is about 5.3e15 and fits.
    std::int64_t a = std::stoll(Digits(static_cast<int>(state.range(0)), 3));
    std::int64_t ratio = 12345;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(ratio);
        std::int64_t product = 0;
        bool overflow = __builtin_mul_overflow(a, ratio, &product);
        benchmark::DoNotOptimize(overflow);
        std::int64_t c = product / 10000;
        benchmark::DoNotOptimize(c);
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
        // With a null buffer GMP allocates the text itself, so each pass pays for one allocation,
        // as a freshly returned string may.
        char* text = mpz_get_str(nullptr, 10, in.a);
        benchmark::DoNotOptimize(text);
        void (*freeFunction)(void*, size_t) = nullptr;
        // The text has to go back through GMP's current deallocator, which need not be free() if
        // custom memory functions are installed. That function also takes the block's size, here
        // the text's length plus one for the terminator.
        mp_get_memory_functions(nullptr, nullptr, &freeFunction);
        freeFunction(text, std::char_traits<char>::length(text) + 1);
    }
}

}  // namespace

BENCHMARK(BigIntegerCopySmall);
BENCHMARK(Int64Copy);
BENCHMARK(BigIntegerCompareSmall);
BENCHMARK(Int64Compare);
BENCHMARK(BigIntegerAddSmall);
BENCHMARK(Int64Add);
BENCHMARK(BigIntegerAddCross);
BENCHMARK(RawAddCross);
BENCHMARK(BigIntegerMulCross);
BENCHMARK(RawMulCross);
BENCHMARK(BigIntegerAdd)->Arg(18)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAdd)->Arg(18)->Arg(20)->Arg(60)->Arg(200);
// There is no 18-digit case for the in-place sums: starting near 4.3e17 and adding 6.4e17 each
// time, the fourteenth addition would already pass 2^63, so the run would hardly measure inline
// values.
BENCHMARK(BigIntegerAddInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAddInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(BigIntegerAddPlainInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAddPlainInPlace)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(BigIntegerAddPlain)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawAddPlain)->Arg(20)->Arg(60)->Arg(200);
// The small case has 12 digits instead of 18, because the intermediate product must also stay
// below 2^63; 18 digits times 12345 would reach about 5e21.
BENCHMARK(BigIntegerMulRatio)->Arg(12)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawMulRatio)->Arg(12)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(Int64MulRatio)->Arg(12);
BENCHMARK(BigIntegerToText)->Arg(18)->Arg(20)->Arg(60)->Arg(200);
BENCHMARK(RawToText)->Arg(18)->Arg(20)->Arg(60)->Arg(200);

// The runtime: event dispatch and the per-frame singleton pass.
namespace
{

using namespace Ostrand::Platform;

struct HitEvent
{
    long long DeltaHp = 0;
};

// The argument is the number of listeners on the channel. One event object is reused, so with 20
// listeners DeltaHp rises by 20 per send.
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
    // An item is one send, not one listener call, so the 20-listener rate must be divided by 20
    // before it is compared per call.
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
    // Warm-up rounds let whatever storage the bus and the group keep for reuse grow before the
    // count is taken, so first-use allocations do not show up in the steady-state figure.
    for (int i = 0; i < 64; ++i)
    {
        addAndRemove();
    }
    const auto before = Ostrand::Bench::Allocations();
    for (auto _ : state)
    {
        addAndRemove();
    }
    // An average over all timed passes: 10 allocations in 1000 passes would show as 0.01, so
    // anything above zero means that some pass allocated.
    state.counters["allocs_per_add_remove"] =
        benchmark::Counter(static_cast<double>(Ostrand::Bench::Allocations() - before) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EventAddRemove);

// Each N yields a distinct type, which is how one template supplies a thousand different
// singletons. Consuming the incremented counter keeps the otherwise empty update from being
// optimised away.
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
// The sequence argument carries no data; it only lets the compiler deduce N... as 0 to 999. The
// loop then walks the table of function pointers and creates the singletons in ascending order of
// N.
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
    // Counts one item per singleton per tick, so the reported rate is for a single update and not
    // for a whole frame.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandSingletonsTicked);

}  // namespace
