/*
 * Generates the record and map table code for trait effects, both declared extern.
 */
#include "config/trait/CfgTraitEffect.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Trait::CfgTraitEffect)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Trait, TbTraitEffect)
