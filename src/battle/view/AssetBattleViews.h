#pragma once

#include <string>

#include "battle/BattleEffectSource.h"
#include "battle/BattleSceneLayer.h"
#include "battle/Bullet.h"

namespace Ostrand::Battle
{

class BattleMgr;

// The battle's pictures from the asset cache's pools: bullet views under the bullet layer, effect
// objects, damage numbers and scene items. Every Get answers none while its template is not cached
// (its load starts), and the caller goes on without. It keeps no state: one serves every battle.
class AssetBattleViews final : public IBulletViewSource, public IEffectObjectSource, public ISceneItemSource
{
public:
    BulletView* GetBulletView(const std::string& path, int max) override;
    void ReturnBulletView(const std::string& path, BulletView* view) override;
    Platform::GameObject* GetEffectObject(const std::string& path, int max) override;
    void ReturnEffectObject(const std::string& path, Platform::GameObject* go) override;
    Platform::GameObject* GetDamageObject() override;
    void ReturnDamageObject(Platform::GameObject* go) override;
    SceneObjInfo* GetSceneItem(const std::string& path, int max) override;
    void ReturnSceneItem(const std::string& path, SceneObjInfo* item) override;

    // The layout kinds of the battle's bullet, effect and scene-item templates.
    static void RegisterLayoutKinds();
    // Gives the battle's unit manager and scene these sources.
    static void Bind(BattleMgr& battle);
};

}  // namespace Ostrand::Battle
