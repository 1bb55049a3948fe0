#pragma once

#include "platform/Vector.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace Ostrand::Platform
{

// A tween that moves a vector along a shape (a punch, a shake, a path) drawn from the value it
// starts at. The eased progress picks the point of the shape.
class ShapeTween : public Tween
{
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    const Vector3& StartValue() const { return start; }

protected:
    ShapeTween(Getter getter, Setter setter, double duration)
        : Tween(duration), getter(std::move(getter)), setter(std::move(setter))
    {
    }
    // The value at progress u, from the start value.
    virtual Vector3 At(double u) const = 0;
    // Called once the start value is known.
    virtual void Prepare() {}

private:
    void Startup() final
    {
        if (getter)
        {
            start = getter();
        }
        Prepare();
    }
    void Apply(double progress) final
    {
        if (setter)
        {
            setter(At(progress));
        }
    }

    Getter getter;
    Setter setter;
    Vector3 start;
};

}  // namespace Ostrand::Platform
