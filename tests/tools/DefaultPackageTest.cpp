/*
 * Drives the built package through the engine's asynchronous path: the asset package initializes
 * offline from the package directory, then a TableMgr reads its tables through that package.
 * Neither step blocks, so the test ticks the engine by hand, and the package must be ready before
 * the tables are requested.
 */
#include "config/AssetPackageTableSource.h"
#include "config/TableMgr.h"
#include "config/global/CfgProps.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace Ostrand::Platform;

// The package the build makes loads through the game's asset package, as start-up loads it.
TEST(DefaultPackage, LoadsThroughTheAssetPackage)
{
    FakeClock clock;
    Engine engine(clock);
    HttpClient http(engine.Operations());
    // Of this process alone: other builds and checkouts on the machine run this test at the same time.
    const auto scratch =
        std::filesystem::path(testing::TempDir()) / ("default_package_cache_" + std::to_string(::getpid()));
    AssetPackageSystem system(engine.Operations(), http, clock,
                              AssetSystemSettings{scratch, scratch, scratch});
    auto& package = system.CreatePackage("DefaultPackage");
    InitializeParameters parameters;
    parameters.Mode = PlayMode::Offline;
    parameters.BuiltinDirectory = OSTRAND_PACKAGE_DIR;
    auto init = package.InitializeAsync(parameters);
    // At most 100 frames, so an operation that never finishes becomes a failed check and not a
    // hang.
    for (int frame = 0; frame < 100 && !init->IsDone(); ++frame)
        engine.Tick(0.016);
    ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();

    auto* mgr = engine.Singletons().CreateSingleton<Cfg::TableMgr>(
        0, std::shared_ptr<Cfg::ITableFileSource>(std::make_shared<Cfg::AssetPackageTableSource>(package)));
    // The load runs as a routine of the engine and moves on with its ticks; GetTables() being set
    // is the sign that it is done.
    engine.Routines().Start(mgr->LoadAllTables());
    for (int frame = 0; frame < 100 && !mgr->GetTables(); ++frame)
        engine.Tick(0.016);
    ASSERT_NE(mgr->GetTables(), nullptr);
    EXPECT_EQ(mgr->GetTables()->All().size(), 74u);
    EXPECT_EQ(mgr->GetTables()->TbProps().Get(2).Type, Cfg::PropsType::Gem);
    std::filesystem::remove_all(scratch);
}
