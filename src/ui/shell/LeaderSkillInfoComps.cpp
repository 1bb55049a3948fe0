/*
 * Draws a leader's effects and skill from the config tables and the player's record, and runs the
 * tip that opens on an effect tap. On a flat block Arrange has to come before the first tap, since
 * it creates the arrows a tap needs. Refresh fills the cells and binds each button to its leader,
 * index and preview flag, and a tap looks the leader up again from those bound values. A tap
 * judges whether its tip is open by its arrow's active state alone.
 */
#include "ui/shell/LeaderSkillInfoComps.h"

#include "config/EnumTraits.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "progression/DataMgrLeader.h"
#include "ui/shell/BuiltLayout.h"

namespace Ostrand::UI
{
namespace
{

constexpr int LevelTextId = 10001;
constexpr int EffectTipTextId = 432003;

// Without a leader record the level counts as 1, so effects with an unlock level of 0 or 1 still
// show as open.
int LeaderLevel(int leaderId)
{
    static Game::FamilyRef<Game::DataMgrLeader> leaders;
    Game::DataMgrLeader* data = leaders.WithRecord();
    return data != nullptr ? data->GetLeaderLevel(leaderId) : 1;
}

// Returns a reference, so the fallback has to be a static that outlives the call. Callers treat an
// index past the end of the list as unlock level 0.
const std::vector<std::int32_t>& EffectUnlockLevels()
{
    static const std::vector<std::int32_t> none;
    const auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? common->Data().LeaderEffectUnlockLevels : none;
}

std::string LevelText(int level)
{
    return Platform::Format::Composite("{0}{1}", Game::L10nHelper::GetLanguage(LevelTextId), level);
}

void SetShown(Platform::RectTransform* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

}  // namespace

std::string LeaderQualityPath(Cfg::Quality quality)
{
    return Platform::Format::Composite(Game::AssetMgr::LeaderGradeIconFormat, Cfg::EnumToString(quality));
}

void LeaderSkillInfoComps::Arrange()
{
    // Arrows already present mean the block was arranged before or its layout brought its own, so
    // a second call does nothing.
    if (mGameObject == nullptr || mTransTipsArrows == nullptr || mTransTipsArrows->ChildCount() > 0 ||
        !BuiltLayout::IsFlat(*mTransTipsArrows, mGameObject->GetTransform()))
    {
        return;
    }
    // Each of the 6 arrows takes a sixth of the node's width, so arrow 2 spans from a third to a
    // half of it.
    const float width = 1.0f / float(EffectCount);
    for (int i = 0; i < EffectCount; ++i)
    {
        Platform::GameObject& arrow =
            Platform::GameObject::CreateUI("Arrow_" + std::to_string(i), &mTransTipsArrows->GetTransform());
        BuiltLayout::Nest(*arrow.GetRectTransform(), *mTransTipsArrows, {width * float(i), 0}, {width * float(i + 1), 1});
        // Starts hidden because a tap reads an active arrow as an open tip.
        arrow.SetActive(false);
    }
    // The description takes the upper half of the tip, the unlock level the lower left quarter and
    // the apply-all label the lower right.
    BuiltLayout::Nest(*mTmpSkillTipsDesc, *mTransSkillTips, {0, 0.5f}, {1, 1});
    BuiltLayout::Nest(*mTransSkillTipsUnlockLevel, *mTransSkillTips, {0, 0}, {0.5f, 0.5f});
    BuiltLayout::Stretch(*mTmpSkillTipslUnlockLevel, *mTransSkillTipsUnlockLevel);
    BuiltLayout::Nest(*mTmpTipsApplyAll, *mTransSkillTips, {0.5f, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*mTmpSkillUnlockLevel, *mTransUnlockTips);
    for (Platform::Text* label : {mTmpSkillTipsDesc, mTmpSkillTipslUnlockLevel, mTmpTipsApplyAll, mTmpSkillUnlockLevel})
    {
        label->SetRaycastTarget(false);
    }
    mTransSkillTips->GetGameObject().SetActive(false);
    for (SlimeEffectComps& cell : mSlimeEffectCompsEffList)
    {
        if (cell.mGameObject == nullptr)
        {
            continue;
        }
        // The cell's own picture takes the tap for the whole cell; its parts let it through.
        Platform::Image& hit = cell.mGameObject->GetOrAddComponent<Platform::Image>();
        cell.mGameObject->GetOrAddComponent<UIButtonSuper>().SetTargetGraphic(&hit);
        for (Platform::Graphic* part : {static_cast<Platform::Graphic*>(cell.mImgIcon),
                                        static_cast<Platform::Graphic*>(cell.mImgGrayIcon),
                                        static_cast<Platform::Graphic*>(cell.mTmpLevel)})
        {
            part->SetRaycastTarget(false);
        }
    }
}

void LeaderSkillInfoComps::Refresh(int leaderId, bool showUnlock)
{
    // The tip's text belongs to the effect tapped before this fill, so it is put away first, even
    // when the leader turns out to be missing.
    SetShown(mTransSkillTips, false);
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
    if (leader == nullptr)
    {
        // Nothing of another leader stays drawn: no cells, no skill.
        Platform::Log::Error(Platform::Format::Composite("LeaderSkillInfo: no leader {0}", leaderId));
        for (SlimeEffectComps& cell : mSlimeEffectCompsEffList)
        {
            if (cell.mGameObject != nullptr)
            {
                cell.mGameObject->SetActive(false);
            }
        }
        mImgSkillIcon->SetSprite(nullptr);
        mTmpSkillName->SetText("");
        mTmpSkillDesc->SetText("");
        SetShown(mTransUnlockTips, false);
        return;
    }
    const int level = LeaderLevel(leaderId);
    const auto& unlocks = EffectUnlockLevels();
    auto* stats = Cfg::Battle::TbStats::Instance();
    // A leader with fewer effects than the one shown before must not keep that leader's cells.
    for (size_t i = leader->Effects.size(); i < mSlimeEffectCompsEffList.size(); ++i)
    {
        if (mSlimeEffectCompsEffList[i].mGameObject != nullptr)
        {
            mSlimeEffectCompsEffList[i].mGameObject->SetActive(false);
        }
    }
    // Stops at the shorter of the two lists: 4 effects on 6 cells fill cells 0 to 3, with 4 and 5
    // hidden above, while effects beyond the cells are not drawn.
    for (size_t i = 0; i < leader->Effects.size() && i < mSlimeEffectCompsEffList.size(); ++i)
    {
        SlimeEffectComps& cell = mSlimeEffectCompsEffList[i];
        if (cell.mGameObject != nullptr)
        {
            cell.mGameObject->SetActive(true);
        }
        const int unlock = i < unlocks.size() ? unlocks[i] : 0;
        // Reaching the level is enough: with an unlock level of 30, level 29 is locked and level
        // 30 is open. A preview never locks.
        const bool locked = !showUnlock && level < unlock;
        if (const Cfg::Battle::CfgStats* stat = stats != nullptr ? stats->GetByStatsType(leader->Effects[i].Type) : nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, stat->Icon, false);
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgGrayIcon, stat->IconGrey, false);
        }
        cell.mImgIcon->GetGameObject().SetActive(!locked);
        cell.mImgGrayIcon->GetGameObject().SetActive(locked);
        cell.mTmpLevel->SetText(LevelText(unlock));
        cell.mTmpLevel->GetGameObject().SetActive(locked);
        SetShown(cell.mTransActiveBg, !locked);
        auto& button = cell.mGameObject->GetOrAddComponent<UIButtonSuper>();
        // Cells are filled again for other leaders, so earlier listeners have to go, or one tap
        // would also run with the former leader's values.
        button.OnClick().RemoveAllListeners();
        button.OnClick().AddListener([this, leaderId, i, showUnlock]
                                     { OnClickEffectItem(leaderId, static_cast<int>(i), showUnlock); });
    }

