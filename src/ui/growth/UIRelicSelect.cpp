/*
 * Runs the window that shows one relic in detail above the cells of its class. OnOpen stores the
 * class row, then RefreshShowingRelic settles selectIndex, selectId and selectCfg, which the list
 * refreshes and button handlers read afterwards. The arrows announce a new choice with
 * RelicListSwitchEvent, while enhance and equip hand the relic to DataMgrRelic; the redraw is done
 * by event listeners, added in OnOpen and dropped in OnClose. A locked relic offers an ad, a
 * purchase or the shop's gift page, and the ad route ends in OnAdReward.
 */
#include "ui/growth/UIRelicSelect.h"

#include <algorithm>
#include <string>

#include "config/enums/RarityTypeExt.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "config/relic/CfgRelicEnhance.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrRelic.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Relic::CfgRelic;
using Game::BigIntegerFormatter;
using Game::L10nHelper;
using MergeEquipmentView::SetShown;

namespace
{

constexpr int LevelTextId = 10001;
constexpr int OwnedEffectTextId = 810002;
constexpr int FrontLockedTextId = 423008;
// The package route opens the shop tab on its gift page.
constexpr int ShopTabIndex = 0;
constexpr int ShopPackagePage = 11;

// Casting a null instance yields null, so one null test covers both a missing core and a core
// without relic data.
Game::DataMgrRelic* Relics() { return dynamic_cast<Game::DataMgrRelic*>(Game::DataMgrCore::Instance()); }

BigInteger RelicCoins()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->GetPropsNum(Cfg::PropsType::RelicCoin, 0) : BigInteger();
}

const CfgRelic* RelicRow(int id)
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// With no unlock manager the lock counts as open, so the relic shows no unlock button.
bool LockOpen(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckItemIsUnlocked(lock);
}

// Tells whether the relic named by FrontId has its own lock open; 0 means there is none to wait
// for. If relic 12 names 11, the answer is LockOpen for 11: neither ownership of 11 nor its own
// FrontId is looked at. A FrontId without a row gives false.
bool FrontOpen(const CfgRelic& relic)
{
    if (relic.LockCfg.FrontId == 0)
    {
        return true;
    }
    const CfgRelic* front = RelicRow(relic.LockCfg.FrontId);
    return front != nullptr && LockOpen(front->LockCfg);
}

// Reads the first lock parameter as a shop item id. OnBtnAdClicked reads the same slot as an ad
// id, so the caller must know the lock type.
const Cfg::Purchase::CfgShopItem* ShopRow(const CfgRelic& relic)
{
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    return table != nullptr && !relic.LockCfg.LockParams.empty() ? table->GetOrDefault(relic.LockCfg.LockParams[0])
                                                                 : nullptr;
}

}  // namespace

