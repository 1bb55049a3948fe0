#include "app/moves/RelicMoves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/MoveHelpers.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/BigInteger.h"
#include "platform/Color.h"
#include "ui/growth/UINewRelic.h"
#include "ui/growth/UIRelic.h"
#include "ui/growth/UIRelicSelect.h"

namespace Ostrand::App::Relics
{

using namespace Platform;

namespace
{

// How long the enhance button is held: past its long-press delay, a few repeats.
constexpr double EnhanceHoldSeconds = 2.0;

BigInteger ShownNumber(const Text* label)
{
    return label != nullptr ? Game::BigIntegerFormatter::ParseAAFormat2BInt(label->GetText()) : BigInteger();
}

bool WhiteText(const Text* label) { return Shows(label) && label->GetColor() == Color::White(); }

// The coins and cost the panel showed at the last draw tapped: the same pair again, which a tip
// answered, is not tapped again until one of them changes.
struct DrawSeen
{
    ObjectRef<GameObject> Panel;
    std::string Coins;
    std::string Cost;
};
DrawSeen LastDraw;

// The class opened last and the coins shown then: a class the detail had nothing to do in is not
// opened again until the coins change.
struct ClassSeen
{
    ObjectRef<GameObject> Panel;
    int Index = -1;
    std::string Coins;
};
ClassSeen LastClass;

// The relics picked in the class detail since it was last closed: each is picked once, so two
// badges the detail cannot act on are not tapped in turn for ever.
struct PickedSeen
{
    ObjectRef<GameObject> Panel;
    std::vector<int> Ids;
};
PickedSeen Picked;

}  // namespace

// The draw button, while the coins the page shows cover the cost it shows (the cost's colour is
// set when the page opens or a relic comes, so it may lag the coins).
bool FindDraw(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* page = dynamic_cast<const UI::UIRelic*>(window);
    if (page == nullptr || !page->Visible() || !Shows(page->Comps.mBtnSearch))
    {
        return false;
    }
    const UI::UIRelicComps& c = page->Comps;
    const BigInteger cost = ShownNumber(c.mTmpSearchCost);
    if (cost.Sign() <= 0 || ShownNumber(c.mTmpNumProps) < cost)
    {
        return false;
    }
    const std::string coins = c.mTmpNumProps->GetText();
    const std::string costText = c.mTmpSearchCost->GetText();
    if (LastDraw.Panel.Get() == page->Panel() && LastDraw.Coins == coins && LastDraw.Cost == costText)
    {
        return false;
    }
    target.Node = &c.mBtnSearch->GetGameObject();
    target.OnTapped = [panel = page->Panel(), coins, costText]
    { LastDraw = DrawSeen{ObjectRef<GameObject>(panel), coins, costText}; };
    return true;
}

bool FindCloseNewRelic(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UINewRelic*>(window);
    if (popup == nullptr || !Shows(popup->Comps.mOBtnMask))
    {
        return false;
    }
    target.Node = &popup->Comps.mOBtnMask->GetGameObject();
    return true;
}

// An owned class with nothing equipped (its large class icon), or whose badge shows a relic to
// enhance.
bool FindOpenClass(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* page = dynamic_cast<const UI::UIRelic*>(window);
    if (page == nullptr || !page->Visible())
    {
        return false;
    }
    const std::string coins = page->Comps.mTmpNumProps->GetText();
    const auto& cells = page->Comps.mRelicGridCompsRelicList;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const UI::RelicGridComps& cell = cells[i];
        if (!Shows(cell.mBtnBg) || Shows(cell.mTransLock))
        {
            continue;
        }
        const bool empty = Shows(cell.mImgTypeIcon);
        const bool badge = Shows(cell.mRedPointCompsRedPoint.mTransRed);
        if (!empty && !badge)
        {
            continue;
        }
        if (LastClass.Panel.Get() == page->Panel() && LastClass.Index == static_cast<int>(i) && LastClass.Coins == coins)
        {
            continue;
        }
        target.Node = &cell.mBtnBg->GetGameObject();
        target.OnTapped = [panel = page->Panel(), index = static_cast<int>(i), coins]
        { LastClass = ClassSeen{ObjectRef<GameObject>(panel), index, coins}; };
        return true;
    }
    return false;
}

// A relic cell whose badge shows and which is not the one shown, once the shown one has nothing
// left to do (the equip and enhance moves come first).
bool FindPick(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIRelicSelect*>(window);
    if (detail == nullptr)
    {
        return false;
    }
    if (Picked.Panel.Get() != detail->Panel())
    {
        Picked = PickedSeen{ObjectRef<GameObject>(detail->Panel()), {}};
    }
    const std::vector<int>& picked = Picked.Ids;
    for (const UI::RelicGridComps& cell : detail->Comps.mRelicGridCompsRelicList)
    {
        if (Shows(cell.mBtnBg) && Shows(cell.mRedPointCompsRedPoint.mTransRed) && !Shows(cell.mTransBgSelect) &&
            std::find(picked.begin(), picked.end(), cell.relicId) == picked.end())
        {
            target.Node = &cell.mBtnBg->GetGameObject();
            target.OnTapped = [id = cell.relicId] { Picked.Ids.push_back(id); };
            return true;
        }
    }
    return false;
}

// The equip button of an owned relic while no cell of the class shows the equipped mark.
bool FindEquip(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIRelicSelect*>(window);
    if (detail == nullptr || !Shows(detail->Comps.mBtnEquip))
    {
        return false;
    }
    for (const UI::RelicGridComps& cell : detail->Comps.mRelicGridCompsRelicList)
    {
        if (Shows(cell.mTransEquiped))
        {
            return false;
        }
    }
    target.Node = &detail->Comps.mBtnEquip->GetGameObject();
    return true;
}

// Enhance is held while its cost shows covered (white, no grey mask).
bool FindHoldEnhance(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIRelicSelect*>(window);
    if (detail == nullptr)
    {
        return false;
    }
    const UI::UIRelicSelectComps& c = detail->Comps;
    if (!Shows(c.mBtnEnhance) || Shows(c.mTransEnhanceGray) || !WhiteText(c.mTmpEnhanceCost))
    {
        return false;
    }
    target.Node = &c.mBtnEnhance->GetGameObject();
    target.HoldSeconds = EnhanceHoldSeconds;
    return true;
}

bool FindCloseSelect(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIRelicSelect*>(window);
    if (detail == nullptr || !Shows(detail->Comps.mBtnClose))
    {
        return false;
    }
    target.Node = &detail->Comps.mBtnClose->GetGameObject();
    target.OnTapped = [] { Picked.Ids.clear(); };
    return true;
}

}  // namespace Ostrand::App::Relics
