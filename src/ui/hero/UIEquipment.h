#pragma once
#include "core/guide/GuideBestItem.h"

// The collection of one gear kind, weapons or armors: a grid of every item with its level, shards,
// lock and in-use marks, and the detail of the selected item (effects, skill, comparison with the
// equipped one). Equips, levels one item or all with their shards, unlocks by ad, purchase or
// pack, and jumps to the summon page. User data: [PropsType Weapon or Armor].

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/PropComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIEquipmentComps
{
    static constexpr int Cells = 31;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransEquipFlagIcon = nullptr;
    Platform::RectTransform* mRectlvbar = nullptr;
    Platform::Text* mTmpquality = nullptr;
    Platform::Text* mTmpLv = nullptr;
    Platform::Text* mTmpLvProgress = nullptr;
    Platform::Text* mTmpequipName = nullptr;
    Platform::Text* mTmpEffectMagicTitle = nullptr;
    Platform::Text* mTmpeffectOwn = nullptr;
    Platform::Text* mTmpeffectUse = nullptr;
    Platform::RectTransform* mRecteffectUseDiff = nullptr;
    Platform::Text* mTmpeffectUseDiffDown = nullptr;
    Platform::Text* mTmpeffectUseDiffUp = nullptr;
    Platform::Text* mTmpEffectMagicValue = nullptr;
    Platform::Text* mTmpEffectMagicCoolTime = nullptr;
    Platform::RectTransform* mTransSelectPropQuaily = nullptr;
    Platform::Image* mImgSelectPropIcon = nullptr;
    UIButtonSuper* mBtnAddLv = nullptr;
    Platform::RectTransform* mTransBtnAddLvGray = nullptr;
    UIButtonSuper* mBtnUse = nullptr;
    Platform::RectTransform* mTransBtnUseGray = nullptr;
    Game::RedPointComps mRedPointCompsUseRedPoint;
    UIButtonSuper* mBtnAdUnLock = nullptr;
    Platform::RectTransform* mTransAdUnLockGray = nullptr;
    Platform::RectTransform* mTransBtnAdUnLockAdIcon = nullptr;
    Platform::Text* mTmpBtnAdUnLockTxt = nullptr;
    UIButtonSuper* mBtnIapUnLock = nullptr;
    Platform::Text* mTmpBtnIapUnLockTxt = nullptr;
    UIButtonSuper* mBtnShopUnLock = nullptr;
    Platform::GridLayoutGroup* mGGroupItems = nullptr;
    std::vector<PropComps> mPropCompsEquipList;
    Platform::Text* mTmpeffectTotal = nullptr;
    UIButtonSuper* mBtnAllAddLv = nullptr;
    Platform::RectTransform* mTransBtnAllAddLvGray = nullptr;
    Game::RedPointComps mRedPointCompsAllAddLvRedPoint;
    UIButtonSuper* mBtnOpenBox = nullptr;
    Platform::Text* mTmpBtnOpenBoxTxt = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransEquipFlagIcon", mTransEquipFlagIcon);
        v.Field("mRectlvbar", mRectlvbar);
        v.Field("mTmpquality", mTmpquality);
        v.Field("mTmpLv", mTmpLv);
        v.Field("mTmpLvProgress", mTmpLvProgress);
        v.Field("mTmpequipName", mTmpequipName);
        v.Field("mTmpEffectMagicTitle", mTmpEffectMagicTitle);
        v.Field("mTmpeffectOwn", mTmpeffectOwn);
        v.Field("mTmpeffectUse", mTmpeffectUse);
        v.Field("mRecteffectUseDiff", mRecteffectUseDiff);
        v.Field("mTmpeffectUseDiffDown", mTmpeffectUseDiffDown);
        v.Field("mTmpeffectUseDiffUp", mTmpeffectUseDiffUp);
        v.Field("mTmpEffectMagicValue", mTmpEffectMagicValue);
        v.Field("mTmpEffectMagicCoolTime", mTmpEffectMagicCoolTime);
        v.Field("mTransSelectPropQuaily", mTransSelectPropQuaily);
        v.Field("mImgSelectPropIcon", mImgSelectPropIcon);
        v.Field("mBtnAddLv", mBtnAddLv);
        v.Field("mTransBtnAddLvGray", mTransBtnAddLvGray);
        v.Field("mBtnUse", mBtnUse);
        v.Field("mTransBtnUseGray", mTransBtnUseGray);
        v.Field("mRedPointCompsUseRedPoint", mRedPointCompsUseRedPoint);
        v.Field("mBtnAdUnLock", mBtnAdUnLock);
        v.Field("mTransAdUnLockGray", mTransAdUnLockGray);
        v.Field("mTransBtnAdUnLockAdIcon", mTransBtnAdUnLockAdIcon);
        v.Field("mTmpBtnAdUnLockTxt", mTmpBtnAdUnLockTxt);
        v.Field("mBtnIapUnLock", mBtnIapUnLock);
        v.Field("mTmpBtnIapUnLockTxt", mTmpBtnIapUnLockTxt);
        v.Field("mBtnShopUnLock", mBtnShopUnLock);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mPropCompsEquipList", mPropCompsEquipList, Cells);
        v.Field("mTmpeffectTotal", mTmpeffectTotal);
        v.Field("mBtnAllAddLv", mBtnAllAddLv);
        v.Field("mTransBtnAllAddLvGray", mTransBtnAllAddLvGray);
        v.Field("mRedPointCompsAllAddLvRedPoint", mRedPointCompsAllAddLvRedPoint);
        v.Field("mBtnOpenBox", mBtnOpenBox);
        v.Field("mTmpBtnOpenBoxTxt", mTmpBtnOpenBoxTxt);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIEquipment final : public Platform::UIWindowOf<UIEquipmentComps>, public IAdAction, public Game::IGuideBestItemSource
{
public:
    OSTRAND_WINDOW_ROW(UIEquipment)

    // The detail's shard bar at full.
    static constexpr Platform::Vector2 BarFullSize{355, 28};

    // The cost row of rising from `level`: the row holding level + 1, else the last row; cached per
    // level for as long as the same shard table is loaded, shared with the info popup. Null without
    // rows.
    static const Cfg::Pet::CfgShardsUpgrade* GetShardsUpGradData(int level);

    // The cell of the owned item of the shown kind with the greatest equipped effect (the tutorial
    // points at its equip button); null for the other kind, no such item or no cell.
    PropComps* GetMaxEquipment(bool isWeapon);
    // The tutorial's best weapon or armor: the equip button of GetMaxEquipment's cell.
    Platform::GameObject* GetGuideBestItemButton(Game::GuideBestItem kind) override;

    void OnAdReward(Cfg::AdType adType) override;

    Cfg::PropsType GetPropsType() const { return _propsType; }
    int CurrSeeEquipId() const { return _currSeeEquipId; }
    int CurrRedPointEquipId() const { return currRedPointEquipId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    bool IsWeapon() const { return _propsType == Cfg::PropsType::Weapon; }
    void InitEquipData();
    void RefSelectEquip(int id, PropComps& cell);
    void OnLevelUp(int id, PropComps& cell);
    void OnEquip(int id, PropComps& cell);
    void SaveData();
    void RefTotalEffect();
    void RefAllAddLvStatue();
    void RefMaxEquipRedPoint();
    void OnBtnAllAddLvClicked();
    void OnBtnAdUnLockClicked();
    void OnBtnIapUnLockClicked();
    void OnBtnOpenBoxClicked();
    void OnBtnCloseClicked();
    void AddRed();
    void SubRed();

    Cfg::PropsType _propsType = Cfg::PropsType::Weapon;
    std::vector<const Cfg::Global::CfgProps*> _cfgPropsList;
    std::map<int, PropComps*> _equipCompsMap;
    PropComps* currComps = nullptr;
    PropComps* currRedPointComps = nullptr;
    int currRedPointEquipId = 0;
    int _currSeeEquipId = 0;
    const Cfg::Global::CfgProps* _seeAdProps = nullptr;
    bool redAdded = false;
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
