#pragma once

#include "sdk/SdkEventSource.h"

namespace Ostrand::Game
{

class DataMgr;

// The analytics blocks read from the running game: the login reply, the player record and its
// families, and the server clock.
class GameEventSource final : public SdkEventSource
{
public:
    SdkCommonBlock CommonBlock() override;
    SdkChestBlock ChestBlock() override;
    SdkStatsBlock StatsBlock() override;
};

}  // namespace Ostrand::Game
