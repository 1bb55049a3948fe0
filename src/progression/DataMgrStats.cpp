/*
 * Computes final stat values from a base and the bonuses kept by eleven sibling managers, and
 * derives the fight power from seven of those stats. Ratios are in ten-thousandths, so 2500 means
 * +25%; products grow in place in GMP numbers and are divided once. InitStats takes the first
 * power and subscribes to the sources' change events; a refresh rewrites the power and the texts
 * on the account record and sends an event if the power moved. The const reads write shared
 * scratch numbers without a lock, so calls must not overlap across threads.
 */
#include "progression/DataMgrStats.h"

#include <array>
#include <climits>
#include <string_view>

#include "config/battle/CfgStats.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/EventBus.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrLeader.h"
#include "progression/DataMgrMastery.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrPictorialBook.h"
#include "progression/DataMgrReSearch.h"
#include "progression/DataMgrRelic.h"
#include "progression/DataMgrSkill.h"
#include "progression/DataMgrTrait.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

using Cfg::StatsType;
using Platform::BigInteger;

namespace
{

// The divisors of the formulas: n truncating divisions by 10000 in a row give the quotient of one
// division by 10000^n, so each formula divides once, after all of its products.
struct Divisors
{
    std::array<mpz_class, 12> Pow10000;  // [n] = 10000^n
    mpz_class CoinGain;                  // 10000^3 * 1000: the gold formula's last division is by 1000
    mpz_class Power;                     // 10000 * 100000000 * 10000 = 10000^4

    // Each power is built from the one before, so index 0 is set first, and the two named divisors
    // read the finished array. Index 11 is the last and matches the eleven ratios of ATK: one more
    // ratio there needs a larger array.
    Divisors()
    {
        Pow10000[0] = 1;
        for (std::size_t n = 1; n < Pow10000.size(); ++n)
        {
            Pow10000[n] = Pow10000[n - 1] * 10000;
        }
        CoinGain = Pow10000[3] * 1000;
        Power = Pow10000[4];
    }
};

const Divisors& Div()
{
    static const Divisors divisors;
    return divisors;
}

// Writes through this pointer change the BigInteger itself, and the pointer is valid only while
// that object lives.
mpz_ptr Z(BigInteger& value)
{
    return value.Raw().get_mpz_t();
}
mpz_srcptr Z(const BigInteger& value)
{
    return value.Raw().get_mpz_t();
}

// acc *= (10000 + ratio). A ratio that fits a machine word multiplies without a temporary.
void MulRatio(mpz_ptr acc, mpz_srcptr ratio, mpz_ptr tmp)
{
    if (mpz_fits_slong_p(ratio))
    {
        const long r = mpz_get_si(ratio);
        // Adding 10000 to a value near LONG_MAX would overflow, so such a ratio falls through to
        // the GMP sum. Negative ratios pass: -2000 multiplies by 8000.
        if (r <= LONG_MAX - 10000)
        {
            mpz_mul_si(acc, acc, r + 10000);
            return;
        }
    }
    mpz_add_ui(tmp, ratio, 10000);
    mpz_mul(acc, acc, tmp);
}

// acc *= (10000 + a + b): the attack ad bonus is one factor of both ratios.
void MulRatioSum(mpz_ptr acc, mpz_srcptr a, mpz_srcptr b, mpz_ptr tmp)
{
    // 2000 and 3000 give one factor of 15000, thus 1.5 times; as two separate ratios they would
    // give 1.2 x 1.3 = 1.56 times.
    if (mpz_fits_slong_p(a) && mpz_fits_slong_p(b))
    {
        const long x = mpz_get_si(a);
        const long y = mpz_get_si(b);
        // Both within a quarter of the word's range: the sum and the 10000 cannot overflow.
        constexpr long Quarter = LONG_MAX / 4;
        if (x > -Quarter && x < Quarter && y > -Quarter && y < Quarter)
        {
            mpz_mul_si(acc, acc, x + y + 10000);
            return;
        }
    }
    mpz_add(tmp, a, b);
    mpz_add_ui(tmp, tmp, 10000);
    mpz_mul(acc, acc, tmp);
}

// acc *= (10000 - ratio): the cooldown blessing shortens the skill time.
void MulRatioLess(mpz_ptr acc, mpz_srcptr ratio, mpz_ptr tmp)
{
    if (mpz_fits_slong_p(ratio))
    {
        const long r = mpz_get_si(ratio);
        // 10000 - r must itself fit a word.
        if (r >= 10000 - LONG_MAX)
        {
            // A ratio of 2000 gives the factor 8000, which leaves 80% of the time.
            mpz_mul_si(acc, acc, 10000 - r);
            return;
        }
    }
    mpz_ui_sub(tmp, 10000, ratio);
    mpz_mul(acc, acc, tmp);
}

// Truncates towards zero: -15000 / 10000 gives -1, not -2. It belongs after the last factor: a
// base of 1 with two ratios of 5000 gives 2 that way, but 1 if cut after each step.
void DivideBy(mpz_ptr acc, const mpz_class& divisor)
{
    mpz_tdiv_q(acc, acc, divisor.get_mpz_t());
}

// In a formula that divides, a flat amount goes in after the division; added earlier, it would
// shrink by the divisor.
void Add(mpz_ptr acc, const BigInteger& flat)
{
    mpz_add(acc, acc, Z(flat));
}

}  // namespace

