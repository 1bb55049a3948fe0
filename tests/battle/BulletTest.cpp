/*
 * Exercises how bullets and magic bullets aim, fly, wait, hit and go away, by running a real unit
 * manager over a silent loop, scripted random draws and a fake view source. The bullet tests fill
 * in a config row, create a bullet through the manager, advance it by fixed time steps and read
 * position, HP, remaining bullets or recorded calls. Table-driven cases share one fixture, so
 * enemies, bullets and counters are cleared between them. The magic bullet test needs no manager
 * and drives its object directly through a recording helper.
 */
#include "BattleTestFixture.h"

#include <cmath>

#include "battle/Bullet.h"
#include "battle/IBattleLoop.h"
#include "battle/MagicBullet.h"
#include "config/battle/CfgGoldStage.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// Loop that swallows what the manager reports. Tests therefore judge a hit by the target's HP, the
// bullet list or a heard event, not by anything this class stores.
class QuietLoop final : public IBattleLoop
{
public:
    BattleData Data;
    BattleData* CurrentData() override { return &Data; }
    unsigned Generation() const override { return 1; }
    void OnUnitDeltaHp(Unit*, Unit*, const BigInteger&) override {}
    void OnEnemyDead(Enemy*) override {}
    void OnStageWaveClear(int) override {}
    void OnStageFailed() override {}
    bool NeedCutScene() override { return false; }
    void SwitchLogicUpdating(bool) override {}
    float CameraPosX() const override { return 0.0f; }
    // Drops the callback, so work deferred through here never runs in these tests.
    void DelayedRealTimeCall(double, std::function<void()>) override {}
};

// Views for the paths marked cached; records what each is told.
class FakeViews final : public IBulletViewSource
{
public:
    struct View final : BulletView
    {
        float scale = 0.0f;
        int shown = 0;
        int hits = 0;
        void SetScale(float value) override { scale = value; }
        void Show(Bullet&) override { ++shown; }
        void OnHit(const HitUnits*) override { ++hits; }
    };
    std::string Cached;
    // The one view handed out for each request of the cached path. Its counters can be tied to a
    // bullet only while a single bullet is using it.
    View Only;
    int returned = 0;

    BulletView* GetBulletView(const std::string& path, int) override { return path == Cached ? &Only : nullptr; }
    void ReturnBulletView(const std::string&, BulletView* view) override
    {
        // A bullet that never got a view must not return one, and a null or foreign pointer fails
        // here.
        EXPECT_EQ(view, &Only);
        ++returned;
    }
};

// Counts the logic draws a bullet makes.
class CountingRandom final : public Platform::ScriptedRandom
{
public:
    using ScriptedRandom::ScriptedRandom;
    // Counts first, then lets the scripted base supply the value, so a draw is counted even when
    // its result goes unused.
    int Range(int a, int b) override
    {
        ++draws;
        return ScriptedRandom::Range(a, b);
    }
    using ScriptedRandom::Range;
    int draws = 0;
};

// Fixture owning the manager and its collaborators. Members are built in declaration order, so the
// loop and the draws must stay above the manager whose constructor takes them.
class BulletTest : public BattleTest
{
protected:
    BulletTest() : m_Units(m_Loop, m_Input, m_Draws) {}

