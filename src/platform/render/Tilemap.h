#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Ostrand::Platform
{

class Grid;

// A tile: the picture a cell of a tile layer shows.
struct Tile
{
    std::string Name;
    std::string SpritePath;
};

using TilePtr = std::shared_ptr<const Tile>;

// One layer of tiles on the grid of its parent object (the grid's cells, the layer's own offset).
class Tilemap final : public Behaviour
{
    OSTRAND_COMPONENT(Tilemap)
public:
    // Puts a tile in a cell; none clears the cell.
    void SetTile(Vector3Int cell, TilePtr tile);
    TilePtr GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return m_Tiles.count(Key(cell)) > 0; }
    void ClearAllTiles() { m_Tiles.clear(); }
    std::size_t TileCount() const { return m_Tiles.size(); }

    // The grid this layer lies on: on its object or the nearest ancestor; none when missing.
    const Grid* LayoutGrid() const;
    // Cell <-> world through the layout grid (without one, cells are one world unit).
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

private:
    using CellKey = std::tuple<int, int, int>;
    static CellKey Key(Vector3Int cell) { return {cell.x, cell.y, cell.z}; }

    std::map<CellKey, TilePtr> m_Tiles;
};

}  // namespace Ostrand::Platform
