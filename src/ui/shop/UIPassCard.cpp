/*
 * Runs the pass window, where dragon crystals buy levels and, at the top level, extra chests, and
 * where two tabs share one area for reward rows and quests. _orgDragonCrystal is the window's own
 * count of crystals: it starts from the account on open, grows as flights land and shrinks as
 * Spend succeeds, so the bar follows the arrivals rather than the balance. UpdateLv turns that
 * count into levels and chests. OnCreate must come first because it builds the list adapters the
 * other methods use; OnOpen subscribes to events and starts a one-second timer, and OnClose undoes
 * both.
 */
#include "ui/shop/UIPassCard.h"

#include <algorithm>
#include <limits>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "config/purchase/CfgShopItem.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/DropsExt.h"
#include "core/reward/RewardLookup.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/WindowStack.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIPassCardDetail.h"
#include "ui/shop/UIPassCardPreview.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgPassCard;
using Cfg::Purchase::CfgShopItem;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

Game::DataMgrPassCard* PassMgr()
{
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    return ref.WithRecord();
}

// Zero and negative amounts become 0, and amounts beyond int become its maximum: 3,000,000,000
// gives 2,147,483,647. Callers can therefore count on a result that is never negative.
int Clamp32(const BigInteger& value)
{
    if (value.Sign() <= 0)
    {
        return 0;
    }
    return value.TryToInt32().value_or(std::numeric_limits<int>::max());
}

// Without a core or its account data the answer is 0, so nothing can be bought with it.
int HeldCrystals()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? Clamp32(core->GetPropsNum(Cfg::PropsType::DragonCrystal, 0))
                                                      : 0;
}

// The first pass-page offer that grants the first props row of the kind.
const CfgShopItem* OfferOf(Cfg::PropsType kind)
{
    auto* props = Cfg::Global::TbProps::Instance();
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    if (props == nullptr || shop == nullptr)
    {
        return nullptr;
    }
    // The search takes two steps: first the earliest props row of the kind, in table order, then
    // an offer that contains that row. Further props rows of the same kind are not looked for in
    // the shop.
    const Cfg::Global::CfgProps* first = nullptr;
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type == kind)
        {
            first = row;
            break;
        }
    }
    if (first == nullptr)
    {
        return nullptr;
    }
    for (const CfgShopItem* item : shop->DataList())
    {
        // Offers on other pages are passed over even when they grant the same item.
        if (item->Page != Cfg::ShopItemPage::Pass)
        {
            continue;
        }
        for (const Cfg::ShopItem& goods : item->ShopItems)
        {
            // The Index of an offer's goods is compared with the props row's Id, not with the
            // row's own Index.
            if (goods.Index == first->Id)
            {
                return item;
            }
        }
    }
    return nullptr;
}

}  // namespace

UIPassCard::UIPassCard() = default;
UIPassCard::~UIPassCard() = default;

const CfgShopItem* UIPassCard::HighOffer()
{
    return OfferOf(Cfg::PropsType::PremiumPass);
}

const CfgShopItem* UIPassCard::PlusOffer()
{
    return OfferOf(Cfg::PropsType::PremiumPassPlus);
}

// Gives 0 before OnCreate has built the adapter, and also when the table yields no last row.
int UIPassCard::TopLevel() const
{
    const CfgPassCard* last = _rewardLoopAdapter ? _rewardLoopAdapter->LastCfgPassCard() : nullptr;
    return last != nullptr ? last->Level : 0;
}

// The list's active flag is the tab state itself; the tab handlers switch it, so there is no
// second flag to keep in step.
bool UIPassCard::IsQuestTabShown() const
{
    return Comps.mLVSRectQuestScroll->GetGameObject().ActiveSelf();
}