    // A gold boss (HP 100, MS -100) at x, with the given style.
    Enemy& EnemyAt(int x, const Cfg::Battle::CfgUnitStyle* style)
    {
        m_Units.CreateGoldBoss(Cfg::Battle::TbGoldStage::Instance()->Get(1));
        auto enemy = m_Units.CurEnemies.back();
        // SPosX holds hundredths of a position unit: x = 300 is stored as 30000.
        enemy->SPosX = x * 100;
        enemy->PosY = 0;
        enemy->CfgUnitStyle = style;
        return *enemy;
    }
    // Advances the whole manager, enemies included. The tests using it have no enemy in CurEnemies
    // at that point; those that need a target to stand still use StepBullets instead.
    void Step(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Units.Update(dt);
        }
    }
    // Steps only the bullets.
    void StepBullets(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            // Runs from the back because an update can remove the bullet from the list. Going
            // down, a removal at b does not shift the entries still to be visited.
            for (std::size_t b = m_Units.bullets.size(); b-- > 0;)
            {
                // One update may remove more than one bullet, which can leave b beyond the new
                // end.
                if (b < m_Units.bullets.size())
                {
                    // The extra owner keeps the bullet alive until its Update returns, even if the
                    // list drops it midway.
                    std::shared_ptr<Bullet> held = m_Units.bullets[b];
                    held->Update(dt);
                }
            }
        }
    }

    QuietLoop m_Loop;
    CountingRandom m_Draws{5};
    FakeViews m_Views;  // outlives the manager that may hand views back
    BattleUnitMgr m_Units;
    Cfg::Battle::CfgUnitStyle m_Plain;
};

TEST_F(BulletTest, AnAimedBulletLeadsAndScattersOntoTheNearHalfDrawingXThenY)
{
    Cfg::Battle::CfgUnitStyle walker;
    walker.Scale = 1.0f;
    walker.ShadowSize = {40.0f, 0.0f};
    walker.Height = 30;
    Cfg::Battle::CfgUnitStyle shooter = walker;
    // A style with a bullet marks a unit that shoots, and the expected end points show that such a
    // target is not led.
    shooter.Bullet = 1;
    struct Case
    {
        const char* name;
        const Cfg::Battle::CfgUnitStyle* style;
        float startX;
        int flyType;
        Platform::Vector2 end;
        int draws;
    };
    // Speed 500 against MS -100: 300 units in 0.5 s, so a walker is led by floor(0.5 × -100).
    const Case cases[] = {
        {"walker from the left", &walker, 0.0f, 0, {300 - 50 - 7, 4}, 2},
        {"shooter from the left: no lead", &shooter, 0.0f, 0, {300 - 7, 4}, 2},
        {"from the right: no x scatter, still drawn", &shooter, 600.0f, 1, {300, 4}, 2},
        {"falling: no lead, no scatter, no draw", &walker, 0.0f, 2, {300, 0}, 0},
    };
    for (const Case& c : cases)
    {
        m_Units.CurEnemies.clear();
        Enemy& target = EnemyAt(300, c.style);
        Cfg::Battle::CfgBullet row;
        row.Speed = 500;
        row.FlyType = c.flyType;
        m_Draws.draws = 0;
        // Scripted in the order they are drawn: 7 goes to x, then 4 to y. Swapping them would
        // change each scattered end point.
        m_Draws.PushInt(7);
        m_Draws.PushInt(4);
        Bullet* bullet = m_Units.CreateBullet(nullptr, &row, {c.startX, 0.0f}, 50, &target, BigInteger(-5), false, 1.0f);
        ASSERT_NE(bullet, nullptr) << c.name;
        EXPECT_EQ(bullet->EndPos, c.end) << c.name;
        EXPECT_EQ(m_Draws.draws, c.draws) << c.name;
        EXPECT_EQ(bullet->PosX, static_cast<int>(c.startX)) << c.name;
        EXPECT_EQ(bullet->Height, 50) << c.name;
        m_Units.Clear();
        if (c.draws == 0)
        {
            // The falling case leaves 7 and 4 in the queue, where a following case would consume
            // them first. Assigning in place keeps the same object that the manager draws from.
            m_Draws = CountingRandom{5};  // drop the unused scripted draws
        }
    }
}

