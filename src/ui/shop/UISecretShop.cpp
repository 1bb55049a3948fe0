/*
 * Runs a shop window whose tabs lead to daily offers, rewards for paying days and cards with daily
 * claims. OnCreate gives the two lists sources that take pooled cells and call back into
 * FillDayCell and FillTotalCell. OnOpen starts a routine that waits for both cell templates before
 * it selects a tab. OnTab stores the index, and RefPageData shows that page and rebuilds it from
 * the config tables and the two data managers. Presses go to the shop handler or book a claim in
 * those managers, and each purchase success event redraws the selected page.
 */
#include "ui/shop/UISecretShop.h"

#include <algorithm>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgIapTotal.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/DropsExt.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "liveops/GoodsMgr.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/LayoutBuilder.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/PooledCells.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UISecretShopInfo.h"
#include "ui/shop/UISecretShopInfo2.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

namespace
{

// {0} takes the bought count and {1} the limit: 1 bought out of 3 reads "限购   (1/3)".
constexpr const char* LimitFormat = "限购   ({0}/{1})";
constexpr const char* ClaimText = "领取";
constexpr const char* ClaimedText = "已领取";
constexpr const char* BoughtText = "已购买";

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Null labels are skipped, so a fill can go on when a cell has no such text.
void SetText(Text* text, const std::string& value)
{
    if (text != nullptr)
    {
        text->SetText(value);
    }
}

// The static ref is shared by all calls; the result can be null, and callers check it each time.
Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

Game::DataMgrSecretShop* Secret()
{
    static Game::FamilyRef<Game::DataMgrSecretShop> ref;
    return ref.WithRecord();
}

// Without a shop record nothing may be bought, so buttons and claim marks fall back to their
// closed state.
bool AllowBuy(const CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    return shop != nullptr && shop->ShopAllowBuy(cfg);
}

// A missing record reads as nothing bought yet.
int BuyCount(const CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    return shop != nullptr ? shop->GetShopBuyCnt(cfg) : 0;
}

// The secret shop's rows of one sub-page, in table order.
std::vector<const CfgShopItem*> SubPageRows(int subPage)
{
    // The pages pick offers by position in this list, with row 0 as the free gift, so reordering
    // the table rows moves offers into other roles.
    std::vector<const CfgShopItem*> rows;
    if (auto* table = Cfg::Purchase::TbShopItem::Instance())
    {
        for (const CfgShopItem* row : table->DataList())
        {
            if (row->Page == Cfg::ShopItemPage::SecretShop && row->SubPage == subPage)
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// Null for an unknown id and also when the props table is not loaded.
const Cfg::Global::CfgProps* PropOf(int propId)
{
    auto* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(propId) : nullptr;
}

// The prop of an offer's first content entry; an offer without one is logged.
const Cfg::Global::CfgProps* FirstProp(const CfgShopItem& cfg)
{
    const Cfg::Global::CfgProps* prop = cfg.ShopItems.empty() ? nullptr : PropOf(cfg.ShopItems[0].Index);
    if (prop == nullptr)
    {
        Log::Error("UISecretShop: offer " + std::to_string(cfg.Id) + " has no content with a props row");
    }
    return prop;
}

// Takes x and y of the transform's position and drops z. Callers use it at press time, so a tip
// opens where the cell is then, even after scrolling.
Vector2 ScreenPos(const Component& c)
{
    const Vector3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

// A reward cell showing a prop; its press opens the prop's tooltip.
void SetTipCell(RewardPropComps& cell, const Cfg::Global::CfgProps& prop, int num)
{
    cell.SetProp(prop, num, true);
    const Cfg::Global::CfgProps* shown = &prop;
    RewardPropComps* at = &cell;
    cell.SetClick([shown, at] { ShopItemExt::OpenResTips(ScreenPos(*at->mOBtnroot), *shown); });
}

// Reward cells over a list of drops: a cell per drop as far as the cells go, the rest hidden.
void SetDropCells(std::vector<RewardPropComps>& cells, const std::vector<Cfg::Drops>& drops)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // With 2 drops and 4 cells, cells 0 and 1 show and the rest hide. A drop without a props
        // row hides its own cell too, and later drops do not move up.
        const Cfg::Global::CfgProps* prop = i < drops.size() ? PropOf(drops[i].DropsId) : nullptr;
        Show(cells[i].mOBtnroot, prop != nullptr);
        if (prop != nullptr)
        {
            SetTipCell(cells[i], *prop, drops[i].Num.ToInt32());
        }
    }
}

}  // namespace

// --- list sources ---------------------------------------------------------------------------

Transform* UISecretShop::DayLoopRectSource::GetObject(int)
{
    // The index is ignored because all rows share one cell template. The path is the pool key and
    // must be the one ReturnObject uses.
    return PooledCells::Take<SecretShopDayStyle3Comps>(ITEM_REWARD_DAY_PATH, DayPoolMax, "ItemSecretShopDayStyle3",
                                                       mUISecretShop.Comps.mLVSRectDays);
}

void UISecretShop::DayLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_REWARD_DAY_PATH, cell);
}

