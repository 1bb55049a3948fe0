#include "config/TableMgr.h"

#include "config/ConfigFormatError.h"
#include "platform/Task.h"

namespace Cfg
{

void TableMgr::OnCreate(const std::any& createParam)
{
    if (const auto* given = std::any_cast<std::shared_ptr<ITableFileSource>>(&createParam))
        source = *given;
}

void TableMgr::OnDestroy()
{
    tables.reset();
    tableDataBuffers.clear();
    tableIndexBuffers.clear();
    loaded.clear();
}

std::string TableMgr::FileNameOf(std::string_view assetPath)
{
    const auto slash = assetPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name);
}

Ostrand::Platform::Routine TableMgr::LoadAllTables()
{
    if (!source)
        throw ConfigFormatError("no source of table files");
    const auto paths = source->AssetPathsWithTag(std::string(TablesTag));
    std::vector<std::shared_ptr<TableFileLoad>> loads;
    loads.reserve(paths.size());
    for (const auto& path : paths)
        loads.push_back(source->LoadBytes(path));

    for (;;)
    {
        bool allDone = true;
        for (const auto& load : loads)
            allDone = allDone && load->IsDone();
        if (allDone)
            break;
        co_await Ostrand::Platform::NextFrame();
    }

    StoreLoaded(paths, loads);
    tables = std::make_unique<Tables>([this](const std::string& file) { return LoadIndexBuffer(file); },
                                      [this](const std::string& file) { return LoadDataBuffer(file); });
}

void TableMgr::StoreLoaded(const std::vector<std::string>& paths,
                           const std::vector<std::shared_ptr<TableFileLoad>>& loads)
{
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        const std::string& path = paths[i];
        auto bytes = loads[i]->Bytes();
        if (!bytes)
        {
            const std::string why = loads[i]->Error();
            throw ConfigFormatError("table file " + path + " did not load" + (why.empty() ? "" : ": " + why));
        }
        std::unordered_map<std::string, ConfigBuffer>* target = nullptr;
        if (path.starts_with(DataFolder))
            target = &tableDataBuffers;
        else if (path.starts_with(IndexFolder))
            target = &tableIndexBuffers;
        else
            continue;  // tagged, but not a table file
        loaded.push_back(loads[i]);
        // A name stored twice keeps the last file.
        target->insert_or_assign(FileNameOf(path), ConfigBuffer(*bytes));
    }
}

ConfigBuffer TableMgr::LoadIndexBuffer(const std::string& file) const
{
    auto it = tableIndexBuffers.find(file);
    if (it == tableIndexBuffers.end())
        throw ConfigFormatError("no index file " + file + " in the package");
    return it->second;
}

ConfigBuffer TableMgr::LoadDataBuffer(const std::string& file) const
{
    auto it = tableDataBuffers.find(file);
    if (it == tableDataBuffers.end())
        throw ConfigFormatError("no data file " + file + " in the package");
    return it->second;
}

}  // namespace Cfg
