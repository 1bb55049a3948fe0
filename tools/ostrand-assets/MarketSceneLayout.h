#pragma once

#include <string>

namespace Ostrand::Tools
{

inline constexpr const char* MarketScenePath = "Assets/Res/Prefabs/GameMarket/GameMarket.prefab";
inline constexpr int MarketWorkerViews = 4;
inline constexpr int MarketConsumerViews = 16;
inline constexpr int MarketSitesPerWorkbench = 3;

// The market scene's layout: child 1 of the root holds the scene component with its camera, the
// counter and its marker groups, four workbenches with their sites, the worker views and the 16
// customer views.
std::string MarketSceneLayout();

}  // namespace Ostrand::Tools