// The source holds no data of its own; the window fills the cell from shopCfgLists, which RefPage1
// must have set by then.
void UISecretShop::DayLoopRectSource::ProvideData(Transform& cell, int idx)
{
    mUISecretShop.FillDayCell(cell, idx);
}

// Same scheme as the day list, with its own path and pool limit, so the two kinds of cell never
// mix in one pool.
Transform* UISecretShop::TotalLoopRectSource::GetObject(int)
{
    return PooledCells::Take<SecretShopTotalIapStyle2Comps>(ITEM_TOTAL_DAY_PATH, TotalPoolMax,
                                                            "ItemSecretShopTotalIapStyle2",
                                                            mUISecretShop.Comps.mLVSRectTotalIap);
}

void UISecretShop::TotalLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_TOTAL_DAY_PATH, cell);
}

void UISecretShop::TotalLoopRectSource::ProvideData(Transform& cell, int idx)
{
    // Here the rows come straight from the paying-days table, so the window keeps no list for
    // them.
    mUISecretShop.FillTotalCell(cell, idx);
}

// --- window ---------------------------------------------------------------------------------

UISecretShop::UISecretShop() = default;
UISecretShop::~UISecretShop() = default;

void UISecretShop::OnCreate()
{
    // Comes first, so the blocks are in their page roots before any page is shown or hidden.
    Arrange();
    // Entry i is the page for tab index i, so this order must agree with the cases in RefPageData.
    tabs = {Comps.mTransPageDay, Comps.mTransPageTotalIap, Comps.mTransPagePrivilege};
    mDayLoopRectSource = std::make_unique<DayLoopRectSource>(*this);
    mTotalLoopRectSource = std::make_unique<TotalLoopRectSource>(*this);
    // The lists get plain pointers while the window owns the sources, so the sources must live as
    // long as the lists can ask for cells.
    Comps.mLVSRectDays->SetPrefabSource(mDayLoopRectSource.get());
    Comps.mLVSRectDays->SetDataSource(mDayLoopRectSource.get());
    Comps.mLVSRectTotalIap->SetPrefabSource(mTotalLoopRectSource.get());
    Comps.mLVSRectTotalIap->SetDataSource(mTotalLoopRectSource.get());
    // OnCreate adds these listeners once and refreshes leave them alone, unlike the buttons inside
    // the pages, which are wired again at each fill.
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtntab0->OnClick().AddListener([this] { OnBtntab0Clicked(); });
    Comps.mBtntab1->OnClick().AddListener([this] { OnBtntab1Clicked(); });
    Comps.mBtntab2->OnClick().AddListener([this] { OnBtntab2Clicked(); });
    Comps.mBtntab3->OnClick().AddListener([this] { OnBtntab3Clicked(); });
}

