/*
 * Keeps a sparse map from cell to tile and converts between cells and world positions. A cell goes
 * through the layout grid into local space and then through this layer's own transform;
 * WorldToCell takes the same steps backwards.
 */
#include "platform/render/Tilemap.h"

#include "platform/GameObject.h"
#include "platform/render/Grid.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

// A null tile erases the entry instead of being stored, so HasTile and TileCount count real tiles
// only.
void Tilemap::SetTile(Vector3Int cell, TilePtr tile)
{
    if (tile)
    {
        m_Tiles[Key(cell)] = std::move(tile);
    }
    else
    {
        m_Tiles.erase(Key(cell));
    }
}

TilePtr Tilemap::GetTile(Vector3Int cell) const
{
    auto it = m_Tiles.find(Key(cell));
    return it == m_Tiles.end() ? nullptr : it->second;
}

const Grid* Tilemap::LayoutGrid() const
{
    return GetGameObject().GetComponentInParent<Grid>(true);
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const
{
    const Grid* grid = LayoutGrid();
    const Vector3 local = grid ? grid->CellToLocal(cell) : Vector3(cell.x, cell.y, cell.z);
    return GetTransform().TransformPoint(local);
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const
{
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    if (const Grid* grid = LayoutGrid())
    {
        return grid->LocalToCell(local);
    }
    // Floor, not truncation: -0.5 belongs to cell -1. The clamp keeps the cast within int range,
    // and a non-finite coordinate becomes 0.
    auto floor = [](float v)
    {
        return std::isfinite(v)
                   ? static_cast<int>(std::clamp(std::floor(static_cast<double>(v)), -2.0e9, 2.0e9))
                   : 0;
    };
    return {floor(local.x), floor(local.y), floor(local.z)};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
{
    const Grid* grid = LayoutGrid();
    const Vector3 size = grid ? grid->CellSize : Vector3(1, 1, 0);
    const Vector3 local = grid ? grid->CellToLocal(cell) : Vector3(cell.x, cell.y, cell.z);
    return GetTransform().TransformPoint(local + size * 0.5f);
}

}  // namespace Ostrand::Platform
