#pragma once

// A market on a fixture record: the default design data from the build's package, the data store,
// badges and unlocks on a fake clock, and the market scene built from the package's layout. Enter,
// run simulated minutes through the per-frame hook, tap a box, leave and re-enter, move the clock,
// claim the offline coins. The random source is seeded, so the same steps give the same record.

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../core/DataFixture.h"
#include "PackageDirectorySource.h"
#include "core/assets/AssetMgr.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "config/TableMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/record/RecordJson.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/MarketLayoutKinds.h"
#include "minigames/MarketWalkers.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game::Testing
{

inline std::string PackageFile(const std::string& path)
{
    std::ifstream in(std::string(OSTRAND_PACKAGE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MarketHarness : public DataTest
{
protected:
    static constexpr int Uid = 7;
    static constexpr float Frame60 = 1.0f / 60.0f;

    void SetUp() override
    {
        DataTest::SetUp();
        Platform::Random::Global().Seed(Seed);
        auto& singletons = m_Engine->Singletons();
        std::string error;
        auto source = Tools::PackageDirectorySource::Open(OSTRAND_PACKAGE_DIR, &error);
        ASSERT_TRUE(source) << error;
        auto* tables = singletons.CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(
                   std::make_shared<Tools::PackageDirectorySource>(std::move(*source))));
        tables->LoadAllTables().Result();
        ASSERT_NE(tables->GetTables(), nullptr);
        singletons.CreateSingleton<PropsDeltaRecordMgr>();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Market = singletons.CreateSingleton<GameMarket::GameMarketMgr>();
        GameMarket::RegisterMarketLayoutKinds();
        m_Data->Login(Uid, "");
        Step();
    }

    void TearDown() override
    {
        if (m_Market && m_Market->LogicUpdating())
        {
            m_Market->Exit();
        }
        // A root built here lives in no scene of the test's: it goes now, not at the process's exit.
        if (m_Market && m_Market->MarketRoot() != nullptr && !m_Scene)
        {
            Platform::GameObject::DestroyImmediate(m_Market->MarketRoot());
        }
        // The cache and the scene objects go while the scene and the package system still exist.
        if (m_Engine)
        {
            m_Engine->Singletons().DestroyAll();
        }
        m_System.reset();
        m_Http.reset();
        m_Loop.reset();
        m_Scene.reset();
        DataTest::TearDown();
    }

    // The scene, the asset cache and the build's package as the default package, so the market is
    // entered the game's way (Enter: cache the market's layouts, then build).
    void UseAssets()
    {
        m_Scene = std::make_unique<Platform::Scene>("Main");
        m_Loop = std::make_unique<Platform::SceneLoop>(*m_Engine, *m_Scene);
        m_Http = std::make_unique<Platform::HttpClient>(m_Engine->Operations());
        const std::filesystem::path scratch = m_Dir / "assets";
        m_System = std::make_unique<Platform::AssetPackageSystem>(m_Engine->Operations(), *m_Http, m_Clock,
                                                                  Platform::AssetSystemSettings{scratch, scratch, scratch});
        m_System->SetInstantiateHook([](const Platform::TemplateAsset& asset, Platform::Transform* parent)
                                     { return Platform::LayoutJson::Instantiate(asset.Bytes(), parent); });
        Platform::AssetPackage& package = m_System->CreatePackage("DefaultPackage");
        Platform::InitializeParameters parameters;
        parameters.Mode = Platform::PlayMode::Offline;
        parameters.BuiltinDirectory = OSTRAND_PACKAGE_DIR;
        std::string error;
        ASSERT_TRUE(package.Initialize(parameters, &error)) << error;
        m_System->SetDefaultPackage(package);
        m_Engine->Singletons().CreateSingleton<AssetMgr>();
    }

    AccountData& Record() { return *m_Data->Data(); }
    GameMarketData& Market() { return *Record().GameMarketData; }
    std::string RecordJson() { return Game::RecordJson::ToJson(Record()); }

    // The market's feature opens as it does when the player passes the stage it waits for.
    void UnlockMarket()
    {
        Record().MaxMainStageId = 1000;
        m_Unlocks->CheckSystemNewUnlock();
    }

    // Builds the scene from the package's layout (made once, kept between visits, as the game does).
    void EnterMarket()
    {
        if (m_Market->MarketRoot() == nullptr)
        {
            std::string error;
            Platform::GameObject* root =
                Platform::LayoutJson::Instantiate(PackageFile(GameMarket::GameMarketMgr::ScenePath), nullptr, &error);
            ASSERT_NE(root, nullptr) << error;
            m_Market->AdoptRoot(root);
        }
        else
        {
            m_Market->AdoptRoot(m_Market->MarketRoot());
        }
        m_Market->Init();
        ASSERT_TRUE(m_Market->LogicUpdating());
    }

    void Leave() { m_Market->Exit(); }

    // Frames of dt through the engine's per-frame pass (the market's hook among the others).
    void RunFrames(long long frames, float dt = Frame60)
    {
        for (long long i = 0; i < frames; ++i)
        {
            m_Clock.Advance(dt);
            m_Engine->Tick(dt);
        }
    }
    void RunMinutes(double minutes, float dt = Frame60)
    {
        RunFrames(static_cast<long long>(minutes * 60.0 / dt + 0.5), dt);
    }

    // Taps the box of worker `index`.
    void TapBox(int index)
    {
        const auto& workers = m_Market->Workers();
        ASSERT_LT(static_cast<std::size_t>(index), workers.size());
        ASSERT_TRUE(workers[static_cast<std::size_t>(index)]->Live);
        workers[static_cast<std::size_t>(index)]->Live->OnBoxClicked();
    }

    // Time away from the market, without frames.
    void MoveClock(double seconds)
    {
        m_Clock.Advance(seconds);
        m_Engine->Tick(0.0);
    }

    Platform::BigInteger ClaimOffline() { return m_Data->GetMarketOfflineCoins(); }
    Platform::BigInteger Coins() { return m_Data->GetPropsNum(Cfg::PropsType::MarketCoin, 0); }
    void GiveCoins(long long amount) { m_Data->HandlePropsDelta(Cfg::PropsType::MarketCoin, Platform::BigInteger(amount), 0, false, PropsDeltaType::None); }

    std::uint64_t Seed = 20261231;
    std::unique_ptr<Platform::Scene> m_Scene;
    std::unique_ptr<Platform::SceneLoop> m_Loop;
    std::unique_ptr<Platform::HttpClient> m_Http;
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
    RedDotMgr* m_RedDots = nullptr;
    SystemUnLockMgr* m_Unlocks = nullptr;
    GameMarket::GameMarketMgr* m_Market = nullptr;
};

}  // namespace Ostrand::Game::Testing
