/*
 * Reads the shop table of a package and answers lookups of an item's price and Sku by its id. Load
 * comes first: it finds the package root, reads the index and data files whole and fills m_Offers,
 * which Find then searches.
 */
#include "ShopCatalog.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/TableMgr.h"
#include "config/purchase/CfgShopItem.h"

namespace Ostrand::Server
{
namespace
{

std::optional<std::vector<char>> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

bool ShopCatalog::Load(const std::filesystem::path& packageDir, std::string* error)
{
    const std::string file = Cfg::TableFileName(Cfg::Purchase::TbShopItem::TableKey);
    // A package directory, or a content root that serves the default package beside its version.
    std::filesystem::path root = packageDir;
    // The given directory wins when it holds the index file. If neither place has it, `root` stays
    // as given and the reads below report the missing table.
    if (!std::filesystem::exists(root / std::string(Cfg::TableMgr::IndexFolder) / file) &&
        std::filesystem::exists(packageDir / DefaultPackageFolder / std::string(Cfg::TableMgr::IndexFolder) / file))
    {
        root = packageDir / DefaultPackageFolder;
    }
    const auto index = ReadFile(root / std::string(Cfg::TableMgr::IndexFolder) / file);
    const auto data = ReadFile(root / std::string(Cfg::TableMgr::DataFolder) / file);
    if (!index || !data)
    {
        *error = "the package " + packageDir.string() + " has no shop table " + file;
        return false;
    }
    try
    {
        Cfg::Purchase::TbShopItem table(Cfg::ConfigBuffer(index->data(), index->size()),
                                        [&](const std::string&) { return Cfg::ConfigBuffer(data->data(), data->size()); });
        // When an id occurs twice, the later row replaces the earlier one.
        for (const Cfg::Purchase::CfgShopItem* row : table.DataList())
        {
            m_Offers[row->Id] = Offer{row->Price, row->Sku};
        }
    }
    catch (const std::exception& e)
    {
        // The exception can come after some rows were added; clearing them keeps a failed load
        // from leaving half a catalog.
        m_Offers.clear();
        *error = "the shop table of " + packageDir.string() + " does not read: " + e.what();
        return false;
    }
    return true;
}

std::optional<ShopCatalog::Offer> ShopCatalog::Find(std::int32_t shopItemId) const
{
    auto it = m_Offers.find(shopItemId);
    if (it == m_Offers.end())
    {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace Ostrand::Server
