#pragma once

// The result of a won run (or a sweep) of the gem, coin or relic dungeon: up to four rewards, a
// confirm that flies them to the resource bar, and an ad that grants them once more. The run's
// rewards were granted when the level was passed.
// User data: [StageType, QuitDungeonEvent::DropList drops].

#include <array>
#include <utility>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

struct UIDungeonRewardsComps
{
    static constexpr int Slots = 4;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpTips = nullptr;
    std::array<Platform::RectTransform*, Slots> mTransRewardsList{};
    std::array<Platform::Image*, Slots> mImgIconList{};
    std::array<Platform::Text*, Slots> mTmpNumList{};
    UIButtonSuper* mBtnConfirm = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    Platform::Image* mImgAdRewardIcon = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpTips", mTmpTips);
        static constexpr std::array<const char*, Slots> slot = {"mTransRewardsList_0", "mTransRewardsList_1",
                                                                "mTransRewardsList_2", "mTransRewardsList_3"};
        static constexpr std::array<const char*, Slots> icon = {"mImgIconList_0", "mImgIconList_1", "mImgIconList_2",
                                                                "mImgIconList_3"};
        static constexpr std::array<const char*, Slots> num = {"mTmpNumList_0", "mTmpNumList_1", "mTmpNumList_2",
                                                               "mTmpNumList_3"};
        for (std::size_t i = 0; i < Slots; ++i)
        {
            v.Field(slot[i], mTransRewardsList[i]);
            v.Field(icon[i], mImgIconList[i]);
            v.Field(num[i], mTmpNumList[i]);
        }
        v.Field("mBtnConfirm", mBtnConfirm);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mImgAdRewardIcon", mImgAdRewardIcon);
    }
};

class UIDungeonRewards final : public Platform::UIWindowOf<UIDungeonRewardsComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIDungeonRewards)

    using Drops = std::vector<std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>>;

    // Flying icons per reward.
    int floatNum = 20;

    Drops drops() const;
    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void PlayOpenAnim();
    void CreateFloatItems(Cfg::PropsType propsType, const Platform::BigInteger& num, int count);
    void StartClose();
    void OnBtnConfirmClicked();
    void OnBtnAdClicked();
    int DoubleRewardsAdId() const;

    bool closing = false;
};

}  // namespace Ostrand::UI
