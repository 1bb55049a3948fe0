/*
 * Expands the record and map table code for mine layers.
 */
#include "config/gameplay/CfgMine.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Gameplay::CfgMine)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Gameplay, TbMine)
