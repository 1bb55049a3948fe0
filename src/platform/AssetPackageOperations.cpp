#include "platform/AssetPackageOperations.h"

#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"

#include <cmath>

namespace Ostrand::Platform
{
namespace
{

std::string Trim(const std::string& text)
{
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
    {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

AssetPackage* PackageOperation::Package()
{
    auto* p = package.lock().get();
    if (!p)
    {
        Finish(false, "the asset package system was shut down");
    }
    return p;
}

void PackageOperation::Finish(bool succeeded, std::string error)
{
    SetProgress(1.0f);
    if (!succeeded)
    {
        SetError(std::move(error));
    }
    SetStatus(succeeded ? EOperationStatus::Succeed : EOperationStatus::Failed);
}

void InitializePackageOperation::OnUpdate()
{
    if (auto* p = Package())
    {
        std::string error;
        bool ok = p->Initialize(parameters, &error);
        Finish(ok, error);
    }
}

void RemoteFileOperation::OnStart()
{
    auto* p = Package();
    if (!p || !p->IsInitialized() || !p->IsRemote())
    {
        return;
    }
    url = Address(*p);
    if (url.empty())
    {
        Finish(false, "package " + p->PackageName() + " has no remote address");
        return;
    }
    request = p->System().Http().Get(url, timeout);
}

void RemoteFileOperation::OnUpdate()
{
    auto* p = Package();
    if (!p)
    {
        return;
    }
    if (!p->IsInitialized())
    {
        Finish(false, "package " + p->PackageName() + " is not initialised");
    }
    else if (!request)
    {
        AnswerLocally(*p);
    }
    else if (request->IsDone())
    {
        if (request->Status() == EOperationStatus::Succeed)
        {
            Answer(*p, request->Response().Text(), url);
        }
        else
        {
            Finish(false, "cannot get " + what + " from " + url + ": " + request->Error());
        }
    }
}

std::string RequestPackageVersionOperation::Address(AssetPackage& package)
{
    auto url = package.RemoteUrl(PackageManifest::VersionFileName, false);
    if (appendTimeTicks && !url.empty())
    {
        // A fresh address each time, so no cache between us and the server answers with an old version.
        auto ticks = static_cast<long long>(std::floor(package.System().Clock().UtcNow() * 1000.0));
        url += (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(ticks);
    }
    return url;
}

void RequestPackageVersionOperation::AnswerLocally(AssetPackage& package)
{
    version = package.GetPackageVersion();
    Finish(true);
}

void RequestPackageVersionOperation::Answer(AssetPackage&, const std::string& body, const std::string& url)
{
    auto text = Trim(body);
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos)
    {
        Finish(false, "no package version in the reply from " + url);
        return;
    }
    version = text;
    Finish(true);
}

std::string UpdatePackageManifestOperation::Address(AssetPackage& package)
{
    return package.RemoteUrl(PackageManifest::FileName, false);
}

void UpdatePackageManifestOperation::AnswerLocally(AssetPackage& package)
{
    bool same = version == package.GetPackageVersion();
    Finish(same, same ? ""
                      : "package " + package.PackageName() + " has version " + package.GetPackageVersion() +
                            " here, not " + version);
}

void UpdatePackageManifestOperation::Answer(AssetPackage& package, const std::string& body,
                                            const std::string&)
{
    std::string error;
    bool ok = package.AdoptManifest(body, version, save, &error);
    Finish(ok, error);
}

void ClearUnusedCacheFilesOperation::OnUpdate()
{
    if (auto* p = Package())
    {
        std::string error;
        bool ok = p->ClearUnusedCacheFiles(&removed, &error);
        Finish(ok, error);
    }
}

}  // namespace Ostrand::Platform
