/*
 * Plays battles on small skill tables and checks what the skills' view objects show and how they
 * hold the leader. Start makes a battle whose skill manager can take its views from CodeViews,
 * Play steps logic, skeletons and waiting calls together, and End destroys the battle so that a
 * test can start another. CodeViews both builds the views and takes views and coin pictures back,
 * and its switches and counters carry over between the battles of one test. Shown turns a view's
 * object tree into text, so that a reused view can be compared with a new one.
 */
#include "BattleTestFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "battle/BattleStateHash.h"
#include "battle/SkillCoin.h"
#include "battle/SkillEmitter.h"
#include "battle/view/EffectView.h"
#include "battle/view/LeaderPause.h"
#include "battle/view/SkillPressItem.h"
#include "battle/view/SkillViewArea.h"
#include "battle/view/SkillViewCoin.h"
#include "battle/view/SkillViewLeader.h"
#include "battle/view/SkillViewPlain.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonData.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::SkillType;
using Cfg::StatsType;
using Platform::GameObject;

// A skeleton whose "skill" lasts a second, or one without it.
Platform::SkeletonDataHandle Skeleton(bool withSkill)
{
    auto data = std::make_shared<Platform::SkeletonData>();
    data->Animations.push_back({"idle", 1.0f});
    if (withSkill)
    {
        data->Animations.push_back({"skill", 1.0f});
    }
    return data;
}

GameObject& Child(GameObject& parent, const char* name)
{
    return GameObject::Create(name, &parent.GetTransform());
}

Platform::SkeletonView& SkeletonChild(GameObject& parent, bool withSkill)
{
    auto& anim = Child(parent, "Anim").AddComponent<Platform::SkeletonView>();
    anim.SetSkeletonData(Skeleton(withSkill));
    return anim;
}

// Views built in code as their assets would carry them, and coin pictures from a counted pool.
class CodeViews final : public ISkillViewSource, public ISkillViewObjects
{
public:
    // Decides whether the skeletons of the block counter and the dragon breath carry "skill"; the
    // hydra's has it in either case.
    bool SkillAnimation = true;
    // Read for the block counter alone: when false its view is built with Anim left unset.
    bool WithParts = true;
    // While set, views come from and go back to a pool per kind.
    bool Pooled = false;
    // Coin pictures handed out and not yet returned. Views going back to their own pools leave
    // this count alone, so zero means that the coins balance.
    int PicturesOut = 0;
    int PicturesTaken = 0;
    int TrailClears = 0;
    // Views built, not views handed out: one taken again from a pool is not added. The list grows
    // over all battles of a test, so a count taken after a second battle includes the first one's
    // views.
    std::vector<GameObject*> Made;

    // While set the templates are loading: no view, and the manager waits for the load's end.
    bool Loading = false;
    std::vector<std::function<void()>> Waiting;

    // Queues the callback without calling it, whatever Loading says; FinishLoading is what runs
    // it.
    void WhenCached(Skill& skill, std::function<void()> onCached) override
    {
        (void)skill;
        Waiting.push_back(std::move(onCached));
    }
    void FinishLoading()
    {
        // Cleared before the callbacks run, because one that asks for its view through
        // CreateSkillView would otherwise get null again.
        Loading = false;
        // The list is moved out first, so a callback that registers another wait adds to the
        // emptied member and not to the vector being walked.
        auto waiting = std::move(Waiting);
        Waiting.clear();
        for (auto& call : waiting)
        {
            call();
        }
    }

    std::unique_ptr<SkillView> CreateSkillView(Skill& skill) override
    {
        if (Loading)
        {
            return nullptr;
        }
        if (Pooled)
        {
            // One pool per kind, as the asset cache keeps one per template path.
            const std::string& path = m_PoolPaths.try_emplace(skill.Cfg->Type, "view:" + std::to_string(static_cast<int>(skill.Cfg->Type))).first->second;
            // Looking the path up also creates its entry in m_Kept. That entry is how
            // ReturnGameObject later tells a view from a coin picture, so it has to exist before
            // the view comes back.
            std::vector<GameObject*>& kept = m_Kept[path];
            GameObject* object = nullptr;
            if (!kept.empty())
            {
                // The view returned last is taken first, already built, so Build and Made are
                // skipped and whatever its last use left on it would still show.
                object = kept.back();
                kept.pop_back();
                object->SetActive(true);
            }
            else
            {
                object = &GameObject::Create("view");
                Build(skill.Cfg->Type, *object);
                Made.push_back(object);
            }
            return SkillViewLink::Bind(skill, *object, this, &path);
        }
        GameObject& object = GameObject::Create("view");
        Build(skill.Cfg->Type, object);
        Made.push_back(&object);
        // Bound without a pool path, unlike the pooled branch above.
        return SkillViewLink::Bind(skill, object, this);
    }
    // Makes a new object on each call and ignores the limit. The trail child is required, since
    // ReturnGameObject reads its clear count without testing for null.
    GameObject* GetGameObject(const std::string& path, int max) override
    {
        (void)max;
        ++PicturesOut;
        ++PicturesTaken;
        GameObject& coin = GameObject::Create(path);
        Child(coin, "trail").AddComponent<Platform::TrailRenderer>();
        return &coin;
    }
    void ReturnGameObject(const std::string& path, GameObject* object) override
    {
        // Only paths that CreateSkillView entered in m_Kept match here. Such an object is switched
        // off and kept; one with another path is taken as a coin picture and destroyed below.
        if (auto it = m_Kept.find(path); it != m_Kept.end())
        {
            object->SetActive(false);
            it->second.push_back(object);
            return;
        }
        --PicturesOut;
        // The count has to be read before the object is destroyed, and summing it here keeps the
        // clears of pictures that no longer exist.
        TrailClears += object->GetComponentInChildren<Platform::TrailRenderer>(true)->ClearCount();
        GameObject::Destroy(object);
    }

private:
    std::map<SkillType, std::string> m_PoolPaths;
    std::map<std::string, std::vector<GameObject*>> m_Kept;

