/*
 * Runs the package's steps as operations driven by OnStart and OnUpdate. Initialisation and cache
 * clearing do their work in a single update. The version and manifest operations share
 * RemoteFileOperation, which sends a request in OnStart, polls it in OnUpdate and passes the reply
 * to Answer, or calls AnswerLocally when there is no request. Outcomes go through Finish, and a
 * package that no longer exists fails the operation.
 */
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
    // For " 1.2\r\n" the first kept index is 1 and the last is 3, so 3 - 1 + 1 = 3 characters give
    // "1.2".
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

// On null the operation has already been finished as failed, so callers only need to return.
AssetPackage* PackageOperation::Package()
{
    auto* p = m_Package.lock().get();
    if (!p)
    {
        Finish(false, "the asset package system was shut down");
    }
    return p;
}

// The status is set last, so whoever reacts to the change finds progress and error in place.
// `error` is ignored on success.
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
        bool ok = p->Initialize(m_Parameters, &error);
        Finish(ok, error);
    }
}

void RemoteFileOperation::OnStart()
{
    auto* p = Package();
    // Sends nothing and reports nothing here; OnUpdate decides between failing and answering
    // locally.
    if (!p || !p->IsInitialized() || !p->IsRemote())
    {
        return;
    }
    m_Url = Address(*p);
    if (m_Url.empty())
    {
        Finish(false, "package " + p->PackageName() + " has no remote address");
        return;
    }
    m_Request = p->System().Http().Get(m_Url, m_Timeout);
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
    else if (!m_Request)
    {
        AnswerLocally(*p);
    }
    else if (m_Request->IsDone())
    {
        if (m_Request->Status() == EOperationStatus::Succeed)
        {
            Answer(*p, m_Request->Response().Text(), m_Url);
        }
        else
        {
            Finish(false, "cannot get " + m_What + " from " + m_Url + ": " + m_Request->Error());
        }
    }
}

std::string RequestPackageVersionOperation::Address(AssetPackage& package)
{
    auto url = package.RemoteUrl(PackageManifest::VersionFileName, false);
    if (m_AppendTimeTicks && !url.empty())
    {
        // A fresh address each time, so no cache between us and the server answers with an old version.
        auto ticks = static_cast<long long>(std::floor(package.System().Clock().UtcNow() * 1000.0));
        // With UtcNow at 12.3456 the ticks are 12345, giving "?t=12345", or "&t=12345" if the
        // address already has a query.
        url += (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(ticks);
    }
    return url;
}

void RequestPackageVersionOperation::AnswerLocally(AssetPackage& package)
{
    m_Version = package.GetPackageVersion();
    Finish(true);
}

void RequestPackageVersionOperation::Answer(AssetPackage&, const std::string& body, const std::string& url)
{
    auto text = Trim(body);
    // A version is a single line, so a reply that still has a line break after trimming, such as
    // an error page, is refused.
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos)
    {
        Finish(false, "no package version in the reply from " + url);
        return;
    }
    m_Version = text;
    Finish(true);
}

std::string UpdatePackageManifestOperation::Address(AssetPackage& package)
{
    return package.RemoteUrl(PackageManifest::FileName, false);
}

void UpdatePackageManifestOperation::AnswerLocally(AssetPackage& package)
{
    // Nothing can be fetched here, so the update succeeds only if the wanted version is the one
    // already in use.
    bool same = m_Version == package.GetPackageVersion();
    Finish(same, same ? ""
                      : "package " + package.PackageName() + " has version " + package.GetPackageVersion() +
                            " here, not " + m_Version);
}

void UpdatePackageManifestOperation::Answer(AssetPackage& package, const std::string& body,
                                            const std::string&)
{
    std::string error;
    // m_Version is passed along so that a manifest of another version is rejected.
    bool ok = package.AdoptManifest(body, m_Version, m_Save, &error);
    Finish(ok, error);
}

void ClearUnusedCacheFilesOperation::OnUpdate()
{
    if (auto* p = Package())
    {
        std::string error;
        bool ok = p->ClearUnusedCacheFiles(&m_Removed, &error);
        Finish(ok, error);
    }
}

}  // namespace Ostrand::Platform
