#pragma once

// The catalogue of the game's events, one family per header. Every event is a plain message whose
// static SendEventMessage fills a new instance and sends it at once: every listener has run when
// the call returns.
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
