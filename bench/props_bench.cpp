#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "config/TableBuilder.h"
#include "config/Tables.h"
#include "game/DataMgr.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "net/TimeMgr.h"
#include "platform/BigInteger.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"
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
class KillGold
{
public:
    KillGold()
        : m_Dir(std::filesystem::temp_directory_path() /
                ("ostrand-props-bench-" + std::to_string(::getpid()))),
          m_Store((std::filesystem::create_directories(m_Dir), m_Dir), m_Clock),
          m_Engine(m_Clock)
    {
        // As at start-up: the information lines of the login stay out of the figures.
        Ostrand::Platform::Log::SetFilter(Ostrand::Platform::LogType::Warning);
        ::Cfg::TableBuilder builder;
        builder.AddSource("global_tbprops", R"({"rows":[
            {"Id":1,"Type":"Gold","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0},
            {"Id":2,"Type":"Gem","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0}]})");
        builder.Build(true);
        m_Files = builder.TakeFiles();
        m_Tables = std::make_unique<::Cfg::Tables>(m_Files.IndexLoader(), m_Files.DataLoader());
        auto& singletons = m_Engine.Singletons();
        singletons.CreateSingleton<Ostrand::Game::LocalDataMgr>(0,
                                                                Ostrand::Game::LocalDataMgr::Setup{&m_Store});
        data = singletons.CreateSingleton<Ostrand::Game::DataMgr>();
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
    ~KillGold()
    {
        m_Listeners.RemoveAll();
        m_Engine.Singletons().DestroyAll();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }

    Ostrand::Game::DataMgr* data = nullptr;
    long heard = 0;

private:
    std::filesystem::path m_Dir;
    Ostrand::Platform::FakeClock m_Clock;
    Ostrand::Platform::DeviceStore m_Store;
    Ostrand::Platform::Engine m_Engine;
    ::Cfg::TableFiles m_Files;
    std::unique_ptr<::Cfg::Tables> m_Tables;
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
