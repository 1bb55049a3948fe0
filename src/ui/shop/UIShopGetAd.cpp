/*
 * Runs the free summon bought with a rewarded video. Opening the window subscribes to the SDK's
 * reward signal and then works out from the ad record how many items the current level gives. The
 * get button either starts a video or, when the record says ads are removed, goes straight to the
 * reward; a finished video comes back through the signal. Both ways end in OnAdSuccess, which
 * books the ad, refreshes the shop and swaps this window for the summon result window. The count
 * fixed at opening is the one handed over there.
 */
#include "ui/shop/UIShopGetAd.h"

#include <algorithm>

#include "config/EnumTraits.h"
#include "config/enums/AdjustPointType.h"
#include "config/enums/PropsType.h"
#include "config/output/CfgAdConfig.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShopGet.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr int NextRewardTextId = 501012;
constexpr int MaxRewardTextId = 501013;
constexpr int NoVideoTextId = 501101;

// Per machine (0 skills, 1 pets, 2 gear); each numbering is a table of its own.
constexpr Cfg::PropsType Kinds[] = {Cfg::PropsType::Skill, Cfg::PropsType::Pet, Cfg::PropsType::Gear};
constexpr Cfg::AdType AdTypes[] = {Cfg::AdType::ShopSkill, Cfg::AdType::ShopPet, Cfg::AdType::ShopEquip};
// The click points follow the ad types' order (gear, skill, pet), not the machines'.
constexpr Cfg::AdjustPointType ClickPoints[] = {Cfg::AdjustPointType::T2_callgear_video_ad_click,
                                                Cfg::AdjustPointType::T2_callskill_video_ad_click,
                                                Cfg::AdjustPointType::T2_callfriend_video_ad_click};

// Can return null, so callers check the result before use. The static reference is shared by all
// calls.
Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

}  // namespace

void UIShopGetAd::OnCreate()
{
    UIShopGetAdComps& c = Comps;
    if (BuiltLayout::IsFlat(*c.mBtnGet, *c.mTransPanel))
    {
        BuiltLayout::Nest(*c.mTransroot, *c.mTransPanel, {0.1f, 0.2f}, {0.9f, 0.8f});
    }
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnGet->OnClick().AddListener([this] { OnBtnGetClicked(); });
}

void UIShopGetAd::OnOpen()
{
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
    {
        sdkListener = sdk->AdRewarded.AddListener([this](const std::string& pos) { OnSdkAdRewarded(pos); });
    }
    InitData();
}

// The listener captures this window, so it must not outlive the opening. An id of 0 means nothing
// is subscribed, as when OnOpen found no SDK.
void UIShopGetAd::OnClose()
{
    if (sdkListener != 0)
    {
        if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
        {
            sdk->AdRewarded.RemoveListener(sdkListener);
        }
        sdkListener = 0;
    }
}

void UIShopGetAd::InitData()
{
    const Platform::UserData& data = UserDatas();
    // Keeps the machine a valid index into the three-entry tables above: a missing value gives 0,
    // -1 gives 0 and 7 gives 2.
    _type = std::clamp(data.Get<int>(0, 0), 0, 2);
    UIWindow* const* shop = data.GetIf<UIWindow*>(1);
    _uiShop = shop != nullptr ? dynamic_cast<UIShop*>(*shop) : nullptr;
    // Cleared before the lookups, so an early return below leaves 0 and not the count of an
    // earlier opening.
    _mRewardCnt = 0;
    _adType = AdTypes[_type];
    Comps.mShopGetStyleCompsSubShopGetStyle.SetStyle(Kinds[_type]);

    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // The order matters: the null tests guard the calls after them, and a non-empty reward list is
    // what makes back() valid further down.
    if (ads == nullptr || !ads->GetAd(_adType, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr ||
        cfg->AdRewards.empty())
    {
        return;
    }
    std::int32_t currExp = 0;
    const Cfg::GradeReward* current = nullptr;
    cfg->GetLvAndExp(totalCnt, currExp, current);
    if (current == nullptr)
    {
        return;
    }
    // The current level doubles as the index of the entry after it. With five entries, level 2
    // reads AdRewards[2], the third; level 5 is past the end, so the last entry is shown again.
    const size_t nextIndex = static_cast<size_t>(std::max(0, current->Level));
    const Cfg::GradeReward& next = nextIndex < cfg->AdRewards.size() ? cfg->AdRewards[nextIndex] : cfg->AdRewards.back();
    _mRewardCnt = current->RewardNum;
    Comps.mTmpNum->SetText(Format::Composite("X{0}", _mRewardCnt));
    Comps.mTmpnextRewardNum->SetText(
        Format::Composite(Game::L10nHelper::GetLanguage(NextRewardTextId), next.RewardNum));
    Comps.mTmpMaxRewardNum->SetText(Game::L10nHelper::GetLanguage(MaxRewardTextId));
}

void UIShopGetAd::OnBtnGetClicked()
{
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(ClickPoints[_type]);
    }
    Game::DataMgrAd* ads = Ads();
    if (ads != nullptr && ads->CheckShopRemoveAd())
    {
        OnAdSuccess();
        return;
    }
    Game::SdkMgr* sdk = Game::SdkMgr::Instance();
    Game::SdkEventHelp* events = Game::SdkEventHelp::Instance();
    if (sdk != nullptr && sdk->hasVideo())
    {
        if (events != nullptr)
        {
            events->ad_statue_success();
        }
        // Nothing is granted here. The reward arrives later through OnSdkAdRewarded, which accepts
        // only this same key.
        sdk->showVideo(ADPOS_REWARD_KEY);
        return;
    }
    if (events != nullptr)
    {
        events->ad_statue();
    }
    Game::ShowCommonTipsEvent::SendEventMessage(NoVideoTextId);
}

void UIShopGetAd::OnBtnCloseClicked() { UniWindowHelper::CloseWindow(WindowName()); }

void UIShopGetAd::OnSdkAdRewarded(const std::string& pos)
{
    if (pos == ADPOS_REWARD_KEY)
    {
        OnAdSuccess();
    }
}

void UIShopGetAd::OnAdSuccess()
{
    Game::DataMgrAd* ads = Ads();
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->ShopSummon(_mRewardCnt, Cfg::EnumToString(_adType), ads != nullptr && ads->CheckShopRemoveAd() ? 3 : 1);
    }
    if (ads != nullptr)
    {
        // Booked before the event and the shop refresh, so that whatever reads the record in
        // response finds this ad already counted.
        ads->AddAdCount(_adType, false);
    }
    Game::AdRewardEvent::SendEventMessage(_adType);
    // Only while that shop is still the open one: a closed shop's card is built again when it opens.
    if (_uiShop != nullptr && UniWindowHelper::GetWindow<UIShop>() == _uiShop)
    {
        _uiShop->RefAdBtn(_type);
    }
    // Copied out first, so opening the result window does not depend on this window's members once
    // it has been told to close.
    const int type = _type;
    const int count = _mRewardCnt;
    UniWindowHelper::CloseWindow(WindowName());
    UniWindowHelper::OpenWindowAsync<UIShopGet>(Platform::UserData{type, count});
}

}  // namespace Ostrand::UI
