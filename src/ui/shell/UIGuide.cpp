/*
 * Plays guide steps on one shared window: dialogs, masks over a target, a drag lesson and weak
 * hints. Each opening adds its step to a list and DoAction sets up the display for the step's
 * action type, reading positional text parameters. A step ends through OnGuideStepOver, which
 * clears its timers and hints, takes it off the list, sends the step-over event and closes the
 * window when the list is empty. Masks whose target is not shown yet are retried whenever a window
 * opens or closes. Steps are told apart by address, so their configuration rows must outlive their
 * time in the list.
 */
#include "ui/shell/UIGuide.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/EnumTraits.h"
#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/guide/GuideBestItem.h"
#include "core/l10n/L10nHelper.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/SkeletonDataSource.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::GuideActionType;
using Cfg::Global::CfgGuideStep;

namespace
{

const std::string& Param(const std::vector<std::string>& params, std::size_t index)
{
    if (index >= params.size())
    {
        throw std::out_of_range("parameter " + std::to_string(index) + " is missing");
    }
    return params[index];
}

// Accepts an optional plus sign, which from_chars does not take itself, and demands that the whole
// text is used. "+12" gives 12, while "12a", an empty text, a lone "+" or a number too large for
// int throws.
int IntParam(const std::vector<std::string>& params, std::size_t index)
{
    const std::string& text = Param(params, index);
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc() || ptr != end)
    {
        throw std::invalid_argument("parameter " + std::to_string(index) + " \"" + text + "\" is not an integer");
    }
    return value;
}

// The end pointer must reach the end of the text, so "0.5" passes and "0.5s" throws. The empty
// text needs its own test, since strtod would stop at its end too and return 0.
double DecimalParam(const std::vector<std::string>& params, std::size_t index)
{
    const std::string& text = Param(params, index);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
    {
        throw std::invalid_argument("parameter " + std::to_string(index) + " \"" + text + "\" is not a number");
    }
    return value;
}

std::string ParamsJson(const std::vector<std::string>& params)
{
    return nlohmann::json(params).dump();
}

std::string TypeName(GuideActionType type)
{
    const auto name = Cfg::EnumName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

void LogStepError(const CfgGuideStep& step, const std::exception& e)
{
    Log::Error(e.what());
    Log::Error(TypeName(step.ActionType) + " " + ParamsJson(step.ActionParams));
}

// A guide that is not in the table counts as a main guide, so its steps hide the weak hints.
bool IsWeakGuide(int guideId)
{
    auto* guides = Cfg::Global::TbGuide::Instance();
    const Cfg::Global::CfgGuide* guide = guides ? guides->GetOrDefault(guideId) : nullptr;
    return guide != nullptr && guide->IsWeak;
}

void SetAnchoredX(RectTransform& rect, float x)
{
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

// The camera that shows a node's canvas (the main camera in the game; none on an overlay canvas).
const ICamera* CameraOf(Component& node)
{
    // The nearest enabled canvas above the node decides, but the camera is asked of its root
    // canvas, since nested canvases are drawn with the root.
    for (Transform* t = &node.GetTransform(); t != nullptr; t = t->Parent())
    {
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            return canvas->RootCanvas().EventCamera();
        }
    }
    return nullptr;
}

// Which hero window lists the best item of a kind.
const char* BestItemWindow(int kind)
{
    switch (kind)
    {
        case 1:
        case 2:
            return "Ostrand.UI.UIEquipment";
        case 3:
            return "Ostrand.UI.UISkills";
        default:
            return "Ostrand.UI.UIPet";
    }
}

}  // namespace

GameObject* GuideWeakComps::Root() const
{
    if (mTransGuideDrag == nullptr)
    {
        return nullptr;
    }
    // A layout file nests the hands under the hint's node; a layout built from the holder makes the
    // first hand the node itself (it carries the binding list).
    GameObject& node = mTransGuideDrag->GetGameObject();
    Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<LayoutBindings>() != nullptr || parent == nullptr ? &node : &parent->GetGameObject();
}

// Keeps a pointer to the step, not a copy, so the step has to outlive the hint. The callback is
// how the hint reports its own end to the guide window.
void UIGuideWeak::Init(const GuideWeakComps& hintComps, const CfgGuideStep& step, GuideStepOver over)
{
    comps = hintComps;
    cfg = &step;
    onStepOver = std::move(over);
}

