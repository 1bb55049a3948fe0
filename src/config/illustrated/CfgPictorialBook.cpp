/*
 * Invokes the record and table code macros for collection book entries.
 */
#include "config/illustrated/CfgPictorialBook.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Illustrated::CfgPictorialBook)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Illustrated, TbPictorialBook)
