/*
 * Holds the hero's part of a player's save as small value types. The account record keeps each of
 * them in an optional, so a whole record may be missing, and some add a second level of absence
 * with optional containers of their own. Each type offers its fields by name to a visitor through
 * Members and compares field by field, so it can be saved and checked without code written for
 * that type alone.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/record/RecordTypes.h"
#include "platform/OrderedMap.h"

// Sub-records of the hero's progression: ads, gear, idle rewards, pets, decorations, relics, skills,
// traits and the lucky wheel. Members are listed in saved order; the owning rules fill them.
namespace Ostrand::Game
{

struct AdData
{
    // A new record has the three maps absent, not empty, so the first write has to create the map
    // before it sets an entry.
    std::optional<Platform::OrderedMap<int, int>> SeeDays;
    std::optional<Platform::OrderedMap<int, int>> SeeTotals;
    std::optional<Platform::OrderedMap<int, int>> SeeTimes;
    int AllSeeAdCnt = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("SeeDays", s.SeeDays);
        v("SeeTotals", s.SeeTotals);
        v("SeeTimes", s.SeeTimes);
        v("AllSeeAdCnt", s.AllSeeAdCnt);
    }
    bool operator==(const AdData&) const = default;
};

struct EquipData
{
    // Levels are kept apart for weapons and armours, so an id needs to be unique only within its
    // own map.
    Platform::OrderedMap<int, int> WeaponsLevel;
    Platform::OrderedMap<int, int> ArmorsLevel;
    int UsingWeaponId = 0;
    int UsingArmorId = 0;
    int EquipShopExp = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("WeaponsLevel", s.WeaponsLevel);
        v("ArmorsLevel", s.ArmorsLevel);
        v("UsingWeaponId", s.UsingWeaponId);
        v("UsingArmorId", s.UsingArmorId);
        v("EquipShopExp", s.EquipShopExp);
    }
    bool operator==(const EquipData&) const = default;
};

struct OfflineData
{
    // The saved names in this record begin in lower case like the fields. Any change of case in
    // Members would give the visitor a different name.
    int recoveryTime = 0;
    int receiveCnt = 0;
    std::optional<Platform::OrderedMap<int, int>> weapons;
    std::optional<Platform::OrderedMap<int, int>> adWeapons;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("recoveryTime", s.recoveryTime);
        v("receiveCnt", s.receiveCnt);
        v("weapons", s.weapons);
        v("adWeapons", s.adWeapons);
    }
    bool operator==(const OfflineData&) const = default;
};

struct PetData
{
    // A static constant, so it is neither passed to the visitor nor compared. It sizes only the
    // default list; loops over a loaded list should go by that list's own size.
    static constexpr int SlotCount = 5;

    int UnlockedPetSiteCount = 0;
    Platform::OrderedMap<int, int> PetsLevel;
    int ShopPetExp = 0;
    // One pet per slot, 0 for an empty slot. A saved list keeps its own length.
    std::vector<int> UsingPetIds = std::vector<int>(SlotCount, 0);

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("UnlockedPetSiteCount", s.UnlockedPetSiteCount);
        v("PetsLevel", s.PetsLevel);
        v("ShopPetExp", s.ShopPetExp);
        v("UsingPetIds", s.UsingPetIds);
    }
    bool operator==(const PetData&) const = default;
};

struct PlayerDecoData
{
    int UsingHeadId = 0;
    int UsingHeadBoxId = 0;
    int UsingPlayerTitleId = 0;
    std::vector<int> NewPlayerDecos;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("UsingHeadId", s.UsingHeadId);
        v("UsingHeadBoxId", s.UsingHeadBoxId);
        v("UsingPlayerTitleId", s.UsingPlayerTitleId);
        v("NewPlayerDecos", s.NewPlayerDecos);
    }
    bool operator==(const PlayerDecoData&) const = default;
};

struct RelicData
{
    static constexpr int SlotCount = 7;

    // Kept in the saved text although no rule reads or writes it.
    int NextRelicIndex = 0;
    Platform::OrderedMap<int, int> RelicLevel;
    // The parentheses matter: they give seven zeros, while braces with the same two arguments
    // would give a list of two elements, 7 and 0.
    std::vector<int> UsingRelicIds = std::vector<int>(SlotCount, 0);

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("NextRelicIndex", s.NextRelicIndex);
        v("RelicLevel", s.RelicLevel);
        v("UsingRelicIds", s.UsingRelicIds);
    }
    bool operator==(const RelicData&) const = default;
};

struct SkillData
{
    static constexpr int SlotCount = 6;

    int UnlockedSkillSiteCount = 0;
    Platform::OrderedMap<int, int> SkillsLevel;
    int ShopSkillExp = 0;
    // Starts as six zeros. Filling a slot means replacing the element at its index; appending
    // would lengthen the list to seven and leave the zeros in place.
    std::vector<int> UsingSkillIds = std::vector<int>(SlotCount, 0);

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("UnlockedSkillSiteCount", s.UnlockedSkillSiteCount);
        v("SkillsLevel", s.SkillsLevel);
        v("ShopSkillExp", s.ShopSkillExp);
        v("UsingSkillIds", s.UsingSkillIds);
    }
    bool operator==(const SkillData&) const = default;
};

struct TraitData
{
    // Per trait slot: true while the slot may be rerolled, false once locked.
    std::optional<Platform::OrderedMap<int, bool>> EntryStatus;
    // Per trait slot in index order: (trait entry id, quality index).
    std::optional<std::vector<KeyValuePair<int, int>>> Entry;
    // Absent until created, independently of the two containers above: any of the three may be
    // present without the others.
    std::optional<Platform::OrderedMap<int, int>> Effects;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("EntryStatus", s.EntryStatus);
        v("Entry", s.Entry);
        v("Effects", s.Effects);
    }
    bool operator==(const TraitData&) const = default;
};

struct TurntableData
{
    // Absence and an empty list compare as different, so clearing the list is not the same as
    // resetting the optional.
    std::optional<std::vector<int>> RecIds;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("RecIds", s.RecIds);
    }
    bool operator==(const TurntableData&) const = default;
};

}  // namespace Ostrand::Game
