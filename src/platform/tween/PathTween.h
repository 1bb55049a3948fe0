#pragma once

#include "platform/tween/ShapeTween.h"

#include <vector>

namespace Ostrand::Platform
{

enum class PathType
{
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// Moves the value from where it starts through `points` in order, at an even speed along the
// path: `resolution` samples per segment measure its length.
class PathTween : public ShapeTween
{
public:
    PathTween(Getter getter, Setter setter, std::vector<Vector3> points, double duration,
              PathType type = PathType::Linear, int resolution = 10);

    // The point of the path at a fraction of its length (0 start, 1 last point).
    Vector3 PointAt(double fraction) const;
    float Length() const { return m_Lengths.empty() ? 0.0f : m_Lengths.back(); }

protected:
    Vector3 At(double u) const override { return PointAt(u); }
    void Prepare() override;

private:
    Vector3 Curve(std::size_t segment, float t) const;

    std::vector<Vector3> m_Given;
    PathType m_Type;
    int m_Resolution;
    std::vector<Vector3> m_Nodes;  // start, then the given points
    std::vector<float> m_Lengths;  // length from the start to each sample
};

}  // namespace Ostrand::Platform
