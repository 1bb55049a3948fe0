#pragma once

#include "platform/Vector.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/RotateTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenEngine.h"

#include <memory>
#include <vector>

namespace Ostrand::Platform
{

class RectTransform;
class Transform;

// Tweens of scene objects on the current tween engine. Each tween has the component as its
// target (so killing by the component stops it) and dies with it.
namespace Tweens
{

// World position, local position and its axes, a UI node's anchored position.
TweenerHandle<Vector3> Move(Transform& transform, Vector3 to, double duration);
TweenerHandle<Vector3> LocalMove(Transform& transform, Vector3 to, double duration);
TweenerHandle<float> LocalMoveX(Transform& transform, float to, double duration);
TweenerHandle<float> LocalMoveY(Transform& transform, float to, double duration);
TweenerHandle<Vector2> AnchorMove(RectTransform& rect, Vector2 to, double duration);
TweenerHandle<float> AnchorMoveY(RectTransform& rect, float to, double duration);
TweenerHandle<Vector2> SizeDelta(RectTransform& rect, Vector2 to, double duration);

// Room in the block pool for `count` more tweens of a transform's position or scale, made ahead
// by an object that will run that many at once (so its first ones, however late, take no heap).
void ReserveVectorTweens(std::size_t count);

// Local scale, per axis or uniform.
TweenerHandle<Vector3> Scale(Transform& transform, Vector3 to, double duration);
TweenerHandle<Vector3> Scale(Transform& transform, float to, double duration);

// Rotation about the screen axis, of the world angle or of the local one.
std::shared_ptr<RotateTween> Rotate(Transform& transform, float angle, double duration,
                                    RotateMode mode = RotateMode::Shortest);
std::shared_ptr<RotateTween> LocalRotate(Transform& transform, float angle, double duration,
                                         RotateMode mode = RotateMode::Shortest);

std::shared_ptr<PunchTween> PunchScale(Transform& transform, Vector3 strength, double duration,
                                       int vibrato = 10, float elasticity = 1);
std::shared_ptr<PunchTween> PunchPosition(Transform& transform, Vector3 strength, double duration,
                                          int vibrato = 10, float elasticity = 1);
// Punches the local z angle by strength.z degrees.
std::shared_ptr<PunchTween> PunchRotation(Transform& transform, Vector3 strength, double duration,
                                          int vibrato = 10, float elasticity = 1);
// Shakes the local position; the directions come from the engine's presentation stream.
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, double duration, Vector3 strength,
                                          float vibrato = 10, float randomness = 90, bool fadeOut = true);
// Moves the world position along a path.
std::shared_ptr<PathTween> Path(Transform& transform, std::vector<Vector3> points, double duration,
                                PathType type = PathType::Linear, int resolution = 10);

}  // namespace Tweens

}  // namespace Ostrand::Platform
