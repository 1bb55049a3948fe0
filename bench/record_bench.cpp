// The player record's saved form: writing and reading a mature record (every sub-record filled,
// about 100 KB of JSON) against nlohmann-json dumping and parsing the same document, and one save of
// the record through the device store, which must fit well inside a 16 ms frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <chrono>
#include <filesystem>
#include <string>

#include "../tests/core/RecordFixtures.h"
#include "SyncCounter.h"
#include "core/data/LocalDataMgr.h"
#include "core/record/RecordJson.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Log.h"

namespace
{

using namespace Ostrand;
using Game::AccountData;
using Game::RecordJson;

// Mails, props and mine rows grow with the scale; 30 gives about 100 KB.
constexpr int MatureScale = 30;

const AccountData& Mature()
{
    static const AccountData record = Game::Fixtures::MatureRecord(MatureScale);
    return record;
}

const std::string& MatureText()
{
    static const std::string text = RecordJson::ToJson(Mature());
    return text;
}

void BM_RecordWrite(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string text = RecordJson::ToJson(Mature());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MatureText().size()));
    state.counters["bytes"] = static_cast<double>(MatureText().size());
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMicrosecond);

void BM_RecordRead(benchmark::State& state)
{
    for (auto _ : state)
    {
        AccountData record = RecordJson::FromJson<AccountData>(MatureText());
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MatureText().size()));
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMicrosecond);

void BM_RecordRoundTrip(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string text = RecordJson::ToJson(Mature());
        AccountData record = RecordJson::FromJson<AccountData>(text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RecordRoundTrip)->Unit(benchmark::kMicrosecond);

// The reference: the same document as an nlohmann DOM, dumped and parsed; ordered_json keeps the
// record's key order as RecordJson does, plain json sorts its keys into a map.
template <class Json>
void ReferenceDump(benchmark::State& state)
{
    const auto dom = Json::parse(MatureText());
    for (auto _ : state)
    {
        std::string text = dom.dump();
        benchmark::DoNotOptimize(text);
    }
}

template <class Json>
void ReferenceParse(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto dom = Json::parse(MatureText());
        benchmark::DoNotOptimize(dom);
    }
}

template <class Json>
void ReferenceRoundTrip(benchmark::State& state)
{
    const auto dom = Json::parse(MatureText());
    for (auto _ : state)
    {
        auto back = Json::parse(dom.dump());
        benchmark::DoNotOptimize(back);
    }
}

void BM_ReferenceDump(benchmark::State& state)
{
    ReferenceDump<nlohmann::ordered_json>(state);
}
BENCHMARK(BM_ReferenceDump)->Unit(benchmark::kMicrosecond);

void BM_ReferenceParse(benchmark::State& state)
{
    ReferenceParse<nlohmann::ordered_json>(state);
}
BENCHMARK(BM_ReferenceParse)->Unit(benchmark::kMicrosecond);

void BM_ReferenceRoundTrip(benchmark::State& state)
{
    ReferenceRoundTrip<nlohmann::ordered_json>(state);
}
BENCHMARK(BM_ReferenceRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ReferencePlainDump(benchmark::State& state)
{
    ReferenceDump<nlohmann::json>(state);
}
BENCHMARK(BM_ReferencePlainDump)->Unit(benchmark::kMicrosecond);

void BM_ReferencePlainParse(benchmark::State& state)
{
    ReferenceParse<nlohmann::json>(state);
}
BENCHMARK(BM_ReferencePlainParse)->Unit(benchmark::kMicrosecond);

void BM_ReferencePlainRoundTrip(benchmark::State& state)
{
    ReferenceRoundTrip<nlohmann::json>(state);
}
BENCHMARK(BM_ReferencePlainRoundTrip)->Unit(benchmark::kMicrosecond);

// A device store in a fresh folder of this process, the local data over it, and the record a save
// writes, changed before every save as it is when the game saves: an unchanged text would cost SQLite
// no sync.
struct SaveRig
{
    static std::filesystem::path FreshDir(const std::string& name)
    {
        const auto dir = std::filesystem::temp_directory_path() /
                         (name + "_" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    explicit SaveRig(const std::string& name) : dir(FreshDir(name)), store(dir, clock)
    {
        Platform::Log::SetFilter(Platform::LogType::Warning);
        local.OnCreate(Game::LocalDataMgr::Setup{&store});
    }
    ~SaveRig() { std::filesystem::remove_all(dir); }

    // The changed record into the global scope, as the data manager's save does.
    void Change()
    {
        ++record.DayResetTime;
        local.SetString("123456", RecordJson::ToJson(record), true);
    }

    std::filesystem::path dir;
    Platform::FakeClock clock;
    Platform::DeviceStore store;
    Game::LocalDataMgr local;
    AccountData record = Mature();
};

// One save as the frame loop did it before saves left the frame: the record into the global scope,
// then the scope's text (the record escaped once more) written to the store as one durable
// transaction. The syncs are counted so the figure is known to be one of durable saves.
void BM_SaveThroughStore(benchmark::State& state)
{
    std::int64_t saves = 0;
    std::int64_t syncs = 0;
    // Made before the store: only databases opened after the first counter go through it.
    const Bench::SyncCounter counter;
    {
        SaveRig rig("ostrand_record_bench");
        const std::int64_t opened = counter.Syncs();
        for (auto _ : state)
        {
            rig.Change();
            rig.local.SaveGlobalDataNow();
            ++saves;
        }
        syncs = counter.Syncs() - opened;
    }
    state.counters["saves"] = static_cast<double>(saves);
    state.counters["syncs_per_save"] =
        saves > 0 ? static_cast<double>(syncs) / static_cast<double>(saves) : 0;
    if (syncs < saves)
    {
        state.SkipWithError("fewer syncs than saves: some saves were not durable");
    }
}
BENCHMARK(BM_SaveThroughStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a save costs the frame: the text made and handed to the store's writer thread, which syncs it
// while the frame goes on (the wait for it is not counted, as the game does not wait).
void BM_SaveFrameCost(benchmark::State& state)
{
    SaveRig rig("ostrand_record_bench_frame");
    std::uint64_t saves = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        rig.Change();
        rig.local.SaveGlobalData();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rig.store.WaitForWrites();
        ++saves;
    }
    if (rig.store.WriterCommits() < saves)
    {
        state.SkipWithError("the writer committed fewer saves than were handed over");
    }
}
BENCHMARK(BM_SaveFrameCost)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
