/*
 * Checks what a battle puts on screen: effects, damage numbers, bullet images, the skill press and
 * a few self-timed effects. FakePools stands in for the object sources, and ViewedBattle plugs it
 * into a battle's unit manager, so a test can read how many objects of a path are out, were made
 * or came back twice. Time moves mostly through Tick, in frames of a sixtieth of a second, so
 * waits are frame counts with a little slack. Tests of a single view skip the pools and call Show,
 * Init or DoUpdate directly. Logic positions are hundredths of a scene unit, which is why expected
 * values are divided by 100.
 */
#include "BattleTestFixture.h"

#include <cmath>
#include <map>

#include "BattleViewAssetsE.h"
#include "battle/BattleStateHash.h"
#include "battle/view/AssetBattleViews.h"
#include "battle/view/BulletViews.h"
#include "battle/view/EffectView.h"
#include "battle/view/SceneEffects.h"
#include "battle/view/SkillPressItem.h"
#include "battle/view/SkillViewSource.h"
#include "battle/view/UnitView.h"
#include "config/battle/CfgBullet.h"
#include "config/equipment/CfgEquipment.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/assets/AssetMgr.h"
#include "core/events/UIControlEvents.h"
#include "core/util/AnimationCallBack.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"
#include "platform/PackageManifest.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/Text.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Vector3;

// Pools by path over the game's own placeholder templates, counting what a real pool would see; a
// path not "loaded" answers none, as a pool does while its template loads.
class FakePools final : public IEffectObjectSource, public IBulletViewSource
{
public:
    // While false, Take answers null before it touches Made or Kept, so the counts stay as they
    // were.
    bool Loaded = true;
    // Objects instantiated per path. Reuse does not raise it and a return does not lower it, so a
    // value of 1 after several shows proves that one object served them all.
    std::map<std::string, int> Made;
    // Returned objects waiting for reuse, inactive and without a parent. The last one returned is
    // the first one handed out.
    std::map<std::string, std::vector<ObjectRef<GameObject>>> Kept;
    int DoubleReturns = 0;

    // Objects of the path now out of the pool: with 3 made and 1 kept it answers 2. It looks up
    // with find because the method is const, and an unknown path counts as 0.
    int Active(const std::string& path) const
    {
        auto made = Made.find(path);
        auto kept = Kept.find(path);
        return (made != Made.end() ? made->second : 0) - (kept != Kept.end() ? static_cast<int>(kept->second.size()) : 0);
    }

    // Prefers a kept object and instantiates the path's layout only when none is left. Null means
    // either not loaded or no layout for the path, and callers cannot tell the two apart.
    GameObject* Take(const std::string& path)
    {
        if (!Loaded)
        {
            return nullptr;
        }
        auto& kept = Kept[path];
        if (!kept.empty())
        {
            GameObject* go = kept.back().Get();
            kept.pop_back();
            go->SetActive(true);
            return go;
        }
        auto layout = Tools::BattleViewLayoutE(path);
        if (!layout)
        {
            return nullptr;
        }
        std::string error;
        GameObject* go = Platform::LayoutJson::Instantiate(*layout, nullptr, &error);
        EXPECT_NE(go, nullptr) << path << ": " << error;
        // Counted only on this branch; counting a reused object as well would make Active report
        // too many.
        ++Made[path];
        return go;
    }
    void Give(const std::string& path, GameObject* go)
    {
        auto& kept = Kept[path];
        // A second return is counted and otherwise dropped. Were the object listed twice, Take
        // could hand it to two users at once.
        if (std::find(kept.begin(), kept.end(), go) != kept.end())
        {
            ++DoubleReturns;
            return;
        }
        go->SetActive(false);
        // Detached so that a kept object no longer shows among the children of the unit parent;
        // tests count or search those children to find what is on show.
        go->GetTransform().SetParent(nullptr, false);
        kept.emplace_back(go);
    }

    GameObject* GetEffectObject(const std::string& path, int) override { return Take(path); }
    void ReturnEffectObject(const std::string& path, GameObject* go) override { Give(path, go); }
    GameObject* GetDamageObject() override { return Take(Game::AssetMgr::DamagePath); }
    void ReturnDamageObject(GameObject* go) override { Give(Game::AssetMgr::DamagePath, go); }
    BulletView* GetBulletView(const std::string& path, int) override
    {
        // The source must answer with a view, so the component is looked up on each take; a pool
        // with nothing to give passes its null on.
        GameObject* go = Take(path);
        return go != nullptr ? go->GetComponent<SceneBulletView>() : nullptr;
    }
    void ReturnBulletView(const std::string& path, BulletView* view) override
    {
        // The interface hands back the base type, while the pool keeps game objects. The cast
        // relies on each returned view having come from GetBulletView, which hands out only
        // SceneBulletView.
        Give(path, &dynamic_cast<SceneBulletView*>(view)->GetGameObject());
    }
};

constexpr const char* HitPath = "Assets/Res/Prefabs/Battle/Effect/HitArrow.prefab";
constexpr const char* ArrowPath = "Assets/Res/Prefabs/Battle/Bullet/Arrow.prefab";

// The fixture's leader and pet shoot arrows that leave a hit effect.
BattleFixture::Sources ViewTables()
{
    // Starts from the fixture's small tables and changes two paths in the first bullet row;
    // everything else stays as the other battle tests have it.
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbbullet"][0]["ResPath"] = ArrowPath;
    sources["battle_tbbullet"][0]["HitEffectPath"] = HitPath;
    return sources;
}

class BattleViewsTest : public BattleTest
{
protected:
    // The layout kinds are registered in the constructor, before a test body can instantiate a
    // template that uses them.
    BattleViewsTest() : BattleTest(ViewTables()) { AssetBattleViews::RegisterLayoutKinds(); }
    // The battle goes while the pools and the scene still exist, as in the game.
    void TearDown() override { m_Engine.Singletons().DestroyAll(); }

