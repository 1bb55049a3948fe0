#include "BattleTestFixture.h"

#include <cmath>
#include <map>

#include "BattleViewAssetsE.h"
#include "battle/BattleStateHash.h"
#include "battle/view/AssetBattleViews.h"
#include "battle/view/BulletViews.h"
#include "battle/view/EffectView.h"
#include "battle/view/SceneEffects.h"
#include "config/battle/CfgBullet.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/assets/AssetMgr.h"
#include "core/events/UIControlEvents.h"
#include "core/util/AnimationCallBack.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/render/SkeletonComponent.h"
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
    bool Loaded = true;
    std::map<std::string, int> Made;
    std::map<std::string, std::vector<ObjectRef<GameObject>>> Kept;
    int DoubleReturns = 0;

    int Active(const std::string& path) const
    {
        auto made = Made.find(path);
        auto kept = Kept.find(path);
        return (made != Made.end() ? made->second : 0) - (kept != Kept.end() ? static_cast<int>(kept->second.size()) : 0);
    }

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
        ++Made[path];
        return go;
    }
    void Give(const std::string& path, GameObject* go)
    {
        auto& kept = Kept[path];
        if (std::find(kept.begin(), kept.end(), go) != kept.end())
        {
            ++DoubleReturns;
            return;
        }
        go->SetActive(false);
        go->GetTransform().SetParent(nullptr, false);
        kept.emplace_back(go);
    }

    GameObject* GetEffectObject(const std::string& path, int) override { return Take(path); }
    void ReturnEffectObject(const std::string& path, GameObject* go) override { Give(path, go); }
    GameObject* GetDamageObject() override { return Take(Game::AssetMgr::DamagePath); }
    void ReturnDamageObject(GameObject* go) override { Give(Game::AssetMgr::DamagePath, go); }
    BulletView* GetBulletView(const std::string& path, int) override
    {
        GameObject* go = Take(path);
        return go != nullptr ? go->GetComponent<SceneBulletView>() : nullptr;
    }
    void ReturnBulletView(const std::string& path, BulletView* view) override
    {
        Give(path, &dynamic_cast<SceneBulletView*>(view)->GetGameObject());
    }
};

constexpr const char* HitPath = "Assets/Res/Prefabs/Battle/Effect/HitArrow.prefab";
constexpr const char* ArrowPath = "Assets/Res/Prefabs/Battle/Bullet/Arrow.prefab";

// The fixture's leader and pet shoot arrows that leave a hit effect.
BattleFixture::Sources ViewTables()
{
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbbullet"][0]["ResPath"] = ArrowPath;
    sources["battle_tbbullet"][0]["HitEffectPath"] = HitPath;
    return sources;
}

class BattleViewsTest : public BattleTest
{
protected:
    BattleViewsTest() : BattleTest(ViewTables()) { AssetBattleViews::RegisterLayoutKinds(); }
    // The battle goes while the pools and the scene still exist, as in the game.
    void TearDown() override { m_Engine.Singletons().DestroyAll(); }

    BattleMgr& ViewedBattle()
    {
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
            m_Clock.Advance(1.0 / 60.0);
            m_Engine.Tick(1.0 / 60.0);
        }
    }

    Platform::Scene m_Scene{"Battle"};
    Platform::SceneLoop m_Loop{m_Engine, m_Scene};
    FakePools m_Pools;
};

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
        Platform::Transform* parent = c.parent != nullptr ? c.parent : units.UnitParent.Get();
        ASSERT_EQ(parent->ChildCount(), 1u) << c.name;
        Platform::Transform& shown = parent->GetChild(0);
        EXPECT_EQ(shown.LocalPosition(), (Vector3{1.5f, 0.25f, 0.0f})) << c.name;
        EXPECT_NEAR(shown.LocalEulerAngles().z, c.angle, 1e-4f) << c.name;
        EXPECT_EQ(shown.LocalScale(), c.shownScale) << c.name;
        // One second of frames, whatever the battle does: paused here.
        battle.SwitchLogicUpdating(false);
        Tick(59);
        EXPECT_EQ(overs, 0) << c.name;
        Tick(3);
        EXPECT_EQ(overs, 1) << c.name;
        EXPECT_EQ(m_Pools.Active(HitPath), 0) << c.name;
        shown.GetGameObject().GetComponent<EffectView>()->Over();  // late: nothing more
        EXPECT_EQ(overs, 1) << c.name;
    }
    EXPECT_EQ(m_Pools.Made[HitPath], 1);  // one object, reused
    EXPECT_EQ(m_Pools.DoubleReturns, 0);

    // A pool with nothing to give: no effect, and its end action never runs.
    m_Pools.Loaded = false;
    int overs = 0;
    units.CreateEffect(HitPath, Vector3{}, Vector3{}, Vector3{}, nullptr, [&overs] { ++overs; });
    Tick(120);
    EXPECT_EQ(overs, 0);
}

