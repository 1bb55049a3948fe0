#include "minigames/DataMgrMine.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrMine::InitMine() {}

void DataMgrMine::SetMineInitialData() {}

int DataMgrMine::GetMineDepth() const
{
    const AccountData* data = Mgr().Data();
    if (!data || !data->MineData || !data->MineData->TileMapData)
    {
        return 0;
    }
    return data->MineData->TileMapData->Row - 1;
}

}  // namespace Ostrand::Game
