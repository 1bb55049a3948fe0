#pragma once

#include "platform/Asset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Ostrand::Platform
{

class AssetPackage;
class AsyncOperationBase;
class GameObject;
class HttpClient;
class IClock;
class OperationSystem;
class Transform;

struct AssetSystemSettings
{
    // Packages shipped with the application, package "<name>" in "<BuiltinRoot>/<name>".
    std::filesystem::path BuiltinRoot;
    // Built-in resources loaded by name ("PatchWindow", "BuildinFileManifest", the version text).
    std::filesystem::path ResourcesRoot;
    // Downloaded package files, package "<name>" in "<CacheRoot>/<name>".
    std::filesystem::path CacheRoot;
};

// Makes scene objects from a loaded object template. The scene layer sets it, so the package system
// itself knows nothing of scene objects.
using InstantiateHook = std::function<GameObject*(const TemplateAsset& asset, Transform* parent)>;

// The asset package system: packages by name, the default package, built-in resources, and the
// operations it starts and the operation system steps each frame. One system is current at a time.
class AssetPackageSystem
{
public:
    // The folder between the version and the package name in remote addresses:
    // "<host>/<version>/<package name>/<file>".
    static constexpr const char* BuiltinFolderPath = "/";

    AssetPackageSystem(OperationSystem& operations, HttpClient& http, const IClock& clock,
                       AssetSystemSettings settings);
    // Shuts down: operations still running fail, and the system stops being current.
    ~AssetPackageSystem();
    AssetPackageSystem(const AssetPackageSystem&) = delete;
    AssetPackageSystem& operator=(const AssetPackageSystem&) = delete;

    static AssetPackageSystem* Current();

    // The package of that name, made when it does not exist.
    AssetPackage& CreatePackage(const std::string& name);
    AssetPackage* GetPackage(const std::string& name) const;
    void SetDefaultPackage(AssetPackage& package) { m_DefaultPackage = &package; }
    AssetPackage* DefaultPackage() const { return m_DefaultPackage; }

    void StartOperation(std::shared_ptr<AsyncOperationBase> operation);

    // A built-in resource by name: "<ResourcesRoot>/<name>" or the one file "<ResourcesRoot>/<name>.<ext>".
    // Nullopt (logged) when it is missing or the name leaves the resources folder.
    std::optional<std::string> LoadBuiltinBytes(const std::string& name) const;
    std::shared_ptr<TemplateAsset> LoadBuiltinTemplate(const std::string& name) const;

    void SetInstantiateHook(InstantiateHook hook) { m_Instantiate = std::move(hook); }
    const InstantiateHook& GetInstantiateHook() const { return m_Instantiate; }

    HttpClient& Http() const { return m_Http; }
    const IClock& Clock() const { return m_Clock; }
    const AssetSystemSettings& GetSettings() const { return m_Settings; }

private:
    std::optional<std::filesystem::path> FindBuiltin(const std::string& name) const;

    OperationSystem& m_Operations;
    HttpClient& m_Http;
    const IClock& m_Clock;
    AssetSystemSettings m_Settings;
    std::map<std::string, std::shared_ptr<AssetPackage>> m_Packages;
    AssetPackage* m_DefaultPackage = nullptr;
    InstantiateHook m_Instantiate;
};

}  // namespace Ostrand::Platform
