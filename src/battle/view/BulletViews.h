#pragma once

#include <memory>
#include <vector>

#include "battle/Bullet.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace Ostrand::Platform
{
class AssetHandle;
class SpriteRenderer;
class SkeletonComponent;
class TrackEntry;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

// The picture of a bullet in flight, on a pooled template (the layout kind "BulletView"): it reads
// its bullet and never writes it. The base places itself at the bullet's ground point.
class SceneBulletView : public Platform::Behaviour, public BulletView
{
    OSTRAND_COMPONENT(SceneBulletView)
public:
    Battle::Bullet* Bullet = nullptr;

    void Init(Battle::Bullet& bullet);
    void DoHit(const HitUnits* targets) { OnHit(targets); }

    // The unit manager's side.
    void SetScale(float scale) override;
    void Show(Battle::Bullet& bullet) override { Init(bullet); }
    // Told of the hit (only bullets that linger after it); the base does nothing.
    void OnHit(const HitUnits* targets) override;
    void DoUpdate(float deltaTime) override { OnUpdate(deltaTime); }

protected:
    virtual void OnInit(Battle::Bullet& bullet);
    virtual void OnUpdate(float deltaTime);
    void PlaceAtBullet();
};

// A bullet image raised to the bullet's height and turned along its flight once, at the start.
class NormalBulletView : public SceneBulletView
{
    OSTRAND_COMPONENT(NormalBulletView)
public:
    Platform::ObjectRef<Platform::Transform> BulletImg;

protected:
    void OnInit(Battle::Bullet& bullet) override;
    void OnUpdate(float deltaTime) override;

private:
    // The template's own turn of the image, for fly types that keep it (a reused view was turned).
    bool m_TemplateTurnKnown = false;
    Platform::Vector3 m_TemplateTurn;
};

// The leader's equipped weapon thrown: its sprite is cut from the weapon atlas when that loads.
class WeaponBulletView final : public SceneBulletView
{
    OSTRAND_COMPONENT(WeaponBulletView)
public:
    WeaponBulletView() = default;
    // A copy has no load of its own.
    WeaponBulletView(const WeaponBulletView& other);
    ~WeaponBulletView() override;

    Platform::ObjectRef<Platform::SpriteRenderer> BulletImg;
    std::shared_ptr<Platform::AssetHandle> handle;

    void OnCloned(const Platform::CloneMap& map) override;
    void OnDisable() override;

protected:
    void OnInit(Battle::Bullet& bullet) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnCompleted(Platform::AssetHandle& load);
    void CancelLoad();
    Platform::Transform* Image() const;
    int m_CompletedId = 0;
};

// A bolt from the start to the end point, stretched along it.
class BulletLighteningView final : public SceneBulletView
{
    OSTRAND_COMPONENT(BulletLighteningView)
public:
    Platform::ObjectRef<Platform::Transform> Lightening;

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnInit(Battle::Bullet& bullet) override;
};

// A soldier that appears, runs to its target and fights there.
class BulletViewTroops final : public SceneBulletView
{
    OSTRAND_COMPONENT(BulletViewTroops)
public:
    Platform::ObjectRef<Platform::SkeletonComponent> Anim;

    void OnCloned(const Platform::CloneMap& map) override;
    void OnHit(const HitUnits* targets) override;

protected:
    void OnInit(Battle::Bullet& bullet) override;

private:
    void OnApearOver();
    // Bumped at each start, so a late "appear" completion of an earlier flight does nothing.
    unsigned m_Flight = 0;
};

}  // namespace Ostrand::Battle
