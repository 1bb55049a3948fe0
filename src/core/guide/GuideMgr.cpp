/*
 * Runs the tutorial: game events queue guides whose conditions hold, and a started guide walks its
 * chain of steps to the end. Init rebuilds the queues from the account record and registers the
 * listeners that feed TriggerEvent, while OnUpdate starts queued guides through TryDoGuide. One
 * main guide at a time is current, and weak guides run side by side in WeakGuidesCurrentStep. A
 * step waits for its trigger if it has one, acts after a delay, and ends with a
 * GuideStepOverEvent. OnCreate must come before Init, since it fetches the tables and parses the
 * rules.
 */
#include "core/guide/GuideMgr.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/events/BattleEvents.h"
#include "Protocols.pb.h"
#include "config/ConfigFormatError.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "core/window/UIWindowHost.h"
#include "sdk/SdkEventHelp.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/ReusedSnapshot.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game
{

using Cfg::Global::CfgGuide;
using Cfg::Global::CfgGuideStep;
using Platform::Log;

namespace
{

// A text read as an int the way the design data writes numbers: optional blanks and sign.
bool ParseInt(std::string_view text, int& value)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    {
        text.remove_suffix(1);
    }
    // from_chars accepts a minus sign but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    // The whole text must be used up: " +12 " gives 12, while "12a" stops early and fails, as does
    // a number too large for an int. Use value only when the result is true, because "12a" has
    // already stored 12 in it.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Condition kinds whose parameters are numbers, with how many they read.
int NumericConditionParams(int type)
{
    switch (type)
    {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 10:
        case 11:
            return 1;
        case 6:
        case 8:
            return 2;
        // Kind 5 ends up here because it compares text, and kind 9 because it reads no parameter.
        // A new kind in CheckCondition that reads P0 or P1 must be added above, or its numbers are
        // never parsed.
        default:
            return 0;
    }
}

// OnCreate uses this to decide which triggers get P0 parsed, and CheckTriggers to decide which
// ones compare it, so both follow the same list.
bool IsNumericTrigger(int type)
{
    return type == 1 || type == 2 || (type >= 5 && type <= 10);
}

std::string TriggerJson(const Cfg::GuideConfig& config)
{
    // Fields in their declared order, as the log has always shown them.
    nlohmann::ordered_json json = {{"Type", config.Type}, {"Params", config.Params}};
    return json.dump();
}

SdkEventHelp* Analytics()
{
    return SdkEventHelp::Instance();
}

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

}  // namespace

GuideMgr::GuideMgr() = default;

GuideMgr::~GuideMgr() = default;

void GuideMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type; Windows() then falls back to the current host.
    const auto* setup = std::any_cast<Setup>(&createParam);
    m_Windows = setup ? setup->Windows : nullptr;
    m_TbGuide = Cfg::Global::TbGuide::Instance();
    m_TbGuideStep = Cfg::Global::TbGuideStep::Instance();

    // Numbers are read once here, so a malformed one stops the start instead of an event later.
    auto read = [](const std::vector<Cfg::GuideConfig>& configs, bool conditions, const std::string& owner)
    {
        std::vector<Rule> rules;
        for (const Cfg::GuideConfig& config : configs)
        {
            Rule rule;
            rule.Type = config.Type;
            rule.HasParams = !config.Params.empty();
            // Points into the table's own row, so the tables must outlive the rules. CheckTriggers
            // reads it for its log line.
            rule.Source = &config;
            if (rule.HasParams)
            {
                rule.Text = config.Params[0];
            }
            // A numeric condition must bring all its numbers, while a trigger may leave its
            // parameter out and then matches any value. A condition of kind 6 with the single
            // parameter "12" passes at index 0 and throws at index 1.
            const int numbers = conditions ? NumericConditionParams(config.Type)
                                           : (IsNumericTrigger(config.Type) && rule.HasParams ? 1 : 0);
            for (int i = 0; i < numbers; ++i)
            {
                int& target = i == 0 ? rule.P0 : rule.P1;
                if (static_cast<int>(config.Params.size()) <= i || !ParseInt(config.Params[i], target))
                {
                    throw Cfg::ConfigFormatError(owner + (conditions ? " condition " : " trigger ") +
                                                 std::to_string(config.Type) + ": parameter " +
                                                 std::to_string(i) + " is not a number");
                }
            }
            rules.push_back(std::move(rule));
        }
        return rules;
    };
    if (m_TbGuide)
    {
        for (const CfgGuide* guide : m_TbGuide->DataList())
        {
            const std::string owner = "guide " + std::to_string(guide->Id);
            m_GuideRules[guide->Id] = {read(guide->Conditions, true, owner),
                                       read(guide->Triggers, false, owner)};
        }
    }
    if (m_TbGuideStep)
    {
        for (const CfgGuideStep* step : m_TbGuideStep->DataList())
        {
            const std::string owner = "guide step " + std::to_string(step->Id);
            m_StepRules[step->Id] = {read(step->Conditions, true, owner), read(step->Triggers, false, owner)};
        }
    }
}

