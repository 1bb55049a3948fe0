/*
 * Runs the market window: its tabs, its lists of abilities and quests, the shop, the currency
 * counters and the countdowns. OnCreate wires the widgets once; OnOpen subscribes to events and
 * starts the clocks, and OnClose undoes this. A tab press goes through PlaySwitchAnim to
 * OnOpenTab, which rebuilds the rows and lets the list call back into GetObject and ProvideData
 * for its cells. Data changes come back as events, which OnHandleMessages turns into refreshes of
 * the tab on show. Countdowns are tied to address keys so that KillTimers can end them without
 * touching the widgets.
 */
#include "ui/market/UIGameMarketMain.h"

#include <algorithm>

#include "config/enums/PropsType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgProps.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "config/output/CfgAdConfig.h"
#include "config/pet/CfgPet.h"
#include "core/assets/AssetMgr.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/startup/GlobalSetting.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/WindowStack.h"
#include "progression/DataMgrAd.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/market/UIMarketOffline.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UIFlyChest.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

constexpr Color Red{1, 0, 0};

Game::DataMgrGameMarket* Market()
{
    // Kept between calls; the result can still be null, and callers test it each time.
    static Game::FamilyRef<Game::DataMgrGameMarket> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

Game::DataMgrCore* Core()
{
    // Returns the manager only when its account data exists, so a caller that gets a pointer may
    // use Data() without a second test.
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

BigInteger Owned(PropsType type)
{
    Game::DataMgrCore* core = Core();
    return core != nullptr ? core->GetPropsNum(type, 0) : BigInteger(0);
}

const Cfg::Market::CfgMarketBase* Base()
{
    const Cfg::Market::TbMarketBase* table = Cfg::Market::TbMarketBase::Instance();
    // Null while the table is missing; callers then fall back to a zero price or refuse the
    // action.
    return table != nullptr ? &table->Data() : nullptr;
}

void Show(const Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

std::int64_t Now() { return Game::TimeHelper::GetTimeStamp(); }

// A countdown of whole seconds from `seconds` to 0 that writes `write(v)` as v changes.
TweenHandle Countdown(int seconds, const void* target, std::function<void(int)> write)
{
    // The start value counts as already shown, so write is not called for it and callers set the
    // first text themselves. Starting from 3 it gets 2, 1 and 0, though a long frame can skip a
    // value. Without the comparison the text would be rebuilt on every frame.
    TweenHandle tween = TweenEngine::Current().Value(seconds, 0, static_cast<double>(seconds),
                                                     [write = std::move(write), shown = seconds](int v) mutable
                                                     {
                                                         if (v != shown)
                                                         {
                                                             shown = v;
                                                             write(v);
                                                         }
                                                     });
    // Linear easing keeps one step to a second, since the value range and the duration are the
    // same number. The target is the key by which the countdown can be killed later.
    tween->SetEase(Ease::Linear).SetTarget(target);
    return tween;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hooks.

UIGameMarketMain::~UIGameMarketMain()
{
    // Dropped with its stack while open: no clock may step into the freed texts.
    if (_playTimeTween)
    {
        _playTimeTween->Kill();
    }
    // Works here because the keys are plain addresses that are compared and never followed.
    KillTimers();
}

void UIGameMarketMain::OnCreate()
{
    UIGameMarketMainComps& c = Comps;
    // These addresses are noted once, so KillTimers can match tweens by them without reading Comps
    // during teardown.
    m_RootKey = Panel();
    m_EndTimeKey = c.mTmpEndTime;
    m_BarKey = c.mWorkbenchUpgradeCompsSubWorkbenchUpgrade.mSliderProgressBar;
    // The window serves both lists as cell source and data source; GetObject, ReturnObject and
    // ProvideData work out which list is meant.
    c.mLVSRectAbility->SetPrefabSource(this);
    c.mLVSRectAbility->SetDataSource(this);
    c.mLVSRectTask->SetPrefabSource(this);
    c.mLVSRectTask->SetDataSource(this);
    for (int i = 0; i < static_cast<int>(c.mMainTabTogCompsItemList.size()); ++i)
    {
        MainTabTogComps& tab = c.mMainTabTogCompsItemList[static_cast<std::size_t>(i)];
        // The tab number is captured by value, as the loop variable is gone when the press comes.
        tab.mBtnTab->OnClick().AddListener([this, i] { PlaySwitchAnim(i); });
        tab.mBtnClose->OnClick().AddListener([] {});
    }
    c.mBtnRefresh->OnClick().AddListener([this] { OnBtnRefreshClicked(); });
    c.mBtnRefreshGem->OnClick().AddListener([this] { OnBtnRefreshGemClicked(); });
    c.mBtnDoubleReward->OnClick().AddListener([this] { OnBtnDoubleRewardClicked(); });
    c.mBtnTimeReward->OnClick().AddListener([this] { OnBtnTimeRewardClicked(); });
    if (Image* chest = c.mItemFlyChestCompsItemFlyChest.mImgChest)
    {
        GameObject& node = chest->GetGameObject();
        // The chest image may come without a Button; one is added only if none is found, and it
        // needs the image as its target graphic.
        Button* press = node.GetComponent<Button>();
        if (press == nullptr)
        {
            press = &node.AddComponent<Button>();
            press->SetTargetGraphic(chest);
        }
        press->OnClick().AddListener(
            [this]
            {
                ItemFlyChestComps& widget = Comps.mItemFlyChestCompsItemFlyChest;
                // The chest is stopped before its window opens, so it does not fly on behind it.
                widget.StopMove();
                UniWindowHelper::OpenWindowAsync<UIFlyChest>(Platform::UserData{this});
            });
        // Starts hidden; FlyChestTrig switches it on.
        node.SetActive(false);
    }
}

void UIGameMarketMain::OnOpen()
{
    // The zero test keeps a second OnOpen without a close between from registering twice, which
    // would grant the double time twice for one ad.
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance(); sdk != nullptr && sdkListener == 0)
    {
        sdkListener = sdk->AdRewarded.AddListener([this](const std::string& pos) { OnSdkAdRewarded(pos); });
    }
    // Reset on each opening, so the offline popup is considered once per visit and not on every
    // change of tab.
    _isShowOffline = false;
    _playTime = 0;
    // A tab animation cut short by the last close would otherwise hold every tab back.
    _isAnim = false;
    // A ticker left from an earlier opening would count each second twice. The address of
    // _playTime serves as its key, which no other tween here uses.
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(&_playTime)));
    _playTimeTween = TweenEngine::Current().DelayedCall(1.0, [this] { ++_playTime; }, true);
    // Repeats without end, so it stops only when it is killed, as OnClose does.
    _playTimeTween->SetLoops(-1).SetTarget(&_playTime);
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->AddRedDotNodeView(Game::DataMgrGameMarket::OfflineRewardsRedDot, Comps.mRedPointCompsTimeReward.mGameObject);
        // Tabs 0 and 1 are indexed directly, so the window needs at least two bound tabs.
        dots->AddRedDotNodeView(Game::DataMgrGameMarket::AbilityRedDot,
                                Comps.mMainTabTogCompsItemList[0].mRedPointCompsRedPoint.mGameObject);
        dots->AddRedDotNodeView(Game::DataMgrGameMarket::QuestRedDot,
                                Comps.mMainTabTogCompsItemList[1].mRedPointCompsRedPoint.mGameObject);
    }
    AddEvent();
    if (Comps.mDAnimFade != nullptr)
    {
        Comps.mDAnimFade->Restart();
    }
    // Besides selecting the ability tab, this refreshes the double time box and may open the
    // offline popup, so neither needs its own call here.
    PlaySwitchAnim(0);
    RefreshResBar();
    RefreshMarketEndTime();
    RefFlyChest();
}

