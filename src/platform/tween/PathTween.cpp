/*
 * Moves a point along a path at even speed. Prepare joins the start value and the given points
 * into nodes and measures the running length at evenly spaced samples; PointAt looks a fraction of
 * the length up in that table and has Curve compute the position.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

namespace Ostrand::Platform
{

// The resolution is a divisor later, so it is kept at 1 or more.
PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, double duration,
                     PathType type, int resolution)
    : ShapeTween(std::move(getter), std::move(setter), duration),
      m_Given(std::move(points)),
      m_Type(type),
      m_Resolution(std::clamp(resolution, 1, 100))
{
}

void PathTween::Prepare()
{
    m_Nodes.clear();
    m_Nodes.push_back(StartValue());
    m_Nodes.insert(m_Nodes.end(), m_Given.begin(), m_Given.end());
    // Entry 0 is the start at length 0, so sample k of segment s sits at s * resolution + k.
    m_Lengths.assign(1, 0.0f);
    const std::size_t segments = m_Nodes.size() - 1;
    Vector3 last = m_Nodes.front();
    for (std::size_t s = 0; s < segments; ++s)
    {
        for (int i = 1; i <= m_Resolution; ++i)
        {
            const Vector3 point = Curve(s, static_cast<float>(i) / m_Resolution);
            m_Lengths.push_back(m_Lengths.back() + Vector3::Distance(last, point));
            last = point;
        }
    }
}

Vector3 PathTween::Curve(std::size_t segment, float t) const
{
    const Vector3& p1 = m_Nodes[segment];
    const Vector3& p2 = m_Nodes[segment + 1];
    if (m_Type == PathType::Linear)
    {
        return Vector3::Lerp(p1, p2, t);
    }
    // The end segments lack an outer neighbour and use their own end point twice.
    const Vector3& p0 = segment == 0 ? p1 : m_Nodes[segment - 1];
    const Vector3& p3 = segment + 2 < m_Nodes.size() ? m_Nodes[segment + 2] : p2;
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathTween::PointAt(double fraction) const
{
    if (m_Nodes.size() < 2)
    {
        return m_Nodes.empty() ? StartValue() : m_Nodes.front();
    }
    const float total = m_Lengths.back();
    // A path without length can't be divided up, so it jumps from first to last node at the end.
    if (total <= 0 || fraction <= 0)
    {
        return fraction >= 1 ? m_Nodes.back() : m_Nodes.front();
    }
    if (fraction >= 1)
    {
        return m_Nodes.back();
    }
    const float wanted = static_cast<float>(fraction) * total;
    // Starting at entry 1 guarantees a sample before the one found.
    const auto upper = std::lower_bound(m_Lengths.begin() + 1, m_Lengths.end(), wanted);
    const std::size_t sample = static_cast<std::size_t>(upper - m_Lengths.begin());  // 1 .. samples
    const float before = m_Lengths[sample - 1], after = m_Lengths[sample];
    const float within = after > before ? (wanted - before) / (after - before) : 0.0f;
    // With resolution 10, sample 13 lies in segment 1 and t falls between 0.2 and 0.3.
    const std::size_t segment = (sample - 1) / m_Resolution;
    const float t = (static_cast<float>((sample - 1) % m_Resolution) + within) / m_Resolution;
    return Curve(segment, t);
}

}  // namespace Ostrand::Platform
