// Part 5 of the tables in registry order (see TableParts.h).
#include "config/TablePartsImpl.h"

OSTRAND_CONFIG_TABLE_PART(5)