void GuideMgr::OnUpdate()
{
    // The flag holds back only the start of queued guides from here. The listeners work without
    // it, so guides still queue up and running steps still move on.
    if (m_Running)
    {
        TryDoGuide();
    }
}

void GuideMgr::OnDestroy()
{
    eventGroup.RemoveAll();
    // The delayed actions capture this manager, so they are cancelled while their handles are
    // still known.
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        for (Platform::DelayedCallHandle handle : m_PendingActions)
        {
            engine->Delayed().Cancel(handle);
        }
    }
    m_PendingActions.clear();
    // Window callbacks hold weak tokens of this pointer; once it is reset they return before
    // touching the manager.
    m_Alive.reset();
}

void GuideMgr::Init()
{
    // Cleared first, so a repeated call neither registers a listener twice nor lists a guide
    // twice.
    eventGroup.RemoveAll();
    openGuides.clear();
    DataMgrCore* data = DataMgrCore::Instance();
    const AccountData* record = data ? data->Data() : nullptr;
    if (m_TbGuide)
    {
        for (const CfgGuide* guide : m_TbGuide->DataList())
        {
            // Without an account record no guide counts as done, so the whole table is open.
            if (!record || std::find(record->DoneGuides.begin(), record->DoneGuides.end(), guide->Id) ==
                               record->DoneGuides.end())
            {
                openGuides.push_back(guide);
            }
        }
    }
    // Copied, because the loop below adds to and removes from the record's own list.
    const std::vector<int> doing = record ? record->DoingGuides : std::vector<int>{};
    if (doing.empty() && openGuides.empty())
    {
        return;
    }
    RegisterListeners();
    // Goes backwards, so with weak guides 5 and 7 in the record the queue becomes 7, 5; TryDoGuide
    // walks weak guides from the back and starts 5 before 7 again.
    for (auto it = doing.rbegin(); it != doing.rend(); ++it)
    {
        if (!TryAddTodoGuide(*it))
        {
            data->RemoveDoingGuides(*it);
        }
    }
}

