/*
 * Runs the window that sells levels of the weapon's stats for the shown gold. Opening subscribes
 * to the gold and stat level events, fills the weapon panel, then binds and refreshes one row per
 * configured stat. Each row writes its own cost text and colour, and the enhance button's cost
 * label copies them, so a row must be refreshed before that label. The selection is held twice, as
 * a stat number that survives closing and as a pointer to its row that each full refresh sets
 * anew. Taps and holds of the button end in the same purchase step and differ in the least number
 * of levels they ask for.
 */
#include "ui/hero/UIEquipmentEnhance.h"

#include <algorithm>
#include <cmath>

#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/Asset.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::StatsType;
using Game::L10nHelper;
using MergeEquipmentView::SetShown;

namespace
{

// Base of the rarity text ids: the numeric rarity is added to it, so rarity 3 reads text 90003.
constexpr int RarityTextBase = 90000;
constexpr int LevelTextId = 10001;
constexpr int NeedPreStatsTextId = 404001;
constexpr int NoGoldTextId = 402001;
constexpr int EnhanceSoundPriority = 256;
constexpr float ValueBounceScale = 1.5f;
constexpr double ValueBounceSeconds = 0.2;
// A press repeat asks for at least this many levels, the release of a plain tap for one.
constexpr int RepeatMinLevels = 2;
constexpr int ReleaseMinLevels = 1;

const Cfg::Battle::CfgStats* StatsRow(StatsType stat)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    return table != nullptr ? table->GetByStatsType(stat) : nullptr;
}

const Cfg::Equipment::CfgEquipmentEnhance* EnhanceRow(StatsType stat, int level)
{
    auto* table = Cfg::Equipment::TbEquipmentEnhance::Instance();
    return table != nullptr ? table->GetOrDefault(stat, level) : nullptr;
}

// Without the data manager the level counts as 1.
int StatLevel(StatsType stat)
{
    const Game::DataMgrEquipmentEnhance* enhance = MergeEquipmentView::Enhance();
    return enhance != nullptr ? enhance->GetEquipmentEnhanceStatsLevel(stat) : 1;
}

// A stat without a row gets 0, so no level is below its maximum and the enhance button stays
// disabled for it.
int MaxLevel(StatsType stat)
{
    const auto* row = StatsRow(stat);
    return row != nullptr ? row->MaxLevel : 0;
}

// No prerequisite, or the prerequisite stat has reached its level.
bool PreMet(StatsType stat)
{
    const auto* row = StatsRow(stat);
    // A stat without a row counts as met. A required level of 0 means no prerequisite and ends the
    // test before PreStatsType is used; with a required level of 20, the prerequisite stat passes
    // at 20 and fails at 19.
    return row == nullptr || row->PreStatsLevel == 0 || StatLevel(row->PreStatsType) >= row->PreStatsLevel;
}

// The row's cost colour and the purchase check both read this number, so a cost shown in red is
// also refused. Without the data manager the gold is zero.
const BigInteger& ShownGold()
{
    static const BigInteger none;
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    return data != nullptr ? data->UIGoldNum : none;
}

// The weapon's enhanceable stats, in list order; none without the setting.
const std::vector<StatsType>& WeaponStats()
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<StatsType> none;
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr)
    {
        return none;
    }
    const auto& types = common->Data().EquipmentEnhanceTypes;
    auto it = types.find(Cfg::EquipmentType::Weapon);
    return it != types.end() ? it->second : none;
}

}  // namespace

// Binds the row to a stat and fills what does not change with its level. Runs again at every
// opening of the window.
void EquipmentEnhanceComps::Init(Cfg::StatsType stat, std::function<void(Cfg::StatsType)> click)
{
    StatsType = stat;
    onClick = std::move(click);
    // Earlier openings left their listener on the button; without this, one click would select the
    // stat several times.
    mBtnBg->OnClick().RemoveAllListeners();
    // The listener keeps this row's address, so the list that holds the rows must not be resized
    // or reordered after this.
    mBtnBg->OnClick().AddListener(
        [this]
        {
            if (onClick)
            {
                onClick(StatsType);
            }
        });
    if (const auto* row = StatsRow(stat))
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgIcon, row->Icon, false);
        Game::SpriteLoadHelper::LoadSprite(*mImgIconGray, row->IconGrey, false);
        mTmpName->SetText(L10nHelper::GetLanguage(row->Name));
    }
}

