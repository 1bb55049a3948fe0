#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/RankActivity.h"
#include "config/enums/RarityType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"
#include "config/shared/ConsumeValue.h"
#include "config/shared/Drops.h"
#include "config/shared/GradeValue.h"
#include "config/shared/Interval.h"
#include "config/shared/Item.h"
#include "config/shared/LockCfg.h"
#include "config/shared/MineDepth.h"
#include "config/shared/ShopGetStyle.h"
#include "config/shared/ShopGift.h"

#include <string>
#include <vector>

namespace Cfg::Global
{

// The game-wide tuning values, read once and never changed. Fields marked "not read" are decoded to
// keep the layout; no rule uses them.
struct CfgCommon : ConfigRecord<CfgCommon, "Global.CfgCommon">
{
    // Game server. Only OfficialAddress is read: every request goes there.
    std::string DevAddress;    // not read
    std::int32_t DevPort = 0;  // not read
    std::string OfficialAddress;
    std::int32_t OfficialPort = 0;            // not read
    std::int32_t OfficialPlayerLimit = 0;     // not read
    std::int32_t OfficialPurPlayerLimit = 0;  // not read

    // Server choice and feature switches.
    std::int32_t ServiceNumLimit = 0;
    bool OpenShowEnable = false;
    bool GuideEnable = false;
    bool WeaponSkillEnable = false;

    // Skill and pet slots: slot i (from 1) opens once the highest main stage reaches the i-th id; the
    // ad-locked extra slots name their ad configuration in LockParams[0] and the ordinary slot that
    // must open first in FrontId.
    std::vector<std::int32_t> SkillSiteUnlockStageIds;
    std::vector<LockCfg> SkillSiteAdLockCfgs;
    std::vector<std::int32_t> PetSiteUnlockStageIds;
    std::vector<LockCfg> PetSiteAdLockCfgs;

    // Merge board: rarity colours (red, green, blue from 0 to 1), chest experience per bought piece,
    // automatic merge timings in seconds (0 or less: none) and the stats enhancement can raise.
    OrderedMap<RarityType, Vector3> RariyColors;
    std::int32_t EquipmentChestExp = 0;
    float CombineTime = 0;
    std::int32_t CombineCount = 0;
    std::int32_t AutoMergeTime = 0;  // not read
    float AutoOpenGap = 0;
    float AutoCombineGap = 0;
    std::int32_t CombineCountAdv = 0;
    float AutoOpenGapAdv = 0;
    float AutoCombineGapAdv = 0;
    OrderedMap<EquipmentType, std::vector<StatsType>> EquipmentEnhanceTypes;

    // Leader growth.
    std::int32_t CrystalExp = 0;
    std::int32_t LeaderMaxLevel = 0;
    GradeValue LeaderUpgrade;
    std::int32_t LeaderSkillUnlockLevel = 0;
    std::vector<std::int32_t> LeaderEffectUnlockLevels;

    // Battle: chat bubbles (seconds between them, text ids), time scale of the speed-up, camera
    // follow speed; lengths and positions in hundredths of a world unit.
    Cfg::Interval DialogGap;
    std::vector<std::int32_t> LeaderDialogs;
    std::vector<std::int32_t> PetDialogs;
    std::vector<std::int32_t> OtherSideDialogs;
    float SpeedUpRatio = 0;
    float CameraSpeed = 0;
    Vector2 LeaderPos;
    std::int32_t CutSceneSpeed = 0;
    std::int32_t RecordSceneWidth = 0;  // not read
    std::int32_t SceneWidth = 0;
    std::int32_t RoadLimitHeight = 0;
    Cfg::Interval StageEnemyGapX;
    std::vector<Vector2> PetDeltaPos;
    Vector2 ShortHpSize;
    Vector2 LongHpSize;