void GuideMgr::RegisterListeners()
{
    eventGroup.Add<GuideStepOverEvent>(
        [this](GuideStepOverEvent& e)
        {
            // The chain moves on before the trigger is checked, so a next step that waits for the
            // end of this very step is already current and is released by the same message.
            OnFinishGuideStep(e.GuideStepId);
            TryTriggerGuide(GuideStepOver, e.GuideStepId);
        });
    eventGroup.Add<Platform::UIWindowOpened>([this](Platform::UIWindowOpened& e)
                                             { OnWindowChanged(true, e.WindowName); });
    eventGroup.Add<Platform::UIWindowClosed>([this](Platform::UIWindowClosed& e)
                                             { OnWindowChanged(false, e.WindowName); });
    eventGroup.Add<AssignmentChange>(
        [this](AssignmentChange& e)
        {
            if (e.IsCompleted)
            {
                TryTriggerGuide(AssignmentCompleted, e.AssignmentId);
            }
        });
    eventGroup.Add<AssignmentComplete>([this](AssignmentComplete& e)
                                       { TryTriggerGuide(AssignmentClaimed, e.AssignmentId); });
    eventGroup.Add<Battle::StagePassedEvent>([this](Battle::StagePassedEvent& e)
                                             { TryTriggerGuide(StagePassed, e.StageId); });
    eventGroup.Add<Battle::StageFailedEvent>(
        [this](Battle::StageFailedEvent& e)
        {
            if (e.IsBoss)
            {
                TryTriggerGuide(BossStageFailed, e.StageId);
            }
        });
    eventGroup.Add<PropsNumUpdateEvent>(
        [this](PropsNumUpdateEvent& e)
        {
            // Only gains count; a change of zero or below triggers nothing.
            if (e.Cfg && e.DeltaNum > Platform::BigInteger(0))
            {
                TryTriggerGuide(PropsGained, e.Cfg->Id);
            }
        });
    eventGroup.Add<Battle::UpdateStageInfoEvent>(
        [this](Battle::UpdateStageInfoEvent& e)
        {
            // Limited to the first wave, so updates during later waves of the stage do not trigger
            // again.
            if (e.StageType == Cfg::StageType::Main && e.CurrentStageWaveIndex == 0)
            {
                TryTriggerGuide(MainStageStarted, e.CurrentStageId);
            }
        });
    eventGroup.Add<Battle::EcoModeSwitchEvent>([this](Battle::EcoModeSwitchEvent& e)
                                               { SwitchRunning(!e.Enable); });
}

void GuideMgr::SwitchRunning(bool isOn)
{
    // Without the common config, or with guides disabled in it, the call changes nothing and
    // m_Running keeps its value.
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr || !common->Data().GuideEnable)
    {
        return;
    }
    // Switching on makes one pass at once instead of waiting for the next update; a call while
    // already running adds no pass.
    if (isOn && !m_Running)
    {
        TryDoGuide();
    }
    m_Running = isOn;
}

bool GuideMgr::IsMainGuiding() const
{
    // Both must be set: StartGuide chooses the guide first, and its step is still 0 while
    // listeners of GuideStartEvent run.
    return currentMainGuide != 0 && currentMainGuideStep != 0;
}

bool GuideMgr::IsMainGuidingShowFailedTips() const
{
    if (!IsMainGuiding())
    {
        return true;
    }
    const CfgGuide* guide = Guide(currentMainGuide);
    // Failure tips are held back only by a running main guide whose row says so; an unknown guide
    // allows them.
    return guide == nullptr || guide->ShowFailedTips;
}

bool GuideMgr::IsMainGuidesOver() const
{
    // Weak guides do not count here, whether queued or running.
    return currentMainGuide == 0 && MainGuides.empty();
}

bool GuideMgr::TryAddTodoGuide(int id)
{
    const CfgGuide* guide = Guide(id);
    if (guide == nullptr || !CheckConditions(RulesOf(*guide)))
    {
        return false;
    }
    Log::Info(Platform::Format::Composite("Add Togo Guide: {0} CurrentGuideId:{1} Step:{2}", id,
                                          currentMainGuide, currentMainGuideStep));
    if (DataMgrCore* data = DataMgrCore::Instance(); data && data->Data())
    {
        data->AddDoingGuides(id);
    }
    // A guide stays in its queue while it runs and leaves it in FinishGuide, so the search also
    // keeps a running guide from being queued a second time.
    std::vector<int>& queue = guide->IsWeak ? WeakGuides : MainGuides;
    if (std::find(queue.begin(), queue.end(), id) != queue.end())
    {
        return false;
    }
    queue.push_back(id);
    return true;
}