void UIGameMarketMain::OnUpdate()
{
    const Base::GlobalSetting* settings = Base::GlobalSetting::Instance();
    // The keys below are for development; without settings, or outside dev mode, nothing is read.
    if (settings == nullptr || !settings->IsDevMode)
    {
        return;
    }
    if (Input::GetKeyUp(KeyCode::K))
    {
        // The running countdown goes too, or its next step would write its own value back.
        if (doubleRewardsTween)
        {
            doubleRewardsTween->Kill();
            doubleRewardsTween = nullptr;
        }
        if (Game::DataMgrGameMarket* market = Market())
        {
            market->SetMarketDoubleRewardsTime(0);
        }
        // Saved at once, so the cleared time is not left to a later save.
        if (Game::DataMgrCore* core = Core())
        {
            core->SaveData(false);
        }
        RefreshDoubleRewardsBox();
    }
    if (Input::GetKeyUp(KeyCode::A))
    {
        Log::Info(Format::Composite("UIMarketCoin={0} UIMarketPoint={1}",
                                    {Owned(PropsType::MarketCoin).ToString(), Owned(PropsType::MarketPoint).ToString()}));
    }
}

void UIGameMarketMain::OnClose()
{
    // Stopped before the time is reported, so the figure is final.
    if (_playTimeTween)
    {
        _playTimeTween->Kill();
        _playTimeTween = nullptr;
    }
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        // _playTime holds the seconds counted since this opening, as OnOpen sets it back to 0.
        events->game_market_time(_playTime);
    }
    if (sdkListener != 0)
    {
        if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
        {
            sdk->AdRewarded.RemoveListener(sdkListener);
        }
        // Back to 0 even without an SDK manager, so the next OnOpen can register again.
        sdkListener = 0;
    }
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->RemoveRedDotView(Game::DataMgrGameMarket::OfflineRewardsRedDot);
        dots->RemoveRedDotView(Game::DataMgrGameMarket::AbilityRedDot);
        dots->RemoveRedDotView(Game::DataMgrGameMarket::QuestRedDot);
    }
    if (flyChestWaitTween)
    {
        flyChestWaitTween->Kill();
        flyChestWaitTween = nullptr;
    }
    // The handlers capture this and write into the widgets, so they go when the window closes;
    // OnOpen adds them again.
    eventGroup.RemoveAll();
    KillTimers();
}

void UIGameMarketMain::OnDestroy()
{
    // A screen dropped while open (the stack going away) leaves no timer writing into its texts.
    eventGroup.RemoveAll();
    if (_playTimeTween)
    {
        _playTimeTween->Kill();
        _playTimeTween = nullptr;
    }
    KillTimers();
}

// Ends the clocks by key: the end time label has its own, while the shop and double time
// countdowns are aimed at the root panel. It may run several times in a row, from OnClose,
// OnDestroy and the destructor, as killed handles are set to null.
void UIGameMarketMain::KillTimers()
{
    TweenEngine& tweens = TweenEngine::Current();
    for (const void* key : {m_EndTimeKey, m_RootKey, m_BarKey})
    {
        // A key is null if OnCreate has not run or found no widget, and is then passed over.
        if (key != nullptr)
        {
            tweens.Kill(TweenId(key));
        }
    }
    // The tab animation is not aimed at the root, so the keys above do not reach it and it is
    // killed by its handle.
    if (_switchTween)
    {
        _switchTween->Kill();
        _switchTween = nullptr;
    }
    // Only the handle is left to drop; the countdown itself ended with the root key. A stale
    // handle would make OnBtnDoubleRewardClicked ignore every press.
    doubleRewardsTween = nullptr;
}

