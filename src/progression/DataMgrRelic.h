#pragma once

#include <optional>
#include <string>

#include "config/enums/RelicClass.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Cfg::Relic
{
struct CfgRelic;
}

namespace Ostrand::Game
{

struct PropsNumUpdateEvent;

// Relics. A part of DataMgr.
class DataMgrRelic : public DataMgrFamily
{
public:
    void InitRelic();
    // Gives the record an empty relic record when it has none.
    void SetRelicInitialData();
    // Grants the missing prop copy of an owned relic (old records).
    void RefreshRelicLevelData();
    void OnRelicMgrHandleMessage(const PropsNumUpdateEvent& message);

    bool IsRelicOwned(int id) const;
    // The stored level; 1 when not owned.
    int GetRelicLevel(int id) const;
    int GetOwnedRelicCount(bool containAd) const;
    int GetTotalRelicCount(bool containAd) const;
    bool CheckRelicClassIsLocked(Cfg::RelicClass relicClass) const;
    // The draw price of the next relic: the first free relic not owned, in table order; 0 when none.
    Platform::BigInteger GetNextRelicCost() const;
    void DrawNewRelic();
    void ObtainNewRelic(int relicId);
    bool CanRelicDoEnhance(int id) const;
    bool CanRelicClassDoEnhance(Cfg::RelicClass relicClass) const;
    void EnhanceRelic(int id);
    int GetUsingRelicId(int index) const;
    // Puts a relic in its class's slot; an id without a row, or a class past the stored slots, is refused.
    void SetUsingRelicId(int id);
    Platform::BigInteger GetRelicStats(int id) const;
    void RefreshRelicTotalStats();
    // The relic's description at its level; none for a type without a text form.
    std::optional<std::string> GetRelicDesc(const Cfg::Relic::CfgRelic& cfg) const;
    static std::string GetRelicRedDotName(Cfg::RelicClass relicClass, int id);
    void InitRelicRedDotNode();
    void RefreshRelicRedDot();

    // Stat cache of the final stats: the owned relics' ATK and HP ratio, basis points.
    Platform::BigInteger RelicStats;

private:
    const Cfg::Relic::CfgRelic* NextRelic() const;
};

}  // namespace Ostrand::Game
