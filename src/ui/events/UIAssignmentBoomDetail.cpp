/*
 * Shows a timed task as a row of reward steps joined by links, with a prize cell at the end.
 * InitList is the centre: it draws the steps from stage progress and account record, and after
 * each claim or bar movement control returns to it. ReceiveReward spends scissors, records the
 * claim, then flies a key along a curve to the link, which shrinks away before the list is
 * redrawn. When all steps are claimed, RecLast grants the prize, ends the task and opens the
 * leader window. The tween handles, the flying key and the _isFlyAnim flag are shared state that
 * StopAll clears on closing.
 */
#include "ui/events/UIAssignmentBoomDetail.h"

#include <algorithm>

#include "config/battle/CfgMainStage.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentBoom.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/assets/UniSoundHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/FamilyRef.h"
#include "minigames/MineMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgAssignmentBoom;

namespace
{

// Null is accepted, so results of the lookups below can be passed straight in.
void Show(Transform* t, bool shown)
{
    if (t != nullptr)
    {
        t->GetGameObject().SetActive(shown);
    }
}

// Gives null for a missing parent or an index out of range. Loops in this window rely on that to
// stop at the last child.
Transform* ChildOf(Transform* parent, int index)
{
    return parent != nullptr && index >= 0 && static_cast<std::size_t>(index) < parent->ChildCount()
               ? &parent->GetChild(static_cast<std::size_t>(index))
               : nullptr;
}

Transform* Named(Transform* cell, const char* name)
{
    return cell != nullptr ? cell->Find(name) : nullptr;
}

Game::DataMgrAssignmentBoom* Boom()
{
    static Game::FamilyRef<Game::DataMgrAssignmentBoom> ref;
    return ref.WithRecord();
}

// Gives the manager only if its account data is there as well, so callers that got a result may
// use Data() without a further test.
Game::DataMgrCore* Core()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

// The record stores step indices counted from 0, not stage or reward ids, so changing the order of
// a running task's steps would change which ones count as claimed.
bool Claimed(const Game::AccountData& data, int index)
{
    return data.AssignmentBoomReceives &&
           std::find(data.AssignmentBoomReceives->begin(), data.AssignmentBoomReceives->end(), index) !=
               data.AssignmentBoomReceives->end();
}

// Tells whether scissors were already paid for a step. It is kept apart from the claim list
// because paying and claiming are two separate records.
bool ScissorsSpent(const Game::AccountData& data, int index)
{
    return data.AssignmentBoomScissors &&
           std::find(data.AssignmentBoomScissors->begin(), data.AssignmentBoomScissors->end(), index) !=
               data.AssignmentBoomScissors->end();
}

// A step needs a reward, a stage and an icon, so the shortest list decides. With 5 rewards, 5
// stages and 4 icons there are 4 steps, and indexing any of the three lists stays in range.
int Steps(const CfgAssignmentBoom& row)
{
    return static_cast<int>(std::min({row.Rewards.size(), row.TaskStageId.size(), row.IconPath.size()}));
}

}  // namespace

// Checks a layout against a task: one cell per step plus one for the prize, and one link per step.
// A task of 4 steps needs 5 cells and 4 links. Each cell must also carry a button and the named
// children.
bool UIAssignmentBoomDetail::LayoutFits(const UIAssignmentBoomDetailComps& comps, int steps)
{
    if (comps.mTransRewards == nullptr || comps.mTransLines == nullptr ||
        comps.mTransRewards->GetTransform().ChildCount() < static_cast<std::size_t>(steps) + 1U ||
        comps.mTransLines->GetTransform().ChildCount() < static_cast<std::size_t>(steps))
    {
        return false;
    }
    // Runs up to and including steps to cover the prize cell. The count test above guarantees that
    // these cells exist, so the pointer is used without a null test.
    for (int i = 0; i <= steps; ++i)
    {
        Transform* cell = ChildOf(&comps.mTransRewards->GetTransform(), i);
        if (cell->GetGameObject().GetComponent<Button>() == nullptr)
        {
            return false;
        }
        for (const char* name : {FlareChild, OkChild, RewardChild, IconChild, NumChild})
        {
            if (cell->Find(name) == nullptr)
            {
                return false;
            }
        }
        Transform* icon = cell->Find(IconChild);
        Transform* num = cell->Find(NumChild);
        if (icon->GetGameObject().GetComponent<Image>() == nullptr || num->GetGameObject().GetComponent<Text>() == nullptr)
        {
            return false;
        }
    }
    return true;
}

