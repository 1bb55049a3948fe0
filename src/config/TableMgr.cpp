/*
 * Loads the tagged files from the source, sorts them by folder into data and index buffers keyed
 * by file name, and builds the registry, which gets its buffers through loaders that look them up
 * by that name. LoadAllTables drives this across frames and needs a source beforehand, from
 * OnCreate or SetSource.
 */
#include "config/TableMgr.h"

#include "config/ConfigFormatError.h"
#include "platform/Task.h"

namespace Cfg
{

void TableMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null for an empty parameter or another type, which leaves
    // the source as it was.
    if (const auto* given = std::any_cast<std::shared_ptr<ITableFileSource>>(&createParam))
        m_Source = *given;
}

void TableMgr::OnDestroy()
{
    // Users go before what they use: the registry, then the buffers, then the loads that keep the
    // bytes valid.
    m_Tables.reset();
    m_TableDataBuffers.clear();
    m_TableIndexBuffers.clear();
    m_Loaded.clear();
}

std::string TableMgr::FileNameOf(std::string_view assetPath)
{
    const auto slash = assetPath.rfind('/');
    // The folder is cut first, so a dot in a folder name has no effect:
    // "Assets/Res/TableDatas/global_tbprops.bytes" becomes "global_tbprops.bytes", then
    // "global_tbprops".
    std::string_view name = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name);
}

Ostrand::Platform::Routine TableMgr::LoadAllTables()
{
    if (!m_Source)
        throw ConfigFormatError("no source of table files");
    const auto paths = m_Source->AssetPathsWithTag(std::string(TablesTag));
    std::vector<std::shared_ptr<TableFileLoad>> loads;
    loads.reserve(paths.size());
    for (const auto& path : paths)
        loads.push_back(m_Source->LoadBytes(path));

    for (;;)
    {
        // Tested before the first wait, so loads that finish at once cost no frame.
        bool allDone = true;
        for (const auto& load : loads)
            allDone = allDone && load->IsDone();
        if (allDone)
            break;
        co_await Ostrand::Platform::NextFrame();
    }

    StoreLoaded(paths, loads);
    m_Tables = std::make_unique<Tables>([this](const std::string& file) { return LoadIndexBuffer(file); },
                                        [this](const std::string& file) { return LoadDataBuffer(file); });
}

void TableMgr::StoreLoaded(const std::vector<std::string>& paths,
                           const std::vector<std::shared_ptr<TableFileLoad>>& loads)
{
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        const std::string& path = paths[i];
        auto bytes = loads[i]->Bytes();
        // Checked before the folder, so a failed load of a tagged asset outside both folders also
        // ends the loading.
        if (!bytes)
        {
            const std::string why = loads[i]->Error();
            throw ConfigFormatError("table file " + path + " did not load" + (why.empty() ? "" : ": " + why));
        }
        std::unordered_map<std::string, ConfigBuffer>* target = nullptr;
        if (path.starts_with(DataFolder))
            target = &m_TableDataBuffers;
        else if (path.starts_with(IndexFolder))
            target = &m_TableIndexBuffers;
        else
            continue;  // tagged, but not a table file
        m_Loaded.push_back(loads[i]);
        // A name stored twice keeps the last file.
        target->insert_or_assign(FileNameOf(path), ConfigBuffer(*bytes));
    }
}

ConfigBuffer TableMgr::LoadIndexBuffer(const std::string& file) const
{
    auto it = m_TableIndexBuffers.find(file);
    if (it == m_TableIndexBuffers.end())
        throw ConfigFormatError("no index file " + file + " in the package");
    return it->second;
}

ConfigBuffer TableMgr::LoadDataBuffer(const std::string& file) const
{
    auto it = m_TableDataBuffers.find(file);
    if (it == m_TableDataBuffers.end())
        throw ConfigFormatError("no data file " + file + " in the package");
    return it->second;
}

}  // namespace Cfg