    BattleMgr& ViewedBattle()
    {
        // Both sources are set before the caller enters a stage, so what the stage creates can
        // already have pictures. A battle from plain MakeBattle has no sources set here, which the
        // comparison of viewed and headless runs depends on.
        BattleMgr& battle = MakeBattle();
        battle.UnitMgr()->SetEffectSource(&m_Pools);
        battle.UnitMgr()->SetBulletViewSource(&m_Pools);
        return battle;
    }
    // Engine frames of 1/60 s: the battle's loop, behaviours, tweens and skeletons all step.
    void Tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Clock and engine take the same step, the clock first, so code that reads the clock
            // during the tick sees the time of the frame being run.
            m_Clock.Advance(1.0 / 60.0);
            m_Engine.Tick(1.0 / 60.0);
        }
    }

    // A default package holding these files; it outlives the scene's objects and their loads.
    void UsePackage(const std::vector<std::pair<std::string, std::string>>& files)
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // One directory per test name, so tests do not share files. It is wiped first, so nothing
        // left by an earlier run can be loaded by mistake.
        const std::filesystem::path dir =
            std::filesystem::path(OSTRAND_BINARY_DIR) / "test-tmp" / "battle-views" / info->name();
        std::filesystem::remove_all(dir);
        const std::filesystem::path packageDir = dir / "builtin" / "DefaultPackage";
        Platform::PackageManifest manifest{"DefaultPackage", "1", {}};
        for (const auto& [path, bytes] : files)
        {
            std::filesystem::create_directories((packageDir / path).parent_path());
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // on disk before the manifest adds the file on the next line.
            std::ofstream(packageDir / path, std::ios::binary | std::ios::trunc) << bytes;
            ASSERT_TRUE(manifest.AddFile(packageDir, path, {}));
        }
        // Saved after the loop, so the manifest on disk lists every file.
        ASSERT_TRUE(manifest.Save(packageDir));
        // Built on the fixture's engine operations and clock, so loads advance with the frames
        // that Tick runs and not by themselves.
        m_System = std::make_unique<Platform::AssetPackageSystem>(
            m_Engine.Operations(), m_Http, m_Clock,
            Platform::AssetSystemSettings{dir / "builtin", dir / "resources", dir / "cache"});
        Platform::AssetPackage& package = m_System->CreatePackage("DefaultPackage");
        std::string error;
        ASSERT_TRUE(package.Initialize(Platform::InitializeParameters{}, &error)) << error;
        // Made the default only once initialisation has succeeded.
        m_System->SetDefaultPackage(package);
    }

    // Frames until the view's atlas load is over; false after a second of frames.
    bool StepUntilLoaded(const WeaponBulletView& view)
    {
        for (int i = 0; i < 60 && view.handle != nullptr; ++i)
        {
            Tick(1);
        }
        // The handle is also null when no load was ever started, so a caller has to check the
        // sprite as well as this answer.
        return view.handle == nullptr;
    }

    // The order of these members matters, since they are destroyed from last to first: the loop
    // goes before the scene it was given, the package system after both, and the HTTP client after
    // the package system that uses it.
    Platform::HttpClient m_Http{m_Engine.Operations()};
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
    Platform::Scene m_Scene{"Battle"};
    Platform::SceneLoop m_Loop{m_Engine, m_Scene};
    FakePools m_Pools;
};

// The cases share one pooled object, so their order is part of the test: the third asks for no
// scale right after the second set 2, and must get the template's 1 back.
TEST_F(BattleViewsTest, AnEffectIsPlacedAsAskedEndsAfterItsFrameTimeAndGoesBackOnce)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    Platform::Transform& other = GameObject::Create("Other").GetTransform();
    struct Case
    {
        const char* name;
        Vector3 dir;
        Vector3 scale;
        Platform::Transform* parent;
        float angle;  // expected z turn
        Vector3 shownScale;
    };
    // The angle is that of the direction from the x axis, whatever its length: (0, 2) gives 90
    // degrees and (-1, 0) gives 180.
    const Case cases[] = {
        {"zero direction and scale keep the template's", {}, {}, nullptr, 0.0f, {1, 1, 1}},
        {"turned up, scaled, under another parent", {0, 2, 0}, {2, 2, 2}, &other, 90.0f, {2, 2, 2}},
        {"turned left", {-1, 0, 0}, {}, nullptr, 180.0f, {1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        int overs = 0;
        units.CreateEffect(HitPath, Vector3{1.5f, 0.25f, 0.0f}, c.dir, c.scale, c.parent, [&overs] { ++overs; });
        ASSERT_EQ(m_Pools.Active(HitPath), 1) << c.name;
        // No parent asked for means the unit parent.
        Platform::Transform* parent = c.parent != nullptr ? c.parent : units.UnitParent.Get();
        // Exactly one child is expected because the effect of the case before was detached when it
        // went back to the pool.
        ASSERT_EQ(parent->ChildCount(), 1u) << c.name;
        Platform::Transform& shown = parent->GetChild(0);
        EXPECT_EQ(shown.LocalPosition(), (Vector3{1.5f, 0.25f, 0.0f})) << c.name;
        EXPECT_NEAR(shown.LocalEulerAngles().z, c.angle, 1e-4f) << c.name;
        EXPECT_EQ(shown.LocalScale(), c.shownScale) << c.name;
        // One second of frames, whatever the battle does: paused here.
        battle.SwitchLogicUpdating(false);
        // 59 frames are 0.98 s, just short of the effect's second; the 3 frames that follow bring
        // it to 1.03 s. The margin keeps rounding in the summed frame times from deciding the
        // result.
        Tick(59);
        EXPECT_EQ(overs, 0) << c.name;
        Tick(3);
        EXPECT_EQ(overs, 1) << c.name;
        EXPECT_EQ(m_Pools.Active(HitPath), 0) << c.name;
        // The object already lies in the pool, so a second return would raise DoubleReturns, and a
        // second run of the end action would raise overs.
        shown.GetGameObject().GetComponent<EffectView>()->Over();  // late: nothing more
        EXPECT_EQ(overs, 1) << c.name;
    }
    EXPECT_EQ(m_Pools.Made[HitPath], 1);  // one object, reused
    EXPECT_EQ(m_Pools.DoubleReturns, 0);

    // A pool with nothing to give: no effect, and its end action never runs.
    m_Pools.Loaded = false;
    int overs = 0;
    units.CreateEffect(HitPath, Vector3{}, Vector3{}, Vector3{}, nullptr, [&overs] { ++overs; });
    // Two seconds, twice an effect's life, so an end action that was merely late would still be
    // seen.
    Tick(120);
    EXPECT_EQ(overs, 0);
}

TEST_F(BattleViewsTest, AnEffectOnATargetFollowsItUntilReusedAtAPoint)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    // The target hangs under the same parent as the effect, so their local positions can be
    // compared directly.
    Platform::Transform& target = GameObject::Create("Target", units.UnitParent.Get()).GetTransform();
    target.SetLocalPosition({1, 1, 0});
    units.CreateEffect(HitPath, target, Vector3{}, Vector3{}, nullptr, nullptr);
    EffectView* view = nullptr;
    // The target is a child here too, but it has no EffectView, so searching by component finds
    // the effect alone.
    for (Platform::Transform* child : units.UnitParent->Children())
    {
        if (auto* found = child->GetGameObject().GetComponent<EffectView>())
        {
            view = found;
        }
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (Vector3{1, 1, 0}));
    target.SetLocalPosition({3, 2, 0});
    Tick(1);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (Vector3{3, 2, 0}));
    // Ending the effect puts its object in the pool and the next CreateEffect takes it out again,
    // so view still points at the effect on show.
    view->Over();
    units.CreateEffect(HitPath, Vector3{5, 0, 0}, Vector3{}, Vector3{}, nullptr, nullptr);
    // Moved after the reuse: had the effect kept its old target, the next frame would pull it to
    // the origin instead of leaving it at (5, 0, 0).
    target.SetLocalPosition({0, 0, 0});
    Tick(1);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
}

