/*
 * Drives the screen where leaders are viewed, selected, bought, upgraded and put to use. The
 * selected id is the shared state: Select and OnOpen set it, the button handlers act on it, and
 * Refresh redraws the detail panel, the list and the buttons for the id it is given. Changes go
 * through the data managers, after which the handlers redraw; the crystal total and the unlock
 * popup follow events instead. Handlers and red dot views are registered while the window opens
 * and removed when it closes.
 */
#include "ui/hero/UILeaderSelect.h"

#include <algorithm>
#include <utility>

#include "config/EnumTraits.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrLeader.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Game::L10nHelper;

namespace
{

constexpr int LevelTextId = 10001;
constexpr int MaxExpTextId = 10002;
constexpr int NotOwnedTextId = 440002;
constexpr int FewGemsTextId = 442004;
constexpr int MaxLevelTextId = 442005;
constexpr int NoCrystalTextId = 443001;
// Windows are opened by these strings, so renaming a window class means changing its string here
// as well.
constexpr const char* NewObtainWindow = "Ostrand.UI.UILeaderNewObtain";
constexpr const char* NewEffWindow = "Ostrand.UI.UILeaderNewEff";
constexpr const char* HelpWindow = "Ostrand.UI.UILeaderHelp";
constexpr const char* ResPopWindow = "Ostrand.UI.UIShopResPop";
const Color White{1, 1, 1, 1};
const Color Red{1, 0, 0, 1};

void SetShown(Component* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

// The reference is created on the first call and kept, but the record is asked for each time. The
// result can be null, which callers have to test.
Game::DataMgrLeader* Leaders()
{
    static Game::FamilyRef<Game::DataMgrLeader> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

// A manager without data counts as no manager, so callers need one null test before they use
// Data().
Game::DataMgrCore* Core()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

// Gives 0 when there is no player data, and that 0 then passes through Refresh like any other id.
int UsingLeader()
{
    const Game::DataMgrCore* core = Core();
    return core != nullptr ? core->Data()->LeaderId : 0;
}

// Missing player data reads as an amount of zero, so the labels show 0 and a positive price counts
// as not affordable.
BigInteger Held(PropsType type)
{
    const Game::DataMgrCore* core = Core();
    return core != nullptr ? core->GetPropsNum(type, 0) : BigInteger();
}

const Cfg::Battle::CfgLeader* LeaderRow(int id)
{
    auto* table = Cfg::Battle::TbLeader::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

const Cfg::Global::CfgCommon* Common()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? &common->Data() : nullptr;
}

// The first props row of a kind with an index.
const Cfg::Global::CfgProps* PropsRow(PropsType type, int index)
{
    auto* table = Cfg::Global::TbProps::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : table->DataList())
    {
        // A negative index matches any row of the type: Crystal with -1 gives the first crystal
        // row, while Leader with 3 needs a row whose index is 3.
        if (row->Type == type && (index < 0 || row->Index == index))
        {
            return row;
        }
    }
    return nullptr;
}

std::string LevelText(int level)
{
    return Format::Composite("{0}{1}", L10nHelper::GetLanguage(LevelTextId), level);
}

}  // namespace

// The component is added on the first call and found again later, so Arrange and the list refresh
// work on the same button.
UIButtonSuper& LeaderInfoComps::Button() const
{
    return mGameObject->GetOrAddComponent<UIButtonSuper>();
}

void UILeaderSelect::OnCreate()
{
    // Comes before the listeners because it also sets up the long press of the upgrade button.
    Arrange();
    UILeaderSelectComps& c = Comps;
    // A click passes false and a held press true. The difference matters in OnClickUpgrade, where
    // only a held press can be silenced by holdTipped.
    c.mBtnUpgrade->OnClick().AddListener([this] { OnClickUpgrade(false); });
    c.mBtnUpgrade->onPress.AddListener([this] { OnClickUpgrade(true); });
    c.mBtnUpgrade->onUp.AddListener([this] { holdTipped = false; });
    c.mBtnHelp->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync(HelpWindow); });
    c.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    c.mBtnBuy->OnClick().AddListener([this] { OnClickBuy(); });
    c.mBtnUse->OnClick().AddListener([this] { OnClickUse(); });
    c.mBtnExpAd->OnClick().AddListener([this] { OnClickAd(); });
}

