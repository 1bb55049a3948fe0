/*
 * Plays two scene decorations that start over whenever their object is enabled. ReaperEffect is a
 * chain of call-backs: a fade-in completes and starts the "skill" animation, whose end starts the
 * fade-out, which hides the skeleton. GapShow is a two-state timer run from Update. Both take what
 * they need from the current battle, speed or random numbers, and have a fallback when there is
 * none.
 */
#include "battle/view/SceneEffects.h"

#include "battle/BattleMgr.h"
#include "battle/view/ViewMath.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenEngine.h"

namespace Ostrand::Battle
{

namespace
{

float BattleTimeScale()
{
    const BattleMgr* battle = BattleMgr::Instance();
    return battle != nullptr ? battle->LogicTimeScale : 1.0f;
}

// Draws for the picture come from the battle's presentation generator, or from the global one
// outside a battle.
Platform::Random& PictureRandom()
{
    BattleMgr* battle = BattleMgr::Instance();
    return battle != nullptr ? battle->PresentationRandom() : Platform::Random::Global();
}

}  // namespace

void ReaperEffect::OnCloned(const Platform::CloneMap& map)
{
    Anim = map.Remap(Anim);
    ShowEff = map.Remap(ShowEff);
}

void ReaperEffect::OnEnable()
{
    ++m_Showing;
    if (Platform::GameObject* show = ShowEff.Get())
    {
        show->SetActive(true);
    }
    Platform::SkeletonComponent* skeleton = Anim.Get();
    if (skeleton == nullptr)
    {
        return;
    }
    skeleton->Initialize();
    // Transparent before the tween's first step, so the skeleton does not flash at its old alpha.
    skeleton->GetSkeleton().Tint.a = 0.0f;
    Fade(0.0f, 1.0f, true);
}

void ReaperEffect::OnDisable()
{
    ++m_Showing;
    // Asks for the engine only if one exists, so disabling during shutdown does not need one.
    if (Platform::TweenEngine* tweens = Platform::TweenEngine::CurrentIfAny())
    {
        tweens->Kill(this);
    }
    if (Platform::GameObject* show = ShowEff.Get())
    {
        show->SetActive(false);
    }
}

void ReaperEffect::Fade(float from, float to, bool fadeIn)
{
    // The number is captured by value: enabled makes it 1, disabled 2, enabled again 3, so a
    // completion still holding 1 no longer matches and returns.
    const unsigned showing = m_Showing;
    Platform::ObjectRef<ReaperEffect> self(this);
    auto tween = Platform::TweenEngine::Current().Value(
        from, to, FadeTime,
        [self](float alpha)
        {
            if (ReaperEffect* reaper = self.Get(); reaper != nullptr && reaper->Anim)
            {
                reaper->Anim->GetSkeleton().Tint.a = alpha;
            }
        });
    tween->SetTarget(this);
    // The speed is read once here; a later change of the battle's speed reaches the next fade, not
    // this one.
    tween->SetTimeScale(BattleTimeScale());
    tween->OnComplete(
        [self, showing, fadeIn]
        {
            ReaperEffect* reaper = self.Get();
            if (reaper == nullptr || reaper->m_Showing != showing || !reaper->Anim)
            {
                return;
            }
            Platform::SkeletonComponent& skeleton = *reaper->Anim.Get();
            if (!fadeIn)
            {
                skeleton.GetGameObject().SetActive(false);
                return;
            }
            skeleton.GetGameObject().SetActive(true);
            auto entry = skeleton.Tracks().SetAnimation(0, "skill", false);
            if (!entry)
            {
                reaper->OnTrackComplete();  // nothing to play: straight to the fade-out
                return;
            }
            entry->OnComplete(
                [self, showing](Platform::TrackEntry&)
                {
                    if (ReaperEffect* again = self.Get(); again != nullptr && again->m_Showing == showing)
                    {
                        again->OnTrackComplete();
                    }
                });
        });
}

void ReaperEffect::OnTrackComplete()
{
    Fade(1.0f, 0.0f, false);
}

GapShow::GapShow()
{
    RequestUpdates();
}

void GapShow::OnCloned(const Platform::CloneMap& map)
{
    Target = map.Remap(Target);
}

void GapShow::OnEnable()
{
    timer = 0.0f;
    // One draw serves the whole enabling, so every shown phase until the next OnEnable has the
    // same length.
    showTime = PictureRandom().Range(ShowTimeMin, ShowTimeMax);
}

void GapShow::Update()
{
    timer += FrameDeltaTime();
    Platform::GameObject* target = Target.Get();
    if (target == nullptr)
    {
        return;
    }
    // Hiding resets the timer, so with a HideTime of zero or more the second test fails in the
    // same update and the target stays hidden for at least one frame.
    if (target->ActiveSelf() && timer > showTime)
    {
        target->SetActive(false);
        timer = 0.0f;
    }
    if (!target->ActiveSelf() && timer > HideTime)
    {
        target->SetActive(true);
        timer = 0.0f;
    }
}

}  // namespace Ostrand::Battle
