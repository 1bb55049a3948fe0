/*
 * Gathers a player's progress in one value type that can be walked field by field and compared as
 * a whole. It holds data only: range checks and ties between fields are left to the rules that
 * change them. Members is the path by which generic code reaches the fields, handing each one to a
 * visitor together with its saved name. A field therefore stands in two places, its declaration
 * and its call in Members, and the two must be changed together.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "core/record/HeroRecords.h"
#include "core/record/LiveOpsRecords.h"
#include "core/record/MailData.h"
#include "core/record/MarketRecords.h"
#include "core/record/MineRecords.h"
#include "core/record/RecordTypes.h"
#include "core/record/SettingData.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"

namespace Ostrand::Game
{

// The whole saved state of one player. Every rule reads and writes its members directly; the data
// manager owns the one instance. Members are listed in saved order: the first 32 are written before
// the rest, and old texts that lack a member leave it at the value below.
struct AccountData
{
    template <class K, class V>
    using Map = Platform::OrderedMap<K, V>;
    using BigInteger = Platform::BigInteger;

    // The type is written with Game:: because the member has the same name, and inside the struct
    // the plain name means the member. An empty optional means the record is absent, which is not
    // the same as a record full of defaults.
    std::optional<Game::ActivityData> ActivityData;
    std::optional<Game::AdData> AdData;
    std::optional<Game::AssignmentData> AssignmentData;
    // Test for presence before reading, and create the list before appending. An absent list and
    // an empty one are different values, and the comparison below tells them apart too.
    std::optional<std::vector<int>> AssignmentBoomReceives;
    std::optional<std::vector<int>> AssignmentBoomScissors;
    int AssignmentBoomTaskEndTime = 0;
    int AssignmentBoomTaskStartCfgId = 0;
    // Saved task id -> progress (the action type, or 500 + stage type for dungeon tasks).
    std::optional<Map<int, int>> AssignmentDaily;
    std::optional<std::vector<int>> AssignmentDailyReceives;
    // A separate map from AssignmentDaily, with its own list of receives: the same id may stand in
    // both with different progress.
    std::optional<Map<int, int>> AssignmentMineDaily;
    std::optional<std::vector<int>> AssignmentMineDailyReceives;
    std::optional<std::vector<int>> ChapterGift;
    int DayResetTime = 0;
    std::optional<std::vector<int>> Daily7;
    std::optional<Game::EquipData> EquipData;
    std::optional<Game::FirstChargeData> FirstChargeData;
    // Leader id -> (level, exp).
    Map<int, KeyValuePair<int, int>> Leaders;
    std::optional<Game::MailDatas> MailDatas;
    std::optional<Game::MineData> MineData;
    std::optional<Game::OfflineData> OfflineData;
    std::optional<Game::PassCardData> PassCardData;
    std::optional<Map<int, int>> PictorialBookLevels;
    std::optional<Game::TotalRankingData> TotalRankingData;
    std::optional<Map<int, int>> ReSearchData;
    int ReSearchIngId = 0;
    int ReSearchIngStarTime = 0;
    int ReSearchVipCdTime = 0;
    std::optional<Game::SecretShopData> SecretShopData;
    std::optional<Game::SettingData> SettingData;
    std::optional<Game::ShopData> ShopData;
    std::optional<Game::TotalRechargeData> TotalRechargeData;
    std::optional<Game::TurntableData> TurntableData;

    // The switch (1 on, 0 off) or the remaining auto-merge time.
    int AutoCombinerDuration = 0;
    // A plain map exists from the start and is merely empty, so it can be used without the
    // presence test that the optional maps above need.
    Map<Cfg::EquipmentType, std::vector<int>> CombineGridItemsDict;
    // Per equipment type: (chest level, chest exp).
    Map<Cfg::EquipmentType, ValueTuple<int, int>> EquipmentChestLevels;
    Map<Cfg::EquipmentType, int> Equipments;
    Map<Cfg::EquipmentType, int> EquipmentIndexs;
    int UId = 0;
    std::string NickName;
    // Fight power in the letter-suffix number format.
    std::string Power = "0";
    std::string Region;
    // A plain list does not refuse duplicates, and nothing here stops an id from standing in both
    // this list and DoneGuides. Whoever moves a guide from one to the other has to update both.
    std::vector<int> DoingGuides;
    std::vector<int> DoneGuides;
    // Amount held per prop id.
    Map<int, BigInteger> PropsPackage;
    int LeaderId = 0;
    // Shares its key type with StatsLevel but is a separate map, so one stat can have, say, level
    // 3 here and level 40 there.
    Map<Cfg::StatsType, int> EquipmentEnhanceLevels;
    std::optional<Game::GameMarketData> GameMarketData;
    std::vector<int> NewLeaders;
    std::optional<Map<int, int>> MasteryLevels;
    std::optional<Game::PetData> PetData;
    // Unlike the other optional records, this one starts present, with zero ids and an empty list.
    // A text that lacks it therefore still gives a usable record, while the others stay absent.
    std::optional<Game::PlayerDecoData> PlayerDecoData = Game::PlayerDecoData{};
    std::optional<Game::RelicData> RelicData;
    std::optional<Game::SkillData> SkillData;
    int MaxMainStageId = 0;
    int MainStageId = 0;
    int MainStageWaveIndex = 0;
    bool InLoop = false;
    int ContinueBossCount = 0;
    int MaxGemStageId = 0;
    int MaxCoinStageId = 0;
    int MaxRelicStageId = 0;
    int MaxTraitWaveIndex = 0;
    // Stands beside the single Max...StageId fields. Nothing in the struct keeps the map and those
    // fields in step.
    Map<Cfg::StageType, int> MaxStageId;
    BigInteger MaxTraitDamage;
    Map<Cfg::StatsType, int> StatsLevel;
    // Growth stat number -> its formatted final value, shown on the player card.
    Map<int, std::string> StatsStrs;
    std::optional<Game::TraitData> TraitData;

    // Calls the visitor once per field, in declaration order. S is deduced, so a const record
    // gives the visitor read-only fields and a mutable one lets it fill them in place. The string
    // is passed separately from the field: renaming the C++ member alone leaves the saved name as
    // it was, while changing the string changes the name the visitor sees.
    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("ActivityData", s.ActivityData);
        v("AdData", s.AdData);
        v("AssignmentData", s.AssignmentData);
        v("AssignmentBoomReceives", s.AssignmentBoomReceives);
        v("AssignmentBoomScissors", s.AssignmentBoomScissors);
        v("AssignmentBoomTaskEndTime", s.AssignmentBoomTaskEndTime);
        v("AssignmentBoomTaskStartCfgId", s.AssignmentBoomTaskStartCfgId);
        v("AssignmentDaily", s.AssignmentDaily);
        v("AssignmentDailyReceives", s.AssignmentDailyReceives);
        v("AssignmentMineDaily", s.AssignmentMineDaily);
        v("AssignmentMineDailyReceives", s.AssignmentMineDailyReceives);
        v("ChapterGift", s.ChapterGift);
        v("DayResetTime", s.DayResetTime);
        v("Daily7", s.Daily7);
        v("EquipData", s.EquipData);
        v("FirstChargeData", s.FirstChargeData);
        v("Leaders", s.Leaders);
        v("MailDatas", s.MailDatas);
        v("MineData", s.MineData);
        v("OfflineData", s.OfflineData);
        v("PassCardData", s.PassCardData);
        v("PictorialBookLevels", s.PictorialBookLevels);
        v("TotalRankingData", s.TotalRankingData);
        v("ReSearchData", s.ReSearchData);
        v("ReSearchIngId", s.ReSearchIngId);
        v("ReSearchIngStarTime", s.ReSearchIngStarTime);
        v("ReSearchVipCdTime", s.ReSearchVipCdTime);
        v("SecretShopData", s.SecretShopData);
        v("SettingData", s.SettingData);
        v("ShopData", s.ShopData);
        v("TotalRechargeData", s.TotalRechargeData);
        v("TurntableData", s.TurntableData);
        // The 33rd call, and so the first after the leading group of 32. A field added above this
        // point makes that group longer.
        v("AutoCombinerDuration", s.AutoCombinerDuration);
        v("CombineGridItemsDict", s.CombineGridItemsDict);
        v("EquipmentChestLevels", s.EquipmentChestLevels);
        v("Equipments", s.Equipments);
        v("EquipmentIndexs", s.EquipmentIndexs);
        v("UId", s.UId);
        v("NickName", s.NickName);
        v("Power", s.Power);
        v("Region", s.Region);
        v("DoingGuides", s.DoingGuides);
        v("DoneGuides", s.DoneGuides);
        v("PropsPackage", s.PropsPackage);
        v("LeaderId", s.LeaderId);
        v("EquipmentEnhanceLevels", s.EquipmentEnhanceLevels);
        v("GameMarketData", s.GameMarketData);
        v("NewLeaders", s.NewLeaders);
        v("MasteryLevels", s.MasteryLevels);
        v("PetData", s.PetData);
        v("PlayerDecoData", s.PlayerDecoData);
        v("RelicData", s.RelicData);
        v("SkillData", s.SkillData);
        v("MaxMainStageId", s.MaxMainStageId);
        v("MainStageId", s.MainStageId);
        v("MainStageWaveIndex", s.MainStageWaveIndex);
        v("InLoop", s.InLoop);
        v("ContinueBossCount", s.ContinueBossCount);
        v("MaxGemStageId", s.MaxGemStageId);
        v("MaxCoinStageId", s.MaxCoinStageId);
        v("MaxRelicStageId", s.MaxRelicStageId);
        v("MaxTraitWaveIndex", s.MaxTraitWaveIndex);
        v("MaxStageId", s.MaxStageId);
        v("MaxTraitDamage", s.MaxTraitDamage);
        v("StatsLevel", s.StatsLevel);
        v("StatsStrs", s.StatsStrs);
        v("TraitData", s.TraitData);
    }
    // Compares every declared field, including one that has no call in Members. Such a field would
    // not pass through the visitor, so a record rebuilt that way could differ from its source.
    bool operator==(const AccountData&) const = default;
};

}  // namespace Ostrand::Game