// A screen built from the holder is flat: the upgrade button gets its long press, labels and marks
// go onto the buttons they belong to, and each list cell gets a picture that takes its taps.
void UILeaderSelect::Arrange()
{
    UILeaderSelectComps& c = Comps;
    c.mLeaderSkillInfoCompsSkillInfo2.Arrange();
    for (LeaderInfoComps& cell : c.mLeaderInfoCompsLeaderList)
    {
        // The cell's own image is what takes the taps; the pictures and texts on it stop being ray
        // targets below so that they don't catch them instead.
        Image& hit = cell.mGameObject->GetOrAddComponent<Image>();
        cell.Button().SetTargetGraphic(&hit);
        for (Graphic* part : {static_cast<Graphic*>(cell.mImgIcon), static_cast<Graphic*>(cell.mImgQuality),
                              static_cast<Graphic*>(cell.mTmpName), static_cast<Graphic*>(cell.mTmpLevel)})
        {
            part->SetRaycastTarget(false);
        }
    }
    // The cell setup above is done for any layout; the nesting and long press below are for a flat
    // one only.
    if (!BuiltLayout::IsFlat(*c.mBtnUpgrade, *c.mTmpCrystalNum))
    {
        return;
    }
    UIButtonSuper& upgrade = *c.mBtnUpgrade;
    upgrade.m_CanLongPress = true;
    upgrade.m_LongPressDurationTime = 0.4f;
    upgrade.m_LongPressIntervalTime = 0.1f;
    // The cost takes the range 0 to 0.5 of the second coordinate and the max mark 0.5 to 1, so the
    // two don't overlap on the button.
    BuiltLayout::Nest(*c.mTmpCost, upgrade, {0, 0}, {1, 0.5f});
    BuiltLayout::Nest(*c.mTransBtnMax, upgrade, {0, 0.5f}, {1, 1});
    BuiltLayout::Nest(*c.mTmpBuyCost, *c.mBtnBuy, {0, 0}, {1, 0.5f});
    BuiltLayout::Nest(*c.mTransBtnUsing, *c.mBtnUse, {0, 0.5f}, {1, 1});
    for (Graphic* label : {static_cast<Graphic*>(c.mTmpCost), static_cast<Graphic*>(c.mTmpBuyCost),
                           static_cast<Graphic*>(c.mTmpCrystalNum)})
    {
        label->SetRaycastTarget(false);
    }
}

void UILeaderSelect::OnOpen()
{
    // Clears what an earlier opening may have left, so that one event isn't handled twice.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::LeaderUpgradeEvent>(
        [this](Game::LeaderUpgradeEvent& message)
        {
            // Turned off and on again so that the effect starts anew on each upgrade, even if the
            // last one is still showing.
            SetShown(Comps.mTransEffLeaderUpgrade, false);
            SetShown(Comps.mTransEffLeaderUpgrade, true);
            const Cfg::Global::CfgCommon* common = Common();
            if (common == nullptr)
            {
                return;
            }
            const auto& unlocks = common->LeaderEffectUnlockLevels;
            // Needs an exact match, unlike the scan in UILeaderNewEff that accepts any level
            // reached. With unlocks at 1, 10 and 20 and the skill at 5, reaching 5 or 10 opens the
            // popup and reaching 11 does not.
            if (message.NewLevel == common->LeaderSkillUnlockLevel ||
                std::find(unlocks.begin(), unlocks.end(), message.NewLevel) != unlocks.end())
            {
                UniWindowHelper::OpenWindowAsync(NewEffWindow,
                                                 Platform::UserData{std::pair<int, int>{message.LeaderId, message.NewLevel}});
            }
        });
    eventGroup.Add<Game::PropsNumUpdateEvent>(
        [this](Game::PropsNumUpdateEvent& message)
        {
            // The event covers every kind of prop, so those without a row or of another type are
            // passed over.
            if (message.Cfg != nullptr && message.Cfg->Type == PropsType::Crystal)
            {
                RefreshCrystalNum();
            }
        });
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::LeaderUpgrade, Comps.mRedPointCompsUpgrade.mGameObject);
    }
    // If the window closed while the button was held, the release may never have arrived, so the
    // flag is reset here.
    holdTipped = false;
    RefreshCrystalNum();
    // Each opening starts from the leader in use, not from the one selected last time.
    selectedLeaderId = UsingLeader();
    Refresh(selectedLeaderId);
}

