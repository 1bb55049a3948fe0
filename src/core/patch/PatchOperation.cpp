/*
 * Runs the hot update as one asynchronous operation around a state machine. The constructor ties
 * user events to state changes, registers the nodes and fills the blackboard that the states read.
 * OnStart enters FsmPatchPrepare, and OnUpdate then steps the machine until FsmPatchDone is
 * current. A state that fails sends an event and stays current, so the user events are the way to
 * enter a step again.
 */
#include "core/patch/PatchOperation.h"

#include "core/patch/PatchStates.h"
#include "core/patch/UserEventDefine.h"
#include "platform/TypeName.h"

namespace Ostrand::Boot
{

PatchOperation::PatchOperation(std::string appVersionFileName, std::string appVersion,
                               std::string packageName, std::string buildPipeline, int playMode)
{
    m_EventGroup.Add<UserEventDefine::UserTryCheckAppVersion>(
        [this](auto&) { m_Machine.ChangeState<FsmCheckAppVersion>(); });
    m_EventGroup.Add<UserEventDefine::UserTryInitialize>([this](auto&)
                                                         { m_Machine.ChangeState<FsmInitialize>(); });
    m_EventGroup.Add<UserEventDefine::UserTryUpdatePackageVersion>(
        [this](auto&) { m_Machine.ChangeState<FsmUpdateVersion>(); });
    m_EventGroup.Add<UserEventDefine::UserTryUpdatePatchManifest>(
        [this](auto&) { m_Machine.ChangeState<FsmUpdateManifest>(); });
    m_EventGroup.Add<UserEventDefine::UserBeginDownloadWebFiles>(
        [this](auto&) { m_Machine.ChangeState<FsmDownloadFiles>(); });
    m_EventGroup.Add<UserEventDefine::UserTryDownloadWebFiles>(
        [this](auto&) { m_Machine.ChangeState<FsmCreateDownloader>(); });

    m_Machine.AddNode<FsmPatchPrepare>();
    m_Machine.AddNode<FsmCheckAppVersion>();
    m_Machine.AddNode<FsmInitialize>();
    m_Machine.AddNode<FsmUpdateVersion>();
    m_Machine.AddNode<FsmUpdateManifest>();
    m_Machine.AddNode<FsmCreateDownloader>();
    m_Machine.AddNode<FsmDownloadFiles>();
    m_Machine.AddNode<FsmDownloadOver>();
    m_Machine.AddNode<FsmClearCache>();
    m_Machine.AddNode<FsmPatchDone>();

    // The states read these back by key and type: the texts as std::string, PlayMode as int.
    m_Machine.SetBlackboardValue("AppVersionFileName", std::move(appVersionFileName));
    m_Machine.SetBlackboardValue("AppVersion", std::move(appVersion));
    m_Machine.SetBlackboardValue("PackageName", std::move(packageName));
    m_Machine.SetBlackboardValue("BuildPipeline", std::move(buildPipeline));
    m_Machine.SetBlackboardValue("PlayMode", playMode);
}

void PatchOperation::OnStart()
{
    m_Steps = ESteps::Update;
    m_Machine.Run<FsmPatchPrepare>();
}

void PatchOperation::OnUpdate()
{
    // Covers calls before OnStart (None) and after the end (Done).
    if (m_Steps != ESteps::Update)
    {
        return;
    }
    m_Machine.Update();
    if (m_Machine.CurrentNode() == Platform::TypeName<FsmPatchDone>())
    {
        // Listeners go first, so a late user event cannot pull the finished machine back into an
        // earlier state. Succeed means the package is ready; the table loading started by
        // FsmPatchDone may still be running.
        m_EventGroup.RemoveAll();
        SetStatus(Platform::EOperationStatus::Succeed);
        m_Steps = ESteps::Done;
    }
}

}  // namespace Ostrand::Boot
