/*
 * Fills the relics page from the player's relic data and keeps it current through events while it
 * is open. OnCreate wires the buttons once; OnOpen subscribes, attaches the red dot and runs the
 * refresh methods, and OnClose undoes the subscriptions and red dots. Each refresh method reads
 * the data manager afresh and writes one part of the page, so the handlers just pick the parts
 * their event touches. A relic class's enum value doubles as its cell index throughout.
 */
#include "ui/growth/UIRelic.h"

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "config/relic/CfgRelic.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "progression/DataMgrRelic.h"
#include "ui/growth/UIRelicCollect.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::BigIntegerFormatter;
using Game::L10nHelper;

namespace
{

constexpr int CollectedTextId = 810001;
constexpr int OwnedEffectTextId = 810002;

// Gives null when there is no manager yet or when it is not a DataMgrRelic; the callers here test
// for that and show zeros, hide the draw button or do nothing.
Game::DataMgrRelic* Relics() { return dynamic_cast<Game::DataMgrRelic*>(Game::DataMgrCore::Instance()); }

BigInteger RelicCoins()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->GetPropsNum(Cfg::PropsType::RelicCoin, 0) : BigInteger();
}

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void UIRelic::OnCreate()
{
    Arrange();
    Comps.mBtnCollection->OnClick().AddListener([this] { OnBtnCollectionClicked(); });
    Comps.mBtnSearch->OnClick().AddListener([this] { OnBtnSearchClicked(); });
}

// A layout built from the holder is flat: the draw's cost and grey mask go onto the draw button,
// labels let taps through, and the entry tween is a short pop of the page.
void UIRelic::Arrange()
{
    UIRelicComps& c = Comps;
    // The cells are arranged in either kind of layout, so this loop has to stay ahead of the early
    // return below.
    for (RelicGridComps& cell : c.mRelicGridCompsRelicList)
    {
        cell.Arrange();
    }
    if (!BuiltLayout::IsFlat(*c.mBtnSearch, *c.mDAnimPanel))
    {
        return;
    }
    BuiltLayout::Nest(*c.mTmpSearchCost, *c.mBtnSearch, {0, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*c.mTransSearchGray, *c.mBtnSearch);
    c.mTmpSearchCost->SetRaycastTarget(false);
    TweenAnimation& anim = *c.mDAnimPanel;
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.95f, 0.95f, 1};
    // With From set, To is the scale the pop starts at: the panel grows from 0.95 to its own size.
    anim.From = true;
    anim.Duration = 0.2;
    anim.AnimationEase = Ease::OutBack;
}

void UIRelic::OnOpen()
{
    // Subscriptions are dropped before they are added, so opening again without a close does not
    // make a handler run twice for one event.
    listenerGroup.RemoveAll();
    listenerGroup.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::RelicUnlockedEvent>([this](Game::RelicUnlockedEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::ChangeUsingRelicEvent>([this](Game::ChangeUsingRelicEvent& m) { OnHandleMessage(m); });
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::RelicDraw, Comps.mRedPointCompsDrawRelic.mGameObject);
    }
    if (UserDatas().Get<bool>(0, false))
    {
        TweenAnimation& anim = *Comps.mDAnimPanel;
        // The scale is put back to 1 before the restart, so a pop cut short earlier does not leave
        // the panel at an in-between size.
        anim.GetTransform().SetLocalScale({1, 1, 1});
        anim.Restart();
    }
    RefreshRelicNumProgress();
    RefreshDrawRelicCost();
    RefreshRelicCoin();
    RefreshRelicOwnedEffectStats();
    RefreshRelicGrids();
}

void UIRelic::OnClose()
{
    listenerGroup.RemoveAll();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        // Pairs with AddRedDotNodeView in OnOpen, so the red dot manager does not keep a view of a
        // closed page.
        redDots->RemoveRedDotView(Game::RedDotMgr::RelicDraw);
    }
    for (RelicGridComps& cell : Comps.mRelicGridCompsRelicList)
    {
        cell.RemoveRedDotView();
    }
}

void UIRelic::RefreshRelicNumProgress()
{
    // The counts are taken with true here and with false in RefreshDrawRelicCost; within one
    // comparison both calls need the same argument, or owned and total would not match.
    const Game::DataMgrRelic* relics = Relics();
    Comps.mTmpNumProgress->SetText(Format::Composite(
        "{0}{1}/{2}", {L10nHelper::GetLanguage(CollectedTextId), relics ? relics->GetOwnedRelicCount(true) : 0,
                       relics ? relics->GetTotalRelicCount(true) : 0}));
}