TEST_F(BattleViewsTest, DamageNumbersShowTheSizeAndColourAndGoBackOnceAtTheirEndOrAtClear)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    // The logic is paused so that the running battle adds no numbers of its own to damages.
    battle.SwitchLogicUpdating(false);
    Heard<CameraPunchEvent> punches;
    const std::string damage = Game::AssetMgr::DamagePath;
    struct Case
    {
        const char* name;
        bool crit;
        Platform::Color colour;
        std::size_t punches;
    };
    // The last value is the running total of punches and not the count for the case: the critical
    // hit makes it 1, and the normal hit must leave it there.
    const Case cases[] = {{"critical", true, {1, 0, 0, 1}, 1}, {"normal", false, {1, 1, 1, 1}, 1}};
    for (const Case& c : cases)
    {
        // The point (150, 80) is in logic units and becomes (1.5, 0.8) in the scene. The change of
        // -12345 is shown without its sign.
        units.CreateDamage(150.0f, 80.0f, BigInteger(-12345), c.crit);
        ASSERT_EQ(units.damages.size(), 1u) << c.name;
        GameObject& number = *units.damages.back().Get();
        EXPECT_EQ(number.GetTransform().Parent(), units.UnitParent.Get()) << c.name;
        EXPECT_EQ(number.GetTransform().LocalPosition(), (Vector3{1.5f, 0.8f, 0.0f})) << c.name;
        const auto* text = number.GetTransform().GetChild(0).GetGameObject().GetComponent<Platform::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), Game::BigIntegerFormatter::AAFormat(BigInteger(12345))) << c.name;
        EXPECT_EQ(text->GetColor(), c.colour) << c.name;
        EXPECT_EQ(punches.all.size(), c.punches) << c.name;
        Tick(62);  // the float clip's end hands it back
        EXPECT_TRUE(units.damages.empty()) << c.name;
        EXPECT_EQ(m_Pools.Active(damage), 0) << c.name;
    }

    // Clear returns what is still shown; the float's late end call returns nothing again.
    units.CreateDamage(0, 0, BigInteger(-1), false);
    units.CreateDamage(0, 0, BigInteger(-2), false);
    // The pointers are taken before Clear empties the list. They stay usable because the pool
    // keeps the objects instead of destroying them.
    std::vector<GameObject*> shown{units.damages[0].Get(), units.damages[1].Get()};
    units.Clear();
    EXPECT_TRUE(units.damages.empty());
    EXPECT_EQ(m_Pools.Active(damage), 0);
    for (GameObject* go : shown)
    {
        units.OnDamageFloatOver(go);
    }
    // Long enough for the floats to reach their end by themselves too, so both ways of ending late
    // are covered.
    Tick(62);
    EXPECT_EQ(m_Pools.DoubleReturns, 0);

    // A pool with none: no number and no punch.
    m_Pools.Loaded = false;
    // Asked for as a critical hit, which would punch the camera if a number were shown; the total
    // staying at 1 proves that no punch is sent without one.
    units.CreateDamage(0, 0, BigInteger(-5), true);
    EXPECT_TRUE(units.damages.empty());
    EXPECT_EQ(punches.all.size(), 1u);
}

