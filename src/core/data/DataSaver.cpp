#include "core/data/DataSaver.h"

#include "core/data/DataMgr.h"
#include "core/data/LocalDataMgr.h"

namespace Ostrand::Game
{

void DataSaver::OnApplicationPause(bool paused)
{
    if (paused)
    {
        SaveData();
    }
}

void DataSaver::OnApplicationQuit()
{
    SaveData();
}

void DataSaver::SaveData()
{
    if (DataMgr* data = DataMgr::Instance())
    {
        data->SyncData();
    }
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->Save();
    }
}

}  // namespace Ostrand::Game