    // Gives the object the view component of its skill type and wires the child parts that the
    // component's fields point to. Types without a case of their own, such as SlimyPress, get
    // SkillViewBigPress.
    void Build(SkillType type, GameObject& object) const
    {
        switch (type)
        {
            case SkillType::BlockCounter:
            {
                auto& view = object.AddComponent<SkillViewBlockCounter>();
                if (WithParts)
                {
                    view.Anim = &SkeletonChild(object, SkillAnimation);
                }
                break;
            }
            case SkillType::DragonBreath:
            {
                auto& view = object.AddComponent<SkillViewDragonBreath>();
                view.Anim = &SkeletonChild(object, SkillAnimation);
                view.AtkEff = &Child(object, "AtkEff");
                break;
            }
            case SkillType::Battlesphere:
            {
                auto& view = object.AddComponent<SkillViewBattleSphere>();
                // Two spheres are built in either case, so that a test can see the view leave the
                // second one hidden.
                for (const char* name : {"Sphere0", "Sphere1"})
                {
                    GameObject& sphere = Child(object, name);
                    view.Animtors.emplace_back(&sphere.AddComponent<Platform::Animator>());
                    sphere.AddComponent<Platform::SpriteRenderer>();
                }
                break;
            }
            case SkillType::MagicCoin:
                object.AddComponent<SkillViewMagicCoin>();
                break;
            case SkillType::DarkClouds:
                object.AddComponent<SkillViewDarkClouds>().DarkCloud =
                    &Child(object, "Cloud").AddComponent<Platform::Animator>();
                break;
            case SkillType::Shield:
            {
                auto& view = object.AddComponent<SkillViewShield>();
                GameObject& effect = Child(object, "Effect");
                effect.AddComponent<Platform::Animator>();
                view.Effect = &effect;
                break;
            }
            case SkillType::Weapon:
                object.AddComponent<SkillViewWeapon>().Effect = &Child(object, "Effect");
                break;
            case SkillType::Rage:
                object.AddComponent<SkillViewRage>();
                // The child is not assigned to a field of the view, unlike most of the parts
                // above; the same goes for the explosion's "Blast".
                Child(object, "Aura");
                break;
            case SkillType::SummonHydra:
                object.AddComponent<SkillViewSummonHydra>().Anim = &SkeletonChild(object, true);
                break;
            case SkillType::Explosion:
                object.AddComponent<SkillViewExplosion>();
                Child(object, "Blast");
                break;
            default:
                object.AddComponent<SkillViewBigPress>();
                break;
        }
    }
};

// Extends the fixture's small tables with one bullet and replaces the whole skill table, so the
// skill ids used in these tests are the ones listed here.
BattleFixture::Sources ViewTables()
{
    using BattleFixture::Row;
    BattleFixture::Sources sources = SmallTables();
    // Bullet 2 is the one that the rows below refer to with {2}.
    sources["battle_tbbullet"].push_back(
        Row("battle_tbbullet", {{"Id", 2}, {"FlyType", 2}, {"HitRange", 80}}));
    auto skill = [](int id, const char* type, float coolDown, float duration, float speed, const Json& params)
    {
        // The first path, "coin", is also the name the shield test expects on its hit effect,
        // since the effect source there names an object after the path it is asked for.
        return SkillRow(id, type, coolDown, duration, speed, {2}, params,
                        {{"EffectValue", {{"Base", 10000}}}, {"SubResPath", {"coin", "hit"}}});
    };
    // Each row gives id, type, cool-down, duration, speed and parameters. The block counter
    // appears three times: 1 blocks the test's hit without a scripted roll, 9 has the parameter 1
    // in place of 10000 and blocks rarely, and 12 has a cool-down of 0.5 s, so that its cycle ends
    // quickly.
    sources["battle_tbskill"] = {
        skill(1, "BlockCounter", 4.0f, 1.0f, 1.0f, {10000}),
        skill(2, "DragonBreath", 6.0f, 2.0f, 2.0f, {100}),
        skill(3, "Battlesphere", 8.0f, 3.0f, 1.0f, {-60, 160, 20000}),
        skill(4, "MagicCoin", 6.0f, 2.0f, 2.0f, {0, 120, 0, 150, 300, 900}),
        skill(5, "DarkClouds", 7.0f, 3.0f, 1.5f, {300, 200, 80}),
        skill(6, "Shield", 10.0f, 4.0f, 0.0f, {0, 10000, 5000}),
        skill(7, "SummonHydra", 9.0f, 3.0f, 1.0f, {200, 0}),
        skill(8, "SlimyPress", 3.0f, 0.0f, 1.0f, {100}),
        skill(9, "BlockCounter", 4.0f, 1.0f, 1.0f, {1}),
        skill(11, "Rage", 8.0f, 2.0f, 0.0f, {500}),
        skill(12, "BlockCounter", 0.5f, 0.1f, 0.0f, {10000}),
        skill(10, "Weapon", 5.0f, 0.5f, 0.0f, {300, 700, 5000, 15000}),
    };
    return sources;
}