struct DataMgrStats::Sources
{
    const DataMgrCombine* Combine = nullptr;
    const DataMgrEquip* Equip = nullptr;
    const DataMgrSkill* Skill = nullptr;
    const DataMgrPet* Pet = nullptr;
    const DataMgrLeader* Leader = nullptr;
    const DataMgrAd* Ad = nullptr;
    const DataMgrPictorialBook* Book = nullptr;
    const DataMgrReSearch* ReSearch = nullptr;
    const DataMgrMastery* Mastery = nullptr;
    const DataMgrRelic* Relic = nullptr;
    const DataMgrTrait* Trait = nullptr;
};

// Working numbers kept between calls so that their memory is reused. The methods that use them
// call one another, so each needs fields of its own: a refresh holds NewPower while the power
// fills Atk to Hp, and each of those reads uses Factor.
struct DataMgrStats::Scratch
{
    // The factor of a ratio too large for a machine word.
    BigInteger Factor;
    // The power's inputs and the refresh's values; the stat of SetStatsStrs.
    BigInteger Atk, Aspd, Chc, Chd, Ds, Ts, Hp;
    BigInteger NewPower, Delta, Stat;
    std::string Digits;
    FightPowerChangeEvent PowerMessage;
};

DataMgrStats::DataMgrStats() : m_Scratch(std::make_unique<Scratch>()) {}

// Defined here because deleting the held Sources and Scratch needs their full types, which are
// defined in this file.
DataMgrStats::~DataMgrStats() = default;

const DataMgrStats::Sources& DataMgrStats::Src() const
{
    if (m_Sources == nullptr)
    {
        // Sibling bases of the same manager: found once, so the hot reads skip the casts.
        auto sources = std::make_unique<Sources>();
        sources->Combine = &Family<DataMgrCombine>();
        sources->Equip = &Family<DataMgrEquip>();
        sources->Skill = &Family<DataMgrSkill>();
        sources->Pet = &Family<DataMgrPet>();
        sources->Leader = &Family<DataMgrLeader>();
        sources->Ad = &Family<DataMgrAd>();
        sources->Book = &Family<DataMgrPictorialBook>();
        sources->ReSearch = &Family<DataMgrReSearch>();
        sources->Mastery = &Family<DataMgrMastery>();
        sources->Relic = &Family<DataMgrRelic>();
        sources->Trait = &Family<DataMgrTrait>();
        // Moved in only when complete, so an exception half-way leaves m_Sources empty and the
        // next call starts over.
        m_Sources = std::move(sources);
    }
    return *m_Sources;
}

void DataMgrStats::Base(StatsType type, BigInteger& value) const
{
    const Sources& s = Src();
    s.Combine->GetCombineStatsValue(type, value);
    Add(Z(value), s.Combine->GetInitialBaseStatsValue(type));
}

BigInteger DataMgrStats::GetFinalStatsValue(StatsType type) const
{
    BigInteger value;
    GetFinalStatsValue(type, value);
    return value;
}

