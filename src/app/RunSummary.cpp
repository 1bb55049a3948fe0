#include "RunSummary.h"

#include <cstdio>

#include "battle/BattleMgr.h"
#include "game/DataMgr.h"
#include "game/GameMgr.h"
#include "core/patch/PatchOperation.h"
#include "core/startup/Boot.h"
#include "core/startup/Milestones.h"
#include "platform/Engine.h"

namespace Ostrand::App
{

namespace
{

std::string ShortName(const std::string& key)
{
    const auto dot = key.rfind('.');
    return dot == std::string::npos ? key : key.substr(dot + 1);
}

void AppendItem(std::string& list, const std::string& item)
{
    if (!list.empty())
    {
        list += ',';
    }
    list += item;
}

std::string StateName()
{
    if (const Game::GameMgr* game = Game::GameMgr::Instance(); game && game->Machine())
    {
        return ShortName(game->Machine()->CurrentNode());
    }
    if (const Boot::Boot* boot = Boot::Boot::Current(); boot && boot->Patch())
    {
        return "patch/" + boot->Patch()->Machine().CurrentNode();
    }
    return "None";
}

}  // namespace

std::string RunSummary(const Platform::Engine& engine)
{
    int uid = 0;
    int uploads = 0;
    int mainTask = 0;
    std::string props;
    std::string power = "0";
    int stage = 0;
    int wave = 0;
    if (const Game::DataMgr* data = Game::DataMgr::Instance(); data && data->Data())
    {
        uid = data->Data()->UId;
        power = data->Data()->Power;
        stage = data->Data()->MainStageId;
        wave = data->Data()->MainStageWaveIndex;
        uploads = data->UploadsAccepted();
        mainTask = data->Data()->AssignmentData ? data->Data()->AssignmentData->Id : 0;
        for (const auto& [id, amount] : data->Data()->PropsPackage)
        {
            AppendItem(props, std::to_string(id) + ":" + amount.ToString());
        }
    }
    std::string milestones;
    for (int id : Game::Milestones::Sent())
    {
        AppendItem(milestones, std::to_string(id));
    }
    char head[160];
    std::snprintf(head, sizeof head, "summary: state=%s uid=%d frames=%lld time=%.2f", StateName().c_str(),
                  uid, static_cast<long long>(engine.GetTime().FrameCount()),
                  engine.GetTime().UnscaledTime());
    const Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    const int kills = battle != nullptr ? battle->Kills() : 0;
    const Battle::BattleUnitMgr* units = battle != nullptr ? battle->UnitMgr() : nullptr;
    const std::string effects = units != nullptr ? std::to_string(units->EffectsShown()) + "/" +
                                                       std::to_string(units->DamagesShown())
                                                 : "0/0";
    const int unitViews = units != nullptr ? units->UnitViewsBound() : 0;
    return std::string(head) + " props=" + props + " milestones=" + milestones + " stage=" + std::to_string(stage) +
           " wave=" + std::to_string(wave) + " kills=" + std::to_string(kills) + " power=" + power +
           " main_task=" + std::to_string(mainTask) + " uploads=" + std::to_string(uploads) +
           " unit_views=" + std::to_string(unitViews) + " effects=" + effects;
}

}  // namespace Ostrand::App
