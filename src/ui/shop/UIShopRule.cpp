/*
 * Lists the chances of one summon level and pages between levels. OnOpen takes the starting level
 * from the user data and the bounds from the table; the arrows change the level within those
 * bounds, and each change redraws everything through Fill.
 */
#include "ui/shop/UIShopRule.h"

#include <algorithm>

#include "config/enums/RarityTypeExt.h"
#include "config/output/CfgShopSummon.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UIShopRule::OnCreate()
{
    Comps.mBtnLeft->OnClick().AddListener([this] { OnLeftClick(); });
    Comps.mBtnRight->OnClick().AddListener([this] { OnRightClick(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIShopRule::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    const int* datum = UserDatas().GetIf<int>(0);
    level = datum != nullptr ? *datum : 0;
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    if (levels != nullptr && !levels->DataList().empty())
    {
        // Takes the first and last rows as bounds, which relies on the table being sorted by
        // rising level. With no rows the bounds keep their earlier values.
        minLv = levels->DataList().front()->Level;
        maxLv = levels->DataList().back()->Level;
    }
    Fill();
}

void UIShopRule::Fill()
{
    Comps.mTmpLevel->SetText(
        Platform::Format::Composite(Game::L10nHelper::GetLanguage(TitleTextId), level));
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    // A level without a row gives null, and the loop below then hides every line.
    const Cfg::Output::CfgShopSummon* row = levels != nullptr ? levels->GetOrDefault(level) : nullptr;
    for (size_t i = 0; i < Comps.mShopProbabilityRuleCompsItemList.size(); ++i)
    {
        ShopProbabilityRuleComps& line = Comps.mShopProbabilityRuleCompsItemList[i];
        // A level with fewer entries than rows hides the rest.
        const bool shown = row != nullptr && i < row->SummonPossibilities.size();
        line.mGameObject->GetGameObject().SetActive(shown);
        if (!shown)
        {
            continue;
        }
        const Cfg::SummonPossibility& entry = row->SummonPossibilities[i];
        line.mTmpname->SetText(Cfg::RarityTypeExt::GetLanguage(entry.Rarity));
        // Possibility counts ten-thousandths of a percent, so 1000000 is 100%. An entry of 12345
        // becomes 1.2345 and one of 500 prints as 0.0500%.
        const float percent = float(entry.Possibility) / 10000.0f;
        line.mTmprand->SetText(Platform::Format::Composite("{0:#0.0000}%", percent));
    }
    Comps.mBtnLeft->GetGameObject().SetActive(level != minLv);
    Comps.mBtnRight->GetGameObject().SetActive(level != maxLv);
}

void UIShopRule::OnLeftClick()
{
    // Clamped, so at the lowest level a further step changes nothing: with minLv 1 and level 1,
    // max(1, 0) is 1.
    level = std::max(minLv, level - 1);
    Fill();
}

void UIShopRule::OnRightClick()
{
    level = std::min(maxLv, level + 1);
    Fill();
}

void UIShopRule::OnBtnCloseClicked()
{
    // The window closes in the animation's callback, not right away, so that the closing animation
    // can be seen.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

}  // namespace Ostrand::UI
