/*
 * Saves the player record, then the local data, when the application pauses or quits; resuming
 * saves nothing.
 */
#include "core/data/DataSaver.h"

#include "core/data/DataMgrCore.h"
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
    // Each manager is checked separately, so one being absent does not stop the other's save.
    if (DataMgrCore* data = DataMgrCore::Instance())
    {
        data->SyncData();
    }
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->Save();
    }
}

}  // namespace Ostrand::Game