// Clearing the group first makes the call repeatable: opening twice leaves one handler for each
// event.
void UIGameMarketMain::AddEvent()
{
    eventGroup.RemoveAll();
    eventGroup.Add<Game::UIResBarNumUpdateEvent>([this](Game::UIResBarNumUpdateEvent& m)
                                                 { OnHandleMessages(Message::ResBar, m.IsCoin, &m.NewNum); });
    eventGroup.Add<Game::UIMarketResBarNumUpdateEvent>(
        [this](Game::UIMarketResBarNumUpdateEvent& m) { OnHandleMessages(Message::MarketResBar, m.IsCoin, &m.NewNum); });
    eventGroup.Add<Game::UIMarketOfflineUpdateEvent>([this](Game::UIMarketOfflineUpdateEvent&)
                                                     { OnHandleMessages(Message::Offline); });
    eventGroup.Add<Game::MarketWorkbenchUnlockEvent>([this](Game::MarketWorkbenchUnlockEvent&)
                                                     { OnHandleMessages(Message::WorkbenchUnlock); });
    eventGroup.Add<Game::MarketWorkbenchUpgradeEvent>([this](Game::MarketWorkbenchUpgradeEvent&)
                                                      { OnHandleMessages(Message::WorkbenchUpgrade); });
    eventGroup.Add<Game::MarketConsumerTaskCompleteEvent>([this](Game::MarketConsumerTaskCompleteEvent&)
                                                          { OnHandleMessages(Message::ConsumerTaskComplete); });
    eventGroup.Add<Game::MarketAbilityUpgradeEvent>([this](Game::MarketAbilityUpgradeEvent&)
                                                    { OnHandleMessages(Message::AbilityUpgrade); });
    eventGroup.Add<Game::MarketQuestCompleteEvent>([this](Game::MarketQuestCompleteEvent&)
                                                   { OnHandleMessages(Message::QuestComplete); });
    eventGroup.Add<Game::MarketBoughtProductEvent>(
        [this](Game::MarketBoughtProductEvent& m) { OnHandleMessages(Message::BoughtProduct, false, nullptr, m.Index); });
    eventGroup.Add<Game::MarketWorkbenchClickedEvent>([this](Game::MarketWorkbenchClickedEvent& m)
                                                      { OnMarketWorkbenchClicked(m); });
    eventGroup.Add<Game::SystemUnLockChange>(
        [this](Game::SystemUnLockChange& m)
        {
            if (m.SystemUnLockType == Cfg::SystemUnLockType::GameMarketFlyChest)
            {
                RefFlyChest();
            }
        });
    eventGroup.Add<UIWindowClosed>(
        [this](UIWindowClosed& m)
        {
            // Matched as a part of the name, so a full name such as "Ostrand.UI.UIFlyChest" is
            // found too.
            if (m.WindowName.find("UIFlyChest") != std::string::npos)
            {
                RefFlyChest();
            }
        });
}

// One entry point for the data events. More than one block can apply to a message, so the order
// counts: counters first, then the tab on show, then a single shop cell.
void UIGameMarketMain::OnHandleMessages(Message kind, bool isCoin, const BigInteger* num, int index)
{
    UIGameMarketMainComps& c = Comps;
    if (kind == Message::ResBar && !isCoin)
    {
        // Read from the account and not from num, so the text shows the balance and needs no
        // number in the message.
        c.mTmpGemNum->SetText(Owned(PropsType::Gem).ToString());
    }
    // Done for every kind of message, since the chest's reward may change with any of them; it
    // returns early while the chest is hidden.
    RefreshFlyChestCount();
    if (kind == Message::MarketResBar && num != nullptr)
    {
        if (isCoin)
        {
            c.mTmpGoldNum->SetText(Game::BigIntegerFormatter::AAFormat(*num));
        }
        else
        {
            c.mTmpPointNum->SetText(num->ToString());
        }
        if (curType != -1)
        {
            RefreshShownFrame();
        }
        // Ability cells fix their price colour and gray cover when filled, so a new balance needs
        // the tab filled again.
        if (curIndex == 0)
        {
            OnOpenTab(0);
        }
    }
    // An upgrade matters to both lists: the ability leaves the first, and quests that count
    // abilities move on in the second.
    if (kind == Message::AbilityUpgrade && (curIndex == 0 || curIndex == 1))
    {
        OnOpenTab(curIndex);
        return;
    }
    // These events can change quest progress only, so they are ignored unless the quest tab is
    // open; opening it later reads fresh data anyway.
    if ((kind == Message::WorkbenchUnlock || kind == Message::WorkbenchUpgrade || kind == Message::ConsumerTaskComplete ||
         kind == Message::QuestComplete) &&
        curIndex == 1)
    {
        OnOpenTab(1);
    }
    // The index comes from the event, so it is checked against the bound cells. Only the sold out
    // look changes, as the rest of the offer stays the same.
    if (kind == Message::BoughtProduct && index >= 0 && index < static_cast<int>(c.mMarketProductCompsProductList.size()))
    {
        c.mMarketProductCompsProductList[static_cast<std::size_t>(index)].SwitchSoldOut(true);
    }
}

