/*
 * Measures the time and heap allocations of computing one final attack value and of handling one
 * pet stat event, each beside a counterpart written directly on GMP integers. StatsGame builds a
 * logged-in data manager and fills its caches with large amounts; MpzReference then copies its
 * inputs from those caches, so it has to be constructed after them. Each benchmark runs its
 * operation at least once before reading the allocation counter, which keeps the first growth of
 * the integers out of the figures. In the event benchmark, UnitMgrStandIn answers a power change
 * with a read of 26 stats, and its count of heard events shows whether the work really took place.
 */
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GameFixture.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "game/DataMgr.h"
#include "net/TimeMgr.h"
#include "platform/BigInteger.h"
#include "platform/Log.h"

using Ostrand::Bench::Allocations;
using Ostrand::Platform::BigInteger;
using Stat = ::Cfg::StatsType;

namespace
{

// Builds a repeatable decimal text with no zero in it, so the first digit is never lost and the
// parsed number has exactly count digits. Seed 0 gives 1, 8, 6, 4 and so on: for i = 2, (14 + 0) %
// 9 is 5, which becomes '6'. The seed shifts the cycle of nine digits.
std::string Digits(int count, int seed)
{
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>('1' + (i * 7 + seed) % 9);
    return text;
}

std::string StatsRow(int id, const char* type)
{
    return std::string(R"({"Id":)") + std::to_string(id) + R"(,"StatsType":")" + type +
           R"(","IsRatio":false,"Growth":true,"MaxLevel":0,"PreStatsType":"ATK","PreStatsLevel":0,"Name":0,"Desc":0,"Icon":"","IconGrey":""})";
}

// A logged-in data manager whose caches hold big amounts: a base and flat terms of a few hundred
// digits, ratio caches of 4 to 12 digits. The stat texts cover the eight growth stats of the game.
Ostrand::Bench::Sources StatsSources()
{
    std::string stats = R"({"rows":[)";
    int id = 0;
    for (const char* type : {"ATK", "HP", "HPR", "CHC", "CHD", "ASPD", "DS", "TS"})
    {
        // The id is still 0 only for the first row, so the commas fall between rows and the ids
        // run from 1 to 8.
        stats += id == 0 ? "" : ",";
        ++id;
        stats += StatsRow(id, type);
    }
    return {{"global_tbprops", R"({"rows":[
            {"Id":1,"Type":"Gold","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0},
            {"Id":2,"Type":"Gem","Rarity":"Common","Name":0,"Desc":0,"GetDesc":0,"Icon":"","Index":0}]})"},
            {"battle_tbstats", stats + "]}"}};
}

class StatsGame : public Ostrand::Bench::GameFixture
{
public:
    StatsGame() : GameFixture("stats", StatsSources())
    {
        Ostrand::Platform::Log::SetFilter(Ostrand::Platform::LogType::Warning);
        data = CreateDataMgr();
        Engine().Singletons().CreateSingleton<Ostrand::Game::TimeMgr>();
        data->Login(1001, "");

        Ostrand::Game::DataMgr& d = *data;
        // Every slot gets 300 digits first; the loop after it then replaces the percentage stats
        // with small values, so the two must stay in this order.
        for (int type = 0; type < 26; ++type)
            d.EuipmentsStats[static_cast<Stat>(type)] = BigInteger::Parse(Digits(300, type));
        // Shares of a whole for the percentages, so their texts stay those of a real game.
        for (Stat type : {Stat::CHC, Stat::CHD, Stat::DS, Stat::TS, Stat::ASPD, Stat::ASPDPet})
            d.EuipmentsStats[type] = 2500 + static_cast<int>(type);
        d.TraitValueAddition[Stat::ATK] = BigInteger::Parse(Digits(280, 1));
        d.PictorialBookValueStats[Stat::ATK] = BigInteger::Parse(Digits(250, 2));
        d.TraitValueAddition[Stat::HP] = BigInteger::Parse(Digits(280, 3));
        const std::array<const char*, 11> ratios = {"1234",         "56789",   "123456",      "9876543",
                                                     "12345678",     "987654321", "1234567890", "98765432101",
                                                     "123456789012", "4321",    "87654"};
        // These are parts of 10000 added to a whole: 1234 stands for a factor of 11234 / 10000.
        // Two of the texts serve twice, ratios[3] and ratios[6].
        d.EquipAtkStats = BigInteger::Parse(ratios[0]);
        d.SkillAtkStatsEnhance = BigInteger::Parse(ratios[1]);
        d.PetAtkStats = BigInteger::Parse(ratios[2]);
        d.LeaderOwnedEffectStats[Stat::ATK] = BigInteger::Parse(ratios[3]);
        d.AdVipAtkStats = BigInteger::Parse(ratios[4]);
        d.AdBufferAtkStats = BigInteger::Parse(ratios[9]);
        d.PictorialBookRatioStats[Stat::ATK] = BigInteger::Parse(ratios[5]);
        d.ReSearchRatioStats[Stat::ATK] = BigInteger::Parse(ratios[6]);
        d.MasteryCommonStats[Stat::ATK] = BigInteger::Parse(ratios[7]);
        d.RelicStats = BigInteger::Parse(ratios[8]);
        d.TraitRatioAddition[Stat::ATK] = BigInteger::Parse(ratios[10]);
        d.TraitEffectRatioAddition[Stat::ATK] = BigInteger::Parse(ratios[3]);
        d.EquipHpStats = BigInteger::Parse(ratios[6]);
        // The first refresh sizes every kept integer and text.
        Ostrand::Game::PetStatsUpdateEvent::SendEventMessage();
    }
    Ostrand::Game::DataMgr* data = nullptr;
};

