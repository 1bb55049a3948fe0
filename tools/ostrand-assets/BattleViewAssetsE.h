#pragma once

#include <optional>
#include <string>

namespace Ostrand::Tools
{

// The placeholder layouts of the battle's bullet, effect, damage-number and scene-item templates,
// with the components their views need:
//   ".../Battle/Unit/Damage.prefab"  the number: its relay, a one-second float clip, a text child;
//   ".../Battle/Effect/*.prefab"     an effect view of one second with a particle system;
//   ".../Battle/Bullet/*.prefab"     a bullet view by kind (lightning bolts stretched, troops with a
//                                    skeleton, the rest an image child turned along the flight);
//   ".../Battle/Scene/*.prefab"      a scene item 400 position units wide with a sprite.
// None for other paths.
std::optional<std::string> BattleViewLayoutE(const std::string& assetPath);

}  // namespace Ostrand::Tools
