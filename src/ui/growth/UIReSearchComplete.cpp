/*
 * Fills a pop-up for a research that has just gained a level and plays its opening and closing
 * animations. The research id arrives as user data, and the level and its effect are looked up
 * when the window opens. Closing runs the animation first, and its callback then closes the
 * window.
 */
#include "ui/growth/UIReSearchComplete.h"

#include <functional>

#include "config/research/CfgReSearch.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/growth/ReSearchShared.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr int AppearSoundPriority = 256;

}  // namespace

void UIReSearchComplete::OnCreate()
{
    // The two texts take no raycasts, so they do not catch taps meant for what lies behind them.
    Comps.mTmpTitle->SetRaycastTarget(false);
    Comps.mTmpAddition->SetRaycastTarget(false);
    Comps.mBtnClose->OnClick().AddListener(
        [this]
        {
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [] { UniWindowHelper::CloseWindow<UIReSearchComplete>(); });
        });
}

void UIReSearchComplete::OnOpen()
{
    Show();
    // The texts and icon are set before the animation starts. This part is switched on only in the
    // animation's callback, and OnClose hides it again for the next opening.
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform(),
                                    [this] { Comps.mTranspiaodai->GetGameObject().SetActive(true); });
}

void UIReSearchComplete::OnClose() { Comps.mTranspiaodai->GetGameObject().SetActive(false); }

void UIReSearchComplete::Show()
{
    UIReSearchCompleteComps& c = Comps;
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, AppearSoundPriority, false,
                                            std::function<void(bool)>{});
    const int id = UserDatas().Get<int>(0, 0);
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    const Cfg::ReSearch::CfgReSearch* cfg = table != nullptr ? table->GetOrDefault(id) : nullptr;
    const Game::DataMgrReSearch* research = ReSearch();
    if (cfg == nullptr || research == nullptr)
    {
        // An unknown id blanks both texts, so nothing from an earlier opening stays visible.
        Log::Error(Format::Composite("UIReSearchComplete: no research {0}", id));
        c.mTmpTitle->SetText("");
        c.mTmpAddition->SetText("");
        return;
    }
    const int level = research->GetReSearchLevel(id);
    // At level 0 the effect is 0 and the improvement table is not asked.
    const double value = level > 0 ? static_cast<double>(cfg->Improvement.GetValue(level)) : 0.0;
    c.mTmpTitle->SetText(Game::L10nHelper::GetLanguage(cfg->TitleId));
    // Ratio values are scaled by 0.01 before they go into the text: 250 becomes 2.5, while a plain
    // 250 stays 250.
    c.mTmpAddition->SetText(Format::Composite(Game::L10nHelper::GetLanguage(cfg->DesId),
                                              {static_cast<float>(cfg->IsRatio ? value * 0.01 : value)}));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, cfg->IconPath, false);
}

}  // namespace Ostrand::UI
