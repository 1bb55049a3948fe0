/*
 * Shows one of two mastery trees at a time and lets the player upgrade a node or reset a tree.
 * RefreshMastery hands the shown tree's config rows to a fixed pool of cells, places them and
 * picks a selection; RefreshSelectingInfo then fills the detail panel for that node. Cells never
 * call the window: a tap sends a select event, and an upgrade is drawn only when its event
 * arrives. The state shared between these steps is shownPromotion, the tree on show, and
 * selectCfgMastery, the node that the enhance button acts on. A change of tree must drop a
 * selection from the other tree before RefreshMastery runs.
 */
#include "ui/growth/UIMastery.h"

#include <algorithm>
#include <functional>

#include "config/EnumTraits.h"
#include "config/battle/CfgStats.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgCommon.h"
#include "config/mastery/CfgMastery.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/Asset.h"
#include "progression/DataMgrMastery.h"
#include "ui/growth/UIMasteryHelp.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Mastery::CfgMastery;
using Game::L10nHelper;

namespace
{

constexpr int StatLineTextId = 800005;
constexpr int MaxTipTextId = 800004;
constexpr int BigMaxTipTextId = 800012;
constexpr int ResetTitleTextId = 800010;
constexpr int ResetTipsTextId = 800011;
// Nodes with more levels than this show the bare level without the maximum, and use the other tip
// text.
constexpr int LabelMaxLevel = 100;
constexpr int EnhanceSoundPriority = 256;
// Node rows are RowHeight apart, counted up from the bottom of the content. RefreshMastery shows
// how the row, offset and margin values combine.
constexpr float RowHeight = 160, RowOffset = 70, FrontDy = -150, ContentWidth = 600, ContentMargin = 90;
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color DarkLine{0.1f, 0.1f, 0.1f, 1};

// Null until the core manager exists and has its data, so every caller has to check. The cast
// works because the mastery manager is reached through the same singleton as the core one.
Game::DataMgrMastery* Mastery()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrMastery*>(core) : nullptr;
}

// A missing manager reads as level 0, so the cells can still be drawn, as not yet upgraded.
int LevelOf(int id)
{
    const Game::DataMgrMastery* mastery = Mastery();
    return mastery != nullptr ? mastery->GetMasteryLevel(id) : 0;
}

const Cfg::Battle::CfgStats* StatOf(Cfg::StatsType type)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    return table != nullptr ? table->GetByStatsType(type) : nullptr;
}

const CfgMastery* NodeOf(int id)
{
    auto* table = Cfg::Mastery::TbMastery::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// Each tree has its own currency: PP pays for promotion nodes, CP for common ones.
Cfg::PropsType PointsOf(bool promotion) { return promotion ? Cfg::PropsType::PP : Cfg::PropsType::CP; }

// Zero while there is no player data, so anything with a positive cost shows as not affordable.
BigInteger Held(Cfg::PropsType type)
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(type, 0) : BigInteger();
}

std::int32_t ResetCost()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? table->Data().MasteryResetCost : 0;
}

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// Binds the cell to a node and can be called again at will: the pool cells are rebound at each
// tree refresh, the detail cell at each selection.
void MasteryStatsComps::Init(const ::Cfg::Mastery::CfgMastery& cfg)
{
    CfgMastery = &cfg;
    if (const Cfg::Battle::CfgStats* stat = StatOf(cfg.StatsValue.Type); stat != nullptr && mImgIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgIcon, stat->Icon, false);
    }
    RefreshLevel();
    // Binding clears the selection mark, so a caller that wants it has to call SetSelecting after
    // Init.
    SetSelecting(false);
    // The cell may still carry the listener of its former node, and a tap would then select both.
    mBtnBg->OnClick().RemoveAllListeners();
    // Inside this struct the member CfgMastery hides the type of the same name, hence the full
    // path. The lambda captures the node and not the cell, so it depends only on the config row.
    const ::Cfg::Mastery::CfgMastery* node = &cfg;
    mBtnBg->OnClick().AddListener([node] { Game::UIMasterySelectEvent::SendEventMessage(node); });
}

