/*
 * Assigns sound ids in separate number ranges, for example 101 to 123, 201 to 211 and 401 to 418,
 * with gaps between them. The order of the lines is not the order of the numbers: CommonGetGold
 * (901) stands before EnemyDeath (112).
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The game's sounds; key of the sound table.
#define CFG_SOUND_TYPE_MEMBERS(X)   \
    X(None, 0)                      \
    X(BGMMain, 1)                   \
    X(CommonTouch, 101)             \
    X(CommonTouchDisable, 102)      \
    X(CommonClose, 103)             \
    X(CommonEquip, 104)             \
    X(CommonSlide, 105)             \
    X(CommonEnhance, 106)           \
    X(CommonEnhanceAll, 107)        \
    X(CommonResourceReach, 108)     \
    X(CommonRewardAppear, 109)      \
    X(CommonRewardArrange, 110)     \
    X(CommonGetReward, 111)         \
    X(CommonGetGold, 901)           \
    X(CommonGetGem, 902)            \
    X(EnemyDeath, 112)              \
    X(EnemyHit, 113)                \
    X(CharacterDeath, 114)          \
    X(MainMatch, 115)               \
    X(CharacterUpgrade, 903)        \
    X(BombTimeCount, 1001)          \
    X(EquipmentMerge, 401)          \
    X(EquipmentMerge1, 411)         \
    X(EquipmentMerge2, 412)         \
    X(EquipmentMerge3, 413)         \
    X(EquipmentMerge4, 414)         \
    X(EquipmentMerge5, 415)         \
    X(EquipmentMerge6, 416)         \
    X(EquipmentMerge7, 417)         \
    X(EquipmentMerge8, 418)         \
    X(EquipmentSold, 402)           \
    X(EquipmentSummon, 403)         \
    X(StoreSummonItem, 116)         \
    X(StoreRareItemAppear, 117)     \
    X(TreasurePickaxeBreakIce, 118) \
    X(TreasureDrillBreakIce, 119)   \
    X(TreasureBombBreakIce, 120)    \
    X(TreasureIceBreak, 121)        \
    X(TreasureIronBreak, 122)       \
    X(PizzaRouletteRoll, 123)       \
    X(SkillCommon1Hit, 201)         \
    X(SkillCommon2Hit, 202)         \
    X(SkillCommon3Hit, 203)         \
    X(SkillUncommon2Hit, 204)       \
    X(SkillUncommon3Hit, 205)       \
    X(SkillRare2Hit, 206)           \
    X(SkillRare3Hit, 207)           \
    X(SkillEpic1Hit, 208)           \
    X(SkillEpic2Hit, 209)           \
    X(SkillEpic3Hit, 210)           \
    X(SkillMythic1Hit, 211)         \
    X(BulletCommonHit, 301)         \
    X(BulletLightningHit, 302)
// The numbers are sparse and reach 1001, so they suit a keyed lookup and not a dense array.
// EquipmentMerge1 to EquipmentMerge8 are 410 plus their suffix, so suffix 5 gives 415; 410 and 419
// name no sound, and a computed suffix has to stay within 1 to 8. The plain EquipmentMerge is 401,
// outside that run. The skill hits follow no such formula, since some rarities lack a 1Hit or 3Hit
// member.
CFG_ENUM(SoundType, CFG_SOUND_TYPE_MEMBERS)
#undef CFG_SOUND_TYPE_MEMBERS

}  // namespace Cfg
