#pragma once

// The season pass: dragon crystals become levels (and, past the last level, extra chests) while the
// window is open; two reward lanes per level, the pass quests, the season countdown and the buy
// button. Crystals gained while it is open count when their flying icons land on the level bar.

#include <memory>

#include "config/enums/PropsType.h"
#include "core/reddot/RedPointComps.h"
#include "platform/BigInteger.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/PassCardQuestLoopAdapter.h"
#include "ui/shop/PassCardRewardLoopAdapter.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
struct TbPassCard;
struct TbPassCardQuest;
}  // namespace Cfg::Purchase

namespace Ostrand::UI
{

// A tab; its root is the tab's button.
struct ItemPassCardTabComps
{
    UIButtonSuper* mGameObject = nullptr;
    Platform::RectTransform* mTransoff = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransoff", mTransoff);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }
};

struct UIPassCardComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mAnimPassCardTopShow = nullptr;
    Platform::Text* mTmpQuestTime = nullptr;
    ItemPassCardTabComps mItemPassCardTabCompsReward;
    ItemPassCardTabComps mItemPassCardTabCompsQuest;
    Platform::Slider* mSliderLv = nullptr;
    Platform::Text* mTmptaskProgress = nullptr;
    Platform::Text* mTmpPassCardLv = nullptr;
    UIButtonSuper* mBtnChange = nullptr;
    Platform::LoopScrollRect* mLVMSRectPassCardScroll = nullptr;
    Platform::RectTransform* mTransPassCardContent = nullptr;
    Platform::RectTransform* mTranstabIapLockIcon = nullptr;
    Platform::LoopScrollRect* mLVSRectQuestScroll = nullptr;
    Platform::RectTransform* mTransQuestCardContent = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnIap = nullptr;
    Platform::Text* mTmphighBtnTxt = nullptr;
    Platform::Text* mTmpIapHPrice = nullptr;
    Platform::RectTransform* mTransvaule = nullptr;
    Platform::Text* mTmpDisCount = nullptr;
    UIButtonSuper* mBtnTest = nullptr;
    ItemPassCardDayQuestComps mItemPassCardDayQuestCompsItemPassCardDayQuest;
    ItemPassCardCellComps mItemPassCardCellCompsItemPassCardCell;
    ItemPassCardExtraRewardComps mItemPassCardExtraRewardCompsItemPassCardExtraReward;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mAnimPassCardTopShow", mAnimPassCardTopShow);
        v.Field("mTmpQuestTime", mTmpQuestTime);
        v.Field("mItemPassCardTabCompsReward", mItemPassCardTabCompsReward);
        v.Field("mItemPassCardTabCompsQuest", mItemPassCardTabCompsQuest);
        v.Field("mSliderLv", mSliderLv);
        v.Field("mTmptaskProgress", mTmptaskProgress);
        v.Field("mTmpPassCardLv", mTmpPassCardLv);
        v.Field("mBtnChange", mBtnChange);
        v.Field("mLVMSRectPassCardScroll", mLVMSRectPassCardScroll);
        v.Field("mTransPassCardContent", mTransPassCardContent);
        v.Field("mTranstabIapLockIcon", mTranstabIapLockIcon);
        v.Field("mLVSRectQuestScroll", mLVSRectQuestScroll);
        v.Field("mTransQuestCardContent", mTransQuestCardContent);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnIap", mBtnIap);
        v.Field("mTmphighBtnTxt", mTmphighBtnTxt);
        v.Field("mTmpIapHPrice", mTmpIapHPrice);
        v.Field("mTransvaule", mTransvaule);
        v.Field("mTmpDisCount", mTmpDisCount);
        v.Field("mBtnTest", mBtnTest);
        v.Field("mItemPassCardDayQuestCompsItemPassCardDayQuest", mItemPassCardDayQuestCompsItemPassCardDayQuest);
        v.Field("mItemPassCardCellCompsItemPassCardCell", mItemPassCardCellCompsItemPassCardCell);
        v.Field("mItemPassCardExtraRewardCompsItemPassCardExtraReward",
                mItemPassCardExtraRewardCompsItemPassCardExtraReward);
    }
};

class UIPassCard final : public Platform::UIWindowOf<UIPassCardComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPassCard)

    static constexpr int SeasonLeftTextId = 821001;
    static constexpr double LeaderReshowSeconds = 1.3;
    static constexpr float ScrollSeconds = 0.3f;

    UIPassCard();
    ~UIPassCard() override;

    void OnBtnCloseClicked();
    void OnBtnIapClicked();
    void OnBtnTestClicked();
    void InitPropNum();
    void AddRed();
    void SubRed();
    // Buys levels, then at most one extra chest, from the crystals the window holds, and shows
    // the level and the bar.
    void UpdateLv();
    void UpdateBtn();
    void RefTime();
    void OnRewardClick();
    void OnQuestClick();

    // The crystals the window still has to spend (never more than the player holds).
    int OrgDragonCrystal() const { return _orgDragonCrystal; }
    int WaitCommGetCloseShowLeadId() const { return _waitCommGetCloseShowLeadId; }
    bool IsQuestTabShown() const;
    PassCardRewardLoopAdapter& RewardAdapter() { return *_rewardLoopAdapter; }
    PassCardQuestLoopAdapter& QuestAdapter() { return *_questLoopAdapter; }
    // The last level row's level: the top level.
    int TopLevel() const;
    // The High offer: the first pass-page offer that grants the first PremiumPass props row.
    static const Cfg::Purchase::CfgShopItem* HighOffer();
    static const Cfg::Purchase::CfgShopItem* PlusOffer();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    friend class PassCardRewardLoopAdapter;
    friend class PassCardQuestLoopAdapter;

    void Arrange();
    void OnShopItemBuySuccess(int cfgId);
    void OnWindowClosed(const std::string& name);
    void OnFloatItemArrive(Cfg::PropsType type, const Platform::BigInteger& deltaNum);
    // Buys one level or chest: the spend first, and only a spend that went through counts.
    bool Spend(int exp);
    void KillTimer();

    std::unique_ptr<PassCardQuestLoopAdapter> _questLoopAdapter;
    std::unique_ptr<PassCardRewardLoopAdapter> _rewardLoopAdapter;
    Cfg::Purchase::TbPassCard* _tbPassCard = nullptr;
    Cfg::Purchase::TbPassCardQuest* _tbPassCardQuest = nullptr;
    Platform::ListenerGroup eventGroup;
    Platform::TweenHandle _timeTween;
    Platform::TweenHandle _leaderTween;
    int _orgDragonCrystal = 0;
    int _waitCommGetCloseShowLeadId = -1;
};

}  // namespace Ostrand::UI