void MasteryStatsComps::RefreshLevel()
{
    if (CfgMastery == nullptr)
    {
        return;
    }
    const int level = LevelOf(CfgMastery->Id);
    const int max = CfgMastery->MaxLevel;
    // Level 3 of 10 reads "3/10"; level 3 of 150 reads "3".
    mTmpLevel->SetText(max <= LabelMaxLevel ? Format::Composite("{0}/{1}", {level, max}) : Format::Composite("{0}", {level}));
    SetShown(mTransBgGray, level == 0);
    SetShown(mTransBgMax, level == max);
    // Up to LabelMaxLevel the tip appears only once the node is full. Above it the tip is
    // permanent and tells the player what the label leaves out.
    SetShown(mTmpMaxTips, level == max || max > LabelMaxLevel);
    mTmpMaxTips->SetText(L10nHelper::GetLanguage(max <= LabelMaxLevel ? MaxTipTextId : BigMaxTipTextId));
}

void MasteryStatsComps::SetSelecting(bool on) { SetShown(mTransSelecting, on); }

// Line i belongs to FrontIds[i], and lines beyond the node's fronts are switched off. Passing
// false hides all of them, as the detail cell needs, since it stands outside the tree.
void MasteryStatsComps::RefreshLines(bool enable)
{
    for (size_t i = 0; i < mLineRLineList.size(); ++i)
    {
        UILineRenderer* line = mLineRLineList[i];
        if (line == nullptr)
        {
            continue;
        }
        const bool used = enable && CfgMastery != nullptr && i < CfgMastery->FrontIds.size();
        line->SetEnabled(used);
        line->GetGameObject().SetActive(used);
        if (!used)
        {
            continue;
        }
        const ::Cfg::Mastery::CfgMastery* front = NodeOf(CfgMastery->FrontIds[i]);
        if (front == nullptr)
        {
            Log::Error(Format::Composite("UIMastery: node {0} names a missing front node {1}", CfgMastery->Id,
                                         CfgMastery->FrontIds[i]));
            // The line was switched on above, before the lookup failed, so it has to be switched
            // off again.
            line->SetEnabled(false);
            line->GetGameObject().SetActive(false);
            continue;
        }
        if (line->Points.size() != 2)
        {
            line->Points = {Vector2{0, 0}, Vector2{front->GetPosX() - CfgMastery->GetPosX(), FrontDy}};
        }
        const Game::DataMgrMastery* mastery = Mastery();
        // A line turns white only when the front node is at its maximum level. That is why the
        // upgrade handler redraws lines only when a node has just become full.
        line->SetColor(mastery != nullptr && mastery->IsMasteryMaxLevel(front->Id) ? White : DarkLine);
    }
}

void UIMastery::OnCreate()
{
    Arrange();
    UIMasteryComps& c = Comps;
    c.mBtnEnhance->m_CanLongPress = true;
    // Press and click share one handler, so both pass the same unlock, maximum and cost checks.
    c.mBtnEnhance->onPress.AddListener([this] { OnBtnEnhanceClicked(); });
    c.mBtnEnhance->OnClick().AddListener([this] { OnBtnEnhanceClicked(); });
    c.mBtnInfo->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UIMasteryHelp>(); });
    c.mBtnReset->OnClick().AddListener([this] { OnBtnResetClicked(); });
    // The toggles choose the tree on show; the reset clears that one.
    c.mTglCommon->OnValueChanged().AddListener([this](bool on) { OnTreeToggled(false, on); });
    c.mTglPromotion->OnValueChanged().AddListener([this](bool on) { OnTreeToggled(true, on); });
}

