/*
 * Expands the config record and table macros for CfgReSearch and TbReSearch.
 */
#include "config/research/CfgReSearch.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::ReSearch::CfgReSearch)
OSTRAND_CONFIG_TABLE_CODE(MapTable, ReSearch, TbReSearch)