Transform* UIAssignmentBoomDetail::Cell(int index) const
{
    return ChildOf(Comps.mTransRewards != nullptr ? &Comps.mTransRewards->GetTransform() : nullptr, index);
}

Transform* UIAssignmentBoomDetail::Link(int index) const
{
    return ChildOf(Comps.mTransLines != nullptr ? &Comps.mTransLines->GetTransform() : nullptr, index);
}

void UIAssignmentBoomDetail::OnCreate()
{
    // -1 stands for no sound playing; OnOpen tests for it before starting the loop.
    _playSoundId = -1;
    Comps.mBtnBoomClose->OnClick().AddListener([this] { OnBtnBoomCloseClicked(); });
    // This node is just the template for the flying keys: it stays hidden and ReceiveReward makes
    // copies of it.
    Show(&Comps.mTransAnimKeys->GetTransform(), false);
}

void UIAssignmentBoomDetail::OnOpen()
{
    // RecLast may have left the button switched off in an earlier showing, so it is switched on
    // again here.
    Comps.mBtnBoomClose->SetInteractable(true);
    _isFlyAnim = false;
    // The caller may pass the id of a stage that was just passed. Without one, -1 makes InitList
    // draw the present state with no bar movement.
    const int* stage = UserDatas().GetIf<int>(0);
    _passStageId = stage != nullptr ? *stage : -1;
    if (_playSoundId == -1)
    {
        _playSoundId = Game::UniSoundHelper::PlaySound(Cfg::SoundType::BombTimeCount, 512, true);
    }
    Show(&Comps.mTranspiaodai->GetTransform(), false);
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransboom);
    InitBoomRootData();
    if (_shake)
    {
        _shake->Kill();
    }
    // A short twist of the icon followed by a pause of one second, repeated until StopAll kills
    // it. Being endless, it would not stop by itself.
    _shake = TweenEngine::Current().NewSequence();
    _shake->Append(Tweens::PunchRotation(Comps.mImgboomIcon->GetTransform(), Vector3{0, 0, 3}, 0.2, 10, 1));
    _shake->AppendInterval(1.0);
    _shake->SetLoops(Tween::Endless, LoopType::Yoyo);
}

void UIAssignmentBoomDetail::OnClose()
{
    // Whatever runs at the close (a bar step, a flight, the prize's bar) stops with the window;
    // what was claimed or granted before stays in the record.
    StopAll();
    Game::UniSoundHelper::StopSound(_playSoundId);
    _playSoundId = -1;
    Show(&Comps.mTranspiaodai->GetTransform(), false);
    if (Game::DataMgrAssignmentBoom* boom = Boom())
    {
        boom->AssignmentBoomComplete();
        boom->RefAssignmentBoomRedPoint();
    }
}

// Ends whatever is moving and brings the shared state back to rest. It may be called with nothing
// running, as each handle is tested first.
void UIAssignmentBoomDetail::StopAll()
{
    for (TweenHandle* tween : {&_timeTween, &_barTween, &_flight})
    {
        if (*tween)
        {
            (*tween)->Kill();
            *tween = nullptr;
        }
    }
    if (_shake)
    {
        _shake->Kill();
        _shake = nullptr;
    }
    // The key goes after the tweens have been killed, because the flight tween still moves its
    // transform. The pointer is cleared so that the key is not destroyed twice.
    if (_flyingKey != nullptr)
    {
        GameObject::Destroy(_flyingKey);
        _flyingKey = nullptr;
    }
    _isFlyAnim = false;
}

// Starts the countdown to the stored end time and then draws the list.
void UIAssignmentBoomDetail::InitBoomRootData()
{
    Game::DataMgrCore* core = Core();
    if (core == nullptr)
    {
        return;
    }
    // Time left in seconds, held at 0 once the end has passed: an end of 1000 at time 1300 gives 0
    // and not -300.
    const int seconds =
        std::max(0, core->Data()->AssignmentBoomTaskEndTime - static_cast<int>(Game::TimeHelper::GetTimeStamp()));
    Comps.mTmpTime->SetText(Game::TimeHelper::Seconds2ClockTime(seconds));
    if (_timeTween)
    {
        _timeTween->Kill();
    }
    Text* label = Comps.mTmpTime;
    // The duration equals the start value, so the number falls by one a second. The text is
    // rewritten only when the whole number changes.
    auto tween = TweenEngine::Current().Value(seconds, 0, double(seconds),
                                              [label, last = seconds](int value) mutable
                                              {
                                                  if (value != last)
                                                  {
                                                      last = value;
                                                      label->SetText(Game::TimeHelper::Seconds2ClockTime(value));
                                                  }
                                              });
    tween->SetEase(Ease::Linear);
    // When the time is up the window closes by itself, just as if the close button had been
    // pressed.
    tween->OnComplete([this] { OnBtnBoomCloseClicked(); });
    _timeTween = tween;
    InitList();
}