void UIGuideWeak::SwitchVisible(bool visible)
{
    if (comps.mTransGuideDrag != nullptr)
    {
        if (GameObject* root = comps.Root())
        {
            root->SetActive(visible);
        }
    }
}

// Everything starts hidden, because one window holds the nodes for every action type and each
// action turns on just what it needs.
void UIGuide::OnCreate()
{
    UIGuideComps& c = Comps;
    c.mOBtnDialogMask->OnClick().RemoveAllListeners();
    c.mOBtnDialogMask->OnClick().AddListener([] {});
    // The template only serves copies.
    if (GameObject* weakTemplate = c.mGuideWeakCompsItemGuideWeak.Root())
    {
        weakTemplate->SetActive(false);
    }
    c.mTransWaitStepMask->GetGameObject().SetActive(false);
    c.mTransDialog->GetGameObject().SetActive(false);
    c.mTransMaskClick->GetGameObject().SetActive(false);
    c.mTransMaskDrag->GetGameObject().SetActive(false);
}

void UIGuide::OnOpen()
{
    const CfgGuideStep* step = UserDatas().Get<const CfgGuideStep*>(0, nullptr);
    if (step == nullptr)
    {
        Log::Error("UIGuide: opened without a guide step");
        return;
    }
    // The step is listed before its action runs, because some actions finish at once and
    // OnGuideStepOver ignores a step that is not in the list.
    steps.push_back(step);
    // While this is set, an emptied list only asks for a later close. A step such as BackToMainTab
    // ends inside DoAction, and closing there would close the window in the middle of its own
    // opening.
    m_InOpen = true;
    try
    {
        DoAction(*step);
        RefreshWeakVisible();
    }
    catch (const std::exception& e)
    {
        LogStepError(*step, e);
    }
    m_InOpen = false;
}

void UIGuide::OnUpdate()
{
    // Carries out the close put off during OnOpen. The list is checked again because another step
    // may have been opened in the meantime, and then the window must stay.
    if (m_CloseLater)
    {
        m_CloseLater = false;
        if (steps.empty())
        {
            UniWindowHelper::CloseWindow<UIGuide>();
        }
    }
    // Polls the skeleton load each update; PlayGuider clears the flag once the load has ended,
    // well or badly.
    if (m_GuiderLoading)
    {
        PlayGuider();
    }
}

void UIGuide::OnClose()
{
    UIGuideComps& c = Comps;
    c.mTransWaitStepMask->GetGameObject().SetActive(false);
    c.mTransDialog->GetGameObject().SetActive(false);
    c.mTransMaskClick->GetGameObject().SetActive(false);
    c.mTransMaskDrag->GetGameObject().SetActive(false);
    // Timers hold step pointers and this window, so they are killed while the list still names the
    // steps; after the clear below nothing would know their ids.
    for (const CfgGuideStep* step : steps)
    {
        KillStepTimers(*step);
    }
    if (dragSeq)
    {
        dragSeq->Kill();
        dragSeq.reset();
    }
    // Hints are disposed before their nodes are destroyed, so that they let go while the nodes
    // still exist.
    for (auto& [step, weak] : weakGuideDict)
    {
        weak->Dispose();
    }
    for (auto& [step, hint] : weakCompsDict)
    {
        if (GameObject* root = hint.Root())
        {
            GameObject::Destroy(root);
        }
    }
    weakGuideDict.clear();
    weakCompsDict.clear();
    steps.clear();
    ClearShowArea();
    // The drag check stays set (the close may run from inside it) and answers for listed steps only.
    m_WindowListeners.RemoveAll();
    m_WaitingTarget = {};
    m_GuiderLoading = false;
    m_CloseLater = false;
}

// One step of a guide not marked weak is enough. RefreshWeakVisible uses this to keep hints out of
// the way of a main guide.
bool UIGuide::HasMainStep() const
{
    return std::any_of(steps.begin(), steps.end(), [](const CfgGuideStep* s) { return !IsWeakGuide(s->GuideId); });
}

const UIGuideWeak* UIGuide::WeakOf(const CfgGuideStep& step) const
{
    auto it = weakGuideDict.find(&step);
    return it == weakGuideDict.end() ? nullptr : it->second.get();
}

