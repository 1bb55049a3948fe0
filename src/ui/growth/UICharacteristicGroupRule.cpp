/*
 * Builds a cell for each trait effect by copying a hidden template, then marks how far the
 * player's slots take that effect. OnOpen starts the ShowConfig routine, which appends the cells
 * still missing and calls RefEffectLevel when its loop ends; OnClose stops it midway if need be.
 * Both passes match cell i to table row i, so cells must be appended in the table's order and not
 * removed one by one.
 */
#include "ui/growth/UICharacteristicGroupRule.h"

#include <map>

#include "config/trait/CfgTraitEffect.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "ui/growth/TemplateCells.h"
#include "ui/growth/UICharacteristic.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;

namespace
{

// Null when the table has no instance, so both loops test the pointer before they read the size.
const std::vector<const Cfg::Trait::CfgTraitEffect*>* EffectRows()
{
    auto* table = Cfg::Trait::TbTraitEffect::Instance();
    return table != nullptr ? &table->DataList() : nullptr;
}

}  // namespace

void UICharacteristicGroupRule::OnCreate()
{
    _normalColor = Color::ParseHtml("#CDC9C5").value_or(Color::White());
    _activeColor = Color::ParseHtml("#FFEE77").value_or(Color::White());
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UICharacteristicGroupRule>(); });
    // The template is copied, never shown itself.
    if (GameObject* row = TemplateCells::CellNode(Comps.mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0.mImgBg))
        row->SetActive(false);
}

void UICharacteristicGroupRule::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    if (Engine* engine = Engine::Current())
        showRoutine = engine->Routines().Start(ShowConfig());
}

void UICharacteristicGroupRule::OnClose()
{
    if (showRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
            engine->Routines().Stop(showRoutine);
        // ShowConfig clears the handle only at its own end, so a routine stopped midway needs it
        // cleared here for Building() to turn false.
        showRoutine = {};
    }
}

// A close while the rows were being built leaves some; the next open builds the rest.
Routine UICharacteristicGroupRule::ShowConfig()
{
    const auto* effects = EffectRows();
    const std::string owner = WindowName() + "/mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0";
    // The cell count is the next row to build: with 4 of 10 cells present the loop starts at row
    // 4, and with all 10 it is skipped and only the levels are refreshed.
    for (std::size_t i = _cells.size(); effects != nullptr && i < effects->size(); ++i)
    {
        const Cfg::Trait::CfgTraitEffect& effect = *(*effects)[i];
        ItemCharacteristicGroupRuleComps cell;
        // A failed copy ends the building for this open but not the routine, so the cells made so
        // far still get their levels.
        if (!TemplateCells::Copy(Comps.mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0.mImgBg,
                                 Comps.mTransContent->GetTransform(), owner, cell))
            break;
        // The vector copies the widget pointers, so filling the local cell below fills the same
        // widgets. No wait lies between here and the last label, so a close cannot leave a
        // half-filled cell counted as built.
        _cells.push_back(cell);
        cell.mTmpName->SetText(L10nHelper::GetLanguage(effect.Name));
        cell.mImgBg->SetOverrideSprite(nullptr);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, effect.IconPath, false);
        cell.mTmpLv->SetText("LV0");
        for (int k = 0; k < 3 && k < static_cast<int>(effect.TraitEffectLevels.size()); ++k)
        {
            const Cfg::TraitEffectLevel& level = effect.TraitEffectLevels[std::size_t(k)];
            // Only the first value of a level is shown. A level without values gives a bare 0,
            // with no percent sign even for a ratio.
            const std::string value =
                level.Effects.empty() ? std::string("0")
                                      : UICharacteristic::TraitValueText(level.Effects.front().Value, effect.IsRatio);
            Text* label = cell.Effect(k);
            label->SetText(Format::Composite(L10nHelper::GetLanguage(effect.Dsc), {level.Level, value}));
            label->SetColor(_normalColor);
        }
        co_await EndOfFrame();
    }
    RefEffectLevel();
    showRoutine = {};
}

void UICharacteristicGroupRule::RefEffectLevel()
{
    const auto& traits = Game::DataMgrCore::Instance()->Data()->TraitData;
    if (!traits || !traits->Entry || traits->Entry->empty())
        return;
    // Effects is keyed by slot index, and a slot without an effect adds nothing: effects 2, 2, 7,
    // 2 and none give a count of 3 for effect 2 and 1 for effect 7.
    std::map<int, int> counts;
    for (std::size_t slot = 0; slot < traits->Entry->size(); ++slot)
    {
        if (traits->Effects)
        {
            auto it = traits->Effects->find(static_cast<int>(slot));
            if (it != traits->Effects->end())
                ++counts[it->second];
        }
    }
    const auto* effects = EffectRows();
    for (std::size_t i = 0; effects != nullptr && i < effects->size() && i < _cells.size(); ++i)
    {
        const Cfg::Trait::CfgTraitEffect& effect = *(*effects)[i];
        ItemCharacteristicGroupRuleComps& cell = _cells[i];
        // Cells are reused between opens, so the background and colours of an earlier level are
        // undone first.
        cell.mImgBg->SetOverrideSprite(nullptr);
        for (int k = 0; k < 3; ++k)
            cell.Effect(k)->SetColor(_normalColor);
        int level = 0;
        int reached = -1;
        if (auto it = counts.find(effect.Id); it != counts.end())
        {
            // The last level not above the count wins, which relies on ascending levels: with
            // levels 2, 3, 5 and four slots, level becomes 3 and reached 1.
            for (std::size_t k = 0; k < effect.TraitEffectLevels.size(); ++k)
            {
                if (effect.TraitEffectLevels[k].Level <= it->second)
                {
                    level = effect.TraitEffectLevels[k].Level;
                    reached = static_cast<int>(k);
                }
            }
        }
        if (level > 0)
        {
            Game::SpriteLoadHelper::LoadOverrideSprite(*cell.mImgBg, effect.BgPath, false);
            // A fourth or later level still changes the background and the LV text, but has no
            // label to colour.
            if (reached >= 0 && reached < 3)
                cell.Effect(reached)->SetColor(_activeColor);
        }
        cell.mTmpLv->SetText(Format::Composite("LV{0}", {level}));
    }
}

}  // namespace Ostrand::UI
