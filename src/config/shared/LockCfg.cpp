/*
 * Expands the config record macro for LockCfg; its checks are defined separately.
 */
#include "config/shared/LockCfg.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::LockCfg)
