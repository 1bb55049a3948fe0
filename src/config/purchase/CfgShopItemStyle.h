/*
 * Declares the row that describes how a package offer looks, and the table that finds such a row
 * by its Id.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>
#include <vector>

namespace Cfg::Purchase
{

// The look of a package offer.
struct CfgShopItemStyle : ConfigRecord<CfgShopItemStyle, "Purchase.CfgShopItemStyle">
{
    std::int32_t Id = 0;
    std::int32_t Style = 0;  // 1 line layout, 2 box layout
    std::vector<std::int32_t> Tag;
    std::string BgPath;
    std::string AnimPath;
    std::string TemplatePath;

    // Hands each field to the visitor under its table name; a field missing from this list would
    // stay unknown to every visitor.
    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Style", Style);
        v("Tag", Tag);
        v("BgPath", BgPath);
        v("AnimPath", AnimPath);
        v("TemplatePath", TemplatePath);
    }
};

struct TbShopItemStyle final
    : MapTable<TbShopItemStyle, CfgShopItemStyle, &CfgShopItemStyle::Id, "Purchase.TbShopItemStyle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgShopItemStyle)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbShopItemStyle)