// A layout built from the holder lays every control out flat in small tiles. The pages get the
// screen below a strip of tabs, and each block goes into its page root, so that a page hides with
// its blocks and its controls keep room enough to be pressed.
void UISecretShop::Arrange()
{
    // A layout that is already nested is kept as it is; only a flat one is rearranged.
    if (!BuiltLayout::IsFlat(*Comps.mSecretShopDayStyle2CompsItemSecretShopDayStyle2.mGameObject, *Comps.mTransPanel))
    {
        return;
    }
    RectTransform& panel = *Comps.mTransPanel;
    // Fractions of the panel height: pages take 0 to 0.9, the tab strip 0.9 to 1.
    constexpr float Strip = 0.9f;
    for (RectTransform* page : {Comps.mTransPageDay, Comps.mTransPageTotalIap, Comps.mTransPageWelfare,
                                Comps.mTransPagePrivilege})
    {
        BuiltLayout::Nest(*page, panel, {0, 0}, {1, Strip});
    }
    for (int i = 0; i < 4; ++i)
    {
        // Each tab is 0.15 wide, so tab 3 covers 0.45 to 0.6 and ends where the selection marker
        // begins.
        const float left = 0.15f * float(i);
        BuiltLayout::Nest(*Comps.Tab(i), panel, {left, Strip}, {left + 0.15f, 1});
    }
    const std::array<Game::RedPointComps*, 4> reds = {&Comps.mRedPointCompstab0, &Comps.mRedPointCompstab1,
                                                      &Comps.mRedPointCompstab2, &Comps.mRedPointCompstab3};
    for (int i = 0; i < 4; ++i)
    {
        if (RectTransform* red = reds[size_t(i)]->mGameObject->GetRectTransform())
        {
            // The dot takes the upper right corner of its tab, a fifth of the width and height.
            BuiltLayout::Nest(*red, *Comps.Tab(i), {0.8f, 0.8f}, {1, 1});
        }
    }
    BuiltLayout::Nest(*Comps.mTransTabSelect, panel, {0.6f, Strip}, {0.7f, 1});
    BuiltLayout::Nest(*Comps.mTmpTabSelect, panel, {0.7f, Strip}, {0.85f, 1});
    BuiltLayout::Nest(*Comps.mBtnClose, panel, {0.85f, Strip}, {1, 1});
    // The day page is stacked from the top: a quarter for the gift, a quarter for the pack, the
    // lower half for the list.
    BuiltLayout::Nest(*Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1.mGameObject,
                      *Comps.mTransPageDay, {0, 0.75f}, {1, 1});
    BuiltLayout::Nest(*Comps.mSecretShopDayStyle2CompsItemSecretShopDayStyle2.mGameObject, *Comps.mTransPageDay,
                      {0, 0.5f}, {1, 0.75f});
    BuiltLayout::Nest(*Comps.mLVSRectDays, *Comps.mTransPageDay, {0, 0}, {1, 0.5f});
    BuiltLayout::Nest(*Comps.mSecretShopTotalIapStyle1CompsItemSecretShopTotalIapStyle1.mGameObject,
                      *Comps.mTransPageTotalIap, {0, 0.75f}, {1, 1});
    BuiltLayout::Nest(*Comps.mLVSRectTotalIap, *Comps.mTransPageTotalIap, {0, 0}, {1, 0.75f});
    BuiltLayout::Nest(*Comps.mSecretShopPrivilegeStyle1CompsItemSecretShopPrivilegeStyle1.mGameObject,
                      *Comps.mTransPagePrivilege, {0, 0.75f}, {1, 1});
    for (int k = 0; k < 3; ++k)
    {
        // Cards go downwards under the gift block: k = 0 gets 0.5 to 0.75, k = 1 gets 0.25 to 0.5
        // and k = 2 gets 0 to 0.25.
        BuiltLayout::Nest(*Comps.Card(k)->mGameObject, *Comps.mTransPagePrivilege, {0, 0.25f * float(2 - k)},
                          {1, 0.25f * float(3 - k)});
    }
}

void UISecretShop::OnOpen()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    // An opening that is still waiting for templates is stopped first; otherwise both would add a
    // purchase listener and select a tab.
    if (_openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
    }
    _openRoutine = engine->Routines().Start(Opening());
}

Routine UISecretShop::Opening()
{
    AddRed();
    // Both templates are waited for in turn before any tab is selected, because selecting one
    // makes its list ask for cells.
    for (const char* path : {ITEM_REWARD_DAY_PATH, ITEM_TOTAL_DAY_PATH})
    {
        Game::AssetMgr* assets = Game::AssetMgr::Instance();
        std::shared_ptr<Game::AssetCacheOperation> caching =
            assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(path)) : nullptr;
        // With no asset manager or no operation there is nothing to wait for, and the opening goes
        // on.
        if (caching)
        {
            // The lambda holds a plain pointer; caching stays in the coroutine's frame during the
            // wait and keeps the operation alive for it.
            Game::AssetCacheOperation* op = caching.get();
            std::function<bool()> done = [op] { return op->IsDone(); };
            co_await WaitUntil(std::move(done));
        }
    }
    // Added after the wait, so a purchase event cannot fill a page before the templates are there.
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent&) { RefPageData(); });
    // No wait follows, so the handle is cleared and OnClose has no routine to stop.
    _openRoutine = {};
    if (!UserDatas().Empty())
    {
        const int* tab = UserDatas().GetIf<int>(0);
        // A first entry that is not an int becomes -1, which fails the range test below, so no tab
        // is selected.
        const int index = tab != nullptr ? *tab : -1;
        if (index >= 0 && index <= 2)
        {
            OnTab(index);
        }
    }
    else
    {
        OnTab(0);
    }
}

void UISecretShop::OnClose()
{
    // Closing during the template wait must stop the routine, or it would add its listener and
    // fill a page in a closed window.
    if (Engine* engine = Engine::Current(); engine != nullptr && _openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
        _openRoutine = {};
    }
    SubRed();
    eventGroup.RemoveAll();
    // The countdown captures this and repeats without end, so it has to be killed here.
    CloseTweenTimer();
}

void UISecretShop::OnDestroy()
{
    CloseTweenTimer();
    eventGroup.RemoveAll();
    // The lists give their cells back to the pools while the sources still exist.
    Comps.mLVSRectDays->ClearCells();
    Comps.mLVSRectTotalIap->ClearCells();
}

