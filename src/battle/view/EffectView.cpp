/*
 * Runs pooled, short-lived effects. Init stores the end action, puts back the template's turn and
 * scale and lets OnInit place the effect; Update then counts frame time up to Duration and calls
 * Finish, which returns the object to its pool before running the end action. The sign of timer is
 * the state: zero or more is playing, negative is not started or ended. Finish forgets the pool,
 * so ReturnTo is needed again for each use.
 */
#include "battle/view/EffectView.h"

#include <utility>

#include "battle/BattleEffectSource.h"
#include "battle/view/ViewMath.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Ostrand::Battle
{

using Platform::Vector3;

EffectView::EffectView()
{
    RequestUpdates();
}

EffectView::EffectView(const EffectView& other) : Behaviour(other), Duration(other.Duration) {}

void EffectView::Init(Vector3 pos, Vector3 dir, Vector3 scale, std::function<void()> over, Params param)
{
    target = nullptr;
    timer = 0.0f;
    onOver = std::move(over);
    RestoreTemplate();
    OnInit(pos, dir, scale, param);
}

void EffectView::Init(Platform::Transform& follow, Vector3 dir, Vector3 scale, std::function<void()> over,
                      Params param)
{
    target = &follow;
    timer = 0.0f;
    onOver = std::move(over);
    RestoreTemplate();
    OnInit(follow.LocalPosition(), dir, scale, param);
}

// The first call records the untouched template, so it must come before OnInit changes the
// transform; later calls write the record back.
void EffectView::RestoreTemplate()
{
    Platform::Transform& transform = GetTransform();
    if (!m_TemplateKnown)
    {
        m_TemplateTurn = transform.LocalEulerAngles();
        m_TemplateScale = transform.LocalScale();
        m_TemplateKnown = true;
        return;
    }
    transform.SetLocalEulerAngles(m_TemplateTurn);
    transform.SetLocalScale(m_TemplateScale);
}

void EffectView::ReturnTo(IEffectObjectSource* pool, const std::string& path)
{
    m_Pool = pool;
    m_PoolPath = path;
}

void EffectView::Over()
{
    // An effect that is not playing but still has a pool or an end action is finished all the
    // same, so its object is not lost.
    if (timer < 0.0f && !onOver && m_Pool == nullptr)
    {
        return;
    }
    Finish();
}

void EffectView::Finish()
{
    timer = -1.0f;
    OnOver();
    // Taken out first: the object goes back, and the action runs, once.
    auto over = std::move(onOver);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onOver = nullptr;
    if (IEffectObjectSource* pool = std::exchange(m_Pool, nullptr))
    {
        pool->ReturnEffectObject(m_PoolPath, &GetGameObject());
    }
    if (over)
    {
        over();
    }
}

void EffectView::Update()
{
    if (timer < 0.0f)
    {
        return;
    }
    // The test comes before the addition: with Duration 1 and frames of 0.4 the timer reaches 1.2
    // on the third update, and the fourth ends the effect.
    if (timer < Duration)
    {
        timer += FrameDeltaTime();
        OnUpdate();
        return;
    }
    Finish();
}

void EffectView::OnInit(Vector3 pos, Vector3 dir, Vector3 scale, Params)
{
    Platform::Transform& transform = GetTransform();
    transform.SetLocalPosition(pos);
    if (!IsZeroVector(dir))
    {
        SetRight(transform, dir);
    }
    if (!IsZeroVector(scale))
    {
        transform.SetLocalScale(scale);
    }
}

void EffectView::OnUpdate()
{
    if (Platform::Transform* follow = target.Get())
    {
        GetTransform().SetLocalPosition(follow->LocalPosition());
    }
}

void EndEffectsUnder(Platform::Transform& parent)
{
    for (std::size_t i = parent.ChildCount(); i-- > 0;)
    {
        // An end action may remove further children, so the index is checked against the current
        // count.
        if (i >= parent.ChildCount())
        {
            continue;
        }
        EffectView* effect = parent.GetChild(i).GetGameObject().GetComponent<EffectView>();
        if (effect != nullptr && effect->IsPlaying())
        {
            effect->Over();
        }
    }
}

void EffectMeteor::OnCloned(const Platform::CloneMap& map)
{
    Ball = map.Remap(Ball);
    Shadow = map.Remap(Shadow);
}

void EffectMeteor::OnInit(Vector3 pos, Vector3 dir, Vector3 scale, Params)
{
    EffectView::OnInit(pos, dir, scale, {});
}

void EffectBulletLightening::OnInit(Vector3 pos, Vector3 dir, Vector3 scale, Params param)
{
    (void)scale;
    Platform::Transform& transform = GetTransform();
    transform.SetLocalPosition(pos);
    SetRight(transform, dir);
    // The pointer form of any_cast gives null for another type, so an int or a double also ends in
    // the error below.
    const float* length = param.empty() ? nullptr : std::any_cast<float>(&param[0]);
    if (length == nullptr)
    {
        // A caller's mistake: the bolt keeps the length it had.
        Platform::Log::Error("EffectBulletLightening needs the bolt's length as a float as its first parameter");
        return;
    }
    if (transform.ChildCount() > 0)
    {
        // A length of 250 gives an x scale of 2.5.
        transform.GetChild(0).SetLocalScale({*length / 100.0f, 1.0f, 1.0f});
    }
}

}  // namespace Ostrand::Battle
