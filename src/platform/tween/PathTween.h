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
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }

protected:
    Vector3 At(double u) const override { return PointAt(u); }
    void Prepare() override;

private:
    Vector3 Curve(std::size_t segment, float t) const;

    std::vector<Vector3> given;
    PathType type;
    int resolution;
    std::vector<Vector3> nodes;  // start, then the given points
    std::vector<float> lengths;  // length from the start to each sample
};

}  // namespace Ostrand::Platform
