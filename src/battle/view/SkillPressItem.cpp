/*
 * Plays a falling press as one tween sequence built anew at each enabling: drop, short rest,
 * bounce, then a long fall below the ground. The landing's completion call-back swaps the trail
 * and shadow for the blast and squashes the item. OnDisable kills the sequence and hides the
 * blast, so the next enabling starts from the same state.
 */
#include "battle/view/SkillPressItem.h"

#include "battle/BattleMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Transform;

SkillPressItem::SkillPressItem(const SkillPressItem& other)
    : Behaviour(other),
      Item(other.Item),
      Trail(other.Trail),
      Shadow(other.Shadow),
      Blast(other.Blast),
      Height(other.Height),
      BounceHeight(other.BounceHeight)
{
}

void SkillPressItem::OnEnable()
{
    Transform* item = Item.Get();
    if (item == nullptr)
    {
        return;
    }
    item->SetLocalPosition({0, Height, 0});
    for (Transform* part : {Trail.Get(), Shadow.Get()})
    {
        if (part != nullptr)
        {
            part->GetGameObject().SetActive(true);
        }
    }
    // A sequence left from an earlier enabling would move the same item against the new one.
    if (m_Sequence)
    {
        m_Sequence->Kill();
    }
    // The landing call-back captures these references instead of this, and checks each one, since
    // a part may be gone by then.
    ObjectRef<Transform> itemRef(item);
    ObjectRef<Transform> trail = Trail;
    ObjectRef<Transform> shadow = Shadow;
    ObjectRef<GameObject> blast = Blast;
    auto land = Platform::Tweens::LocalMoveY(*item, 0.0f, 0.2);
    land->OnComplete(
        [itemRef, trail, shadow, blast]
        {
            if (Transform* landed = itemRef.Get())
            {
                Platform::Tweens::PunchScale(*landed, {1, -1, 0}, 0.3, 1, 1.0f)
                    ->SetEase(Platform::Ease::Linear);
            }
            for (Transform* part : {trail.Get(), shadow.Get()})
            {
                if (part != nullptr)
                {
                    part->GetGameObject().SetActive(false);
                }
            }
            if (GameObject* shown = blast.Get())
            {
                shown->SetActive(true);
            }
        });
    auto bounce = Platform::Tweens::LocalMoveY(*item, BounceHeight, 0.1);
    bounce->SetEase(Platform::Ease::Linear);
    auto fall = Platform::Tweens::LocalMoveY(*item, -Height, 1.0);
    // The target is an absolute local height: with the defaults the item goes from 1 down to -8,
    // nine units in one second.
    fall->SetEase(Platform::Ease::Linear);
    m_Sequence = Platform::TweenEngine::Current().NewSequence();
    // At normal speed it lands at 0.2 s, rests until 0.35, tops the bounce at 0.45 and ends at
    // 1.45.
    m_Sequence->Append(land).AppendInterval(0.15).Append(bounce).Append(fall);
    if (BattleMgr::Exists())
    {
        // The battle's speed is taken once, when the sequence is built.
        m_Sequence->SetTimeScale(BattleMgr::Instance()->LogicTimeScale);
    }
    m_Sequence->SetLink(GetGameObject());
    m_Sequence->Play();
}

void SkillPressItem::OnDisable()
{
    if (m_Sequence)
    {
        m_Sequence->Kill();
        m_Sequence.reset();
    }
    if (GameObject* blast = Blast.Get())
    {
        // Hidden here because the landing only switches it on; left active, it would already show
        // during the next drop.
        blast->SetActive(false);
    }
}

void SkillPressItem::OnCloned(const Platform::CloneMap& map)
{
    Item = map.Remap(Item);
    Trail = map.Remap(Trail);
    Shadow = map.Remap(Shadow);
    Blast = map.Remap(Blast);
}

}  // namespace Ostrand::Battle