void GuideMgr::TryTriggerGuide(int currentType, int value)
{
    TriggerEvent(currentType, value, nullptr);
}

void GuideMgr::TryTriggerGuide(int currentType, const std::string& windowName)
{
    // The 0 is only a filler: the non-null name tells CheckTriggers that this event is about a
    // window.
    TriggerEvent(currentType, 0, &windowName);
}

void GuideMgr::TriggerEvent(int currentType, int value, const std::string* windowName)
{
    // Copied: queuing a guide may finish others, and listeners may add to the list.
    const std::vector<const CfgGuide*> candidates = openGuides;
    for (const CfgGuide* guide : candidates)
    {
        // A guide with an empty trigger list matches no event, so it is never queued from here.
        if (CheckTriggers(RulesOf(*guide), currentType, value, windowName))
        {
            TryAddTodoGuide(guide->Id);
        }
    }
    // A step waiting for a trigger begins its action when one matches; one already acting waits for its end.
    auto release = [&](int stepId)
    {
        const CfgGuideStep* step = Step(stepId);
        if (step != nullptr &&
            std::find(m_ActingSteps.begin(), m_ActingSteps.end(), stepId) == m_ActingSteps.end() &&
            CheckTriggers(RulesOf(*step), currentType, value, windowName))
        {
            DoAction(*step);
        }
    };
    if (IsMainGuiding())
    {
        release(currentMainGuideStep);
    }
    // Walks a copy and looks each step up afresh, so changes to the queue or the map while a step
    // is released cannot break the loop.
    const std::vector<int> weak = WeakGuides;
    for (int guideId : weak)
    {
        auto current = WeakGuidesCurrentStep.find(guideId);
        if (current != WeakGuidesCurrentStep.end() && current->second != 0)
        {
            release(current->second);
        }
    }
}

void GuideMgr::TryDoGuide()
{
    if (currentMainGuide == 0)
    {
        // StartGuide sends events and can finish a guide, both of which may change MainGuides;
        // hence the snapshot, and the check that each id is still queued.
        Platform::ReusedSnapshot<int> queued(m_PassSpare, MainGuides);
        for (int id : queued)
        {
            if (std::find(MainGuides.begin(), MainGuides.end(), id) == MainGuides.end())
            {
                continue;
            }
            // A guide whose conditions no longer hold leaves the queue, one waiting for its window
            // stays and lets the next one try, and the first success ends the pass. With 4 and 6
            // queued and 4 waiting for its window, 6 can start first.
            const GuideStartState state = StartGuide(id);
            if (state == GuideStartState::MissingCondition)
            {
                std::erase(MainGuides, id);
            }
            else if (state == GuideStartState::Success)
            {
                break;
            }
        }
    }
    // Also true for an empty queue, so the snapshot below is taken only when some weak guide has
    // yet to start.
    const bool allRunning = std::all_of(WeakGuides.begin(), WeakGuides.end(),
                                        [this](int id) { return WeakGuidesCurrentStep.contains(id); });
    if (allRunning)
    {
        return;
    }
    Platform::ReusedSnapshot<int> weak(m_PassSpare, WeakGuides);
    // The guide queued last is tried first. Unlike with main guides, a success does not end the
    // loop, so several weak guides can start in one pass.
    for (auto it = std::make_reverse_iterator(weak.end()); it != std::make_reverse_iterator(weak.begin()); ++it)
    {
        const int id = *it;
        if (WeakGuidesCurrentStep.contains(id) ||
            std::find(WeakGuides.begin(), WeakGuides.end(), id) == WeakGuides.end())
        {
            continue;
        }
        if (StartGuide(id) == GuideStartState::MissingCondition)
        {
            std::erase(WeakGuides, id);
        }
    }
}