// Does nothing unless the chest is active in the hierarchy, so whoever shows the chest must
// activate it before calling this.
void UIGameMarketMain::RefreshFlyChestCount()
{
    ItemFlyChestComps& chest = Comps.mItemFlyChestCompsItemFlyChest;
    if (chest.mImgChest == nullptr || chest.mTmpNum == nullptr || !chest.mImgChest->GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    if (const Game::DataMgrGameMarket* market = Market())
    {
        chest.mTmpNum->SetText("x" + Game::BigIntegerFormatter::AAFormat(market->GetFlyChestRewards()));
    }
}

// ---------------------------------------------------------------------------------------------
// Tabs and lists.

void UIGameMarketMain::PlaySwitchAnim(int index)
{
    // A press during a running animation is dropped, not queued, so two animations never resize
    // the tabs at once.
    if (_isAnim)
    {
        return;
    }
    UIGameMarketMainComps& c = Comps;
    for (int t = 0; t < static_cast<int>(c.mMainTabTogCompsItemList.size()); ++t)
    {
        RectTransform* select = c.mMainTabTogCompsItemList[static_cast<std::size_t>(t)].mTransSelect;
        Transform* parent = select != nullptr ? select->Parent() : nullptr;
        // The marker's parent carries the layout size, so the width and height are changed there
        // while the marker itself is only scaled.
        LayoutElement* element = parent != nullptr ? parent->GetGameObject().GetComponent<LayoutElement>() : nullptr;
        if (t != index)
        {
            if (select != nullptr)
            {
                // Zero scale hides the marker and also records that the tab is not selected, which
                // the test below relies on.
                select->SetLocalScale(Vector3::Zero());
            }
            if (element != nullptr)
            {
                element->PreferredWidth = OtherWidth;
            }
            continue;
        }
        // A marker already at full scale means the tab is selected, so the animation is left out;
        // the content below is still refreshed.
        if (select != nullptr && !(select->LocalScale() == Vector3::One()))
        {
            _isAnim = true;
            c.mTransbg->SetLocalScale(Vector3::One());
            select->SetLocalScale(Vector3::One());
            // Starts from the current size so that the tab does not jump; a size of zero or less
            // means none is set, and the constant is used instead.
            const float fromW = element != nullptr && element->PreferredWidth > 0 ? element->PreferredWidth : OtherWidth;
            const float fromH = element != nullptr && element->PreferredHeight > 0 ? element->PreferredHeight : SelectedHeight;
            // The tween may outlast the element, so it holds a reference that is tested on each
            // step and not a bare pointer.
            ObjectRef<LayoutElement> ref(element);
            TweenHandle tween = TweenEngine::Current().Value(0.0f, 1.0f, SwitchSeconds,
                                                             [ref, fromW, fromH](float f)
                                                             {
                                                                 if (LayoutElement* e = ref.Get())
                                                                 {
                                                                     // Moves in a straight line from the start to the
                                                                     // selected size: f = 0 gives fromW, f = 0.5 the
                                                                     // middle of the two, and f = 1 exactly
                                                                     // SelectedWidth.
                                                                     e->PreferredWidth = fromW + (SelectedWidth - fromW) * f;
                                                                     e->PreferredHeight = fromH + (SelectedHeight - fromH) * f;
                                                                 }
                                                             });
            // Kept, not aimed at the root: the window's own kill ends it before the window goes,
            // and the kill clears the flag.
            tween->OnComplete([this] { _isAnim = false; }).OnKill([this] { _isAnim = false; });
            _switchTween = tween;
        }
    }
    if (!_isShowOffline)
    {
        CheckAutoPopOffline();
        _isShowOffline = true;
    }
    RefreshDoubleRewardsBox();
    // Runs at once and does not wait for the animation, so the content changes while the tab is
    // still growing.
    OnOpenTab(index);
}

// Shows one tab's content and hides the rest. It also serves as the refresh of the open tab, so it
// has to give the same result when called again with the same index.
void UIGameMarketMain::OnOpenTab(int index)
{
    UIGameMarketMainComps& c = Comps;
    // Set before any list is filled, because GetObject reads it to choose the prefab while
    // RefillCells runs.
    curIndex = index;
    c.mTmpTitle->SetText(Game::L10nHelper::GetLanguage(index == 0 ? AbilityTitleTextId : OtherTitleTextId));
    Show(c.mLVSRectAbility, index == 0);
    Game::DataMgrGameMarket* market = Market();
    if (index == 0)
    {
        notOwnedAbilityCfgs.clear();
        for (const Cfg::Market::CfgMarketAbility* row : Cfg::Market::TbMarketAbility::Instance()->DataList())
        {
            // Without a market record no ability counts as owned, so the whole table is listed.
            if (market == nullptr || !market->OwnedMarketAbility(row->Id))
            {
                notOwnedAbilityCfgs.push_back(row);
            }
        }
        // The rows and their count have to be in place before the refill, as the list asks
        // ProvideData for them by index.
        c.mLVSRectAbility->SetTotalCount(static_cast<int>(notOwnedAbilityCfgs.size()));
        // The first fill has no cells yet and has to create them; later ones only give the
        // existing cells new data.
        if (c.mLVSRectAbility->Cells().empty())
        {
            c.mLVSRectAbility->RefillCells();
        }
        else
        {
            c.mLVSRectAbility->RefreshCells();
        }
    }
    Show(c.mLVSRectTask, index == 1);
    Show(c.mTransQuestTips, index == 1);
    Show(c.mTransQuestProgress, index == 1);
    if (index == 1)
    {
        RefreshQuestView();
    }
    Show(c.mTransShop, index == 2);
    Show(c.mTransShopTitle, index == 2);
    // The last tab is an exit: the market scene is left first, then the window closes. The return
    // keeps shop code from running on a closing window.
    if (index == LeaveTab)
    {
        if (GameMarket::GameMarketMgr* mgr = GameMarket::GameMarketMgr::Instance())
        {
            mgr->Exit();
        }
        UniWindowHelper::CloseWindow(WindowName());
        return;
    }
    if (index == 2)
    {
        RefreshShopRefreshCost();
        RefreshShopEndTime();
        RefreshShopItems();
    }
}

// Rebuilds the quest rows from the whole table, claimed quests included, so the order has to be
// worked out again after each claim.
void UIGameMarketMain::RefreshQuestView()
{
    Game::DataMgrGameMarket* market = Market();
    notGotTaskCfgs.clear();
    const auto& quests = Cfg::Market::TbMarketQuest::Instance()->DataList();
    notGotTaskCfgs.assign(quests.begin(), quests.end());
    // Unclaimed quests come first, and each group runs by ascending id: with 1 and 3 claimed, the
    // ids 1, 2, 3, 4 become 2, 4, 1, 3. Comparing the flags before the ids keeps the ordering
    // strict, as std::sort requires.
    std::sort(notGotTaskCfgs.begin(), notGotTaskCfgs.end(),
              [market](const Cfg::Market::CfgMarketQuest* a, const Cfg::Market::CfgMarketQuest* b)
              {
                  const bool gotA = market != nullptr && market->HasGotMarketQuestRewards(a->Id);
                  const bool gotB = market != nullptr && market->HasGotMarketQuestRewards(b->Id);
                  return gotA != gotB ? !gotA : a->Id < b->Id;
              });
    LoopScrollRect& list = *Comps.mLVSRectTask;
    list.SetTotalCount(static_cast<int>(notGotTaskCfgs.size()));
    if (list.Cells().empty())
    {
        list.RefillCells();
    }
    else
    {
        list.RefreshCells();
    }
    // Without a market record the line reads as 0 of 0.
    const auto [claimed, total] = market != nullptr ? market->GetMarkAllQuestProgress() : std::pair<int, int>{0, 0};
    Comps.mTmpQuestProgress->SetText(Format::Composite(Game::L10nHelper::GetLanguage(QuestProgressTextId), {claimed, total}));
}

// The list asks for a cell before it has a place, so the open tab decides the prefab. Tabs without
// a list get null.
Transform* UIGameMarketMain::GetObject(int)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    if (assets == nullptr || (curIndex != 0 && curIndex != 1))
    {
        return nullptr;
    }
    GameObject* cell = assets->GetSceneObject(curIndex == 0 ? AbilityCellPath : QuestCellPath, CellPoolBound);
    if (cell == nullptr)
    {
        return nullptr;
    }
    // A pooled cell may carry the scale of its last use, so it is set back to one.
    cell->GetTransform().SetLocalScale(Vector3::One());
    return &cell->GetTransform();
}

