/*
 * Turns two places in the node tree into points of a line graphic. The target goes from world to
 * screen to `root` space, the start is this node's local position, and the result is written into
 * the graphic that Line() finds once and keeps.
 */
#include "ui/shell/UILinePoints.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// Equal within a millionth of the larger magnitude (or a few of the smallest floats near zero).
bool Approximately(float a, float b)
{
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

UILineRenderer* UILinePoints::Line()
{
    if (!m_Line)
    {
        m_Line = GetGameObject().GetComponent<UILineRenderer>();
    }
    return m_Line.Get();
}

bool UILinePoints::DrawLine(const Transform& target, const RectTransform& root, Color color, float size)
{
    UILineRenderer* line = Line();
    if (line == nullptr)
    {
        return false;
    }
    const Canvas* canvas = line->GetCanvas();
    const ICamera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Mapped before the point list is touched, which is what leaves the old line whole on failure.
    const auto end = root.ScreenPointToLocalPoint(WorldToScreenPoint(camera, target.Position()), camera);
    if (!end)
    {
        return false;
    }
    const Vector3 start = GetTransform().LocalPosition();
    const float tx = end->x, ty = end->y;
    std::vector<Vector2>& points = line->Points;
    points.clear();
    points.push_back({start.x, start.y});
    // A target at (100, 80) gives the control points (50, 80) and (100, 0), both derived from the
    // target alone; a straight line keeps two points.
    if (!Approximately(tx, start.x))
    {
        points.push_back({tx / 2, ty});
        points.push_back({tx, 0});
    }
    points.push_back({tx, ty});
    line->LineThickness = size;
    line->SetColor(color);
    line->RelativeSize = false;
    line->DrivenExternally = true;
    return true;
}

}  // namespace Ostrand::UI
