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
    explicit HandleLoad(std::shared_ptr<Ostrand::Platform::AssetHandle> handle) : handle(std::move(handle)) {}

    bool IsDone() const override { return handle->IsDone(); }
    std::optional<std::span<const std::byte>> Bytes() const override
    {
        if (handle->Status() != Ostrand::Platform::EOperationStatus::Succeed || !handle->AssetObject())
            return std::nullopt;
        return handle->AssetObject()->Data();
    }
    std::string Error() const override { return handle->Error(); }

private:
    std::shared_ptr<Ostrand::Platform::AssetHandle> handle;
};

}  // namespace

std::vector<std::string> AssetPackageTableSource::AssetPathsWithTag(const std::string& tag)
{
    std::vector<std::string> paths;
    for (const auto& info : package.GetAssetInfos(tag))
        paths.push_back(info.AssetPath);
    return paths;
}

std::shared_ptr<TableFileLoad> AssetPackageTableSource::LoadBytes(const std::string& assetPath)
{
    return std::make_shared<HandleLoad>(
        package.LoadAssetAsync(assetPath, Ostrand::Platform::AssetKind::Text));
}

}  // namespace Cfg
