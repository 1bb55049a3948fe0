/*
 * Covers two separate things: the icon path an equipment piece derives from its type and icon
 * number, and the enhancement table keyed by stat and level together. The path test needs no
 * tables, while the other builds, loads and inspects real index bytes.
 */
#include "BuiltTables.h"

#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentEnhance.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace Cfg::Equipment;

TEST(Equipment, GetIconPathNamesTheTypeFolderAndTheIcon)
{
    struct Case
    {
        EquipmentType type;
        int icon;
        const char* path;
    } cases[] = {
        {EquipmentType::Weapon, 12, "Assets/Res/Textures/UI/icon_Main_Equipments_Weapon/12.png"},
        {EquipmentType::Shield, 3, "Assets/Res/Textures/UI/icon_Main_Equipments_Shield/3.png"},
        {EquipmentType::Necklace, 0, "Assets/Res/Textures/UI/icon_Main_Equipments_Necklace/0.png"},
        {EquipmentType::Ring, 40, "Assets/Res/Textures/UI/icon_Main_Equipments_Ring/40.png"},
        {static_cast<EquipmentType>(9), 7, "Assets/Res/Textures/UI/icon_Main_Equipments_9/7.png"},
    };
    // The folder ends in the type's name, or in its digits when the number names no member, as
    // with 9.
    for (const auto& c : cases)
    {
        CfgEquipment piece;
        piece.Type = c.type;
        piece.Icon = c.icon;
        EXPECT_EQ(piece.GetIconPath(), c.path);
    }
}

TEST(Equipment, EnhanceIndexListsTheStatBeforeTheLevel)
{
    auto row = [](int level, const char* stat, int value)
    {
        return nlohmann::json{{"Level", level},
                              {"StatsType", stat},
                              {"Value", value},
                              {"Cost", "100"},
                              {"EquipmentType", "Ring"}};
    };
    TestCfg::LoadedTables tables(TestCfg::BuildFiles(
        {{"equipment_tbequipmentenhance", TestCfg::Source({row(2, "ATK", 20), row(1, "HP", 5)})}}));
    // Count, then (StatsType, Level, offset) per row: ATK is 0, HP 1.
    const auto& index = tables.Files.Index.at("equipment_tbequipmentenhance");
    // The values are small enough to take one byte each, so the subscripts line up with the
    // fields. The ATK row has level 2; with the level first, these bytes would be 2 and 0.
    ASSERT_GE(index.size(), 4u);
    EXPECT_EQ(std::to_integer<int>(index[1]), 0);
    EXPECT_EQ(std::to_integer<int>(index[2]), 2);
    auto& table = tables->TbEquipmentEnhance();
    EXPECT_EQ(table.Get(StatsType::ATK, 2).Value, 20);
    EXPECT_EQ(table.Get(StatsType::HP, 1).Value, 5);
    // HP and level 2 both occur, but in different rows; only the pair is a key.
    EXPECT_THROW(table.Get(StatsType::HP, 2), std::out_of_range);
}