void EquipmentEnhanceComps::RefreshEnhanceInfo()
{
    const int level = StatLevel(StatsType);
    // The row of the current level holds both the value shown now and the price of the next level.
    const auto* row = EnhanceRow(StatsType, level);
    mTmpLevel->SetText(Format::Composite("Lv{0}", {level}));
    if (row != nullptr)
    {
        mTmpValue->SetText(Game::StatsValueFormatter::Format(StatsType, BigInteger(row->Value)));
        mTmpCost->SetText(Game::BigIntegerFormatter::AAFormat(row->Cost));
    }
    else
    {
        // The value and cost labels keep their previous text in this case.
        Log::Error(Format::Composite("UIEquipmentEnhance: TbEquipmentEnhance has no ({0}, {1})",
                                     Cfg::EnumToString(StatsType), level));
    }
    Unlocked = PreMet(StatsType);
    SetShown(mTransEnable, Unlocked);
    SetShown(mTransDisable, !Unlocked);
    const bool below = level < MaxLevel(StatsType);
    // At the top level the cost is hidden and its colour is left as it was.
    SetShown(mTransCost, below);
    if (below)
    {
        // A missing table row counts as not affordable and turns the cost red.
        const bool affordable = row != nullptr && ShownGold() >= row->Cost;
        mTmpCost->SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    }
}

void EquipmentEnhanceComps::SwitchSelecting(bool on)
{
    SetShown(mTransSelected, on);
    SetShown(mTransUnSelected, !on);
}

void UIEquipmentEnhance::OnCreate()
{
    Arrange();
    Comps.mBtnBed->onPress.AddListener([this] { OnStatsEnhanceRepeat(); });
    // A plain tap buys on release, not on press, because only then is it known that no repeat
    // fired.
    Comps.mBtnBed->onUp.AddListener([this] { OnStatsEnhanceOver(); });
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIEquipmentEnhance>(); });
}

// A layout built from the holder is flat: labels go into the nodes that show and hide them, and the
// enhance button gets its long press. A layout file brings both.
void UIEquipmentEnhance::Arrange()
{
    UIEquipmentEnhanceComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mBtnBed, *c.mTransPanel))
    {
        return;
    }
    UIButtonSuper& bed = *c.mBtnBed;
    bed.m_CanLongPress = true;
    bed.m_LongPressDurationTime = 0.5f;
    bed.m_LongPressIntervalTime = 0.2f;
    BuiltLayout::Stretch(*c.mTmpCurCost, *c.mTransCurCost);
    c.mTmpCurCost->SetRaycastTarget(false);
    for (EquipmentEnhanceComps& row : c.mEquipmentEnhanceCompsEnhanceList)
    {
        BuiltLayout::Stretch(*row.mTmpCost, *row.mTransCost);
        BuiltLayout::Stretch(*row.mImgIcon, *row.mTransEnable);
        BuiltLayout::Stretch(*row.mImgIconGray, *row.mTransDisable);
        for (Graphic* label : {static_cast<Graphic*>(row.mTmpCost), static_cast<Graphic*>(row.mImgIcon),
                               static_cast<Graphic*>(row.mImgIconGray)})
        {
            // The icons and the cost label are only decoration and must not take the pointer from
            // the row's button beneath them.
            label->SetRaycastTarget(false);
        }
    }
}

void UIEquipmentEnhance::OnOpen()
{
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        // Loaded ahead so that the first purchase can show the effect at once; OnClose releases
        // it.
        assets->PreCacheAsset<TemplateAsset>(enhanceEffPath);
    }
    // Keeps a second opening from subscribing twice.
    listenerGroup.RemoveAll();
    listenerGroup.Add<Game::UIResBarNumUpdateEvent>([this](Game::UIResBarNumUpdateEvent& m) { OnHandleMessage(m); });
    listenerGroup.Add<Game::EquipmentEnhanceStatsLevelUpdateEvent>(
        [this](Game::EquipmentEnhanceStatsLevelUpdateEvent& m) { OnHandleMessage(m); });
    // A hold cut short by closing the window may have left the flag set, and the first tap after
    // reopening would then buy nothing.
    repeatFired = false;
    RefreshEquipment();
    RefreshEquipmentEnhances(true);
}

void UIEquipmentEnhance::OnClose()
{
    listenerGroup.RemoveAll();
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->ReleaseAsset(enhanceEffPath);
    }
}

void UIEquipmentEnhance::RefreshEquipment()
{
    UIEquipmentEnhanceComps& c = Comps;
    const Game::DataMgrCombine* combine = MergeEquipmentView::Combine();
    // Level 0 stands for no weapon in use and is also taken when there is no combine data.
    const int level =
        combine != nullptr ? combine->GetUsingEquipmentLevel(static_cast<int>(Cfg::EquipmentType::Weapon)) : 0;
    c.mTmpLevel->SetText(Format::Composite("{0}{1}", {L10nHelper::GetLanguage(LevelTextId), level}));
    // No merge weapon equipped: there is no row of level 0 to show.
    const Cfg::Equipment::CfgEquipment* row =
        level > 0 ? MergeEquipmentView::Row(Cfg::EquipmentType::Weapon, level, "UIEquipmentEnhance") : nullptr;
    if (row == nullptr)
    {
        c.mTmpName->SetText("");
        c.mTmpRarity->SetText("");
        c.mImgIcon->SetSprite(nullptr);
        return;
    }
    c.mTmpName->SetText(L10nHelper::GetLanguage(row->Name));
    c.mTmpRarity->SetText(L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(row->Rarity)));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, row->GetIconPath(), false);
}