void UILeaderSelect::OnClose()
{
    eventGroup.RemoveAll();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::LeaderUpgrade);
        // The cells' badges go with the window: a leader gained elsewhere later must not refresh
        // a cell that may be gone by then.
        if (auto* table = Cfg::Battle::TbLeader::Instance())
        {
            // Walks the config table instead of the cells and builds each node name as
            // RefreshListView's counterpart does, with GetPropsRedDotName; the two have to stay
            // alike for the views to be found.
            for (const auto* leader : table->DataList())
            {
                if (const Cfg::Global::CfgProps* props = PropsRow(PropsType::Leader, leader->Id))
                {
                    redDots->RemoveRedDotView(Game::RedDotMgr::GetPropsRedDotName(*props));
                }
            }
        }
    }
}

// The handlers capture this window, so they must also be gone when it is destroyed without OnClose
// having run.
void UILeaderSelect::OnDestroy()
{
    eventGroup.RemoveAll();
}

void UILeaderSelect::RefreshCrystalNum()
{
    Comps.mTmpCrystalNum->SetText(Held(PropsType::Crystal).ToString());
}

// Redraws for the given id but doesn't store it; callers set selectedLeaderId themselves, since
// the button handlers read that field.
void UILeaderSelect::Refresh(int id)
{
    RefreshSelectedLeader(id);
    RefreshLeaderListView(id);
    RefreshBtns(id);
}

void UILeaderSelect::RefreshSelectedLeader(int id)
{
    UILeaderSelectComps& c = Comps;
    const Cfg::Battle::CfgLeader* row = LeaderRow(id);
    const Game::DataMgrLeader* leaders = Leaders();
    const Cfg::Global::CfgCommon* common = Common();
    // Any of the three missing blanks the panel, and the skill panel is still refreshed so that it
    // doesn't go on showing the previous leader.
    if (row == nullptr || leaders == nullptr || common == nullptr)
    {
        Log::Error(Format::Composite("UILeaderSelect: TbLeader has no leader {0}", id));
        c.mTmpName->SetText("");
        c.mImgQuality->SetSprite(nullptr);
        c.mTmpCurLevel->SetText("");
        c.mTmpCurExp->SetText("");
        c.mSliderLevel->SetValue(0);
        SetShown(c.mTransUsing, false);
        c.mLeaderSkillInfoCompsSkillInfo2.Refresh(id, false);
        return;
    }
    c.mTmpName->SetText(L10nHelper::GetLanguage(row->Name));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgQuality, LeaderQualityPath(row->Quality), false);
    SetShown(c.mTransUsing, id == UsingLeader());
    auto* styles = Cfg::Battle::TbUnitStyle::Instance();
    if (const Cfg::Battle::CfgUnitStyle* style = styles != nullptr ? styles->GetOrDefault(row->UnitStyleId) : nullptr)
    {
        style->SetSpine(*c.mSpineLeader, false);
    }
    else
    {
        Log::Error(Format::Composite("UILeaderSelect: TbUnitStyle has no style {0}", row->UnitStyleId));
    }
    const int level = leaders->GetLeaderLevel(id);
    const int maxLevel = common->LeaderMaxLevel;
    const int exp = leaders->GetLeaderExp(id);
    const auto need = common->LeaderUpgrade.GetValue(level);
    c.mTmpCurLevel->SetText(LevelText(level));
    const bool top = level == maxLevel;
    // The top level shows a full bar whatever the experience is. Below it, 30 of 120 gives 0.25,
    // and a need of 0 or less gives an empty bar instead of a division by zero.
    c.mSliderLevel->SetValue(top ? 1.0f : need > 0 ? float(exp) / float(need) : 0.0f);
    c.mTmpCurExp->SetText(top ? L10nHelper::GetLanguage(MaxExpTextId) : Format::Composite("{0}/{1}", exp, need));
    c.mLeaderSkillInfoCompsSkillInfo2.Refresh(id, false);
}

