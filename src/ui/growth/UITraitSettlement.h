#pragma once

// The result of a won trait-dungeon run: the hero beside a pulsing chest whose counter counts down
// from the wave reached while the rewards pop into a grid (the first reward first, the rest by
// rarity), the grid scrolling up as it grows; then the result panel with the best damage and the
// close button. The rewards were granted before it opens.
// User data: [int wave index reached, QuitDungeonEvent::DropList rewards].

#include <deque>
#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/PropShopGetComps.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

struct UITraitSettlementComps
{
    Platform::RectTransform* mTransheroRoot = nullptr;
    Platform::RectTransform* mTransHeroNode = nullptr;
    Platform::SkeletonGraphic* mSpineHero = nullptr;
    Platform::RectTransform* mTransChest = nullptr;
    Platform::Text* mTmpTraitMaxStage = nullptr;
    Platform::RectTransform* mTransresultRoot = nullptr;
    Platform::Text* mTmprecord = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;  // carries the layout element with the visible height
    Platform::GridLayoutGroup* mGGroupItems = nullptr;
    Platform::RectTransform* mTransDisableTouch = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTranscache = nullptr;
    PropShopGetComps mPropShopGetCompsItem;  // the template cell

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransheroRoot", mTransheroRoot);
        v.Field("mTransHeroNode", mTransHeroNode);
        v.Field("mSpineHero", mSpineHero);
        v.Field("mTransChest", mTransChest);
        v.Field("mTmpTraitMaxStage", mTmpTraitMaxStage);
        v.Field("mTransresultRoot", mTransresultRoot);
        v.Field("mTmprecord", mTmprecord);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mTransDisableTouch", mTransDisableTouch);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTranscache", mTranscache);
        v.Field("mPropShopGetCompsItem", mPropShopGetCompsItem);
    }
};

class UITraitSettlement final : public Platform::UIWindowOf<UITraitSettlementComps>
{
public:
    OSTRAND_WINDOW_ROW(UITraitSettlement)

    using Reward = std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>;
    using Rewards = std::vector<Reward>;

    static constexpr double StartWait = 0.6;
    static constexpr double Step = 0.023;
    static constexpr double EndWait = 0.5;
    static constexpr int CellsPerLine = 5;
    static constexpr int ScrollFromCell = 25;

    // First reward kept in front, the rest by rarity ascending (ties in any order).
    static void OrderRewards(Rewards& rewards);
    // The counter's step per reward: the wave count spread over the rewards, rounded up.
    static int DivNum(int chestNum, int rewardCnt);

    const std::vector<PropShopGetComps>& Cells() const { return _propShopGetCompsList; }
    int DivNumber() const { return divNum; }
    // Scroll targets recorded and not yet walked.
    const std::deque<float>& MoveYs() const { return moveYs; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    Platform::Routine ShowReward(Rewards rewards);
    void RevealStep(int index);
    void MoveLine();
    void ShowResult();
    void Clear();

    std::vector<PropShopGetComps> _propShopGetCompsList;
    std::vector<PropShopGetComps> _propShopGetCompsList2;
    int _chestNum = 0;
    int rewardCnt = 0;
    int divNum = 0;
    std::deque<float> moveYs;
    bool isMoveLine = false;
    Platform::TweenHandle scaleTween;
    // Moves on at every open and close: a reveal of an earlier open stops at its next wait.
    int openSerial = 0;
};

}  // namespace Ostrand::UI
