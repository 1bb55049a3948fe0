/*
 * Works out a fixed stretch of idle income when the window opens, tops the stored item draw up to
 * match it and shows both; a claim then pays gold and items through the data core, empties the
 * store, saves and closes. The drawn items live in the account's adWeapons store, so a close
 * without a claim keeps them and the next InitData draws just the shortfall. The gold is not
 * stored but worked out again by each InitData. OnOpen must clear _paid before InitData and the
 * buttons come into play, because OnAdReward refuses to pay while it is set.
 */
#include "ui/shop/UIOfflineAd.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "config/output/CfgOfflineReward.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrOffline.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

// The secret shop's card page, where the month card is sold.
constexpr int CardPage = 2;

// Returns the core only once its account data exists, so one null check lets a caller dereference
// Data() as well.
Game::DataMgrCore* Core()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

// One static reference per F, shared by later calls; callers here test the result for null before
// using it.
template <class F>
F* Family()
{
    static Game::FamilyRef<F> ref;
    return ref.WithRecord();
}

// The screen point is handed to the flight events as their position; a missing part gives the
// origin.
Vector2 ScreenOf(const Component* part)
{
    return part != nullptr ? WorldToScreenPoint(Camera::Main(), part->GetTransform().Position()) : Vector2{0, 0};
}

}  // namespace

void UIOfflineAd::OnCreate()
{
    UIOfflineAdComps& c = Comps;
    OfflineRewardPropCompsExt::ArrangeGrid(c.mOfflineRewardPropCompsItemList, *c.mGGroupItems, *c.mTransroot);
    // Added at creation rather than on open, so reopening does not stack listeners and run a
    // handler several times per tap.
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnReward->OnClick().AddListener([this] { OnBtnRewardClicked(); });
}

void UIOfflineAd::OnOpen()
{
    _paid = false;
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    InitData();
}

void UIOfflineAd::InitData()
{
    UIOfflineAdComps& c = Comps;
    _cfgOfflineReward = UIOffline::GetCfgOfflineReward();
    // Zeroed before the early return, so a failed setup does not leave an earlier opening's gold
    // to be paid.
    _totalAdGold = 0;
    _totalAdGem = 0;
    Game::DataMgrCore* core = Core();
    if (_cfgOfflineReward == nullptr || core == nullptr)
    {
        Log::Error("UIOfflineAd: no idle reward row");
        OfflineRewardPropCompsExt::FillCells(c.mOfflineRewardPropCompsItemList, nullptr, Panel()->GetTransform());
        return;
    }
    const Cfg::Output::CfgOfflineReward& cfg = *_cfgOfflineReward;
    Game::DataMgrOffline* offline = Family<Game::DataMgrOffline>();
    // The clamp keeps a negative sum from turning into negative gold.
    const int seconds = std::max(cfg.AdRewardTime + (offline != nullptr ? offline->GetOfflineAdditionSecond() : 0), 0);
    // Whole minutes count: 3650 seconds give 60 minutes, and the last 50 seconds earn nothing.
    _totalAdGold = UIOffline::GetMinuteCoin(cfg) * BigInteger(seconds / 60);
    _totalAdGem = cfg.AdGem;
    Game::AccountData& data = *core->Data();
    if (!data.OfflineData && offline != nullptr)
    {
        offline->SetOfflineInitialData();
    }
    // Counts copies, not distinct ids: a store of two copies of one item and one of another gives
    // 3.
    auto stored = [&data]
    {
        int sum = 0;
        if (data.OfflineData && data.OfflineData->adWeapons)
        {
            for (const auto& [id, count] : *data.OfflineData->adWeapons)
            {
                sum += count;
            }
        }
        return sum;
    };
    // 7200 seconds at one item per 600 make 12; with 9 already stored, 3 more are drawn. A collect
    // time of 0 asks for no items and avoids the division.
    const int due = cfg.ItemCollectTime > 0 ? seconds / cfg.ItemCollectTime - stored() : 0;
    UIOffline::AddItem(cfg, due, true);
    c.mTmptotalGold->SetText(Game::BigIntegerFormatter::AAFormat(_totalAdGold));
    c.mTmptotalGem->SetText(_totalAdGem.ToString());
    // Taken after the draw so the cells show the new items too; an absent store becomes null.
    const OrderedMap<int, int>* store =
        data.OfflineData && data.OfflineData->adWeapons ? &*data.OfflineData->adWeapons : nullptr;
    OfflineRewardPropCompsExt::FillCells(c.mOfflineRewardPropCompsItemList, store, Panel()->GetTransform());
}