void UISecretShop::OnTab(int index)
{
    // An index without a tab leaves the marker, the selected index and the page unchanged.
    UIButtonSuper* tab = Comps.Tab(index);
    if (tab == nullptr)
    {
        return;
    }
    // Copying the local position works because marker and tab share a parent; Arrange puts both
    // into the panel.
    Comps.mTransTabSelect->SetLocalPosition(tab->GetTransform().LocalPosition());
    if (const Text* label = tab->GetGameObject().GetComponentInChildren<Text>())
    {
        Comps.mTmpTabSelect->SetText(label->GetText());
    }
    // Stored before the refresh, since RefPageData reads it to choose the page; purchase events
    // later redraw this same page.
    _selectIndex = index;
    RefPageData();
}

void UISecretShop::RefPageData()
{
    // Visibility is set before the fill, so a list is active when its cells are requested.
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        Show(tabs[i], int(i) == _selectIndex);
    }
    switch (_selectIndex)
    {
        case PageDay: RefPage1(); break;
        case PageTotalIap: RefPage2(); break;
        case PageVipCard: RefPage4(); break;
        default: break;
    }
}

void UISecretShop::AddRed()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        // Tabs 0 to 2 get a dot view each; SubRed must remove the same three nodes, and OnClose
        // calls it.
        dots->AddRedDotNodeView(Game::RedDotMgr::SecretShopDay, Comps.mRedPointCompstab0.mGameObject);
        dots->AddRedDotNodeView(Game::RedDotMgr::SecretShopTotal, Comps.mRedPointCompstab1.mGameObject);
        dots->AddRedDotNodeView(Game::RedDotMgr::SecretShopCard, Comps.mRedPointCompstab2.mGameObject);
    }
}

void UISecretShop::SubRed()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->RemoveRedDotView(Game::RedDotMgr::SecretShopDay);
        dots->RemoveRedDotView(Game::RedDotMgr::SecretShopTotal);
        dots->RemoveRedDotView(Game::RedDotMgr::SecretShopCard);
    }
}

void UISecretShop::CloseTweenTimer()
{
    if (daySecondTimer)
    {
        daySecondTimer->Kill();
        // Cleared after the kill, so a second call, as when OnDestroy follows OnClose, does
        // nothing.
        daySecondTimer = nullptr;
    }
}

void UISecretShop::RefreshOrRefill(LoopScrollRect& list, int count)
{
    // Read before SetTotalCount overwrites it. A list that had items only redraws its cells, while
    // an empty one has none to redraw and must be filled.
    const bool hadItems = list.TotalCount() > 0;
    list.SetTotalCount(count);
    if (hadItems)
    {
        list.RefreshCells();
    }
    else
    {
        list.RefillCells();
    }
}

// --- day page -------------------------------------------------------------------------------

void UISecretShop::RefPage1()
{
    // Row 0 is the free gift, row 1 the seven-day pack, and the rows from 2 on are the day packs
    // in the list.
    const std::vector<const CfgShopItem*> rows = SubPageRows(1);
    if (rows.size() < 2)
    {
        // The page needs the free gift and the seven-day pack; the builder checks the default data.
        Log::Error("UISecretShop: the day page needs two sub-page 1 offers, the data has " +
                   std::to_string(rows.size()));
        // The stored rows and the list are emptied together, so no cell is left pointing at an
        // index without an offer.
        shopCfgLists.clear();
        RefreshOrRefill(*Comps.mLVSRectDays, 0);
        return;
    }
    // Free daily gift.
    SecretShopDayGiftStyle1Comps& gift = Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1;
    // This page is refilled after purchases, so old listeners go first; otherwise one press would
    // open the rules several times.
    gift.mBtnRule->OnClick().RemoveAllListeners();
    gift.mBtnRule->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UISecretShopInfo>(); });
    const CfgShopItem* free = rows[0];
    if (const Cfg::Global::CfgProps* prop = FirstProp(*free))
    {
        RewardPropComps& cell = gift.mRewardPropCompsItemRewardProp;
        cell.SetProp(*prop, free->ShopItems[0].Num, true);
        cell.SetRec(AllowBuy(*free));
        RewardPropComps* at = &cell;
        cell.SetClick(
            [free, prop, at]
            {
                // Asked again at press time, because the gift may have been claimed since the
                // fill; a claimed gift shows its tooltip instead.
                if (AllowBuy(*free))
                {
                    ShopItemExt::HandlerShopItem(*free);
                    at->SetRec(false);
                }
                else
                {
                    ShopItemExt::OpenResTips(ScreenPos(*at->mOBtnroot), *prop);
                }
            });
    }
    // Each refresh restarts the countdown from the current time left in the day.
    StartDayCountdown();

    // Seven-day pack.
    SecretShopDayStyle2Comps& pack = Comps.mSecretShopDayStyle2CompsItemSecretShopDayStyle2;
    const CfgShopItem* seven = rows[1];
    // One answer drives both the button and its label within this fill; the press asks again.
    const bool allow = AllowBuy(*seven);
    SetText(pack.mTmpLimit, Format::Composite(LimitFormat, BuyCount(*seven), seven->PurchaseLimit));
    pack.mBtnBuy->SetInteractable(allow);
    if (const Cfg::Global::CfgProps* prop = FirstProp(*seven); prop != nullptr && !pack.mRewardPropCompsPropsList.empty())
    {
        SetTipCell(pack.mRewardPropCompsPropsList[0], *prop, seven->ShopItems[0].Num);
    }
    SetText(pack.mTmpPrice, allow ? seven->GetSdkPrice() : BoughtText);
    pack.mBtnBuy->OnClick().RemoveAllListeners();
    pack.mBtnBuy->OnClick().AddListener(
        [this, seven]
        {
            if (AllowBuy(*seven))
            {
                ShopItemExt::HandlerShopItem(*seven);
                RefPage1();
            }
        });

    // Day packs.
    shopCfgLists.assign(rows.begin() + 2, rows.end());
    // Runs after shopCfgLists is set, as FillDayCell reads it. List index 0 is table row 2 of the
    // sub-page, index 1 is row 3.
    RefreshOrRefill(*Comps.mLVSRectDays, int(shopCfgLists.size()));
}

