#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/render/AnimationEventClip.h"
#include "platform/render/Animator.h"

#include "../EngineFixture.h"

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

class Heard final : public Component, public IAnimationEventReceiver
{
    OSTRAND_COMPONENT(Heard)
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view function) override { events.emplace_back(function); }
};

struct AnimationEventClipTest : Testing::EngineTest
{
    Scene scene{"Clips"};
    SceneLoop loop{m_Engine, scene};
};

}  // namespace

// The clip waits idle between its event and its next start (off the per-frame list); a pooled
// object shown again, or a copy of one that already played, raises the event once more on time.
TEST_F(AnimationEventClipTest, RaisesItsEventOncePerStartAndIdlesBetween)
{
    GameObject& go = GameObject::Create("number");
    Heard& heard = go.AddComponent<Heard>();
    AnimationEventClip& clip = go.AddComponent<AnimationEventClip>();
    clip.Length = 0.5f;
    EXPECT_TRUE(clip.IsPlaying());
    Step();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FLOAT_EQ(clip.PlayTime(), 0.25f);
    Step();
    EXPECT_EQ(heard.events, std::vector<std::string>{"AnimCallBack1"});
    EXPECT_FALSE(clip.IsPlaying());
    Steps(4);
    EXPECT_EQ(heard.events.size(), 1u);

    go.SetActive(false);
    Steps(2);
    go.SetActive(true);
    EXPECT_FLOAT_EQ(clip.PlayTime(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(clip.PlayTime(), 0.25f);
    Step();
    EXPECT_EQ(heard.events.size(), 2u);

    GameObject& copy = GameObject::Instantiate(go);
    Heard* copyHeard = copy.GetComponent<Heard>();
    ASSERT_NE(copyHeard, nullptr);
    copyHeard->events.clear();
    EXPECT_TRUE(copy.GetComponent<AnimationEventClip>()->IsPlaying());
    Steps(2);
    EXPECT_EQ(copyHeard->events.size(), 1u);
    EXPECT_EQ(heard.events.size(), 2u);

    // Disabled mid-way, it neither runs nor raises; enabled again, it starts over.
    clip.SetEnabled(true);
    go.SetActive(false);
    go.SetActive(true);
    Step();
    clip.SetEnabled(false);
    Steps(3);
    EXPECT_EQ(heard.events.size(), 2u);
    clip.SetEnabled(true);
    Step();
    EXPECT_EQ(heard.events.size(), 2u);
    Step();
    EXPECT_EQ(heard.events.size(), 3u);
}
