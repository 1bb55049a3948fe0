#pragma once

namespace Ostrand::Battle
{

// The layout kinds of the unit view templates: "Battle.UnitView" (its "Hud", "Renderer" and
// "Skeleton" as node paths), "Battle.UnitHUD" (its bar, mask, label and bubble nodes), and the
// plain "Battle.Skeleton", "Battle.MeshRenderer", "Battle.Sprite", "Battle.SpriteMask" and
// "Battle.Animator". Registering twice is harmless.
void RegisterUnitViewLayoutKinds();

}  // namespace Ostrand::Battle
