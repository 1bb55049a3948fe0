#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Cfg
{

// The load of one table file's bytes. A finished load without bytes failed. The bytes stay valid
// while the load lives, which is how a loaded asset stays loaded.
class TableFileLoad
{
public:
    virtual ~TableFileLoad() = default;
    virtual bool IsDone() const = 0;
    virtual std::optional<std::span<const std::byte>> Bytes() const = 0;
    virtual std::string Error() const { return {}; }
};

// Where TableMgr finds the table files: the assets of a package, listed by tag.
class ITableFileSource
{
public:
    virtual ~ITableFileSource() = default;
    virtual std::vector<std::string> AssetPathsWithTag(const std::string& tag) = 0;
    virtual std::shared_ptr<TableFileLoad> LoadBytes(const std::string& assetPath) = 0;
};

// Table files held in memory, for tests and tools. Loads finish at once, or, with deferred loads,
// when CompleteLoads is called.
class MemoryTableFileSource final : public ITableFileSource
{
public:
    void Add(std::string assetPath, std::vector<std::string> tags, std::vector<std::byte> bytes);
    void SetDeferredLoads(bool deferred) { m_DeferLoads = deferred; }
    void CompleteLoads();

    std::vector<std::string> AssetPathsWithTag(const std::string& tag) override;
    std::shared_ptr<TableFileLoad> LoadBytes(const std::string& assetPath) override;

private:
    struct Asset
    {
        std::vector<std::string> Tags;
        std::shared_ptr<const std::vector<std::byte>> Bytes;
    };
    class Load;

    std::vector<std::string> m_Order;
    std::map<std::string, Asset> m_Assets;
    bool m_DeferLoads = false;
    std::vector<std::shared_ptr<Load>> m_Pending;
};

struct TableFiles;

// Adds the index and data files of tables under their asset paths with the tag "Tables".
void AddTableFiles(MemoryTableFileSource& source, const TableFiles& files);

}  // namespace Cfg
