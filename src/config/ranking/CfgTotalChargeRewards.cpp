/*
 * Instantiates the shared record and one-row table code for the cumulative-purchase event.
 */
#include "config/ranking/CfgTotalChargeRewards.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Ranking::CfgTotalChargeRewards)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Ranking, TbTotalChargeRewards)