void UIGuide::DoAction(const CfgGuideStep& step)
{
    const std::vector<std::string>& p = step.ActionParams;
    switch (step.ActionType)
    {
        case GuideActionType::Dialog:
            SetDialog(step, true);
            break;
        case GuideActionType::MaskShow:
            SetMaskShow(step, 0, true);
            break;
        case GuideActionType::MaskClick:
            SetMaskClick(step, 0, 0, true);
            break;
        case GuideActionType::MaskDrag:
            ShowMaskDrag(step);
            break;
        case GuideActionType::BackToMainTab:
            UniWindowHelper::BackToMain();
            OnGuideStepOver(step);
            break;
        case GuideActionType::MaskDialogShow:
            SetDialog(step, false);
            // The dialog takes parameters 0 to 6 and the mask starts at 7. Parameter 0 is the
            // dialog's backdrop flag when it has a button; without one the backdrop stays off and
            // the flag darkens the mask instead.
            SetMaskShow(step, 7, Param(p, 0) == "1");
            break;
        case GuideActionType::MaskDialogClick:
            SetDialog(step, false);
            SetMaskClick(step, 7, 0, Param(p, 0) == "1");
            break;
        case GuideActionType::PushTask:
            CreateWeak(step);
            break;
        case GuideActionType::MaskClickBestWeapon:
        case GuideActionType::MaskClickBestArmor:
        case GuideActionType::MaskClickBestSkill:
        case GuideActionType::MaskClickBestPet:
            // The enum number carries the kind: 103 gives 3, which BestItemWindow maps to the
            // skills window. Renumbering these action types would change which window is searched.
            SetMaskClick(step, 0, static_cast<int>(step.ActionType) - 100, true);
            break;
        case GuideActionType::ResetSkillCd:
            // This action and the other immediate ones have nothing to show, so they report the
            // step over themselves; otherwise it would stay listed and hold the window open.
            Game::ResetSkillCdEvent::SendEventMessage(IntParam(p, 0));
            OnGuideStepOver(step);
            break;
        case GuideActionType::UIDungeonJump:
            Game::UIDungeonJumpEvent::SendEventMessage(IntParam(p, 0));
            OnGuideStepOver(step);
            break;
        default:
            break;
    }
}

void UIGuide::SetDialog(const CfgGuideStep& step, bool withButton)
{
    UIGuideComps& c = Comps;
    const std::vector<std::string>& p = step.ActionParams;
    const bool backdrop = withButton && Param(p, 0) == "1";
    const int y = IntParam(p, 1);
    const int side = IntParam(p, 2);
    const std::string& skeleton = Param(p, 3);
    m_GuiderAnimation = Param(p, 4);
    m_GuiderCount = IntParam(p, 5);
    c.mTmpDialogTxt->SetText(Game::L10nHelper::ToLaunguageTxt(IntParam(p, 6)));
    c.mTransDialogMask->GetGameObject().SetActive(backdrop);
    c.mTransDialogRange->SetAnchoredPosition({0, static_cast<float>(y)});
    // Side 0 puts the bubble at plus BubbleX and the guider at minus GuiderX; any other side swaps
    // them.
    const float direction = side == 0 ? 1.0f : -1.0f;
    SetAnchoredX(*c.mRectDialogBg, BubbleX * direction);
    c.mRectGuider->SetAnchoredPosition({-GuiderX * direction, GuiderY});
    const Vector3 scale = c.mRectGuider->LocalScale();
    // The sign is set on the absolute value, so showing side 1 twice in a row keeps the guider
    // mirrored rather than flipping it back.
    c.mRectGuider->SetLocalScale({side == 1 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});

    // The button is shared between dialogs. Old listeners go first, or a click would also report
    // an earlier step as over.
    c.mOBtnDialogMask->OnClick().RemoveAllListeners();
    c.mOBtnDialogMask->GetGameObject().SetActive(withButton);
    if (withButton)
    {
        const CfgGuideStep* s = &step;
        c.mOBtnDialogMask->OnClick().AddListener([this, s] { OnGuideStepOver(*s); });
    }

    // Shown once the guider's data is there; a guider that cannot come shows the dialog without it.
    c.mTransDialog->GetGameObject().SetActive(false);
    if (skeleton.empty())
    {
        // A speech without a guider.
        c.mRectGuider->GetGameObject().SetActive(false);
        c.mTransDialog->GetGameObject().SetActive(true);
        return;
    }
    GameObject& guider = c.mSpineGuider->GetGameObject();
    SkeletonDataSource* source = guider.GetComponent<SkeletonDataSource>();
    if (source == nullptr)
    {
        source = &guider.AddComponent<SkeletonDataSource>();
    }
    // Loads when the path is new, or when the same path has finished loading but left no valid
    // skeleton, which gives a failed load another try. A load still pending for the same path is
    // left to run.
    if (source->Path() != skeleton || (!source->Pending() && !c.mSpineGuider->IsValid()))
    {
        source->Load(skeleton);
    }
    m_GuiderLoading = true;
    // Tried at once so that a guider already loaded appears without waiting for the next update;
    // if the load is pending, OnUpdate repeats the call.
    PlayGuider();
}