TEST_F(BattleViewsTest, HitsDeathsAndUpgradesOfARunningBattleShowTheirPictures)
{
    BattleMgr& battle = ViewedBattle();
    Heard<Game::SounndPlayEvent> sounds;
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    // Held by a shared pointer, because the enemy's position is still read after the kill, when
    // the battle may have dropped it.
    std::shared_ptr<Enemy> first = units.CurEnemies.front();
    const auto* style = first->CfgUnitStyle;
    ASSERT_NE(style, nullptr);
    // A kill of the first enemy: its number, then its death effect at half its height.
    units.DoUnitDeltaHp(units.Leader.get(), first.get(), -first->CurHp, false);
    const std::string death = BattleUnitMgr::EnemyDeathPath;
    ASSERT_EQ(m_Pools.Active(death), 1);
    EXPECT_EQ(units.damages.size(), 1u);
    bool placed = false;
    for (Platform::Transform* child : units.UnitParent->Children())
    {
        if (child->GetGameObject().Name() == "EnemyDeath")
        {
            placed = true;
            // With PosY 40 and a height of 120, for example, the effect stands at y = (40 + 60) /
            // 100 = 1.0.
            EXPECT_EQ(child->LocalPosition(),
                      (Vector3{first->PosX() / 100.0f, static_cast<float>(first->PosY + style->Height / 2) / 100.0f, 0}));
        }
    }
    EXPECT_TRUE(placed);

    // New gear: the upgrade flash and its sound.
    Game::CombineEquipmentUpdateEvent::SendEventMessage(Cfg::EquipmentType::Weapon, 2, 0);
    // The test only sends the event, so the flash also proves that the battle listens for it.
    EXPECT_EQ(m_Pools.Active(BattleUnitMgr::LeaderUpgradePath), 1);
    ASSERT_FALSE(sounds.all.empty());
    EXPECT_EQ(sounds.all.back().SoundType, Cfg::SoundType::CharacterUpgrade);

    // The leader's death: its effect after the 0.7 s call, at its full height.
    units.DoUnitDeltaHp(nullptr, units.Leader.get(), -units.Leader->CurHp, false);
    RunRealTimeCalls();
    EXPECT_EQ(m_Pools.Active(BattleUnitMgr::LeaderDeathPath), 1);
    EXPECT_EQ(units.GetLeader(), nullptr);
}

TEST_F(BattleViewsTest, TheUpgradeFlashRidesOnTheLeadersFigureAndStandsWhereTheLeaderIsWithoutOne)
{
    BattleMgr& battle = ViewedBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    Leader& leader = *units.Leader;
    // Finds the flash by its object's name, as CreateLeaderUpgradeEff is called without a result.
    // Inactive objects are skipped, and the first match is returned, so at most one flash may be
    // on show when it is called.
    auto flash = [&units]() -> EffectView*
    {
        for (Platform::Transform* child : units.UnitParent->Children())
        {
            if (child->GetGameObject().Name() == "LeaderUpgrade" && child->GetGameObject().ActiveSelf())
            {
                return child->GetGameObject().GetComponent<EffectView>();
            }
        }
        return nullptr;
    };

    // No figure: where the leader stands, following nothing.
    units.CreateLeaderUpgradeEff();
    EffectView* alone = flash();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->target.Get(), nullptr);
    EXPECT_EQ(alone->GetTransform().LocalPosition(),
              (Vector3{leader.PosX() / 100.0f, static_cast<float>(leader.PosY) / 100.0f, 0.0f}));
    // Ended here so that the next search cannot find this flash again, and so that the count at
    // the end of the test is 1.
    alone->Over();

    // A figure standing elsewhere than the logic position: the flash is on it, and walks with it.
    Platform::Transform& figure = GameObject::Create("Figure", units.UnitParent.Get()).GetTransform();
    UnitView& view = figure.GetGameObject().AddComponent<UnitView>();
    figure.SetLocalPosition({3.0f, 1.5f, 0.0f});
    leader.SetView(&view);
    units.CreateLeaderUpgradeEff();
    // The view is taken off again before a frame runs, so what moves the flash from here on is the
    // target it was given when it was created.
    leader.SetView(nullptr);
    EffectView* riding = flash();
    ASSERT_NE(riding, nullptr);
    EXPECT_EQ(riding->target.Get(), &figure);
    EXPECT_EQ(riding->GetTransform().LocalPosition(), (Vector3{3.0f, 1.5f, 0.0f}));
    // Only the figure moves and the leader's logic position is left alone, so following the wrong
    // one of the two would show.
    figure.SetLocalPosition({4.0f, 1.5f, 0.0f});
    Tick(1);
    EXPECT_EQ(riding->GetTransform().LocalPosition(), (Vector3{4.0f, 1.5f, 0.0f}));
    EXPECT_EQ(m_Pools.Active(BattleUnitMgr::LeaderUpgradePath), 1);
}

// When the road moves back, an effect and a damage number standing where the leader stood move with
// it: they stay by the leader (who walks a little in the step) instead of jumping a rebase away.
TEST_F(BattleViewsTest, EffectsAndNumbersStandingOnTheRoadMoveBackWithIt)
{
    constexpr const char* MarkPath = "Assets/Res/Prefabs/Battle/Effect/Mark.prefab";
    // Set before the battle is made. In logic units, so the road moves back at about 30 scene
    // units; the last check of the test uses the same 3000 / 100.
    m_RoadRebaseAt = 3000;
    m_Input.Position = {true, 1, 0};
    m_Input.Stats[StatsType::ATK] = 40;
    m_Input.Stats[StatsType::DS] = 3000;
    BattleMgr& battle = ViewedBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    EffectView* mark = nullptr;
    Platform::Transform* number = nullptr;
    // Runs until the first rebase, for at most 150 s of steps. Each step replaces the effect and
    // the number with new ones at the leader's present place, so the pair alive at the rebase was
    // placed just before it.
    for (int step = 0; step < 60 * 150 && battle.RoadRebases() == 0; ++step)
    {
        // Ended before a new one is made, so one mark is on show at a time and the search by name
        // below cannot pick an older one.
        if (mark != nullptr)
        {
            mark->Over();
        }
        units.ClearDamages();
        const Leader& leader = *units.Leader;
        const Vector3 at{leader.PosX() / 100.0f, static_cast<float>(leader.PosY) / 100.0f, 0.0f};
        units.CreateEffect(MarkPath, at, Vector3::Zero(), Vector3::Zero(), nullptr, nullptr);
        units.CreateDamage(leader.PosX(), static_cast<float>(leader.PosY), BigInteger(-5), false);
        mark = nullptr;
        for (Platform::Transform* child : units.UnitParent->Children())
        {
            if (child->GetGameObject().Name() == "Mark" && child->GetGameObject().ActiveSelf())
            {
                mark = child->GetGameObject().GetComponent<EffectView>();
            }
        }
        ASSERT_NE(mark, nullptr);
        ASSERT_EQ(units.damages.size(), 1u);
        number = &units.damages.front().Get()->GetTransform();
        // The logic is stepped directly and not through Tick, so no engine frame passes between
        // placing the pair and reading it.
        battle.LogicUpdate(1.0f / 60.0f);
    }
    ASSERT_EQ(battle.RoadRebases(), 1);
    ASSERT_TRUE(mark->IsPlaying());
    const float leaderX = units.Leader->PosX() / 100.0f;
    // Half a scene unit covers the leader's walk in one step and the number's own offset, while a
    // pair left behind by the rebase would be far outside it.
    EXPECT_NEAR(mark->GetTransform().LocalPosition().x, leaderX, 0.5f);
    EXPECT_NEAR(number->LocalPosition().x, leaderX, 0.5f);
    // Shows that the leader really was moved back; otherwise the two checks above would also pass
    // on a road that stayed where it was.
    EXPECT_LT(leaderX, 3000 / 100.0f);
}

