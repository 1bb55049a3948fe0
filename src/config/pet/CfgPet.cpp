/*
 * Expands the record and table macros for the pet types.
 */
#include "config/pet/CfgPet.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Pet::CfgPet)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Pet, TbPet)
