#include "config/pet/CfgShardsUpgrade.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Pet, TbShardsUpgrade)
