/*
 * Shows each bullet of a coin skill as a pooled picture that follows it, and adds an animated
 * spirit beside the leader for one kind. OnFire takes a picture for the newest bullet and enters
 * it in CoinViewsDict, OnUpdate moves the entered pictures, and OnFireEffectOver gives one back.
 * ReturnAll gives back the rest when the view is torn down. The bullet's address is the key
 * throughout.
 */
#include "battle/view/SkillViewCoin.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/MagicBullet.h"
#include "battle/SkillCoin.h"
#include "config/battle/CfgSkill.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/TrailRenderer.h"

namespace Ostrand::Battle
{

using Platform::GameObject;

namespace
{

// Gives null for no skill as well as for a skill of another kind, so callers need a single check.
const SkillMagicCoin* CoinSkill(const Skill* skill)
{
    return dynamic_cast<const SkillMagicCoin*>(skill);
}

// A direction of (0, 1) turns the picture 90 degrees about z, and a position of (300, 150, 0) puts
// it at (3, 1.5, 0).
void Follow(GameObject& picture, const MagicBullet& coin)
{
    Platform::Transform& transform = picture.GetTransform();
    const float degrees = std::atan2(coin.Direction.y, coin.Direction.x) * 180.0f / std::numbers::pi_v<float>;
    transform.SetLocalEulerAngles({0, 0, degrees});
    transform.SetLocalPosition(
        {coin.Position.x / 100.0f, coin.Position.y / 100.0f, coin.Position.z / 100.0f});
}

}  // namespace

const std::string& SkillViewMagicCoin::CoinPath() const
{
    // Static because the function returns a reference, which must stay good after the call.
    static const std::string none;
    if (Skill == nullptr || Skill->Cfg == nullptr || Skill->Cfg->SubResPath.empty())
    {
        return none;
    }
    return Skill->Cfg->SubResPath[0];
}

void SkillViewMagicCoin::OnStart()
{
    SetPos({0, 0, 0});
}

void SkillViewMagicCoin::OnFire()
{
    const SkillMagicCoin* skill = CoinSkill(Skill);
    if (skill == nullptr || skill->MagicBullets.empty() || Objects == nullptr || CoinPath().empty())
    {
        return;
    }
    // Takes the last bullet, so the skill must have added the new one before this step is called.
    const MagicBullet* coin = skill->MagicBullets.back().get();
    GameObject* picture = Objects->GetGameObject(CoinPath(), CoinPoolLimit);
    if (picture == nullptr)
    {
        return;
    }
    picture->GetTransform().SetParent(&GetTransform(), false);
    // Placed and turned before it is shown, so it never appears where its last use left it.
    Follow(*picture, *coin);
    picture->SetActive(true);
    CoinViewsDict[coin] = picture;
}

void SkillViewMagicCoin::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    const SkillMagicCoin* skill = CoinSkill(Skill);
    if (skill == nullptr)
    {
        return;
    }
    for (const auto& coin : skill->MagicBullets)
    {
        auto it = CoinViewsDict.find(coin.get());
        // A bullet that got no picture in OnFire has no entry and flies on unseen.
        if (it != CoinViewsDict.end())
        {
            if (GameObject* picture = it->second.Get())
            {
                Follow(*picture, *coin);
            }
        }
    }
}

void SkillViewMagicCoin::OnFireEffectOver(void* fireItem)
{
    // The pointer serves only as a key and is never followed.
    auto it = CoinViewsDict.find(static_cast<const MagicBullet*>(fireItem));
    if (it == CoinViewsDict.end())
    {
        return;
    }
    GameObject* picture = it->second.Get();
    // The picture is read out first, because erasing makes the iterator invalid.
    CoinViewsDict.erase(it);
    if (picture != nullptr && Objects != nullptr)
    {
        Objects->ReturnGameObject(CoinPath(), picture);
    }
}

void SkillViewMagicCoin::OnSwitState(void* fireItem)
{
    auto it = CoinViewsDict.find(static_cast<const MagicBullet*>(fireItem));
    if (it == CoinViewsDict.end() || it->second.Get() == nullptr)
    {
        return;
    }
    // Clears the trails of this one coin; the picture stays in use and keeps its entry.
    for (auto* trail : it->second->GetComponentsInChildren<Platform::TrailRenderer>(true))
    {
        trail->Clear();
    }
}

void SkillViewMagicCoin::ReturnAll()
{
    // Emptying the map first means a second call finds nothing, so OnDeInit followed by OnDestroy
    // returns each picture once.
    auto pictures = std::move(CoinViewsDict);
    CoinViewsDict.clear();
    for (auto& [coin, picture] : pictures)
    {
        if (GameObject* shown = picture.Get(); shown != nullptr && Objects != nullptr)
        {
            Objects->ReturnGameObject(CoinPath(), shown);
        }
    }
}

void SkillViewMagicCoin::OnDeInit()
{
    ReturnAll();
}

void SkillViewMagicCoin::OnDestroy()
{
    // Pictures still hanging here would go with the view; the pool keeps them instead.
    ReturnAll();
}

void SkillViewSummonEvilSpirit::SyncPos()
{
    // The leader check matters: without one, LeaderPos would give the view's own place, which is
    // not meant for this part. The spirit stays where it was instead.
    if (Anim && Leader() != nullptr)
    {
        Anim->GetTransform().SetLocalPosition(
            LeaderPos(static_cast<float>(Param(0)), static_cast<float>(Param(1))));
    }
}

void SkillViewSummonEvilSpirit::OnInit()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
}

void SkillViewSummonEvilSpirit::OnStart()
{
    SkillViewMagicCoin::OnStart();
    Show(Anim ? &Anim->GetGameObject() : nullptr, true);
    SyncPos();
}

void SkillViewSummonEvilSpirit::OnUpdate(float deltaTime)
{
    SkillViewMagicCoin::OnUpdate(deltaTime);
    // Repeated on each update so that the spirit keeps up with a moving leader.
    SyncPos();
}

void SkillViewSummonEvilSpirit::OnFire()
{
    SkillViewMagicCoin::OnFire();
    if (Anim)
    {
        // Set on every shot, even when the coin got no picture.
        Anim->SetTrigger("Attack");
    }
}

void SkillViewSummonEvilSpirit::OnRelease()
{
    SkillViewMagicCoin::OnRelease();
    if (Platform::Animator* anim = Anim.Get())
    {
        // An attack trigger not yet used up would otherwise play at the start of the next cast.
        anim->ResetTrigger("Attack");
    }
}

// Hides the spirit alone; coins still flying keep their pictures.
void SkillViewSummonEvilSpirit::OnDurationOver()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
}

}  // namespace Ostrand::Battle
