#pragma once

#include "core/assets/AssetObjects.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Ostrand::Battle
{

using Game::IsZeroVector;

// Turns the transform about the screen axis so its right axis points along `dir` (x, y).
void SetRight(Platform::Transform& transform, Platform::Vector3 dir);

// The frame time views count (the engine's, not the battle's logic step).
float FrameDeltaTime();

}  // namespace Ostrand::Battle
