#pragma once

#include <optional>
#include <set>
#include <string>

namespace Ostrand::Tools
{

// Placeholders of the unit views: the unit template with its view, skeleton and HUD; the three
// shadow templates; skeleton data ("Assets/Res/Spine/.../*.json") with every unit animation and
// the weapon, shield and hurt1-hurt5 slots; equipment atlases ("*.atlas") with the regions
// "<type>_1001" to "<type>_1100". Nullopt for any other path.
std::optional<std::string> UnitViewPlaceholder(const std::string& assetPath);

// The paths the unit views load that no table names: the shadow templates.
std::set<std::string> UnitViewAssetPaths();

}  // namespace Ostrand::Tools