void UIPassCard::OnCreate()
{
    Arrange();
    _tbPassCard = Cfg::Purchase::TbPassCard::Instance();
    _tbPassCardQuest = Cfg::Purchase::TbPassCardQuest::Instance();
    _questLoopAdapter = std::make_unique<PassCardQuestLoopAdapter>(*this);
    _rewardLoopAdapter = std::make_unique<PassCardRewardLoopAdapter>(*this);
    // The lists receive raw pointers while this window owns the adapters, so the adapters must
    // outlive the cells; OnDestroy keeps to that order.
    Comps.mLVSRectQuestScroll->SetPrefabSource(_questLoopAdapter.get());
    Comps.mLVSRectQuestScroll->SetDataSource(_questLoopAdapter.get());
    Comps.mLVMSRectPassCardScroll->SetPrefabSource(_rewardLoopAdapter.get());
    Comps.mLVMSRectPassCardScroll->SetDataSource(_rewardLoopAdapter.get());
    // A missing table counts as zero rows and leaves its list empty.
    Comps.mLVSRectQuestScroll->SetTotalCount(_tbPassCardQuest != nullptr ? int(_tbPassCardQuest->DataList().size())
                                                                           : 0);
    Comps.mLVMSRectPassCardScroll->SetTotalCount(_tbPassCard != nullptr ? int(_tbPassCard->DataList().size()) : 0);
    // The row templates are copied, the extra-chest row is lent to the list: none shows by itself.
    Show(Comps.mItemPassCardDayQuestCompsItemPassCardDayQuest.mGameObject, false);
    Show(Comps.mItemPassCardCellCompsItemPassCardCell.mGameObject, false);
    Show(Comps.mItemPassCardExtraRewardCompsItemPassCardExtraReward.mGameObject, false);
    Comps.mBtnChange->OnClick().AddListener([] {});
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnIap->OnClick().AddListener([this] { OnBtnIapClicked(); });
    Comps.mBtnTest->OnClick().AddListener([this] { OnBtnTestClicked(); });
}

// A layout built from the holder tiles every control; the two lists share the middle of the
// screen, the tabs, bar and buy button sit above and below, the templates are sized as list rows.
void UIPassCard::Arrange()
{
    RectTransform* root = Comps.mGameObject;
    // A layout that is already nested is left untouched, so the anchors below apply just to the
    // flat build.
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mLVMSRectPassCardScroll, *root))
    {
        return;
    }
    BuiltLayout::Nest(*Comps.mAnimPassCardTopShow, *root, {0, 0.92f}, {0.6f, 1});
    BuiltLayout::Nest(*Comps.mTmpQuestTime, *root, {0.6f, 0.92f}, {0.85f, 1});
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.92f}, {1, 1});
    BuiltLayout::Nest(*Comps.mItemPassCardTabCompsReward.mGameObject, *root, {0, 0.84f}, {0.5f, 0.92f});
    BuiltLayout::Nest(*Comps.mItemPassCardTabCompsQuest.mGameObject, *root, {0.5f, 0.84f}, {1, 0.92f});
    BuiltLayout::Nest(*Comps.mTmpPassCardLv, *root, {0, 0.78f}, {0.15f, 0.84f});
    BuiltLayout::Nest(*Comps.mSliderLv, *root, {0.15f, 0.78f}, {0.7f, 0.84f});
    BuiltLayout::Nest(*Comps.mTmptaskProgress, *root, {0.7f, 0.78f}, {0.85f, 0.84f});
    BuiltLayout::Nest(*Comps.mBtnChange, *root, {0.85f, 0.78f}, {1, 0.84f});
    BuiltLayout::Nest(*Comps.mLVMSRectPassCardScroll, *root, {0, 0.1f}, {1, 0.78f});
    BuiltLayout::Nest(*Comps.mLVSRectQuestScroll, *root, {0, 0.1f}, {1, 0.78f});
    BuiltLayout::Nest(*Comps.mTransPassCardContent, *root, {0, 0}, {0.05f, 0.05f});
    BuiltLayout::Nest(*Comps.mTransQuestCardContent, *root, {0.05f, 0}, {0.1f, 0.05f});
    BuiltLayout::Nest(*Comps.mTranstabIapLockIcon, *root, {0.1f, 0}, {0.2f, 0.1f});
    BuiltLayout::Nest(*Comps.mBtnIap, *root, {0.2f, 0}, {0.5f, 0.1f});
    BuiltLayout::Nest(*Comps.mTmphighBtnTxt, *root, {0.5f, 0}, {0.65f, 0.1f});
    BuiltLayout::Nest(*Comps.mTmpIapHPrice, *root, {0.65f, 0}, {0.8f, 0.1f});
    BuiltLayout::Nest(*Comps.mTransvaule, *root, {0.8f, 0}, {0.9f, 0.1f});
    // Nested in mTransvaule rather than the root, so UpdateBtn hides the label together with its
    // badge.
    BuiltLayout::Nest(*Comps.mTmpDisCount, *Comps.mTransvaule, {0, 0}, {1, 1});
    BuiltLayout::Nest(*Comps.mBtnTest, *root, {0.9f, 0}, {1, 0.1f});
    // Rows a quarter of the list high, at the list's width.
    const Vector2 view = Comps.mLVMSRectPassCardScroll->GetGameObject().GetRectTransform()->Size();
    Component* rows[] = {Comps.mItemPassCardCellCompsItemPassCardCell.mGameObject,
                         Comps.mItemPassCardExtraRewardCompsItemPassCardExtraReward.mGameObject,
                         Comps.mItemPassCardDayQuestCompsItemPassCardDayQuest.mGameObject};
    for (Component* row : rows)
    {
        // Both anchors sit on one point, the root's top left corner, so the size delta set next is
        // the row's full size and not an offset from a stretched area. A list 800 high gives rows
        // 200 high.
        BuiltLayout::Nest(*row, *root, {0, 1}, {0, 1});
        row->GetGameObject().GetRectTransform()->SetSizeDelta({view.x, view.y / 4});
    }
}