// The list is found through the cell's parent, because a cell may come back after the tab has
// changed and curIndex would name the wrong pool.
void UIGameMarketMain::ReturnObject(Transform& cell)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    // The list the cell hangs under tells its pool, whichever tab shows.
    const bool ability = cell.IsChildOf(Comps.mLVSRectAbility->GetTransform());
    // The test above has to come before this move, since it depends on where the cell hangs.
    cell.SetParent(ability ? &Comps.mLVSRectAbility->GetTransform() : &Comps.mLVSRectTask->GetTransform(), false);
    if (assets != nullptr)
    {
        assets->ReturnSceneObject(ability ? AbilityCellPath : QuestCellPath, &cell.GetGameObject());
    }
}

// Connects a list cell with its row. As in ReturnObject, the parent tells the list; an index
// outside the current rows leaves the cell untouched.
void UIGameMarketMain::ProvideData(Transform& cell, int index)
{
    const bool ability = cell.IsChildOf(Comps.mLVSRectAbility->GetTransform());
    const std::size_t at = static_cast<std::size_t>(index);
    if (ability && index >= 0 && at < notOwnedAbilityCfgs.size())
    {
        // The holder lives only for this call. That is enough, because Init leaves its results in
        // the widgets and its listeners capture no pointer to the holder.
        MarketAbilityComps comps;
        const std::string error = BindHolder(comps, cell.GetGameObject(), "MarketAbilityComps");
        // Init writes through the bound pointers, so a failed binding must stop here.
        if (!error.empty())
        {
            Log::Error(error);
            return;
        }
        comps.Init(*notOwnedAbilityCfgs[at]);
        // Named by the row's id, so the object can be told apart in the scene.
        cell.GetGameObject().SetName(std::to_string(notOwnedAbilityCfgs[at]->Id));
    }
    else if (!ability && index >= 0 && at < notGotTaskCfgs.size())
    {
        MarketQuestComps comps;
        const std::string error = BindHolder(comps, cell.GetGameObject(), "MarketQuestComps");
        if (!error.empty())
        {
            Log::Error(error);
            return;
        }
        comps.Init(*notGotTaskCfgs[at]);
        cell.GetGameObject().SetName(std::to_string(notGotTaskCfgs[at]->Id));
    }
}

// ---------------------------------------------------------------------------------------------
// Counters and clocks.

void UIGameMarketMain::RefreshResBar()
{
    Comps.mTmpGoldNum->SetText(Game::BigIntegerFormatter::AAFormat(Owned(PropsType::MarketCoin)));
    Comps.mTmpPointNum->SetText(Owned(PropsType::MarketPoint).ToString());
    Comps.mTmpGemNum->SetText(Owned(PropsType::Gem).ToString());
}

