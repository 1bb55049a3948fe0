#pragma once

// The information popup of one weapon or armor, opened from rewards, shop offers and market
// products: icon, rarity, level, shards, effects and the comparison with the equipped item of its
// kind. It only shows. User data: [the item's row (const CfgWeapon* or const CfgArmor*), bool].

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIEquipmentInfoComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgRarityBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgLock = nullptr;
    Platform::RectTransform* mTransEquipFlagIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpRarityTips = nullptr;
    Platform::RectTransform* mRectUpdBar = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpEffect = nullptr;
    Platform::Text* mTmpeffectUse = nullptr;
    Platform::RectTransform* mRecteffectUseDiff = nullptr;
    Platform::Text* mTmpeffectUseDiffDown = nullptr;
    Platform::Text* mTmpeffectUseDiffUp = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mImgRarityBg", mImgRarityBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgLock", mImgLock);
        v.Field("mTransEquipFlagIcon", mTransEquipFlagIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpRarityTips", mTmpRarityTips);
        v.Field("mRectUpdBar", mRectUpdBar);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpEffect", mTmpEffect);
        v.Field("mTmpeffectUse", mTmpeffectUse);
        v.Field("mRecteffectUseDiff", mRecteffectUseDiff);
        v.Field("mTmpeffectUseDiffDown", mTmpeffectUseDiffDown);
        v.Field("mTmpeffectUseDiffUp", mTmpeffectUseDiffUp);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIEquipmentInfo final : public Platform::UIWindowOf<UIEquipmentInfoComps>
{
public:
    OSTRAND_WINDOW_ROW(UIEquipmentInfo)

    // The shard bar at full.
    const Platform::Vector2 updBarSize{330, 30};

protected:
    void OnCreate() override;
    void OnOpen() override;
};

}  // namespace Ostrand::UI
