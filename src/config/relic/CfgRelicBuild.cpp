#include "config/relic/CfgRelic.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Relic, TbRelic)