// With init the rows are also bound to their stats and the surplus rows hidden; without it only
// the numbers, lock state and selection marks are renewed.
void UIEquipmentEnhance::RefreshEquipmentEnhances(bool init)
{
    std::vector<EquipmentEnhanceComps>& rows = Comps.mEquipmentEnhanceCompsEnhanceList;
    const std::vector<StatsType>& stats = WeaponStats();
    // Stats beyond the available rows are not shown. With 3 stats and 4 rows, count is 3 and the
    // last row is hidden.
    const size_t count = std::min(stats.size(), rows.size());
    // A kept selection the list no longer holds starts over with the first stat.
    if (selectingStatsType != -1 &&
        std::find(stats.begin(), stats.begin() + static_cast<std::ptrdiff_t>(count),
                  static_cast<StatsType>(selectingStatsType)) == stats.begin() + static_cast<std::ptrdiff_t>(count))
    {
        selectingStatsType = -1;
    }
    // Set again in the loop from the kept stat, and stays null when the list is empty.
    SelectingStatsComps = nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        EquipmentEnhanceComps& row = rows[i];
        if (init)
        {
            MergeEquipmentView::SetRowShown(*row.mBtnBg, true);
            row.Init(stats[i], [this](StatsType stat) { SetSelectingStatsType(stat); });
        }
        // Must come before the cost is copied below, since the copy reads this row's label.
        row.RefreshEnhanceInfo();
        // The first stat becomes the default without a prerequisite check, which is why the
        // purchase and release handlers test PreMet themselves.
        if (selectingStatsType == -1)
        {
            selectingStatsType = static_cast<int>(stats[i]);
            SelectingStatsComps = &row;
            SetSelectStatsEnhanceCost();
        }
        if (static_cast<int>(stats[i]) == selectingStatsType)
        {
            SelectingStatsComps = &row;
        }
        row.SwitchSelecting(static_cast<int>(stats[i]) == selectingStatsType);
    }
    if (init)
    {
        for (size_t i = count; i < rows.size(); ++i)
        {
            MergeEquipmentView::SetRowShown(*rows[i].mBtnBg, false);
        }
    }
    if (init)
    {
        SetSelectStatsEnhanceCost();
    }
}

// Shows one of three states: the cost with a usable button below the top level, the maximum mark
// at it, or neither when no row is selected.
void UIEquipmentEnhance::SetSelectStatsEnhanceCost()
{
    UIEquipmentEnhanceComps& c = Comps;
    const EquipmentEnhanceComps* selected = SelectingStatsComps;
    const bool can = selected != nullptr && StatLevel(selected->StatsType) < MaxLevel(selected->StatsType);
    c.mBtnBed->SetInteractable(can);
    SetShown(c.mTransCurCost, can);
    SetShown(c.mTransCurMax, selected != nullptr && !can);
    if (selected != nullptr)
    {
        // Copied from the row's label, so RefreshEnhanceInfo has to run on that row first.
        c.mTmpCurCost->SetText(selected->mTmpCost->GetText());
        c.mTmpCurCost->SetColor(selected->mTmpCost->GetColor());
    }
    // A hold that reached the top level ends here: the button, no longer interactable, reports no
    // release, so the stats update of the release goes out now.
    if (!can && repeatFired)
    {
        // Cleared before sending, so that a listener leading back here cannot send the event
        // again.
        repeatFired = false;
        Game::CombineStatsUpdateEvent::SendEventMessage();
    }
}

// A stat whose prerequisite is not met only brings up a tip naming the stat and level it needs;
// the current selection stays.
void UIEquipmentEnhance::SetSelectingStatsType(StatsType stat)
{
    const auto* row = StatsRow(stat);
    if (row != nullptr && !PreMet(stat))
    {
        const auto* pre = StatsRow(row->PreStatsType);
        Game::ShowCommonTipsEvent::SendEventMessage(
            Format::Composite(L10nHelper::GetLanguage(NeedPreStatsTextId),
                              {pre != nullptr ? L10nHelper::GetLanguage(pre->Name) : Cfg::EnumToString(row->PreStatsType),
                               row->PreStatsLevel}));
        return;
    }
    selectingStatsType = static_cast<int>(stat);
    for (EquipmentEnhanceComps& r : Comps.mEquipmentEnhanceCompsEnhanceList)
    {
        // Rows that were never bound have no onClick and still hold the default StatsType, which
        // could equal the chosen one.
        const bool on = r.onClick && r.StatsType == stat;
        r.SwitchSelecting(on);
        if (on)
        {
            SelectingStatsComps = &r;
        }
    }
    SetSelectStatsEnhanceCost();
    Game::EquipmentEnhanceSelectEvent::SendEventMessage(stat);
}