// The reference: the same products, divisions and flat additions on plain mpz_t, with the inputs
// gathered beforehand and the divisors computed once.
struct MpzBox
{
    mpz_t v;
};

// Holds its own copies of the inputs, so later changes to the data manager do not reach it.
class MpzReference
{
public:
    explicit MpzReference(const Ostrand::Game::DataMgr& d)
    {
        mpz_init(m_Tmp);
        // m_Pow[i] is 10000 to the power i, from 1 up to 10000^11. A formula can therefore have at
        // most eleven ratio factors unless the array grows.
        mpz_init_set_ui(m_Pow[0], 1);
        for (int i = 1; i < 12; ++i)
        {
            mpz_init(m_Pow[i]);
            mpz_mul_ui(m_Pow[i], m_Pow[i - 1], 10000);
        }
        auto take = [this](const BigInteger& value)
        {
            // The box gives each integer a fixed address: m_Values may reallocate while it grows,
            // but the pointers handed to the formulas stay valid.
            m_Values.push_back(std::make_unique<MpzBox>());
            mpz_init_set(m_Values.back()->v, value.Raw().get_mpz_t());
            return static_cast<mpz_ptr>(m_Values.back()->v);
        };
        auto equip = [&](Stat t) { return take(Ostrand::Game::StatsOf(d.EuipmentsStats, t)); };
        // ATK: eleven factors, two flat terms.
        m_Atk.Base = equip(Stat::ATK);
        for (const BigInteger* r :
             {&d.EquipAtkStats, &d.SkillAtkStatsEnhance, &d.PetAtkStats, &d.LeaderOwnedEffectStats.at(Stat::ATK),
              &d.PictorialBookRatioStats.at(Stat::ATK), &d.ReSearchRatioStats.at(Stat::ATK),
              &d.MasteryCommonStats.at(Stat::ATK), &d.RelicStats, &d.TraitRatioAddition.at(Stat::ATK),
              &d.TraitEffectRatioAddition.at(Stat::ATK)})
            m_Atk.Ratios.push_back(take(*r));
        // The two ad ratios are summed into one factor: 12345678 + 4321 gives 12349999. With the
        // ten ratios above, that makes the eleven that the divisor counts.
        BigInteger adSum = d.AdVipAtkStats + d.AdBufferAtkStats;
        m_Atk.Ratios.push_back(take(adSum));
        m_Atk.Flats = {take(d.TraitValueAddition.at(Stat::ATK)), take(d.PictorialBookValueStats.at(Stat::ATK))};
        m_Atk.Divisor = 11;
        // The other stats a power and the unit manager read, with their formulas' factor counts.
        struct Shape
        {
            Stat type;
            int factors;
            int flats;
        };
        // With ATK added below, these 25 entries make up the 26 formulas. Final reads Base without
        // a null check, so a stat that is read but has no entry here would crash.
        for (const Shape s : {Shape{Stat::HP, 9, 2}, Shape{Stat::HPR, 1, 0}, Shape{Stat::CHC, 0, 1},
                              Shape{Stat::CHD, 2, 1}, Shape{Stat::ASPD, 4, 2}, Shape{Stat::DS, 0, 1},
                              Shape{Stat::TS, 0, 0}, Shape{Stat::AR, 1, 0}, Shape{Stat::MS, 2, 0},
                              Shape{Stat::SD, 0, 2}, Shape{Stat::CG, 4, 0}, Shape{Stat::ASPDPet, 3, 0},
                              Shape{Stat::SkillTime, 1, 0}, Shape{Stat::ResearchTime, 0, 0},
                              Shape{Stat::PickaxeMax, 0, 0}, Shape{Stat::PickaxeBonus, 0, 0},
                              Shape{Stat::OreCubeBonus, 0, 0}, Shape{Stat::ExpBonus, 0, 0},
                              Shape{Stat::EVA, 0, 1}, Shape{Stat::AbsenceReward, 0, 1},
                              Shape{Stat::BattleTimeLimit, 0, 0}, Shape{Stat::BasicATK, 2, 0},
                              Shape{Stat::SkillHPR, 0, 0}, Shape{Stat::ATKPet, 0, 0}, Shape{Stat::TraitHPR, 0, 1}})
        {
            Formula f;
            f.Base = equip(s.type);
            for (int i = 0; i < s.factors; ++i)
                f.Ratios.push_back(take(s.type == Stat::HP ? d.EquipHpStats : BigInteger(0)));
            for (int i = 0; i < s.flats; ++i)
                f.Flats.push_back(take(s.type == Stat::HP ? d.TraitValueAddition.at(Stat::HP) : BigInteger(0)));
            f.Divisor = s.factors;
            m_Others[static_cast<int>(s.type)] = f;
        }
        // Copies pointers, not numbers: both formulas share the same boxes, which are cleared once
        // through m_Values.
        m_Others[static_cast<int>(Stat::ATK)] = m_Atk;
        for (auto& value : m_Stats)
            mpz_init(value);
        mpz_init(m_Power);
        // mpz_get_str does not check the size of the buffer it is given, so this must stay larger
        // than the longest text with its sign and terminator.
        m_Text.resize(2048);
    }
    ~MpzReference()
    {
        for (auto& box : m_Values)
            mpz_clear(box->v);
        for (auto& p : m_Pow)
            mpz_clear(p);
        for (auto& value : m_Stats)
            mpz_clear(value);
        mpz_clears(m_Tmp, m_Power, nullptr);
    }

