#pragma once

namespace Mine
{

// Makes the mine scene's components known to the layout reader: the board controller with its
// settings, the crack bar, the rules panel, and the grid, tile-layer, sprite, mask and skeleton
// kinds the scene is drawn with. Safe to call more than once.
void RegisterMineLayoutKinds();

}  // namespace Mine
