// The delayed show-or-hide and the effect sound cues, on an engine with a fake clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/UIControlEvents.h"
#include "core/util/AutoSfxPlayer.h"
#include "core/util/DelayShowOrHide.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game
{
namespace
{

using Platform::GameObject;

// Counts the enablings of its object.
class EnableProbe final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(EnableProbe)
public:
    EnableProbe() = default;
    // Copies only the base part: Count stays null in the copy, so a cloned probe does not add to
    // the original's counter.
    EnableProbe(const EnableProbe& other) : Behaviour(other) {}
    // Points at a counter owned by the test, which must outlive the enablings; null means nothing
    // is counted.
    int* Count = nullptr;
    void OnEnable() override
    {
        if (Count != nullptr)
        {
            ++*Count;
        }
    }
};

// Drives the engine by hand at 60 frames a second. Time moves only inside RunTo, so the moments at
// which timers come due are repeatable.
class ViewComponentsTest : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // The queries are static and would otherwise carry over into the next test.
    ~ViewComponentsTest() override
    {
        AutoSfxPlayer::SetGameQuery(nullptr);
        AutoSfxPlayer::SetBattleTimeScaleQuery(nullptr);
    }
    // Frames until `seconds` of unscaled time have gone by since the test began.
    void RunTo(double seconds)
    {
        // The half-frame margin absorbs rounding in the summed frame times, so the loop ends on
        // the nearest frame: RunTo(0.45) runs 27 frames, not 28. Times are absolute, so a time
        // already passed runs none.
        while (m_Elapsed + Frame / 2 < seconds)
        {
            // The clock moves first, so that the tick sees the new time.
            m_Clock.Advance(Frame);
            m_Engine.Tick(Frame);
            m_Elapsed += Frame;
        }
    }

    // The engine is built from the clock, and the loop from the engine and scene, so the order of
    // these members matters.
    Platform::FakeClock m_Clock{1'700'000'000.0, 100.0};
    Platform::Engine m_Engine{m_Clock, 3};
    Platform::Scene m_Scene{"ViewComponents"};
    Platform::SceneLoop m_Loop{m_Engine, m_Scene};
    double m_Elapsed = 0.0;
};

TEST_F(ViewComponentsTest, BothDelaysHideAtOnceShowThenHideCountedFromEnabling)
{
    GameObject& go = GameObject::Create("Effect");
    // Added while inactive, the component gets its settings before the enabling that starts its
    // timers.
    go.SetActive(false);
    auto& delay = go.AddComponent<DelayShowOrHide>();
    delay.Time2DelayShow = 0.5f;
    delay.Time2DelayHide = 1.0f;
    go.SetActive(true);
    EXPECT_FALSE(go.ActiveSelf());  // hidden at once
    // Each due time is bracketed by checks 0.05 s, or three frames, to either side.
    RunTo(0.45);
    EXPECT_FALSE(go.ActiveSelf());
    RunTo(0.55);
    // The hide at enabling must leave the timers running, or this show would never come.
    EXPECT_TRUE(go.ActiveSelf());
    RunTo(0.95);
    EXPECT_TRUE(go.ActiveSelf());
    // The hide is due at 1.0 because it counts from the enabling; counted from the show it would
    // be 1.5.
    RunTo(1.05);
    EXPECT_FALSE(go.ActiveSelf());
    EXPECT_EQ(delay.ShowTween(), nullptr);  // hiding disabled it: both forgotten
    EXPECT_EQ(delay.HideTween(), nullptr);

    // Enabled again: a new round from now, at its own time scale (show at 1.30, hide at 1.55).
    delay.TimeScale = 2.0f;
    // Enabled at 1.05 with scale 2, the delays shrink to 0.25 and 0.5 s.
    go.SetActive(true);
    EXPECT_FALSE(go.ActiveSelf());
    RunTo(1.25);
    EXPECT_FALSE(go.ActiveSelf());
    RunTo(1.35);
    EXPECT_TRUE(go.ActiveSelf());
    RunTo(1.50);
    EXPECT_TRUE(go.ActiveSelf());
    RunTo(1.60);
    EXPECT_FALSE(go.ActiveSelf());
}

TEST_F(ViewComponentsTest, ADisabledOrVanishedDelayDoesNothingLater)
{
    // Disabled while waiting: both timers go.
    GameObject& go = GameObject::Create("Shown");
    go.SetActive(false);
    auto& delay = go.AddComponent<DelayShowOrHide>();
    delay.Time2DelayHide = 0.5f;
    go.SetActive(true);
    ASSERT_NE(delay.HideTween(), nullptr);
    // A handle of its own lets the test inspect the tween after the component has dropped it.
    Platform::TweenHandle timer = delay.HideTween();
    // Only the component is disabled, not its object, so the object should still be showing after
    // the delay has passed.
    delay.SetEnabled(false);
    EXPECT_EQ(delay.HideTween(), nullptr);
    EXPECT_FALSE(timer->IsActive());
    RunTo(1.0);
    EXPECT_TRUE(go.ActiveSelf());

    // The object marked for destruction when the show comes due in the same frame: it stays hidden.
    int enabled = 0;
    GameObject& gone = GameObject::Create("Gone");
    gone.SetActive(false);
    // Count is set while the object is inactive, so the very first enabling is already counted.
    gone.AddComponent<EnableProbe>().Count = &enabled;
    // Shorter than one frame, so the show falls due in the next frame that runs.
    gone.AddComponent<DelayShowOrHide>().Time2DelayShow = 0.001f;
    gone.SetActive(true);
    ASSERT_EQ(enabled, 1);  // enabled, then hidden by the delay
    GameObject::Destroy(&gone);
    RunTo(1.1);
    // A show after Destroy would have enabled the probe a second time and made this 2.
    EXPECT_EQ(enabled, 1);
}

// Records the type of each sound event, in order, for as long as it lives.
struct SoundsHeard
{
    SoundsHeard()
    {
        // The listener captures this, so the object must not be copied or moved while it listens.
        group.Add<SounndPlayEvent>([this](SounndPlayEvent& e) { all.push_back(e.SoundType); });
    }
    Platform::ListenerGroup group;
    std::vector<Cfg::SoundType> all;
};

TEST_F(ViewComponentsTest, SoundCuesPlayOnEachEnablingInTheGameAtTheBattleSpeed)
{
    SoundsHeard heard;
    GameObject& effect = GameObject::Create("Effect");
    effect.SetActive(false);
    auto& player = effect.AddComponent<AutoSfxPlayer>();
    // One cue without delay and one after a second, so the two can be told apart by time.
    player.Settings = {{Cfg::SoundType::EnemyHit, 0.0f}, {Cfg::SoundType::EnemyDeath, 1.0f}};

    // Outside the running game nothing plays, though it counts as played.
    effect.SetActive(true);
    RunTo(2.0);
    EXPECT_TRUE(player.Played());
    EXPECT_TRUE(heard.all.empty());

    // Being static, it can be read by a lambda that captures nothing.
    static bool inGame = true;
    AutoSfxPlayer::SetGameQuery([] { return inGame; });
    // Switching off and on makes a new enabling, which lets the cues play again.
    effect.SetActive(false);
    effect.SetActive(true);
    // Enabled at 2.0, the delayed cue is due at 3.0: not yet heard here, but heard by 3.1.
    RunTo(2.05);
    EXPECT_EQ(heard.all, (std::vector<Cfg::SoundType>{Cfg::SoundType::EnemyHit}));
    RunTo(3.1);
    EXPECT_EQ(heard.all, (std::vector<Cfg::SoundType>{Cfg::SoundType::EnemyHit, Cfg::SoundType::EnemyDeath}));
    RunTo(5.0);
    EXPECT_EQ(heard.all.size(), 2u) << "once per enabling";

    // Enabled again during a sped-up battle: the delayed cue comes at half the delay.
    static std::optional<float> battleScale = 2.0f;
    AutoSfxPlayer::SetBattleTimeScaleQuery([] { return battleScale; });
    heard.all.clear();
    effect.SetActive(false);
    effect.SetActive(true);
    // Enabled at 5.0 with battle speed 2, the one-second delay becomes 0.5 s, so the cue falls at
    // 5.5, between this check and the next.
    RunTo(5.45);
    EXPECT_EQ(heard.all, (std::vector<Cfg::SoundType>{Cfg::SoundType::EnemyHit}));
    RunTo(5.6);
    EXPECT_EQ(heard.all, (std::vector<Cfg::SoundType>{Cfg::SoundType::EnemyHit, Cfg::SoundType::EnemyDeath}));
    // Its cue still plays when the effect went away before it came due.
    heard.all.clear();
    effect.SetActive(false);
    effect.SetActive(true);
    RunTo(5.65);
    // Destroyed 0.05 s after the enabling at 5.6, well before the delayed cue is due at 6.1.
    GameObject::Destroy(&effect);
    RunTo(6.5);
    EXPECT_EQ(heard.all, (std::vector<Cfg::SoundType>{Cfg::SoundType::EnemyHit, Cfg::SoundType::EnemyDeath}));
}

TEST_F(ViewComponentsTest, LayoutsCarryBothComponentsWithTheirSettings)
{
    // Both kinds have to be registered before Instantiate can resolve their type names.
    DelayShowOrHide::RegisterLayoutKind();
    AutoSfxPlayer::RegisterLayoutKind();
    std::string error;
    GameObject* made = Platform::LayoutJson::Instantiate(
        R"({"name": "Fx", "components": [
              {"type": "DelayShowOrHide", "time2DelayShow": 0.25, "time2DelayHide": 2, "timeScale": 1.5},
              {"type": "AutoSfxPlayer", "settings": [{"soundType": "EnemyHit"},
                                                     {"soundType": "CharacterDeath", "delayTime": 0.4}]}]})",
        nullptr, &error);
    ASSERT_NE(made, nullptr) << error;
    auto* delay = made->GetComponent<DelayShowOrHide>();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->Time2DelayShow, 0.25f);
    EXPECT_EQ(delay->Time2DelayHide, 2.0f);
    EXPECT_EQ(delay->TimeScale, 1.5f);
    auto* player = made->GetComponent<AutoSfxPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Settings.size(), 2u);
    EXPECT_EQ(player->Settings[0].SoundType, Cfg::SoundType::EnemyHit);
    // The first setting gives no delayTime, which leaves it at 0.
    EXPECT_EQ(player->Settings[0].DelayTime, 0.0f);
    EXPECT_EQ(player->Settings[1].SoundType, Cfg::SoundType::CharacterDeath);
    EXPECT_EQ(player->Settings[1].DelayTime, 0.4f);

    // Three kinds of bad value: text where a number belongs, an unknown sound name, and a number
    // where a list belongs.
    for (const char* bad : {R"({"name": "Fx", "components": [{"type": "DelayShowOrHide", "time2DelayShow": "soon"}]})",
                            R"({"name": "Fx", "components": [{"type": "AutoSfxPlayer", "settings": [{"soundType": "Nope"}]}]})",
                            R"({"name": "Fx", "components": [{"type": "AutoSfxPlayer", "settings": 3}]})"})
    {
        // Cleared each round, so a message left by the previous layout cannot satisfy the check
        // below.
        error.clear();
        // One bad component setting rejects the whole layout; no partly built object is returned.
        EXPECT_EQ(Platform::LayoutJson::Instantiate(bad, nullptr, &error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace Ostrand::Game