TEST_F(BulletTest, FlightShapesAndTimes)
{
    struct Case
    {
        const char* name;
        int flyType;
        int deltaHeight;
        bool mainAxisY;
        int speed;
        int startHeight;
        float dt;
        int posX;
        int height;
    };
    // Fired from (0, 0) at the point (600, 0); one step of dt.
    const Case cases[] = {
        {"level keeps its height", 0, 0, false, 600, 80, 0.5f, 300, 80},
        {"arc at half way: 25 + 150", 1, 200, false, 600, 100, 0.5f, 300, 175},
        {"fall at half way", 2, 0, false, 600, 300, 0.5f, 300, 150},
        {"fall timed by its height: 300 at 600 lands in 0.5 s", 2, 0, true, 600, 300, 0.5f, 600, 0},
        {"past the end stays at the end", 0, 0, false, 600, 80, 2.0f, 600, 80},
    };
    for (const Case& c : cases)
    {
        Cfg::Battle::CfgBullet row;
        row.FlyType = c.flyType;
        row.DeltaHeight = c.deltaHeight;
        row.MainAxisY = c.mainAxisY;
        row.Speed = c.speed;
        row.ArrivedHit = true;
        row.DelayHide = 10000;  // stays after landing, so its point can be read
        Bullet* bullet = m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, c.startHeight, Platform::Vector2{600, 0},
                                              BigInteger(-5), false, SearchTargetType::AllEnemy, 1.0f);
        Step(1, c.dt);
        EXPECT_EQ(bullet->PosX, c.posX) << c.name;
        EXPECT_EQ(bullet->Height, c.height) << c.name;
        m_Units.Clear();
    }
}

TEST_F(BulletTest, AFallingBulletLandsAtTheTargetsPointOfTheMomentItWasFired)
{
    Enemy& target = EnemyAt(400, &m_Plain);
    Cfg::Battle::CfgBullet row;
    // With MainAxisY the fall height sets the time: 300 / 600 = 0.5 s, whatever the horizontal
    // distance of 400.
    row.FlyType = 2;
    row.MainAxisY = true;
    row.Speed = 600;
    // Wide enough to still cover the target after it moves by 50. ArrivedHit below holds the hit
    // back until landing, though the target is in range from the start.
    row.HitRange = 1000;
    row.ArrivedHit = true;
    m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 300, &target, BigInteger(-30), false, 1.0f);
    target.SPosX = 350 * 100;  // walks on; the bullet keeps its end point
    // 29 steps come to about 0.483 s, just short of the landing.
    StepBullets(29);
    EXPECT_EQ(target.CurHp, 100);
    StepBullets(2);  // 0.5 s is passed in step 30 or 31 of float sums
    EXPECT_EQ(target.CurHp, 70);
    EXPECT_TRUE(m_Units.bullets.empty());
}

TEST_F(BulletTest, ADelayedBulletWaitsAtItsStartThenMoves)
{
    Cfg::Battle::CfgBullet row;
    // One unit per step of 1/60 s, so the first moving step is visible as PosX 1.
    row.Speed = 60;
    // In ten-thousandths of a second: 5000 is 0.5 s, or about 30 steps.
    row.DelayMove = 5000;
    row.ArrivedHit = true;
    Bullet* bullet = m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, Platform::Vector2{600, 0}, BigInteger(-1),
                                          false, SearchTargetType::AllEnemy, 1.0f);
    int waited = 0;
    // The cap of 100 ends the test if the delay never runs out.
    while (bullet->delayMoveTimer > 0.0f && waited < 100)
    {
        Step(1);
        ++waited;
        EXPECT_EQ(bullet->PosX, 0);
        // The flight timer stays at zero even in the step that ends the wait, so no leftover time
        // is carried into the flight.
        EXPECT_EQ(bullet->timer, 0.0f);
    }
    // Adding 1/60 as a float may end just short of 0.5 s after 30 steps, hence the one step of
    // slack.
    EXPECT_GE(waited, 30);
    EXPECT_LE(waited, 31);
    Step(1);
    EXPECT_EQ(bullet->PosX, 1);
}

