/*
 * Expands the record and table macros for the shard price types.
 */
#include "config/pet/CfgShardsUpgrade.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Pet::CfgShardsUpgrade)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Pet, TbShardsUpgrade)