GuideStartState GuideMgr::StartGuide(int id)
{
    const CfgGuide* guide = Guide(id);
    // Checked again although TryAddTodoGuide did so, because the player's state may have changed
    // while the guide was queued.
    if (guide == nullptr || !CheckConditions(RulesOf(*guide)))
    {
        return GuideStartState::MissingCondition;
    }
    if (!guide->StartUI.empty() && !Windows().CheckTopWindowName(guide->StartUI))
    {
        return GuideStartState::WaitingStartUI;
    }
    // The guide is marked as running before any event goes out. The weak entry with step 0 keeps
    // TryDoGuide from starting it twice, and FinishGuide throws unless a main guide's id is in
    // currentMainGuide.
    if (guide->IsWeak)
    {
        WeakGuidesCurrentStep[id] = 0;
    }
    else
    {
        currentMainGuide = id;
    }
    Log::Info("Start Guide:" + std::to_string(id));
    if (SdkEventHelp* sdk = Analytics())
    {
        sdk->GuideStart(id, 0);
    }
    GuideStartEvent::SendEventMessage(id);
    // Null means that no step can be shown, for example because the conditions of the whole chain
    // fail. The guide then finishes at once, and the start still counts as a success.
    if (TryContinueGuideStep(id, guide->FirstStep) == nullptr)
    {
        FinishGuide(id);
    }
    return GuideStartState::Success;
}

const CfgGuideStep* GuideMgr::TryContinueGuideStep(int guideId, int guideStepId)
{
    const CfgGuide* guide = Guide(guideId);
    const CfgGuideStep* step = Step(guideStepId);
    if (guide == nullptr || step == nullptr)
    {
        Log::Error(Platform::Format::Composite("Guide {0} has no step {1}", guideId, guideStepId));
        return nullptr;
    }
    // A chain of skipped steps that comes back to itself ends the guide instead of spinning.
    std::set<int> visited{step->Id};
    while (!CheckConditions(RulesOf(*step)))
    {
        if (step->NextId == 0)
        {
            return nullptr;
        }
        Log::Warning(Platform::Format::Composite("{0} {1} 条件不满足，跳过该引导步", guideId, step->Id));
        const CfgGuideStep* next = Step(step->NextId);
        // Insert reports false for an id seen before. With steps 1 and 2 pointing at each other
        // and both failing, 1 is skipped, 2 is skipped, and the second visit to 1 ends the search.
        if (next == nullptr || !visited.insert(next->Id).second)
        {
            Log::Error(Platform::Format::Composite("Guide {0} step {1} goes on to no further step {2}",
                                                   guideId, step->Id, step->NextId));
            return nullptr;
        }
        step = next;
    }
    Log::Info("StartGuide Step " + std::to_string(step->Id));
    if (SdkEventHelp* sdk = Analytics())
    {
        sdk->GuideStart(guideId, step->Id);
    }
    if (guide->IsWeak)
    {
        // The step being left must come off m_ActingSteps, since TriggerEvent does not release a
        // step that is still listed there.
        auto& current = WeakGuidesCurrentStep[guideId];
        std::erase(m_ActingSteps, current);
        current = step->Id;
    }
    else
    {
        std::erase(m_ActingSteps, currentMainGuideStep);
        currentMainGuide = guideId;
        currentMainGuideStep = step->Id;
    }
    // A step with triggers only shows the waiting window for now; TriggerEvent calls DoAction once
    // one of them matches.
    if (!step->Triggers.empty())
    {
        OpenWaiting();
    }
    else
    {
        DoAction(*step);
    }
    return step;
}

