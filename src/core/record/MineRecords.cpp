/*
 * Answers each of the mine map's four amounts by asking the data manager for one prop type through
 * a shared helper.
 */
#include "core/record/MineRecords.h"

#include "core/data/DataMgrCore.h"

namespace Ostrand::Game
{

namespace
{
Platform::BigInteger Held(Cfg::PropsType type)
{
    const DataMgrCore* mgr = DataMgrCore::Instance();
    // The manager can exist before its data does, so both are tested before the query.
    return mgr && mgr->Data() ? mgr->GetPropsNum(type, 0) : Platform::BigInteger();
}
}  // namespace

Platform::BigInteger TileMapData::PickCnt() const
{
    return Held(Cfg::PropsType::Pickaxe);
}

Platform::BigInteger TileMapData::DrillCnt() const
{
    return Held(Cfg::PropsType::Drill);
}

Platform::BigInteger TileMapData::BmobCnt() const
{
    return Held(Cfg::PropsType::Bomb);
}

Platform::BigInteger TileMapData::MineCnt() const
{
    return Held(Cfg::PropsType::OreCube);
}

}  // namespace Ostrand::Game
