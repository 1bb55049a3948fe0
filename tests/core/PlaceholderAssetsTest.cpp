#include "AssetFixture.h"

#include "AssetPathScan.h"
#include "battle/view/UnitView.h"
#include "battle/view/UnitViewLayout.h"
#include "PackageDirectorySource.h"
#include "PlaceholderAssets.h"
#include "battle/view/AssetBattleViews.h"
#include "config/TableMgr.h"
#include "core/assets/AssetObjects.h"
#include "ui/shell/UIEffectView.h"
#include "platform/Crc32.h"
#include "platform/render/SkeletonData.h"

#include <algorithm>

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using namespace Ostrand::Tools;
namespace fs = std::filesystem;

namespace
{

TEST(PlaceholderAssets, EachKindReadsAsWhatTheGameLoadsFromIt)
{
    // Both registrations come before the first Instantiate, since the prefab placeholders are
    // layouts that name these components.
    Ostrand::UI::UIEffectView::RegisterLayoutKind();
    Ostrand::Battle::RegisterUnitViewLayoutKinds();
    Scene scene;
    std::string error;
    GameObject* unit = LayoutJson::Instantiate(PlaceholderBytes("Assets/Res/Prefabs/Battle/Unit/Unit.prefab"),
                                               nullptr, &error);
    ASSERT_NE(unit, nullptr) << error;
    EXPECT_EQ(unit->Name(), "Unit");
    const auto* view = unit->GetComponent<Ostrand::Battle::UnitView>();
    ASSERT_NE(view, nullptr);
    // The component's presence isn't enough: its references to the HUD, skeleton and renderer must
    // have been resolved from the layout too.
    EXPECT_TRUE(view->Hud && view->Skeleton && view->Renderer);
    GameObject* effect = LayoutJson::Instantiate(
        PlaceholderBytes("Assets/Res/Prefabs/UIEffects/Trans_EffChestOpen.prefab"), nullptr, &error);
    ASSERT_NE(effect, nullptr) << error;
    EXPECT_NE(effect->GetComponent<Ostrand::UI::UIEffectView>(), nullptr);

    const std::string png = PlaceholderBytes("Assets/Res/Textures/UI/Common/box_item_rare.png");
    EXPECT_EQ(MakeSprite(SpriteAsset("a.png", png))->Size, Vector2(16, 16));
    // Every chunk's CRC covers its type and data: the last chunk, IEND, ends the file.
    const std::string iend = png.substr(png.size() - 8, 4);
    // A PNG chunk ends with its type, data and a 4-byte CRC. IEND has no data, so the file's last
    // 8 bytes are the type followed by the CRC.
    EXPECT_EQ(iend, "IEND");
    // PNG stores the CRC with its high byte first, so the loop shifts left by 8 and adds the next
    // byte: 0x12 then 0x34 gives 0x1234. The cast to unsigned char keeps a byte above 0x7F from
    // being sign-extended over the bits already gathered.
    std::uint32_t stored = 0;
    for (char c : png.substr(png.size() - 4))
        stored = stored << 8 | static_cast<unsigned char>(c);
    EXPECT_EQ(stored, Crc32(iend.data(), 4));

    // The bytes requested for an .mp3 path are read here under a .wav name, and must give a clip
    // of length 0.25.
    EXPECT_DOUBLE_EQ(
        MakeAudioClip(AudioClipAsset("a.wav", PlaceholderBytes("Assets/Res/Sound/a.mp3")))->Length, 0.25);
    EXPECT_TRUE(SkeletonData::FromJson(PlaceholderBytes("Assets/Res/Spine/Hero.json"), &error)) << error;
}

// Gives a test its own package directory holding one real, untagged picture that the manifest
// lists, so that real assets and placeholders can be told apart.
class PlaceholderUpdate : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Package = Ostrand::Game::Testing::AssetTestDir();
        std::ofstream(m_Package / "real.txt") << "x";
        fs::create_directories(m_Package / "Assets/Res/Textures");
        std::ofstream(m_Package / "Assets/Res/Textures/Real.png", std::ios::binary) << "real picture";
        PackageManifest manifest{"DefaultPackage", "1", {}};
        ASSERT_TRUE(manifest.AddFile(m_Package, "Assets/Res/Textures/Real.png", {}));
        ASSERT_TRUE(manifest.Save(m_Package));
    }

    // Runs one update and returns its report. The error check is an EXPECT because an ASSERT can't
    // be used in a function that returns a value, so after a failure the test goes on with the
    // report as it stands.
    PlaceholderReport Update(const std::set<std::string>& paths)
    {
        PlaceholderReport report;
        std::string error;
        EXPECT_TRUE(UpdatePlaceholders(m_Package, paths, report, error)) << error;
        return report;
    }
    // Loads the manifest from disk on each call, so a test sees what the last update saved. The
    // directory must hold a readable manifest, as the result is dereferenced unchecked.
    PackageManifest Manifest() const { return *PackageManifest::Load(m_Package); }

    fs::path m_Package;
};

