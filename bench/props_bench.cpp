#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>
#include <vector>

#include "core/util/BigIntegerFormatter.h"
#include "platform/BigInteger.h"

using Ostrand::Game::BigIntegerFormatter;
using Ostrand::Platform::BigInteger;

namespace
{

std::string Digits(int count)
{
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i)
    {
        text[static_cast<std::size_t>(i)] = static_cast<char>('1' + (i * 7 + 3) % 9);
    }
    return text;
}

// The letter-suffix text of an amount beside GMP's own decimal conversion of the same number:
// the ratio of the pair is the formatter's cost over the conversion it cannot avoid.
void BM_AAFormat(benchmark::State& state)
{
    const BigInteger value = BigInteger::Parse(Digits(static_cast<int>(state.range(0))));
    for (auto _ : state)
    {
        std::string text = BigIntegerFormatter::AAFormat(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AAFormat)->Arg(20)->Arg(60)->Arg(200);

void BM_GmpDecimal(benchmark::State& state)
{
    const BigInteger value = BigInteger::Parse(Digits(static_cast<int>(state.range(0))));
    std::vector<char> buffer(mpz_sizeinbase(value.Raw().get_mpz_t(), 10) + 2);
    for (auto _ : state)
    {
        mpz_get_str(buffer.data(), 10, value.Raw().get_mpz_t());
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_GmpDecimal)->Arg(20)->Arg(60)->Arg(200);

}  // namespace