void UIPassCard::OnOpen()
{
    Show(Comps.mAnimPassCardTopShow, true);
    _questLoopAdapter->IsFill = false;
    Show(Comps.mBtnTest, false);
    // Forgets a leader still waiting from an earlier opening, so an unrelated reward window
    // closing now does not present it.
    _waitCommGetCloseShowLeadId = -1;
    // The count is taken from the account before the arrival listener is added, so each later
    // landing adds to a known base.
    InitPropNum();
    AddRed();
    // Clears what an earlier opening may have left; a doubled arrival listener would count the
    // same crystals twice.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent& m)
                                                  { OnShopItemBuySuccess(m.CfgId); });
    eventGroup.Add<UIWindowClosed>([this](UIWindowClosed& m) { OnWindowClosed(m.WindowName); });
    eventGroup.Add<Game::FloatItemArriveEvent>([this](Game::FloatItemArriveEvent& m)
                                               { OnFloatItemArrive(m.Type, m.DeltaNum); });
    UIButtonSuper* questTab = Comps.mItemPassCardTabCompsQuest.mGameObject;
    UIButtonSuper* rewardTab = Comps.mItemPassCardTabCompsReward.mGameObject;
    // This runs on each open, so the old tab listeners go first; otherwise one tap would switch
    // tabs several times.
    questTab->OnClick().RemoveAllListeners();
    rewardTab->OnClick().RemoveAllListeners();
    questTab->OnClick().AddListener([this] { OnQuestClick(); });
    rewardTab->OnClick().AddListener([this] { OnRewardClick(); });
    _questLoopAdapter->RefreshList();
    OnRewardClick();
    UpdateLv();
    UpdateBtn();
    KillTimer();
    // Called once directly so the countdown is right before the first tick. It closes the window
    // when no time is left.
    RefTime();
    // RefTime may just have closed this window. Without this test the timer would start after
    // OnClose had its chance to stop it.
    if (!UniWindowHelper::HasWindow(WindowName()))
    {
        return;
    }
    _timeTween = TweenEngine::Current().DelayedCall(1, [this] { RefTime(); }, true);
    // The loop has no end, and its callback holds this window's pointer, so KillTimer has to run
    // before the window goes away.
    _timeTween->SetLoops(-1);
}

// _leaderTween is left running here, so the leader window can still open after this one has
// closed; OnDestroy is what cancels it.
void UIPassCard::OnClose()
{
    Show(Comps.mAnimPassCardTopShow, false);
    SubRed();
    KillTimer();
    eventGroup.RemoveAll();
}

void UIPassCard::OnDestroy()
{
    KillTimer();
    if (_leaderTween)
    {
        _leaderTween->Kill();
        _leaderTween = nullptr;
    }
    eventGroup.RemoveAll();
    // The cells are cleared while both adapters still work, because the lists point at them;
    // disposing comes after.
    Comps.mLVSRectQuestScroll->ClearCells();
    Comps.mLVMSRectPassCardScroll->ClearCells();
    if (_questLoopAdapter)
    {
        _questLoopAdapter->Dispose();
    }
    if (_rewardLoopAdapter)
    {
        _rewardLoopAdapter->Dispose();
    }
}

