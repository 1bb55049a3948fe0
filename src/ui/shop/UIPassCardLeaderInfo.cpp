/*
 * Shows one leader from the id in user data slot 0: the skill block is refreshed first, then
 * quality, name and figure come from the leader table.
 */
#include "ui/shop/UIPassCardLeaderInfo.h"

#include "config/EnumTraits.h"
#include "config/battle/CfgLeader.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

std::string UIPassCardLeaderInfo::QualityPath(Cfg::Quality quality)
{
    return LeaderQualityPath(quality);
}

void UIPassCardLeaderInfo::OnCreate()
{
    Comps.mLeaderSkillInfoCompsSkillInfo.Arrange();
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UIPassCardLeaderInfo::OnOpen()
{
    const int* id = UserDatas().GetIf<int>(0);
    // Without an int in slot 0 the id becomes 0 and goes through the same lookup as a real one.
    const int leaderId = id != nullptr ? *id : 0;
    LeaderSkillInfoComps& skills = Comps.mLeaderSkillInfoCompsSkillInfo;
    skills.Refresh(leaderId, true);
    // Comes after Refresh, so that whatever the refresh does to the unlock tips, they end up
    // hidden here.
    skills.mTransUnlockTips->GetGameObject().SetActive(false);
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
    if (leader == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("UIPassCardLeaderInfo: no leader {0}", leaderId));
        // Cleared so that a failed lookup does not leave an earlier leader's name on screen.
        Comps.mTmpName->SetText("");
        return;
    }
    Game::SpriteLoadHelper::LoadSprite(*Comps.mImgQuality, QualityPath(leader->Quality), false);
    Comps.mTmpName->SetText(Game::L10nHelper::GetLanguage(leader->Name));
    Game::SpriteLoadHelper::LoadSprite(*Comps.mImgRole, leader->IconPath, false);
}

}  // namespace Ostrand::UI
