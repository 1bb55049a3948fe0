#include "core/patch/PatchOperation.h"

#include "core/patch/PatchStates.h"
#include "core/patch/UserEventDefine.h"
#include "platform/TypeName.h"

namespace Ostrand::Boot
{

PatchOperation::PatchOperation(std::string appVersionFileName, std::string appVersion,
                               std::string packageName, std::string buildPipeline, int playMode)
{
    _eventGroup.Add<UserEventDefine::UserTryCheckAppVersion>([this](auto&)
                                                             { _machine.ChangeState<FsmCheckAppVersion>(); });
    _eventGroup.Add<UserEventDefine::UserTryInitialize>([this](auto&)
                                                        { _machine.ChangeState<FsmInitialize>(); });
    _eventGroup.Add<UserEventDefine::UserTryUpdatePackageVersion>(
        [this](auto&) { _machine.ChangeState<FsmUpdateVersion>(); });
    _eventGroup.Add<UserEventDefine::UserTryUpdatePatchManifest>(
        [this](auto&) { _machine.ChangeState<FsmUpdateManifest>(); });
    _eventGroup.Add<UserEventDefine::UserBeginDownloadWebFiles>(
        [this](auto&) { _machine.ChangeState<FsmDownloadFiles>(); });
    _eventGroup.Add<UserEventDefine::UserTryDownloadWebFiles>(
        [this](auto&) { _machine.ChangeState<FsmCreateDownloader>(); });

    _machine.AddNode<FsmPatchPrepare>();
    _machine.AddNode<FsmCheckAppVersion>();
    _machine.AddNode<FsmInitialize>();
    _machine.AddNode<FsmUpdateVersion>();
    _machine.AddNode<FsmUpdateManifest>();
    _machine.AddNode<FsmCreateDownloader>();
    _machine.AddNode<FsmDownloadFiles>();
    _machine.AddNode<FsmDownloadOver>();
    _machine.AddNode<FsmClearCache>();
    _machine.AddNode<FsmPatchDone>();

    _machine.SetBlackboardValue("AppVersionFileName", std::move(appVersionFileName));
    _machine.SetBlackboardValue("AppVersion", std::move(appVersion));
    _machine.SetBlackboardValue("PackageName", std::move(packageName));
    _machine.SetBlackboardValue("BuildPipeline", std::move(buildPipeline));
    _machine.SetBlackboardValue("PlayMode", playMode);
}

void PatchOperation::OnStart()
{
    _steps = ESteps::Update;
    _machine.Run<FsmPatchPrepare>();
}

void PatchOperation::OnUpdate()
{
    if (_steps != ESteps::Update)
    {
        return;
    }
    _machine.Update();
    if (_machine.CurrentNode() == Platform::TypeName<FsmPatchDone>())
    {
        _eventGroup.RemoveAll();
        SetStatus(Platform::EOperationStatus::Succeed);
        _steps = ESteps::Done;
    }
}

}  // namespace Ostrand::Boot
