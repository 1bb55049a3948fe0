#pragma once

#include "config/ConfigBuffer.h"
#include "config/TableFileSource.h"
#include "config/Tables.h"
#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Cfg
{

// Finds the table files in the asset package, keeps their bytes for the whole run and builds the
// table registry from them; from then on the one way to the design data.
class TableMgr : public Ostrand::Platform::ServiceSingleton<TableMgr>
{
public:
    static constexpr std::string_view TablesTag = "Tables";
    static constexpr std::string_view DataFolder = "Assets/Res/TableDatas/";
    static constexpr std::string_view IndexFolder = "Assets/Res/TableDataIndexs/";

    // The registry; none until loading has ended.
    Tables* GetTables() const { return m_Tables.get(); }

    // Where the files come from. The create parameter may carry one as a
    // std::shared_ptr<ITableFileSource>.
    void SetSource(std::shared_ptr<ITableFileSource> value) { m_Source = std::move(value); }

    // Loads every asset tagged "Tables", waiting a frame at a time until all loads are done, then
    // builds the registry. A failed load or a malformed file ends the routine with
    // ConfigFormatError naming the file.
    Ostrand::Platform::Routine LoadAllTables();

    // The buffer of a file name ("global_tbprops"); a name without a file raises ConfigFormatError.
    ConfigBuffer LoadIndexBuffer(const std::string& file) const;
    ConfigBuffer LoadDataBuffer(const std::string& file) const;

    // The file name of an asset path: between the last "/" and the last ".".
    static std::string FileNameOf(std::string_view assetPath);

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

private:
    void StoreLoaded(const std::vector<std::string>& paths,
                     const std::vector<std::shared_ptr<TableFileLoad>>& loads);

    std::unique_ptr<Tables> m_Tables;
    std::unordered_map<std::string, ConfigBuffer> m_TableDataBuffers;
    std::unordered_map<std::string, ConfigBuffer> m_TableIndexBuffers;
    std::vector<std::shared_ptr<TableFileLoad>> m_Loaded;  // their bytes stay for the whole run
    std::shared_ptr<ITableFileSource> m_Source;
};

}  // namespace Cfg
