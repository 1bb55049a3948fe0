/*
 * Gives each feature with an unlock rule one number, from 0 to 62 without a gap. Features, their
 * sub-features and single gifts share the same list, so a part can be unlocked apart from the
 * whole, as with Mail (8) and MailCondition1 (41).
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The features that have unlock rules.
#define CFG_SYSTEM_UN_LOCK_TYPE_MEMBERS(X) \
    X(Shop, 0)                             \
    X(GearSummon, 1)                       \
    X(SkillSummon, 2)                      \
    X(PetSummon, 3)                        \
    X(Weapon, 4)                           \
    X(Armor, 5)                            \
    X(Skill, 6)                            \
    X(BattleBlessings, 7)                  \
    X(Mail, 8)                             \
    X(OfflineReward, 9)                    \
    X(Pet, 10)                             \
    X(GatePass, 11)                        \
    X(RandAd, 12)                          \
    X(DailyQuest, 13)                      \
    X(Stage, 14)                           \
    X(GemStage, 15)                        \
    X(CoinStage, 16)                       \
    X(RelicStage, 17)                      \
    X(TraitStage, 18)                      \
    X(SnsAccountBind, 19)                  \
    X(Turntable, 20)                       \
    X(Atlas, 21)                           \
    X(Mine, 22)                            \
    X(Research, 23)                        \
    X(RoleSkill, 24)                       \
    X(MasteryCommon, 25)                   \
    X(MasteryPromotion, 26)                \
    X(Relic, 27)                           \
    X(Characteristic, 28)                  \
    X(Daily7, 29)                          \
    X(Recommendation, 30)                  \
    X(EquipmentShield, 31)                 \
    X(EquipmentRing, 32)                   \
    X(EquipmentNecklace, 33)               \
    X(AutoMerge, 34)                       \
    X(EquipmentEnhance, 35)                \
    X(BattleSpeedX2, 36)                   \
    X(OqiGrowUp, 37)                       \
    X(Diary7, 38)                          \
    X(CatBomb, 39)                         \
    X(ContinueBoss, 40)                    \
    X(MailCondition1, 41)                  \
    X(FlyChest, 42)                        \
    X(PassCard, 43)                        \
    X(GameMarket, 44)                      \
    X(GameMarketFlyChest, 45)              \
    X(OnceRankActivity, 46)                \
    X(LoopRankActivity, 47)                \
    X(DogAdvGuide, 48)                     \
    X(Decoration, 49)                      \
    X(Ranking, 50)                         \
    X(PremiumMergeCard, 51)                \
    X(DailyIssue, 52)                      \
    X(Activities, 53)                      \
    X(SecretShop, 54)                      \
    X(FirstCharge, 55)                     \
    X(AdvCharge, 56)                       \
    X(FinalCharge, 57)                     \
    X(TotalRecharge, 58)                   \
    X(DogAdvGuideGift1, 59)                \
    X(DogAdvGuideGift2, 60)                \
    X(DogAdvGuideGift3, 61)                \
    X(DogAdvGuideGift4, 62)
// Some runs line up with other enums and some do not. Stage to TraitStage are 14 plus the
// StageType number, so Relic (3) gives 17. The equipment slots break such a rule: 30 plus
// EquipmentType gives 31 for Shield, but Necklace (2) would give 32, which is EquipmentRing.
// DogAdvGuideGift1 to DogAdvGuideGift4 are 58 plus their suffix, while DogAdvGuide itself is 48.
// Daily7 (29) and Diary7 (38) are two members that are easy to mix up. AdType shares names such as
// FlyChest, which is 30 there and 42 here.
CFG_ENUM(SystemUnLockType, CFG_SYSTEM_UN_LOCK_TYPE_MEMBERS)
#undef CFG_SYSTEM_UN_LOCK_TYPE_MEMBERS

}  // namespace Cfg