class SkillViewTest : public BattleTest
{
protected:
    // The coin total is static and would otherwise carry over from one test to the next.
    SkillViewTest() : BattleTest(ViewTables()) { SkillMagicCoin::ResetTotalCount(); }
    // Runs after every test body, when the battles have been ended. The count is static too, so a
    // hold left behind by a destroyed battle still shows here.
    ~SkillViewTest() override { EXPECT_EQ(LeaderPause::Count(), 0u) << "a view kept its hold on the leader"; }

    BattleMgr& Start(bool views)
    {
        m_Input.Stats[StatsType::SD] = 10000;
        m_Input.Stats[StatsType::SkillTime] = 10000;
        BattleMgr& battle = MakeBattle();
        if (views)
        {
            // Set before the stage is entered, so that skills slotted from then on find the
            // source. With `views` false the manager keeps whatever the fixture gave it, and
            // CodeViews is not asked.
            battle.Skills().SetViewSource(&m_Views);
        }
        battle.EnterCurrentMainStage();
        // Past the stage's opening cut, with the first wave on the road.
        Play(battle, 30);
        return battle;
    }
    // Logic steps with the skeletons advanced by the same frame time, as the engine does;
    // transitions and the leader's death calls answer after 30 frames.
    void Play(BattleMgr& battle, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The logic goes first, so an animation that completes in this frame lifts its hold
            // after the step, and the leader can act on it from the next frame.
            battle.LogicUpdate(1.0f / 60.0f);
            Platform::SkeletonComponent::StepAll(1.0 / 60.0);
            // The frame count runs on between battles. Start's 30 frames still contain exactly one
            // multiple of 30 wherever the count stands, so waiting calls and cuts are answered
            // once before a test goes on.
            if (++m_Frame % 30 == 0)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
        }
    }
    // Frames of play and the leader's own shots in them.
    int PlayCountingShots(BattleMgr& battle, int frames)
    {
        const Unit* leader = battle.UnitMgr()->GetLeader();
        int shots = 0;
        // A local group, so the listening ends with this call and the lambda's reference to
        // `shots` does not outlive it. Shots by other units add 0.
        Platform::ListenerGroup listeners;
        listeners.Add<BattleUnitShootEvent>([&shots, leader](BattleUnitShootEvent& e)
                                            { shots += e.Unit == leader; });
        Play(battle, frames);
        return shots;
    }
    // Units, skills and views belong to the battle being destroyed, so references a test took from
    // them must not be used after this. Loops over cases need it before their next Start.
    void End() { m_Engine.Singletons().DestroySingleton<BattleMgr>(); }

    CodeViews m_Views;
    int m_Frame = 0;
};

TEST_F(SkillViewTest, ABlockHoldsTheLeaderUntilItsSkillAnimationCompletes)
{
    struct Case
    {
        const char* name;
        bool skillAnimation;
        bool withParts;
        bool heldAfterHit;
    };
    // Only the first case has something to wait for. With no "skill" to play, or no skeleton to
    // play it on, there would be no completion to lift a hold, so the view must not take one.
    for (const Case& c :
         {Case{"with the animation", true, true, true}, Case{"skeleton without skill", false, true, false},
          Case{"no skeleton at all", true, false, false}})
    {
        m_Views.SkillAnimation = c.skillAnimation;
        m_Views.WithParts = c.withParts;
        BattleMgr& battle = Start(true);
        battle.Skills().SetSkill(0, 1, false);
        BattleUnitMgr& units = *battle.UnitMgr();
        Unit& leader = *units.GetLeader();
        // The hit is what sets off the block; the skill is not cast. The checks follow with no
        // frame between, so the hold has to be taken inside this call.
        units.DoUnitDeltaHp(units.CurEnemies.front().get(), &leader, BigInteger(-50), false);
        EXPECT_EQ(leader.ShootPause, c.heldAfterHit) << c.name;
        EXPECT_EQ(leader.AIPause, c.heldAfterHit) << c.name;
        // The leader, in reach of the wave, shoots every half second unless held.
        const int shots = PlayCountingShots(battle, 50);
        // The 50 frames just played are about 0.83 s. That is longer than the half second between
        // shots, so a free leader must have fired, and shorter than the one-second "skill", so a
        // held one must not have.
        if (c.heldAfterHit)
        {
            EXPECT_EQ(shots, 0) << c.name;
            EXPECT_TRUE(leader.AIPause) << c.name;
        }
        else
        {
            EXPECT_GT(shots, 0) << c.name;
        }
        // Blocks of the enemies' own hits come and go; between them the leader is free.
        for (int frame = 0; frame < 600 && leader.ShootPause; ++frame)
        {
            // At most 600 frames, ten seconds, so a hold that is not lifted fails the checks below
            // and does not hang the test.
            Play(battle, 1);
        }
        EXPECT_FALSE(leader.ShootPause) << c.name;
        EXPECT_FALSE(leader.AIPause) << c.name;
        End();
    }
}

