// Slice 2 of the tables in registry order, compiled apart to keep each compile bounded (see TableParts.h).
#include "config/TablePartsImpl.h"

OSTRAND_CONFIG_TABLE_PART(2)