void UIGuide::PlayGuider()
{
    UIGuideComps& c = Comps;
    SkeletonGraphic& guider = *c.mSpineGuider;
    const SkeletonDataSource* source = guider.GetGameObject().GetComponent<SkeletonDataSource>();
    if (source != nullptr && source->Pending())
    {
        return;
    }
    m_GuiderLoading = false;
    c.mTransDialog->GetGameObject().SetActive(true);
    // The graphic must hold the data of the requested path. Without this comparison a guider left
    // from an earlier dialog would pass as loaded.
    const bool loaded = guider.IsValid() && source != nullptr && guider.SkeletonDataPath() == source->Path();
    if (!loaded || !guider.HasAnimation(m_GuiderAnimation))
    {
        Log::Warning("UIGuide: the guider " + (source ? source->Path() : std::string()) +
                     (loaded ? " has no animation \"" + m_GuiderAnimation + "\"" : " did not load") +
                     "; the dialog shows without it");
        c.mRectGuider->GetGameObject().SetActive(false);
        return;
    }
    c.mRectGuider->GetGameObject().SetActive(true);
    guider.Initialize();
    guider.GetSkeleton().SetToSetupPose();
    AnimationTracks& tracks = guider.Tracks();
    // A count of 0 or less loops the animation. A count of 3 sets it once and queues it twice
    // more, then the looping idle animation follows if the skeleton has one.
    if (m_GuiderCount <= 0)
    {
        tracks.SetAnimation(0, m_GuiderAnimation, true);
        return;
    }
    tracks.SetAnimation(0, m_GuiderAnimation, false);
    for (int i = 1; i < m_GuiderCount; ++i)
    {
        tracks.AddAnimation(0, m_GuiderAnimation, false, 0);
    }
    if (guider.HasAnimation(IdleAnimation))
    {
        tracks.AddAnimation(0, IdleAnimation, true, 0);
    }
    else
    {
        Log::Warning("UIGuide: the guider " + source->Path() + " has no animation \"" + IdleAnimation + "\"");
    }
}

// A mask that is not dark keeps its place with an alpha of 0; only the colour and the soft edge
// change.
void UIGuide::ShowMaskColour(bool dark)
{
    Comps.mImgMask->SetColor({0, 0, 0, dark ? DarkAlpha : 0.0f});
    Comps.mTransMaskSoftness->GetGameObject().SetActive(dark);
}

void UIGuide::ClearShowArea()
{
    UIEventPasser& passer = *Comps.mUEPShowArea;
    passer.OnClick.RemoveAllListeners();
    passer.Target = nullptr;
}