// value is also the accumulator: it takes the base, is multiplied by each (10000 + ratio) and is
// divided at the end. A base of 100 with one ratio of 2500 gives 100 x 12500 / 10000 = 125. value
// must not be the scratch Factor, which holds oversized factors meanwhile.
void DataMgrStats::GetFinalStatsValue(StatsType type, BigInteger& value) const
{
    const Sources& s = Src();
    const Divisors& div = Div();
    mpz_ptr acc = Z(value);
    mpz_ptr tmp = Z(m_Scratch->Factor);
    auto set = [&](const BigInteger& source) { mpz_set(acc, Z(source)); };
    auto ratio = [&](const BigInteger& r) { MulRatio(acc, Z(r), tmp); };
    auto leader = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Leader->LeaderOwnedEffectStats, t); };
    auto bookRatio = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Book->PictorialBookRatioStats, t); };
    auto bookValue = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Book->PictorialBookValueStats, t); };
    auto research = [&](StatsType t) -> const BigInteger& { return StatsOf(s.ReSearch->ReSearchRatioStats, t); };
    auto mastery = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Mastery->MasteryCommonStats, t); };
    auto trait = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Trait->TraitRatioAddition, t); };
    auto traitValue = [&](StatsType t) -> const BigInteger& { return StatsOf(s.Trait->TraitValueAddition, t); };
    auto traitEffect = [&](StatsType t) -> const BigInteger& {
        return StatsOf(s.Trait->TraitEffectRatioAddition, t);
    };
    // The sources ATK and HP both end on, in this order: `ratios` is how many ratios the stat took in all.
    auto sharedTail = [&](StatsType t, std::size_t ratios) {
        // Six ratios are taken here, so the count passed in is these plus the caller's own: 5 + 6
        // = 11 for ATK, where the two ad bonuses form one factor, and 3 + 6 = 9 for HP. A ratio
        // added without raising the count makes the scaled part 10000 times too large.
        ratio(bookRatio(t));
        ratio(research(t));
        ratio(mastery(t));
        ratio(s.Relic->RelicStats);
        ratio(trait(t));
        ratio(traitEffect(t));
        DivideBy(acc, div.Pow10000[ratios]);
        Add(acc, traitValue(t));
        Add(acc, bookValue(t));
    };

    // This first switch copies stats that come from a single source and returns; the base and the
    // second switch serve only the rest.
    switch (type)
    {
        // Stats read as the research or mastery rules keep them: no base.
        case StatsType::ResearchTime:
        case StatsType::PickaxeBonus:
        case StatsType::OreCubeBonus:
            set(research(type));
            return;
        case StatsType::PickaxeMax:
            set(StatsOf(s.ReSearch->ReSearchValueStats, type));
            return;
        case StatsType::ExpBonus:
        case StatsType::BattleTimeLimit:
        case StatsType::SkillHPR:
            set(mastery(type));
            return;
        default:
            break;
    }

    Base(type, value);
    switch (type)
    {
        case StatsType::ATK:
            ratio(s.Equip->EquipAtkStats);
            ratio(s.Skill->SkillAtkStatsEnhance);
            ratio(s.Pet->PetAtkStats);
            ratio(leader(type));
            MulRatioSum(acc, Z(s.Ad->AdVipAtkStats), Z(s.Ad->AdBufferAtkStats), tmp);
            sharedTail(type, 11);
            return;
        case StatsType::HP:
            ratio(s.Equip->EquipHpStats);
            ratio(leader(type));
            ratio(s.Ad->AdVipHpStats);
            sharedTail(type, 9);
            return;
        case StatsType::HPR:
        case StatsType::AR:
            ratio(mastery(type));
            DivideBy(acc, div.Pow10000[1]);
            return;
        case StatsType::CHC:
        case StatsType::DS:
            // Added, not multiplied: a base of 1000 and a trait amount of 500 give 1500, where a
            // ratio would give 1050.
            Add(acc, trait(type));
            return;
        case StatsType::CHD:
            ratio(leader(type));
            ratio(trait(type));
            DivideBy(acc, div.Pow10000[2]);
            // The book's CHD is a flat amount, added after the division.
            Add(acc, bookRatio(type));
            return;
        case StatsType::ASPD:
            ratio(bookRatio(type));
            ratio(mastery(type));
            ratio(trait(type));
            ratio(traitEffect(type));
            DivideBy(acc, div.Pow10000[4]);
            Add(acc, traitValue(type));
            Add(acc, bookValue(type));
            return;
        case StatsType::MS:
            ratio(leader(type));
            ratio(mastery(type));
            DivideBy(acc, div.Pow10000[2]);
            return;
        case StatsType::SD:
            Add(acc, leader(type));
            Add(acc, trait(type));
            return;
        // Four ratios scale the product by 10^16 but the divisor is 10^15, so the result is ten
        // times the base even when all four are 0: a base of 5 gives 50.
        case StatsType::CG:
            ratio(leader(type));
            ratio(s.Ad->AdBufferGoldStats);
            ratio(mastery(type));
            ratio(trait(type));
            DivideBy(acc, div.CoinGain);
            return;
        case StatsType::ASPDPet:
            ratio(bookRatio(type));
            ratio(mastery(type));
            ratio(trait(type));
            DivideBy(acc, div.Pow10000[3]);
            return;
        case StatsType::SkillTime:
            MulRatioLess(acc, Z(s.Ad->AdBufferCdStats), tmp);
            DivideBy(acc, div.Pow10000[1]);
            return;
        case StatsType::EVA:
        case StatsType::AbsenceReward:
            Add(acc, mastery(type));
            return;
        case StatsType::BasicATK:
            ratio(mastery(type));
            ratio(traitEffect(type));
            DivideBy(acc, div.Pow10000[2]);
            return;
        case StatsType::TraitHPR:
            Add(acc, traitEffect(type));
            return;
        default:
            // TS, ATKPet and any other number: the base.
            return;
    }
}

