/*
 * Plays the opening of a timed task in two panels. OnOpen shows the bomb panel and, once its
 * animation ends, starts a countdown; when that runs out or the close button is pressed, the panel
 * gives way to the task panel with the prize leader. Meanwhile guide events choose the background
 * clips, and the last of them closes this window and opens the detail window. Closing stops the
 * countdown and sends the task start event by whichever route it came.
 */
#include "ui/events/UIAssignmentBoom.h"

#include "config/battle/CfgLeader.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentBoom.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GuideTaskEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// Gives the config row of the running task, or null if there is no data, no table, no started task
// (an id of 0 or less) or no row for the id.
const Cfg::Output::CfgAssignmentBoom* RunningRow()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    auto* table = Cfg::Output::TbAssignmentBoom::Instance();
    return data != nullptr && table != nullptr && data->AssignmentBoomTaskStartCfgId > 0
               ? table->GetOrDefault(data->AssignmentBoomTaskStartCfgId)
               : nullptr;
}

}  // namespace

void UIAssignmentBoom::OnCreate()
{
    eventGroup.Add<Game::GuideStepOverEvent>([this](Game::GuideStepOverEvent& m) { OnGuideStepOver(m.GuideStepId); });
    Comps.mOBtnMaskClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    // The two buttons on the bomb panel differ: this one closes the whole window after the
    // animation, while the next one only moves on to the task panel.
    Comps.mBtnBoomReceive->OnClick().AddListener(
        [this] { UniWindowHelper::PlayWindowAnim(false, Comps.mTransboom, [this] { UniWindowHelper::CloseWindow(WindowName()); }); });
    Comps.mBtnBoomClose->OnClick().AddListener([this] { OnBtnBoomCloseClicked(); });
    Comps.mBtnTaskClose->OnClick().AddListener(
        [this] { UniWindowHelper::PlayWindowAnim(false, Comps.mTranstask, [this] { UniWindowHelper::CloseWindow(WindowName()); }); });
}

// Both panels are set explicitly because an earlier opening may have ended on the task panel.
void UIAssignmentBoom::OnOpen()
{
    Comps.mTransboom->GetGameObject().SetActive(true);
    Comps.mTranstask->GetGameObject().SetActive(false);
    const Cfg::Output::CfgAssignmentBoom* row = RunningRow();
    const int taskTime = row != nullptr ? row->TaskTime : 0;
    // The countdown starts in the animation's callback, so no time is counted while the panel is
    // still coming in. The time is captured by value and does not depend on the row pointer later.
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransboom, [this, taskTime] { InitBoomRootData(taskTime); });
    if (row == nullptr)
    {
        Log::Error("UIAssignmentBoom: no bomb task runs");
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    // The prize is found in two steps: the row names a props entry, and that entry's Index is the
    // key into the leader table. A prize that leads to no leader is logged, and the name and
    // pictures are left as they were.
    const Cfg::Global::CfgProps* prize = props != nullptr ? props->GetOrDefault(row->PropId) : nullptr;
    const Cfg::Battle::CfgLeader* leader =
        prize != nullptr && leaders != nullptr ? leaders->GetOrDefault(prize->Index) : nullptr;
    if (leader == nullptr)
    {
        Log::Error(Format::Composite("UIAssignmentBoom: the prize {0} is no leader", row->PropId));
        return;
    }
    Comps.mTmproleTitle->SetText(Game::L10nHelper::GetLanguage(leader->Name));
    Game::SpriteLoadHelper::LoadSprite(*Comps.mImgQuality, UIPassCardLeaderInfo::QualityPath(leader->Quality), false);
    Game::SpriteLoadHelper::LoadSprite(*Comps.mImgLeader, leader->IconPath, false);
}

// The tween is stopped first, since its callbacks use the label and this window. The event then
// goes out on each close.
void UIAssignmentBoom::OnClose()
{
    if (_timeTween)
    {
        _timeTween->Kill();
        _timeTween = nullptr;
    }
    Game::AssignmentBoomTaskStartEvent::SendEventMessage();
}

void UIAssignmentBoom::InitBoomRootData(int taskTime)
{
    // The intro counts the task's full length, not the time left.
    Comps.mTmpBoomTime->SetText(Game::TimeHelper::Seconds2ClockTime(taskTime));
    // A countdown from an earlier call is ended first, so two of them cannot write to the same
    // label.
    if (_timeTween)
    {
        _timeTween->Kill();
    }
    Text* label = Comps.mTmpBoomTime;
    // Runs from taskTime down to 0 in as many seconds at an even pace, so the value drops by one a
    // second: 90 takes 90 seconds. The lambda remembers the last value and rewrites the text only
    // when the number changes, not on each frame.
    auto tween = TweenEngine::Current().Value(taskTime, 0, double(taskTime),
                                              [label, last = taskTime](int value) mutable
                                              {
                                                  if (value != last)
                                                  {
                                                      last = value;
                                                      label->SetText(Game::TimeHelper::Seconds2ClockTime(value));
                                                  }
                                              });
    tween->SetEase(Ease::Linear);
    // Running out of time takes the same path as the close button, so both end on the task panel.
    tween->OnComplete([this] { OnBtnBoomCloseClicked(); });
    _timeTween = tween;
}

// The swap waits for the closing animation; hiding the panel at once would cut it off.
void UIAssignmentBoom::OnBtnBoomCloseClicked()
{
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransboom, [this] { HideBoom(); });
}

void UIAssignmentBoom::HideBoom()
{
    Comps.mTransboom->GetGameObject().SetActive(false);
    Comps.mTranstask->GetGameObject().SetActive(true);
    UniWindowHelper::PlayWindowAnim(true, Comps.mTranstask);
}

// Maps guide step ids to actions of the scene; ids not listed are ignored, as the event reports
// other guides' steps too.
void UIAssignmentBoom::OnGuideStepOver(int stepId)
{
    Log::Info(Format::Composite("OnGuideStepOver 111={0}", stepId));
    switch (stepId)
    {
        case 11303:
        {
            Log::Info("入口切换到内部");
            Transform& picture = Comps.mImgS1->GetTransform();
            // Back to full size first, because an earlier run of this step ends with the picture
            // at scale 0.
            picture.SetLocalScale({1, 1, 1});
            auto grow = Tweens::Scale(picture, Vector3{1.1f, 1.1f, 1}, 1.0);
            grow->SetEase(Ease::Linear);
            grow->OnComplete(
                [this]
                {
                    // Scale 0 makes the picture vanish while its object stays active. The
                    // background is switched on before its first clip is played on it.
                    Comps.mImgS1->GetTransform().SetLocalScale({0, 0, 0});
                    Comps.mAnimBg->GetGameObject().SetActive(true);
                    Comps.mAnimBg->Play(Clip1);
                });
            break;
        }
        case 11305:
            Log::Info("播掏炸弹动画");
            Comps.mAnimBg->Play(Clip2);
            break;
        case 11306:
            Comps.mAnimBg->Play(Clip3);
            Log::Info("播带钥匙逃跑动画");
            break;
        case 11307:
            // The close waits for the panel's animation, while the detail window is requested
            // straight away, so the two overlap for a moment.
            UniWindowHelper::PlayWindowAnim(false, Comps.mTransboom, [this] { UniWindowHelper::CloseWindow(WindowName()); });
            UniWindowHelper::OpenWindowAsync(DetailWindow);
            break;
        default:
            break;
    }
}

}  // namespace Ostrand::UI
