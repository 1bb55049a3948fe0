/*
 * Runs a window that sells first-charge packs in tiers, each paying its rewards over several days.
 * Creation collects the offers from the shop table, and their order there decides the tier
 * numbers. A tab click goes through OnTab, which refuses a locked or incomplete tier and otherwise
 * stores packIndex and calls RefreshCurPack to redraw from it. Purchase events for the shown tier
 * request the first day's rewards and redraw the same way, while unlock events only restyle the
 * tabs.
 */
#include "ui/shop/UIFirstCharge.h"

#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgShopItem.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DataMgrFirstCharge.h"
#include "liveops/FamilyRef.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/BuiltRarityFrames.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

namespace
{

constexpr Color LockedColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color OpenColor{1, 1, 1, 1};

// Accepts null so that callers can pass a widget the layout lacks.
void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Meaningful from tier 1 up: tier 0 has no lock, and both callers skip it. Every tier other than 1
// maps to FinalCharge, so a further tier would share that lock unless a case is added.
Cfg::SystemUnLockType TierLock(int tier)
{
    return tier == 1 ? Cfg::SystemUnLockType::AdvCharge : Cfg::SystemUnLockType::FinalCharge;
}

}  // namespace

// The size is cast to int so that a negative tier compares as negative instead of wrapping to a
// huge unsigned value. With three offers, tier 2 gives the last one, while 3 and -1 give null.
const CfgShopItem* UIFirstCharge::Offer(int tier) const
{
    return tier >= 0 && tier < int(packShopItemCfgs.size()) ? packShopItemCfgs[size_t(tier)] : nullptr;
}

// The first item of an offer names its gift. An offer without items gives 0, which callers pass to
// the gift lookup like any other id and treat a null result as no gift.
int UIFirstCharge::GiftId(const CfgShopItem& offer)
{
    return offer.ShopItems.empty() ? 0 : offer.ShopItems[0].Index;
}

void UIFirstCharge::OnCreate()
{
    Arrange();
    if (auto* table = Cfg::Purchase::TbShopItem::Instance())
    {
        for (const CfgShopItem* row : table->DataList())
        {
            if (row->Page == Cfg::ShopItemPage::FirstCharge)
            {
                // Table order sets the tiers: the first matching row becomes tier 0. The pointers
                // refer to table rows and are not owned.
                packShopItemCfgs.push_back(row);
            }
        }
    }
    Comps.mBtnInfo->OnClick().AddListener([this] { OnBtnInfoClicked(); });
    Comps.mBtnBuy->OnClick().AddListener([this] { OnBtnBuyClicked(); });
    // The three tabs are wired by fixed index, so the bound tab list needs at least three entries.
    Comps.mBtntabList[0]->OnClick().AddListener([this] { OnBtntabList_0Clicked(); });
    Comps.mBtntabList[1]->OnClick().AddListener([this] { OnBtntabList_1Clicked(); });
    Comps.mBtntabList[2]->OnClick().AddListener([this] { OnBtntabList_2Clicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A built layout's banner has no pictures: it gets one empty child per tier.
void UIFirstCharge::Arrange()
{
    for (FirstChargeRewardsComps& row : Comps.mFirstChargeRewardsCompsRewardsList)
    {
        for (ItemPropNumComps& cell : row.mItemPropNumCompsRewardsList)
        {
            EnsureRarityFrames(cell);
        }
    }
    Transform& banner = Comps.mTransBanner->GetTransform();
    // Children already present mean the banner has its pictures, or was filled earlier, and adding
    // more would break the match between child index and tier.
    if (banner.ChildCount() != 0)
    {
        return;
    }
    for (int i = 0; i < UIFirstChargeComps::TierCount; ++i)
    {
        GameObject::CreateUI("Banner" + std::to_string(i), &banner).GetRectTransform()->StretchToParent();
    }
}

void UIFirstCharge::OnOpen()
{
    eventGroup.Add<Game::SystemUnLockChange>(
        [this](Game::SystemUnLockChange& m)
        {
            // Only these two locks affect the tabs. The shown tier stays as it is, even if its
            // lock state has just changed.
            if (m.SystemUnLockType == Cfg::SystemUnLockType::AdvCharge ||
                m.SystemUnLockType == Cfg::SystemUnLockType::FinalCharge)
            {
                RefreshTabs();
            }
        });
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent& m)
        {
            // Only the shown tier's purchase pays its first day here.
            const CfgShopItem* offer = Offer(packIndex);
            if (offer == nullptr || m.CfgId != offer->Id)
            {
                return;
            }
            Game::FamilyRef<Game::DataMgrFirstCharge> ref;
            if (Game::DataMgrFirstCharge* charge = ref.WithRecord())
            {
                charge->TrySendFirstChargeDailyRewards(GiftId(*offer));
            }
            // Runs even when there is no charge record, because the buy button depends on the
            // owned props and not on that record.
            RefreshCurPack();
        });
    RefreshTabs();
    // Without user data the window opens on tier 0.
    const int* datum = UserDatas().GetIf<int>(0);
    const int tier = datum != nullptr ? *datum : 0;
    if (tier < 0 || tier >= UIFirstChargeComps::TierCount)
    {
        Log::Error("UIFirstCharge: no tier " + std::to_string(tier) + "; the window keeps tier " +
                   std::to_string(packIndex));
    }
    else
    {
        // Goes through the same checks as a click, so opening directly on a locked tier shows the
        // tip and leaves the selection alone.
        OnTab(tier);
    }
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransPanel->GetTransform());
}

void UIFirstCharge::OnClose()
{
    eventGroup.RemoveAll();
}

