/*
 * Serves table files out of an asset package. Paths come from a tag query, and each load starts
 * asynchronously and comes back wrapped in a HandleLoad, which the caller polls with IsDone before
 * it asks for Bytes or Error.
 */
#include "config/AssetPackageTableSource.h"

#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"

namespace Cfg
{

namespace
{

class HandleLoad final : public TableFileLoad
{
public:
    explicit HandleLoad(std::shared_ptr<Ostrand::Platform::AssetHandle> handle) : m_Handle(std::move(handle))
    {
    }

    bool IsDone() const override { return m_Handle->IsDone(); }
    std::optional<std::span<const std::byte>> Bytes() const override
    {
        // No bytes come back while the load is pending, after it failed, or when it succeeded
        // without an object, so an empty optional alone does not mean failure.
        if (m_Handle->Status() != Ostrand::Platform::EOperationStatus::Succeed || !m_Handle->AssetObject())
            return std::nullopt;
        return m_Handle->AssetObject()->Data();
    }
    std::string Error() const override { return m_Handle->Error(); }

private:
    std::shared_ptr<Ostrand::Platform::AssetHandle> m_Handle;
};

}  // namespace

std::vector<std::string> AssetPackageTableSource::AssetPathsWithTag(const std::string& tag)
{
    std::vector<std::string> paths;
    for (const auto& info : m_Package.GetAssetInfos(tag))
        paths.push_back(info.AssetPath);
    return paths;
}

std::shared_ptr<TableFileLoad> AssetPackageTableSource::LoadBytes(const std::string& assetPath)
{
    return std::make_shared<HandleLoad>(
        m_Package.LoadAssetAsync(assetPath, Ostrand::Platform::AssetKind::Text));
}

}  // namespace Cfg