// The countdown to the next day: it never shows 00:00, holding its last second one tick longer and
// then going on with the new day's length.
void UISecretShop::StartDayCountdown()
{
    // Without this, two timers would both count _dayLeft down and the clock would run twice as
    // fast.
    CloseTweenTimer();
    Text* label = Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1.mTmpDayTime;
    _dayLeft = Game::TimeHelper::GetDayInterval();
    SetText(label, Game::TimeHelper::Seconds2ClockTime(_dayLeft));
    daySecondTimer = TweenEngine::Current().DelayedCall(
        1,
        [this, label]
        {
            // From 2 seconds left the label reads 2, then 2, 1, 1 on the next three ticks: the
            // third finds 0, loads the new day's length and leaves the text alone, and the fourth
            // shows it.
            if (_dayLeft <= 0)
            {
                _dayLeft = Game::TimeHelper::GetDayInterval();
                return;
            }
            SetText(label, Game::TimeHelper::Seconds2ClockTime(_dayLeft));
            --_dayLeft;
        },
        true);
    // Repeats until CloseTweenTimer kills it.
    daySecondTimer->SetLoops(-1);
}

void UISecretShop::FillDayCell(Transform& transform, int idx)
{
    SecretShopDayStyle3Comps cell;
    // The range test comes before the bind, so an index beyond the current offers touches nothing.
    // The struct is bound afresh from the cell at each fill.
    if (idx < 0 || idx >= int(shopCfgLists.size()) || !PooledCells::Bind(cell, transform, "ItemSecretShopDayStyle3"))
    {
        return;
    }
    const CfgShopItem* cfg = shopCfgLists[size_t(idx)];
    // Cells are recycled between rows, so a dot left by the previous row is hidden before this row
    // decides.
    cell.mRedPointCompsItemRedPoint.Hide();
    const int cnt = BuyCount(*cfg);
    // Against the limit itself, not the shop's permission: a limit of 0 never sells here (the
    // builder refuses it).
    const bool allowBuy = cnt < cfg->PurchaseLimit;
    Game::DataMgrSecretShop* secret = Secret();
    // Free claims are counted by list position, not offer id, and AddIapDayGiftCnt gets the same
    // idx; reordering the packs would move claims to other offers.
    const bool free = secret != nullptr && secret->IsAllowIapDayGiftCnt(idx);
    // A free claim is offered only while the purchase limit has room, since the claim uses up a
    // purchase as well.
    if (allowBuy && free)
    {
        cell.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
        SetText(cell.mTmpPrice, ClaimText);
    }
    else
    {
        SetText(cell.mTmpPrice, allowBuy ? cfg->GetSdkPrice() : BoughtText);
    }
    SetText(cell.mTmpTitle, Game::L10nHelper::ToLaunguageTxt(cfg->Name));
    SetText(cell.mTmpLimit, Format::Composite(LimitFormat, cnt, cfg->PurchaseLimit));
    cell.mBtnBuy->OnClick().RemoveAllListeners();
    cell.mBtnBuy->SetInteractable(allowBuy);
    Transform* at = &transform;
    cell.mBtnBuy->OnClick().AddListener(
        [this, cfg, idx, allowBuy, at]
        {
            // The limit result is the one captured at fill time, while the free claim below is
            // asked again at the press.
            if (!allowBuy)
            {
                Game::ShowCommonTipsEvent::SendEventMessage(std::string("购买已经达到上限！"));
                return;
            }
            Game::DataMgrSecretShop* data = Secret();
            // Without a free claim, or without the record, the press becomes a normal purchase.
            if (data == nullptr || !data->IsAllowIapDayGiftCnt(idx))
            {
                ShopItemExt::HandlerShopItem(*cfg);
                return;
            }
            // A free claim is booked as a purchase: counters, reward window and success event.
            data->AddIapDayGiftCnt(idx);
            if (Game::GoodsMgr* goods = Game::GoodsMgr::Instance())
            {
                goods->RecordItem(*cfg, false);
            }
            // Refills this one cell, so that count, price label and dot match the claim just
            // booked.
            FillDayCell(*at, idx);
        });
    for (size_t i = 0; i < cell.mRewardPropCompsPropsList.size(); ++i)
    {
        RewardPropComps& reward = cell.mRewardPropCompsPropsList[i];
        // The index test guards the read: an offer with 2 entries fills 2 cells and the others are
        // hidden.
        const Cfg::Global::CfgProps* prop = i < cfg->ShopItems.size() ? PropOf(cfg->ShopItems[i].Index) : nullptr;
        Show(reward.mOBtnroot, prop != nullptr);
        if (prop != nullptr)
        {
            SetTipCell(reward, *prop, cfg->ShopItems[i].Num);
        }
    }
}

