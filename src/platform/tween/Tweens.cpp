/*
 * Builds tweens of transforms by pairing a getter and a setter for one property and handing them,
 * with the component, to Bind or BindWith. Plain moves and scales go through Bind; punches, shakes
 * and paths go through BindShape, and rotations through BindRotate. Unless a start value was
 * given, Tweener reads the getter when the tween first starts, not when it is made.
 * ReserveVectorTweens measures one tween's shared block and reserves pool room of that size.
 */
#include "platform/tween/Tweens.h"

#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/tween/BindTween.h"

namespace Ostrand::Platform::Tweens
{

namespace
{

template <class Shape, class C, class Get, class Set, class... Args>
std::shared_ptr<Shape> BindShape(C& component, Get get, Set set, Args&&... args)
{
    // The factory captures args by reference and forwards them, which may move from them (the
    // points of a path). It therefore has to run just once and before this function returns. The
    // args go to the shape's constructor in the order given, after the getter and setter.
    return BindWith<Shape, Vector3>(
        component, get, set,
        [&](auto getter, auto setter)
        { return std::allocate_shared<Shape>(PoolAllocator<Shape>(), getter, setter, std::forward<Args>(args)...); });
}

std::shared_ptr<RotateTween> BindRotate(Transform& transform, float angle, double duration, RotateMode mode,
                                        bool world)
{
    // `world` is captured by value because the getter and setter stay in the tween after this
    // call; the factory can refer to the parameters, as it is needed just while the tween is made.
    return BindWith<RotateTween, float>(
        transform, [world](const Transform& t) { return world ? t.EulerAngles().z : t.LocalEulerAngles().z; },
        [world](Transform& t, const float& z)
        {
            // x and y are read afresh at each step and written back, so the tween changes z alone.
            Vector3 euler = world ? t.EulerAngles() : t.LocalEulerAngles();
            euler.z = z;
            world ? t.SetEulerAngles(euler) : t.SetLocalEulerAngles(euler);
        },
        [&](auto getter, auto setter)
        { return std::allocate_shared<RotateTween>(PoolAllocator<RotateTween>(), getter, setter, angle, duration, mode); });
}

// One axis of the local position; the others stay as they are at each step.
TweenerHandle<float> LocalAxisMove(Transform& transform, float Vector3::*axis, float to, double duration)
{
    // The member pointer picks the axis. As the setter reads the position again before writing one
    // axis, an x move and a y move can run together on one transform; LocalMove writes all three
    // axes and would overwrite both.
    return Bind(
        transform, to, duration, [axis](const Transform& t) { return t.LocalPosition().*axis; },
        [axis](Transform& t, const float& value)
        {
            Vector3 p = t.LocalPosition();
            p.*axis = value;
            t.SetLocalPosition(p);
        });
}

Vector3 Position(const Transform& t)
{
    return t.Position();
}
Vector3 LocalPosition(const Transform& t)
{
    return t.LocalPosition();
}
Vector3 LocalScale(const Transform& t)
{
    return t.LocalScale();
}

// Notes the size of what it allocates: the size of a tween's shared block is the library's.
std::size_t g_NotedBytes = 0;
// allocate_shared rebinds the allocator to its own block type, so T in allocate is the tween
// together with its reference counts, and sizeof(T) is the full size wanted. The converting
// constructor is what makes the rebinding possible.
template <class T>
struct NotingAllocator
{
    using value_type = T;
    NotingAllocator() noexcept = default;
    template <class U>
    NotingAllocator(const NotingAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        g_NotedBytes = n * sizeof(T);
        return static_cast<T*>(BlockPool::Allocate(g_NotedBytes));
    }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Deallocate(p, n * sizeof(T)); }
    // There is no state per instance, so a block from one copy can be freed through any other.
    template <class U>
    bool operator==(const NotingAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace

void ReserveVectorTweens(std::size_t count)
{
    // The engine makes its tweens with the pool's allocator; the shared block is as large with any
    // allocator that holds nothing.
    static const std::size_t bytes = []
    {
        // Made just to be measured, once: the tween is dropped at the end of the statement, its
        // block returns to the pool, and it is not added to an engine here. The empty lambdas do
        // not make it smaller, as Tweener keeps room for its getter and setter inside itself.
        std::allocate_shared<Tweener<Vector3>>(NotingAllocator<Tweener<Vector3>>(), [] { return Vector3{}; },
                                               [](const Vector3&) {}, Vector3{}, 0.0);
        return g_NotedBytes;
    }();
    BlockPool::Reserve(bytes, count);
}

TweenerHandle<Vector3> Move(Transform& transform, Vector3 to, double duration)
{
    return Bind(transform, to, duration, Position, [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

TweenerHandle<Vector3> LocalMove(Transform& transform, Vector3 to, double duration)
{
    return Bind(transform, to, duration, LocalPosition,
                [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenerHandle<float> LocalMoveX(Transform& transform, float to, double duration)
{
    return LocalAxisMove(transform, &Vector3::x, to, duration);
}

TweenerHandle<float> LocalMoveY(Transform& transform, float to, double duration)
{
    return LocalAxisMove(transform, &Vector3::y, to, duration);
}

TweenerHandle<Vector2> AnchorMove(RectTransform& rect, Vector2 to, double duration)
{
    return Bind(
        rect, to, duration, [](const RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

TweenerHandle<float> AnchorMoveY(RectTransform& rect, float to, double duration)
{
    return Bind(
        rect, to, duration, [](const RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, const float& y)
        {
            // x is taken from the node at each step, so something else can move it meanwhile.
            Vector2 p = r.AnchoredPosition();
            p.y = y;
            r.SetAnchoredPosition(p);
        });
}

TweenerHandle<Vector2> SizeDelta(RectTransform& rect, Vector2 to, double duration)
{
    return Bind(
        rect, to, duration, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

TweenerHandle<Vector3> Scale(Transform& transform, Vector3 to, double duration)
{
    return Bind(transform, to, duration, LocalScale,
                [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenerHandle<Vector3> Scale(Transform& transform, float to, double duration)
{
    return Scale(transform, Vector3{to, to, to}, duration);
}

std::shared_ptr<RotateTween> Rotate(Transform& transform, float angle, double duration, RotateMode mode)
{
    // World and local angles differ under a turned parent: with the parent at 30 degrees about z,
    // Rotate to 90 ends at local 60, while LocalRotate to 90 ends at world 120.
    return BindRotate(transform, angle, duration, mode, true);
}

std::shared_ptr<RotateTween> LocalRotate(Transform& transform, float angle, double duration, RotateMode mode)
{
    return BindRotate(transform, angle, duration, mode, false);
}

std::shared_ptr<PunchTween> PunchScale(Transform& transform, Vector3 strength, double duration, int vibrato,
                                       float elasticity)
{
    return BindShape<PunchTween>(
        transform, LocalScale, [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, strength, duration,
        vibrato, elasticity);
}

std::shared_ptr<PunchTween> PunchPosition(Transform& transform, Vector3 strength, double duration,
                                          int vibrato, float elasticity)
{
    return BindShape<PunchTween>(
        transform, LocalPosition, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, strength,
        duration, vibrato, elasticity);
}

std::shared_ptr<PunchTween> PunchRotation(Transform& transform, Vector3 strength, double duration,
                                          int vibrato, float elasticity)
{
    return BindShape<PunchTween>(
        transform, [](const Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, strength, duration, vibrato,
        elasticity);
}

std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, double duration, Vector3 strength,
                                          float vibrato, float randomness, bool fadeOut)
{
    // The engine is fixed when the shake is made, so its random numbers keep coming from that
    // engine even if another becomes current. The callback holds a plain pointer: the engine must
    // exist for as long as the shake can be stepped.
    TweenEngine* engine = &TweenEngine::Current();
    // ShakeTween takes the duration before the strength, the reverse of PunchTween.
    return BindShape<ShakeTween>(
        transform, LocalPosition, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, duration,
        strength, vibrato, randomness, fadeOut, [engine] { return engine->RandomValue(); });
}

std::shared_ptr<PathTween> Path(Transform& transform, std::vector<Vector3> points, double duration,
                                PathType type, int resolution)
{
    // The points are moved through BindShape into the tween, so the list is not copied on the way.
    return BindShape<PathTween>(
        transform, Position, [](Transform& t, const Vector3& v) { t.SetPosition(v); }, std::move(points),
        duration, type, resolution);
}

}  // namespace Ostrand::Platform::Tweens