void GuideMgr::DoAction(const CfgGuideStep& step)
{
    // Listed before the delay begins, so a trigger that matches again during the delay does not
    // start the action twice.
    if (std::find(m_ActingSteps.begin(), m_ActingSteps.end(), step.Id) == m_ActingSteps.end())
    {
        m_ActingSteps.push_back(step.Id);
    }
    OpenWaiting();
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    const CfgGuideStep* action = &step;
    std::weak_ptr<int> token = m_Alive;
    // The handle is known only after Call returns, yet the callback needs it to take itself off
    // m_PendingActions, so both share it through this pointer.
    auto handle = std::make_shared<Platform::DelayedCallHandle>();
    *handle = engine->Delayed().Call(
        action->ActionDelay,
        [this, action, token, handle]
        {
            if (token.expired())
            {
                return;
            }
            std::erase(m_PendingActions, *handle);
            CloseWaiting();
            if (action->PauseBattle)
            {
                SwitchGame(false);
            }
            // Steps with a higher id open no window here; they are only announced by the event
            // below.
            if (action->Id <= MaxWindowStepId)
            {
                OpenGuideWindow(*action);
            }
            GuideStepStartEvent::SendEventMessage(action->Id);
        },
        true);
    m_PendingActions.push_back(*handle);
}

void GuideMgr::OnFinishGuideStep(int guideStepId)
{
    const CfgGuideStep* step = Step(guideStepId);
    // Only the step a guide shows now can end; a repeated or stray report changes nothing.
    if (step == nullptr || CurrentStepOf(step->GuideId) != guideStepId)
    {
        Log::Warning("GuideStepOver of a step that is not running: " + std::to_string(guideStepId));
        return;
    }
    const int guideId = step->GuideId;
    std::erase(m_ActingSteps, guideStepId);
    if (SdkEventHelp* sdk = Analytics())
    {
        sdk->GuideOver(guideId, guideStepId);
    }
    if (step->NextId != 0)
    {
        if (const CfgGuideStep* next = TryContinueGuideStep(guideId, step->NextId))
        {
            // The game stays paused across the change only if the next step pauses it and acts
            // without a trigger. If the next step waits for a trigger, the game resumes, as the
            // player may have to play on to cause it; DoAction pauses it again later if that step
            // asks for it.
            const bool nextHolds = next->Triggers.empty() && next->PauseBattle;
            if (step->PauseBattle && !nextHolds)
            {
                SwitchGame(true);
            }
            return;
        }
    }
    // Reached when the chain ends with NextId 0 and also when no later step could be shown.
    FinishGuide(guideId);
    if (step->PauseBattle)
    {
        SwitchGame(true);
    }
}

void GuideMgr::FinishGuide(int id)
{
    const CfgGuide* guide = Guide(id);
    const bool weak = guide != nullptr && guide->IsWeak;
    if (weak)
    {
        // Thrown before anything is changed, so a wrong id leaves the queues and the current steps
        // as they were.
        if (std::find(WeakGuides.begin(), WeakGuides.end(), id) == WeakGuides.end())
        {
            throw std::logic_error("Finish Guide Id Error");
        }
        std::erase(WeakGuides, id);
        if (auto current = WeakGuidesCurrentStep.find(id); current != WeakGuidesCurrentStep.end())
        {
            std::erase(m_ActingSteps, current->second);
            WeakGuidesCurrentStep.erase(current);
        }
    }
    else
    {
        if (currentMainGuide != id || id == 0)
        {
            throw std::logic_error("Finish Guide Id Error");
        }
        // Needs the step id, so it must come before the two fields are set to 0.
        std::erase(m_ActingSteps, currentMainGuideStep);
        currentMainGuide = 0;
        currentMainGuideStep = 0;
        std::erase(MainGuides, id);
    }
    if (SdkEventHelp* sdk = Analytics())
    {
        sdk->GuideOver(id, 0);
    }
    // The record is updated before the trigger below, so conditions checked for guides that wait
    // on this one read the new state.
    if (DataMgrCore* data = DataMgrCore::Instance(); data && data->Data())
    {
        data->RemoveDoingGuides(id);
        data->SetCompletedGuide(id);
    }
    // By now the guide has left its queue and its step is cleared, so guides queued by this event
    // find it no longer running.
    TryTriggerGuide(GuideFinished, id);
    GuideOverEvent::SendEventMessage(id);
    Log::Info(Platform::Format::Composite("FinishGuide {0} Weak:{1}", id, BoolText(weak)));
}