TEST_F(BulletTest, HitsBeforeAndOnArrival)
{
    Heard<CameraPunchEvent> punches;
    Cfg::Battle::CfgUnitStyle wide;
    wide.Scale = 1.0f;
    wide.ShadowSize = {100.0f, 0.0f};  // 50 each side
    struct Case
    {
        const char* name;
        bool aimed;
        bool targetDead;
        bool arrivedHit;
        int hitRange;
        int stepsToLand;  // of 0.1 s; the flight is 0.5 s
        int hpAfter;
    };
    // The early hit at step 4 is the first possible: at 0.3 s the bullet has flown 330 and is 220
    // away, beyond the reach of 150; at 0.4 s it is 110 away. In the last case -1000 outweighs the
    // 50 of the shadow, so nobody can be in range.
    const Case cases[] = {
        // 550 away at 1100 a second: 440 flown at 0.4 s is within 50 + 100 of the target.
        {"aimed, reached early", true, false, false, 100, 4, 90},
        {"aimed, only on arrival", true, false, true, 100, 5, 90},
        {"aimed at a dead target: empty hit", true, true, true, 10, 5, 0},
        {"at a point with the enemy there", false, false, true, 10, 5, 90},
        {"at a point with nobody in range", false, false, true, -1000, 5, 100},
    };
    for (const Case& c : cases)
    {
        m_Units.CurEnemies.clear();
        punches.all.clear();
        Enemy& target = EnemyAt(550, &wide);
        // A standing target keeps the closing speed at 1100, so 550 units take exactly 0.5 s.
        target.SetBaseStats(StatsType::MS, 0, true);
        if (c.targetDead)
        {
            target.CurHp = 0;
        }
        Cfg::Battle::CfgBullet row;
        row.Speed = 1100;
        row.HitRange = c.hitRange;
        row.ArrivedHit = c.arrivedHit;
        row.HitShake = true;
        row.FlyType = 2;  // no lead or scatter
        const BigInteger damage(-10);
        if (c.aimed)
        {
            m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, &target, damage, false, 1.0f);
        }
        else
        {
            m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, Platform::Vector2{550, 0}, damage, false,
                                 SearchTargetType::AllEnemy, 1.0f);
        }
        // Stops one step before the expected landing, to catch a bullet that hits too soon.
        StepBullets(c.stepsToLand - 1, 0.1f);
        EXPECT_EQ(m_Units.bullets.size(), 1u) << c.name;
        EXPECT_TRUE(punches.all.empty()) << c.name;
        StepBullets(1, 0.1f);
        EXPECT_TRUE(m_Units.bullets.empty()) << c.name;
        // The camera punch comes once per landing, also when the hit finds nobody to damage.
        EXPECT_EQ(punches.all.size(), 1u) << c.name;
        EXPECT_EQ(target.CurHp, c.hpAfter) << c.name;
        m_Units.Clear();
    }
}

TEST_F(BulletTest, FlightTimesWithoutSpeedNeverArriveExceptNoDistanceAtNoSpeed)
{
    struct Case
    {
        const char* name;
        int speed;
        int targetX;
        bool lands;
    };
    // The target stands (MS 0) 0 or 600 away, out of its hit range; Speed - MS is the closing speed.
    const Case cases[] = {
        {"0/0 arrives at once", 0, 0, true},
        {"x/0 never arrives", 0, 600, false},
        {"negative never arrives", -100, 600, false},
    };
    for (const Case& c : cases)
    {
        m_Units.CurEnemies.clear();
        Enemy& target = EnemyAt(c.targetX, &m_Plain);
        target.SetBaseStats(StatsType::MS, 0, true);
        Cfg::Battle::CfgBullet row;
        row.Speed = c.speed;
        row.HitRange = -1;
        Bullet* bullet = m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, &target, BigInteger(-10), false, 1.0f);
        EXPECT_FALSE(std::isnan(bullet->totalTime)) << c.name;
        // 120 steps are 2 s of flight, ample for a bullet that is going to land.
        StepBullets(120);
        EXPECT_EQ(m_Units.bullets.empty(), c.lands) << c.name;
        EXPECT_EQ(target.CurHp, c.lands ? 90 : 100) << c.name;
        // Only a bullet still in the list may be read here; a landed one has been removed and its
        // pointer may dangle.
        if (!c.lands)
        {
            EXPECT_EQ(bullet->PosX, 0) << c.name;
            EXPECT_EQ(bullet->Ratio(), 0.0f) << c.name;
        }
        m_Units.Clear();
    }
    // Converting a float that int cannot hold is undefined in C++, so these pin the results: NaN
    // and negative infinity give 0, and 3e9 is capped at the largest int. The -0.5 case shows
    // rounding down, not toward zero.
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
    EXPECT_EQ(FloorToInt(-INFINITY), 0);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(FloorToInt(3e9f), std::numeric_limits<int>::max());
}

