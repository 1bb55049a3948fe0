/*
 * Builds an equipment record's icon path and expands the shared code macros for the record and its
 * two-key table.
 */
#include "config/equipment/CfgEquipment.h"

#include "config/TableCode.h"

namespace Cfg::Equipment
{

std::string CfgEquipment::GetIconPath() const
{
    // The type's text names the folder and the icon number the file, so renaming a type member
    // also changes the path.
    return "Assets/Res/Textures/UI/icon_Main_Equipments_" + EnumToString(Type) + "/" + std::to_string(Icon) +
           ".png";
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_RECORD_CODE(Cfg::Equipment::CfgEquipment)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Equipment, TbEquipment)