// The colour follows the coins of this moment; coins that change later leave it until the next
// relic is obtained or the page reopens.
void UIRelic::RefreshDrawRelicCost()
{
    UIRelicComps& c = Comps;
    const Game::DataMgrRelic* relics = Relics();
    const bool drawable = relics != nullptr && relics->GetOwnedRelicCount(false) < relics->GetTotalRelicCount(false);
    // Once the owned count reaches the total there is no next relic to price, so the button is
    // hidden and GetNextRelicCost is not called.
    SetShown(c.mBtnSearch, drawable);
    if (!drawable)
    {
        return;
    }
    const BigInteger cost = relics->GetNextRelicCost();
    // Having exactly the cost is enough: at a cost of 50, 50 coins give white text and no mask,
    // and 49 give red text with the grey mask.
    const bool affordable = cost <= RelicCoins();
    c.mTmpSearchCost->SetText(BigIntegerFormatter::AAFormat(cost));
    c.mTmpSearchCost->SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    SetShown(c.mTransSearchGray, !affordable);
}

void UIRelic::RefreshRelicCoin() { Comps.mTmpNumProps->SetText(BigIntegerFormatter::AAFormat(RelicCoins())); }

void UIRelic::RefreshRelicOwnedEffectStats()
{
    const Game::DataMgrRelic* relics = Relics();
    // The percent sign is added here, and the same text is passed twice to fill both {0} and {1}
    // in the localized sentence.
    const std::string percent =
        BigIntegerFormatter::AAFormatPercent(relics != nullptr ? relics->RelicStats : BigInteger()) + "%";
    Comps.mTmpOwnedEffect->SetText(Format::Composite(L10nHelper::GetLanguage(OwnedEffectTextId), {percent, percent}));
}

void UIRelic::RefreshRelicGrids()
{
    for (Cfg::RelicClass relicClass : Cfg::EnumValues<Cfg::RelicClass>)
    {
        RefreshRelicGrid(static_cast<int>(relicClass));
    }
}

void UIRelic::RefreshRelicGrid(int index)
{
    std::vector<RelicGridComps>& cells = Comps.mRelicGridCompsRelicList;
    const Game::DataMgrRelic* relics = Relics();
    // The index may come from the enum loop, a table row or an event, so it is checked against the
    // cells that exist before it is used or cast to a class.
    if (relics == nullptr || index < 0 || index >= static_cast<int>(cells.size()))
    {
        return;
    }
    const auto relicClass = static_cast<Cfg::RelicClass>(index);
    RelicGridComps& cell = cells[static_cast<size_t>(index)];
    if (relics->CheckRelicClassIsLocked(relicClass))
    {
        cell.InitLock(relicClass);
    }
    else
    {
        cell.InitGrid(relicClass, relics->GetUsingRelicId(index));
    }
}

void UIRelic::OnHandleMessage(const Game::PropsNumUpdateEvent& message)
{
    // Other props are ignored; for the coins both the total and the cells are redrawn.
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::RelicCoin)
    {
        RefreshRelicCoin();
        RefreshRelicGrids();
    }
}

void UIRelic::OnHandleMessage(const Game::RelicUnlockedEvent& message)
{
    RefreshRelicNumProgress();
    RefreshDrawRelicCost();
    auto* table = Cfg::Relic::TbRelic::Instance();
    // The event carries only the relic's id, so its class, and with it the cell to redraw, comes
    // from the table. An id the table lacks leaves the cells as they are.
    if (const Cfg::Relic::CfgRelic* row = table != nullptr ? table->GetOrDefault(message.Id) : nullptr)
    {
        RefreshRelicGrid(static_cast<int>(row->Class));
    }
}

void UIRelic::OnHandleMessage(const Game::ChangeUsingRelicEvent& message) { RefreshRelicGrid(message.Index); }

// Too few coins: the draw tips and changes nothing; the new-relic popup opens only for a relic won.
void UIRelic::OnBtnSearchClicked()
{
    // Nothing is refreshed here: the page catches up through the events it subscribed to in
    // OnOpen.
    if (Game::DataMgrRelic* relics = Relics())
    {
        relics->DrawNewRelic();
    }
}

void UIRelic::OnBtnCollectionClicked() { UniWindowHelper::OpenWindowAsync<UIRelicCollect>(); }

}  // namespace Ostrand::UI
