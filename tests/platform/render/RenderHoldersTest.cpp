/*
 * Covers the rendering components that hold state for the game to set and read back: material
 * overrides, particles, clips, animator parameters, trails and sprites. Each test sets values
 * through the public calls and reads them back, with counters such as PlayCount and ClearCount
 * standing in for anything seen on screen. Particles and clips also react to their object being
 * switched off and on, and animator events reach a receiver on the same object.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// Stands for a component that relays animation events by name.
class EventRelay final : public Behaviour, public IAnimationEventReceiver
{
    OSTRAND_COMPONENT(EventRelay)
public:
    // Stores a string of its own, because the view passed in need not outlive the call.
    void OnAnimationEvent(std::string_view function) override { heard.emplace_back(function); }
    std::vector<std::string> heard;
};

}  // namespace

TEST(RenderHolders, MaterialOverridesAreCopiedAndTyped)
{
    Scene scene;
    auto& renderer = GameObject::Create("unit").AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_FillColor", Color::White());
    block.SetFloat("_FillPhase", 0.5f);
    renderer.SetPropertyBlock(block);
    block.SetFloat("_FillPhase", 0);  // not seen until set again
    EXPECT_EQ(renderer.PropertyBlock().GetFloat("_FillPhase"), 0.5f);
    EXPECT_EQ(renderer.PropertyBlock().GetColor("_FillColor"), Color::White());
    // A value is found only under the kind it was set as, so this reads as empty rather than as a
    // converted 0.5.
    EXPECT_FALSE(renderer.PropertyBlock().GetInt("_FillPhase"));  // set as a float
    EXPECT_FALSE(renderer.PropertyBlock().GetFloat("_Arc2"));
}

TEST(RenderHolders, ParticlesAndClipsRestartWhenTheirObjectComesBack)
{
    Scene scene;
    auto& effect = GameObject::Create("effect");
    auto& particles = effect.AddComponent<ParticleSystem>();
    auto& clip = effect.AddComponent<ClipAnimation>();
    EXPECT_FALSE(clip.IsPlaying());  // no default clip yet
    clip.DefaultClip = "IconBounce";
    // Particles start as soon as they are added; that is the first of the two plays counted below.
    EXPECT_TRUE(particles.IsPlaying());

    particles.Stop(true);
    EXPECT_EQ(particles.ClearCount(), 1);
    effect.SetActive(false);
    // Coming back restarts the particles even though Stop was called on them. The clip starts now
    // for the first time, as its default was set only after it had been added.
    effect.SetActive(true);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(particles.PlayCount(), 2);
    EXPECT_TRUE(clip.IsPlaying());
    EXPECT_EQ(clip.CurrentClip(), "IconBounce");

    clip.Stop();
    EXPECT_TRUE(clip.Play("Open"));
    // An empty name is refused: the current clip stays Open and the play count does not move.
    EXPECT_FALSE(clip.Play(""));
    EXPECT_EQ(clip.CurrentClip(), "Open");
    // One play came from the default clip when the object returned, one from Open.
    EXPECT_EQ(clip.PlayCount(), 2);
}

TEST(RenderHolders, AnimatorKeepsParametersAndRelaysEvents)
{
    Scene scene;
    auto& object = GameObject::Create("CutScreen");
    auto& animator = object.AddComponent<Animator>();
    auto& relay = object.AddComponent<EventRelay>();
    animator.SetInteger("Type", 2);
    animator.SetTrigger("Attack");
    // Setting a trigger that is already set changes nothing in its state but still counts.
    animator.SetTrigger("Attack");
    EXPECT_EQ(animator.GetInteger("Type"), 2);
    EXPECT_EQ(animator.GetFloat("Type"), 0.0f);  // another kind reads as unset
    EXPECT_EQ(animator.GetInteger("Missing"), 0);
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    EXPECT_EQ(animator.TriggerCount("Attack"), 2);
    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_EQ(animator.TriggerCount("Attack"), 2);  // a reset keeps the count
    // Resetting a trigger that was never set leaves it reading as unset with a count of 0.
    animator.ResetTrigger("Never");
    EXPECT_FALSE(animator.IsTriggerSet("Never"));
    EXPECT_EQ(animator.TriggerCount("Never"), 0);
    animator.SetTrigger("Attack");
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    EXPECT_EQ(animator.TriggerCount("Attack"), 3);

    // The result is the number of receivers reached, here the one relay on the animator's object.
    EXPECT_EQ(animator.SendEvent("AnimCallBack1"), 1);
    EXPECT_EQ(relay.heard, std::vector<std::string>{"AnimCallBack1"});

    auto& trail = GameObject::Create("coin").AddComponent<TrailRenderer>();
    trail.Clear();
    EXPECT_EQ(trail.ClearCount(), 1);
}

TEST(RenderHolders, SpriteRendererKeepsItsSpriteTintAndSlicedSize)
{
    Scene scene;
    auto& renderer = GameObject::Create("HpBg").AddComponent<SpriteRenderer>();
    // Without a sprite the path reads as empty, so callers need no null check.
    EXPECT_EQ(renderer.SpritePath(), "");
    renderer.SetSprite(
        std::make_shared<const Sprite>(Sprite{"Assets/Res/Textures/Battle/Shield/B3_2.png", "B3_2"}));
    renderer.Mode = SpriteRenderer::DrawMode::Sliced;
    renderer.Size = {1.2f, 0.1f};
    renderer.SortingOrder = 50;
    // Changes the alpha alone; red, green and blue keep their starting value of 1.
    renderer.SetAlpha(0.25f);
    EXPECT_EQ(renderer.SpritePath(), "Assets/Res/Textures/Battle/Shield/B3_2.png");
    EXPECT_EQ(renderer.GetColor(), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(renderer.Size, Vector2(1.2f, 0.1f));
}