// --- paying-days page -----------------------------------------------------------------------

void UISecretShop::RefPage2()
{
    // Only row 0 of sub-page 2 is used, as the free gift; the list below comes from the
    // paying-days table.
    const std::vector<const CfgShopItem*> rows = SubPageRows(2);
    SecretShopTotalIapStyle1Comps& gift = Comps.mSecretShopTotalIapStyle1CompsItemSecretShopTotalIapStyle1;
    gift.mBtnRule->OnClick().RemoveAllListeners();
    gift.mBtnRule->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UISecretShopInfo2>(); });
    const CfgShopItem* free = rows.empty() ? nullptr : rows[0];
    const Cfg::Global::CfgProps* prop = free != nullptr ? FirstProp(*free) : nullptr;
    // Without a free offer or its props row the cell is hidden, and the list is still filled.
    Show(gift.mRewardPropCompsItemRewardProp.mOBtnroot, prop != nullptr);
    if (prop != nullptr)
    {
        RewardPropComps& cell = gift.mRewardPropCompsItemRewardProp;
        cell.SetProp(*prop, free->ShopItems[0].Num, true);
        cell.SetRec(AllowBuy(*free));
        RewardPropComps* at = &cell;
        cell.SetClick(
            [free, prop, at]
            {
                // The permission is read at the press, so a claimed gift answers later presses
                // with its tooltip.
                if (AllowBuy(*free))
                {
                    ShopItemExt::HandlerShopItem(*free);
                    at->SetRec(false);
                }
                else
                {
                    ShopItemExt::OpenResTips(ScreenPos(*at->mOBtnroot), *prop);
                }
            });
    }
    auto* steps = Cfg::Purchase::TbIapTotal::Instance();
    // A missing table gives a count of 0 and an empty list.
    RefreshOrRefill(*Comps.mLVSRectTotalIap, steps != nullptr ? int(steps->DataList().size()) : 0);
}