void GuideMgr::OnWindowChanged(bool opened, const std::string& windowName)
{
    TryTriggerGuide(opened ? WindowOpened : WindowClosed, windowName);
    // What follows concerns only a main guide that is chosen but has no step yet; it begins once
    // its start window is on top.
    if (currentMainGuide == 0 || currentMainGuideStep != 0)
    {
        return;
    }
    const CfgGuide* guide = Guide(currentMainGuide);
    if (guide == nullptr)
    {
        currentMainGuide = 0;
        return;
    }
    if (!guide->StartUI.empty() && !Windows().CheckTopWindowName(guide->StartUI))
    {
        return;
    }
    Log::Info("Start Guide:" + std::to_string(guide->Id));
    GuideStartEvent::SendEventMessage(guide->Id);
    if (TryContinueGuideStep(guide->Id, guide->FirstStep) == nullptr)
    {
        FinishGuide(guide->Id);
    }
}

bool GuideMgr::CheckConditions(const Rules& rules) const
{
    // All conditions must hold, so an empty list passes.
    return std::all_of(rules.Conditions.begin(), rules.Conditions.end(),
                       [this](const Rule& rule) { return CheckCondition(rule); });
}

bool GuideMgr::CheckCondition(const Rule& rule) const
{
    // Without account data no guide counts as done, so kind 1 holds and kind 7 fails, and kinds
    // that need the data fail instead of reading through null.
    const DataMgrCore* data = DataMgrCore::Instance();
    const AccountData* record = data ? data->Data() : nullptr;
    auto done = [record](int guideId)
    {
        return record && std::find(record->DoneGuides.begin(), record->DoneGuides.end(), guideId) !=
                             record->DoneGuides.end();
    };
    switch (rule.Type)
    {
        case 1:
            return !done(rule.P0);
        case 2:
            // Having no assignment counts as id 0. With P0 = 5, ids 0 to 4 pass and 5 fails.
            return (record && record->AssignmentData ? record->AssignmentData->Id : 0) < rule.P0;
        case 3:
            return data && data->UIGemNum >= Platform::BigInteger(rule.P0);
        case 4:
            // An upper limit on the mine depth, with kind 10 as the lower one; both include the
            // limit, so a depth of 30 meets either with P0 = 30.
            return data && rule.P0 >= data->Features().GetMineDepth();
        case 5:
            return rule.HasParams && Windows().CheckTopWindowName(rule.Text);
        case 6:
            return data && data->GetPropsNum(rule.P0) >= Platform::BigInteger(rule.P1);
        case 7:
            return done(rule.P0);
        case 8:
            // The level limit is exclusive: with P1 = 10, level 9 passes and level 10 does not.
            return data && data->Features().GetUsingEquipmentLevel(rule.P0) < rule.P1;
        case 9:
            return data && data->Features().AssignmentBoomTaskIsOpenning();
        case 10:
            return data && data->Features().GetMineDepth() >= rule.P0;
        case 11:
            return data && data->LoginData && data->LoginData->serverdays() >= rule.P0;
        default:
            // An unknown kind passes, so it does not block its guide or step.
            return true;
    }
}

bool GuideMgr::CheckTriggers(const Rules& rules, int currentType, int value, const std::string* windowName)
{
    // One matching trigger is enough, whereas conditions must all hold.
    for (const Rule& rule : rules.Triggers)
    {
        if (rule.Type != currentType)
        {
            continue;
        }
        // A trigger without parameters matches each event of its kind. With one, a window trigger
        // needs the same name and a numeric trigger the same number, so P0 = 12 matches only the
        // value 12.
        bool matches = !rule.HasParams;
        if (!matches && (currentType == WindowOpened || currentType == WindowClosed))
        {
            matches = windowName != nullptr && rule.Text == *windowName;
        }
        else if (!matches && IsNumericTrigger(currentType))
        {
            matches = windowName == nullptr && rule.P0 == value;
        }
        if (matches)
        {
            Log::Info("CheckTriggers True: " + TriggerJson(*rule.Source));
            return true;
        }
    }
    return false;
}

