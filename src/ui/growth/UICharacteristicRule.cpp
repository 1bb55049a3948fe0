/*
 * Lists the trait table as a title line per entry, followed by lines with the grade sprite and
 * value of its qualities. ShowConfig copies them from two hidden templates, one table row a frame,
 * between OnOpen and OnClose. _builtRows and _lines are kept across a close, so a later open goes
 * on at the first row not yet counted.
 */
#include "ui/growth/UICharacteristicRule.h"

#include "config/trait/CfgTraitEntry.h"
#include "core/assets/SpriteLoadHelper.h"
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

void UICharacteristicRule::OnCreate()
{
    UICharacteristicRuleComps& c = Comps;
    c.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UICharacteristicRule>(); });
    // The templates are copied, never shown themselves.
    if (GameObject* line = TemplateCells::CellNode(c.mItemCharacteristicRuleLineRatioCompsCharacteristicRuleLineRatio_0.mImgBg))
        line->SetActive(false);
    if (GameObject* line = TemplateCells::CellNode(c.mItemCharacteristicRuleLineTitleCompsCharacteristicRuleLineTitle_0.mTmptxt))
        line->SetActive(false);
}

void UICharacteristicRule::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    if (Engine* engine = Engine::Current())
        showRoutine = engine->Routines().Start(ShowConfig());
}

void UICharacteristicRule::OnClose()
{
    // A routine that ran to its end has already cleared the handle, so there is nothing to stop.
    if (showRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
            engine->Routines().Stop(showRoutine);
        showRoutine = {};
    }
}

Routine UICharacteristicRule::ShowConfig()
{
    UICharacteristicRuleComps& c = Comps;
    auto* table = Cfg::Trait::TbTraitEntry::Instance();
    const std::string owner = WindowName() + "/line";
    // Used again after each wait, so the routine has to stop before the content node goes away.
    Transform& content = c.mTransContent->GetTransform();
    while (table != nullptr && _builtRows < table->DataList().size())
    {
        const Cfg::Trait::CfgTraitEntry& row = *table->DataList()[_builtRows];
        // The Title flag tells the two kinds of line apart: only TitleComps is filled here, and
        // only RatioComps below.
        Line title;
        title.Title = true;
        // Leaves the loop before the row is counted, so the next open tries the same row again.
        if (!TemplateCells::Copy(c.mItemCharacteristicRuleLineTitleCompsCharacteristicRuleLineTitle_0.mTmptxt, content,
                                 owner, title.TitleComps))
            break;
        title.TitleComps.mTmptxt->SetText(L10nHelper::GetLanguage(row.Name));
        _lines.push_back(title);
        // Runs from the last quality to the first: three qualities give p = 2, 1, 0, and none
        // gives no lines. The test comes before the decrement because an unsigned index is never
        // below zero.
        for (std::size_t p = row.Quality.size(); p-- > 0;)
        {
            Line line;
            if (!TemplateCells::Copy(c.mItemCharacteristicRuleLineRatioCompsCharacteristicRuleLineRatio_0.mImgBg,
                                     content, owner, line.RatioComps))
                break;
            Game::SpriteLoadHelper::LoadSprite(*line.RatioComps.mImgGradle,
                                               UICharacteristic::GradePath(row.Quality[p]), false);
            // Quality and Addition are matched by index. With four qualities and three additions,
            // p = 3 shows 0.
            const std::string value = p < row.Addition.size()
                                          ? UICharacteristic::TraitValueText(row.Addition[p], row.IsRatio)
                                          : std::string("0");
            // The entry with Id 0 shows the bare value; the others place it in their description
            // text.
            line.RatioComps.mTmpAddition->SetText(
                row.Id == 0 ? value : Format::Composite(L10nHelper::GetLanguage(row.Dsc), {value}));
            _lines.push_back(line);
        }
        // Counted before the wait, so a close during that frame does not make the next open build
        // the row twice.
        ++_builtRows;
        co_await EndOfFrame();
    }
    showRoutine = {};
}

}  // namespace Ostrand::UI