TEST_F(SkillViewTest, AViewLetGoMidShowLiftsItsPause)
{
    // Each `letGo` ends the view's use in a different way while its hold is on; `aiHeld` tells the
    // block, which stops the AI as well, from the breath, which stops the shooting alone.
    struct Case
    {
        const char* name;
        int skillId;
        bool aiHeld;
        std::function<void(BattleMgr&)> letGo;
    };
    const std::vector<Case> cases{
        {"block, slot refilled", 1, true, [](BattleMgr& b) { b.Skills().SetSkill(0, 3, false); }},
        {"block, battle clear", 1, true, [](BattleMgr& b) { b.Skills().Clear(); }},
        {"block, cool-down end", 12, true,
         [this](BattleMgr& b)
         {
             // Cast, its cycle (0.6 s and a cool-down of 0.5 s) ends inside the second-long block.
             b.Skills().InvokeSkillByIndex(0);
             for (int frame = 0; frame < 120 && b.Skills().UsingSkills[0]->View; ++frame)
             {
                 // Frame by frame until the view is gone, so the checks after `letGo` come right
                 // at that moment. The cap of 120 frames is two seconds, against a cycle of 1.1 s.
                 Play(b, 1);
             }
             EXPECT_EQ(b.Skills().UsingSkills[0]->View, nullptr);
         }},
        {"breath, slot emptied", 2, false, [](BattleMgr& b) { b.Skills().SetSkill(0, 0, false); }},
        {"breath, battle clear", 2, false, [](BattleMgr& b) { b.Skills().Clear(); }},
        {"breath, leader died", 2, false,
         [](BattleMgr& b)
         {
             // Health is set directly and the skill manager alone is updated once, so the hold
             // must be lifted by that update and not by later frames of the battle.
             b.UnitMgr()->GetLeader()->CurHp = 0;
             b.Skills().Update(1.0f / 60.0f);
         }},
    };
    for (const Case& c : cases)
    {
        BattleMgr& battle = Start(true);
        battle.Skills().SetSkill(0, c.skillId, false);
        Unit& leader = *battle.UnitMgr()->GetLeader();
        // Skill 2, the breath, is cast; the block counters need a hit to start their show.
        if (c.skillId != 2)
        {
            battle.UnitMgr()->DoUnitDeltaHp(battle.UnitMgr()->CurEnemies.front().get(), &leader,
                                            BigInteger(-50), false);
        }
        else
        {
            battle.Skills().InvokeSkillByIndex(0);
        }
        // Without a hold at this point the checks after `letGo` would pass without proving a
        // thing.
        ASSERT_TRUE(leader.ShootPause) << c.name;
        EXPECT_EQ(leader.AIPause, c.aiHeld) << c.name;
        c.letGo(battle);
        // Except in the cool-down case no whole frame is played after `letGo`, so the view has to
        // drop its hold as it goes and cannot leave that to its animation.
        EXPECT_FALSE(leader.ShootPause) << c.name;
        EXPECT_FALSE(leader.AIPause) << c.name;
        End();
    }
}

TEST_F(SkillViewTest, TheBreathHoldsTheShootingToItsFadeAndAnOverlappingBlockDoesNotEndIt)
{
    BattleMgr& battle = Start(true);
    battle.Skills().SetSkill(0, 2, false);
    // A block counter that blocks (almost) only the hit the test makes.
    battle.Skills().SetSkill(1, 9, false);
    BattleUnitMgr& units = *battle.UnitMgr();
    Unit& leader = *units.GetLeader();
    battle.Skills().InvokeSkillByIndex(0);
    const Skill& breath = *battle.Skills().UsingSkills[0];
    // A block inside the breath: when its animation is over the breath still holds the shooting.
    m_Logic.PushInt(0);
    // The 0 just queued on the logic stream is there for this hit's block roll, which makes the
    // rarely blocking skill 9 block it. It has to be queued directly before the hit, or another
    // draw would use it up.
    units.DoUnitDeltaHp(units.CurEnemies.front().get(), &leader, BigInteger(-50), false);
    EXPECT_TRUE(leader.AIPause);
    // 70 frames are about 1.17 s: past the block's one-second animation and still inside the
    // breath's duration of 2 s.
    Play(battle, 70);
    ASSERT_TRUE(breath.IsRunning());
    // Both views held the shooting, so the end of the block may take away its own hold only. A
    // plain flag cleared by whichever ends first would fail here.
    EXPECT_TRUE(leader.ShootPause);
    EXPECT_FALSE(leader.AIPause);
    int steps = 0;
    while (breath.IsRunning() && steps++ < 600)
    {
        // One frame at a time, so no shot is missed up to and including the frame in which the
        // breath stops running. The 600 steps bound the loop if it does not stop.
        ASSERT_EQ(PlayCountingShots(battle, 1), 0);
    }
    EXPECT_FALSE(breath.IsRunning());
    EXPECT_FALSE(leader.ShootPause);
    // Free again, the leader shoots: the count above is no empty check.
    EXPECT_GT(PlayCountingShots(battle, 120), 0);
    End();
}

