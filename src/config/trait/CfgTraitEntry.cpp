/*
 * Generates the record and map table code for trait entries, both declared extern.
 */
#include "config/trait/CfgTraitEntry.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Trait::CfgTraitEntry)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Trait, TbTraitEntry)