// Redraws all steps, then either moves the bar for a stage just passed or checks whether the prize
// is due. It is called again after claims and tweens, so it resets all that it touches.
void UIAssignmentBoomDetail::InitList()
{
    Game::DataMgrCore* core = Core();
    Game::DataMgrAssignmentBoom* boom = Boom();
    const CfgAssignmentBoom* row = boom != nullptr ? boom->GetAssignmentBoomCfg() : nullptr;
    if (core == nullptr || row == nullptr || core->Data()->AssignmentBoomTaskStartCfgId <= 0)
    {
        // With no task running there is nothing to draw, so the window closes.
        OnBtnBoomCloseClicked();
        return;
    }
    const Game::AccountData& data = *core->Data();
    // Right after a stage was passed, its id serves as the reference. Since the comparison below
    // is strict, that stage still shows as open in this drawing and the bar can then move up to
    // it.
    const int reference = _passStageId > 0 ? _passStageId : data.MainStageId;
    Show(&Comps.mTmpConditions->GetTransform(), false);
    const int steps = Steps(*row);
    if (!LayoutFits(Comps, steps))
    {
        // Only logged: the drawing goes on with the cells that are there, which is why the lookups
        // below are tested one by one.
        Log::Error(Format::Composite("UIAssignmentBoomDetail: the layout holds too few cells for task {0}", row->Id));
    }
    auto* stages = Cfg::Battle::TbMainStage::Instance();
    auto* propsTable = Cfg::Global::TbProps::Instance();
    int count = 0;
    for (int i = 0; i < steps; ++i)
    {
        Transform* cell = Cell(i);
        Transform* link = Link(i);
        if (cell == nullptr)
        {
            break;  // no cell to show the rest in
        }
        Show(Named(cell, FlareChild), false);
        Show(Named(cell, OkChild), false);
        Button* button = cell->GetGameObject().GetComponent<Button>();
        if (button != nullptr)
        {
            // Listeners from the previous drawing have to go, or a press would still start a claim
            // for a step already claimed.
            button->OnClick().RemoveAllListeners();
        }
        const int stageId = row->TaskStageId[static_cast<std::size_t>(i)];
        if (const Cfg::Battle::CfgMainStage* stage = stages != nullptr ? stages->GetOrDefault(stageId) : nullptr)
        {
            if (Transform* num = Named(cell, NumChild))
            {
                if (Text* text = num->GetGameObject().GetComponent<Text>())
                {
                    text->SetText(Format::Composite("{0}\n{1}-{2}",
                                                    Game::L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)),
                                                    stage->Chapter, stage->Level));
                }
            }
        }
        // Passed means that the reference lies beyond the step's stage. With reference 20, a step
        // for stage 10 is passed and one for stage 20 is not.
        const bool passed = stageId < reference;
        const bool claimed = Claimed(data, i);
        if (link != nullptr)
        {
            // A link is visible until its step is claimed. The scale is set back too, because the
            // claim animation shrinks the link to 0.
            Show(link, !claimed);
            const float s = claimed ? 0.0f : 1.0f;
            link->SetLocalScale({s, s, s});
        }
        Show(Named(cell, RewardChild), !passed);
        Transform* iconNode = Named(cell, IconChild);
        Image* icon = iconNode != nullptr ? iconNode->GetGameObject().GetComponent<Image>() : nullptr;
        if (passed)
        {
            // A passed step has either the flare, as long as it can be claimed, or the check mark
            // afterwards, and its icon changes from the step's own picture to that of the reward.
            Show(Named(cell, FlareChild), !claimed);
            Show(Named(cell, OkChild), claimed);
            const Cfg::Global::CfgProps* props =
                propsTable != nullptr ? propsTable->GetOrDefault(row->Rewards[static_cast<std::size_t>(i)].DropsId) : nullptr;
            if (icon != nullptr && props != nullptr)
            {
                Game::SpriteLoadHelper::LoadSprite(*icon, props->Icon, false);
                iconNode->SetLocalScale({0.8f, 0.8f, 1});
                iconNode->SetLocalPosition({0, 12, 1});
            }
            ++count;
        }
        else if (icon != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*icon, row->IconPath[static_cast<std::size_t>(i)], false);
            iconNode->SetLocalScale({1, 1, 1});
            iconNode->SetLocalPosition({0, 20, 1});
        }
        if (button != nullptr)
        {
            if (!passed)
            {
                button->OnClick().AddListener([] { Log::Info(NotPassedLog); });
            }
            else if (claimed)
            {
                button->OnClick().AddListener([] { Log::Info(ClaimedLog); });
            }
            else
            {
                // The claim is bound just for passed and unclaimed steps. ReceiveReward does not
                // test this again, so the choice made here is what guards it.
                button->OnClick().AddListener([this, i] { ReceiveReward(i); });
            }
        }
    }
    // A layout with room for a longer task hides what this task does not use.
    for (int i = 0; Cell(i) != nullptr; ++i)
    {
        if (i >= steps)
        {
            // The cell right after the steps is the prize cell and stays visible; those beyond it
            // are hidden. With 4 steps, cell 4 is shown and cell 5 is not.
            Show(Cell(i), i == steps);
        }
    }
    for (int i = steps; Link(i) != nullptr; ++i)
    {
        Show(Link(i), false);
    }
    const float parts = float(steps + 1);
    // The prize takes one part of the bar too, so 4 steps make 5 parts. With all 4 passed the bar
    // rests at 0.8 - 0.07 = 0.73, and RecLast fills the remainder.
    Comps.mSliderProgress->SetValue(float(count) / parts - 0.07f);
    if (_passStageId <= 0)
    {
        RecLast(*row);
        return;
    }
    // Moves the bar on by one part. With 3 steps and 1 counted it goes from 0.18 to 0.43, which is
    // where the next drawing puts it if 2 steps then count as passed.
    _barTween = Tweens::Value(*Comps.mSliderProgress, float(count + 1) / parts - 0.07f, BarTime);
    _barTween->SetEase(Ease::Linear);
    _barTween->OnComplete(
        [this]
        {
            // Both resets come before the redraw. With the stage id still set, InitList would
            // start this movement again without end, and clearing the handle later could drop a
            // tween that RecLast has just stored in it.
            _passStageId = -1;
            _barTween = nullptr;
            InitList();
        });
}

