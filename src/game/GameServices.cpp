/*
 * Builds the option objects that FsmInitialize passes along when it creates DataMgr, NetMgr and
 * AdjustEventHelp. Settings known at that point are copied in, while values needed later are
 * wrapped in lambdas that ask their source on each call. A missing boot component or settings
 * object leaves the matching fields at their defaults.
 */
#include "game/GameServices.h"

#include "config/TableMgr.h"
#include "config/Tables.h"
#include "config/global/CfgAdjustPoint.h"
#include "config/global/CfgCommon.h"
#include "core/data/LocalDataKeys.h"
#include "core/events/BattleEvents.h"
#include "core/data/LocalDataMgr.h"
#include "game/GameMgr.h"
#include "core/startup/Boot.h"
#include "core/startup/GlobalSetting.h"
#include "platform/Engine.h"

namespace Ostrand::Game
{

DataMgr::Setup GameServices::DataSetup()
{
    DataMgr::Setup setup;
    if (const Boot::Boot* boot = Boot::Boot::Current())
    {
        setup.RegionServiceUrl = boot->Environment().RegionServiceUrl;
    }
    return setup;
}

NetMgr::Setup GameServices::NetSetup()
{
    NetMgr::Setup setup;
    Boot::Boot* boot = Boot::Boot::Current();
    if (boot != nullptr)
    {
        setup.Settings.ServiceAddress = boot->Environment().GameServer;
        // The transport pointer and the lambda below both refer to the boot component, so it has
        // to outlive their use by the network manager.
        setup.Services.Transport = &boot->NetTransport();
        setup.Services.DeviceUId = [boot] { return boot->DeviceUniqueIdentifier(); };
    }
    // Covers both a missing boot component and an empty setting. If the tables are not loaded
    // either, the address stays empty.
    if (setup.Settings.ServiceAddress.empty())
    {
        if (const Cfg::TableMgr* tables = Cfg::TableMgr::Instance(); tables && tables->GetTables())
        {
            setup.Settings.ServiceAddress = tables->GetTables()->TbCommon().Data().OfficialAddress;
        }
    }
    if (const Base::GlobalSetting* setting = Base::GlobalSetting::Instance())
    {
        setup.Settings.AppVersion = setting->AppVersion;
    }
    if (GameMgr* game = GameMgr::Instance())
    {
        setup.Services.Presenter = &game->NetPresenter();
    }
    setup.Services.Realtime = [] { return Platform::Engine::Current()->Clock().Realtime(); };
    // Read on each call, so a credential saved by PlatformLogin or cleared by StartNewAccount
    // takes effect without a new setup.
    setup.Services.StoredAuth = []
    {
        const LocalDataMgr* local = LocalDataMgr::Instance();
        return local ? local->GetString(Constants::AuthKey, "", true) : std::string();
    };
    return setup;
}

AdjustEventHelp::Options GameServices::AdjustSetup()
{
    AdjustEventHelp::Options options;
    // Runs when a token is asked for, so the tables have to be loaded by then.
    options.Token = [](Cfg::AdjustPointType type)
    { return Cfg::TableMgr::Instance()->GetTables()->TbAdjustPoint().Get(type).Key; };
    options.BindStagePassed = AdjustEventHelp::ListenStagePassed<Battle::StagePassedEvent>();
    return options;
}

}  // namespace Ostrand::Game
