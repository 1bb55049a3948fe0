#pragma once

// The flying chest's reward popup: the reward of the chest's drop (or of the market's chest), taken
// by watching a rewarded video, or at once by a player who owns the removal of ads.

#include <optional>
#include <string>
#include <utility>

#include "config/enums/PropsType.h"
#include "config/shared/Drops.h"
#include "core/data/PropsDeltaType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdSimulateAction.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
struct CfgAdConfig;
}

namespace Ostrand::UI
{

class UIGameMarketMain;

struct UIFlyChestComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmptip = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnGet = nullptr;
    UIButtonSuper* mBtnFreeGet = nullptr;
    Platform::Text* mTmpnum = nullptr;
    Platform::Image* mImgIcon = nullptr;
    ItemFlyChestComps mItemFlyChestCompsItemFlyChest;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmptip", mTmptip);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnGet", mBtnGet);
        v.Field("mBtnFreeGet", mBtnFreeGet);
        v.Field("mTmpnum", mTmpnum);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mItemFlyChestCompsItemFlyChest", mItemFlyChestCompsItemFlyChest);
    }
};

// What the main screen's chest holds: the drawn drop and the ad configuration id paired with it.
using FlyChestDrop = std::pair<Cfg::Drops, int>;

class UIFlyChest final : public Platform::UIWindowOf<UIFlyChestComps>, public IAdSimulateAction
{
public:
    OSTRAND_WINDOW_ROW(UIFlyChest)
    static constexpr const char* AdPosition = "UIFlyChestAd";
    static constexpr int NoVideoTipId = 501101;
    static constexpr int FlyIcons = 12;
    static constexpr const char* UnknownDropLog = "飞行宝箱: 这种掉落没有奖励, 领取什么也不给";

    // How a drop kind pays: the prop it grants, the change reason, and whether the drop's Num is
    // seconds of idle gold (else the amount itself). None for a kind that pays nothing.
    struct DropPay
    {
        Cfg::PropsType Reward{};
        Game::PropsDeltaType Reason{};
        bool IdleGoldSeconds = false;
    };
    static std::optional<DropPay> PayOf(Cfg::PropsType dropKind);

    void OnAdSimulateComplete() override { Success(); }

    const Cfg::Output::CfgAdConfig* AdConfig() const { return cfgAdConfig; }
    const Platform::BigInteger& RewardNum() const { return rewardNum; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override { OnClose(); }

private:
    void OpenMarket(UIGameMarketMain& market);
    void OpenDrop(const FlyChestDrop& drop);
    void ShowReward(Cfg::PropsType reward, bool suffixFormat);
    void ShowAdText();

    void OnBtnCloseClicked();
    void OnBtnGetClicked();
    void OnBtnFreeGetClicked();
    void OnSdkAdRewarded(const std::string& position);
    void Success();
    void HandleRewards();
    void Save();
    void Close();

    const Cfg::Output::CfgAdConfig* cfgAdConfig = nullptr;
    std::optional<FlyChestDrop> drops;
    Platform::BigInteger rewardNum;
    UIGameMarketMain* uiGameMarketMain = nullptr;
    // What the drop pays, found on open; none for a kind that pays nothing.
    std::optional<DropPay> pay;
    int adListener = 0;
};

}  // namespace Ostrand::UI