    // Multiplies all factors first and divides once, so the fraction is cut off a single time.
    // Base 200 with ratios 2500 and 5000 gives 200 * 12500 * 15000 / 10000^2 = 375, and a flat
    // term of 7 makes 382. The flats come after the division because they are not scaled. out must
    // be initialised and must not be m_Tmp, which is overwritten for each factor.
    void Final(int type, mpz_t out)
    {
        const Formula& f = m_Others[type];
        mpz_set(out, f.Base);
        for (mpz_ptr r : f.Ratios)
        {
            mpz_add_ui(m_Tmp, r, 10000);
            mpz_mul(out, out, m_Tmp);
        }
        if (f.Divisor > 0)
            mpz_tdiv_q(out, out, m_Pow[f.Divisor]);
        for (mpz_ptr flat : f.Flats)
            mpz_add(out, out, flat);
    }
    void Atk(mpz_t out) { Final(static_cast<int>(Stat::ATK), out); }

    // Power from the seven stats, the eight texts, then the 26 reads of the listener.
    void StatEvent()
    {
        for (Stat t : {Stat::ATK, Stat::ASPD, Stat::CHC, Stat::CHD, Stat::DS, Stat::TS, Stat::HP})
            Final(static_cast<int>(t), m_Stats[static_cast<int>(t)]);
        // The literal indexes are the numeric values of Stat, as stored by the loop above;
        // renumbering the enum would change this formula without a compile error.
        mpz_mul(m_Power, m_Stats[0], m_Stats[5]);
        mpz_mul(m_Tmp, m_Stats[3], m_Stats[4]);
        mpz_add_ui(m_Tmp, m_Tmp, 100000000);
        mpz_mul(m_Power, m_Power, m_Tmp);
        mpz_add(m_Tmp, m_Stats[6], m_Stats[7]);
        mpz_add_ui(m_Tmp, m_Tmp, 10000);
        mpz_mul(m_Power, m_Power, m_Tmp);
        // Four scales of 10000 have built up: one from m_Stats[5], two from the product with
        // 100000000 added, and one from the sum with 10000 added. With m_Stats[0] = 100,
        // m_Stats[5] = 10000 and the other ratios 0, the result is 100 again.
        mpz_tdiv_q(m_Power, m_Power, m_Pow[4]);
        mpz_add(m_Power, m_Power, m_Stats[1]);
        mpz_get_str(m_Text.data(), 10, m_Power);
        for (int t = 0; t < 8; ++t)
        {
            Final(t, m_Stats[t]);
            mpz_get_str(m_Text.data(), 10, m_Stats[t]);
        }
        for (int t = 0; t < 26; ++t)
            Final(t, m_Stats[t]);
    }

private:
    struct Formula
    {
        mpz_ptr Base = nullptr;
        std::vector<mpz_ptr> Ratios;
        std::vector<mpz_ptr> Flats;
        int Divisor = 0;
    };
    // Owns the integers behind the formula pointers. The unique_ptr elements also make the class
    // non-copyable, so no mpz_t is cleared twice.
    std::vector<std::unique_ptr<MpzBox>> m_Values;
    Formula m_Atk;
    std::array<Formula, 26> m_Others;
    mpz_t m_Pow[12];
    mpz_t m_Tmp, m_Power;
    std::array<mpz_t, 26> m_Stats;
    std::string m_Text;
};

