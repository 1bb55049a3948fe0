#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "game/DataMgr.h"
#include "net/TimeMgr.h"
#include "platform/BigInteger.h"
#include "platform/Log.h"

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

// One kill's worth of prop changes: the gold of a kill goes through the one prop-change entry, with
// the prop-number event heard by 30 listeners (the screens and rules of a running game) and the
// spending records checking the change record.
class KillGold : public Ostrand::Bench::GameFixture
{
public:
    KillGold()
        : GameFixture("props", {{"global_tbprops", R"({"rows":[
            {"Id":1,"Type":"Gold","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0},
            {"Id":2,"Type":"Gem","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0}]})"}})
    {
        // As at start-up: the information lines of the login stay out of the figures.
        Ostrand::Platform::Log::SetFilter(Ostrand::Platform::LogType::Warning);
        data = CreateDataMgr();
        auto& singletons = Engine().Singletons();
        singletons.CreateSingleton<Ostrand::Game::TimeMgr>();
        singletons.CreateSingleton<Ostrand::Game::PropsDeltaRecordMgr>();
        data->Login(1001, "");
        for (int i = 0; i < 30; ++i)
        {
            m_Listeners.Add<Ostrand::Game::PropsNumUpdateEvent>(
                [this, i](Ostrand::Game::PropsNumUpdateEvent& message)
                {
                    if (message.Cfg->Type == static_cast<::Cfg::PropsType>(i))
                    {
                        ++heard;
                    }
                });
        }
    }
    ~KillGold() { m_Listeners.RemoveAll(); }

    Ostrand::Game::DataMgr* data = nullptr;
    long heard = 0;

private:
    Ostrand::Platform::ListenerGroup m_Listeners;
};

void BM_KillGoldGain(benchmark::State& state)
{
    KillGold game;
    const BigInteger gold = BigInteger::Parse("1234567890123456789");
    for (auto _ : state)
    {
        game.data->HandlePropsDelta(1, gold, false, Ostrand::Game::PropsDeltaType::None);
    }
    benchmark::DoNotOptimize(game.heard);
}
BENCHMARK(BM_KillGoldGain);

}  // namespace
