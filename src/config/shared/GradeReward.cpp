/*
 * Expands the config record macro for GradeReward, which has no table here.
 */
#include "config/shared/GradeReward.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::GradeReward)
