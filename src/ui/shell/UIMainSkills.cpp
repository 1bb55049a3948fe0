#include "ui/shell/UIMain.h"

// Being built: the skills bar.
namespace Ostrand::UI
{
void UIMain::ArrangeSkills() {}
void UIMain::RefreshSkillBtns() {}
void UIMain::SkillBtnsUpdate() {}
void UIMain::InitAutoUI() {}
void UIMain::OnBtnAutoClicked() {}
void UIMain::OnClickedSkillInvoke(int) {}
void UIMain::OnClickedSkillEmpty(int) {}
void UIMain::OnClickedSkillLocked(bool, int, int) {}
void UIMain::OnSkillPosUnlockAdReward() {}
}  // namespace Ostrand::UI