// Can be called repeatedly: the old countdown on the label is killed before a new one starts, or
// both would write into the same text.
void UIGameMarketMain::RefreshMarketEndTime()
{
    const Game::DataMgrGameMarket* market = Market();
    const std::int64_t left = market != nullptr ? market->GetActivityMarketEndTimeStamp() - Now() : 0;
    // A time already past becomes 0, and one beyond the int range is cut to its maximum so the
    // cast cannot wrap to a negative number.
    const int s = static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
    Text* text = Comps.mTmpEndTime;
    // Written here because Countdown does not report its start value, and because at 0 no
    // countdown runs at all.
    text->SetText(Game::TimeHelper::Seconds2MaxUnit2(s));
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(text)));
    if (s > 0)
    {
        Countdown(s, text, [text](int v) { text->SetText(Game::TimeHelper::Seconds2MaxUnit2(v)); });
    }
}

// Tells a missing price list from a price through known; the 0 returned in that case is no price,
// so callers have to test known first.
int UIGameMarketMain::ShopRefreshCost(bool& known) const
{
    const Cfg::Market::CfgMarketBase* base = Base();
    const Game::AccountData* record = Core() != nullptr ? Core()->Data() : nullptr;
    known = base != nullptr && !base->RefreshShopCost.empty();
    if (!known)
    {
        Log::Warning("UIGameMarketMain: TbMarketBase has no RefreshShopCost; the gem refresh is refused");
        return 0;
    }
    const int count = record != nullptr && record->GameMarketData ? record->GameMarketData->RefreshShopCount : 0;
    const int last = static_cast<int>(base->RefreshShopCost.size()) - 1;
    // Each refresh moves one step along the list and the last price repeats: with costs 10, 20,
    // 30, a count of 0 pays 10 and a count of 5 pays 30. The list is known not to be empty here,
    // so last is at least 0.
    return base->RefreshShopCost[static_cast<std::size_t>(std::clamp(count, 0, last))];
}

void UIGameMarketMain::RefreshShopRefreshCost()
{
    bool known = false;
    const int cost = ShopRefreshCost(known);
    // A dash stands for an unknown price, since 0 would look like a free refresh.
    Comps.mTmpRefreshGem->SetText(known ? std::to_string(cost) : std::string("-"));
    Comps.mTmpRefreshGem->SetColor(known && Owned(PropsType::Gem) >= BigInteger(cost) ? Color::White() : Red);
}

// The write lambda copies the label pointer, so the countdown can go on using it after this method
// returns.
void UIGameMarketMain::RefreshShopEndTime()
{
    const int s = std::max(0, Game::TimeHelper::GetDayInterval());
    Text* text = Comps.mTmpShopRefreshTime;
    const auto write = [text](int v)
    {
        text->SetText(Format::Composite(Game::L10nHelper::GetLanguage(ShopRefreshTextId),
                                        {Game::TimeHelper::Seconds2MaxUnit2(v)}));
    };
    write(s);
    // The address of the field is the key, not the panel: killing by panel would also end the
    // double time countdown, which is aimed there.
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(&Comps.mTmpShopRefreshTime)));
    if (s > 0)
    {
        // Aimed at the root (the close hook's kill) and named by its label's slot for the next refresh.
        Countdown(s, Panel(), write)->SetId(TweenId(static_cast<const void*>(&Comps.mTmpShopRefreshTime)));
    }
}

// Goes over the cells, not the items: with six cells and four items, cells 0 to 3 are filled and
// the last two are hidden. Without a market record all of them are hidden.
void UIGameMarketMain::RefreshShopItems()
{
    const Game::AccountData* record = Core() != nullptr ? Core()->Data() : nullptr;
    const Game::GameMarketData* market = record != nullptr && record->GameMarketData ? &*record->GameMarketData : nullptr;
    const std::size_t count = market != nullptr ? market->ShopItems.size() : 0;
    for (std::size_t i = 0; i < Comps.mMarketProductCompsProductList.size(); ++i)
    {
        MarketProductComps& cell = Comps.mMarketProductCompsProductList[i];
        // The cell's object is reached through its canvas group, as the holder has no pointer to
        // the object itself.
        GameObject* node = cell.mGroupRarityBg != nullptr ? &cell.mGroupRarityBg->GetGameObject() : nullptr;
        bool shown = false;
        if (i < count)
        {
            const auto& item = market->ShopItems[i];
            // The four items follow the order of Offer: props id, amount, price, bought. The
            // result is false for an unknown prop, which hides the cell.
            shown = cell.Init(static_cast<int>(i), {item.Item1, item.Item2, item.Item3, item.Item4});
        }
        if (node != nullptr)
        {
            node->SetActive(shown);
        }
    }
}

void UIGameMarketMain::OnBtnRefreshClicked()
{
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    if (Game::DataMgrAd* ads = Ads())
    {
        // GetAd fills all of these, but only the configuration is needed to open the tip.
        int day = 0, total = 0, next = 0;
        ads->GetAd(Cfg::AdType::MarketShopRefresh, cfg, day, total, next);
    }
    if (cfg == nullptr)
    {
        Log::Error("UIGameMarketMain: no ad configuration of MarketShopRefresh");
        return;
    }
    // The cast makes the argument carry the interface type, since a plain this would arrive as a
    // UIGameMarketMain pointer.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg});
}

// Renews the shop for a watched ad. Unlike the gem path it takes no payment and does not call
// AddMarketRefreshCount.
void UIGameMarketMain::OnAdReward(Cfg::AdType adType)
{
    if (adType != Cfg::AdType::MarketShopRefresh)
    {
        return;
    }
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(Cfg::AdType::MarketShopRefresh, false);
    }
    if (Game::DataMgrGameMarket* market = Market())
    {
        market->TryRefreshMarketShopItems();
    }
    RefreshShopItems();
}

