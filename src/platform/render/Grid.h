#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{

// A rectangular grid laid out in its object's space: cell (x, y) has its lower-left corner at
// (x, y) × (cell size + gap) in local space.
class Grid final : public Behaviour
{
    OSTRAND_COMPONENT(Grid)
public:
    Vector3 CellSize{1, 1, 0};
    Vector3 CellGap{0, 0, 0};

    // The world position of a cell's lower-left corner.
    Vector3 CellToWorld(Vector3Int cell) const;
    // The cell a world point falls in (a point on a shared edge belongs to the upper or right cell).
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3Int LocalToCell(Vector3 local) const;
};

}  // namespace Ostrand::Platform
