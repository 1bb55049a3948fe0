#pragma once

#include "platform/InplaceFunction.h"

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
    using Getter = InplaceFunction<Vector3()>;
    using Setter = InplaceFunction<void(const Vector3&)>;

    const Vector3& StartValue() const { return m_Start; }

protected:
    ShapeTween(Getter getter, Setter setter, double duration)
        : Tween(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter))
    {
    }
    // The value at progress u, from the start value.
    virtual Vector3 At(double u) const = 0;
    // Called once the start value is known.
    virtual void Prepare() {}

private:
    void Startup() final
    {
        if (m_Getter)
        {
            m_Start = m_Getter();
        }
        Prepare();
    }
    void Apply(double progress) final
    {
        if (m_Setter)
        {
            m_Setter(At(progress));
        }
    }

    Getter m_Getter;
    Setter m_Setter;
    Vector3 m_Start;
};

}  // namespace Ostrand::Platform
