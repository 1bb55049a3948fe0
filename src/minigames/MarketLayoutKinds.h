#pragma once

namespace Ostrand::GameMarket
{

// Makes the market scene's components known to the layout reader: the scene holder, counter, reward
// floats, workbenches and their sites, worker and customer views, and the scene parts they point at
// (camera, skeleton figure, sprite, clip animation, collider) under "GameMarket." names. Their
// properties name other nodes by path from the component's node. Idempotent.
void RegisterMarketLayoutKinds();

}  // namespace Ostrand::GameMarket
