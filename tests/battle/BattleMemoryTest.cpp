// What the battle lets go of: the periodic memory pass (closed windows, unused package assets, idle
// pools of released templates) and the templates of a replaced skill.

#include "ViewFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/view/SkillViewSource.h"
#include "core/startup/GlobalSetting.h"
#include "platform/Log.h"
#include "platform/TypeName.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Battle::Testing
{

// Outside the unnamed namespace so the window names stay readable.
inline int DiscardedWindows = 0;

// Counts destructions only; closing a window into the cache leaves the counter alone. The two
// derived classes add nothing but a type of their own, which is what the window stack opens,
// closes and finds them by.
class MemoryWindow : public Platform::UIWindow
{
public:
    static constexpr int Layer = 0;
    static constexpr bool FullScreen = false;

protected:
    void OnDestroy() override { ++DiscardedWindows; }
};
class MemoryOpenWindow final : public MemoryWindow
{
};
class MemoryClosedWindow final : public MemoryWindow
{
};

namespace
{

std::string SkillPath(const std::string& name)
{
    return "Assets/Res/Prefabs/Battle/Skill/" + name + ".prefab";
}

// Replaces the skill table with two skills that have separate prefabs, so a test can tell from the
// path whose template is cached or released.
BattleFixture::Sources MemoryTables()
{
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbskill"] = {
        SkillRow(41, "Rage", 8.0f, 2.0f, 0.0f, Json::array(), {500}, {{"ResPath", SkillPath("Rage")}}),
        SkillRow(42, "Terrify", 8.0f, 2.0f, 0.0f, Json::array(), {40, 300}, {{"ResPath", SkillPath("Terrify")}})};
    return sources;
}

class BattleMemoryTest : public ViewBattleTest
{
protected:
    BattleMemoryTest() : ViewBattleTest(MemoryTables(), {SkillPath("Rage"), SkillPath("Terrify")})
    {
        SkillViewSource::RegisterLayoutKinds();
        // The counter is a global shared by the tests of this process, so each one starts it from
        // zero.
        DiscardedWindows = 0;
    }

    // Tests the condition before each tick, so nothing runs when it already holds, and once more
    // at the end, so a condition met by the last tick still counts. The predicate is therefore
    // called repeatedly and should have no side effects.
    bool TickUntil(const std::function<bool()>& done, int frames = 120)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            Tick();
        }
        return done();
    }
    // Loading is spread over frames, hence the ticking. ASSERT_TRUE needs a void function, and a
    // timeout here ends only this helper while the failure is recorded for the test.
    void Cache(const std::string& path)
    {
        Assets().PreCacheAsset<Platform::TemplateAsset>(path);
        ASSERT_TRUE(TickUntil([&] { return Assets().IsCached(path); })) << path;
    }
};