// Does nothing when no timer runs, and clearing the pointer makes repeated calls harmless. RefTime
// also calls it from inside the timer's own callback.
void UIPassCard::KillTimer()
{
    if (_timeTween)
    {
        _timeTween->Kill();
        _timeTween = nullptr;
    }
}

void UIPassCard::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

void UIPassCard::OnBtnIapClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPassCardDetail>();
}

void UIPassCard::OnBtnTestClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPassCardPreview>();
}

void UIPassCard::InitPropNum()
{
    _orgDragonCrystal = HeldCrystals();
}

// Must be paired with SubRed on close, or the dot manager would keep views that belong to a closed
// window.
void UIPassCard::AddRed()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->AddRedDotNodeView(Game::RedDotMgr::PassCardTabQuest,
                                Comps.mItemPassCardTabCompsQuest.mRedPointCompsItemRedPoint.mGameObject);
        dots->AddRedDotNodeView(Game::RedDotMgr::PassCardTabReward,
                                Comps.mItemPassCardTabCompsReward.mRedPointCompsItemRedPoint.mGameObject);
    }
}

void UIPassCard::SubRed()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->RemoveRedDotView(Game::RedDotMgr::PassCardTabQuest);
        dots->RemoveRedDotView(Game::RedDotMgr::PassCardTabReward);
    }
}

// Pays exp crystals from the account and, on success, lowers the window's count and saves. A price
// of 0 or less is refused before it is negated, since a negative one would add crystals. A refusal
// resets the count to what the account holds and returns false, which ends the caller's purchase.
bool UIPassCard::Spend(int exp)
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || exp <= 0 ||
        !core->HandlePropsDelta(Cfg::PropsType::DragonCrystal, BigInteger(-exp), 0, false,
                                Game::PropsDeltaType::Cost_PassCardUpgrade))
    {
        Log::Error(Format::Composite("UIPassCard: the spend of {0} dragon crystals was refused; nothing bought", exp));
        _orgDragonCrystal = HeldCrystals();
        return false;
    }
    // Subtracted rather than read again from the account, whose balance may include crystals whose
    // flight has not landed yet.
    _orgDragonCrystal -= exp;
    core->SaveData(false);
    return true;
}

// The Exp on a level's row is the price of leaving that level. With prices 100 at level 1 and 150
// at level 2, 270 counted crystals pay 100, then 150, and stop at level 3 with 20 left, if level 3
// costs more than that. The labels are written last, from the state the purchases end in.
void UIPassCard::UpdateLv()
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    const CfgPassCard* last = _rewardLoopAdapter->LastCfgPassCard();
    if (passMgr == nullptr || _tbPassCard == nullptr || last == nullptr)
    {
        return;
    }
    // Held by reference, so the level and chest increments below change the pass record itself.
    Game::PassCardData& pass = passMgr->InitPassCardData();
    const int top = last->Level;
    // Crystals counted twice (a flight that started before the open and landed after it) buy nothing.
    const int held = HeldCrystals();
    if (_orgDragonCrystal > held)
    {
        Log::Warning(Format::Composite("UIPassCard: {0} crystals counted, {1} held", _orgDragonCrystal, held));
        _orgDragonCrystal = held;
    }
    bool raised = false;
    while (pass.Lv < top)
    {
        const CfgPassCard* row = _tbPassCard->GetOrDefault(pass.Lv);
        // Spend comes last because it takes crystals; a missing row, a price of 0 or less and too
        // small a count are ruled out first. Any of them ends the run, so an unpriced row does not
        // give a free level.
        if (row == nullptr || row->Exp <= 0 || _orgDragonCrystal < row->Exp || !Spend(row->Exp))
        {
            break;
        }
        ++pass.Lv;
        raised = true;
        Log::Info("升级");
    }
    // The badges and the rows in view show the state the run ends in.
    if (raised)
    {
        passMgr->RefPassCardRedPoint();
        _rewardLoopAdapter->RefreshList();
    }
    // At the top level the last row's Exp becomes the price of a chest. One call buys at most one:
    // with 250 counted and a price of 100, one chest is bought and 150 stay counted for the next
    // call.
    if (pass.Lv >= top && _rewardLoopAdapter->IsExtraReward() && last->Exp > 0 && _orgDragonCrystal >= last->Exp)
    {
        const auto* common = Cfg::Global::TbCommon::Instance();
        // Without the common table the cap is 0, so no chest is bought.
        const int cap = common != nullptr ? common->Data().PassCardMaxLvChestNum : 0;
        if (pass.LvChestNum >= cap)
        {
            Log::Info("箱子累计上限了");
        }
        else if (Spend(last->Exp))
        {
            ++pass.LvChestNum;
            _rewardLoopAdapter->SetExtraReward();
        }
    }
    if (pass.Lv < top)
    {
        const CfgPassCard* row = _tbPassCard->GetOrDefault(pass.Lv);
        const int exp = row != nullptr ? row->Exp : 0;
        Comps.mTmpPassCardLv->SetText(std::to_string(pass.Lv));
        // The bar shows the share of the next price, so 20 of 200 gives 0.1. A missing or zero
        // price fills the bar instead of dividing by zero.
        Comps.mSliderLv->SetValueWithoutNotify(exp > 0 ? float(_orgDragonCrystal) / float(exp) : 1.0f);
        Comps.mTmptaskProgress->SetText(Format::Composite("{0}/{1}", _orgDragonCrystal, exp));
        return;
    }
    Comps.mSliderLv->SetValueWithoutNotify(1);
    Comps.mTmptaskProgress->SetText("");
    // While the extra reward is in use the label stays one below the last row's level: a top of 31
    // is shown as 30.
    Comps.mTmpPassCardLv->SetText(std::to_string(_rewardLoopAdapter->IsExtraReward() ? top - 1 : top));
}

