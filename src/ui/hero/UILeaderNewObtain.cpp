/*
 * Presents one leader by id: OnOpen plays a sound, restarts the reveal and fills the name,
 * quality, figure and skill panel. OnClose puts the reveal back to its start, with the lights off
 * and the figure black. In a flat layout OnOpen has to undo that state and grow the confirm button
 * itself.
 */
#include "ui/hero/UILeaderNewObtain.h"

#include <functional>

#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/enums/SoundType.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// Switching the object off first makes the second call a real change even when the object was
// already active, so whatever reacts to being enabled runs again.
void Restart(Component* node)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(false);
        node->GetGameObject().SetActive(true);
    }
}

}  // namespace

void UILeaderNewObtain::OnCreate()
{
    Comps.mLeaderSkillInfoCompsSkillInfo.Arrange();
    Comps.mBtnConfirm->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UILeaderNewObtain::OnOpen()
{
    UILeaderNewObtainComps& c = Comps;
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, OpenSoundPriority, false,
                                            std::function<void(bool)>{});
    Restart(c.mTranspiaodai);
    Restart(c.mDAnimMask);
    // A layout built from the holder has no reveal of its own: what the reveal shows is shown here.
    const bool built = BuiltLayout::IsFlat(*c.mBtnConfirm, *c.mDAnimMask);
    if (built)
    {
        c.mTransBlink->GetGameObject().SetActive(true);
        c.mTransLight->GetGameObject().SetActive(true);
        c.mSpineLeader->GetSkeleton().Tint = Color::White();
    }

    const int id = UserDatas().Get<int>(0, 0);
    auto* table = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = table != nullptr ? table->GetOrDefault(id) : nullptr;
    // An unknown leader blanks the name and quality but doesn't return, so the skill panel and the
    // confirm button below are still set up.
    if (leader == nullptr)
    {
        Log::Error(Format::Composite("UILeaderNewObtain: TbLeader has no leader {0}", id));
        c.mTmpname->SetText("");
        c.mImgQuality->SetSprite(nullptr);
    }
    else
    {
        c.mTmpname->SetText(Game::L10nHelper::GetLanguage(leader->Name));
        Game::SpriteLoadHelper::LoadSprite(*c.mImgQuality, LeaderQualityPath(leader->Quality), false);
        auto* styles = Cfg::Battle::TbUnitStyle::Instance();
        if (const auto* style = styles != nullptr ? styles->GetOrDefault(leader->UnitStyleId) : nullptr)
        {
            style->SetSpine(*c.mSpineLeader, false);
        }
        else
        {
            Log::Error(Format::Composite("UILeaderNewObtain: TbUnitStyle has no style {0}", leader->UnitStyleId));
        }
    }
    c.mLeaderSkillInfoCompsSkillInfo.Refresh(id, true);

    Transform& confirm = c.mBtnConfirm->GetTransform();
    // A growth left from an earlier opening could overwrite the zero scale, so it is killed first.
    // The kill also has to come before the new tween starts, or it could take that one away.
    TweenEngine::Current().Kill(TweenId(&confirm));
    confirm.SetLocalScale({0, 0, 0});
    if (built)
    {
        Tweens::Scale(confirm, 1.0f, ConfirmGrowSeconds);
    }
}

void UILeaderNewObtain::OnClose()
{
    UILeaderNewObtainComps& c = Comps;
    c.mTransBlink->GetGameObject().SetActive(false);
    c.mTransLight->GetGameObject().SetActive(false);
    // Alpha stays 1, so the figure is opaque black and not transparent when the next opening
    // begins.
    c.mSpineLeader->GetSkeleton().Tint = Color{0, 0, 0, 1};
}

}  // namespace Ostrand::UI