TEST_F(SkillViewTest, ViewsWithoutPausesLeaveTheBattleAndItsLogicStreamAsTheyAre)
{
    auto run = [this](bool views)
    {
        // Both runs from the same start: the player, the streams and the skill counters.
        m_Input = FakeInput{};
        GiveHero(m_Input);
        // Five skills and an empty slot. The breath, the block counter and the rest that act on
        // the leader are left out, because a hold on his shooting does change the battle.
        m_Input.SkillIds = {3, 4, 5, 7, 8, 0};
        m_Logic = Platform::ScriptedRandom{11};
        m_Presentation = Platform::ScriptedRandom{12};
        m_Cuts.pending.clear();
        m_RealTime.clear();
        // Play answers waiting calls on multiples of 30 of this count, so both runs have to start
        // it at the same point.
        m_Frame = 0;
        SkillMagicCoin::ResetTotalCount();
        BattleMgr& battle = Start(views);
        SkillAutoSwtichEvent::SendEventMessage(true);
        Play(battle, 60 * 40);
        // The next draw of the logic stream goes into the digest. A view that took a number from
        // that stream would shift this draw, even if the battle's state had come out the same.
        const std::uint64_t digest =
            BattleStateHash::Of(battle, static_cast<std::uint64_t>(m_Logic.Range(0, 1 << 30)));
        End();
        return digest;
    };
    // The run without views has to come first: Made only grows, so after the other run it could
    // not show that no view was built.
    const std::uint64_t off = run(false);
    EXPECT_TRUE(m_Views.Made.empty());
    const std::uint64_t on = run(true);
    EXPECT_GT(m_Views.Made.size(), 4u) << "every slotted skill got its view";
    EXPECT_EQ(on, off);
    EXPECT_GT(m_Views.PicturesTaken, 0);
    EXPECT_GT(m_Views.TrailClears, 0) << "coins that turned had their trails cleared";
    // Checked after the battle has ended, so pictures still in flight at that moment must have
    // been returned as well.
    EXPECT_EQ(m_Views.PicturesOut, 0) << "every coin picture went back to its pool";
}

// The shield's hit flash stands on the shield's own picture, which keeps by the leader; a shield
// without a view puts it on the unit layer.
TEST_F(SkillViewTest, TheShieldsHitFlashStandsOnItsPicture)
{
    // Effects as bare objects that stay, so the test sees where each was put.
    struct Effects final : IEffectObjectSource
    {
        // ReturnEffectObject does nothing, so these objects stay alive until the loop at the end
        // destroys them.
        std::vector<GameObject*> Shown;
        GameObject* GetEffectObject(const std::string& path, int) override
        {
            GameObject& go = GameObject::Create(path);
            go.AddComponent<EffectView>();
            Shown.push_back(&go);
            return &go;
        }
        void ReturnEffectObject(const std::string&, GameObject*) override {}
        GameObject* GetDamageObject() override { return nullptr; }
        void ReturnDamageObject(GameObject*) override {}
    };
    for (const bool views : {true, false})
    {
        // The battle keeps a pointer to this source, so it is declared outside the battle's life
        // and End is called before it goes out of scope.
        Effects effects;
        BattleMgr& battle = Start(views);
        BattleUnitMgr& units = *battle.UnitMgr();
        units.SetEffectSource(&effects);
        BattleSkillMgr& skills = battle.Skills();
        skills.SetSkill(0, 6, false);
        skills.InvokeSkillByIndex(0);
        Play(battle, 20);  // past the delay: the shield holds
        // Casting the shield may have shown effects of its own; the hit has to add exactly one to
        // whatever is there.
        const std::size_t before = effects.Shown.size();
        units.DoUnitDeltaHp(nullptr, units.Leader.get(), BigInteger(-1), false);
        ASSERT_EQ(effects.Shown.size(), before + 1) << views;
        const Platform::Transform& flash = effects.Shown.back()->GetTransform();
        EXPECT_EQ(effects.Shown.back()->Name(), "coin") << views;
        const auto* link = static_cast<SkillViewLink*>(skills.UsingSkills[0]->View.get());
        // Without views the link is null, and it is followed only in the branch where views are
        // on.
        EXPECT_EQ(flash.Parent(), views ? &link->Object()->GetTransform() : units.UnitParent.Get()) << views;
        EXPECT_EQ(flash.LocalPosition(), (Platform::Vector3{0, 0, 0})) << views;
        End();
        for (GameObject* go : effects.Shown)
        {
            GameObject::Destroy(go);
        }
    }
}

