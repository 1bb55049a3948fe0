/*
 * Sets, clears and reads back tiles by integer cell on a tilemap under a grid object, then
 * converts cells and world points both ways through the map and the grid. The closing checks
 * change the grid's gap and size in place, so each depends on the values set just above it.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Ostrand::Platform;

TEST(Tilemap, TilesOnAGridWithCellWorldConversions)
{
    Scene scene;
    auto& board = GameObject::Create("Grid");
    // An offset origin makes a conversion that ignores the grid's position fail: cell (-3, 1) must
    // start at 0.5 - 3 = -2.5 and -1 + 1 = 0.
    board.GetTransform().SetLocalPosition({0.5f, -1, 0});
    auto& grid = board.AddComponent<Grid>();
    grid.CellSize = {1, 1, 0};
    auto& rock = GameObject::Create("TilemapRock", &board.GetTransform()).AddComponent<Tilemap>();
    ASSERT_EQ(rock.LayoutGrid(), &grid);

    auto stone = std::make_shared<Tile>(Tile{"TileBaseStone", "Assets/Res/Textures/Mine/stone.png"});
    rock.SetTile({-3, 1, 0}, stone);
    rock.SetTile({2, -5, 0}, stone);
    EXPECT_EQ(rock.GetTile({-3, 1, 0}), stone);
    EXPECT_EQ(rock.TileCount(), 2u);
    rock.SetTile({-3, 1, 0}, nullptr);  // cleared
    EXPECT_FALSE(rock.HasTile({-3, 1, 0}));
    EXPECT_EQ(rock.GetTile({7, 7, 0}), nullptr);

    struct Case
    {
        Vector3Int cell;
        Vector3 corner;
    };
    for (const auto& c :
         {Case{{0, 0, 0}, {0.5f, -1, 0}}, Case{{-3, 1, 0}, {-2.5f, 0, 0}}, Case{{2, -5, 0}, {2.5f, -6, 0}}})
    {
        EXPECT_EQ(rock.CellToWorld(c.cell), c.corner);
        EXPECT_EQ(grid.CellToWorld(c.cell), c.corner);
        EXPECT_EQ(rock.WorldToCell(c.corner + Vector3(0.5f, 0.5f, 0)), c.cell);
        EXPECT_EQ(rock.WorldToCell(c.corner), c.cell);  // the lower-left edge belongs to the cell
        EXPECT_EQ(rock.GetCellCenterWorld(c.cell), c.corner + Vector3(0.5f, 0.5f, 0));
    }

    // The gap widens the step to 1.25, so cell 2 starts at 0.5 + 2 * 1.25 = 3.0 and x = 3.2 falls
    // inside it.
    grid.CellGap = {0.25f, 0, 0};
    EXPECT_EQ(grid.CellToWorld({2, 0, 0}), Vector3(3.0f, -1, 0));
    EXPECT_EQ(grid.WorldToCell({3.2f, -0.5f, 0}), (Vector3Int{2, 0, 0}));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // No overflow and no garbage from points off the map.
    EXPECT_EQ(grid.WorldToCell({nan, 0, 0}), (Vector3Int{0, 0, 0}));
    // Casting a float beyond int's range is undefined in C++, so the result has to be clamped.
    EXPECT_EQ(grid.WorldToCell({0, 1e30f, 0}).y, std::numeric_limits<int>::max());
    // Size and gap both zero leave no step to divide by.
    grid.CellSize = {0, 0, 0};
    grid.CellGap = {0, 0, 0};
    EXPECT_EQ(grid.WorldToCell({5, 5, 0}), (Vector3Int{0, 0, 0}));
}