TEST_F(PlaceholderUpdate, WritesWhatIsMissingKeepsRealAssetsAndDropsWhatIsNoLongerNamed)
{
    const std::string real = "Assets/Res/Textures/Real.png";
    const std::string icon = "Assets/Res/Textures/Icon.png";
    const std::string unit = "Assets/Res/Prefabs/Unit.prefab";
    // Four paths, three outcomes: the icon and unit are written, the real picture is kept, and the
    // last path is refused because its two parent steps lead out of the package.
    PlaceholderReport first = Update({real, icon, unit, "Assets/../../outside.png"});
    EXPECT_EQ(first.Written, 2);
    EXPECT_EQ(first.Kept, 1);
    EXPECT_EQ(first.Refused, std::vector<std::string>{"Assets/../../outside.png"});
    // Joined to the package directory, the refused path would land right beside it, so this is
    // where a stray file would show.
    EXPECT_FALSE(fs::exists(m_Package.parent_path() / "outside.png"));

    PackageManifest manifest = Manifest();
    ASSERT_NE(manifest.Find(icon), nullptr);
    // The tag in the manifest marks a file as a placeholder; the real picture's entry must stay
    // without it.
    EXPECT_EQ(manifest.Find(icon)->Tags, std::vector<std::string>{PlaceholderTag});
    EXPECT_TRUE(manifest.Find(real)->Tags.empty());
    std::ifstream in(m_Package / real);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "real picture");

    PlaceholderReport again = Update({real, icon, unit});
    EXPECT_EQ(again.Written, 0);
    // Kept counts placeholders that are already there as well as real files: the picture, the icon
    // and the unit.
    EXPECT_EQ(again.Kept, 3);

    // The unit is no longer named, so both its manifest entry and its file must go.
    PlaceholderReport fewer = Update({real, icon});
    EXPECT_EQ(fewer.Removed, 1);
    EXPECT_EQ(Manifest().Find(unit), nullptr);
    EXPECT_FALSE(fs::exists(m_Package / unit));
    EXPECT_NE(Manifest().Find(real), nullptr) << "a real asset stays even when nothing names it";
}

// The package of the build holds a file for every asset path its tables and the game name, and each
// loads as its kind.
class BuiltPackage : public Ostrand::Game::Testing::AssetTest
{
};

TEST_F(BuiltPackage, HoldsAFileForEveryNamedAssetPath)
{
    // The battle's templates carry its view components, known as the game knows them.
    Ostrand::Battle::AssetBattleViews::RegisterLayoutKinds();
    const fs::path root = fs::path(OSTRAND_BINARY_DIR) / "package";
    std::string error;
    auto source = PackageDirectorySource::Open(root, &error);
    ASSERT_TRUE(source) << error;
    SingletonRegistry singletons;
    auto* tables = singletons.CreateSingleton<Cfg::TableMgr>(
        0,
        std::shared_ptr<Cfg::ITableFileSource>(std::make_shared<PackageDirectorySource>(std::move(*source))));
    auto loading = tables->LoadAllTables();
    // The load has to be finished before GetTables is read below.
    loading.Result();
    const std::set<std::string> paths = NamedAssetPaths(*tables->GetTables());
    // With no paths the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    const PackageManifest manifest = *PackageManifest::Load(root);
    for (const std::string& path : paths)
    {
        EXPECT_NE(manifest.Find(path), nullptr) << path;
    }

    // The loading phase over the built package, as the game's asset package reads it.
    UsePackageDirectory(m_Dir / "builtin", root);
    bool loaded = false;
    // The lambda is a temporary that is gone after this statement, while the coroutine runs on
    // over later steps. The references therefore come in as parameters, which the coroutine frame
    // keeps; captures would be left dangling.
    m_Engine.Routines().Start(
        [](AssetMgr& assets, bool& done) -> Routine
        {
            co_await assets.Init();
            done = true;
        }(Assets(), loaded));
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    // The streamed front() is evaluated only when the check fails, that is when there is an error
    // to show.
    EXPECT_TRUE(m_Log.Texts(LogType::Error).empty()) << m_Log.Texts(LogType::Error).front();
    for (const std::string& path : AssetMgr::MainUIAssetPaths)
    {
        EXPECT_TRUE(Assets().IsCached(path)) << path;
    }
    for (const std::string& path : AssetMgr::InitUITexturePaths())
    {
        EXPECT_TRUE(Assets().IsCached(path)) << path;
    }
    for (const std::string& path : AssetMgr::InitSoundPaths())
    {
        EXPECT_TRUE(Assets().IsCached(path)) << path;
    }
    // Must be fatal, since the next line dereferences the pool.
    ASSERT_NE(Assets().FindPool(AssetMgr::DamagePath), nullptr);
    EXPECT_EQ(Assets().FindPool(AssetMgr::DamagePath)->CountInactive(), 20u);
    EXPECT_NE(Assets().CreateSceneObject(AssetMgr::FloatGoldPath), nullptr);
}

}  // namespace