    auto* skills = Cfg::Battle::TbSkill::Instance();
    const Cfg::Battle::CfgSkill* skill = skills != nullptr ? skills->GetOrDefault(leader->Skill) : nullptr;
    const auto* common = Cfg::Global::TbCommon::Instance();
    // Without the common table the gate is 0, so a level of 1 is not below it and the unlock tip
    // shows only in a preview.
    const int skillUnlock = common != nullptr ? common->Data().LeaderSkillUnlockLevel : 0;
    if (skill != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgSkillIcon, skill->IconPath, false);
        mTmpSkillName->SetText(Game::L10nHelper::GetLanguage(skill->Name));
        mTmpSkillDesc->SetText(Game::L10nHelper::GetLanguage(skill->Des));
    }
    else
    {
        Platform::Log::Error(Platform::Format::Composite("LeaderSkillInfo: leader {0} has no skill {1}", leaderId,
                                                         leader->Skill));
    }
    mTmpSkillUnlockLevel->SetText(LevelText(skillUnlock));
    SetShown(mTransUnlockTips, level < skillUnlock || showUnlock);
}

// Works as a toggle: an active arrow at the tapped index is taken as this effect's tip being open
// and closes it; otherwise that arrow becomes the only active one and the tip is filled afresh.
void LeaderSkillInfoComps::OnClickEffectItem(int leaderId, int index, bool showUnlock)
{
    // Also covers a block with no arrows, where the child count is 0 and every tap is ignored; a
    // negative index turns huge in the cast and is refused as well.
    if (mTransTipsArrows == nullptr || static_cast<size_t>(index) >= mTransTipsArrows->ChildCount())
    {
        return;
    }
    Platform::GameObject& arrow = mTransTipsArrows->GetChild(static_cast<size_t>(index)).GetGameObject();
    if (arrow.ActiveSelf())
    {
        // A second tap on the same effect closes its tip.
        SetShown(mTransSkillTips, false);
        arrow.SetActive(false);
        return;
    }
    for (size_t i = 0; i < mTransTipsArrows->ChildCount(); ++i)
    {
        mTransTipsArrows->GetChild(i).GetGameObject().SetActive(i == static_cast<size_t>(index));
    }
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
    if (leader == nullptr || static_cast<size_t>(index) >= leader->Effects.size())
    {
        return;
    }
    const auto& unlocks = EffectUnlockLevels();
    const int unlock = static_cast<size_t>(index) < unlocks.size() ? unlocks[static_cast<size_t>(index)] : 0;
    // Has to agree with the lock test in Refresh. The level is read again at the tap, so a level
    // gained since the last fill shows here first.
    const bool unlocked = showUnlock || LeaderLevel(leaderId) >= unlock;
    SetShown(mTransSkillTipsUnlockLevel, !unlocked);
    const Cfg::StatsValue& effect = leader->Effects[static_cast<size_t>(index)];
    auto* stats = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* stat = stats != nullptr ? stats->GetByStatsType(effect.Type) : nullptr;
    // A stat type without a row leaves the name blank, and the tip still opens with the value.
    const std::string statName = stat != nullptr ? Game::L10nHelper::GetLanguage(stat->Name) : std::string();
    mTmpSkillTipsDesc->SetText(Platform::Format::Composite(Game::L10nHelper::GetLanguage(EffectTipTextId), statName,
                                                           Game::BigIntegerFormatter::AAFormatPercent(effect.Value) + "%"));
    mTmpSkillTipsDesc->SetColor(unlocked ? Platform::Color{1, 1, 1, 1} : Platform::Color{0.5f, 0.5f, 0.5f, 1});
    mTmpSkillTipslUnlockLevel->SetText(LevelText(unlock));
    mTmpTipsApplyAll->SetColor(unlocked ? Platform::Color{1, 0.6f, 0, 1} : Platform::Color{1, 1, 1, 1});
    // Hidden and shown again so that moving from one effect to another activates the tip anew
    // instead of leaving it on throughout.
    SetShown(mTransSkillTips, false);
    SetShown(mTransSkillTips, true);
}

}  // namespace Ostrand::UI