// Pays for a refresh with gems. The price list, the managers and the balance are all checked
// before the first change, so a refusal leaves everything as it was.
void UIGameMarketMain::OnBtnRefreshGemClicked()
{
    bool known = false;
    const int cost = ShopRefreshCost(known);
    Game::DataMgrGameMarket* market = Market();
    Game::DataMgrCore* core = Core();
    if (!known || market == nullptr || core == nullptr ||
        Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(PropsType::Gem, 0, BigInteger(cost)))
    {
        return;
    }
    // Uses the cost read before the count goes up; reading it again after AddMarketRefreshCount
    // could charge the next step's price.
    core->HandlePropsDelta(PropsType::Gem, BigInteger(-cost), 0, false, Game::PropsDeltaType::None);
    market->AddMarketRefreshCount();
    market->TryRefreshMarketShopItems();
    RefreshShopItems();
    // Comes last, so the label shows the price of the next refresh and the colour reflects the
    // gems just spent.
    RefreshShopRefreshCost();
}

// ---------------------------------------------------------------------------------------------
// Double time, the offline popup, the flying chest.

void UIGameMarketMain::RefreshDoubleRewardsBox()
{
    // Brings the whole box in line with the stored time and restarts its countdown. It is called
    // after every change of that time and on each tab press, so it must not depend on what the box
    // showed before.
    UIGameMarketMainComps& c = Comps;
    const Cfg::Market::CfgMarketBase* base = Base();
    const int cost = base != nullptr ? base->DoubleRewardsTimeCost : 0;
    c.mTmpGemCostTips->SetText(std::to_string(cost));
    c.mTmpGemCostTips->SetColor(Owned(PropsType::Gem) >= BigInteger(cost) ? Color::White() : Red);
    c.mTmpDoubleTips->SetText("+" + Game::TimeHelper::Seconds2MaxUnit(base != nullptr ? base->AdDoubleRewardsTime : 0));
    const Game::AccountData* record = Core() != nullptr ? Core()->Data() : nullptr;
    // No account or market record reads as no time left, which shows the box in its idle state.
    const int s = record != nullptr && record->GameMarketData ? record->GameMarketData->DoubleRewardsTime : 0;
    if (doubleRewardsTween)
    {
        // One countdown at a time: a second would write its own value over the first's.
        TweenHandle old = std::move(doubleRewardsTween);
        // The slot is emptied before the kill, so anything that runs because of it finds no
        // countdown here.
        doubleRewardsTween = nullptr;
        old->Kill();
    }
    if (s <= 0)
    {
        Show(c.mTransDoubleTime, false);
        Show(c.mTransGrayBtnDoubleReward, true);
        Show(c.mTransGoldResX2Flag, false);
        return;
    }
    Show(c.mTransGoldResX2Flag, true);
    Show(c.mTransGrayBtnDoubleReward, false);
    c.mRedPointCompsDoubleReward.Hide();
    Show(c.mTransDoubleTime, true);
    Text* text = c.mTmpDoubleTime;
    text->SetText(Game::TimeHelper::Seconds2ClockTime(s));
    // Each step stores the seconds left as well as showing them, so a restart goes on from the
    // current value and not from the full time.
    doubleRewardsTween = Countdown(s, Panel(),
                                   [text](int v)
                                   {
                                       text->SetText(Game::TimeHelper::Seconds2ClockTime(v));
                                       if (Game::DataMgrGameMarket* market = Market())
                                       {
                                           market->SetMarketDoubleRewardsTime(v);
                                       }
                                   });
    doubleRewardsTween->OnComplete(
        [this]
        {
            // Cleared first: the refresh would otherwise find the finished tween in the slot and
            // kill it from inside its own callback. With 0 stored by the last step, that refresh
            // then shows the idle state.
            doubleRewardsTween = nullptr;
            RefreshDoubleRewardsBox();
        });
}

// Buying is possible only while no double time runs; the handle is the test for that, so it must
// be null whenever the countdown has ended.
void UIGameMarketMain::OnBtnDoubleRewardClicked()
{
    if (doubleRewardsTween)
    {
        return;
    }
    const Cfg::Market::CfgMarketBase* base = Base();
    Game::DataMgrCore* core = Core();
    // A true result from the gem check stops the purchase before anything is taken.
    if (base == nullptr || core == nullptr ||
        Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(PropsType::Gem, 0, BigInteger(base->DoubleRewardsTimeCost)))
    {
        return;
    }
    core->HandlePropsDelta(PropsType::Gem, BigInteger(-base->DoubleRewardsTimeCost), 0, false,
                           Game::PropsDeltaType::Cost_MaketDoubleCoin);
    AddDoubleRewardsTime();
}

// Shared by the gem purchase and the ad reward, so both grant the same time.
void UIGameMarketMain::AddDoubleRewardsTime()
{
    const Cfg::Market::CfgMarketBase* base = Base();
    Game::DataMgrGameMarket* market = Market();
    const Game::AccountData* record = Core() != nullptr ? Core()->Data() : nullptr;
    if (base == nullptr || market == nullptr || record == nullptr || !record->GameMarketData)
    {
        return;
    }
    // Adds to what is left and does not replace it: 120 seconds remaining and a grant of 600 give
    // 720.
    const int next = record->GameMarketData->DoubleRewardsTime + base->AdDoubleRewardsTime;
    Log::Info(Format::Composite("newTime = {0}", {next}));
    // Stored before the refresh, because RefreshDoubleRewardsBox reads the time from the record
    // and takes no argument.
    market->SetMarketDoubleRewardsTime(next);
    RefreshDoubleRewardsBox();
}

