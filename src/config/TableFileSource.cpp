/*
 * Serves table files from memory: assets go in by path with tags, are listed by tag, and are
 * handed out as load objects that share ownership of the bytes. With deferred loads, a load also
 * waits in a pending list until CompleteLoads marks it done; otherwise it is done from the start.
 * AddTableFiles fills such a source from index and data files held by name.
 */
#include "config/TableFileSource.h"

#include "config/TableFiles.h"
#include "config/TableMgr.h"

#include <algorithm>

namespace Cfg
{

class MemoryTableFileSource::Load final : public TableFileLoad
{
public:
    Load(std::shared_ptr<const std::vector<std::byte>> bytes, bool done)
        : m_Bytes(std::move(bytes)), m_Done(done)
    {
    }
    bool IsDone() const override { return m_Done; }
    std::optional<std::span<const std::byte>> Bytes() const override
    {
        // Null bytes mean the path was unknown, so such a load stays without bytes even once it is
        // done.
        if (!m_Done || !m_Bytes)
            return std::nullopt;
        return std::span<const std::byte>(*m_Bytes);
    }
    std::string Error() const override { return m_Bytes ? std::string() : "no such asset"; }
    void Complete() { m_Done = true; }

private:
    std::shared_ptr<const std::vector<std::byte>> m_Bytes;
    bool m_Done;
};

void MemoryTableFileSource::Add(std::string assetPath, std::vector<std::string> tags,
                                std::vector<std::byte> bytes)
{
    // Checked before m_Assets[assetPath] creates the entry. A path added again keeps its first
    // place in the order, while its tags and bytes are replaced; loads already handed out keep the
    // old bytes.
    if (!m_Assets.contains(assetPath))
        m_Order.push_back(assetPath);
    m_Assets[assetPath] = {std::move(tags), std::make_shared<const std::vector<std::byte>>(std::move(bytes))};
}

void MemoryTableFileSource::CompleteLoads()
{
    for (auto& load : m_Pending)
        load->Complete();
    m_Pending.clear();
}

std::vector<std::string> MemoryTableFileSource::AssetPathsWithTag(const std::string& tag)
{
    std::vector<std::string> paths;
    for (const auto& path : m_Order)
    {
        const auto& tags = m_Assets.at(path).Tags;
        if (std::find(tags.begin(), tags.end(), tag) != tags.end())
            paths.push_back(path);
    }
    return paths;
}

std::shared_ptr<TableFileLoad> MemoryTableFileSource::LoadBytes(const std::string& assetPath)
{
    auto it = m_Assets.find(assetPath);
    // An unknown path still yields a load, and the failure shows in its Bytes and Error.
    auto load = std::make_shared<Load>(it == m_Assets.end() ? nullptr : it->second.Bytes, !m_DeferLoads);
    if (m_DeferLoads)
        m_Pending.push_back(load);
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