// Reads three parameters from index first on: the delay, the time shown and the target's path.
// With first at 7 these are 7, 8 and 9. They are all read before any node changes, so a bad one
// throws with the old display intact.
void UIGuide::SetMaskShow(const CfgGuideStep& step, std::size_t first, bool dark)
{
    UIGuideComps& c = Comps;
    const std::vector<std::string>& p = step.ActionParams;
    const double delay = DecimalParam(p, first);
    const double showing = DecimalParam(p, first + 1);
    const std::string path = Param(p, first + 2);

    c.mUnmaskShowArea->GetGameObject().SetActive(false);
    c.mTransHand->GetGameObject().SetActive(false);
    c.mImgMask->GetGameObject().SetActive(false);
    c.mTransMaskClick->GetGameObject().SetActive(true);
    // During the delay the mask node is on but transparent; ShowMaskColour darkens it only when
    // the target has been found.
    c.mImgMask->SetColor({0, 0, 0, 0});
    c.mTransMaskSoftness->GetGameObject().SetActive(false);
    c.mImgMask->GetGameObject().SetActive(true);

    const CfgGuideStep* s = &step;
    // The path and times are captured by value because the callback outlives this call. The step's
    // address is the timer's id, which lets KillStepTimers cancel it when the step ends or the
    // window closes.
    TweenEngine::Current()
        .DelayedCall(
            delay,
            [this, s, path, showing, dark]
            {
                auto show = [this, s, path, showing, dark]
                {
                    UIGuideComps& comps = Comps;
                    GameObject* target = nullptr;
                    try
                    {
                        // The last argument is true on a retry, when this step is the one waiting.
                        // A missing target is thus logged on the first try only, not at every
                        // window that opens or closes.
                        target = &GetTargetTransform(0, path, s->ActionParams, m_WaitingTarget.Of == s);
                    }
                    catch (const std::exception& e)
                    {
                        if (m_WaitingTarget.Of != s)
                        {
                            LogStepError(*s, e);
                        }
                        return false;
                    }
                    comps.mTransMaskClick->GetGameObject().SetActive(true);
                    ShowMaskColour(dark);
                    if (const RectTransform* rect = target->GetRectTransform())
                    {
                        comps.mUnmaskShowArea->Fit(*rect);
                    }
                    comps.mUnmaskShowArea->GetGameObject().SetActive(true);
                    ClearShowArea();
                    // This step ends by time, so the hole shows the target but takes no clicks.
                    comps.mUEPShowArea->SetEnabled(false);
                    // The second timer starts when the target is really shown, so time spent
                    // waiting for it does not shorten the display. It uses the same id, so ending
                    // the step early cancels it as well.
                    TweenEngine::Current()
                        .DelayedCall(
                            showing,
                            [this, s]
                            {
                                Comps.mTransMaskClick->GetGameObject().SetActive(false);
                                OnGuideStepOver(*s);
                            },
                            true)
                        ->SetId(TweenId(static_cast<const void*>(s)));
                    return true;
                };
                if (!show())
                {
                    WaitForTarget(*s, show);
                }
            },
            true)
        ->SetId(TweenId(static_cast<const void*>(s)));
}

// Reads the delay and hand rotation from index first on. Kind 0 also reads a pass-on flag and a
// path; the best-item kinds find their target through its window, need neither, and always pass
// the click on.
void UIGuide::SetMaskClick(const CfgGuideStep& step, std::size_t first, int targetKind, bool dark)
{
    UIGuideComps& c = Comps;
    const std::vector<std::string>& p = step.ActionParams;
    const double delay = DecimalParam(p, first);
    const float rotation = static_cast<float>(IntParam(p, first + 1));
    bool passOn = true;
    std::string path;
    if (targetKind == 0)
    {
        passOn = Param(p, first + 2) == "1";
        path = Param(p, first + 3);
    }

    c.mUnmaskShowArea->GetGameObject().SetActive(false);
    c.mTransHand->GetGameObject().SetActive(false);
    c.mImgMask->GetGameObject().SetActive(false);
    c.mTransMaskClick->GetGameObject().SetActive(true);
    c.mImgMask->SetColor({0, 0, 0, 0});
    c.mTransMaskSoftness->GetGameObject().SetActive(false);
    c.mImgMask->GetGameObject().SetActive(true);

    const CfgGuideStep* s = &step;
    TweenEngine::Current()
        .DelayedCall(
            delay,
            [this, s, targetKind, path, rotation, passOn, dark]
            {
                auto show = [this, s, targetKind, path, rotation, passOn, dark]
                {
                    UIGuideComps& comps = Comps;
                    GameObject* target = nullptr;
                    try
                    {
                        target = &GetTargetTransform(targetKind, path, s->ActionParams, m_WaitingTarget.Of == s);
                    }
                    catch (const std::exception& e)
                    {
                        if (m_WaitingTarget.Of != s)
                        {
                            LogStepError(*s, e);
                        }
                        return false;
                    }
                    comps.mTransMaskClick->GetGameObject().SetActive(true);
                    ShowMaskColour(dark);
                    RectTransform& hand = *comps.mTransHand;
                    hand.GetGameObject().SetActive(true);
                    hand.SetLocalEulerAngles({0, 0, rotation});
                    hand.SetPosition(target->GetTransform().Position());
                    if (const RectTransform* rect = target->GetRectTransform())
                    {
                        comps.mUnmaskShowArea->Fit(*rect);
                    }
                    comps.mUnmaskShowArea->GetGameObject().SetActive(true);
                    UIEventPasser& passer = *comps.mUEPShowArea;
                    passer.SetEnabled(true);
                    passer.Target = target;
                    // With the pass-on flag off, the click is kept from the target and only ends
                    // the step; with it on, the target gets the click too.
                    passer.DisableType = passOn ? UIEventPasser::None : UIEventPasser::Click;
                    passer.OnClick.RemoveAllListeners();
                    passer.OnClick.AddListener(
                        [this, s](PointerEventData&)
                        {
                            // The mask is hidden before the step is reported over. The report
                            // sends an event, and a step opened from inside it may want this same
                            // mask, which hiding afterwards would turn off.
                            Comps.mTransMaskClick->GetGameObject().SetActive(false);
                            OnGuideStepOver(*s);
                        });
                    return true;
                };
                if (!show())
                {
                    WaitForTarget(*s, show);
                }
            },
            true)
        ->SetId(TweenId(static_cast<const void*>(s)));
}

