/*
 * Expands the record and table macros for the pass-card types.
 */
#include "config/purchase/CfgPassCard.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgPassCard)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbPassCard)