TEST_F(SkillViewTest, GearPicturesFollowTheIdModuloTenAndTheWeaponScaleItsRarity)
{
    for (int id : {3, 13, 1003})
    {
        EXPECT_EQ(SkillViewShield::ShieldPath(id), "Assets/Res/Textures/Battle/Shield/B3_2.png") << id;
        EXPECT_EQ(SkillViewShield::ShieldEdgePath(id), "Assets/Res/Textures/Battle/Shield/B3_1.png") << id;
        EXPECT_EQ(SkillViewWeapon::WeaponPath(id), "Assets/Res/Textures/Battle/Weapon/A3_2.png") << id;
        EXPECT_EQ(SkillViewWeapon::WeaponEdgePath(id), "Assets/Res/Textures/Battle/Weapon/A3_1.png") << id;
    }
    // From P2 / 10000 at rarity 1 toward P3 / 10000 in fifths, rarities above 5 counting as 5.
    BattleMgr& battle = Start(true);
    battle.Skills().SetSkill(6, 10, false);
    auto* view = dynamic_cast<SkillViewWeapon*>(
        static_cast<SkillViewLink*>(battle.Skills().UsingSkills[6]->View.get())->Component());
    ASSERT_NE(view, nullptr);
    // The skill's P2 and P3 are 5000 and 15000, so the scale starts at 0.5 and a fifth of the way
    // to 1.5 is 0.2. Rarity 2 gives 0.5 + 0.2 = 0.7 and rarity 5 gives 0.5 + 4 * 0.2 = 1.3. The
    // full 1.5 is not reached, as 7 counts as 5.
    for (auto [rarity, scale] : {std::pair{1, 0.5f}, {2, 0.7f}, {5, 1.3f}, {7, 1.3f}})
    {
        EXPECT_FLOAT_EQ(view->ScaleFor(rarity), scale) << rarity;
    }
    End();
}