void UIRelicSelect::OnCreate()
{
    Arrange();
    UIRelicSelectComps& c = Comps;
    c.mBtnRight->OnClick().AddListener([this] { OnBtnRightClicked(); });
    c.mBtnLeft->OnClick().AddListener([this] { OnBtnLeftClicked(); });
    c.mBtnEnhance->OnClick().AddListener([this] { OnBtnEnhanceClicked(); });
    // A hold runs the same handler as a tap, so each repeat is one full enhance request.
    c.mBtnEnhance->onPress.AddListener([this] { OnBtnEnhanceClicked(); });
    c.mBtnEquip->OnClick().AddListener([this] { OnBtnEquipClicked(); });
    c.mBtnAd->OnClick().AddListener([this] { OnBtnAdClicked(); });
    c.mBtnPay->OnClick().AddListener([this] { OnBtnPayClicked(); });
    c.mBtnPackage->OnClick().AddListener([this] { OnBtnPackageClicked(); });
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A layout built from the holder is flat: costs and grey masks go onto their buttons, labels let
// taps through, and the enhance button repeats while held. A layout file brings all of it.
void UIRelicSelect::Arrange()
{
    UIRelicSelectComps& c = Comps;
    // The cells are arranged before the early return below, so this happens for both kinds of
    // layout.
    for (RelicGridComps& cell : c.mRelicGridCompsRelicList)
    {
        cell.Arrange();
    }
    if (!BuiltLayout::IsFlat(*c.mBtnEnhance, *c.mTransPanel))
    {
        return;
    }
    UIButtonSuper& enhance = *c.mBtnEnhance;
    enhance.m_CanLongPress = true;
    enhance.m_LongPressDurationTime = 0.5f;
    enhance.m_LongPressIntervalTime = 0.2f;
    BuiltLayout::Nest(*c.mTmpEnhanceCost, *c.mBtnEnhance, {0, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*c.mTransEnhanceGray, *c.mBtnEnhance);
    BuiltLayout::Stretch(*c.mTransGrayAd, *c.mBtnAd);
    BuiltLayout::Nest(*c.mTmpPayCost, *c.mBtnPay, {0, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*c.mTransGrayPay, *c.mBtnPay);
    BuiltLayout::Stretch(*c.mTransGrayPackage, *c.mBtnPackage);
    c.mTmpEnhanceCost->SetRaycastTarget(false);
    c.mTmpPayCost->SetRaycastTarget(false);
}

void UIRelicSelect::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransPanel->GetTransform());
    // Clearing first keeps one listener per event even if the window opens twice without a close
    // between.
    listenerGroup.RemoveAll();
    listenerGroup.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::RelicListSwitchEvent>([this](Game::RelicListSwitchEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::RelicEnhancedEvent>([this](Game::RelicEnhancedEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::ChangeUsingRelicEvent>([this](Game::ChangeUsingRelicEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::RelicUnlockedEvent>([this](Game::RelicUnlockedEvent& m) { OnHandleMessage(m); });
    RefreshRelicCoin();
    // GetIf gives a pointer to the stored pointer, so a missing entry and a stored null both leave
    // selectClass null.
    const Cfg::Relic::CfgRelicClass* const* row = UserDatas().GetIf<const Cfg::Relic::CfgRelicClass*>(0);
    selectClass = row != nullptr ? *row : nullptr;
    if (selectClass == nullptr)
    {
        Log::Error("UIRelicSelect: opened without a relic class row");
    }
    // The detail goes first because it sets selectId, which RefreshClassList passes to each cell.
    RefreshShowingRelic(UserDatas().Get<int>(1, 0));
    RefreshClassList();
}

void UIRelicSelect::OnClose()
{
    listenerGroup.RemoveAll();
    for (RelicGridComps& cell : Comps.mRelicGridCompsRelicList)
    {
        cell.RemoveRedDotView();
    }
}

int UIRelicSelect::UsingId() const
{
    const Game::DataMgrRelic* relics = Relics();
    return relics != nullptr && selectClass != nullptr ? relics->GetUsingRelicId(static_cast<int>(selectClass->Class))
                                                       : 0;
}

// Settles the selection from an id, then redraws the detail. With Ids 11, 12, 13 an id of 13 gives
// index 2, while 99 is not found and falls back to index 0, relic 11; an empty list gives id 0.
// Ids must hold no duplicates: the search stops at the first match, so a later copy would throw
// the arrows back to the earlier place.
void UIRelicSelect::RefreshShowingRelic(int id)
{
    UIRelicSelectComps& c = Comps;
    const Game::DataMgrRelic* relics = Relics();
    const std::vector<std::int32_t>* ids = selectClass != nullptr ? &selectClass->Ids : nullptr;
    const auto at = ids != nullptr ? std::find(ids->begin(), ids->end(), id) : std::vector<std::int32_t>::const_iterator{};
    selectIndex = ids != nullptr && at != ids->end() ? static_cast<int>(at - ids->begin()) : 0;
    selectId = ids != nullptr && !ids->empty() ? (*ids)[static_cast<size_t>(selectIndex)] : 0;
    // Stored before the check below, so a missing row leaves selectCfg null and the enhance,
    // equip, ad and pay handlers do nothing.
    selectCfg = RelicRow(selectId);
    const CfgRelic* cfg = selectCfg;
    const bool known = cfg != nullptr && relics != nullptr;
    if (!known)
    {
        // A missing class has already been logged by OnOpen.
        if (selectClass != nullptr)
        {
            Log::Error(Format::Composite("UIRelicSelect: no relic {0} in TbRelic", selectId));
        }
        for (Component* part : std::initializer_list<Component*>{c.mBtnEnhance, c.mBtnEquip, c.mTransEquiped,
                                                                 c.mTransNotOwned, c.mBtnAd, c.mBtnPay, c.mBtnPackage,
                                                                 c.mImgCurIcon})
        {
            SetShown(part, false);
        }
        c.mTmpCurName->SetText("");
        c.mTmpCurLevel->SetText("");
        c.mTmpDesc->SetText("");
        c.mTmpOwnedEff->SetText("");
        return;
    }
    const int level = relics->GetRelicLevel(selectId);
    const int maxLevel = selectClass->MaxLevel;
    c.mTmpCurName->SetText(L10nHelper::GetLanguage(cfg->Name));
    SetShown(c.mImgCurIcon, true);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgCurIcon, cfg->IconPath, false);
    c.mTmpCurLevel->SetText(Format::Composite("{0} {1}", {L10nHelper::GetLanguage(LevelTextId), level}));
    c.mTmpDesc->SetText(relics->GetRelicDesc(*cfg).value_or(std::string()));
    const std::string percent = BigIntegerFormatter::AAFormatPercent(relics->GetRelicStats(selectId)) + "%";
    c.mTmpOwnedEff->SetText(Format::Composite(L10nHelper::GetLanguage(OwnedEffectTextId), {percent, percent}));

    const bool can = relics->CanRelicDoEnhance(selectId);
    // The price row is keyed by the level to be reached: a relic at level 3 reads the row for
    // level 4. At the top level the label is left alone, as the enhance button is hidden below.
    if (level < maxLevel)
    {
        auto* enhance = Cfg::Relic::TbRelicEnhance::Instance();
        const auto* price = enhance != nullptr ? enhance->GetOrDefault(cfg->Class, level + 1) : nullptr;
        c.mTmpEnhanceCost->SetText(price != nullptr ? BigIntegerFormatter::AAFormat(price->Cost) : std::string());
        c.mTmpEnhanceCost->SetColor(can ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    }
    const bool owned = relics->IsRelicOwned(selectId);
    const bool open = LockOpen(cfg->LockCfg);
    const bool front = FrontOpen(*cfg);
    const Cfg::LockType lock = cfg->LockCfg.LockType;
    // An open lock and ownership are separate facts, and the not-owned mark is for a relic that
    // has the first without the second. While the lock is closed, its type picks at most one of
    // the three route buttons.
    SetShown(c.mTransNotOwned, open && !owned);
    SetShown(c.mBtnAd, !open && lock == Cfg::LockType::Ad);
    SetShown(c.mBtnPay, !open && lock == Cfg::LockType::Pay);
    if (lock == Cfg::LockType::Pay)
    {
        const Cfg::Purchase::CfgShopItem* item = ShopRow(*cfg);
        c.mTmpPayCost->SetText(item != nullptr ? item->GetSdkPrice() : std::string());
    }
    SetShown(c.mBtnPackage, !open && lock == Cfg::LockType::Package);
    // A closed front greys the routes without hiding them, so a tap on the ad button can still
    // answer with a tip.
    SetShown(c.mTransGrayAd, !front);
    SetShown(c.mTransGrayPay, !front);
    SetShown(c.mTransGrayPackage, !front);
    // Hidden at the top level, which also ends a hold's repeats.
    SetShown(c.mBtnEnhance, level < maxLevel && owned);
    SetShown(c.mTransEnhanceGray, !can);
    SetShown(c.mBtnEquip, owned);
    SetShown(c.mTransEquiped, UsingId() == selectId);
}

// A class of fewer than four relics hides its spare cells, so each relic keeps its place.
void UIRelicSelect::RefreshClassList()
{
    UIRelicSelectComps& c = Comps;
    c.mTmpTypeName->SetText(selectClass != nullptr ? L10nHelper::GetLanguage(selectClass->Name) : std::string());
    const size_t count = selectClass != nullptr ? selectClass->Ids.size() : 0;
    const int usingId = UsingId();
    // Cell k stands for Ids[k] here and in the two methods below, so all three must keep the same
    // order. With three relics, cells 0 to 2 are filled, and cell 3 is hidden and loses its red
    // dot.
    for (size_t k = 0; k < c.mRelicGridCompsRelicList.size(); ++k)
    {
        RelicGridComps& cell = c.mRelicGridCompsRelicList[k];
        MergeEquipmentView::SetRowShown(*cell.mBtnBg, k < count);
        if (k < count)
        {
            cell.InitList(selectClass->Ids[k], usingId, selectId);
        }
        else
        {
            cell.RemoveRedDotView();
        }
    }
}

// Moves the selection mark without filling the cells again. It reads selectId, so
// RefreshShowingRelic must have run before it.
void UIRelicSelect::RefreshRelicListSelecting()
{
    const size_t count = selectClass != nullptr ? selectClass->Ids.size() : 0;
    std::vector<RelicGridComps>& cells = Comps.mRelicGridCompsRelicList;
    for (size_t k = 0; k < count && k < cells.size(); ++k)
    {
        cells[k].SwitchSelecting(selectClass->Ids[k] == selectId);
    }
}

// Changes just the equipped marks; the double bound allows for a class with fewer or more relics
// than cells.
void UIRelicSelect::RefreshRelicListEquipedTips()
{
    const size_t count = selectClass != nullptr ? selectClass->Ids.size() : 0;
    const int usingId = UsingId();
    std::vector<RelicGridComps>& cells = Comps.mRelicGridCompsRelicList;
    for (size_t k = 0; k < count && k < cells.size(); ++k)
    {
        cells[k].SwitchEquipedTips(selectClass->Ids[k] == usingId);
    }
}

void UIRelicSelect::RefreshRelicCoin() { Comps.mTmpPropsNum->SetText(BigIntegerFormatter::AAFormat(RelicCoins())); }

void UIRelicSelect::OnHandleMessage(const Game::PropsNumUpdateEvent& message)
{
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::RelicCoin)
    {
        RefreshRelicCoin();
        RefreshClassList();
    }
}

// Takes the id from the message, not from selectId, so the choice may come from another sender
// than the arrows.
void UIRelicSelect::OnHandleMessage(const Game::RelicListSwitchEvent& message)
{
    RefreshShowingRelic(message.Id);
    RefreshRelicListSelecting();
}

void UIRelicSelect::OnHandleMessage(const Game::RelicEnhancedEvent&) { RefreshShowingRelic(selectId); }

void UIRelicSelect::OnHandleMessage(const Game::ChangeUsingRelicEvent&)
{
    RefreshShowingRelic(selectId);
    RefreshRelicListEquipedTips();
}

// The cells are filled again in full, after the detail so that selectId is current.
void UIRelicSelect::OnHandleMessage(const Game::RelicUnlockedEvent&)
{
    RefreshShowingRelic(selectId);
    RefreshClassList();
}

// Steps forward and wraps: at index 3 of 4, 3 + 1 reaches the count and the index becomes 0. The
// listener for the event does the redraw and works the index out again from the id.
void UIRelicSelect::OnBtnRightClicked()
{
    const int count = selectClass != nullptr ? static_cast<int>(selectClass->Ids.size()) : 0;
    if (count == 0)
    {
        return;
    }
    selectIndex = selectIndex + 1 >= count ? 0 : selectIndex + 1;
    selectId = selectClass->Ids[static_cast<size_t>(selectIndex)];
    Game::RelicListSwitchEvent::SendEventMessage(selectId);
}

// Steps back and wraps: at index 0 of 4, 0 - 1 is below zero and the index becomes 3. An empty
// class must return early, or count - 1 would be used as index -1.
void UIRelicSelect::OnBtnLeftClicked()
{
    const int count = selectClass != nullptr ? static_cast<int>(selectClass->Ids.size()) : 0;
    if (count == 0)
    {
        return;
    }
    selectIndex = selectIndex - 1 < 0 ? count - 1 : selectIndex - 1;
    selectId = selectClass->Ids[static_cast<size_t>(selectIndex)];
    Game::RelicListSwitchEvent::SendEventMessage(selectId);
}

// Nothing is redrawn here; that is left to the RelicEnhancedEvent listener.
void UIRelicSelect::OnBtnEnhanceClicked()
{
    if (Game::DataMgrRelic* relics = Relics(); relics != nullptr && selectCfg != nullptr)
    {
        relics->EnhanceRelic(selectId);
    }
}

void UIRelicSelect::OnBtnEquipClicked()
{
    if (Game::DataMgrRelic* relics = Relics(); relics != nullptr && selectCfg != nullptr)
    {
        relics->SetUsingRelicId(selectId);
    }
}

// Offers the ad once the front relic's lock is open, and shows a tip otherwise. GetAd fills row
// and three counters, of which row alone is used. The ad tip receives this window as its
// IAdAction, a pointer that passes no ownership.
void UIRelicSelect::OnBtnAdClicked()
{
    if (selectCfg == nullptr)
    {
        return;
    }
    if (!FrontOpen(*selectCfg))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(FrontLockedTextId);
        return;
    }
    Game::DataMgrAd* ads = dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance());
    const Cfg::Output::CfgAdConfig* row = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // The order matters: the list must be known to have an entry before it is read, and row is
    // tested after GetAd has filled it.
    if (ads == nullptr || selectCfg->LockCfg.LockParams.empty() ||
        !ads->GetAd(selectCfg->LockCfg.LockParams[0], row, dayCnt, totalCnt, nextTime) || row == nullptr)
    {
        Log::Error(Format::Composite("UIRelicSelect: relic {0} names no ad row", selectId));
        return;
    }
    // A row without a prompt text leaves the prompt its own default.
    if (row->AdText == 0)
    {
        UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), row});
        return;
    }
    const std::string prompt = Format::Composite(
        L10nHelper::GetLanguage(row->AdText),
        {Cfg::RarityTypeExt::GetLanguage(selectCfg->Rarity), L10nHelper::GetLanguage(selectCfg->Name)});
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), row, prompt});
}

