#pragma once

#include <utility>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/RarityType.h"
#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"
#include "platform/Vector.h"
#include "progression/StatsMap.h"

namespace Ostrand::Platform
{
class SkeletonGraphic;
}

namespace Ostrand::Game
{

class DataMgrEquipmentEnhance;
struct CombineBuyEquipmentEvent;
struct CombineDropEvent;
struct CombineDrop2EquipmentEvent;
struct CombineSellEquipmentEvent;
struct CombineUnlockGridEvent;
struct CombineCheckNewLevelEquipmentEvent;
struct TryAutoUsingEquipment;
struct RankingInfosUpdateEvent;

// The merge board of equipment: its grids, chests and base stats. A part of DataMgr.
class DataMgrCombine : public DataMgrFamily
{
public:
    static constexpr int GridCount = 15;
    using LevelMap = Platform::OrderedMap<Cfg::EquipmentType, int>;

    void InitCombineStats();
    // Makes the four boards of a new record; at login completes a missing or short board (cells kept).
    void SetCombineInitialData();
    void RefreshTempEquipments();
    void RefreshCombineBaseStats();

    void OnHandleCombineMsg(const CombineBuyEquipmentEvent& message);
    void OnHandleCombineMsg(const CombineDropEvent& message);
    void OnHandleCombineMsg(const CombineDrop2EquipmentEvent& message);
    void OnHandleCombineMsg(const CombineSellEquipmentEvent& message);
    void OnHandleCombineMsg(const CombineUnlockGridEvent& message);
    void OnHandleCombineMsg(const CombineCheckNewLevelEquipmentEvent& message);
    void OnHandleCombineMsg(const TryAutoUsingEquipment& message);
    void OnHandleCombineMsg(const RankingInfosUpdateEvent& message);

    void BuyEquipment(Cfg::EquipmentType type);
    void CombineGrid(Cfg::EquipmentType type, int draggingIndex, int targetIndex);
    void SellEquipment(Cfg::EquipmentType type, int index, Platform::Vector2 screenPos);
    void UnlockGrid(Cfg::EquipmentType type, int index);
    void TryAutoEquip(Cfg::EquipmentType type, int index);
    void Drop2Equipment(Cfg::EquipmentType type, int index);

    void CheckNewLevelEquipment(Cfg::EquipmentType type);
    void CheckNewLevelEquipment(Cfg::EquipmentType type, int index, bool instantly);
    void CheckMaxLevelEquipmentAutoEquip(Cfg::EquipmentType type);
    void CheckMaxGridEquipment(Cfg::EquipmentType type, int index);
    void CheckHighLevelEquipmentAndEquip();

    // Pairs of equal items to merge, levels low to high, each pair's higher cell first. Pairs whose
    // merged level has no equipment row are left out.
    std::vector<std::pair<int, int>> GetCoupleGridIndexs(Cfg::EquipmentType type,
                                                         const std::vector<int>* combineIndexs,
                                                         bool removeUsing) const;

    // Dresses the leader's skeleton with the equipped weapon and shield art.
    void SetSpineEquipments(Platform::SkeletonGraphic* skeleton);

    int GetGridsEmptyIndex(Cfg::EquipmentType type) const;
    int GetGridsNextLockGrid(Cfg::EquipmentType type) const;
    int GetCombineGridEquipmentLevelIndex(Cfg::EquipmentType type, int level) const;
    int GetCombineGridMaxEquipmentLevel(Cfg::EquipmentType type) const;
    bool IsUsingEquipmentGrid(Cfg::EquipmentType type, int index) const;
    // The record's own map of equipped levels (the battle's leader keeps it).
    LevelMap& GetAllUsingEquipments();

    // The level of the equipment in use of an EquipmentType; 0 when the record holds none.
    int GetUsingEquipmentLevel(int type) const;
    // The chest of an equipment type: its level and experience, and the experience that leaves the
    // level and the chest's rarity from the chest-upgrade table (0 and None without a row).
    struct ChestLevelExp
    {
        int Level = 0;
        int Exp = 0;
        int NeedExp = 0;
        Cfg::RarityType Rarity{};
    };
    ChestLevelExp GetEuipmentChestLevelExp(Cfg::EquipmentType type) const;
    // The starting value of a stat from the initial-data table; 0 when it has none.
    const Platform::BigInteger& GetInitialBaseStatsValue(Cfg::StatsType stat) const;
    // The equipped merge gear's amount of a stat plus its enhancement amount: the rest of a stat's base.
    Platform::BigInteger GetCombineStatsValue(Cfg::StatsType stat) const;
    // The same into the caller's integer, so a hot reader keeps its storage.
    void GetCombineStatsValue(Cfg::StatsType stat, Platform::BigInteger& value) const;

    bool HasHighAutoMergeAdv() const;
    void SwitchAutoCombine(bool enable);
    void RefreshAutoCombineDuration(int duration);
    // Queues the premium auto-merge offer while its feature is open and the pack is not owned.
    void TryPopUpAdvAutoMergeGift();

    // Stat cache of the final stats: the flat amounts of the equipped merge gear by stat.
    StatsMap EuipmentsStats;
    // The highest level offered in the new-level window or equipped automatically, by type.
    LevelMap tmpEquipments;
    // The highest cell value seen on each board; raised by merges only.
    LevelMap maxGridEquipments;

private:
    // The board of a type, or none when the record lacks it.
    std::vector<int>* Grids(Cfg::EquipmentType type);
    const std::vector<int>* Grids(Cfg::EquipmentType type) const;
    int EquippedIndex(Cfg::EquipmentType type) const;

    mutable const DataMgrEquipmentEnhance* m_Enhance = nullptr;
};

}  // namespace Ostrand::Game
