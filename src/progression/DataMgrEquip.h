#pragma once

#include <utility>

#include "config/enums/LockType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

struct PropsNumUpdateEvent;
struct MultiPropsNumUpdateEvent;
struct EquipUpgradeEvent;
struct UsingEquipChangeEvent;
struct RankingInfosUpdateEvent;
struct DataMgrEquipSteps;

// Weapons and armors: levels, the ones in use and their stats. A part of DataMgr. Every weapon call
// has an armor twin with the same steps.
class DataMgrEquip : public DataMgrFamily
{
public:
    void InitEquip();
    // A new record starts with no weapon or armor.
    void SetEquipInitialData();
    void OnEquipMgrHandleMessage(const PropsNumUpdateEvent& message);
    void OnEquipMgrHandleMessage(const MultiPropsNumUpdateEvent& message);
    void OnEquipMgrHandleMessage(const EquipUpgradeEvent& message);
    void OnEquipMgrHandleMessage(const UsingEquipChangeEvent& message);
    void OnEquipMgrHandleMessage(const RankingInfosUpdateEvent& message);

    bool IsWeaponOwned(int id) const;
    bool IsArmorOwned(int id) const;
    // The stored level; 1 when not owned.
    int GetWeaponLevel(int id) const;
    int GetArmorLevel(int id) const;
    // The shards held: the amount of the item's prop.
    int GetWeaponNum(int id) const;
    int GetArmorNum(int id) const;
    std::pair<int, int> GetEquipWeaponLvAndNum(int id) const;
    std::pair<int, int> GetEquipArmorLvAndNum(int id) const;
    // One level paid with shards; false (outputs at the current level and shards) when the next
    // level has no shard row or the shards do not pay it.
    bool UpgradeWeapon(int id, int& newLevel, int& newNum);
    bool UpgradeArmor(int id, int& newLevel, int& newNum);
    // The collection window's upgrade-all step for one item, its target and cost computed there.
    void UpgradeWeaponAll(int id, int newLevel, int cost);
    void UpgradeArmorAll(int id, int newLevel, int cost);
    bool EquipWeapon(int id);
    bool EquipArmor(int id);
    Platform::BigInteger GetOwnedWeaponTotalStats() const;
    Platform::BigInteger GetOwnedArmorTotalStats() const;
    Platform::BigInteger GetUsingWeaponStats() const;
    Platform::BigInteger GetUsingArmorStats() const;
    void RefreshEquipmentStats();
    // The owned item with the strictly greatest equipped effect, in record order; (0, 0) for none.
    std::pair<int, Platform::BigInteger> GetOwnedBestWeaponIdAdnStats() const;
    std::pair<int, Platform::BigInteger> GetOwnedBestArmorIdAdnStats() const;
    bool HasHighStatsWeapon(int& cfgId) const;
    bool HasHighStatsArmor(int& cfgId) const;
    bool IsShowWeaponAdPoint(Cfg::LockType lockType) const;
    bool IsShowArmorAdPoint(Cfg::LockType lockType) const;
    void AddEquipShopExp(int cnt);
    int GetEquipShopExp() const;
    void RefEquipRedPoint();

    // Stat caches of the final stats, in basis points: the owned and equipped weapons (ATK) and armors (HP).
    Platform::BigInteger EquipAtkStats;
    Platform::BigInteger EquipHpStats;

private:
    friend struct DataMgrEquipSteps;
};

}  // namespace Ostrand::Game