void UIGuide::ShowMaskDrag(const CfgGuideStep& step)
{
    UIGuideComps& c = Comps;
    const std::vector<std::string>& p = step.ActionParams;
    const Vector2 size{static_cast<float>(IntParam(p, 0)), static_cast<float>(IntParam(p, 1))};
    // Anchors are given in hundredths: 50 becomes 0.5. Parameters 2 and 3 are the lower corner, 4
    // and 5 the upper one, and the hand and the drop area share them so that start and end are
    // measured from the same place.
    const Vector2 min{IntParam(p, 2) / 100.0f, IntParam(p, 3) / 100.0f};
    const Vector2 max{IntParam(p, 4) / 100.0f, IntParam(p, 5) / 100.0f};
    const Vector2 start{static_cast<float>(IntParam(p, 6)), static_cast<float>(IntParam(p, 7))};
    const Vector2 end{static_cast<float>(IntParam(p, 8)), static_cast<float>(IntParam(p, 9))};
    const std::string path = Param(p, 10);
    const bool dark = IntParam(p, 11) == 1;

    RectTransform& area = *c.mTransTargetMaskDragArea;
    area.SetAnchorMin(min);
    area.SetAnchorMax(max);
    area.SetSizeDelta(size);
    area.SetAnchoredPosition(end);
    RectTransform& hand = *c.mTransMaskDragHand;
    hand.SetAnchorMin(min);
    hand.SetAnchorMax(max);
    hand.SetAnchoredPosition(start);
    c.mImgMaskDragMask->SetColor({0, 0, 0, dark ? DarkAlpha : 0.0f});

    // A sequence from an earlier drag step would go on moving the same hand, so it is killed
    // before the new one replaces it.
    if (dragSeq)
    {
        dragSeq->Kill();
    }
    // The tween callbacks hold a reference they can test rather than a bare pointer, since the
    // hand may be destroyed while the sequence is still alive.
    ObjectRef<RectTransform> handRef(&hand);
    dragSeq = TweenEngine::Current().NewSequence();
    // Each round puts the hand back at the start, waits, moves it to the end and waits again.
    // Without the reset the second round would begin at the end point.
    dragSeq->AppendCallback(
        [handRef, start]
        {
            if (RectTransform* h = handRef.Get())
            {
                h->SetAnchoredPosition(start);
            }
        });
    dragSeq->AppendInterval(DragWait);
    dragSeq->Append(TweenEngine::Current().To<Vector2>(
        [handRef, start] { return handRef ? handRef->AnchoredPosition() : start; },
        [handRef](const Vector2& v)
        {
            if (RectTransform* h = handRef.Get())
            {
                h->SetAnchoredPosition(v);
            }
        },
        end, DragMove));
    dragSeq->AppendInterval(DragWait);
    dragSeq->SetLoops(-1);
    dragSeq->SetLink(hand.GetGameObject());

    // The drag mask blocks the screen only once its source is there.
    const CfgGuideStep* s = &step;
    auto show = [this, s, path]
    {
        UIGuideComps& comps = Comps;
        GameObject* source = nullptr;
        try
        {
            source = &GetTargetTransform(0, path, s->ActionParams, m_WaitingTarget.Of == s);
        }
        catch (const std::exception& e)
        {
            if (m_WaitingTarget.Of != s)
            {
                LogStepError(*s, e);
            }
            return false;
        }
        comps.mTransMaskDrag->GetGameObject().SetActive(true);
        if (const RectTransform* rect = source->GetRectTransform())
        {
            comps.mUnmaskStartMaskDragArea->Fit(*rect);
        }
        UIEventPasser& passer = *comps.mUEPStartMaskDragArea;
        passer.Target = source;
        passer.DisableType = UIEventPasser::Click;
        passer.OnEndDragFunc = [this, s](PointerEventData& e)
        {
            // This function stays set after the step has ended, so it first checks that the step
            // is still listed and otherwise leaves the window alone.
            if (std::find(steps.begin(), steps.end(), s) == steps.end())
            {
                return true;
            }
            RectTransform& target = *Comps.mTransTargetMaskDragArea;
            // A drag let go outside the target area does not end the step; the mask and the moving
            // hand stay so the player can try again.
            if (!target.ContainsScreenPoint(e.Position, CameraOf(target)))
            {
                return false;
            }
            if (dragSeq)
            {
                dragSeq->Kill();
                dragSeq.reset();
            }
            Comps.mTransMaskDrag->GetGameObject().SetActive(false);
            OnGuideStepOver(*s);
            return true;
        };
        return true;
    };
    c.mTransMaskDrag->GetGameObject().SetActive(false);
    if (!show())
    {
        WaitForTarget(step, show);
    }
}

