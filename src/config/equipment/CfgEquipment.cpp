#include "config/equipment/CfgEquipment.h"

#include "config/TableChecks.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/EquipmentCoverage.h"

namespace Cfg::Equipment
{

std::string CfgEquipment::GetIconPath() const
{
    return "Assets/Res/Textures/UI/icon_Main_Equipments_" + EnumToString(Type) + "/" + std::to_string(Icon) +
           ".png";
}

void TbEquipment::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    RequireKeys<TbEquipment>(checks, &CfgEquipment::Level,
                             EveryTypeAt(ChestLevels(checks.Rows<TbEquipmentChestUpgrade>())),
                             "a chest of that level sells such a piece");
}

}  // namespace Cfg::Equipment