BigInteger DataMgrStats::GetFightPower() const
{
    BigInteger power;
    GetFightPower(power);
    return power;
}

void DataMgrStats::GetFightPower(BigInteger& power) const
{
    Scratch& s = *m_Scratch;
    GetFinalStatsValue(StatsType::ATK, s.Atk);
    GetFinalStatsValue(StatsType::ASPD, s.Aspd);
    GetFinalStatsValue(StatsType::CHC, s.Chc);
    GetFinalStatsValue(StatsType::CHD, s.Chd);
    GetFinalStatsValue(StatsType::DS, s.Ds);
    GetFinalStatsValue(StatsType::TS, s.Ts);
    GetFinalStatsValue(StatsType::HP, s.Hp);
    mpz_ptr acc = Z(power);
    mpz_mul(acc, Z(s.Atk), Z(s.Aspd));
    // 100000000 + CHC x CHD, then 10000 + DS + TS, each into a spent input.
    mpz_mul(Z(s.Chc), Z(s.Chc), Z(s.Chd));
    mpz_add_ui(Z(s.Chc), Z(s.Chc), 100000000);
    mpz_mul(acc, acc, Z(s.Chc));
    mpz_add(Z(s.Ds), Z(s.Ds), Z(s.Ts));
    mpz_add_ui(Z(s.Ds), Z(s.Ds), 10000);
    mpz_mul(acc, acc, Z(s.Ds));
    // Cancels the scales of ASPD (10000), the CHC x CHD term (100000000) and the DS + TS term
    // (10000) together. HP carries no scale, so it is added afterwards.
    DivideBy(acc, Div().Power);
    mpz_add(acc, acc, Z(s.Hp));
}

void DataMgrStats::AAFormatInto(const BigInteger& value, std::string& out) const
{
    // As BigIntegerFormatter::AAFormat, with the digits in a kept buffer rather than a new string.
    std::string& digits = m_Scratch->Digits;
    digits.clear();
    value.AppendTo(digits);
    std::string_view text = digits;
    const bool negative = value.Sign() < 0;
    if (negative)
    {
        // The formatter gets the digits without the sign, which goes back in front of its result:
        // -1234 is passed on as 1234.
        text.remove_prefix(1);
    }
    out = BigIntegerFormatter::FormatNumberWithSuffixString(text);
    if (negative)
    {
        out.insert(out.begin(), '-');
    }
}

void DataMgrStats::FormatStatInto(StatsType type, const BigInteger& value, std::string& out) const
{
    switch (type)
    {
        case StatsType::CHC:
        case StatsType::CHD:
        case StatsType::DS:
        case StatsType::TS:
        case StatsType::ASPD:
        case StatsType::ASPDPet:
        case StatsType::BattleTimeLimit:
            out = StatsValueFormatter::Format(type, value);
            return;
        default:
            AAFormatInto(value, out);
            return;
    }
}