void UIGameMarketMain::OnSdkAdRewarded(const std::string& pos)
{
    // The listener hears rewards of other ad positions too, and those must not grant double time.
    if (pos != ADPOS_REWARD_KEY)
    {
        return;
    }
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(Panel())));
    // The countdown is aimed at the panel, so the kill above has ended it and only the handle
    // remains to be cleared.
    doubleRewardsTween = nullptr;
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(Cfg::AdType::MarketDoublePrice, false);
    }
    Game::AdRewardEvent::SendEventMessage(Cfg::AdType::MarketDoublePrice);
    AddDoubleRewardsTime();
}

void UIGameMarketMain::OnBtnTimeRewardClicked() { UniWindowHelper::OpenWindowAsync<UIMarketOffline>(); }

// Opens the popup when the time away has reached the configured threshold; exactly the threshold
// is enough.
void UIGameMarketMain::CheckAutoPopOffline()
{
    Game::DataMgrGameMarket* market = Market();
    const Cfg::Market::CfgMarketBase* base = Base();
    if (market != nullptr && base != nullptr && market->GetMarketOfflineTime() >= base->OfflineShowTime)
    {
        UniWindowHelper::OpenWindowAsync<UIMarketOffline>();
    }
}

void UIGameMarketMain::RefFlyChest()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // Without an unlock manager the chest counts as locked.
    if (unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::GameMarketFlyChest))
    {
        if (Image* chest = Comps.mItemFlyChestCompsItemFlyChest.mImgChest)
        {
            chest->GetGameObject().SetActive(false);
        }
    }
}

// Starts one flight of the chest. The completion action is set before MoveMarket, so it is in
// place however soon the flight ends.
void UIGameMarketMain::FlyChestTrig(const Cfg::Output::CfgAdConfig& cfg)
{
    flyChestWaitTween = nullptr;
    Log::Info(FlyChestAppearLog);
    ItemFlyChestComps& chest = Comps.mItemFlyChestCompsItemFlyChest;
    if (chest.mImgChest == nullptr)
    {
        return;
    }
    chest.mImgChest->GetGameObject().SetActive(true);
    chest.InitMarketChestIcon();
    // Copied because the completion action runs later, when the cfg reference may no longer be
    // good to use.
    const int id = cfg.Id;
    const int wait = cfg.AdTime;
    chest.SetCompleteAction(
        [this, id, wait]
        {
            Log::Info(FlyChestMissedLog);
            if (Game::DataMgrCore* core = Core())
            {
                // No test is needed, as Core() returns a manager only when its account data
                // exists.
                Game::AccountData& record = *core->Data();
                if (!record.AdData)
                {
                    record.AdData.emplace();
                }
                // Both containers are created on first use, so the write below always has a place.
                // The entry is the current time plus AdTime: a chest missed at 1000 with an AdTime
                // of 60 stores 1060 under the ad's id.
                if (!record.AdData->SeeTimes)
                {
                    record.AdData->SeeTimes.emplace();
                }
                (*record.AdData->SeeTimes)[id] = static_cast<int>(Now() + wait);
                core->SaveData(false);
            }
            RefFlyChest();
        });
    chest.MoveMarket();
    // Has to follow the activation above, since the count is not written while the chest is
    // inactive.
    RefreshFlyChestCount();
}

// Static, so a shop cell can call it without holding the window. Gear, skills and pets open their
// own info window, and other goods get a small tip at the icon.
void UIGameMarketMain::OpenProductInfo(const Cfg::Global::CfgProps& props, const Image* icon)
{
    switch (props.Type)
    {
        case PropsType::Weapon:
            // Index is the key in the table of that type. If the row is missing nothing opens, and
            // the return keeps the case from falling through to the next one.
            if (const auto* row = Cfg::Gear::TbWeapon::Instance()->GetOrDefault(props.Index))
            {
                UniWindowHelper::OpenWindowAsync("Ostrand.UI.UIEquipmentInfo", {row, true});
            }
            return;
        case PropsType::Armor:
            if (const auto* row = Cfg::Gear::TbArmor::Instance()->GetOrDefault(props.Index))
            {
                UniWindowHelper::OpenWindowAsync("Ostrand.UI.UIEquipmentInfo", {row, true});
            }
            return;
        case PropsType::Skill:
            if (const auto* row = Cfg::Battle::TbSkill::Instance()->GetOrDefault(props.Index))
            {
                UniWindowHelper::OpenWindowAsync("Ostrand.UI.UISkillInfo", {row, true});
            }
            return;
        case PropsType::Pet:
            if (const auto* row = Cfg::Pet::TbPet::Instance()->GetOrDefault(props.Index))
            {
                UniWindowHelper::OpenWindowAsync("Ostrand.UI.UIPetInfo", {row, true});
            }
            return;
        default:
            break;
    }
    // The window is looked up only to place the tip; without it, or without an icon, the tip opens
    // at the panel's origin.
    UIGameMarketMain* hud = UniWindowHelper::GetWindow<UIGameMarketMain>();
    Vector2 local{0, 0};
    if (hud != nullptr && hud->Panel() != nullptr && icon != nullptr)
    {
        // The icon's world position is turned into the panel's own space, so the result fits the
        // panel's scale and place.
        local = hud->Panel()->GetTransform().InverseTransformPoint(icon->GetTransform().Position()).XY();
    }
    // The address of props is handed over, so it must stay valid while the tip is open; the shop
    // cell passes a row of TbProps.
    UniWindowHelper::OpenWindowAsync("Ostrand.UI.UIBoxResTip", {local, &props});
}

}  // namespace Ostrand::UI
