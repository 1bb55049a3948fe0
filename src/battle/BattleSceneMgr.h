#pragma once

#include <map>

#include "battle/BattleSceneLayer.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgScene;
}

namespace Ostrand::Platform
{
class Random;
}

namespace Ostrand::Battle
{

// The parallax background: one layer per scene layer, each scrolling at its rate of the camera's
// motion and filled with pooled items as they come into view. Without an item source (headless,
// benchmarks) the scroll math runs and no item is placed.
class BattleSceneMgr
{
public:
    static constexpr int ItemPoolMax = 20;

    // Held weakly: the scene may be torn down before the battle.
    Platform::ObjectRef<Platform::Transform> Space;
    Platform::ObjectRef<Platform::Transform> SceneParent;
    std::map<int, BattleSceneLayer> layers;
    int lastScenePos = 0;
    // The scene's tint of the camera's environment mask (0 to 1).
    Platform::Vector3 EnvironmentMaskColor;

    // The item and gap draws are presentation: they never touch the battle's logic stream.
    explicit BattleSceneMgr(Platform::Random& presentationRandom) : m_Random(presentationRandom) {}
    ~BattleSceneMgr();
    BattleSceneMgr(const BattleSceneMgr&) = delete;
    BattleSceneMgr& operator=(const BattleSceneMgr&) = delete;

    void Create(Platform::Transform* space, Platform::Transform* sceneParent);
    void SetItemSource(ISceneItemSource* source) { m_Items = source; }
    void SetSceneWidth(int sceneWidth) { m_SceneWidth = sceneWidth; }

    // False when there is no scene of that id (logged); the old scene is kept then.
    bool Init(int sceneId);
    void Init(const Cfg::Battle::CfgScene& cfgScene);
    void Clear();
    void CreateLayers(const Cfg::Battle::CfgScene& cfgScene);
    void ResetPos();
    void UpdateSceneByPos(int scenePos, bool isJumpTo);
    void UpdateScrollByDeltaPos(int deltaPos, bool isJumpTo);
    void UpdateAllLayers(int deltaPos);
    void UpdateLayer(BattleSceneLayer& sceneLayer, int deltaPos);
    void ScrollAllLayers();
    // The road moved back by deltaPosX position units with the camera: the scene root follows, and
    // every layer with its items moves back by its whole scene units scrolled, which keeps the
    // layers' single-precision positions small without moving anything on screen.
    void RebaseRoad(int deltaPosX);
    SceneObjInfo* CreateLayerItem(Platform::Transform* layer, float pos, const std::string& path);

    // The scene set up last; 0 before.
    int SceneId() const { return m_SceneId; }

private:
    void ReturnItems(BattleSceneLayer& sceneLayer);
    void FillBag(BattleSceneLayer& sceneLayer, int count);

    Platform::Random& m_Random;
    ISceneItemSource* m_Items = nullptr;
    int m_SceneWidth = 0;
    int m_SceneId = 0;
};

}  // namespace Ostrand::Battle
