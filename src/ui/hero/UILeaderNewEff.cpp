/*
 * Shows one leader's new unlock, chosen by comparing the level passed in with the unlock levels of
 * the common table. OnOpen takes the skill branch when the level is the skill's own and otherwise
 * finds an effect through EffectIndexAt; a failed lookup is logged and blanks the affected parts.
 * OnClose hides the main parts, and OnOpen shows them again itself only in a flat layout.
 */
#include "ui/hero/UILeaderNewEff.h"

#include <utility>

#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgCommon.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;

namespace
{

constexpr int LevelTextId = 10001;
constexpr int EffectTextId = 432003;

// A null node is skipped, so callers can pass parts without testing them first.
void SetShown(Component* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// Goes through the whole list and keeps the last entry reached, so the list has to ascend for the
// result to be the highest unlock. With unlock levels 1, 10 and 20, level 15 gives index 1. A
// missing table gives 0, the same as a level below every entry.
size_t UILeaderNewEff::EffectIndexAt(int level)
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr)
    {
        return 0;
    }
    const auto& unlocks = common->Data().LeaderEffectUnlockLevels;
    size_t index = 0;
    for (size_t i = 0; i < unlocks.size(); ++i)
    {
        if (level >= unlocks[i])
        {
            index = i;
        }
    }
    return index;
}

void UILeaderNewEff::OnCreate()
{
    Comps.mBtnConfirm->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UILeaderNewEff::OnOpen()
{
    UILeaderNewEffComps& c = Comps;
    // A layout built from the holder has no animation to show again what the close hid.
    if (BuiltLayout::IsFlat(*c.mBtnConfirm, *c.mDAnimLight))
    {
        for (Component* part : {static_cast<Component*>(c.mImgRole), static_cast<Component*>(c.mTransTitle),
                                static_cast<Component*>(c.mTransEffect), static_cast<Component*>(c.mTransEffectLight),
                                static_cast<Component*>(c.mBtnConfirm)})
        {
            SetShown(part, true);
        }
    }
    // Without user data both numbers are 0, and the table lookup below decides whether such a
    // leader exists.
    const auto [id, level] = UserDatas().Get<std::pair<int, int>>(0, {0, 0});
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(id) : nullptr;
    const auto* common = Cfg::Global::TbCommon::Instance();
    // This return comes before the light animation, so a failed leader lookup leaves that
    // animation unstarted.
    if (leader == nullptr || common == nullptr)
    {
        Log::Error(Format::Composite("UILeaderNewEff: TbLeader has no leader {0}", id));
        c.mTmpLevelName->SetText("");
        c.mTmpDesc->SetText("");
        c.mImgIcon->SetSprite(nullptr);
        c.mImgRole->SetSprite(nullptr);
        return;
    }
    Game::SpriteLoadHelper::LoadSprite(*c.mImgRole, leader->IconPath, false);
    c.mTmpLevelName->SetText(Format::Composite("{0} {1} {2}", L10nHelper::GetLanguage(LevelTextId), level,
                                               L10nHelper::GetLanguage(leader->Name)));
    // The skill is tested first: if the same level also stands in the effect unlock list, the
    // skill is announced and the effect is not.
    if (level == common->Data().LeaderSkillUnlockLevel)
    {
        auto* skills = Cfg::Battle::TbSkill::Instance();
        const Cfg::Battle::CfgSkill* skill = skills != nullptr ? skills->GetOrDefault(leader->Skill) : nullptr;
        if (skill == nullptr)
        {
            Log::Error(Format::Composite("UILeaderNewEff: TbSkill has no skill {0}", leader->Skill));
            c.mTmpDesc->SetText("");
            c.mImgIcon->SetSprite(nullptr);
        }
        else
        {
            Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, skill->IconPath, false);
            c.mTmpDesc->SetText(L10nHelper::GetLanguage(skill->Des));
        }
    }
    else
    {
        const size_t e = EffectIndexAt(level);
        auto* stats = Cfg::Battle::TbStats::Instance();
        // The index comes from the common table, while the effects belong to the leader, whose
        // list may be shorter. An index past its end becomes null here, and a null effect gives a
        // null stat, so a single test below covers a missing effect, table or stat.
        const Cfg::StatsValue* effect = e < leader->Effects.size() ? &leader->Effects[e] : nullptr;
        const Cfg::Battle::CfgStats* stat =
            effect != nullptr && stats != nullptr ? stats->GetByStatsType(effect->Type) : nullptr;
        if (stat == nullptr)
        {
            Log::Error(Format::Composite("UILeaderNewEff: leader {0} has no effect {1}", id, e));
            c.mTmpDesc->SetText("");
            c.mImgIcon->SetSprite(nullptr);
        }
        else
        {
            Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, stat->Icon, false);
            // The localized text is itself the format string; it receives the stat's name first
            // and the percentage with its sign second.
            c.mTmpDesc->SetText(Format::Composite(L10nHelper::GetLanguage(EffectTextId), L10nHelper::GetLanguage(stat->Name),
                                                  Game::BigIntegerFormatter::AAFormatPercent(effect->Value) + "%"));
        }
    }
    // Runs after the contents are set, and also when the skill or effect lookup failed and left
    // them blank.
    c.mDAnimLight->Restart();
}

// The parts hidden here have to match the list in OnOpen. In a flat layout, a part named only here
// would stay hidden from the second opening on.
void UILeaderNewEff::OnClose()
{
    UILeaderNewEffComps& c = Comps;
    for (Component* part : {static_cast<Component*>(c.mImgRole), static_cast<Component*>(c.mTransTitle),
                            static_cast<Component*>(c.mTransEffect), static_cast<Component*>(c.mTransEffectLight),
                            static_cast<Component*>(c.mBtnConfirm)})
    {
        SetShown(part, false);
    }
}

}  // namespace Ostrand::UI