// A layout built from the holder is flat: the node cells go into the tree content, placed by the
// window, with their lines under them; the covers lie over their buttons.
void UIMastery::Arrange()
{
    UIMasteryComps& c = Comps;
    // A layout that is not flat already has its nesting and animation, and is left as it is.
    if (!BuiltLayout::IsFlat(*c.mRectContent, *c.mDAnimPanel))
    {
        return;
    }
    for (MasteryStatsComps& cell : c.mMasteryStatsCompsStatsList)
    {
        GameObject& node = *cell.mGameObject;
        node.GetTransform().SetParent(&c.mRectContent->GetTransform(), false);
        if (RectTransform* rect = node.GetRectTransform())
        {
            // Anchored to the bottom centre, so the positions set in RefreshMastery count upwards
            // from the content's lower edge and x 0 is its middle.
            rect->SetAnchorMin({0.5f, 0});
            rect->SetAnchorMax({0.5f, 0});
            rect->SetSizeDelta({120, 120});
        }
        for (UILineRenderer* line : cell.mLineRLineList)
        {
            line->SetRaycastTarget(false);
            // The first sibling is drawn first, which keeps the lines beneath the other parts of
            // the cell.
            line->GetTransform().SetAsFirstSibling();
        }
        cell.mTmpLevel->SetRaycastTarget(false);
        cell.mTmpMaxTips->SetRaycastTarget(false);
    }
    BuiltLayout::Stretch(*c.mTransEnhanceGray, *c.mBtnEnhance);
    BuiltLayout::Stretch(*c.mTransResetGray, *c.mBtnReset);
    // The cover only greys the button. Taps still reach it, so a player short of points gets the
    // tip from OnBtnEnhanceClicked.
    c.mTransEnhanceGray->GetGameObject().GetOrAddComponent<Image>().SetRaycastTarget(false);
    c.mTransResetGray->GetGameObject().GetOrAddComponent<Image>().SetRaycastTarget(false);
    TweenAnimation& anim = *c.mDAnimPanel;
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.95f, 0.95f, 1};
    anim.From = true;
    anim.Duration = 0.2;
    anim.AnimationEase = Ease::OutBack;
}

void UIMastery::OnOpen()
{
    UIMasteryComps& c = Comps;
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        // Loaded ahead so that the first upgrade need not wait for the effect; OnClose releases it
        // again.
        assets->PreCacheAsset<TemplateAsset>(upgradeEffPath);
    }
    // The entrance plays only when the opener passes true as the first user data value.
    if (UserDatas().Get<bool>(0, false))
    {
        // Back to full size first, so a run that was cut short cannot hand its partial scale to
        // the next one.
        c.mDAnimPanel->GetTransform().SetLocalScale({1, 1, 1});
        c.mDAnimPanel->Restart();
    }
    eventGroup.RemoveAll();
    eventGroup.Add<Game::UIMasterySelectEvent>([this](Game::UIMasterySelectEvent& m) { OnHandleMessage(m); });
    eventGroup.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent& m) { OnHandleMessage(m); });
    eventGroup.Add<Game::MasteryUpgradeEvent>([this](Game::MasteryUpgradeEvent& m) { OnHandleMessage(m); });
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::SlimeTabMasteryCommon, c.mRedPointCompsCommon.mGameObject);
        redDots->AddRedDotNodeView(Game::RedDotMgr::SlimeTabMasteryPromotion, c.mRedPointCompsPromotion.mGameObject);
        // Remembered so that OnClose removes the views only if this opening added them.
        redAdded = true;
    }
    RefreshTgls();
    // Set silently: a notification would enter OnTreeToggled and refresh the tree before the
    // selection below has been sorted out.
    c.mTglCommon->SetIsOnWithoutNotify(true);
    c.mTglPromotion->SetIsOnWithoutNotify(false);
    // Each opening starts on the common tree, so a promotion selection cannot stay. A common one
    // is kept from the last opening.
    if (selectCfgMastery != nullptr && selectCfgMastery->IsPromotion)
    {
        selectCfgMastery = nullptr;
    }
    RefreshMastery(false);
    // RefreshSelectingInfo has normally done this already; the call covers an empty tree or
    // missing player data, where it does not get that far.
    RefreshResNum();
}

void UIMastery::OnClose()
{
    eventGroup.RemoveAll();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance(); redDots != nullptr && redAdded)
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::SlimeTabMasteryCommon);
        redDots->RemoveRedDotView(Game::RedDotMgr::SlimeTabMasteryPromotion);
    }
    redAdded = false;
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->ReleaseAsset(upgradeEffPath);
    }
}

void UIMastery::RefreshTgls()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // Without an unlock manager the promotion tree counts as locked.
    Comps.mTglPromotion->SetInteractable(unlocks != nullptr &&
                                         !unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::MasteryPromotion));
}