TEST_F(BattleMemoryTest, ThePassEmptiesWhatNothingHoldsAndTheBattleGoesOn)
{
    std::vector<std::string> infos;
    // The sink writes into the local infos by reference, so the previous sink has to be put back
    // before this test's locals go away.
    auto previous = Platform::Log::SetSink(
        [&](Platform::LogType type, std::string_view text)
        {
            if (type == Platform::LogType::Log)
            {
                infos.emplace_back(text);
            }
        });
    Platform::GameObject& settings = Platform::GameObject::Create("Settings");
    settings.AddComponent<Base::GlobalSetting>().PackageName = "DefaultPackage";

    // Windows: one open, one closed into the cache.
    Platform::GameObject& canvas = Platform::GameObject::CreateUI("MainCanvas");
    Platform::GameObject::CreateUI("Desktop", &canvas.GetTransform());
    Platform::GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
    Platform::WindowStack windows(m_Engine);
    ASSERT_TRUE(windows.Initialize(canvas));
    windows.OpenWindowAsync<MemoryOpenWindow>();
    windows.OpenWindowAsync<MemoryClosedWindow>();
    Tick();
    windows.CloseWindow<MemoryClosedWindow>();
    const std::string closedName = Platform::TypeName<MemoryClosedWindow>();
    ASSERT_TRUE(windows.IsCached(closedName));
    MemoryOpenWindow* open = windows.GetWindow<MemoryOpenWindow>();
    ASSERT_NE(open, nullptr);

    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(10);
    const std::size_t viewsOut = ViewsOut();
    ASSERT_GT(viewsOut, 0u);

    // Pools: an idle one of a released template, one of a released template with an instance out.
    const std::string idle = SkillPath("Terrify");
    const std::string held = SkillPath("Rage");
    Cache(idle);
    Cache(held);
    // Both instances are returned, which leaves this pool with nothing active; the one taken from
    // the other pool stays out. Since both templates are then released, the instance still out is
    // what separates the pool that goes from the pool that stays.
    Platform::GameObject* first = Assets().GetSceneObject(idle, 5);
    Platform::GameObject* second = Assets().GetSceneObject(idle, 5);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    Assets().ReturnSceneObject(idle, first);
    Assets().ReturnSceneObject(idle, second);
    Platform::ObjectRef<Platform::GameObject> kept(first);
    Platform::ObjectRef<Platform::GameObject> out(Assets().GetSceneObject(held, 5));
    ASSERT_NE(out.Get(), nullptr);
    Assets().ReleaseAsset(idle);
    Assets().ReleaseAsset(held);
    Platform::AssetPackage& package = *m_System->GetPackage("DefaultPackage");
    // Counted after the two releases, so a lower number later is the work of the pass and not of
    // ReleaseAsset.
    const std::size_t loaded = package.LoadedAssetCount();

    const long long steps = battle.StepsRun();
    // 30 s stays under the minute and 30.5 s more goes past it, so exactly one pass is logged. The
    // timer then restarts at 0 and does not carry the surplus over.
    battle.GCUpdate(30.0f);
    EXPECT_TRUE(windows.IsCached(closedName)) << "not due before a minute of battle time";
    battle.GCUpdate(30.5f);

    EXPECT_EQ(std::count(infos.begin(), infos.end(), "GC Collect..."), 1);
    EXPECT_EQ(battle.GcTimer(), 0.0f);
    EXPECT_FALSE(windows.IsCached(closedName));
    EXPECT_EQ(DiscardedWindows, 1);
    // Comparing pointers shows that the open window is the same object, not one closed and opened
    // again.
    EXPECT_EQ(windows.GetWindow<MemoryOpenWindow>(), open);
    ASSERT_NE(open->Panel(), nullptr);
    EXPECT_TRUE(open->Panel()->ActiveInHierarchy());

    EXPECT_EQ(Assets().FindPool(idle), nullptr);
    ASSERT_NE(kept.Get(), nullptr);
    // Destruction is deferred: right after the pass the reference still resolves and the object is
    // only marked, so this has to be checked before the next tick.
    EXPECT_TRUE(kept->IsDestroying()) << "the idle instances go with their pool";
    ASSERT_NE(Assets().FindPool(held), nullptr);
    EXPECT_NE(out.Get(), nullptr);
    EXPECT_EQ(Assets().FindPool(held)->CountActive(), 1u);
    EXPECT_LT(package.LoadedAssetCount(), loaded);
    EXPECT_TRUE(Assets().IsCached(BattleUnitMgr::UnitViewPath));
    EXPECT_EQ(ViewsOut(), viewsOut);

    // The battle goes on, with its pictures.
    Tick(30);
    EXPECT_GT(battle.StepsRun(), steps);
    ASSERT_NE(battle.UnitMgr()->GetLeader(), nullptr);
    EXPECT_NE(battle.UnitMgr()->GetLeader()->View, nullptr);
    EXPECT_GE(ViewsOut(), viewsOut);
    // A released template comes back when asked again, into a new pool.
    Cache(idle);
    EXPECT_NE(Assets().GetSceneObject(idle, 5), nullptr);
    Platform::Log::SetSink(std::move(previous));
    // The scene outlives the test.
    Platform::GameObject::DestroyImmediate(&settings);
    Platform::GameObject::DestroyImmediate(&canvas);
}

TEST_F(BattleMemoryTest, AReplacedSkillLetsGoOfItsTemplatesAndTheNewOneLoadsItsOwn)
{
    m_Input.SkillIds = {41, 0, 0, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    SkillViewSource::Install(battle);
    battle.EnterCurrentMainStage();
    const std::string rage = SkillPath("Rage");
    const std::string terrify = SkillPath("Terrify");
    // Looks the slot up on each call, because SetSkill puts another skill there and a pointer
    // saved earlier would still show the old one.
    auto slot = [&] { return battle.Skills().UsingSkills[0]; };
    ASSERT_TRUE(TickUntil([&] { return slot() && slot()->View != nullptr; }));
    EXPECT_TRUE(Assets().IsCached(rage));

    battle.Skills().SetSkill(0, 42, false);
    // No tick runs in between, so the old template has to be let go within SetSkill itself, while
    // the new skill's view arrives over the following frames.
    EXPECT_FALSE(Assets().IsCached(rage));
    ASSERT_TRUE(TickUntil([&] { return slot()->View != nullptr; }));
    EXPECT_EQ(slot()->Cfg->Id, 42);
    EXPECT_TRUE(Assets().IsCached(terrify));

    // The same skill set again keeps its templates: it would only load them anew.
    battle.Skills().SetSkill(0, 42, false);
    // Checked without a tick again: a release followed by a reload would show here as a missing
    // template or a null view.
    EXPECT_TRUE(Assets().IsCached(terrify));
    EXPECT_NE(slot()->View, nullptr);

    // Emptying the manager for the next battle lets go of nothing.
    battle.Skills().Clear();
    EXPECT_TRUE(Assets().IsCached(terrify));
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
