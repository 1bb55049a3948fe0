#pragma once

#include "platform/Color.h"
#include "platform/Vector.h"
#include "platform/ui/RawImage.h"

#include <cstdint>
#include <vector>

namespace Ostrand::UI
{

// A raw image with rounded corners: three strips and a fan of triangles at each corner.
class RoundRawImage final : public Platform::RawImage
{
    OSTRAND_COMPONENT(RoundRawImage)
public:
    struct Vertex
    {
        Platform::Vector2 Position;  // local, around the rectangle's centre
        Platform::Color Color;
        Platform::Vector2 Uv;
    };

    // The corner radius is the width divided by Radius (0: half the width), never more than half.
    float Radius = 20;
    int TriangleNum = 6;  // triangles per corner

    // Builds the mesh for the rectangle as it is now (the draw asks for it when something changed).
    // Three quads of 4 vertices come first (left, middle, right strip), then each corner's fan:
    // its centre, then TriangleNum + 1 points on the arc.
    void PopulateMesh();
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    // Three indexes a triangle.
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    // The corner radius of the last build.
    float CornerRadius() const { return m_CornerRadius; }

private:
    void Quad(float x0, float y0, float x1, float y1, float w, float h);
    std::uint32_t Add(float x, float y, float w, float h);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    float m_CornerRadius = 0;
};

}  // namespace Ostrand::UI