// Each toggle shows its tree when it turns on and turns the other off; turning the shown one off
// by itself is undone, so one tree is always on show.
void UIMastery::OnTreeToggled(bool promotion, bool on)
{
    UIMasteryComps& c = Comps;
    Toggle& self = promotion ? *c.mTglPromotion : *c.mTglCommon;
    Toggle& other = promotion ? *c.mTglCommon : *c.mTglPromotion;
    if (!on)
    {
        // With the common tree on show, tapping its toggle again sends off and is reversed here.
        // If the promotion toggle is tapped and the common one reports off first, it is also set
        // back, and the promotion toggle's own on event then clears it.
        if (shownPromotion == promotion)
        {
            self.SetIsOnWithoutNotify(true);
        }
        return;
    }
    // Done silently, as the other toggle's off event would otherwise be undone by the branch above
    // while its tree still counts as shown.
    other.SetIsOnWithoutNotify(false);
    if (shownPromotion == promotion)
    {
        return;
    }
    // With no selection left, RefreshMastery picks a node from the new tree.
    if (selectCfgMastery != nullptr && selectCfgMastery->IsPromotion != promotion)
    {
        selectCfgMastery = nullptr;
    }
    RefreshMastery(promotion);
}

void UIMastery::RefreshMastery(bool isPromotion)
{
    UIMasteryComps& c = Comps;
    shownPromotion = isPromotion;
    std::vector<const CfgMastery*> nodes;
    if (auto* table = Cfg::Mastery::TbMastery::Instance())
    {
        for (const CfgMastery* row : table->DataList())
        {
            if (row->IsPromotion == isPromotion)
            {
                nodes.push_back(row);
            }
        }
    }
    const Game::DataMgrMastery* mastery = Mastery();
    if (selectCfgMastery == nullptr && !nodes.empty())
    {
        // Prefers the first node in table order that can still grow; if all are full, the last one
        // is taken. Without player data the first node is chosen.
        auto open = std::find_if(nodes.begin(), nodes.end(), [mastery](const CfgMastery* node)
                                 { return mastery == nullptr || !mastery->IsMasteryMaxLevel(node->Id); });
        selectCfgMastery = open != nodes.end() ? *open : nodes.back();
    }
    const int n = static_cast<int>(nodes.size());
    float top = 0;
    for (int i = 0; i < static_cast<int>(c.mMasteryStatsCompsStatsList.size()); ++i)
    {
        MasteryStatsComps& cell = c.mMasteryStatsCompsStatsList[static_cast<size_t>(i)];
        // Cells are filled from the end of the node list. With 10 nodes, cell 0 shows node 9, cell
        // 9 shows node 0, and cell 10 gets -1 and is hidden. The pool needs at least as many cells
        // as the tree has nodes, or the first nodes get none.
        const int k = n - 1 - i;
        cell.mGameObject->SetActive(k >= 0);
        if (k < 0)
        {
            continue;
        }
        const CfgMastery& node = *nodes[static_cast<size_t>(k)];
        cell.Init(node);
        cell.RefreshLines(true);
        cell.SetSelecting(&node == selectCfgMastery);
        // Row 1 lies at 160 - 70 = 90 and row 3 at 410. If row 3 is the highest, the content
        // becomes 410 + 90 = 500 high.
        const float y = static_cast<float>(node.Row) * RowHeight - RowOffset;
        if (RectTransform* rect = cell.mGameObject->GetRectTransform())
        {
            rect->SetAnchoredPosition({node.GetPosX(), y});
        }
        top = std::max(top, y);
    }
    c.mRectContent->SetSizeDelta({ContentWidth, top + ContentMargin});
    if (selectCfgMastery != nullptr)
    {
        RefreshSelectingInfo(selectCfgMastery->Id);
    }
}

