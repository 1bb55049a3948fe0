/*
 * Builds the vertex and index lists of a rounded rectangle. PopulateMesh clears the last build,
 * lays three strips through Quad, then adds a fan at each corner; both go through Add, which
 * appends a vertex and returns its index. With TriangleNum 6 that makes 44 vertices and 90
 * indexes.
 */
#include "ui/shell/RoundRawImage.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ostrand::UI
{

using namespace Platform;

// Positions are measured from the centre, so adding 0.5 turns x = -w/2 into 0 and x = w/2 into 1
// before the UV rectangle's offset is added.
std::uint32_t RoundRawImage::Add(float x, float y, float w, float h)
{
    const Rect uv = UvRect();
    m_Vertices.push_back({{x, y}, GetColor(), {x / w + 0.5f + uv.x, y / h + 0.5f + uv.y}});
    return static_cast<std::uint32_t>(m_Vertices.size() - 1);
}

void RoundRawImage::Quad(float x0, float y0, float x1, float y1, float w, float h)
{
    const std::uint32_t a = Add(x0, y0, w, h);
    const std::uint32_t b = Add(x0, y1, w, h);
    const std::uint32_t c = Add(x1, y1, w, h);
    const std::uint32_t d = Add(x1, y0, w, h);
    m_Indices.insert(m_Indices.end(), {a, b, c, c, d, a});
}

void RoundRawImage::PopulateMesh()
{
    m_Vertices.clear();
    m_Indices.clear();
    m_CornerRadius = 0;
    // The limits are written back to the public fields. At least one triangle per corner keeps the
    // angle step from dividing by zero.
    Radius = std::max(Radius, 0.0f);
    TriangleNum = std::max(TriangleNum, 1);
    const RectTransform* rect = GetGameObject().GetRectTransform();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    const float w = size.x, h = size.y;
    // Nothing to draw, and the uv division would be by zero.
    if (!(w > 0) || !(h > 0))
    {
        return;
    }
    // At width 200, Radius 20 gives 10, Radius 1 is cut from 200 to 100, and Radius 0 gives 100
    // directly.
    float r = Radius > 0 ? std::min(w / Radius, w / 2) : w / 2;
    if (!(r > 0))
    {
        r = 0;
    }
    m_CornerRadius = r;
    const float left = -w / 2, right = w / 2, bottom = -h / 2, top = h / 2;

    // The side strips stop short of the corners and only the middle one has full height. For 200
    // by 100 with r = 10, the left strip covers x -100 to -90 and y -40 to 40.
    Quad(left, r + bottom, r + left, top - r, w, h);
    Quad(r + left, bottom, right - r, top, w, h);
    Quad(right - r, r + bottom, right, top - r, w, h);

    constexpr float pi = std::numbers::pi_v<float>;
    const Vector2 centres[4] = {{r + left, r + bottom}, {r + left, top - r}, {right - r, top - r}, {right - r, r + bottom}};
    // Paired by index with centres: bottom left, top left, top right, bottom right. Each fan
    // sweeps a quarter turn of rising angle from its start, so the two arrays must keep the same
    // order.
    const float starts[4] = {pi, pi / 2, 0, 3 * pi / 2};
    const float step = pi / 2 / float(TriangleNum);
    for (int corner = 0; corner < 4; ++corner)
    {
        const Vector2 c = centres[corner];
        const std::uint32_t centre = Add(c.x, c.y, w, h);
        float angle = starts[corner];
        std::uint32_t previous = Add(c.x + r * std::cos(angle), c.y + r * std::sin(angle), w, h);
        for (int i = 0; i < TriangleNum; ++i)
        {
            angle += step;
            const std::uint32_t next = Add(c.x + r * std::cos(angle), c.y + r * std::sin(angle), w, h);
            m_Indices.insert(m_Indices.end(), {centre, previous, next});
            previous = next;
        }
    }
}

}  // namespace Ostrand::UI