TEST_F(BattleViewsTest, ViewsOnTheBattleNeitherMoveTheLogicNorOutgrowTheirPools)
{
    m_Input.Stats[StatsType::CHC] = 3000;
    m_Input.PetIds[0] = 1;
    m_Input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    // Both runs start from this copy, so nothing the first battle changes in the input can reach
    // the second.
    const FakeInput start = m_Input;
    auto run = [this, &start](bool views)
    {
        m_Input = start;
        // Both generators restart from the same seeds in each run, so a difference between the
        // hashes can only come from the views.
        m_Logic.Seed(11);
        m_Presentation.Seed(12);
        BattleMgr& battle = views ? ViewedBattle() : MakeBattle();
        battle.EnterCurrentMainStage();
        int mostNumbers = 0;
        for (int frame = 0; frame < 60 * 40; ++frame)
        {
            Tick(1);
            // Every 30 frames the delayed calls run and the cuts are answered. Both runs do so at
            // the same frames, since another schedule could itself change the logic.
            if (frame % 30 == 29)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
            mostNumbers = std::max(mostNumbers, static_cast<int>(battle.UnitMgr()->damages.size()));
        }
        // The results are read before the battle is destroyed; destroying it lets the next run
        // start with a new one.
        const std::uint64_t hash = BattleStateHash::Of(battle);
        const int kills = battle.Kills();
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
        return std::tuple{hash, kills, mostNumbers};
    };
    // The headless run goes first and never asks the pools for anything, so the pool counts
    // checked below belong to the viewed run alone.
    const auto [headless, headlessKills, noNumbers] = run(false);
    const auto [viewed, viewedKills, mostNumbers] = run(true);
    EXPECT_EQ(viewed, headless);
    EXPECT_EQ(viewedKills, headlessKills);
    // Guards against two equal hashes of a battle in which nothing happened.
    EXPECT_GT(viewedKills, 5);
    EXPECT_EQ(noNumbers, 0);
    EXPECT_GT(mostNumbers, 0);
    // Each pool stays within what is on screen at once: numbers float a second, effects last one.
    EXPECT_LE(m_Pools.Made[Game::AssetMgr::DamagePath], 20);
    EXPECT_GT(m_Pools.Made[ArrowPath], 0);
    EXPECT_LE(m_Pools.Made[ArrowPath], 20);
    EXPECT_GT(m_Pools.Made[HitPath], 0);
    EXPECT_EQ(m_Pools.DoubleReturns, 0);
}

// A bullet in flight from (0, 0) raised 100 to (300, 100), now at (120, 30) and 50 high.
Bullet FlyingBullet(const Cfg::Battle::CfgBullet& row)
{
    Bullet bullet;
    // The bullet keeps only the address of the row, so the caller's row has to outlive it.
    bullet.Cfg = &row;
    bullet.StartPos = {0, 0};
    bullet.StartHeight = 100;
    bullet.EndPos = {300, 100};
    bullet.PosX = 120;
    bullet.PosY = 30;
    bullet.Height = 50;
    return bullet;
}

// The angle of a direction from the x axis, with y first as in atan2: Degrees(100, 300) is about
// 18.4.
float Degrees(float y, float x)
{
    return std::atan2(y, x) * 180.0f / 3.14159265f;
}

TEST_F(BattleViewsTest, ABulletImageIsRaisedAndTurnedByFlyTypeAndFollowsItsBullet)
{
    GameObject& go = *Platform::LayoutJson::Instantiate(*Tools::BattleViewLayoutE(ArrowPath), nullptr);
    auto* view = go.GetComponent<NormalBulletView>();
    ASSERT_NE(view, nullptr);
    Platform::Transform& image = go.GetTransform().GetChild(0);
    // Turned before the first Show, so that the view can take 45 degrees as the template's own
    // turn and restore it for the last case.
    image.SetLocalEulerAngles({0, 0, 45});  // the template's own turn
    struct Case
    {
        int flyType;
        float angle;
    };
    // Level and arc shots point start to end; drops from the raised start; others keep the template's,
    // also after a reuse turned the image.
    const Case cases[] = {{0, Degrees(100, 300)}, {1, Degrees(100, 300)}, {2, 0.0f}, {3, 45.0f}};
    // One view serves all cases, as a pooled one would. From (0, 0) to (300, 100) the angle is
    // 18.4 degrees; from the start raised to (0, 100) the end lies level, which gives the 0 of
    // type 2.
    for (const Case& c : cases)
    {
        Cfg::Battle::CfgBullet row;
        row.FlyType = c.flyType;
        Bullet bullet = FlyingBullet(row);
        view->SetScale(2.0f);
        view->Show(bullet);
        // The object stands at the bullet's ground point, (120, 30) / 100, while the height of 50
        // lifts only the image inside it, by 0.5.
        EXPECT_EQ(go.GetTransform().LocalPosition(), (Vector3{1.2f, 0.3f, 0.0f})) << c.flyType;
        EXPECT_EQ(go.GetTransform().LocalScale(), (Vector3{2, 2, 2})) << c.flyType;
        EXPECT_EQ(image.LocalPosition(), (Vector3{0.0f, 0.5f, 0.0f})) << c.flyType;
        EXPECT_NEAR(image.LocalEulerAngles().z, c.angle, 1e-3f) << c.flyType;
        // Only the x position and the height change, so after the update y and the image's turn
        // must be the same as before.
        bullet.PosX = 200;
        bullet.Height = 80;
        view->DoUpdate(1.0f / 60.0f);
        EXPECT_EQ(go.GetTransform().LocalPosition(), (Vector3{2.0f, 0.3f, 0.0f})) << c.flyType;
        EXPECT_EQ(image.LocalPosition(), (Vector3{0.0f, 0.8f, 0.0f})) << c.flyType;
        EXPECT_NEAR(image.LocalEulerAngles().z, c.angle, 1e-3f) << c.flyType;
    }
}