// The buy button and the lock icon appear and vanish together, depending on whether a pass is
// owned. Without a pass manager the pass counts as not bought.
void UIPassCard::UpdateBtn()
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    if (passMgr != nullptr && passMgr->IsBuyPassCard().first)
    {
        Show(Comps.mBtnIap, false);
        Show(Comps.mTranstabIapLockIcon, false);
        return;
    }
    Show(Comps.mBtnIap, true);
    Show(Comps.mTranstabIapLockIcon, true);
    const CfgShopItem* high = HighOffer();
    if (high == nullptr)
    {
        Log::Error("UIPassCard: no High pass offer on the pass page");
        Show(Comps.mTransvaule, false);
        Comps.mTmpIapHPrice->SetText("");
        return;
    }
    // The badge needs a discount above 0; otherwise it is hidden and its old text is not touched.
    Show(Comps.mTransvaule, high->DiscountValue > 0);
    if (high->DiscountValue > 0)
    {
        Comps.mTmpDisCount->SetText(
            Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId), high->DiscountValue));
    }
    Comps.mTmpIapHPrice->SetText(high->GetSdkPrice());
    Comps.mTmphighBtnTxt->SetText(Game::L10nHelper::ToLaunguageTxt(high->Name));
}

// Called by OnOpen and then by each timer tick. A missing pass manager counts as no time left and
// closes the window too.
void UIPassCard::RefTime()
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    const int left = passMgr != nullptr ? passMgr->GetPassCardEndTime() : 0;
    if (left <= 0)
    {
        // The timer is stopped before the close, so no further tick reaches a window that is going
        // away.
        KillTimer();
        UniWindowHelper::CloseWindow(WindowName());
        return;
    }
    Comps.mTmpQuestTime->SetText(Game::L10nHelper::GetLanguage(SeasonLeftTextId) +
                                 Game::TimeHelper::Seconds2MaxUnit2(left));
    // A hidden quest list is not refreshed every second; OnQuestClick brings it up to date when it
    // is shown again.
    if (IsQuestTabShown())
    {
        _questLoopAdapter->RefreshList();
    }
}

void UIPassCard::OnRewardClick()
{
    // mTransoff marks the tab that is not selected, so it goes on for quests and off for rewards.
    Show(Comps.mItemPassCardTabCompsQuest.mTransoff, true);
    Show(Comps.mLVMSRectPassCardScroll, true);
    Show(Comps.mItemPassCardTabCompsReward.mTransoff, false);
    Show(Comps.mLVSRectQuestScroll, false);
    LoopScrollRect& list = *Comps.mLVMSRectPassCardScroll;
    list.RefillCells();
    // Finds the highest level in NoneReward; an empty set or a missing manager leaves 0.
    int m = 0;
    if (Game::DataMgrPassCard* passMgr = PassMgr())
    {
        const Game::PassCardData& pass = passMgr->InitPassCardData();
        for (int level : *pass.NoneReward)
        {
            m = std::max(m, level);
        }
    }
    // Turns the level into a cell index that starts at 0: level 7 gives cell 6, while 0 and 1 both
    // give cell 0 and never a negative index.
    const int i = m < 2 ? 0 : m - 1;
    list.ScrollToCell(i, ScrollSeconds, [this] { Comps.mLVMSRectPassCardScroll->RefreshCells(); });
}