const CfgGuide* GuideMgr::Guide(int id) const
{
    return m_TbGuide ? m_TbGuide->GetOrDefault(id) : nullptr;
}

const CfgGuideStep* GuideMgr::Step(int id) const
{
    return m_TbGuideStep ? m_TbGuideStep->GetOrDefault(id) : nullptr;
}

const GuideMgr::Rules& GuideMgr::RulesOf(const CfgGuide& guide) const
{
    // An id without rules gets this empty set, whose conditions pass and whose triggers never
    // match. It is static so that the returned reference stays valid.
    static const Rules none;
    auto it = m_GuideRules.find(guide.Id);
    return it == m_GuideRules.end() ? none : it->second;
}

const GuideMgr::Rules& GuideMgr::RulesOf(const CfgGuideStep& step) const
{
    static const Rules none;
    auto it = m_StepRules.find(step.Id);
    return it == m_StepRules.end() ? none : it->second;
}

int GuideMgr::CurrentStepOf(int guideId) const
{
    // The test for 0 keeps guide id 0 from matching the idle state. A result of 0 means that the
    // guide has no current step.
    if (guideId == currentMainGuide && currentMainGuide != 0)
    {
        return currentMainGuideStep;
    }
    auto it = WeakGuidesCurrentStep.find(guideId);
    return it == WeakGuidesCurrentStep.end() ? 0 : it->second;
}

void GuideMgr::OpenWaiting()
{
    // A stored operation means the waiting window is already open or opening, so repeated calls
    // open it only once.
    if (!uiWaitingOperation)
    {
        uiWaitingOperation = Windows().OpenWindowAsync(UIWaitingName, {});
    }
}

void GuideMgr::CloseWaiting()
{
    std::shared_ptr<Platform::AsyncOperationBase> pending = std::move(uiWaitingOperation);
    uiWaitingOperation.reset();
    // A window that is still opening is closed when its operation completes, so a close that came
    // too early does not leave it on screen.
    if (pending && !pending->IsFinished())
    {
        UIWindowHost* host = &Windows();
        std::weak_ptr<int> token = m_Alive;
        pending->AddCompleted(
            [host, token](Platform::AsyncOperationBase&)
            {
                if (!token.expired())
                {
                    host->CloseWindow(UIWaitingName);
                }
            });
        return;
    }
    Windows().CloseWindow(UIWaitingName);
}

void GuideMgr::OpenGuideWindow(const CfgGuideStep& step)
{
    // Guide windows open one after another: a step that arrives while the last one is still
    // opening tries again when that operation completes.
    if (uiguideOperation && !uiguideOperation->IsFinished())
    {
        std::weak_ptr<int> token = m_Alive;
        const CfgGuideStep* next = &step;
        uiguideOperation->AddCompleted(
            [this, token, next](Platform::AsyncOperationBase&)
            {
                if (!token.expired())
                {
                    OpenGuideWindow(*next);
                }
            });
        return;
    }
    std::vector<std::any> data;
    // Stored as a pointer to a const CfgGuideStep, and any_cast needs exactly that type to read it
    // back. It points at the table row, not at a copy.
    data.emplace_back(&step);
    uiguideOperation = Windows().OpenWindowAsync(UIGuideName, Platform::UserData(std::move(data)));
}

void GuideMgr::SwitchGame(bool run)
{
    // Battle and market game are always switched together, so a step cannot pause one and leave
    // the other running.
    BattleRunSwitchEvent::SendEventMessage(run);
    MarketGameRunSwitchEvent::SendEventMessage(run);
}

UIWindowHost& GuideMgr::Windows() const
{
    return m_Windows != nullptr ? *m_Windows : UIWindowHost::Current();
}

}  // namespace Ostrand::Game