void UILeaderSelect::RefreshLeaderListView(int selected)
{
    std::vector<LeaderInfoComps>& cells = Comps.mLeaderInfoCompsLeaderList;
    auto* table = Cfg::Battle::TbLeader::Instance();
    // Gives the reference below something lasting to bind to. A missing table then acts as an
    // empty list, and every cell is hidden.
    static const std::vector<const Cfg::Battle::CfgLeader*> none;
    const auto& rows = table != nullptr ? table->DataList() : none;
    const Game::DataMgrLeader* leaders = Leaders();
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    const int using_ = UsingLeader();
    for (size_t k = 0; k < cells.size(); ++k)
    {
        LeaderInfoComps& cell = cells[k];
        // Cells and rows are paired by position: with 8 cells and 6 leaders, cells 6 and 7 are
        // hidden. Without a leader record the paired cells are shown but not refilled.
        cell.mGameObject->SetActive(k < rows.size());
        if (k >= rows.size() || leaders == nullptr)
        {
            continue;
        }
        const Cfg::Battle::CfgLeader& leader = *rows[k];
        const int id = leader.Id;
        const bool owned = leaders->IsLeaderOwned(id);
        SetShown(cell.mTransGrayBg, !owned);
        SetShown(cell.mTransSelected, id == selected);
        SetShown(cell.mTransUsing, id == using_);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgQuality, LeaderQualityPath(leader.Quality), false);
        cell.mTmpName->SetText(L10nHelper::GetLanguage(leader.Name));
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, owned ? leader.IconPath : leader.GrayIconPath, false);
        cell.mTmpLevel->SetText(owned ? LevelText(leaders->GetLeaderLevel(id)) : L10nHelper::GetLanguage(NotOwnedTextId));
        UIButtonSuper& button = cell.Button();
        // Cells are refilled on each refresh, so the old listener has to go first; otherwise one
        // tap would run Select once for every refresh so far. The new one holds its own copy of
        // the id.
        button.OnClick().RemoveAllListeners();
        button.OnClick().AddListener([this, id] { Select(id); });
        const Cfg::Global::CfgProps* props = PropsRow(PropsType::Leader, id);
        if (redDots != nullptr && props != nullptr && cell.mRedPointCompsItemRedPoint.mGameObject != nullptr)
        {
            const std::string node = Game::RedDotMgr::GetPropsRedDotName(*props);
            // The old view is removed before the new one is added, because this runs again on
            // every refresh for the same node.
            redDots->RemoveRedDotView(node);
            redDots->AddRedDotNodeView(node, cell.mRedPointCompsItemRedPoint.mGameObject);
        }
    }
}

// Ownership decides the set of buttons: an owned leader gets use and upgrade, an unowned one with
// a gem price gets buy, and an unowned one without a price gets none of the three.
void UILeaderSelect::RefreshBtns(int id)
{
    UILeaderSelectComps& c = Comps;
    const Game::DataMgrLeader* leaders = Leaders();
    const Cfg::Battle::CfgLeader* row = LeaderRow(id);
    const bool owned = leaders != nullptr && leaders->IsLeaderOwned(id);
    SetShown(c.mBtnUse, owned);
    SetShown(c.mBtnUpgrade, owned);
    const bool priced = !owned && row != nullptr && row->UnlockGem > 0;
    SetShown(c.mBtnBuy, priced);
    if (priced)
    {
        c.mTmpBuyCost->SetText(std::to_string(row->UnlockGem));
        // Holding exactly the price is enough, which matches the test in OnClickBuy.
        c.mTmpBuyCost->SetColor(Held(PropsType::Gem) >= BigInteger(row->UnlockGem) ? White : Red);
    }
    SetShown(c.mTransBtnUsing, id == UsingLeader());
    SetShown(c.mTransBtnMax, leaders != nullptr && leaders->GetLeaderLevel(id) == MaxMarkLevel);
    const BigInteger crystals = Held(PropsType::Crystal);
    c.mTmpCost->SetText(Format::Composite("{0}/1", crystals.ToString()));
    // The same test as in OnClickUpgrade: red means that an upgrade would be refused for want of
    // crystals.
    c.mTmpCost->SetColor(crystals.Sign() > 0 ? White : Red);
}