// Mirrors OnRewardClick but does not scroll; the refresh makes up for the ticks skipped while this
// list was hidden.
void UIPassCard::OnQuestClick()
{
    Show(Comps.mItemPassCardTabCompsQuest.mTransoff, false);
    Show(Comps.mLVMSRectPassCardScroll, false);
    Show(Comps.mItemPassCardTabCompsReward.mTransoff, true);
    Show(Comps.mLVSRectQuestScroll, true);
    _questLoopAdapter->RefreshList();
}

void UIPassCard::OnShopItemBuySuccess(int cfgId)
{
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    const CfgShopItem* item = shop != nullptr ? shop->GetOrDefault(cfgId) : nullptr;
    Game::DataMgrPassCard* passMgr = PassMgr();
    // The event carries just an offer id, so offers from other pages are filtered out here. The
    // pass manager must also already count a pass as bought, otherwise neither the reward nor the
    // button changes.
    if (item == nullptr || item->Page != Cfg::ShopItemPage::Pass || passMgr == nullptr ||
        !passMgr->IsBuyPassCard().first || _tbPassCard == nullptr || _tbPassCard->DataList().empty())
    {
        return;
    }
    const CfgPassCard& first = *_tbPassCard->DataList().front();
    // The level-1 paid reward is marked first and granted only when that went through: a second
    // pass offer bought later pays it no second time.
    if (passMgr->RecPassCardReward(first.Level, true))
    {
        const Cfg::Global::CfgProps* prop = Game::RewardLookup::Props(first.HighReward.DropsId, "TbPassCard");
        if (prop != nullptr && prop->Type == Cfg::PropsType::Leader)
        {
            // Stored before the grant below, so the id is in place by the time the reward window
            // closes and OnWindowClosed looks for it.
            _waitCommGetCloseShowLeadId = prop->Index;
        }
        Game::DropsExt::Handler(first.HighReward, Game::PropsDeltaType::Drop_PassCards);
    }
    // Runs even when the level 1 reward was already taken, since the purchase can still change the
    // button and the rows.
    UpdateBtn();
    _questLoopAdapter->RefreshList();
    _rewardLoopAdapter->RefreshList();
}

void UIPassCard::OnWindowClosed(const std::string& name)
{
    // Matches part of the name, so a window whose name merely contains this text counts as well.
    // Closes with no leader waiting are ignored.
    if (name.find("UICommGet") == std::string::npos || _waitCommGetCloseShowLeadId == -1)
    {
        return;
    }
    const int leaderId = _waitCommGetCloseShowLeadId;
    // Reset before the delayed open is scheduled, so the next reward window to close does not
    // present the same leader again.
    _waitCommGetCloseShowLeadId = -1;
    if (_leaderTween)
    {
        // A leader still waiting for its delay is replaced by the newer one.
        _leaderTween->Kill();
    }
    // The callback captures the id by value and not this window, so the reset above does not
    // affect it.
    _leaderTween = TweenEngine::Current().DelayedCall(
        LeaderReshowSeconds, [leaderId] { UniWindowHelper::OpenWindowAsync<UILeaderNewObtain>(Platform::UserData{leaderId}); },
        true);
}

void UIPassCard::OnFloatItemArrive(Cfg::PropsType type, const BigInteger& deltaNum)
{
    if (type != Cfg::PropsType::DragonCrystal)
    {
        return;
    }
    // Added in 64 bits because two int values can exceed int: 2,000,000,000 plus 500,000,000 is
    // capped at 2,147,483,647 instead of overflowing. UpdateLv then lowers the count to what the
    // account holds.
    const std::int64_t sum = std::int64_t{_orgDragonCrystal} + Clamp32(deltaNum);
    _orgDragonCrystal = int(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    UpdateLv();
}

}  // namespace Ostrand::UI