    // Main-stage and dungeon times in seconds; volumes of the sound groups while the main screen is
    // hidden; the leader's equipment atlases by EquipmentType (0 Weapon, 1 Shield).
    std::int32_t BossLimitTime = 0;
    std::int32_t FailedTipsGap = 0;
    float LowBgmVolume = 0;
    float LowBattleNormalVolume = 0;
    float LowBattleStressVolume = 0;
    std::vector<std::string> LeaderEquipmentsPaths;
    Cfg::Interval MainStageRange;
    std::int32_t DungeonLimitTime = 0;

    // Dungeons and the mine.
    OrderedMap<StageType, std::int32_t> DungeonMaxLevel;
    std::vector<MineDepth> MineTypes;
    std::int32_t MineDrillAdReward = 0;
    std::int32_t MinePickaxAdReward = 0;
    std::int32_t MineBmobAdReward = 0;
    std::int32_t MinePickaxRecTime = 0;

    // Idle reward, summon machine, collection book and lucky wheel.
    std::int32_t OfflineRewardTime = 0;
    OrderedMap<PropsType, ShopGetStyle> ShopGetStyles;
    ConsumeValue ShopGetGemBtn1;
    ConsumeValue ShopGetGemBtn2;
    ConsumeValue ShopGetTicketBtn2;  // not read
    std::int32_t PropMaxLevel = 0;
    std::vector<Drops> TurnTable;

    // Research prices, seven-day gift, pop-up gift packs, task skipping.
    std::int32_t ReSearchSpeedGem = 0;
    std::int32_t ReSearchSpeedAd = 0;
    std::int32_t DailyTime = 0;   // not read
    std::int32_t WeeklyTime = 0;  // not read
    std::vector<Drops> Daily7;
    std::vector<ShopGift> ShopGifts;
    std::vector<TaskActionType> JumpTaskActionTypes;
    std::int32_t ChestCoolDown = 0;  // not read
    std::int32_t ChestMaxLimit = 0;  // not read

    // Mastery reset, boss and dungeon continues, the flying chest, power saving.
    std::int32_t MasteryResetCost = 0;
    GradeValue ContinuBossCost;
    std::int32_t ContinuBossCostMaxLevel = 0;
    std::int32_t ContinuDungeonAddTime = 0;
    std::int32_t FlyChestBuffCdRatio = 0;  // not read
    float FlyChestMoveTime = 0;
    std::int32_t FlyChestMoveCount = 0;
    float MarketFlyChestMoveTime = 0;
    std::int32_t MarketFlyChestMoveCount = 0;
    std::int32_t PowerIdleTime = 0;

    // First-purchase bonus and the pass card (lifetimes in seconds, season length in days).
    Drops FirstBuyReward;
    std::int32_t PassCardQuestDayTime = 0;
    std::int32_t PassCardQuestWeekTime = 0;
    std::int32_t PassCardDays = 0;
    std::int32_t PassCardMaxLvChestNum = 0;
    std::int32_t PassCardMaxLv = 0;

    // Traits (the lucky interval in milliseconds), renaming, ranking activity groups.
    std::int32_t TraitConsume = 0;
    std::int32_t TraitAdReward = 0;
    std::int32_t TraitLuckyInterval = 0;
    std::int32_t ChangeNameGem = 0;
    std::vector<RankActivity> ProgressRankTypes;  // not read
    std::vector<std::vector<RankActivity>> OnceRankActivityList;
    std::vector<std::vector<RankActivity>> LoopRankActivityList;

    // Prop paid in place of an ad, and the card rewards per day.
    Item AdBuffProp;
    Item AdOfflineProp;  // not read
    Item AdTurntableProp;
    std::vector<Drops> VipCardDayProp;
    std::vector<Drops> MonthDayProp;
    std::vector<Drops> WeekCardDayProp;

    // Diary length in days, research speed-ups in seconds, automatic mining.
    std::int32_t ActivityDiaryDay = 0;
    std::int32_t ResearchTicketSecond = 0;
    std::int32_t ResearchVipSpeedSecond = 0;
    std::int32_t ResearchVipSpeedCd = 0;
    std::int32_t MineAutoCostPickaxe = 0;
    std::int32_t MineAutoCostDrill = 0;
    std::int32_t MineAutoCostBomb = 0;
    float MineAutoSpeedSecond = 0;