void UISecretShop::FillTotalCell(Transform& transform, int idx)
{
    auto* steps = Cfg::Purchase::TbIapTotal::Instance();
    SecretShopTotalIapStyle2Comps cell;
    // The null test must come first, because the later conditions read the table.
    if (steps == nullptr || idx < 0 || idx >= int(steps->DataList().size()) ||
        !PooledCells::Bind(cell, transform, "ItemSecretShopTotalIapStyle2"))
    {
        return;
    }
    Game::DataMgrSecretShop* secret = Secret();
    // Without the record no paying days count, so every step that needs at least one day reads as
    // not reached.
    const int paid = secret != nullptr ? secret->GetIapTotal6Cnt() : 0;
    const Cfg::Purchase::CfgIapTotal* row = steps->DataList()[size_t(idx)];
    const int day = row->Day;
    SetText(cell.mTmpTitle, Format::Composite(Game::L10nHelper::GetLanguage(PayingDayTitleTextId), day));
    // For a step of day 3, 2 paid days show the tip and the go button, while 3 or more show the
    // claim button.
    const bool early = paid < day;
    Show(cell.mTranstip, early);
    Show(cell.mBtnGo, early);
    Show(cell.mBtnBuy, !early);
    cell.mBtnGo->OnClick().RemoveAllListeners();
    // Sends the player to tab 0, where the daily offers are.
    cell.mBtnGo->OnClick().AddListener([this] { OnBtntab0Clicked(); });
    cell.mRedPointCompsItemRedPoint.Hide();
    // Cleared even for a step not yet reached, as the recycled cell may still carry another row's
    // claim.
    cell.mBtnBuy->OnClick().RemoveAllListeners();
    if (!early)
    {
        // The step is reached here, so not claimable is shown as already claimed; a missing record
        // cannot get here for a step of day 1 or later.
        const bool claimable = secret != nullptr && secret->IsAllowIapTotalDayReward(day);
        cell.mBtnBuy->SetInteractable(claimable);
        SetText(cell.mTmpPrice, claimable ? ClaimText : ClaimedText);
        if (claimable)
        {
            cell.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
        }
        Transform* at = &transform;
        cell.mBtnBuy->OnClick().AddListener(
            [this, row, day, idx, at]
            {
                Game::DataMgrSecretShop* data = Secret();
                // Asked again before paying out, so a press after the claim has been booked gives
                // nothing more.
                if (data == nullptr || !data->IsAllowIapTotalDayReward(day))
                {
                    return;
                }
                for (const Cfg::Drops& drop : row->Rewards)
                {
                    Game::DropsExt::HandlerAndFly(drop, &Comps.mTransPageTotalIap->GetTransform(),
                                                  Game::PropsDeltaType::Drop_SecretShopTotalIap);
                }
                // Booked before the refill below, so that the cell is redrawn from the new claim
                // state.
                data->AddIapTotalDayReward(day);
                FillTotalCell(*at, idx);
            });
    }
    SetDropCells(cell.mRewardPropCompsPropsList, row->Rewards);
}

// --- card page ------------------------------------------------------------------------------

