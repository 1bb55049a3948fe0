#pragma once

// The reward popup: shows what the caller has just granted, one reward large with its name or up to
// 18 as a grid of cells that appear one after another, and on its claim button flies the rewards to
// their counters (or opens the follow-up window a special reward needs) and closes.
//
// User data: [the (props row, amount) list, optional main-stage id (int, for a scissors reward),
// optional title text].

#include <string>
#include <vector>

#include "core/reward/RewardList.h"
#include "config/global/CfgProps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UICommGetComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::RectTransform* mTranspiaodai = nullptr;
    Platform::Text* mTmpget = nullptr;
    Platform::RectTransform* mTransOne = nullptr;
    Platform::Image* mImgreward = nullptr;
    Platform::Text* mTmprewardName = nullptr;
    Platform::RectTransform* mTransMore = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsItemList;
    Platform::Image* mImgFetureIcon = nullptr;
    UIButtonSuper* mBtngetReward = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mTranspiaodai", mTranspiaodai);
        v.Field("mTmpget", mTmpget);
        v.Field("mTransOne", mTransOne);
        v.Field("mImgreward", mImgreward);
        v.Field("mTmprewardName", mTmprewardName);
        v.Field("mTransMore", mTransMore);
        v.Field("mItemPropNumCompsItemList", mItemPropNumCompsItemList, 18);
        v.Field("mImgFetureIcon", mImgFetureIcon);
        v.Field("mBtngetReward", mBtngetReward);
    }
};

class UICommGet final : public Platform::UIWindowOf<UICommGetComps>
{
public:
    OSTRAND_WINDOW_ROW(UICommGet)

    static constexpr int MaxDrops = 18;
    static constexpr int MaxFlyImages = 30;
    static constexpr double CellGrowSeconds = 0.1;
    static constexpr double CellDelayStep = 0.023;
    static constexpr double CellWaitSeconds = 0.05;
    static constexpr double SingleWaitSeconds = 0.1;
    static constexpr Platform::Vector3 ClaimPosition{0, -236, 0};
    static constexpr Platform::Vector3 ScissorsClaimPosition{0, -450, 0};

    const Game::RewardList& Drops() const { return drops; }
    int PassStageId() const { return passStageId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    Platform::Routine ShowRewards();
    Platform::Routine CloseEmpty();
    void StopShow();
    void OnBtnGetRewardClicked();
    void PassFlight(Platform::Vector2 screenPos);
    void Arrange();

    Game::RewardList drops;
    const Cfg::Global::CfgProps* cfgProps = nullptr;
    Platform::BigInteger dropNum;
    int passStageId = -1;
    // The title the layout brings, shown when an open gives none.
    std::string layoutTitle;
    Platform::RoutineHandle showRoutine;
};

}  // namespace Ostrand::UI