    // Ad blessing packages: shop items, then per package the duration addition and the gem
    // discount in per cent, the level and per-blessing additions of package 2.
    std::vector<std::int32_t> AdBuffShopIds;
    std::vector<std::int32_t> AdBuffTimeAddition;
    std::vector<std::int32_t> AdBuffCostGemSub;
    std::int32_t AdBuffHighAddLv = 0;
    std::vector<std::int32_t> AdBuffHighAddition;

    template <class V>
    void Visit(V& v)
    {
        v("DevAddress", DevAddress);
        v("DevPort", DevPort);
        v("OfficialAddress", OfficialAddress);
        v("OfficialPort", OfficialPort);
        v("OfficialPlayerLimit", OfficialPlayerLimit);
        v("OfficialPurPlayerLimit", OfficialPurPlayerLimit);
        v("ServiceNumLimit", ServiceNumLimit);
        v("OpenShowEnable", OpenShowEnable);
        v("GuideEnable", GuideEnable);
        v("WeaponSkillEnable", WeaponSkillEnable);
        v("SkillSiteUnlockStageIds", SkillSiteUnlockStageIds);
        v("SkillSiteAdLockCfgs", SkillSiteAdLockCfgs);
        v("PetSiteUnlockStageIds", PetSiteUnlockStageIds);
        v("PetSiteAdLockCfgs", PetSiteAdLockCfgs);
        v("RariyColors", RariyColors);
        v("EquipmentChestExp", EquipmentChestExp);
        v("CombineTime", CombineTime);
        v("CombineCount", CombineCount);
        v("AutoMergeTime", AutoMergeTime);
        v("AutoOpenGap", AutoOpenGap);
        v("AutoCombineGap", AutoCombineGap);
        v("CombineCountAdv", CombineCountAdv);
        v("AutoOpenGapAdv", AutoOpenGapAdv);
        v("AutoCombineGapAdv", AutoCombineGapAdv);
        v("EquipmentEnhanceTypes", EquipmentEnhanceTypes);
        v("CrystalExp", CrystalExp);
        v("LeaderMaxLevel", LeaderMaxLevel);
        v("LeaderUpgrade", LeaderUpgrade);
        v("LeaderSkillUnlockLevel", LeaderSkillUnlockLevel);
        v("LeaderEffectUnlockLevels", LeaderEffectUnlockLevels);
        v("DialogGap", DialogGap);
        v("LeaderDialogs", LeaderDialogs);
        v("PetDialogs", PetDialogs);
        v("OtherSideDialogs", OtherSideDialogs);
        v("SpeedUpRatio", SpeedUpRatio);
        v("CameraSpeed", CameraSpeed);
        v("LeaderPos", LeaderPos);
        v("CutSceneSpeed", CutSceneSpeed);
        v("RecordSceneWidth", RecordSceneWidth);
        v("SceneWidth", SceneWidth);
        v("RoadLimitHeight", RoadLimitHeight);
        v("StageEnemyGapX", StageEnemyGapX);
        v("PetDeltaPos", PetDeltaPos);
        v("ShortHpSize", ShortHpSize);
        v("LongHpSize", LongHpSize);
        v("BossLimitTime", BossLimitTime);
        v("FailedTipsGap", FailedTipsGap);
        v("LowBgmVolume", LowBgmVolume);
        v("LowBattleNormalVolume", LowBattleNormalVolume);
        v("LowBattleStressVolume", LowBattleStressVolume);
        v("LeaderEquipmentsPaths", LeaderEquipmentsPaths);
        v("MainStageRange", MainStageRange);
        v("DungeonLimitTime", DungeonLimitTime);
        v("DungeonMaxLevel", DungeonMaxLevel);
        v("MineTypes", MineTypes);
        v("MineDrillAdReward", MineDrillAdReward);
        v("MinePickaxAdReward", MinePickaxAdReward);
        v("MineBmobAdReward", MineBmobAdReward);
        v("MinePickaxRecTime", MinePickaxRecTime);
        v("OfflineRewardTime", OfflineRewardTime);
        v("ShopGetStyles", ShopGetStyles);
        v("ShopGetGemBtn1", ShopGetGemBtn1);
        v("ShopGetGemBtn2", ShopGetGemBtn2);
        v("ShopGetTicketBtn2", ShopGetTicketBtn2);
        v("PropMaxLevel", PropMaxLevel);
        v("TurnTable", TurnTable);
        v("ReSearchSpeedGem", ReSearchSpeedGem);
        v("ReSearchSpeedAd", ReSearchSpeedAd);
        v("DailyTime", DailyTime);
        v("WeeklyTime", WeeklyTime);
        v("Daily7", Daily7);
        v("ShopGifts", ShopGifts);
        v("JumpTaskActionTypes", JumpTaskActionTypes);
        v("ChestCoolDown", ChestCoolDown);
        v("ChestMaxLimit", ChestMaxLimit);
        v("MasteryResetCost", MasteryResetCost);
        v("ContinuBossCost", ContinuBossCost);
        v("ContinuBossCostMaxLevel", ContinuBossCostMaxLevel);
        v("ContinuDungeonAddTime", ContinuDungeonAddTime);
        v("FlyChestBuffCdRatio", FlyChestBuffCdRatio);
        v("FlyChestMoveTime", FlyChestMoveTime);
        v("FlyChestMoveCount", FlyChestMoveCount);
        v("MarketFlyChestMoveTime", MarketFlyChestMoveTime);
        v("MarketFlyChestMoveCount", MarketFlyChestMoveCount);
        v("PowerIdleTime", PowerIdleTime);
        v("FirstBuyReward", FirstBuyReward);
        v("PassCardQuestDayTime", PassCardQuestDayTime);
        v("PassCardQuestWeekTime", PassCardQuestWeekTime);
        v("PassCardDays", PassCardDays);
        v("PassCardMaxLvChestNum", PassCardMaxLvChestNum);
        v("PassCardMaxLv", PassCardMaxLv);
        v("TraitConsume", TraitConsume);
        v("TraitAdReward", TraitAdReward);
        v("TraitLuckyInterval", TraitLuckyInterval);
        v("ChangeNameGem", ChangeNameGem);
        v("ProgressRankTypes", ProgressRankTypes);
        v("OnceRankActivityList", OnceRankActivityList);
        v("LoopRankActivityList", LoopRankActivityList);
        v("AdBuffProp", AdBuffProp);
        v("AdOfflineProp", AdOfflineProp);
        v("AdTurntableProp", AdTurntableProp);
        v("VipCardDayProp", VipCardDayProp);
        v("MonthDayProp", MonthDayProp);
        v("WeekCardDayProp", WeekCardDayProp);
        v("ActivityDiaryDay", ActivityDiaryDay);
        v("ResearchTicketSecond", ResearchTicketSecond);
        v("ResearchVipSpeedSecond", ResearchVipSpeedSecond);
        v("ResearchVipSpeedCd", ResearchVipSpeedCd);
        v("MineAutoCostPickaxe", MineAutoCostPickaxe);
        v("MineAutoCostDrill", MineAutoCostDrill);
        v("MineAutoCostBomb", MineAutoCostBomb);
        v("MineAutoSpeedSecond", MineAutoSpeedSecond);
        v("AdBuffShopIds", AdBuffShopIds);
        v("AdBuffTimeAddition", AdBuffTimeAddition);
        v("AdBuffCostGemSub", AdBuffCostGemSub);
        v("AdBuffHighAddLv", AdBuffHighAddLv);
        v("AdBuffHighAddition", AdBuffHighAddition);
    }
};

// Every setting reads through the table: `tables.TbCommon()->BossLimitTime`, or
// `TbCommon::Instance()->Data().BossLimitTime`.
struct TbCommon final : OneRowTable<TbCommon, CfgCommon, "Global.TbCommon">
{
    using OneRowTable::OneRowTable;

    // The ad-locked slots, gift packs and blessing packs name rows that exist; the blessing lists
    // hold one value per pack.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgCommon)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Global::TbCommon)
