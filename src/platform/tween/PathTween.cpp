#include "platform/tween/PathTween.h"

#include <algorithm>

namespace Ostrand::Platform
{

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, double duration,
                     PathType type, int resolution)
    : ShapeTween(std::move(getter), std::move(setter), duration),
      given(std::move(points)),
      type(type),
      resolution(std::clamp(resolution, 1, 100))
{
}

void PathTween::Prepare()
{
    nodes.clear();
    nodes.push_back(StartValue());
    nodes.insert(nodes.end(), given.begin(), given.end());
    lengths.assign(1, 0.0f);
    const std::size_t segments = nodes.size() - 1;
    Vector3 last = nodes.front();
    for (std::size_t s = 0; s < segments; ++s)
    {
        for (int i = 1; i <= resolution; ++i)
        {
            const Vector3 point = Curve(s, static_cast<float>(i) / resolution);
            lengths.push_back(lengths.back() + Vector3::Distance(last, point));
            last = point;
        }
    }
}

Vector3 PathTween::Curve(std::size_t segment, float t) const
{
    const Vector3& p1 = nodes[segment];
    const Vector3& p2 = nodes[segment + 1];
    if (type == PathType::Linear)
    {
        return Vector3::Lerp(p1, p2, t);
    }
    const Vector3& p0 = segment == 0 ? p1 : nodes[segment - 1];
    const Vector3& p3 = segment + 2 < nodes.size() ? nodes[segment + 2] : p2;
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathTween::PointAt(double fraction) const
{
    if (nodes.size() < 2)
    {
        return nodes.empty() ? StartValue() : nodes.front();
    }
    const float total = lengths.back();
    if (total <= 0 || fraction <= 0)
    {
        return fraction >= 1 ? nodes.back() : nodes.front();
    }
    if (fraction >= 1)
    {
        return nodes.back();
    }
    const float wanted = static_cast<float>(fraction) * total;
    const auto upper = std::lower_bound(lengths.begin() + 1, lengths.end(), wanted);
    const std::size_t sample = static_cast<std::size_t>(upper - lengths.begin());  // 1 .. samples
    const float before = lengths[sample - 1], after = lengths[sample];
    const float within = after > before ? (wanted - before) / (after - before) : 0.0f;
    const std::size_t segment = (sample - 1) / resolution;
    const float t = (static_cast<float>((sample - 1) % resolution) + within) / resolution;
    return Curve(segment, t);
}

}  // namespace Ostrand::Platform