void UIGuide::WaitForTarget(const CfgGuideStep& step, std::function<bool()> retry)
{
    // Nothing blocks meanwhile: the player can still reach the window that brings the target.
    Comps.mTransMaskClick->GetGameObject().SetActive(false);
    Comps.mTransMaskDrag->GetGameObject().SetActive(false);
    // There is one waiting place, so a new wait replaces the one before. It must name the step
    // before any retry runs, because the retries compare against it to decide whether to log.
    m_WaitingTarget = {&step, std::move(retry)};
    // The two listeners are added once and serve later waits as well, since they read
    // m_WaitingTarget at the time of the event.
    if (m_WindowListeners.Count() == 0)
    {
        auto again = [this]
        {
            // A failed retry returns false and keeps the wait for the next window event. With no
            // step waiting, the empty Of pointer stops the call before the empty function is run.
            if (m_WaitingTarget.Of == nullptr || !m_WaitingTarget.Retry())
            {
                return;
            }
            m_WaitingTarget = {};
            // Not from inside the event's dispatch: the group stays until the next wait or the close.
        };
        m_WindowListeners.Add<UIWindowOpened>([again](UIWindowOpened&) { again(); });
        m_WindowListeners.Add<UIWindowClosed>([again](UIWindowClosed&) { again(); });
    }
}

// Cancels both things that could still show this step: its delayed calls, found by address, and a
// wait for its target. A wait that belongs to another step is kept.
void UIGuide::KillStepTimers(const CfgGuideStep& step)
{
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(&step)));
    if (m_WaitingTarget.Of == &step)
    {
        m_WaitingTarget = {};
    }
}