TEST_F(SkillViewTest, ViewsShowWhatTheirSkillsDo)
{
    BattleMgr& battle = Start(true);
    BattleSkillMgr& skills = battle.Skills();
    skills.SetSkill(0, 3, false);  // battle sphere, effect type 0: one sphere
    skills.SetSkill(1, 5, false);  // dark clouds
    skills.SetSkill(2, 7, false);  // hydra
    for (int slot = 0; slot < 3; ++slot)
    {
        skills.InvokeSkillByIndex(slot);
    }
    auto view = [&skills](int slot)
    {
        // The plain cast holds because CodeViews makes its views through SkillViewLink::Bind. The
        // slot must have a view, since the pointer is followed unchecked.
        return static_cast<SkillViewLink*>(skills.UsingSkills[static_cast<std::size_t>(slot)]->View.get())
            ->Component();
    };
    auto* sphere = dynamic_cast<SkillViewBattleSphere*>(view(0));
    auto* clouds = dynamic_cast<SkillViewDarkClouds*>(view(1));
    auto* hydra = dynamic_cast<SkillViewSummonHydra*>(view(2));
    ASSERT_TRUE(sphere && clouds && hydra);
    // The view's root is named after its skill's Index, which is why Shown further down leaves the
    // root's name out.
    EXPECT_EQ(view(0)->GetGameObject().Name(), std::to_string(skills.UsingSkills[0]->Index));
    EXPECT_TRUE(sphere->Animtors[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sphere->Animtors[1]->GetGameObject().ActiveSelf());
    // Past the first bite (delay 0.2 s, a fire a second, a bite of 1 s) and back to idle.
    Play(battle, 140);
    EXPECT_GT(sphere->Animtors[0]->TriggerCount("Attack"), 0);
    EXPECT_EQ(sphere->Animtors[1]->TriggerCount("Attack"), 0);
    // The sphere stands beside the leader, in scene units.
    const Unit& leader = *battle.UnitMgr()->GetLeader();
    // The offsets -60 and 160 are the first two parameters of skill 3, and 100 battle units make
    // one scene unit: a leader at x 450 would put the sphere at 3.9.
    EXPECT_FLOAT_EQ(sphere->GetTransform().LocalPosition().x, (leader.PosX() - 60.0f) / 100.0f);
    EXPECT_FLOAT_EQ(sphere->GetTransform().LocalPosition().y,
                    (static_cast<float>(leader.PosY) + 160.0f) / 100.0f);
    // The cloud follows its point and disappears once risen to 900.
    auto& cloudSkill = dynamic_cast<SkillDarkClouds&>(*skills.UsingSkills[1]);
    GameObject& cloud = clouds->DarkCloud->GetGameObject();
    // The point is written by hand and the view updated directly, so no logic step moves it
    // between setting and checking. 899 is still below the limit and shows as 8.99; 900 itself
    // already hides the cloud.
    cloudSkill.ViewPos = {450.0f, 899.0f};
    clouds->OnUpdate(0.0f);
    EXPECT_TRUE(cloud.ActiveSelf());
    EXPECT_FLOAT_EQ(cloud.GetTransform().LocalPosition().y, 8.99f);
    cloudSkill.ViewPos = {450.0f, 900.0f};
    clouds->OnUpdate(0.0f);
    EXPECT_FALSE(cloud.ActiveSelf());
    // The hydra bit and went back to idle after the bite.
    Platform::TrackEntryHandle current = hydra->Anim->Tracks().Current(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "idle");
    End();
}

TEST_F(SkillViewTest, AViewStillLoadingComesToItsSkillWhenCachedUnlessTheSkillWasLetGo)
{
    BattleMgr& battle = Start(true);
    BattleSkillMgr& skills = battle.Skills();
    // Switched on after Start, so only the skills set from here on have to wait for their views.
    m_Views.Loading = true;
    skills.SetSkill(0, 3, false);
    skills.SetSkill(1, 5, false);
    // Keeps the first skill of slot 1 within reach after the slot is refilled, so that its missing
    // view can be checked.
    const BattleSkillMgr::SkillPtr replaced = skills.UsingSkills[1];
    skills.SetSkill(1, 8, false);
    EXPECT_EQ(skills.UsingSkills[0]->View, nullptr);
    m_Views.FinishLoading();
    EXPECT_NE(skills.UsingSkills[0]->View, nullptr);
    EXPECT_NE(skills.UsingSkills[1]->View, nullptr);
    EXPECT_EQ(replaced->View, nullptr);
    // Three skills were set while loading but only two views were built: the replaced skill's
    // callback must not even ask for one, as nobody would give it back.
    EXPECT_EQ(m_Views.Made.size(), 2u);
    // A load that ends after the battle is gone finds nobody to give a view to.
    m_Views.Loading = true;
    skills.SetSkill(2, 7, false);
    End();
    // Runs the callback of a skill whose battle has been destroyed. It has to notice that without
    // touching the old manager, and the count of views stays at two.
    m_Views.FinishLoading();
    EXPECT_EQ(m_Views.Made.size(), 2u);
}

TEST_F(SkillViewTest, TheRageTintsTheLeaderForItsEffectAndAnEarlyEndTakesTheTintBack)
{
    struct Case
    {
        const char* name;
        std::function<void(BattleMgr&)> end;
    };
    // Three seconds outlast the rage's duration of 2 s, so the first case ends by itself; the
    // other two cut the effect short and get no frames in which to take the tint back.
    const std::vector<Case> cases{
        {"effect over", [this](BattleMgr& b) { Play(b, 60 * 3); }},
        {"slot emptied", [](BattleMgr& b) { b.Skills().SetSkill(0, 0, false); }},
        {"battle clear", [](BattleMgr& b) { b.Skills().Clear(); }},
    };
    for (const Case& c : cases)
    {
        BattleMgr& battle = Start(true);
        // Made anew for each case and after Start, so the counts below begin at zero: one event
        // for the cast and one for the end.
        Heard<LeaderChangeColorEvent> tints;
        battle.Skills().SetSkill(0, 11, false);
        battle.Skills().InvokeSkillByIndex(0);
        ASSERT_EQ(tints.all.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(tints.all[0].Color.r, 250.0f / 255.0f) << c.name;
        EXPECT_FLOAT_EQ(tints.all[0].Color.a, 0.5f) << c.name;
        c.end(battle);
        ASSERT_EQ(tints.all.size(), 2u) << c.name;
        // Alpha 0 is what takes the tint away. Exactly two events also means that the tint is not
        // taken back twice.
        EXPECT_FLOAT_EQ(tints.all[1].Color.a, 0.0f) << c.name;
        End();
    }
}

TEST_F(SkillViewTest, ThePressFallsSquashesBouncesAndFallsThroughAtTheBattleSpeed)
{
    for (float scale : {1.0f, 2.0f})
    {
        // No views are needed: the press item is built by hand, and the battle is there for its
        // LogicTimeScale.
        BattleMgr& battle = Start(false);
        battle.LogicTimeScale = scale;
        GameObject& root = GameObject::Create("press");
        // Kept inactive while the parts are wired, because activating the root is what starts the
        // fall and it needs Item, Trail, Shadow and Blast by then.
        root.SetActive(false);
        auto& press = root.AddComponent<SkillPressItem>();
        press.Item = &Child(root, "Item").GetTransform();
        press.Trail = &Child(root, "Trail").GetTransform();
        press.Shadow = &Child(root, "Shadow").GetTransform();
        GameObject& blast = Child(root, "Blast");
        blast.SetActive(false);
        press.Blast = &blast;
        Platform::TweenEngine& tweens = Platform::TweenEngine::Current();
        auto advance = [&tweens, scale](double seconds)
        {
            // Seconds of battle time, as frames of real time at this speed.
            for (int frame = 0; frame < static_cast<int>(seconds * 600.0 / scale + 0.5); ++frame)
            {
                tweens.Update(1.0 / 600.0, 1.0 / 600.0);
            }
        };
        root.SetActive(true);
        EXPECT_FLOAT_EQ(press.Item->LocalPosition().y, 8.0f) << scale;
        EXPECT_TRUE(press.Trail->GetGameObject().ActiveSelf());
        advance(0.25);
        EXPECT_NEAR(press.Item->LocalPosition().y, 0.0f, 1e-4) << scale;
        EXPECT_TRUE(blast.ActiveSelf()) << scale;
        EXPECT_FALSE(press.Trail->GetGameObject().ActiveSelf()) << scale;
        EXPECT_FALSE(press.Shadow->GetGameObject().ActiveSelf()) << scale;
        advance(0.2);
        // 0.45 s after the start the item is near the top of its bounce, one unit up; the
        // tolerance is wider here because the height is sampled in mid-movement.
        EXPECT_NEAR(press.Item->LocalPosition().y, 1.0f, 0.05) << scale;
        advance(1.05);
        // 0.25 + 0.2 + 1.05 makes 1.5 s in all, by which time the item has fallen through to as
        // far below the ground as it started above it.
        EXPECT_NEAR(press.Item->LocalPosition().y, -8.0f, 1e-4) << scale;
        // Switching the root off has to hide the blast and let go of the running tween, so that
        // the next activation starts from the beginning.
        root.SetActive(false);
        EXPECT_FALSE(blast.ActiveSelf()) << scale;
        EXPECT_EQ(press.Running(), nullptr);
        End();
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing

namespace Ostrand::Battle::Testing
{
namespace
{

// What a view object shows, part by part (the root's name and visibility are its pool's and its
// skill's): visibility, place, turn, scale, colour, the triggers set and the tracks playing. Without
// `rootPlace` the root's place is left out (it follows the leader, who walks on).
std::string Shown(const Platform::Transform& node, bool rootPlace = true, bool root = true)
{
    std::ostringstream out;
    const GameObject& object = node.GetGameObject();
    // The root is written as "root on" whatever its name and state, since a pooled view is renamed
    // for its next skill.
    out << (root ? std::string("root") : object.Name()) << (root || object.ActiveSelf() ? " on" : " off");
    const Platform::Vector3 place = root && !rootPlace ? Platform::Vector3{} : node.LocalPosition();
    // Numbers are written with the stream's default six significant digits, so smaller differences
    // do not count as a change.
    for (const Platform::Vector3& v : {place, node.LocalEulerAngles(), node.LocalScale()})
    {
        out << " (" << v.x << "," << v.y << "," << v.z << ")";
    }
    if (const auto* sprite = object.GetComponent<Platform::SpriteRenderer>())
    {
        out << " alpha " << sprite->GetColor().a;
    }
    if (const auto* animator = object.GetComponent<Platform::Animator>())
    {
        out << " attack " << animator->IsTriggerSet("Attack") << " broken " << animator->IsTriggerSet("isBroken");
    }
    if (const auto* skeleton = object.GetComponent<Platform::SkeletonView>())
    {
        for (int track = 0; track < 3; ++track)
        {
            // A track with nothing playing is written as "-", so an animation left on one of the
            // three tracks changes the text.
            const Platform::TrackEntryHandle entry = skeleton->Tracks().Current(track);
            out << " track" << track << " " << (entry ? entry->AnimationName() : "-");
        }
    }
    out << "\n";
    for (const Platform::Transform* child : node.Children())
    {
        // Children are written in their order, with their own names, states and places, so a part
        // added, moved or switched off shows up. Only the root's place can be left out.
        out << Shown(*child, true, false);
    }
    return out.str();
}

// A view let go in the middle of its show goes back to its pool and, taken again for the next skill
// of its kind, shows what a new one shows, and its next cast runs as the first one did: no fade,
// trigger, track or listener of the last use is left on it.
TEST_F(SkillViewTest, APooledViewTakenAgainShowsWhatANewOneShows)
{
    struct Case
    {
        int skill;
        const char* kind;
        // Frames of the first cast before its skill is let go: in the middle of what it shows.
        int frames;
    };
    // Each count includes the 30 frames played before the first cast's snapshot, so none may be
    // below 30: the sphere's 204 leave 174 to play, the block's 30 leave none. The skills are of
    // five different kinds, so no case starts from a view that an earlier one used.
    const Case cases[] = {
        {3, "battle sphere fading out", 60 * 3 + 24},
        {6, "shield broken", 60 * 4 + 6},
        {7, "hydra shrinking after its bites", 60 * 3 + 18},
        {5, "dark clouds raining", 60},
        {1, "block mid-animation", 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        m_Views.Pooled = true;
        BattleMgr& battle = Start(true);
        BattleSkillMgr& skills = battle.Skills();
        // Looks the object up afresh on each call, because the skill in the slot is replaced
        // halfway through.
        auto object = [&skills] { return static_cast<SkillViewLink*>(skills.UsingSkills[0]->View.get())->Object(); };
        skills.SetSkill(0, c.skill, false);
        GameObject* first = object();
        ASSERT_NE(first, nullptr);
        // Taken before the cast and before any frame is played on the view, so it is the state
        // that a reused view must come back to.
        const std::string fresh = Shown(first->GetTransform());
        skills.InvokeSkillByIndex(0);
        Play(battle, 30);
        const std::string firstCast = Shown(first->GetTransform(), false);
        Play(battle, c.frames - 30);
        ASSERT_NE(Shown(first->GetTransform()), fresh) << "the case lets go of a view that shows nothing";

        // Setting the same id again lets the running skill go and slots a new one. The old view
        // must be returned before the new one is asked for, or the pool would be empty and a
        // second object would be built.
        skills.SetSkill(0, c.skill, false);
        ASSERT_EQ(object(), first) << "the view was not taken from its pool";
        // No frame has been played since the refill, so fades, triggers and tracks must be reset
        // when the view is returned or bound, not by its first update.
        EXPECT_EQ(Shown(first->GetTransform()), fresh);
        EXPECT_EQ(LeaderPause::Count(), 0u);
        skills.InvokeSkillByIndex(0);
        Play(battle, 30);
        // The second cast is also sampled after 30 frames, so the texts can be compared whole. The
        // root's place is left out because the leader has walked on since the first cast.
        EXPECT_EQ(Shown(first->GetTransform(), false), firstCast);
        End();
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