// Restyles the lockable tabs from the current lock state, starting at 1 because tier 0 is always
// open. Without an unlock manager the tabs count as open, as they do in OnTab.
void UIFirstCharge::RefreshTabs()
{
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    for (int tier = 1; tier < UIFirstChargeComps::TierCount; ++tier)
    {
        const bool locked = unlocks != nullptr && unlocks->CheckSystemIsLocked(TierLock(tier));
        const Color color = locked ? LockedColor : OpenColor;
        Comps.mTmptabList[size_t(tier)]->SetColor(color);
        Comps.mImgLockList[size_t(tier)]->SetColor(color);
        Show(Comps.mImgLockList[size_t(tier)], locked);
    }
}

void UIFirstCharge::OnTab(int tier)
{
    if (tier > 0)
    {
        std::string tip;
        int guide = 0;
        Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
        // This overload also fills in the tip explaining the lock. The guide value is required by
        // the call but not used here.
        if (unlocks != nullptr && unlocks->CheckSystemIsLocked(TierLock(tier), tip, guide))
        {
            Game::ShowCommonTipsEvent::SendEventMessage(tip);
            return;
        }
    }
    // A tier without an offer, or whose offer names no gift, is refused rather than read past.
    const CfgShopItem* offer = Offer(tier);
    auto* gifts = Cfg::Purchase::TbFirstChargeGift::Instance();
    if (offer == nullptr || gifts == nullptr || gifts->GetOrDefault(GiftId(*offer)) == nullptr)
    {
        Log::Error("UIFirstCharge: tier " + std::to_string(tier) + " has no offer with a first-charge gift");
        return;
    }
    // Set only after every check has passed, so a refused tier leaves the former selection and its
    // contents in place.
    packIndex = tier;
    RefreshCurPack();
}

// Redraws everything that depends on packIndex and changes no selection, so it can be called again
// at any time, as the purchase listener does.
void UIFirstCharge::RefreshCurPack()
{
    const CfgShopItem* offer = Offer(packIndex);
    auto* gifts = Cfg::Purchase::TbFirstChargeGift::Instance();
    const Cfg::Purchase::CfgFirstChargeGift* gift =
        offer != nullptr && gifts != nullptr ? gifts->GetOrDefault(GiftId(*offer)) : nullptr;
    // A gift can only be found through an offer, so past this point the offer is known to be
    // non-null as well.
    if (gift == nullptr)
    {
        return;
    }
    // The local position is copied unchanged, so the highlight lands on the tab only if both are
    // placed in the same parent space.
    Comps.mTransTabSelect->SetLocalPosition(Comps.mBtntabList[size_t(packIndex)]->GetTransform().LocalPosition());
    Comps.mTmpTabSelect->SetText(Comps.mTmptabList[size_t(packIndex)]->GetText());
    Transform& banner = Comps.mTransBanner->GetTransform();
    for (std::size_t i = 0; i < banner.ChildCount(); ++i)
    {
        // Child index equals tier, so exactly the selected tier's banner stays active.
        banner.GetChild(i).GetGameObject().SetActive(int(i) == packIndex);
    }
    const int giftId = gift->Id;
    Game::FamilyRef<Game::DataMgrFirstCharge> ref;
    const Game::DataMgrFirstCharge* charge = ref.WithRecord();
    auto* props = Cfg::Global::TbProps::Instance();
    // Cleared before the scan, or a tier without a leader would keep the former tier's role and
    // its info button.
    packRoleId = 0;
    // The smaller of the two counts keeps the index valid in both the gift's days and the window's
    // rows; the items of a day are bounded the same way.
    const std::size_t days = std::min(gift->DailyRewards.size(), Comps.mFirstChargeRewardsCompsRewardsList.size());
    for (std::size_t d = 0; d < days; ++d)
    {
        FirstChargeRewardsComps& row = Comps.mFirstChargeRewardsCompsRewardsList[d];
        const auto& items = gift->DailyRewards[d];
        const std::size_t count = std::min(items.size(), row.mItemPropNumCompsRewardsList.size());
        for (std::size_t j = 0; j < count; ++j)
        {
            row.mItemPropNumCompsRewardsList[j].Init(items[j].Id, items[j].Num, true, false);
            const Cfg::Global::CfgProps* prop = props != nullptr ? props->GetOrDefault(items[j].Id) : nullptr;
            if (prop != nullptr && prop->Type == Cfg::PropsType::Leader)
            {
                // If several leader props occur, the last one scanned wins. Items beyond the row's
                // cells are not scanned.
                packRoleId = prop->Index;
            }
        }
        // Days are counted from 1 in the record but from 0 here, so row 0 asks about day 1.
        // Without a record no day is marked.
        Show(row.mTransMark, charge != nullptr && charge->DailyRewardsHasGot(giftId, int(d) + 1));
    }
    Show(Comps.mBtnInfo, packRoleId != 0);
    Comps.mTmpPrice->SetText(offer->GetSdkPrice());
    Comps.mTmpTitle->SetText(Game::L10nHelper::GetLanguage(offer->Name));
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // The gift id doubles as a prop id: holding at least one means the pack was bought. Data() is
    // tested before the count is read, and without data the pack counts as not owned.
    const bool owned = data != nullptr && data->Data() != nullptr && data->GetPropsNum(giftId) > 0;
    Show(Comps.mBtnBuy, !owned);
}

void UIFirstCharge::OnBtnBuyClicked()
{
    if (const CfgShopItem* offer = Offer(packIndex))
    {
        ShopItemExt::HandlerShopItem(*offer);
    }
}

void UIFirstCharge::OnBtnInfoClicked()
{
    // packRoleId is 0 when the tier has no leader, but the button is hidden then, so a click
    // passes a real role.
    UniWindowHelper::OpenWindowAsync<UIPassCardLeaderInfo>(Platform::UserData{packRoleId});
}

void UIFirstCharge::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

}  // namespace Ostrand::UI