TEST_F(BulletTest, AViewIsAttachedOnlyWhenCachedAndToldOfTheHitOnlyWhenItLingers)
{
    FakeViews& views = m_Views;
    views.Cached = "bullet/a";
    m_Units.SetBulletViewSource(&views);
    struct Case
    {
        const char* name;
        const char* path;
        int delayHide;
        int shown;
        int toldHit;
        int lingerSteps;  // of 0.1 s after the hit
    };
    // DelayHide counts ten-thousandths of a second, so 3000 is three steps of 0.1 s.
    const Case cases[] = {
        {"not cached: flies without a view", "bullet/b", 0, 0, 0, 0},
        {"hide 0: returned at the hit, not told", "bullet/a", 0, 1, 0, 0},
        {"hide 3000: told, stays 0.3 s", "bullet/a", 3000, 1, 1, 3},
    };
    for (const Case& c : cases)
    {
        // The fake is shared by the cases, so its counters start afresh for each one.
        views.Only = {};
        views.returned = 0;
        Cfg::Battle::CfgBullet row;
        row.ResPath = c.path;
        row.Speed = 1000;
        row.DelayHide = c.delayHide;
        row.ArrivedHit = true;
        Bullet* bullet = m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, Platform::Vector2{100, 0},
                                              BigInteger(-1), false, SearchTargetType::AllEnemy, 2.0f);
        EXPECT_EQ(views.Only.shown, c.shown) << c.name;
        // Must be read before the landing step, which removes the bullet at once when it has no
        // linger time.
        EXPECT_EQ(bullet->View != nullptr, c.shown == 1) << c.name;
        StepBullets(1, 0.1f);  // lands
        EXPECT_EQ(views.Only.hits, c.toldHit) << c.name;
        for (int i = 0; i < c.lingerSteps; ++i)
        {
            // Checked before each step: the bullet must still be listed until the last linger step
            // has run.
            EXPECT_EQ(m_Units.bullets.size(), 1u) << c.name << " step " << i;
            StepBullets(1, 0.1f);
        }
        EXPECT_TRUE(m_Units.bullets.empty()) << c.name;
        // Each view shown is given back exactly once, and a flight without a view gives nothing
        // back.
        EXPECT_EQ(views.returned, c.shown) << c.name;
        if (c.shown == 1)
        {
            EXPECT_EQ(views.Only.scale, 2.0f) << c.name;
        }
    }
}

TEST_F(BulletTest, BulletsLandingTogetherInOneStepAllLandAndHoldARemovedTarget)
{
    Enemy& target = EnemyAt(100, &m_Plain);
    target.SetBaseStats(StatsType::MS, 0, true);
    // A base HP of 25 is below the 30 that the three hits of 10 add up to.
    target.SetBaseStats(StatsType::HP, 25, true);
    Cfg::Battle::CfgBullet row;
    row.Speed = 100;
    row.FlyType = 2;
    row.ArrivedHit = true;
    // Watches the target without owning it, so the test itself does not keep it alive.
    std::weak_ptr<Unit> watched = target.shared_from_this();
    for (int i = 0; i < 3; ++i)
    {
        m_Units.CreateBullet(nullptr, &row, {0.0f, 0.0f}, 0, &target, BigInteger(-10), false, 1.0f);
    }
    m_Units.CurEnemies.clear();  // the manager lets go of it; the bullets still hold it
    ASSERT_FALSE(watched.expired());
    // 100 units at 100 a second land in this single step. All three bullets leave the list during
    // one manager update, so its loop must cope with removals while it runs.
    Step(1, 1.0f);
    EXPECT_TRUE(m_Units.bullets.empty());
    // With the last bullet gone nobody owns the target, so the reference taken above must not be
    // used from here on.
    EXPECT_TRUE(watched.expired());
}

