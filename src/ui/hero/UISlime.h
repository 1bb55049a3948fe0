#pragma once

// The character panel, the hub's first page: the leader in use (name, level, grade, figure), the
// weapon and armor worn, the leader's effects and skill, and the hero's stats in place of them on
// a toggle. Opened by the hub with [first open (bool)]; writes nothing.

#include <array>
#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/LeaderSkillInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// One equipment slot.
struct EquipSoltComps
{
    Platform::Image* mImgBg = nullptr;
    Platform::RectTransform* mTransBgLight = nullptr;
    UIButtonSuper* mBtnSolt = nullptr;
    Platform::RectTransform* mTranslock = nullptr;
    Platform::Image* mImgtypeicon = nullptr;
    Platform::Image* mImglockIcon = nullptr;
    Platform::RectTransform* mTransunlock = nullptr;
    Platform::RectTransform* mTransquaily = nullptr;
    Platform::Image* mImgequipicon = nullptr;
    Platform::RectTransform* mTranssmallEquipIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Game::RedPointComps mRedPointCompsAdRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgBg", mImgBg);
        v.Field("mTransBgLight", mTransBgLight);
        v.Field("mBtnSolt", mBtnSolt);
        v.Field("mTranslock", mTranslock);
        v.Field("mImgtypeicon", mImgtypeicon);
        v.Field("mImglockIcon", mImglockIcon);
        v.Field("mTransunlock", mTransunlock);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mImgequipicon", mImgequipicon);
        v.Field("mTranssmallEquipIcon", mTranssmallEquipIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mRedPointCompsAdRedPoint", mRedPointCompsAdRedPoint);
    }
};

// The slot operations, each on one slot.
struct EquipSoltCompsExt
{
    // The quality marks under mTransquaily, one per rarity from the first, and the kind badges
    // under mTranssmallEquipIcon, named after the props kinds a slot shows.
    static constexpr std::array<Cfg::PropsType, 2> BadgeKinds = {Cfg::PropsType::Weapon, Cfg::PropsType::Armor};
    // A slot built from the holder is flat: gives it its quality marks and kind badges.
    static void Arrange(EquipSoltComps& slot);

    static void SetStatue(EquipSoltComps& slot, bool locked);
    static void SetEquipStatue(EquipSoltComps& slot, bool equipped);
    static void InitData(EquipSoltComps& slot, Cfg::PropsType propsType, Cfg::RarityType rarity, int level);
    static void InitQuaily(EquipSoltComps& slot, Cfg::RarityType rarity);
    static void InitSmallEquipIcon(EquipSoltComps& slot, Cfg::PropsType propsType);
    static void InitIcon(EquipSoltComps& slot, const std::string& spritePath);
};

// One stat row.
struct SlimeStatsComps
{
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpvalue = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpvalue", mTmpvalue);
    }
};

struct UISlimeComps
{
    static constexpr int StatsRows = 28;

    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::Text* mTmpLeaderLevel = nullptr;
    Platform::Text* mTmpLeaderName = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::Image* mImgLeaderQuality = nullptr;
    EquipSoltComps mEquipSoltCompsSoltWeapon;
    EquipSoltComps mEquipSoltCompsSoltArmor;
    EquipSoltComps mEquipSoltCompsSoltEarring;
    EquipSoltComps mEquipSoltCompsSolt4;
    LeaderSkillInfoComps mLeaderSkillInfoCompsSkillInfo;
    Platform::RectTransform* mTransStatsInfo = nullptr;
    std::vector<SlimeStatsComps> mSlimeStatsCompsSlimeStatsList;
    UIButtonSuper* mBtnChangeSlime = nullptr;
    Platform::Button* mOBtnChangeSlimeGray = nullptr;
    Game::RedPointComps mRedPointCompsChangeSlime;
    UIButtonSuper* mBtnStats = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mTmpLeaderLevel", mTmpLeaderLevel);
        v.Field("mTmpLeaderName", mTmpLeaderName);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mImgLeaderQuality", mImgLeaderQuality);
        v.Field("mEquipSoltCompsSoltWeapon", mEquipSoltCompsSoltWeapon);
        v.Field("mEquipSoltCompsSoltArmor", mEquipSoltCompsSoltArmor);
        v.Field("mEquipSoltCompsSoltEarring", mEquipSoltCompsSoltEarring);
        v.Field("mEquipSoltCompsSolt4", mEquipSoltCompsSolt4);
        v.Field("mLeaderSkillInfoCompsSkillInfo", mLeaderSkillInfoCompsSkillInfo);
        v.Field("mTransStatsInfo", mTransStatsInfo);
        v.Field("mSlimeStatsCompsSlimeStatsList", mSlimeStatsCompsSlimeStatsList, StatsRows);
        v.Field("mBtnChangeSlime", mBtnChangeSlime);
        v.Field("mOBtnChangeSlimeGray", mOBtnChangeSlimeGray);
        v.Field("mRedPointCompsChangeSlime", mRedPointCompsChangeSlime);
        v.Field("mBtnStats", mBtnStats);
    }
};

class UISlime final : public Platform::UIWindowOf<UISlimeComps>
{
public:
    OSTRAND_WINDOW_ROW(UISlime)

    void Refresh();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void AddRed();
    void SubRed();
    void CheckSystemUnLock();
    void RefreshLeaderInfo();
    void RefreshEquip();
    void RefreshStatsInfos();
    void OnClickSlot(bool weapon);
    void OnClickStats();

    // From create to destroy: the panel is kept fresh while closed and cached.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