void UISecretShop::RefPage4()
{
    // Row 0 of sub-page 4 is the free gift; rows 1 to 3 are the cards k = 0 to 2.
    const std::vector<const CfgShopItem*> rows = SubPageRows(4);
    SecretShopPrivilegeStyle1Comps& gift = Comps.mSecretShopPrivilegeStyle1CompsItemSecretShopPrivilegeStyle1;
    const CfgShopItem* free = rows.empty() ? nullptr : rows[0];
    const Cfg::Global::CfgProps* freeProp = free != nullptr ? FirstProp(*free) : nullptr;
    // Hides just the button when the gift cannot be resolved; the cards below are filled all the
    // same.
    Show(gift.mBtnBuy, freeProp != nullptr);
    if (freeProp != nullptr)
    {
        const bool allow = AllowBuy(*free);
        Game::SpriteLoadHelper::LoadSprite(*gift.mImgPropIcon, freeProp->Icon, false);
        SetText(gift.mTmpPropNum, std::to_string(free->ShopItems[0].Num));
        SetText(gift.mTmpPrice, allow ? ClaimText : ClaimedText);
        gift.mBtnBuy->SetInteractable(allow);
        if (allow)
        {
            gift.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
        }
        else
        {
            gift.mRedPointCompsItemRedPoint.Hide();
        }
        gift.mBtnBuy->OnClick().RemoveAllListeners();
        SecretShopPrivilegeStyle1Comps* at = &gift;
        gift.mBtnBuy->OnClick().AddListener(
            [free, at]
            {
                if (AllowBuy(*free))
                {
                    ShopItemExt::HandlerShopItem(*free);
                    // The button is switched to claimed right at the press, without waiting for a
                    // purchase event to redraw the page.
                    at->mBtnBuy->SetInteractable(false);
                    SetText(at->mTmpPrice, ClaimedText);
                }
            });
    }

    const Cfg::Global::CfgCommon* common =
        Cfg::Global::TbCommon::Instance() != nullptr ? &Cfg::Global::TbCommon::Instance()->Data() : nullptr;
    Game::DataMgrShop* shop = Shop();
    Game::DataMgrSecretShop* secret = Secret();
    for (int k = 0; k < 3; ++k)
    {
        SecretShopPrivilegeStyle2Comps& card = *Comps.Card(k);
        // A card the data lacks is hidden rather than read past the sub-page's end.
        const CfgShopItem* offer = size_t(k + 1) < rows.size() ? rows[size_t(k + 1)] : nullptr;
        // With 3 rows, k = 0 and 1 get rows 1 and 2, while k = 2 finds no row 3 and is hidden. An
        // offer without content is treated the same, since entry 0 is read below.
        Show(card.mGameObject, offer != nullptr && !offer->ShopItems.empty());
        if (offer == nullptr || offer->ShopItems.empty())
        {
            Log::Error("UISecretShop: the card page lacks card " + std::to_string(k));
            continue;
        }
        // Static because the click listener keeps a reference to the chosen list after this loop
        // has ended.
        static const std::vector<Cfg::Drops> none;
        // The order here, k = 0 VIP, 1 month, 2 week, must match the two switches on k below, or a
        // card would pay out or book another card's reward.
        const std::vector<Cfg::Drops>& daily = common == nullptr ? none
                                               : k == 0         ? common->VipCardDayProp
                                               : k == 1         ? common->MonthDayProp
                                                                : common->WeekCardDayProp;
        card.mRedPointCompsItemRedPoint.Hide();
        // The second icon and amount appear for exactly two entries; with one, or with three, only
        // the first is shown.
        const bool two = offer->ShopItems.size() == 2;
        Show(card.mImgPropIcon2, two);
        Show(card.mTmpPropNum2, two);
        if (const Cfg::Global::CfgProps* prop = PropOf(offer->ShopItems[0].Index))
        {
            Game::SpriteLoadHelper::LoadSprite(*card.mImgPropIcon, prop->Icon, false);
        }
        SetText(card.mTmpPropNum, std::to_string(offer->ShopItems[0].Num));
        if (two)
        {
            if (const Cfg::Global::CfgProps* prop = PropOf(offer->ShopItems[1].Index))
            {
                Game::SpriteLoadHelper::LoadSprite(*card.mImgPropIcon2, prop->Icon, false);
            }
            SetText(card.mTmpPropNum2, std::to_string(offer->ShopItems[1].Num));
        }
        // These defaults stay when either record is missing: the card then shows its price and an
        // empty right-hand title.
        bool owned = false;
        bool claimable = false;
        std::string right;
        if (shop != nullptr && secret != nullptr)
        {
            switch (k)
            {
                case 0:
                    owned = shop->IsBuyVipCard();
                    claimable = secret->IsAllowRecVipCardDayReward();
                    right = "永久";
                    break;
                case 1:
                    owned = secret->IsBuyMonthCard();
                    claimable = secret->IsAllowRecMonthCardDayReward();
                    // An owned card shows its remaining time in the largest unit, an unowned one
                    // its full length of 30 days.
                    right = owned ? "剩余天数:" + Game::TimeHelper::Seconds2MaxUnit(secret->GetMonthCardTime())
                                  : "30天";
                    break;
                default:
                    owned = shop->IsBuyWeekCard();
                    claimable = secret->IsAllowRecWeekCardDayReward();
                    right = owned ? "剩余天数:" + Game::TimeHelper::Seconds2MaxUnit(secret->GetWeekCardTime())
                                  : "7天";
                    break;
            }
        }
        SetText(card.mTmprightTitle, right);
        // Reset first, because an earlier fill may have disabled the button for a claimed card
        // that is no longer owned.
        card.mBtnBuy->SetInteractable(true);
        if (owned)
        {
            SetText(card.mTmpPrice, claimable ? ClaimText : ClaimedText);
            // An owned card's button serves as the daily claim and is disabled once today's reward
            // is taken.
            card.mBtnBuy->SetInteractable(claimable);
            if (claimable)
            {
                card.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
            }
        }
        else
        {
            SetText(card.mTmpPrice, offer->GetSdkPrice());
        }
        card.mBtnBuy->OnClick().RemoveAllListeners();
        // Ownership and the claim state as read at this fill.
        card.mBtnBuy->OnClick().AddListener(
            [this, k, offer, owned, claimable, &daily]
            {
                // An unowned card is bought; the purchase event then redraws the page, and its
                // listener is replaced with the new ownership.
                if (!owned)
                {
                    ShopItemExt::HandlerShopItem(*offer);
                    return;
                }
                if (!claimable)
                {
                    return;
                }
                for (const Cfg::Drops& drop : daily)
                {
                    Game::DropsExt::HandlerAndFly(drop, &Comps.mTransPagePrivilege->GetTransform(),
                                                  Game::PropsDeltaType::Drop_SecretShopGift);
                }
                if (Game::DataMgrSecretShop* data = Secret())
                {
                    // Books the claim for the card whose drops were just given, so that the refill
                    // reads it as claimed.
                    switch (k)
                    {
                        case 0: data->RecVipCardDayReward(); break;
                        case 1: data->RecMonthCardDayReward(); break;
                        default: data->RecWeekCardDayReward(); break;
                    }
                }
                // The captured flags are out of date after a claim; the refill reads them again
                // and installs a new listener.
                RefPage4();
            });
        // The daily reward is shown whether or not the card is owned, as a preview for buyers;
        // without common data all its cells are hidden.
        SetDropCells(card.mRewardPropCompsPropsList, daily);
    }
}

}  // namespace Ostrand::UI