void UIOfflineAd::OnBtnRewardClicked()
{
    Game::DataMgrSecretShop* secret = Family<Game::DataMgrSecretShop>();
    if (secret != nullptr && secret->IsBuyMonthCard())
    {
        OnAdReward(Cfg::AdType::OfflineReward);
        return;
    }
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string tip;
    int guide = 0;
    // Tested before the windows close, so a player who cannot enter the shop yet keeps this window
    // and sees the tip.
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::SecretShop, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return;
    }
    // The idle reward stays unclaimed: its items and clock wait for its own close.
    UniWindowHelper::CloseWindow(WindowName());
    UniWindowHelper::CloseWindow<UIOffline>();
    UniWindowHelper::OpenWindowAsync<UISecretShop>(Platform::UserData{CardPage});
}

void UIOfflineAd::OnAdReward(Cfg::AdType)
{
    Game::DataMgrCore* core = Core();
    if (core == nullptr || _paid)
    {
        return;
    }
    // Set before the events and grants below, so a repeated call during them stops at the test
    // above.
    _paid = true;
    Game::OfflineReceiveEvent::SendEventMessage(true);
    Game::DataMgrAd* ads = Family<Game::DataMgrAd>();
    if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
    {
        sdk->Offline(ads != nullptr && ads->CheckShopRemoveAd() ? 3 : 2, 0);
    }
    core->HandlePropsDelta(PropsType::Gold, _totalAdGold, 0, false, Game::PropsDeltaType::None);
    Game::FloatItemEvent::SendEventMessage(PropsType::Gold, 0, ScreenOf(Comps.mTmptotalGold),
                                           UIOffline::FlyImages, _totalAdGold, true);
    Game::AccountData& data = *core->Data();
    auto* props = Cfg::Global::TbProps::Instance();
    if (data.OfflineData && data.OfflineData->adWeapons)
    {
        // The rows are gathered first and granted as one batch, while each starts its own flight
        // from the item list.
        Game::PropsTypeDeltaList list;
        for (const auto& [id, count] : *data.OfflineData->adWeapons)
        {
            const Cfg::Global::CfgProps* row = props != nullptr ? props->GetOrDefault(id) : nullptr;
            if (row == nullptr)
            {
                Log::Error(Format::Composite("UIOfflineAd: drawn item {0} has no props row", id));
                // An id without a props row is logged and left out of the batch, and does not stop
                // the others.
                continue;
            }
            list.emplace_back(row->Type, row->Index, BigInteger(count));
            Game::FloatItemEvent::SendEventMessage(row->Type, row->Index, ScreenOf(Comps.mSRectScroll), count,
                                                   BigInteger(count), true);
        }
        if (!list.empty())
        {
            core->HandlePropsDeltaList(list, Game::PropsDeltaType::Drop_OfflineAd);
        }
    }
    if (ads != nullptr)
    {
        ads->AddAdCount(Cfg::AdType::OfflineReward, false);
    }
    // Emptied after the loop has read it and before the save, which then records the grant and the
    // empty store together.
    if (data.OfflineData && data.OfflineData->adWeapons)
    {
        data.OfflineData->adWeapons->clear();
    }
    _totalAdGold = 0;
    core->SaveData(false);
    UniWindowHelper::CloseWindow(WindowName());
}

void UIOfflineAd::OnBtnCloseClicked()
{
    // The window closes from the animation's callback. Nothing is claimed here, so the stored
    // items wait for the next opening.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

}  // namespace Ostrand::UI
