#include "config/TableFileSource.h"

#include "config/TableFiles.h"
#include "config/TableMgr.h"

#include <algorithm>

namespace Cfg
{

class MemoryTableFileSource::Load final : public TableFileLoad
{
public:
    Load(std::shared_ptr<const std::vector<std::byte>> bytes, bool done) : bytes(std::move(bytes)), done(done)
    {
    }
    bool IsDone() const override { return done; }
    std::optional<std::span<const std::byte>> Bytes() const override
    {
        if (!done || !bytes)
            return std::nullopt;
        return std::span<const std::byte>(*bytes);
    }
    std::string Error() const override { return bytes ? std::string() : "no such asset"; }
    void Complete() { done = true; }

private:
    std::shared_ptr<const std::vector<std::byte>> bytes;
    bool done;
};

void MemoryTableFileSource::Add(std::string assetPath, std::vector<std::string> tags,
                                std::vector<std::byte> bytes)
{
    if (!assets.contains(assetPath))
        order.push_back(assetPath);
    assets[assetPath] = {std::move(tags), std::make_shared<const std::vector<std::byte>>(std::move(bytes))};
}

void MemoryTableFileSource::CompleteLoads()
{
    for (auto& load : pending)
        load->Complete();
    pending.clear();
}

std::vector<std::string> MemoryTableFileSource::AssetPathsWithTag(const std::string& tag)
{
    std::vector<std::string> paths;
    for (const auto& path : order)
    {
        const auto& tags = assets.at(path).Tags;
        if (std::find(tags.begin(), tags.end(), tag) != tags.end())
            paths.push_back(path);
    }
    return paths;
}

std::shared_ptr<TableFileLoad> MemoryTableFileSource::LoadBytes(const std::string& assetPath)
{
    auto it = assets.find(assetPath);
    auto load = std::make_shared<Load>(it == assets.end() ? nullptr : it->second.Bytes, !deferLoads);
    if (deferLoads)
        pending.push_back(load);
    return load;
}

void AddTableFiles(MemoryTableFileSource& source, const TableFiles& files)
{
    for (const auto& [name, bytes] : files.Index)
        source.Add(std::string(TableMgr::IndexFolder) + name, {std::string(TableMgr::TablesTag)}, bytes);
    for (const auto& [name, bytes] : files.Data)
        source.Add(std::string(TableMgr::DataFolder) + name, {std::string(TableMgr::TablesTag)}, bytes);
}

}  // namespace Cfg