// The slimy press's shot (its row in the default data) drops the press onto the bullet's point: it
// lands after 0.2 s, where trail and shadow give way to the blast, and the blast goes with the shot.
// The next shot from the pool drops from the top again.
TEST_F(BattleViewsTest, ASlimyPressShotDropsThePressWhichLandsWithABlastThatEndsWithTheShot)
{
    // Registered on top of the kinds from the constructor, before the pool instantiates the press
    // template.
    SkillViewSource::RegisterLayoutKinds();
    constexpr const char* PressPath = "Assets/Res/Prefabs/Battle/Bullet/SlimePress.prefab";
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    // Static: the battle, which goes after the test body, may still name it.
    static Cfg::Battle::CfgBullet row;
    row.FlyType = 2;
    row.ArrivedHit = true;
    row.Speed = 1400;
    row.HitRange = 160;
    row.DelayHide = 200;
    row.HitShake = true;
    row.ResPath = PressPath;
    for (int shot = 0; shot < 2; ++shot)
    {
        // Start and end are the same ground point and the start is 600 high, so the shot comes
        // straight down.
        Bullet* bullet = units.CreateBullet(nullptr, &row, {500.0f, 100.0f}, 600, Platform::Vector2{500, 100},
                                            BigInteger(-1), false, SearchTargetType::AllEnemy, 1.0f);
        auto* view = dynamic_cast<SceneBulletView*>(bullet->View);
        ASSERT_NE(view, nullptr) << shot;
        auto* press = view->GetGameObject().GetComponent<SkillPressItem>();
        ASSERT_NE(press, nullptr) << shot;
        ASSERT_TRUE(press->Item.Get() && press->Trail.Get() && press->Shadow.Get() && press->Blast.Get()) << shot;
        auto shown = [](const Platform::Transform* part) { return part->GetGameObject().ActiveInHierarchy(); };
        EXPECT_EQ(view->GetTransform().LocalPosition(), (Vector3{5.0f, 1.0f, 0.0f})) << shot;
        // For the second shot this is the check of the reset, because the first one left the press
        // on the ground.
        EXPECT_FLOAT_EQ(press->Item->LocalPosition().y, press->Height) << shot;
        EXPECT_TRUE(shown(press->Trail.Get()) && shown(press->Shadow.Get())) << shot;
        EXPECT_FALSE(press->Blast->ActiveSelf()) << shot;

        // 13 frames are 0.217 s, one frame past the 0.2 s fall.
        Tick(13);
        EXPECT_FLOAT_EQ(press->Item->LocalPosition().y, 0.0f) << shot;
        EXPECT_FALSE(shown(press->Trail.Get()) || shown(press->Shadow.Get())) << shot;
        EXPECT_TRUE(press->Blast->ActiveSelf()) << shot;

        LandBullets(units);
        // The object is back in the pool but still exists, so press can be read to see that the
        // blast and the running shot were let go.
        EXPECT_EQ(m_Pools.Active(PressPath), 0) << shot;
        EXPECT_FALSE(press->Blast->ActiveSelf()) << shot;
        EXPECT_EQ(press->Running(), nullptr) << shot;
    }
    EXPECT_EQ(m_Pools.Made[PressPath], 1);
}

TEST_F(BattleViewsTest, ABulletsHitEffectIsTurnedAlongItsFlightUnlessItsRowSaysNot)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    for (const bool noTurn : {false, true})
    {
        Cfg::Battle::CfgBullet row;
        row.Speed = 1000;
        row.ArrivedHit = true;
        row.HitEffectPath = HitPath;
        row.HitNoRotatation = noTurn;
        units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, Platform::Vector2{300, 100}, BigInteger(-1), false,
                           SearchTargetType::AllEnemy, 1.0f);
        LandBullets(units);
        ASSERT_EQ(m_Pools.Active(HitPath), 1) << noTurn;
        for (Platform::Transform* child : units.UnitParent->Children())
        {
            if (child->GetGameObject().Name() == "HitArrow")
            {
                // A flight from (0, 0) to (300, 100) turns the effect by about 18.4 degrees; with
                // the row's flag set it stays at 0.
                EXPECT_NEAR(child->LocalEulerAngles().z, noTurn ? 0.0f : Degrees(100, 300), 1e-3f) << noTurn;
                EXPECT_NEAR(child->LocalPosition().x, 3.0f, 1e-4f) << noTurn;
                child->GetGameObject().GetComponent<EffectView>()->Over();
                // The loop has to stop here: ending the effect detaches it from the parent whose
                // children are being walked.
                break;
            }
        }
        EXPECT_EQ(m_Pools.Active(HitPath), 0) << noTurn;
    }
}

