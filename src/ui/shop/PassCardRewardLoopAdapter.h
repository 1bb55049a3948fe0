#pragma once

// The pass's level list: one row per level with its paid and free reward, and past the last level
// the window's single extra-chest row. It is the list's row source and data source, and holds the
// claim rules of the level rewards and of the extra chests.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Cfg
{
struct Drops;
}
namespace Cfg::Purchase
{
struct CfgPassCard;
}

namespace Ostrand::UI
{

class UIPassCard;

// One reward slot; its root is the slot's button.
struct ItemPassCardRewardComps
{
    UIButtonSuper* mGameObject = nullptr;
    Platform::RectTransform* mTransFreeBg = nullptr;
    Platform::RectTransform* mTransflare = nullptr;
    Platform::TweenAnimation* mDAnimIcon = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mTransGratBg = nullptr;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::RectTransform* mTransRec = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::RectTransform* mTransbox = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransFreeBg", mTransFreeBg);
        v.Field("mTransflare", mTransflare);
        v.Field("mDAnimIcon", mDAnimIcon);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTransGratBg", mTransGratBg);
        v.Field("mTransLock", mTransLock);
        v.Field("mTransRec", mTransRec);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTransbox", mTransbox);
    }
};

// One level row: the paid slot on the left, the free slot on the right.
struct ItemPassCardCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    ItemPassCardRewardComps mItemPassCardRewardCompsItemLeft;
    ItemPassCardRewardComps mItemPassCardRewardCompsItemRight;
    Platform::RectTransform* mTransProgress = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTransGrayPg = nullptr;
    Platform::Text* mTmptaskLv = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemPassCardRewardCompsItemLeft", mItemPassCardRewardCompsItemLeft);
        v.Field("mItemPassCardRewardCompsItemRight", mItemPassCardRewardCompsItemRight);
        v.Field("mTransProgress", mTransProgress);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTransGrayPg", mTransGrayPg);
        v.Field("mTmptaskLv", mTmptaskLv);
    }
};

// The extra-chest row past the last level.
struct ItemPassCardExtraRewardComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpChestNum = nullptr;
    Platform::Slider* mSliderLv = nullptr;
    Platform::Text* mTmptaskProgress = nullptr;
    UIButtonSuper* mBtnChest = nullptr;
    Platform::Image* mImgChest = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpChestNum", mTmpChestNum);
        v.Field("mSliderLv", mSliderLv);
        v.Field("mTmptaskProgress", mTmptaskProgress);
        v.Field("mBtnChest", mBtnChest);
        v.Field("mImgChest", mImgChest);
    }
};

class PassCardRewardLoopAdapter final : public Platform::ILoopScrollPrefabSource,
                                        public Platform::ILoopScrollDataSource
{
public:
    explicit PassCardRewardLoopAdapter(UIPassCard& window);
    ~PassCardRewardLoopAdapter() override;
    PassCardRewardLoopAdapter(const PassCardRewardLoopAdapter&) = delete;
    PassCardRewardLoopAdapter& operator=(const PassCardRewardLoopAdapter&) = delete;

    Platform::Transform* GetObject(int index) override;
    void ReturnObject(Platform::Transform& transform) override;
    void ProvideData(Platform::Transform& transform, int index) override;

    // Refreshes the rows in view.
    void RefreshList();
    void SetExtraReward();
    void SetReward(int lv, ItemPassCardRewardComps& item, const Cfg::Drops& drops, bool isPlusLock, bool isLock,
                   bool isRec);
    // Destroys the pooled rows.
    void Dispose();

    bool IsExtraReward() const { return _isExtraReward; }
    // Whether item `index` of the list is the extra-chest row.
    bool IsExtraRow(int index) const;
    const Cfg::Purchase::CfgPassCard* LastCfgPassCard() const { return _lastCfgPassCard; }

private:
    void FillLevel(Platform::Transform& transform, int index);
    void OnRewardClick(int lv, const Cfg::Drops& drops, bool isPlusLock, bool isAnim, UIButtonSuper& button);
    void OpenChestTip(UIButtonSuper& button);

    std::vector<Platform::Transform*> m_Pool_Card;
    UIPassCard& _uiPassCard;
    const Cfg::Purchase::CfgPassCard* _lastCfgPassCard = nullptr;
    bool _isExtraReward = false;
};

}  // namespace Ostrand::UI
