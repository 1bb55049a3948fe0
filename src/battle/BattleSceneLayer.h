#pragma once

#include <deque>
#include <string>
#include <vector>

#include "config/shared/SceneLayer.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/render/SortingGroup.h"

namespace Ostrand::Battle
{

// A placed decoration item: its width (hundredths), its centre in layer coordinates (units) and the
// path it came from, with its object when the source has one.
struct SceneObjInfo
{
    int Width = 0;
    float Pos = 0.0f;
    std::string Path;
    Platform::ObjectRef<Platform::Transform> Transform;
};

// Where scene items come from: the asset cache's pools in the game. Get answers none while the
// template is not cached.
class ISceneItemSource
{
public:
    virtual ~ISceneItemSource() = default;
    virtual SceneObjInfo* GetSceneItem(const std::string& path, int max) = 0;
    virtual void ReturnSceneItem(const std::string& path, SceneObjInfo* item) = 0;
};

// One parallax layer: how far it scrolled, where its next item starts, the bag of item indices still
// to place and the placed items, oldest (leftmost) first.
class BattleSceneLayer
{
public:
    ::Cfg::SceneLayer Cfg;
    Platform::ObjectRef<Platform::SortingGroup> SortingGroup;
    float CurPos = 0.0f;
    float PointPos = 0.0f;
    std::vector<int> NextGroupItems;
    std::deque<SceneObjInfo*> Items;
    // The layer's own object; none headless.
    Platform::ObjectRef<Platform::Transform> Object;
    float AnchorY = 0.0f;
};

}  // namespace Ostrand::Battle