void DataMgrStats::SetStatsStrs()
{
    AccountData* data = Core().Data();
    auto* table = Cfg::Battle::TbStats::Instance();
    if (data == nullptr || table == nullptr)
    {
        return;
    }
    BigInteger& stat = m_Scratch->Stat;
    for (const Cfg::Battle::CfgStats* row : table->DataList())
    {
        // Rows without Growth get no text here, and an entry they already have in StatsStrs stays
        // as it is.
        if (!row->Growth)
        {
            continue;
        }
        GetFinalStatsValue(row->StatsType, stat);
        FormatStatInto(row->StatsType, stat, data->StatsStrs[static_cast<int>(row->StatsType)]);
    }
}

// The delta needs the old finalPower, so it is taken before the new value is copied in: a move
// from 500 to 605 gives 105. Without an account record finalPower stays as it was too, so the next
// successful refresh still reports the whole difference.
void DataMgrStats::RefreshFightPower()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    Scratch& s = *m_Scratch;
    GetFightPower(s.NewPower);
    mpz_sub(Z(s.Delta), Z(s.NewPower), Z(finalPower));
    mpz_set(Z(finalPower), Z(s.NewPower));
    // The text reaches the device with the next save; the record is not marked changed for it.
    AAFormatInto(finalPower, data->Power);
    // Runs before the zero test because a stat outside the power, such as MS, can change while the
    // power stays the same.
    SetStatsStrs();
    if (s.Delta.IsZero())
    {
        return;
    }
    // The kept message is reused unless a listener of it causes a further refresh, which then sends
    // a message of its own so the outer listeners keep reading their values.
    if (m_PowerEventDepth > 0)
    {
        FightPowerChangeEvent::SendEventMessage(finalPower, s.Delta);
        return;
    }
    FightPowerChangeEvent& message = s.PowerMessage;
    // Copied, because a refresh caused by a listener overwrites finalPower and Delta while this
    // message is still being delivered.
    mpz_set(Z(message.NewValue), Z(finalPower));
    mpz_set(Z(message.DeltaValue), Z(s.Delta));
    ++m_PowerEventDepth;
    // Lowers the depth on every way out, an exception from a listener included; a depth left above
    // 0 would send all later refreshes through the branch above.
    struct DepthGuard
    {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{m_PowerEventDepth};
    Platform::EventBus::Current().Send(message);
}

// Sets the starting power without an event, so the first refresh measures its change against a
// real value. The eleven subscriptions match the eleven pointers in Sources: a new source needs
// both, or the power goes stale when that source changes. The handlers capture this, so the object
// must outlive them.
void DataMgrStats::InitStats()
{
    GetFightPower(finalPower);
    auto& group = Core().eventGroup;
    group.Add<CombineStatsUpdateEvent>([this](CombineStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<EuipStatsValueChange>([this](EuipStatsValueChange& m) { OnHandleFinalePowerMsg(m); });
    group.Add<PetStatsUpdateEvent>([this](PetStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<SkillStatsEnhanceUpdateEvent>([this](SkillStatsEnhanceUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<LeaderStatsEnhanceUpgrade>([this](LeaderStatsEnhanceUpgrade& m) { OnHandleFinalePowerMsg(m); });
    group.Add<AdStatsUpdateEvent>([this](AdStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<BookStatsUpdateEvent>([this](BookStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<ReSearchUpgradeEvent>([this](ReSearchUpgradeEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<MasteryStatsUpdateEvent>([this](MasteryStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<RelicStatsUpdateEvent>([this](RelicStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
    group.Add<TraitStatsUpdateEvent>([this](TraitStatsUpdateEvent& m) { OnHandleFinalePowerMsg(m); });
}

// Overwrites the level of every stat in the table, so it suits a new record, not one with
// progress. A row whose PreStatsLevel is 0 starts at level 1, the others at 0.
void DataMgrStats::SetStatsInitialData()
{
    AccountData* data = Core().Data();
    auto* table = Cfg::Battle::TbStats::Instance();
    if (data == nullptr || table == nullptr)
    {
        return;
    }
    for (const Cfg::Battle::CfgStats* row : table->DataList())
    {
        data->StatsLevel[row->StatsType] = row->PreStatsLevel == 0 ? 1 : 0;
    }
}

}  // namespace Ostrand::Game