void UILeaderSelect::Select(int id)
{
    selectedLeaderId = id;
    if (Game::DataMgrLeader* leaders = Leaders())
    {
        // Done before the refresh, so that whatever it changes about new leaders is already in
        // place when the cells are drawn.
        leaders->CheckNewLeaders(id);
    }
    Refresh(id);
}

void UILeaderSelect::OnClickUse()
{
    Game::DataMgrLeader* leaders = Leaders();
    // Choosing the leader already in use does nothing and leaves the window open; a real change
    // closes it.
    if (leaders == nullptr || selectedLeaderId == UsingLeader())
    {
        return;
    }
    leaders->ChangeUsingLeader(selectedLeaderId);
    UniWindowHelper::CloseWindow(WindowName());
}

void UILeaderSelect::OnClickUpgrade(bool repeat)
{
    Game::DataMgrLeader* leaders = Leaders();
    const Cfg::Global::CfgCommon* common = Common();
    if (leaders == nullptr || common == nullptr)
    {
        return;
    }
    // A hold that has met the top level or run out of crystals has been told so once: it goes on
    // quietly until the button is let go.
    if (repeat && holdTipped)
    {
        return;
    }
    // The level is tested before the crystals, so a leader at the top gets the level tip and not
    // the popup for missing crystals.
    if (leaders->GetLeaderLevel(selectedLeaderId) >= common->LeaderMaxLevel)
    {
        // Takes the value of repeat, so a hold is told once while every separate click is told
        // again.
        holdTipped = repeat;
        Game::ShowCommonTipsEvent::SendEventMessage(MaxLevelTextId);
        return;
    }
    if (Held(PropsType::Crystal).Sign() > 0)
    {
        leaders->UpgradeLeaderLevel(selectedLeaderId);
        // Redraws the level, list and buttons. The crystal total isn't part of Refresh and is
        // renewed by the props event.
        Refresh(selectedLeaderId);
        return;
    }
    holdTipped = repeat;
    // The popup needs a crystal row to show; without one, the tip below is still sent.
    if (const Cfg::Global::CfgProps* crystal = PropsRow(PropsType::Crystal, -1))
    {
        UniWindowHelper::OpenWindowAsync(ResPopWindow, Platform::UserData{crystal});
    }
    Game::ShowCommonTipsEvent::SendEventMessage(NoCrystalTextId);
}

void UILeaderSelect::OnClickBuy()
{
    Game::DataMgrLeader* leaders = Leaders();
    const Cfg::Battle::CfgLeader* row = LeaderRow(selectedLeaderId);
    if (leaders == nullptr || row == nullptr)
    {
        return;
    }
    // Falling short of the price stops the purchase here, before the manager is called or the
    // popup opened.
    if (Held(PropsType::Gem) < BigInteger(row->UnlockGem))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(FewGemsTextId);
        return;
    }
    leaders->BuyLeader(selectedLeaderId);
    UniWindowHelper::OpenWindowAsync(NewObtainWindow, Platform::UserData{selectedLeaderId});
    Refresh(selectedLeaderId);
}

void UILeaderSelect::OnClickAd()
{
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // GetAd fills its arguments by reference. Only the config row is used afterwards; the counts
    // and the time are there because the call requires them.
    if (ads == nullptr || !ads->GetAd(Cfg::AdType::LeaderExp, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Warning("UILeaderSelect: no ad row for LeaderExp");
        return;
    }
    // The cast fixes the type stored in the user data: its values are looked up by exact type, so
    // the receiver has to ask for IAdAction*, not for this class.
    UniWindowHelper::OpenWindowAsync("Ostrand.UI.UICommAdTip", Platform::UserData{static_cast<IAdAction*>(this), cfg});
}

void UILeaderSelect::OnAdReward(Cfg::AdType /*adType*/)
{
    // Counting the ad and granting the crystals are separate steps, and each is skipped on its own
    // if its manager is missing.
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(Cfg::AdType::LeaderExp, false);
    }
    if (Game::DataMgrCore* core = Core())
    {
        core->HandlePropsDelta(PropsType::Crystal, BigInteger(AdCrystals), 0, false,
                               Game::PropsDeltaType::Drop_AdLeaderCrystal);
    }
    // The reward changes crystals but no level, so the buttons with their cost label are redrawn
    // and the rest of the screen is left.
    RefreshBtns(selectedLeaderId);
}

}  // namespace Ostrand::UI
