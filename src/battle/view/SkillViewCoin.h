#pragma once

#include <map>

#include "battle/view/SkillViewBase.h"
#include "platform/Object.h"
#include "platform/render/Animator.h"

namespace Ostrand::Battle
{

class MagicBullet;

// A picture per flying coin, from the pool of the row's first sub-path, following its coin.
class SkillViewMagicCoin : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewMagicCoin)
public:
    static constexpr int CoinPoolLimit = 80;

    std::map<const MagicBullet*, Platform::ObjectRef<Platform::GameObject>> CoinViewsDict;

    SkillViewMagicCoin() = default;
    // A copy shows no coins.
    SkillViewMagicCoin(const SkillViewMagicCoin& other) : SkillViewBehaviour(other) {}

    void OnStart() override;
    void OnFire() override;
    void OnUpdate(float deltaTime) override;
    void OnFireEffectOver(void* fireItem) override;
    void OnSwitState(void* fireItem) override;
    void OnDeInit() override;
    void OnDestroy() override;

protected:
    void OnRelease() override { ReturnAll(); }

private:
    const std::string& CoinPath() const;
    void ReturnAll();
};

// The evil spirit at the coins' birth point, attacking at every fire.
class SkillViewSummonEvilSpirit final : public SkillViewMagicCoin
{
    OSTRAND_COMPONENT(SkillViewSummonEvilSpirit)
public:
    Platform::ObjectRef<Platform::Animator> Anim;

    SkillViewSummonEvilSpirit() = default;
    SkillViewSummonEvilSpirit(const SkillViewSummonEvilSpirit& other)
        : SkillViewMagicCoin(other), Anim(other.Anim)
    {
    }

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFire() override;
    void OnDurationOver() override;
    void OnCloned(const Platform::CloneMap& map) override { Anim = map.Remap(Anim); }

protected:
    void OnRelease() override;

private:
    void SyncPos();
};

}  // namespace Ostrand::Battle
