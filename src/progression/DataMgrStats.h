#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

class DataMgrAd;
class DataMgrCombine;
class DataMgrEquip;
class DataMgrLeader;
class DataMgrMastery;
class DataMgrPet;
class DataMgrPictorialBook;
class DataMgrReSearch;
class DataMgrRelic;
class DataMgrSkill;
class DataMgrTrait;

// The stat events after which the fight power is recomputed.
template <class Message>
inline constexpr bool IsFinalePowerMessage =
    std::is_same_v<Message, CombineStatsUpdateEvent> || std::is_same_v<Message, EuipStatsValueChange> ||
    std::is_same_v<Message, PetStatsUpdateEvent> || std::is_same_v<Message, SkillStatsEnhanceUpdateEvent> ||
    std::is_same_v<Message, LeaderStatsEnhanceUpgrade> || std::is_same_v<Message, AdStatsUpdateEvent> ||
    std::is_same_v<Message, BookStatsUpdateEvent> || std::is_same_v<Message, ReSearchUpgradeEvent> ||
    std::is_same_v<Message, MasteryStatsUpdateEvent> || std::is_same_v<Message, RelicStatsUpdateEvent> ||
    std::is_same_v<Message, TraitStatsUpdateEvent>;

// The hero's final stats, computed afresh from the base (initial stats, merge gear, enhancement) and
// the stat caches the other families keep, and the fight power that follows every stat event. A part
// of DataMgr.
class DataMgrStats : public DataMgrFamily
{
public:
    DataMgrStats();
    ~DataMgrStats() override;

    // The final value of a stat; a number outside the stat list gives its base.
    Platform::BigInteger GetFinalStatsValue(Cfg::StatsType type) const;
    // The same into the caller's integer, whose storage is reused: readers that ask often keep one.
    void GetFinalStatsValue(Cfg::StatsType type, Platform::BigInteger& value) const;
    Platform::BigInteger GetFightPower() const;
    void GetFightPower(Platform::BigInteger& power) const;

    // The listener of the stat events: recomputes the power, rewrites the power and stat texts of
    // the record and announces a changed power. Any other message changes nothing.
    template <class Message>
    void OnHandleFinalePowerMsg(const Message&)
    {
        if constexpr (IsFinalePowerMessage<Message>)
        {
            RefreshFightPower();
        }
    }
    // The display texts of the growth stats' final values, by stat number.
    void SetStatsStrs();
    // Takes the current power as the last one, without any event; the stored texts stay until the
    // first stat event.
    void InitStats();
    void SetStatsInitialData();

    // The fight power last computed; 0 until InitStats.
    Platform::BigInteger finalPower;

private:
    struct Sources;
    struct Scratch;

    void RefreshFightPower();
    const Sources& Src() const;
    void Base(Cfg::StatsType type, Platform::BigInteger& value) const;
    // The letter-suffix text of an amount, written into `out` with the manager's own digit buffer.
    void AAFormatInto(const Platform::BigInteger& value, std::string& out) const;
    void FormatStatInto(Cfg::StatsType type, const Platform::BigInteger& value, std::string& out) const;

    // Sibling families and scratch integers, made on first use and kept for the manager's life so
    // that a stat read allocates nothing once warm.
    mutable std::unique_ptr<Sources> m_Sources;
    std::unique_ptr<Scratch> m_Scratch;
    int m_PowerEventDepth = 0;
};

}  // namespace Ostrand::Game