TEST_F(BattleViewsTest, ALightningBoltStretchesFromStartToEndAndStartsAtItsEndInSceneUnits)
{
    GameObject& go = *Platform::LayoutJson::Instantiate(
        *Tools::BattleViewLayoutE("Assets/Res/Prefabs/Battle/Bullet/Lightning.prefab"), nullptr);
    auto* view = go.GetComponent<BulletLighteningView>();
    ASSERT_NE(view, nullptr);
    Cfg::Battle::CfgBullet row;
    Bullet bullet = FlyingBullet(row);
    // Replaces the helper's path with one of 300 by 200, so the bolt is scaled to 3 by 2 and
    // turned by about 33.7 degrees.
    bullet.StartPos = {100, 0};
    bullet.EndPos = {400, 200};
    view->Show(bullet);
    const Platform::Transform& bolt = go.GetTransform().GetChild(0);
    EXPECT_NEAR(bolt.LocalEulerAngles().z, Degrees(200, 300), 1e-3f);
    EXPECT_EQ(bolt.LocalScale(), (Vector3{3, 2, 0}));
    // Right after Show the object stands at the bolt's end, (400, 200) / 100, and not at the
    // bullet.
    EXPECT_EQ(go.GetTransform().LocalPosition(), (Vector3{4, 2, 0}));
    // From the first update on it follows the bullet's own point, (120, 30) / 100.
    view->DoUpdate(1.0f / 60.0f);
    const Vector3 followed = go.GetTransform().LocalPosition();
    EXPECT_NEAR(followed.x, 1.2f, 1e-6f);
    EXPECT_NEAR(followed.y, 0.3f, 1e-6f);
}

TEST_F(BattleViewsTest, TroopsAppearThenRunAndFightOnlyWithTheAnimationsTheirSkeletonHas)
{
    struct Case
    {
        const char* name;
        const char* animations;
        const char* first;     // track 0 right after the start
        const char* running;   // once "appear" is over
        const char* afterHit;
    };
    const Case cases[] = {
        {"all three", R"({"appear": 0.5, "run": 1, "skill": 1})", "appear", "run", "skill"},
        {"no appear: runs at once", R"({"run": 1, "skill": 1})", "run", "run", "skill"},
        {"no skill: the hit changes nothing", R"({"appear": 0.5, "run": 1})", "appear", "run", "run"},
    };
    for (const Case& c : cases)
    {
        GameObject& go = *Platform::LayoutJson::Instantiate(
            *Tools::BattleViewLayoutE("Assets/Res/Prefabs/Battle/Bullet/GoblinTroops.prefab"), nullptr);
        auto* view = go.GetComponent<BulletViewTroops>();
        ASSERT_NE(view, nullptr);
        auto* skeleton = go.GetComponentInChildren<Platform::SkeletonComponent>();
        ASSERT_NE(skeleton, nullptr);
        std::string error;
        // The cases list only animation names with their lengths in seconds; the surrounding
        // object is added here.
        auto data = Platform::SkeletonData::FromJson(std::string(R"({"animations": )") + c.animations + "}", &error);
        ASSERT_TRUE(data) << error;
        // The skeleton gets its data before Show, because the view picks its first animation from
        // those the skeleton has.
        skeleton->SetSkeletonData(std::make_shared<const Platform::SkeletonData>(std::move(*data)));
        Cfg::Battle::CfgBullet row;
        Bullet bullet = FlyingBullet(row);
        const Vector3 before = go.GetTransform().LocalPosition();
        view->Show(bullet);
        EXPECT_EQ(go.GetTransform().LocalPosition(), before) << c.name;  // placed by the first step
        auto animation = [&] { return skeleton->Tracks().Current(0)->AnimationName(); };
        EXPECT_EQ(animation(), c.first) << c.name;
        // 0.6 s is past the half second of "appear" and short of the full second of "run".
        skeleton->Step(0.6);
        EXPECT_EQ(animation(), c.running) << c.name;
        view->OnHit(nullptr);
        EXPECT_EQ(animation(), c.afterHit) << c.name;
    }
}

TEST_F(BattleViewsTest, ABoltEffectTakesItsLengthFromItsFloatParameterAndRefusesAnyOther)
{
    GameObject& go = GameObject::Create("Bolt");
    GameObject::Create("Beam", &go.GetTransform());
    auto& bolt = go.AddComponent<EffectBulletLightening>();
    // The parameter must hold a float: 250 logic units give the beam an x scale of 2.5, and its
    // other two scales stay at 1.
    const std::any length[] = {250.0f};
    bolt.Init(Vector3{1, 1, 0}, Vector3{0, -1, 0}, Vector3{5, 5, 5}, nullptr, length);
    EXPECT_EQ(go.GetTransform().GetChild(0).LocalScale(), (Vector3{2.5f, 1, 1}));
    EXPECT_NEAR(go.GetTransform().LocalEulerAngles().z, -90.0f, 1e-3f);
    EXPECT_EQ(go.GetTransform().LocalScale(), (Vector3{1, 1, 1}));  // its scale is not used
    // A std::any holding an int does not convert to float, so this has to be refused even though
    // the number is the same.
    const std::any count[] = {250};
    bolt.Init(Vector3{}, Vector3{1, 0, 0}, Vector3{}, nullptr, count);  // an int: refused, length kept
    EXPECT_EQ(go.GetTransform().GetChild(0).LocalScale(), (Vector3{2.5f, 1, 1}));
}

TEST_F(BattleViewsTest, GapShowHidesAfterItsShownTimeAndShowsAgainAfterItsHiddenTime)
{
    GameObject& go = GameObject::Create("Blink");
    GameObject& target = GameObject::Create("Light", &go.GetTransform());
    // Kept inactive while the component is added and given its times, so it first becomes active
    // with all of them set.
    go.SetActive(false);
    auto& gap = go.AddComponent<GapShow>();
    gap.Target = &target;
    // With the same minimum and maximum the shown time is fixed, and the switches can be foretold.
    gap.ShowTimeMin = gap.ShowTimeMax = 2.0f;
    gap.HideTime = 1.0f;
    go.SetActive(true);
    std::vector<int> changes;  // frames at which the light switched
    bool shown = true;
    // Seven seconds hold two full rounds of 2 s shown and 1 s hidden: switches near 2, 3, 5 and 6
    // s. The next would come near 8 s, so exactly four are expected.
    for (int frame = 1; frame <= 60 * 7; ++frame)
    {
        Tick(1);
        if (target.ActiveSelf() != shown)
        {
            shown = target.ActiveSelf();
            changes.push_back(frame);
        }
    }
    // A little over 2 s shown, a little over 1 s hidden, by turns.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes[0], 121, 2);
    EXPECT_NEAR(changes[1] - changes[0], 61, 2);
    EXPECT_NEAR(changes[2] - changes[1], 121, 2);
    EXPECT_NEAR(changes[3] - changes[2], 61, 2);
}

