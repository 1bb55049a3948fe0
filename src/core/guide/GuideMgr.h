#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/guide/GuideStartState.h"
#include "platform/AsyncOperation.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"
#include "platform/Timer.h"

namespace Cfg
{
struct GuideConfig;
namespace Global
{
struct CfgGuide;
struct CfgGuideStep;
struct TbGuide;
struct TbGuideStep;
}  // namespace Global
}  // namespace Cfg

namespace Ostrand::Game
{

class UIWindowHost;

// Runs the tutorials: guides are queued when a game event matches one of their triggers and their
// conditions hold; a queued main guide starts when its start window is on top and shows its steps
// one after another through the guide window; a finished guide is recorded as done. Main guides run
// one at a time, weak guides beside them. Steps that pause the game hold the battle and the market.
class GuideMgr : public Platform::ServiceSingleton<GuideMgr>
{
public:
    using CfgGuide = Cfg::Global::CfgGuide;
    using CfgGuideStep = Cfg::Global::CfgGuideStep;

    // The create parameter; without one the guides use the current window stack.
    struct Setup
    {
        UIWindowHost* Windows = nullptr;
    };

    static constexpr const char* UIGuideName = "Ostrand.UI.UIGuide";
    static constexpr const char* UIWaitingName = "Ostrand.UI.UIWaiting";
    // Steps above this id show no guide window; they only announce their start.
    static constexpr int MaxWindowStepId = 899999;

    // Trigger kinds: the events that queue guides and release waiting steps.
    enum TriggerType
    {
        GuideFinished = 1,
        GuideStepOver = 2,
        WindowOpened = 3,
        WindowClosed = 4,
        AssignmentCompleted = 5,
        AssignmentClaimed = 6,
        StagePassed = 7,
        BossStageFailed = 8,
        PropsGained = 9,
        MainStageStarted = 10,
    };

    GuideMgr();
    ~GuideMgr() override;

    // Reads the guide tables. Malformed numbers in conditions or triggers raise ConfigFormatError.
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // At the start of the main page: listens to the trigger events and queues the guides in progress.
    void Init();
    // Nothing starts while off; does nothing when the common table switches guides off.
    void SwitchRunning(bool isOn);
    bool IsRunning() const { return m_Running; }

    // A main guide and its step are running.
    bool IsMainGuiding() const;
    // Whether the stage-failed tips show: true without a running main guide step.
    bool IsMainGuidingShowFailedTips() const;
    // No main guide runs and none is queued.
    bool IsMainGuidesOver() const;

    // Whether every condition of a step holds now (a push-task hint ends when they stop holding).
    bool IsMeetAllConditions(const CfgGuideStep& step) const { return CheckConditions(RulesOf(step)); }

    bool TryAddTodoGuide(int id);
    // A trigger event with its first value: an id, or a window's full type name.
    void TryTriggerGuide(int currentType, int value);
    void TryTriggerGuide(int currentType, const std::string& windowName);
    void TryDoGuide();
    GuideStartState StartGuide(int id);
    const CfgGuideStep* TryContinueGuideStep(int guideId, int guideStepId);
    void DoAction(const CfgGuideStep& step);
    void OnFinishGuideStep(int guideStepId);
    void FinishGuide(int id);

    std::vector<const CfgGuide*> openGuides;
    Platform::ListenerGroup eventGroup;
    std::vector<int> MainGuides;
    int currentMainGuide = 0;
    int currentMainGuideStep = 0;
    std::vector<int> WeakGuides;
    std::map<int, int> WeakGuidesCurrentStep;
    std::shared_ptr<Platform::AsyncOperationBase> uiguideOperation;
    std::shared_ptr<Platform::AsyncOperationBase> uiWaitingOperation;

private:
    std::vector<int> m_PassSpare;  // the storage of TryDoGuide's copies, kept between frames

    // A condition or trigger with its parameters read once.
    struct Rule
    {
        int Type = 0;
        bool HasParams = false;
        int P0 = 0;
        int P1 = 0;
        std::string Text;  // the first parameter as written
        const Cfg::GuideConfig* Source = nullptr;
    };
    struct Rules
    {
        std::vector<Rule> Conditions;
        std::vector<Rule> Triggers;
    };

    void RegisterListeners();
    void TriggerEvent(int currentType, int value, const std::string* windowName);
    bool CheckConditions(const Rules& rules) const;
    bool CheckCondition(const Rule& rule) const;
    static bool CheckTriggers(const Rules& rules, int currentType, int value, const std::string* windowName);
    const CfgGuide* Guide(int id) const;
    const CfgGuideStep* Step(int id) const;
    const Rules& RulesOf(const CfgGuide& guide) const;
    const Rules& RulesOf(const CfgGuideStep& step) const;
    // The step the guide shows now: the main step, or the weak guide's; 0 when none.
    int CurrentStepOf(int guideId) const;
    void OnWindowChanged(bool opened, const std::string& windowName);
    void OpenWaiting();
    void CloseWaiting();
    void OpenGuideWindow(const CfgGuideStep& step);
    void SwitchGame(bool run);

    Cfg::Global::TbGuide* m_TbGuide = nullptr;
    Cfg::Global::TbGuideStep* m_TbGuideStep = nullptr;
    bool m_Running = false;
    // The host given at setup, else the current one (looked up at each call: the shell hands its
    // host in after the managers exist).
    UIWindowHost& Windows() const;
    UIWindowHost* m_Windows = nullptr;
    std::unordered_map<int, Rules> m_GuideRules;
    std::unordered_map<int, Rules> m_StepRules;
    // Steps whose action has begun: a later matching trigger does not begin it again.
    std::vector<int> m_ActingSteps;
    std::vector<Platform::DelayedCallHandle> m_PendingActions;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Ostrand::Game
