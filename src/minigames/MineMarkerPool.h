#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{
class GameObject;
class SpriteRenderer;
}  // namespace Ostrand::Platform

namespace Mine
{

// The cell a target marker stands on, and whether that cell is hit after the short delay.
class MineHeightTile final : public Ostrand::Platform::Behaviour
{
    OSTRAND_COMPONENT(MineHeightTile)
public:
    Ostrand::Platform::Vector3Int GetTilePos() const { return m_TilePos; }
    void SetTilePos(Ostrand::Platform::Vector3Int cell) { m_TilePos = cell; }
    bool IsDelay = false;

private:
    Ostrand::Platform::Vector3Int m_TilePos;
};

// Copies of the target marker for the drill and bomb patterns, reused: a returned marker is parked
// far off the board, a taken one is reset to scale 1 and green.
class MineMarkerPool
{
public:
    static constexpr Ostrand::Platform::Vector3 ParkPosition{1000, -1000, 0};

    explicit MineMarkerPool(Ostrand::Platform::SpriteRenderer* marker);
    MineMarkerPool(const MineMarkerPool&) = delete;
    MineMarkerPool& operator=(const MineMarkerPool&) = delete;

    // None without a marker to copy.
    Ostrand::Platform::GameObject* Take();
    void Return(Ostrand::Platform::GameObject* marker);
    std::size_t CountInactive() const { return m_Kept.size(); }
    std::size_t CountAll() const { return m_Made; }

private:
    Ostrand::Platform::ObjectRef<Ostrand::Platform::SpriteRenderer> m_Template;
    std::vector<Ostrand::Platform::ObjectRef<Ostrand::Platform::GameObject>> m_Kept;
    std::size_t m_Made = 0;
};

}  // namespace Mine