// Averages over the timed iterations, so before has to be read right ahead of the loop. Three
// allocations in 3000 iterations show as 0.001.
void ReportAllocations(benchmark::State& state, std::int64_t before)
{
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_FinalAtk(benchmark::State& state)
{
    StatsGame game;
    BigInteger atk;
    // Gives atk its full size, so the loop reuses that storage.
    game.data->GetFinalStatsValue(Stat::ATK, atk);
    const auto before = Allocations();
    for (auto _ : state)
    {
        game.data->GetFinalStatsValue(Stat::ATK, atk);
        benchmark::DoNotOptimize(atk);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FinalAtk);

void BM_FinalAtkMpzReference(benchmark::State& state)
{
    StatsGame game;
    MpzReference reference(*game.data);
    mpz_t atk;
    mpz_init(atk);
    reference.Atk(atk);
    const auto before = Allocations();
    for (auto _ : state)
    {
        reference.Atk(atk);
        benchmark::DoNotOptimize(atk);
    }
    ReportAllocations(state, before);
    mpz_clear(atk);
}
BENCHMARK(BM_FinalAtkMpzReference);

// A unit manager stand-in: on each power change it reads the 26 final stats into kept integers,
// as the battle's leader unit does.
class UnitMgrStandIn
{
public:
    explicit UnitMgrStandIn(Ostrand::Game::DataMgr& d) : m_Data(d)
    {
        // The handler captures this, so the object must stay at its address while it is
        // registered; the destructor removes the handler before the members go.
        m_Listeners.Add<Ostrand::Game::FightPowerChangeEvent>(
            [this](Ostrand::Game::FightPowerChangeEvent&)
            {
                for (int type = 0; type < 26; ++type)
                    m_Data.GetFinalStatsValue(static_cast<Stat>(type), m_Stats[static_cast<std::size_t>(type)]);
                ++heard;
            });
    }
    ~UnitMgrStandIn() { m_Listeners.RemoveAll(); }

    long heard = 0;

private:
    Ostrand::Game::DataMgr& m_Data;
    std::array<BigInteger, 26> m_Stats;
    Ostrand::Platform::ListenerGroup m_Listeners;
};

void BM_PetStatEvent(benchmark::State& state)
{
    StatsGame game;
    UnitMgrStandIn units(*game.data);
    // Two pet ratios in turn, so every event changes the power.
    const std::array<BigInteger, 2> pets = {BigInteger::Parse("123456"), BigInteger::Parse("123457")};
    std::size_t turn = 0;
    // Four events let both pet values pass through twice and end on pets[0]. The first timed event
    // then takes pets[1], so it too changes the input.
    for (int i = 0; i < 4; ++i)
    {
        game.data->PetAtkStats = pets[++turn % 2];
        Ostrand::Game::PetStatsUpdateEvent::SendEventMessage();
    }
    const auto before = Allocations();
    for (auto _ : state)
    {
        // Writes the value into the existing integer, whose storage already fits either one, so
        // the change of input adds nothing to the allocation count.
        mpz_set(game.data->PetAtkStats.Raw().get_mpz_t(), pets[++turn % 2].Raw().get_mpz_t());
        Ostrand::Game::PetStatsUpdateEvent::SendEventMessage();
    }
    ReportAllocations(state, before);
    // Without a power change the 26 reads would not run and the time would cover less work, so the
    // result is rejected.
    if (units.heard < static_cast<long>(state.iterations()))
        state.SkipWithError("the power did not change on every event");
}
BENCHMARK(BM_PetStatEvent);

void BM_PetStatEventMpzReference(benchmark::State& state)
{
    StatsGame game;
    MpzReference reference(*game.data);
    // Sizes the result integers before counting starts. The inputs stay the same on every call
    // here, unlike the alternating pet ratio of the event benchmark.
    reference.StatEvent();
    const auto before = Allocations();
    for (auto _ : state)
        reference.StatEvent();
    ReportAllocations(state, before);
}
BENCHMARK(BM_PetStatEventMpzReference);

}  // namespace
