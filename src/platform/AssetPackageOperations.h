#pragma once

#include "platform/AssetServices.h"
#include "platform/AsyncOperation.h"

#include <memory>
#include <string>

namespace Ostrand::Platform
{

class AssetPackage;
class HttpOperation;

// Base of the package's operations: they hold their package weakly, so an operation outliving the
// package system fails instead of touching it.
class PackageOperation : public AsyncOperationBase
{
protected:
    explicit PackageOperation(const std::shared_ptr<AssetPackage>& package) : m_Package(package) {}
    // The package, or nullptr after failing the operation when the package is gone.
    AssetPackage* Package();
    void Finish(bool succeeded, std::string error = {});
    // The package without failing anything; nullptr when it is gone.
    std::shared_ptr<AssetPackage> LockPackage() const { return m_Package.lock(); }

    void OnStart() override {}

private:
    std::weak_ptr<AssetPackage> m_Package;
};

class InitializePackageOperation final : public PackageOperation
{
public:
    InitializePackageOperation(const std::shared_ptr<AssetPackage>& package, InitializeParameters parameters)
        : PackageOperation(package), m_Parameters(std::move(parameters))
    {
    }

protected:
    void OnUpdate() override;

private:
    InitializeParameters m_Parameters;
};

// Fetches one file of the package's remote directory; in the offline modes it answers locally.
class RemoteFileOperation : public PackageOperation
{
protected:
    RemoteFileOperation(const std::shared_ptr<AssetPackage>& package, std::string what, double timeout)
        : PackageOperation(package), m_What(std::move(what)), m_Timeout(timeout)
    {
    }

    void OnStart() override;
    void OnUpdate() override;

    virtual std::string Address(AssetPackage& package) = 0;
    virtual void AnswerLocally(AssetPackage& package) = 0;
    virtual void Answer(AssetPackage& package, const std::string& body, const std::string& url) = 0;

private:
    std::string m_What;
    double m_Timeout;
    std::string m_Url;
    std::shared_ptr<HttpOperation> m_Request;
};

class RequestPackageVersionOperation final : public RemoteFileOperation
{
public:
    RequestPackageVersionOperation(const std::shared_ptr<AssetPackage>& package, bool appendTimeTicks,
                                   double timeout)
        : RemoteFileOperation(package, "the package version", timeout), m_AppendTimeTicks(appendTimeTicks)
    {
    }
    // The version found; empty unless the operation succeeded.
    const std::string& PackageVersion() const { return m_Version; }

protected:
    std::string Address(AssetPackage& package) override;
    void AnswerLocally(AssetPackage& package) override;
    void Answer(AssetPackage& package, const std::string& body, const std::string& url) override;

private:
    bool m_AppendTimeTicks;
    std::string m_Version;
};

class UpdatePackageManifestOperation final : public RemoteFileOperation
{
public:
    UpdatePackageManifestOperation(const std::shared_ptr<AssetPackage>& package, std::string version,
                                   bool save, double timeout)
        : RemoteFileOperation(package, "the manifest", timeout), m_Version(std::move(version)), m_Save(save)
    {
    }

protected:
    std::string Address(AssetPackage& package) override;
    void AnswerLocally(AssetPackage& package) override;
    void Answer(AssetPackage& package, const std::string& body, const std::string& url) override;

private:
    std::string m_Version;
    bool m_Save;
};

class ClearUnusedCacheFilesOperation final : public PackageOperation
{
public:
    explicit ClearUnusedCacheFilesOperation(const std::shared_ptr<AssetPackage>& package)
        : PackageOperation(package)
    {
    }
    int RemovedCount() const { return m_Removed; }

protected:
    void OnUpdate() override;

private:
    int m_Removed = 0;
};

}  // namespace Ostrand::Platform
