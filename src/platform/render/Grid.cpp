/*
 * Maps between cells and positions, doing the arithmetic in local space and leaving world space to
 * the object's transform. The step from one cell to the next is size plus gap, so a point inside a
 * gap counts to the cell before it.
 */
#include "platform/render/Grid.h"

#include "platform/Transform.h"

#include <climits>
#include <cmath>

namespace Ostrand::Platform
{

namespace
{

int CellIndex(float position, float pitch)
{
    // A flat axis, such as z with its default size and gap of 0, has only cell 0. The negated test
    // also catches a NaN pitch.
    if (!(pitch > 0) || !std::isfinite(position))
    {
        return 0;
    }
    // Floor rather than a cast, so that -0.25 gives cell -1. The small addition absorbs rounding
    // just below an edge: 2.9999995 becomes cell 3, not 2.
    const double cell = std::floor(static_cast<double>(position) / pitch + 1e-6);
    // Clamped first, since casting a double outside the range of int is undefined.
    return cell >= INT_MAX ? INT_MAX : cell <= INT_MIN ? INT_MIN : static_cast<int>(cell);
}

}  // namespace

Vector3 Grid::CellToLocal(Vector3Int cell) const
{
    return {cell.x * (CellSize.x + CellGap.x), cell.y * (CellSize.y + CellGap.y),
            cell.z * (CellSize.z + CellGap.z)};
}

Vector3Int Grid::LocalToCell(Vector3 local) const
{
    return {CellIndex(local.x, CellSize.x + CellGap.x), CellIndex(local.y, CellSize.y + CellGap.y),
            CellIndex(local.z, CellSize.z + CellGap.z)};
}

Vector3 Grid::CellToWorld(Vector3Int cell) const
{
    return GetTransform().TransformPoint(CellToLocal(cell));
}

Vector3Int Grid::WorldToCell(Vector3 world) const
{
    return LocalToCell(GetTransform().InverseTransformPoint(world));
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const
{
    // Half the size without the gap, so this is the middle of the cell itself.
    return GetTransform().TransformPoint(CellToLocal(cell) + CellSize * 0.5f);
}

}  // namespace Ostrand::Platform