TEST_F(BattleViewsTest, AnEffectOnATargetFollowsItUntilReusedAtAPoint)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    Platform::Transform& target = GameObject::Create("Target", units.UnitParent.Get()).GetTransform();
    target.SetLocalPosition({1, 1, 0});
    units.CreateEffect(HitPath, target, Vector3{}, Vector3{}, nullptr, nullptr);
    EffectView* view = nullptr;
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
    view->Over();
    units.CreateEffect(HitPath, Vector3{5, 0, 0}, Vector3{}, Vector3{}, nullptr, nullptr);
    target.SetLocalPosition({0, 0, 0});
    Tick(1);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
}

TEST_F(BattleViewsTest, DamageNumbersShowTheSizeAndColourAndGoBackOnceAtTheirEndOrAtClear)
{
    BattleMgr& battle = ViewedBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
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
    const Case cases[] = {{"critical", true, {1, 0, 0, 1}, 1}, {"normal", false, {1, 1, 1, 1}, 1}};
    for (const Case& c : cases)
    {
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
    std::vector<GameObject*> shown{units.damages[0].Get(), units.damages[1].Get()};
    units.Clear();
    EXPECT_TRUE(units.damages.empty());
    EXPECT_EQ(m_Pools.Active(damage), 0);
    for (GameObject* go : shown)
    {
        units.OnDamageFloatOver(go);
    }
    Tick(62);
    EXPECT_EQ(m_Pools.DoubleReturns, 0);

    // A pool with none: no number and no punch.
    m_Pools.Loaded = false;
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
            EXPECT_EQ(child->LocalPosition(),
                      (Vector3{first->PosX() / 100.0f, static_cast<float>(first->PosY + style->Height / 2) / 100.0f, 0}));
        }
    }
    EXPECT_TRUE(placed);

    // New gear: the upgrade flash and its sound.
    Game::CombineEquipmentUpdateEvent::SendEventMessage(Cfg::EquipmentType::Weapon, 2, 0);
    EXPECT_EQ(m_Pools.Active(BattleUnitMgr::LeaderUpgradePath), 1);
    ASSERT_FALSE(sounds.all.empty());
    EXPECT_EQ(sounds.all.back().SoundType, Cfg::SoundType::CharacterUpgrade);

    // The leader's death: its effect after the 0.7 s call, at its full height.
    units.DoUnitDeltaHp(nullptr, units.Leader.get(), -units.Leader->CurHp, false);
    RunRealTimeCalls();
    EXPECT_EQ(m_Pools.Active(BattleUnitMgr::LeaderDeathPath), 1);
    EXPECT_EQ(units.GetLeader(), nullptr);
}

TEST_F(BattleViewsTest, ViewsOnTheBattleNeitherMoveTheLogicNorOutgrowTheirPools)
{
    m_Input.Stats[StatsType::CHC] = 3000;
    m_Input.PetIds[0] = 1;
    m_Input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    const FakeInput start = m_Input;
    auto run = [this, &start](bool views)
    {
        m_Input = start;
        m_Logic.Seed(11);
        m_Presentation.Seed(12);
        BattleMgr& battle = views ? ViewedBattle() : MakeBattle();
        battle.EnterCurrentMainStage();
        int mostNumbers = 0;
        for (int frame = 0; frame < 60 * 40; ++frame)
        {
            Tick(1);
            if (frame % 30 == 29)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
            mostNumbers = std::max(mostNumbers, static_cast<int>(battle.UnitMgr()->damages.size()));
        }
        const std::uint64_t hash = BattleStateHash::Of(battle);
        const int kills = battle.Kills();
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
        return std::tuple{hash, kills, mostNumbers};
    };
    const auto [headless, headlessKills, noNumbers] = run(false);
    const auto [viewed, viewedKills, mostNumbers] = run(true);
    EXPECT_EQ(viewed, headless);
    EXPECT_EQ(viewedKills, headlessKills);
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

}  // namespace
}  // namespace Ostrand::Battle::Testing