TEST_F(BattleViewsTest, AReaperFadesInPlaysItsSkillOnceAndFadesOutEvenWithoutOne)
{
    for (const char* animations : {R"({"skill": 0.5})", R"({"idle": 1})"})
    {
        GameObject& go = GameObject::Create("Reaper");
        GameObject& figure = GameObject::Create("Figure", &go.GetTransform());
        GameObject& glow = GameObject::Create("Glow", &go.GetTransform());
        // Inactive until the skeleton data, the figure and the glow are all in place, since
        // activating the object is what starts the effect.
        go.SetActive(false);
        auto& skeleton = figure.AddComponent<Platform::SkeletonView>();
        auto data = Platform::SkeletonData::FromJson(std::string(R"({"animations": )") + animations + "}");
        ASSERT_TRUE(data);
        skeleton.SetSkeletonData(std::make_shared<const Platform::SkeletonData>(std::move(*data)));
        auto& reaper = go.AddComponent<ReaperEffect>();
        reaper.Anim = &skeleton;
        reaper.ShowEff = &glow;
        glow.SetActive(false);
        const bool hasSkill = skeleton.HasAnimation("skill");
        go.SetActive(true);
        EXPECT_TRUE(glow.ActiveSelf()) << animations;
        EXPECT_EQ(skeleton.GetSkeleton().Tint.a, 0.0f) << animations;
        // Only the skeleton with a skill can be checked for full opacity here, because the other
        // one goes straight on to fading out.
        Tick(12);  // 0.2 s: faded in
        if (hasSkill)
        {
            EXPECT_EQ(skeleton.GetSkeleton().Tint.a, 1.0f);
            ASSERT_NE(skeleton.Tracks().Current(0), nullptr);
            EXPECT_EQ(skeleton.Tracks().Current(0)->AnimationName(), "skill");
            Tick(30);  // the skill's half second
        }
        // A quarter of a second for the fade-out, counted from the end of the skill or, without
        // one, from the end of the fade-in.
        Tick(15);
        EXPECT_FALSE(figure.ActiveSelf()) << animations;
        EXPECT_EQ(skeleton.GetSkeleton().Tint.a, 0.0f) << animations;
        // Going inactive, as on a return to the pool, must hide the glow again so that the next
        // show starts without it.
        go.SetActive(false);
        EXPECT_FALSE(glow.ActiveSelf()) << animations;
    }
}

TEST_F(BattleViewsTest, AWeaponBulletShowsTheWeaponEquippedWhenItsAtlasArrivesAndNothingAfterItsReturn)
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    ASSERT_FALSE(common->Data().LeaderEquipmentsPaths.empty());
    const std::string atlas = common->Data().LeaderEquipmentsPaths[0];
    auto* weapons = Cfg::Equipment::TbEquipment::Instance();
    const auto* first = weapons->GetOrDefault(Cfg::EquipmentType::Weapon, 1);
    const auto* weapon = weapons->GetOrDefault(Cfg::EquipmentType::Weapon, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(weapon, nullptr);
    // The name of a region is built from the icon number plus 1000, so icon 2 gives "weapon_1002".
    const std::string old = "weapon_" + std::to_string(first->Icon + 1000);
    const std::string region = "weapon_" + std::to_string(weapon->Icon + 1000);
    // The two regions differ in size, so the checks at the end can tell which of them became the
    // sprite.
    UsePackage({{atlas, R"({"regions": [{"name": ")" + old + R"(", "width": 16, "height": 16}, {"name": ")" + region +
                            R"(", "width": 64, "height": 32}]})"}});
    ViewedBattle();
    m_Input.Equipments[Cfg::EquipmentType::Weapon] = 1;

    GameObject& go = GameObject::Create("WeaponBullet");
    auto& renderer = GameObject::Create("Img", &go.GetTransform()).AddComponent<Platform::SpriteRenderer>();
    auto& view = go.AddComponent<WeaponBulletView>();
    Cfg::Battle::CfgBullet row;
    Bullet bullet = FlyingBullet(row);

    // Returned to its pool before the atlas arrived: the load is let go and the image stays empty.
    view.Show(bullet);
    ASSERT_NE(view.handle, nullptr);
    // Switching the object off is what a return to the pool does to it; the view must drop its
    // load at that moment.
    go.SetActive(false);
    EXPECT_EQ(view.handle, nullptr);
    // Frames enough for a load that was not let go to go on and set the sprite.
    Tick(10);
    EXPECT_EQ(renderer.GetSprite(), nullptr);

    // Shown again: the sprite is the weapon equipped when the atlas arrives, not when it was fired.
    go.SetActive(true);
    view.Show(bullet);
    EXPECT_NEAR(renderer.GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);  // from the raised start
    // Changed after Show and before the next frame, so a view that had noted the weapon when it
    // was fired would show the first region.
    m_Input.Equipments[Cfg::EquipmentType::Weapon] = 2;
    ASSERT_TRUE(StepUntilLoaded(view));
    ASSERT_NE(renderer.GetSprite(), nullptr);
    EXPECT_EQ(renderer.GetSprite()->Name, region);
    EXPECT_EQ(renderer.GetSprite()->Size, (Platform::Vector2{64, 32}));
    EXPECT_EQ(renderer.GetSprite()->PixelsPerUnit, 100.0f);
    // Destroyed by hand so that the view lets go of its atlas while the battle and the package
    // system still exist.
    GameObject::DestroyImmediate(&go);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