void UIMastery::RefreshSelectingInfo(int id)
{
    UIMasteryComps& c = Comps;
    const CfgMastery* cfg = NodeOf(id);
    Game::DataMgrMastery* mastery = Mastery();
    // Returns before anything is touched, so the former selection and its details stay as they
    // were.
    if (cfg == nullptr || mastery == nullptr)
    {
        return;
    }
    selectCfgMastery = cfg;
    c.mMasteryStatsCompsSelectingStats.Init(*cfg);
    // Init does not touch the lines, so they are hidden separately.
    c.mMasteryStatsCompsSelectingStats.RefreshLines(false);
    const int level = mastery->GetMasteryLevel(id);
    const bool max = mastery->IsMasteryMaxLevel(id);
    const bool unlocked = mastery->IsMasteryUnlocked(id);
    const bool seconds = cfg->StatsValue.Type == Cfg::StatsType::BattleTimeLimit;
    // The time limit is stored in ten-thousandths of a second, the other stats in hundredths of a
    // percent: a stored 20000 gives 2S, a stored 200 gives 2%.
    const int d = seconds ? 10000 : 100;
    const Cfg::Battle::CfgStats* stat = StatOf(cfg->StatsValue.Type);
    const std::string name = stat != nullptr ? L10nHelper::GetLanguage(stat->Name) : std::string();
    // Multiplying before dividing keeps the rounding loss to the total: 250 at level 3 is 750 /
    // 100 = 7, not 2 * 3 = 6. A locked node counts one level more, so at level 0 it shows what its
    // first level would give instead of zero.
    const BigInteger now = cfg->StatsValue.Value * BigInteger(level + (unlocked ? 0 : 1)) / BigInteger(d);
    c.mTmpCurLevelInfo->SetText(Format::Composite(L10nHelper::GetLanguage(StatLineTextId),
                                                  {name, Format::Composite(seconds ? "{0}S" : "{0}%", {now.ToString()})}));
    // A locked node already previews its first level in the current line and a full one has no
    // next level, so both hide this line, and the enhance button with it.
    const bool showNext = unlocked && !max;
    SetShown(c.mTransNextLevelInfo, showNext);
    if (showNext)
    {
        const BigInteger next = cfg->StatsValue.Value * BigInteger(level + 1) / BigInteger(d);
        c.mTmpNextLevelInfo->SetText(Format::Composite(
            L10nHelper::GetLanguage(StatLineTextId),
            {name, Format::Composite(seconds ? "<color=green>{0}S</color>" : "<color=green>{0}%</color>",
                                     {next.ToString()})}));
    }
    const bool affordable = BigInteger(cfg->Cost) <= Held(PointsOf(cfg->IsPromotion));
    c.mTmpEnhanceResNum->SetText(std::to_string(cfg->Cost));
    c.mTmpEnhanceResNum->SetColor(affordable ? White : Red);
    SetShown(c.mTransEnhanceGray, !affordable);
    if (affordable)
    {
        SetShown(c.mRedPointCompsBtnEnhance.mGameObject ? &c.mRedPointCompsBtnEnhance.mGameObject->GetTransform() : nullptr,
                 true);
        c.mRedPointCompsBtnEnhance.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        c.mRedPointCompsBtnEnhance.Hide();
    }
    c.mTmpResetResNum->SetText(std::to_string(ResetCost()));
    SetShown(c.mTransResetGray, !mastery->HasMasterCanReset(cfg->IsPromotion));
    SetShown(c.mBtnEnhance, showNext);
    // Comes after selectCfgMastery is set, because the currency shown follows the selected node's
    // tree.
    RefreshResNum();
}

void UIMastery::RefreshResNum()
{
    UIMasteryComps& c = Comps;
    // Without a selection the common tree's currency is shown.
    const bool promotion = selectCfgMastery != nullptr && selectCfgMastery->IsPromotion;
    const Cfg::PropsType points = PointsOf(promotion);
    const std::string name(Cfg::EnumToString(points));
    c.mTmpCostResName->SetText(name);
    c.mTmpEnhanceResName->SetText(name);
    c.mTmpCostResNum->SetText(Held(points).ToString());
}

void UIMastery::OnHandleMessage(const Game::PropsNumUpdateEvent& message)
{
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::CP)
    {
        RefreshResNum();
    }
}

void UIMastery::OnHandleMessage(const Game::UIMasterySelectEvent& message)
{
    if (message.CfgMastery == nullptr)
    {
        return;
    }
    for (MasteryStatsComps& cell : Comps.mMasteryStatsCompsStatsList)
    {
        // Comparing addresses is enough, since the cells and the event both point at rows of the
        // same config table.
        cell.SetSelecting(cell.CfgMastery == message.CfgMastery);
    }
    RefreshSelectingInfo(message.CfgMastery->Id);
}

