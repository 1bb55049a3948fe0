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

// Starts a GET on the package system's HTTP client, or returns nullptr (with `error`) without an address.
std::shared_ptr<HttpOperation> Fetch(AssetPackage& package, const std::string& url, double timeout,
                                     std::string* error)
{
    if (url.empty())
    {
        *error = "package " + package.PackageName() + " has no remote address";
        return nullptr;
    }
    return package.System().Http().Get(url, timeout);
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

void RequestPackageVersionOperation::OnStart()
{
    auto* p = Package();
    if (!p || !p->IsInitialized() || !p->IsRemote())
    {
        return;
    }
    url = p->RemoteUrl(PackageManifest::VersionFileName, false);
    if (appendTimeTicks && !url.empty())
    {
        // A fresh address each time, so no cache between us and the server answers with an old version.
        auto ticks = static_cast<long long>(std::floor(p->System().Clock().UtcNow() * 1000.0));
        url += (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(ticks);
    }
    std::string error;
    request = Fetch(*p, url, timeout, &error);
    if (!request)
    {
        Finish(false, error);
    }
}

void RequestPackageVersionOperation::OnUpdate()
{
    auto* p = Package();
    if (!p)
    {
        return;
    }
    if (!p->IsInitialized())
    {
        Finish(false, "package " + p->PackageName() + " is not initialised");
        return;
    }
    if (!request)
    {
        version = p->GetPackageVersion();
        Finish(true);
        return;
    }
    if (!request->IsDone())
    {
        return;
    }
    if (request->Status() != EOperationStatus::Succeed)
    {
        Finish(false, "cannot get the package version from " + url + ": " + request->Error());
        return;
    }
    auto text = Trim(request->Response().Text());
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos)
    {
        Finish(false, "no package version in the reply from " + url);
        return;
    }
    version = text;
    Finish(true);
}

void UpdatePackageManifestOperation::OnStart()
{
    auto* p = Package();
    if (!p || !p->IsInitialized() || !p->IsRemote())
    {
        return;
    }
    url = p->RemoteUrl(PackageManifest::FileName, false);
    std::string error;
    request = Fetch(*p, url, timeout, &error);
    if (!request)
    {
        Finish(false, error);
    }
}

void UpdatePackageManifestOperation::OnUpdate()
{
    auto* p = Package();
    if (!p)
    {
        return;
    }
    if (!p->IsInitialized())
    {
        Finish(false, "package " + p->PackageName() + " is not initialised");
        return;
    }
    if (!request)
    {
        bool same = version == p->GetPackageVersion();
        Finish(same, same ? ""
                          : "package " + p->PackageName() + " has version " + p->GetPackageVersion() +
                                " here, not " + version);
        return;
    }
    if (!request->IsDone())
    {
        return;
    }
    if (request->Status() != EOperationStatus::Succeed)
    {
        Finish(false, "cannot get the manifest from " + url + ": " + request->Error());
        return;
    }
    std::string error;
    bool ok = p->AdoptManifest(request->Response().Text(), version, save, &error);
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