// A helper with a fixed centre that records its calls.
class Steering final : public IMagicBulletHelper
{
public:
    // Left empty it means there is no centre to turn toward; the turning cases set it before each
    // update.
    std::optional<Platform::Vector3> centre;
    std::vector<std::string> calls;
    void OnSwitchState(MagicBullet&) override { calls.push_back("switch"); }
    // Speed grows with the state's numeric value, so a changed speed reveals which state was
    // entered: Attack gives 200.
    float GetSpeed(MagicBulletState state) override { return 100.0f * static_cast<float>(state); }
    float GetGapTime(MagicBulletState) override { return 0.2f; }
    void OnGapOver(MagicBullet&) override { calls.push_back("gap"); }
    float GetRotateSpeed(MagicBulletState, MagicBulletState) override { return 200.0f; }
    std::optional<Platform::Vector3> GetRotateCenter(MagicBullet&) override { return centre; }
    std::shared_ptr<Unit> SetTarget(MagicBullet&) override { return nullptr; }
    bool CheckHit(Platform::Vector3, Unit&) override { return true; }
    void OnHit(MagicBullet&) override { calls.push_back("hit"); }
};

TEST(MagicBulletTest, AttackIsFinalAndTheTurnStepsTowardTheCentreOnlyPastOneStep)
{
    Steering steering;
    MagicBullet coin;
    coin.Init(&steering, {0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    coin.SwitchState(MagicBulletState::Attack);
    EXPECT_EQ(coin.Speed, 200.0f);
    coin.SwitchState(MagicBulletState::Following);
    EXPECT_EQ(coin.curState, MagicBulletState::Attack);
    EXPECT_EQ(coin.Speed, 200.0f);
    // The refused switch back to Following must not reach the helper either, so just one call is
    // recorded.
    EXPECT_EQ(steering.calls, std::vector<std::string>{"switch"});

    struct Case
    {
        const char* name;
        float centreDegrees;  // where the centre lies, seen from the bullet
        float turnedDegrees;  // the direction after one step of 0.1 s (20 degrees)
    };
    // One step turns 200 × 0.1 = 20 degrees. An offset of 10 is less than that, so the direction
    // is kept instead of swinging past the centre; at 30 it turns by the full 20 and 10 remain.
    const Case cases[] = {
        {"10 degrees off: kept", 10.0f, 0.0f},
        {"30 degrees left: turns 20 left", 30.0f, 20.0f},
        {"30 degrees right: turns 20 right", -30.0f, -20.0f},
    };
    for (const Case& c : cases)
    {
        MagicBullet bullet;
        bullet.Init(&steering, {0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        // Set directly, because no state switch happens here to take the rate from the helper.
        bullet.RotateSpeed = 200.0f;
        // 57.29578 is degrees per radian, 180 / pi.
        const float radians = c.centreDegrees / 57.29578f;
        steering.centre = Platform::Vector3{1000.0f * std::cos(radians), 1000.0f * std::sin(radians), 0.0f};
        bullet.Update(0.1f);
        // The bullet starts out facing along +x, which is angle 0, so the measured angle is the
        // turn itself, positive to the left.
        const float turned = std::atan2(bullet.Direction.y, bullet.Direction.x) * 57.29578f;
        EXPECT_NEAR(turned, c.turnedDegrees, 1e-3f) << c.name;
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