// Finds the target or throws, so callers get a live reference and one place to handle failure.
// Kind 0 looks the path up from the panel's parent and accepts only an object active in the
// hierarchy; other kinds ask the open hero window for its best item's button.
GameObject& UIGuide::GetTargetTransform(int targetKind, const std::string& path,
                                        const std::vector<std::string>& params, bool quiet) const
{
    GameObject* found = nullptr;
    std::string why;
    if (targetKind == 0)
    {
        Transform* desktop = Panel() != nullptr ? Panel()->GetTransform().Parent() : nullptr;
        Transform* node = desktop != nullptr ? desktop->Find(path) : nullptr;
        found = node != nullptr && node->GetGameObject().ActiveInHierarchy() ? &node->GetGameObject() : nullptr;
        why = "no shown object at \"" + path + "\"";
    }
    else
    {
        const std::string window = BestItemWindow(targetKind);
        WindowStack* stack = WindowStack::Current();
        UIWindow* open = stack != nullptr ? stack->GetWindow(window) : nullptr;
        // The cast of a null window is null too, so the open test below must come first to give
        // the right reason.
        auto* source = dynamic_cast<Game::IGuideBestItemSource*>(open);
        if (open == nullptr)
        {
            why = window + " is not open";
        }
        else if (source == nullptr)
        {
            why = window + " has no best-item lookup";
        }
        else
        {
            found = source->GetGuideBestItemButton(static_cast<Game::GuideBestItem>(targetKind));
            why = window + " shows no best item";
        }
    }
    if (found == nullptr)
    {
        if (!quiet)
        {
            Log::Error(std::to_string(targetKind) + " " + ParamsJson(params));
        }
        throw std::runtime_error("UIGuide: target " + std::to_string(targetKind) + ": " + why);
    }
    return *found;
}

void UIGuide::CreateWeak(const CfgGuideStep& step)
{
    UIGuideComps& c = Comps;
    GameObject* weakTemplate = c.mGuideWeakCompsItemGuideWeak.Root();
    if (weakTemplate == nullptr)
    {
        throw std::runtime_error("UIGuide: the weak-hint template has no root");
    }
    GameObject& copy = GameObject::Instantiate(*weakTemplate, c.mTransWeak);
    GuideWeakComps hint;
    // A copy whose nodes cannot be bound is destroyed before the throw, or it would stay under
    // mTransWeak with no map entry through which OnClose could remove it.
    if (std::string error = BindHolder(hint, copy, WindowName() + "/mGuideWeakCompsItemGuideWeak"); !error.empty())
    {
        GameObject::Destroy(&copy);
        throw std::runtime_error(error);
    }
    auto weak = std::make_unique<UIGuidePushTask>();
    UIGuidePushTask& pushTask = *weak;
    // Both maps are filled before Init hands over the callback, because OnGuideStepOver looks
    // there for what to remove. The reference taken above stays valid, as moving the unique_ptr
    // does not move the object.
    weakCompsDict[&step] = hint;
    weakGuideDict[&step] = std::move(weak);
    pushTask.Init(hint, step, [this](const CfgGuideStep& over) { OnGuideStepOver(over); });
}

void UIGuide::RefreshWeakVisible()
{
    const bool visible = !HasMainStep();
    for (auto& [step, weak] : weakGuideDict)
    {
        weak->SwitchVisible(visible);
    }
}

void UIGuide::OnGuideStepOver(const CfgGuideStep& step)
{
    auto listed = std::find(steps.begin(), steps.end(), &step);
    // A step can be reported twice, for example by a late callback. The second report stops here,
    // so the step-over event is sent once per listing.
    if (listed == steps.end())
    {
        Log::Warning("UIGuide: step " + std::to_string(step.Id) + " ended but is not shown");
        return;
    }
    Comps.mTransDialog->GetGameObject().SetActive(false);
    m_GuiderLoading = false;
    KillStepTimers(step);
    if (step.ActionType == GuideActionType::PushTask)
    {
        if (auto weak = weakGuideDict.find(&step); weak != weakGuideDict.end())
        {
            weak->second->Dispose();
            weakGuideDict.erase(weak);
        }
        if (auto hint = weakCompsDict.find(&step); hint != weakCompsDict.end())
        {
            if (GameObject* root = hint->second.Root())
            {
                GameObject::Destroy(root);
            }
            weakCompsDict.erase(hint);
        }
    }
    // The step leaves the list before the event goes out, so listeners see it as ended. A listener
    // that opens the next step adds to the list, and the emptiness test below then keeps the
    // window open.
    steps.erase(listed);
    Game::GuideStepOverEvent::SendEventMessage(step.Id);
    // Comes after the event so that hints follow the list as it now stands: they return when the
    // last main step is gone and stay hidden if a new one was added.
    RefreshWeakVisible();
    if (steps.empty())
    {
        if (m_InOpen)
        {
            m_CloseLater = true;
        }
        else
        {
            UniWindowHelper::CloseWindow<UIGuide>();
        }
    }
}

}  // namespace Ostrand::UI
