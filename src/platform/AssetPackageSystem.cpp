/*
 * Owns the asset packages by name, passes operations on to the operation system, and reads
 * built-in resources from disk. A template load goes through the byte load, which first resolves
 * the name to a path under the resources root. The system built last is the current one until it
 * is destroyed.
 */
#include "platform/AssetPackageSystem.h"

#include "platform/AssetPackage.h"
#include "platform/Log.h"
#include "platform/OperationSystem.h"

#include <fstream>
#include <iterator>
#include <set>

namespace Ostrand::Platform
{
namespace
{

AssetPackageSystem* current = nullptr;

}  // namespace

AssetPackageSystem::AssetPackageSystem(OperationSystem& operations, HttpClient& http, const IClock& clock,
                                       AssetSystemSettings settings)
    : m_Operations(operations), m_Http(http), m_Clock(clock), m_Settings(std::move(settings))
{
    current = this;
}

AssetPackageSystem::~AssetPackageSystem()
{
    // A system built later has already replaced this one, and must stay current when the older one
    // goes.
    if (current == this)
    {
        current = nullptr;
    }
}

AssetPackageSystem* AssetPackageSystem::Current()
{
    return current;
}

AssetPackage& AssetPackageSystem::CreatePackage(const std::string& name)
{
    // Indexing adds an empty slot for a new name, so a second call with the same name returns the
    // same package. The reference stays valid while the map holds the package.
    auto& slot = m_Packages[name];
    if (!slot)
    {
        slot = std::make_shared<AssetPackage>(*this, name);
    }
    return *slot;
}

AssetPackage* AssetPackageSystem::GetPackage(const std::string& name) const
{
    auto it = m_Packages.find(name);
    return it == m_Packages.end() ? nullptr : it->second.get();
}

void AssetPackageSystem::StartOperation(std::shared_ptr<AsyncOperationBase> operation)
{
    m_Operations.StartOperation(std::move(operation));
}

std::optional<std::filesystem::path> AssetPackageSystem::FindBuiltin(const std::string& name) const
{
    // Checked before the name is joined to the root, so a rejected name never reaches the file
    // system.
    if (!IsSafeAssetPath(name))
    {
        return std::nullopt;
    }
    std::error_code ec;
    auto exact = m_Settings.ResourcesRoot / name;
    if (std::filesystem::is_regular_file(exact, ec))
    {
        return exact;
    }
    // Resources are named without their extension; take the first match in name order.
    std::set<std::filesystem::path> matches;
    // Only the last extension is ignored: "a.b" matches "a.b.txt", but "a" does not. With the
    // error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(exact.parent_path(), ec))
    {
        if (entry.is_regular_file(ec) && entry.path().stem() == exact.filename())
        {
            matches.insert(entry.path());
        }
    }
    if (matches.empty())
    {
        return std::nullopt;
    }
    return *matches.begin();
}

std::optional<std::string> AssetPackageSystem::LoadBuiltinBytes(const std::string& name) const
{
    auto file = FindBuiltin(name);
    if (!file)
    {
        Log::Error("Built-in resource not found: " + name);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without end-of-file and ends here. An empty file is not an
    // error and gives an empty string.
    if (!in && !in.eof())
    {
        Log::Error("Cannot read built-in resource " + file->string());
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<TemplateAsset> AssetPackageSystem::LoadBuiltinTemplate(const std::string& name) const
{
    auto bytes = LoadBuiltinBytes(name);
    return bytes ? std::make_shared<TemplateAsset>(name, std::move(*bytes)) : nullptr;
}

}  // namespace Ostrand::Platform
