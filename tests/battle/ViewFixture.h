#pragma once

// The battle fixture with pictures: an asset package holding the placeholder unit template,
// shadows, skeletons and equipment atlases, and the asset cache with the unit template cached, as
// the game has them. Every unit style of the fixture gets a skeleton path of its own.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "BattleTestFixture.h"
#include "PlaceholderAssets.h"
#include "battle/view/UnitView.h"
#include "battle/view/UnitViewLayout.h"
#include "config/global/CfgProps.h"
#include "core/assets/AssetMgr.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"
#include "platform/PackageManifest.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Battle::Testing
{

inline std::string SkeletonPathOf(int styleId)
{
    return "Assets/Res/Spine/Test/Style" + std::to_string(styleId) + ".json";
}

// The sources with a skeleton path on every unit style and styles 12 to 15 for pets 2 to 5.
inline BattleFixture::Sources WithSkeletons(BattleFixture::Sources sources)
{
    auto& styles = sources["battle_tbunitstyle"];
    for (int id = 12; id <= 15; ++id)
    {
        styles.push_back(BattleFixture::Row("battle_tbunitstyle", {{"Id", id}}));
    }
    for (Json& style : styles)
    {
        if (style.value("ResPath", std::string()).empty())
        {
            style["ResPath"] = SkeletonPathOf(style.at("Id").get<int>());
        }
    }
    return sources;
}

class ViewBattleTest : public BattleTest
{
protected:
    static constexpr double Frame = 1.0 / 60.0;
    // A prop whose icon the package holds.
    static constexpr int PropsWithIcon = 1;

    // `extraPaths`: further placeholder assets the package holds.
    explicit ViewBattleTest(const BattleFixture::Sources& sources = SmallTables(),
                            const std::set<std::string>& extraPaths = {})
        : BattleTest(WithSkeletons(sources)), m_Dir(PackageDir())
    {
        RegisterUnitViewLayoutKinds();
        std::set<std::string> paths{BattleUnitMgr::UnitViewPath, UnitView::ShadowPath(0), UnitView::ShadowPath(1),
                                    UnitView::ShadowPath(2)};
        paths.insert(extraPaths.begin(), extraPaths.end());
        const BattleFixture::Sources shown = WithSkeletons(sources);
        for (const Json& style : shown.at("battle_tbunitstyle"))
        {
            paths.insert(style.at("ResPath").get<std::string>());
        }
        for (const std::string& atlas : Cfg::Global::TbCommon::Instance()->Data().LeaderEquipmentsPaths)
        {
            paths.insert(atlas);
        }
        paths.insert(Cfg::Global::TbProps::Instance()->GetOrDefault(PropsWithIcon)->Icon);
        const std::filesystem::path packageDir = m_Dir / "builtin" / "DefaultPackage";
        std::filesystem::create_directories(packageDir);
        Platform::PackageManifest manifest{"DefaultPackage", "1", {}};
        EXPECT_TRUE(manifest.Save(packageDir));
        Tools::PlaceholderReport report;
        std::string error;
        EXPECT_TRUE(Tools::UpdatePlaceholders(packageDir, paths, report, error)) << error;
        m_System = std::make_unique<Platform::AssetPackageSystem>(
            m_Engine.Operations(), m_Http, m_Clock,
            Platform::AssetSystemSettings{m_Dir / "builtin", m_Dir / "resources", m_Dir / "cache"});
        m_System->SetInstantiateHook([](const Platform::TemplateAsset& asset, Platform::Transform* parent)
                                     { return Platform::LayoutJson::Instantiate(asset.Bytes(), parent); });
        Platform::AssetPackage& package = m_System->CreatePackage("DefaultPackage");
        EXPECT_TRUE(package.Initialize({}, &error)) << error;
        m_System->SetDefaultPackage(package);
        Game::AssetMgr& assets = *m_Engine.Singletons().CreateSingleton<Game::AssetMgr>();
        assets.PreCacheAsset<Platform::TemplateAsset>(BattleUnitMgr::UnitViewPath);
        for (int i = 0; i < 20 && !assets.IsCached(BattleUnitMgr::UnitViewPath); ++i)
        {
            Tick();
        }
        EXPECT_TRUE(assets.IsCached(BattleUnitMgr::UnitViewPath));
    }
    // The battle and the cache go while the package system still exists, as in the game.
    ~ViewBattleTest() override
    {
        m_Engine.Singletons().DestroyAll();
        m_System.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    // Engine frames: the battle's loop, loads, tweens and skeletons all step, as in the game.
    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Clock.Advance(Frame);
            m_Engine.Tick(Frame);
        }
    }
    static Game::AssetMgr& Assets() { return *Game::AssetMgr::Instance(); }
    // Unit views handed out and kept for reuse.
    static std::size_t ViewsOut()
    {
        const auto* pool = Assets().FindPool(BattleUnitMgr::UnitViewPath);
        return pool != nullptr ? pool->CountActive() : 0;
    }
    static std::size_t ViewsKept()
    {
        const auto* pool = Assets().FindPool(BattleUnitMgr::UnitViewPath);
        return pool != nullptr ? pool->CountInactive() : 0;
    }

private:
    static std::filesystem::path PackageDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "test-tmp" / "views" /
                                          (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        return dir;
    }

protected:
    std::filesystem::path m_Dir;
    Platform::HttpClient m_Http{m_Engine.Operations()};
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
};

}  // namespace Ostrand::Battle::Testing