// Makes one purchase step for the selected row. Each check that fails leaves levels and gold
// untouched, and the row and button are redrawn only after the upgrade call.
void UIEquipmentEnhance::OnStatsEnhance(int minLevels)
{
    EquipmentEnhanceComps* selected = SelectingStatsComps;
    Game::DataMgrEquipmentEnhance* enhance = MergeEquipmentView::Enhance();
    if (selected == nullptr || enhance == nullptr)
    {
        return;
    }
    const StatsType stat = selected->StatsType;
    if (!PreMet(stat))
    {
        return;
    }
    const int level = StatLevel(stat);
    const int maxLevel = MaxLevel(stat);
    const auto* row = EnhanceRow(stat, level);
    if (row == nullptr)
    {
        // At the top level a missing row is no error, as there is no further level to price.
        if (level < maxLevel)
        {
            Log::Error(Format::Composite("UIEquipmentEnhance: TbEquipmentEnhance has no ({0}, {1})",
                                         Cfg::EnumToString(stat), level));
        }
        return;
    }
    if (ShownGold() < row->Cost)
    {
        Game::ShowCommonTipsEvent::SendEventMessage(NoGoldTextId);
        return;
    }
    if (level >= maxLevel)
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonEnhance, EnhanceSoundPriority, false,
                                            std::function<void(bool)>{});
    const int held = static_cast<int>(std::floor(Comps.mBtnBed->PressTime()));
    // The press time, rounded down, is the number of levels asked for, kept between minLevels and
    // MaxStepLevels. A time of 0.4 gives 1 from a release and 2 from a repeat, 3.7 gives 3 and 14
    // gives 10.
    enhance->EquipmentEnhanceStatsUpgrade(stat, std::clamp(held, minLevels, MaxStepLevels));

    Transform& value = selected->mTmpValue->GetTransform();
    // During a hold the next step can come before the last bounce has ended; two tweens would then
    // drive the same scale.
    TweenEngine::Current().Kill(TweenId(&value));
    value.SetLocalScale({ValueBounceScale, ValueBounceScale, ValueBounceScale});
    Tweens::Scale(value, 1.0f, ValueBounceSeconds)->SetEase(Ease::OutBounce);

    // Row first, then the button's cost, which is copied from the row.
    selected->RefreshEnhanceInfo();
    SetSelectStatsEnhanceCost();
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        Transform& anchor = Comps.mTransEff->GetTransform();
        assets->CreateUIEffect(enhanceEffPath, &anchor, anchor.Position(), {1, 1, 1}, {});
    }
}

void UIEquipmentEnhance::OnStatsEnhanceRepeat()
{
    // Set before the purchase, because a step that reaches the top level sends the closing stats
    // update from SetSelectStatsEnhanceCost, and only if this flag is set.
    repeatFired = true;
    OnStatsEnhance(RepeatMinLevels);
}

void UIEquipmentEnhance::OnStatsEnhanceOver()
{
    const bool fired = repeatFired;
    // Cleared before the early return as well, so that the next press starts as a plain tap.
    repeatFired = false;
    if (SelectingStatsComps == nullptr || !PreMet(SelectingStatsComps->StatsType))
    {
        return;
    }
    // After a hold the repeats have already bought their levels, so the release adds none.
    if (!fired)
    {
        OnStatsEnhance(ReleaseMinLevels);
    }
    // Sent once at the end of a press instead of at each repeat.
    Game::CombineStatsUpdateEvent::SendEventMessage();
}

void UIEquipmentEnhance::OnHandleMessage(const Game::UIResBarNumUpdateEvent& message)
{
    if (!message.IsCoin)
    {
        return;
    }
    // A change of gold can turn costs red or white in each row. The rows keep their stats and
    // listeners, so init is false.
    RefreshEquipmentEnhances(false);
    // The refresh without init does not renew the button's cost for a kept selection.
    SetSelectStatsEnhanceCost();
}

void UIEquipmentEnhance::OnHandleMessage(const Game::EquipmentEnhanceStatsLevelUpdateEvent&)
{
    // Stopped first so that the animation restarts when levels follow each other quickly.
    Comps.mAnimIcon->Stop();
    Comps.mAnimIcon->Play();
}

}  // namespace Ostrand::UI