// Pays the final prize once the number of claimed steps equals the number of steps; otherwise it
// returns without any change.
void UIAssignmentBoomDetail::RecLast(const CfgAssignmentBoom& row)
{
    Game::DataMgrCore* core = Core();
    const int steps = Steps(row);
    if (core == nullptr || !core->Data()->AssignmentBoomReceives ||
        static_cast<int>(core->Data()->AssignmentBoomReceives->size()) != steps)
    {
        return;
    }
    // The close button is off while the prize is paid and the bar fills, because the end of that
    // movement closes the window. The error path below switches it on again.
    Comps.mBtnBoomClose->SetInteractable(false);
    auto* propsTable = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* prize = propsTable != nullptr ? propsTable->GetOrDefault(row.PropId) : nullptr;
    if (prize == nullptr)
    {
        Log::Error(Format::Composite("UIAssignmentBoomDetail: no prize props {0}", row.PropId));
        Comps.mBtnBoomClose->SetInteractable(true);
        return;
    }
    core->HandlePropsDelta(prize->Type, BigInteger(1), prize->Index, false, Game::PropsDeltaType::Drop_AssignBoom);
    core->SaveData(false);
    if (Game::DataMgrAssignmentBoom* boom = Boom())
    {
        // Ends the task: a later list finds none, so the prize is paid once.
        boom->AssignmentBoomComplete();
    }
    // The index is copied out so that the callback carries a plain number and not the pointer to
    // the config entry.
    const int leader = prize->Index;
    _barTween = Tweens::Value(*Comps.mSliderProgress, 1.0f, BarTime);
    _barTween->SetEase(Ease::Linear);
    _barTween->OnComplete(
        [this, steps, leader]
        {
            _barTween = nullptr;
            // The cell at index steps is the prize cell. Its flare is lit as the bar reaches the
            // end, then this window closes and the leader window is opened with the prize's index.
            Show(Named(Cell(steps), FlareChild), true);
            UniWindowHelper::CloseWindow(WindowName());
            UniWindowHelper::OpenWindowAsync(LeaderWindow, Platform::UserData{leader});
        });
}