void UIMastery::OnHandleMessage(const Game::MasteryUpgradeEvent& message)
{
    UIMasteryComps& c = Comps;
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonEnhance, EnhanceSoundPriority, false,
                                            std::function<void(bool)>{});
    // Activating an active object changes nothing, so it is switched off first to make the effect
    // start over when upgrades follow closely.
    c.mTransEffUpdInfo->GetGameObject().SetActive(false);
    c.mTransEffUpdInfo->GetGameObject().SetActive(true);
    const Game::DataMgrMastery* mastery = Mastery();
    const bool nowMax = mastery != nullptr && mastery->IsMasteryMaxLevel(message.Id);
    for (MasteryStatsComps& cell : c.mMasteryStatsCompsStatsList)
    {
        // A hidden cell keeps the node it showed earlier, so a set pointer alone does not prove
        // that the cell is in use.
        if (cell.CfgMastery == nullptr || !cell.mGameObject->ActiveSelf())
        {
            continue;
        }
        if (cell.CfgMastery->Id == message.Id)
        {
            cell.RefreshLevel();
            if (Game::AssetMgr* assets = Game::AssetMgr::Instance(); assets != nullptr && Panel() != nullptr)
            {
                assets->CreateUIEffect(upgradeEffPath, &Panel()->GetTransform(), cell.mGameObject->GetTransform().Position(),
                                       {1, 1, 1}, {});
            }
        }
        const auto& fronts = cell.CfgMastery->FrontIds;
        // If node 5 has 10 levels, reaching 9 leaves all lines alone; reaching 10 redraws the
        // cells that list 5 among their fronts.
        if (nowMax && std::find(fronts.begin(), fronts.end(), message.Id) != fronts.end())
        {
            cell.RefreshLines(true);
        }
    }
    // The upgraded node also becomes the selected one, and its cost, next level and button state
    // are worked out anew.
    RefreshSelectingInfo(message.Id);
}

void UIMastery::OnBtnEnhanceClicked()
{
    if (selectCfgMastery == nullptr)
    {
        return;
    }
    Game::DataMgrMastery* mastery = Mastery();
    const CfgMastery& cfg = *selectCfgMastery;
    // Checked again at the press, because the level can have changed since the button was last
    // drawn, for example while it is held down.
    if (mastery == nullptr || !mastery->IsMasteryUnlocked(cfg.Id) || mastery->IsMasteryMaxLevel(cfg.Id))
    {
        return;
    }
    // True means the points fall short and the player has been told, so nothing more is done here.
    if (Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(PointsOf(cfg.IsPromotion), 0, BigInteger(cfg.Cost)))
    {
        return;
    }
    // Nothing is redrawn here; the MasteryUpgradeEvent handler does that.
    mastery->MasteryUpgrade(cfg.Id);
}

void UIMastery::OnBtnResetClicked()
{
    // Checked before the dialog, so the player is not asked to confirm a reset that cannot be paid
    // for.
    if (Held(Cfg::PropsType::Gem) < BigInteger(ResetCost()))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(std::string("钻石不足！"));
        return;
    }
    // Copied at the tap, so the confirm resets the tree that was on show then, even if the toggles
    // change while the dialog is up.
    const bool promotion = shownPromotion;
    Game::ShowComfirmTipsEvent::SendEventMessage(ResetTitleTextId, ResetTipsTextId,
                                                 [this, promotion] { OnResetMastery(promotion); }, false, true);
}

// The gems are checked again at the confirm: they may have been spent while the dialog was up, and
// the reset refunds points only when its fee was paid.
void UIMastery::OnResetMastery(bool isPromotion)
{
    Game::DataMgrMastery* mastery = Mastery();
    const BigInteger cost(ResetCost());
    if (mastery == nullptr || Held(Cfg::PropsType::Gem) < cost)
    {
        Game::ShowCommonTipsEvent::SendEventMessage(std::string("钻石不足！"));
        return;
    }
    // Instance() needs no null check here, since Mastery() returned a manager taken from it. The
    // fee goes in as a negative delta, and a refusal ends the reset with the levels untouched.
    if (!Game::DataMgrCore::Instance()->HandlePropsDelta(Cfg::PropsType::Gem, -cost, 0, false,
                                                         Game::PropsDeltaType::Cost_MasteryReset))
    {
        return;
    }
    mastery->ResetAllMastery(isPromotion);
    // A reset can change every level and line colour in the tree, so all cells are filled again.
    RefreshMastery(isPromotion);
}

}  // namespace Ostrand::UI
