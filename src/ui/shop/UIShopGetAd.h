#pragma once

// A free summon of one machine for a watched rewarded video: the machine's style, the items the
// current ad level gives and the next level's count; after the video it books the ad and opens the
// summon result window with that count. Nothing in the game opens it today.
//
// User data: [machine (int: 0 skills, 1 pets, 2 gear), the shop window].

#include "config/enums/AdType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdSimulateAction.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/UIShop.h"

#include <string>

namespace Ostrand::UI
{

struct UIShopGetAdComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    ShopGetStyleComps mShopGetStyleCompsSubShopGetStyle;
    Platform::Text* mTmpnextRewardNum = nullptr;
    Platform::Text* mTmpMaxRewardNum = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnGet = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mShopGetStyleCompsSubShopGetStyle", mShopGetStyleCompsSubShopGetStyle);
        v.Field("mTmpnextRewardNum", mTmpnextRewardNum);
        v.Field("mTmpMaxRewardNum", mTmpMaxRewardNum);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnGet", mBtnGet);
    }
};

class UIShopGetAd final : public Platform::UIWindowOf<UIShopGetAdComps>, public IAdSimulateAction
{
public:
    OSTRAND_WINDOW_ROW(UIShopGetAd)

    static constexpr const char* ADPOS_REWARD_KEY = "UIShopGetAd";

    int RewardCount() const { return _mRewardCnt; }
    void InitData();
    void OnSdkAdRewarded(const std::string& pos);
    void OnAdSimulateComplete() override { OnAdSuccess(); }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnGetClicked();
    void OnBtnCloseClicked();
    void OnAdSuccess();

    int _type = 0;
    UIShop* _uiShop = nullptr;
    int _mRewardCnt = 0;
    Cfg::AdType _adType{};
    int sdkListener = 0;
};

}  // namespace Ostrand::UI