// Claims one step. Payment and record come first and the animation after them, so closing the
// window in mid-flight loses just the animation.
void UIAssignmentBoomDetail::ReceiveReward(int index)
{
    // While the bar or a key is moving the old buttons are still bound, so a press is turned away
    // here; otherwise the same step could be claimed again before the redraw.
    if (BarTweening() || _isFlyAnim)
    {
        Log::Info(BusyLog);
        return;
    }
    Game::DataMgrCore* core = Core();
    Game::DataMgrAssignmentBoom* boom = Boom();
    if (core == nullptr || boom == nullptr)
    {
        return;
    }
    // A claim costs one scissors: without it the not-enough tip, and nothing is recorded or flown.
    // The spend is marked so that a claim refused afterwards never charges twice.
    if (!ScissorsSpent(*core->Data(), index))
    {
        // If the check reports too few scissors, the test ends there and nothing is spent. A spend
        // that fails also returns, so the mark below is set only after a successful payment.
        if (Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::Scissors, 0, BigInteger(1)) ||
            !core->HandlePropsDelta(Cfg::PropsType::Scissors, BigInteger(-1), 0, false,
                                    Game::PropsDeltaType::Cost_AssignBoom))
        {
            return;
        }
        boom->AssignmentBoomScissors(index);
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, std::function<void(bool)>{});
    Show(&Comps.mTranspiaodai->GetTransform(), true);
    Log::Info(Format::Composite("ReceiveReward={0}", index));
    boom->AssignmentBoomReceive(index);
    if (Game::SdkEventHelp* analytics = Game::SdkEventHelp::Instance())
    {
        analytics->AssignmentBoomReceiveReward(index);
    }
    Transform* cell = Cell(index);
    Transform* link = Link(index);
    // With no cell, no link or a link that is hidden, the key has nowhere to fly, so the list is
    // redrawn at once.
    if (cell == nullptr || link == nullptr || !link->GetGameObject().ActiveSelf())
    {
        InitList();
        return;
    }
    const Vector3 start = cell->Position();
    const Vector3 end = link->Position();
    // The copy gets the same parent as the template, so it is drawn in the same place in the
    // hierarchy.
    GameObject& key = GameObject::Instantiate(Comps.mTransAnimKeys->GetGameObject(), Comps.mTransAnimKeys->GetTransform().Parent());
    key.SetActive(true);
    key.GetTransform().SetPosition({start.x, start.y, 0});
    // Control point of the curve: halfway between both ends, then moved left by index + 2. For
    // step 0 with x from 2 to 6 that is 4 - 2 = 2; later steps bend further.
    const Vector3 control{(start.x + end.x) / 2 - float(index + 2), (start.y + end.y) / 2, (start.z + end.z) / 2};
    std::vector<Vector3> path = ::Mine::MineMgr::GetBeizerList(start, control, end, FlyPoints);
    // Flag and key are stored before the flight starts, so that StopAll can clean up and further
    // claims are held off from here on.
    _isFlyAnim = true;
    _flyingKey = &key;
    auto flight = Tweens::Path(key.GetTransform(), std::move(path), FlyTime, PathType::Linear, 10);
    flight->SetEase(Ease::Linear);
    // On arrival the key is removed and the link shrinks away. The link is captured by pointer and
    // belongs to the layout, not to the flight.
    flight->OnComplete(
        [this, link]
        {
            if (_flyingKey != nullptr)
            {
                GameObject::Destroy(_flyingKey);
                _flyingKey = nullptr;
            }
            auto vanish = Tweens::Scale(*link, 0.0f, LinkVanishTime);
            vanish->SetEase(Ease::InBack);
            vanish->OnComplete(
                [this]
                {
                    // Claims are allowed again only when the link is gone. The state is cleared
                    // before the redraw, which binds the buttons for the next claim.
                    _isFlyAnim = false;
                    _flight = nullptr;
                    InitList();
                });
            // The handle now points to the shrinking, so a close during this second stage still
            // finds and stops it.
            _flight = vanish;
        });
    _flight = flight;
}

// Shared by the button, the expired countdown and a missing task. The event goes out at once,
// while the window itself closes after its animation.
void UIAssignmentBoomDetail::OnBtnBoomCloseClicked()
{
    Game::AssignmentBoomTaskStartEvent::SendEventMessage();
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransboom, [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

}  // namespace Ostrand::UI
