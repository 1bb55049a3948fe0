#include "minigames/DataMgrMine.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrMine::InitMine()
{
    Platform::StandIn("DataMgrMine", "InitMine");
}

void DataMgrMine::SetMineInitialData()
{
    Platform::StandIn("DataMgrMine", "SetMineInitialData");
}

int DataMgrMine::GetMineDepth() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->MineData || !data->MineData->TileMapData)
    {
        return 0;
    }
    return data->MineData->TileMapData->Row - 1;
}

}  // namespace Ostrand::Game
