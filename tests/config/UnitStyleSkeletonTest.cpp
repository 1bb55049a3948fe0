/*
 * Checks that a unit style puts its skeleton on a view once the asset has loaded, and that a
 * failed load or a destroyed view changes nothing. The fixture writes a small package to a
 * temporary directory, initialises it and creates an empty view. SetSkeleton only starts the work,
 * so a test calls Frames to let the load and the callback run before it looks at the view.
 */
#include "LogCapture.h"

#include "config/battle/CfgUnitStyle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/PackageManifest.h"
#include "platform/Scene.h"
#include "platform/render/SkeletonComponent.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace Ostrand::Platform;
using Cfg::Battle::CfgUnitStyle;
namespace fs = std::filesystem;

namespace
{

const std::string LeaderPath = "Assets/Res/Spine/Leader/Leader_1.json";
const std::string BossPath = "Assets/Res/Spine/Boss/Boss_2.json";

// A package holding two skeletons, loaded through the engine's operation system.
struct SkeletonFixture : testing::Test
{
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    fs::path root = fs::path(testing::TempDir()) / ("unit_style_skeleton_" + std::to_string(::getpid()));
    FakeClock clock;
    // The members below depend on this order: the engine needs the clock, and the HTTP client
    // needs the engine's operation system.
    Engine engine{clock};
    HttpClient http{engine.Operations()};
    // Created in the constructor body, because the package files have to be on disk first.
    std::unique_ptr<AssetPackageSystem> system;
    Scene scene;
    SkeletonGraphic* view = nullptr;

    SkeletonFixture()
    {
        fs::remove_all(root);
        const fs::path dir = root / "DefaultPackage";
        PackageManifest manifest{"DefaultPackage", "1", {}};
        const std::pair<std::string, std::string> files[] = {
            {LeaderPath, R"({"animations": {"run": 0.5, "idle": 1.2},
                             "slots": [{"name": "body", "attachment": "body"}],
                             "skins": {"default": {"body": {"body": {"region": "body"}}},
                                       "blue": {"body": {"body": {"region": "body_blue"}}}}})"},
            {BossPath, R"({"animations": {"idle": 2.0}, "skins": {"default": {}}})"},
            {"Assets/Res/Spine/Broken.json", "not a skeleton"},
        };
        for (const auto& [path, text] : files)
        {
            fs::create_directories((dir / path).parent_path());
            // The temporary stream closes at the end of the statement, so the whole file is on
            // disk before AddFile is called for it.
            std::ofstream(dir / path, std::ios::binary) << text;
            EXPECT_TRUE(manifest.AddFile(dir, path, {}));
        }
        EXPECT_TRUE(manifest.Save(dir));
        system = std::make_unique<AssetPackageSystem>(engine.Operations(), http, clock,
                                                      AssetSystemSettings{root, root, root / "cache"});
        auto& package = system->CreatePackage("DefaultPackage");
        InitializeParameters parameters;
        parameters.Mode = PlayMode::Offline;
        auto init = package.InitializeAsync(parameters);
        // Initialisation is asynchronous and moves on with engine ticks, so its status is read
        // only after some frames.
        Frames();
        EXPECT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();
        system->SetDefaultPackage(package);
        view = &GameObject::CreateUI("Figure").AddComponent<SkeletonGraphic>();
    }
    ~SkeletonFixture() override
    {
        // The package system goes before its files are deleted, and while the engine and HTTP
        // client it was given still exist.
        system.reset();
        fs::remove_all(root);
    }

    void Frames(int count = 5)
    {
        for (int i = 0; i < count; ++i)
            engine.Tick(0.016);
    }

    static CfgUnitStyle Style(const std::string& path, float scale, const std::string& skin = "default")
    {
        CfgUnitStyle style;
        style.ResPath = path;
        style.Scale = scale;
        style.Skin = skin;
        return style;
    }
};

}  // namespace

TEST_F(SkeletonFixture, ShowsTheStyleOnceItsSkeletonHasLoaded)
{
    int loaded = 0;
    // The style is a temporary that dies at the end of this statement, while its load finishes
    // frames later.
    Style(LeaderPath, -0.8f, "blue")
        .SetSkeleton(*view, true,
                     [&](SkeletonGraphic& shown)
                     {
                         EXPECT_EQ(&shown, view);
                         ++loaded;
                     });
    // It returns at once and finishes with the load.
    EXPECT_FALSE(view->IsValid());
    EXPECT_EQ(loaded, 0);
    Frames();
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(view->SkeletonDataPath(), LeaderPath);
    const Skeleton& skeleton = view->GetSkeleton();
    EXPECT_EQ(skeleton.SkinName(), "blue");
    // Both skins fill the same slot and attachment. The region tells them apart: the default skin
    // would give body.
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment->Region, "body_blue");
    // The style's scale is -0.8 and flipX is set, so x becomes -(-0.8) = 0.8. The y scale comes
    // out positive as well.
    EXPECT_FLOAT_EQ(skeleton.ScaleX, 0.8f);
    EXPECT_FLOAT_EQ(skeleton.ScaleY, 0.8f);
    EXPECT_GE(skeleton.SetupPoseCount(), 1);
    auto idle = view->Tracks().Current(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->AnimationName(), "idle");
    EXPECT_TRUE(idle->Loop);

    // A second style replaces the first; without flipX the x scale is the style's own.
    Style(BossPath, 0.5f).SetSkeleton(*view, false);
    Frames();
    EXPECT_EQ(view->SkeletonDataPath(), BossPath);
    EXPECT_FLOAT_EQ(view->GetSkeleton().ScaleX, 0.5f);
    EXPECT_FLOAT_EQ(view->GetSkeleton().ScaleY, 0.5f);
    EXPECT_EQ(view->Tracks().Current(0)->AnimationName(), "idle");
    // The second call passed no callback, and the first one's callback must not run again for a
    // later style.
    EXPECT_EQ(loaded, 1);
}

TEST_F(SkeletonFixture, AFailedLoadOrAViewGoneMeanwhileChangesNothing)
{
    // Gives the view a known skeleton at scale 1, so that any change made by the failing loads
    // below would show.
    Style(LeaderPath, 1.0f).SetSkeleton(*view, false);
    Frames();
    ASSERT_EQ(view->SkeletonDataPath(), LeaderPath);

    LogCapture log;
    int loaded = 0;
    // The two paths fail at different points: the first is not in the package at all, while the
    // second is there but its content cannot be read as a skeleton.
    for (const char* path : {"Assets/Res/Spine/Missing.json", "Assets/Res/Spine/Broken.json"})
        Style(path, 2.0f).SetSkeleton(*view, true, [&](SkeletonGraphic&) { ++loaded; });
    Frames();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(view->SkeletonDataPath(), LeaderPath);
    EXPECT_FLOAT_EQ(view->GetSkeleton().ScaleX, 1.0f);
    // At least one line for each failing path; the broken file was asked for last, so its message
    // is expected at the end.
    ASSERT_GE(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines.back().second.find("Assets/Res/Spine/Broken.json is not skeleton data"),
              std::string::npos);

    Style(BossPath, 1.0f).SetSkeleton(*view, false, [&](SkeletonGraphic&) { ++loaded; });
    // The view is destroyed while its load is pending. The pointer must not be used after this,
    // and the callback must not run.
    GameObject::DestroyImmediate(&view->GetGameObject());
    Frames();
    EXPECT_EQ(loaded, 0);
}