// Grants the relic selected when the reward arrives, so the selection must still be the one the ad
// was offered for. The ad count is raised if ad data and an ad id exist; the grant does not depend
// on it.
void UIRelicSelect::OnAdReward(Cfg::AdType)
{
    Game::DataMgrRelic* relics = Relics();
    Game::DataMgrAd* ads = dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance());
    if (relics == nullptr || selectCfg == nullptr)
    {
        return;
    }
    if (ads != nullptr && !selectCfg->LockCfg.LockParams.empty())
    {
        ads->AddAdCount(selectCfg->LockCfg.LockParams[0], false);
    }
    relics->ObtainNewRelic(selectId);
}

void UIRelicSelect::OnBtnPayClicked()
{
    if (const Cfg::Purchase::CfgShopItem* item = selectCfg != nullptr ? ShopRow(*selectCfg) : nullptr)
    {
        ShopItemExt::HandlerShopItem(*item);
    }
}

// Closes at once, without the closing animation, and then asks for the shop tab; the empty
// std::any carries no extra data.
void UIRelicSelect::OnBtnPackageClicked()
{
    UniWindowHelper::CloseWindow<UIRelicSelect>();
    Game::OpenMainTabUIEvent::SendEventMessage(ShopTabIndex, ShopPackagePage, std::any{});
}

// The close waits for the animation's callback, so the panel can play out. The callback names the
// window by type and captures nothing, so it holds no pointer to this object.
void UIRelicSelect::OnBtnCloseClicked()
{
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransPanel->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIRelicSelect>(); });
}

}  // namespace Ostrand::UI
