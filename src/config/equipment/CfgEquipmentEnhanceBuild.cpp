#include "config/equipment/CfgEquipmentEnhance.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipmentEnhance)
