/*
 * Scrolls the background layers with the camera and keeps them filled with decoration items. A new
 * camera position enters at UpdateSceneByPos, which turns it into a step; UpdateAllLayers advances
 * each layer by its rate, places items up to the right edge of the view and gives back those past
 * the left, and ScrollAllLayers then writes the result to the objects. Positions come in as whole
 * hundredths and are kept as floats in units. Create, SetItemSource and SetSceneWidth belong
 * before Init, which fills the first view at once.
 */
#include "battle/BattleSceneMgr.h"

#include <cmath>
#include <string>
#include <utility>

#include "config/battle/CfgScene.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/SortingGroup.h"

namespace Ostrand::Battle
{

// Touches neither the objects nor the item source: either may be gone before the battle.
BattleSceneMgr::~BattleSceneMgr() = default;

void BattleSceneMgr::Create(Platform::Transform* space, Platform::Transform* sceneParent)
{
    Space = space;
    SceneParent = sceneParent;
}

bool BattleSceneMgr::Init(int sceneId)
{
    auto* scenes = Cfg::Battle::TbScene::Instance();
    const Cfg::Battle::CfgScene* scene = scenes != nullptr ? scenes->GetOrDefault(sceneId) : nullptr;
    if (scene == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("TbScene has no scene {0}", sceneId));
        return false;
    }
    Init(*scene);
    return true;
}

void BattleSceneMgr::Init(const Cfg::Battle::CfgScene& cfgScene)
{
    // Must precede CreateLayers, which overwrites map entries of the same order: the old items
    // have to be back in their pools by then.
    Clear();
    m_SceneId = cfgScene.Id;
    EnvironmentMaskColor = cfgScene.EnvironmentColor / 255.0f;
    CreateLayers(cfgScene);
    // A step of zero scrolls nothing but fills each layer from 0 to the scene width, so the first
    // view is not empty.
    UpdateAllLayers(0);
}

void BattleSceneMgr::Clear()
{
    lastScenePos = 0;
    ResetPos();
    for (auto& [order, sceneLayer] : layers)
    {
        // Placed items go back to their pools rather than die with the layer: a pool must not keep
        // a destroyed object.
        while (!sceneLayer.Items.empty())
        {
            SceneObjInfo* item = sceneLayer.Items.front();
            sceneLayer.Items.pop_front();
            if (m_Items != nullptr)
            {
                m_Items->ReturnSceneItem(item->Path, item);
            }
        }
        if (Platform::Transform* own = sceneLayer.Object.Get())
        {
            Platform::GameObject::Destroy(&own->GetGameObject());
        }
    }
    layers.clear();
}

void BattleSceneMgr::CreateLayers(const Cfg::Battle::CfgScene& cfgScene)
{
    for (const Cfg::SceneLayer& cfgLayer : cfgScene.Layers)
    {
        BattleSceneLayer sceneLayer;
        sceneLayer.Cfg = cfgLayer;
        sceneLayer.AnchorY = static_cast<float>(cfgLayer.AnchorHeight) / 100.0f;
        if (Platform::Transform* parent = SceneParent.Get())
        {
            Platform::GameObject& go = Platform::GameObject::Create(std::to_string(cfgLayer.Order), parent);
            go.GetTransform().SetLocalPosition({0.0f, sceneLayer.AnchorY, 0.0f});
            Platform::SortingGroup& group = go.AddComponent<Platform::SortingGroup>();
            group.SortingOrder = cfgLayer.Order;
            sceneLayer.SortingGroup = &group;
            sceneLayer.Object = &go.GetTransform();
        }
        layers[cfgLayer.Order] = std::move(sceneLayer);
    }
}

void BattleSceneMgr::ResetPos()
{
    if (Platform::Transform* parent = SceneParent.Get())
    {
        parent->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

// scenePos is absolute. From 1000 to 1250 the step is 250 and the root moves to 12.5; a layer of
// rate 100 scrolls back by the same 2.5 and so stands still in the world, while one of rate 0
// travels with the camera.
void BattleSceneMgr::UpdateSceneByPos(int scenePos, bool isJumpTo)
{
    const int delta = scenePos - lastScenePos;
    lastScenePos = scenePos;
    if (Platform::Transform* parent = SceneParent.Get())
    {
        parent->SetLocalPosition({static_cast<float>(lastScenePos) / 100.0f, 0.0f, 0.0f});
    }
    UpdateScrollByDeltaPos(delta, isJumpTo);
}

void BattleSceneMgr::RebaseRoad(int deltaPosX)
{
    // Keeps the next step true: with 5000 stored and a rebase by 4000, a camera at 1010 gives a
    // step of 10, not -3990.
    lastScenePos -= deltaPosX;
    if (Platform::Transform* parent = SceneParent.Get())
    {
        parent->SetLocalPosition({static_cast<float>(lastScenePos) / 100.0f, 0.0f, 0.0f});
    }
    for (auto& [order, sceneLayer] : layers)
    {
        // Only whole units are taken off, the same from scroll, next start and items. At CurPos
        // 37.25 an item at 40.5 shows at 3.25; after taking off 37 it is 3.5 against 0.25, still
        // 3.25.
        const float whole = std::floor(sceneLayer.CurPos);
        if (whole == 0.0f)
        {
            continue;
        }
        sceneLayer.CurPos -= whole;
        sceneLayer.PointPos -= whole;
        for (SceneObjInfo* item : sceneLayer.Items)
        {
            item->Pos -= whole;
            if (Platform::Transform* own = item->Transform.Get())
            {
                own->SetLocalPosition({item->Pos, 0.0f, 0.0f});
            }
        }
    }
    // The items have just moved inside their layers; until the layer objects follow, the picture
    // is off by the units taken away.
    ScrollAllLayers();
}

void BattleSceneMgr::UpdateScrollByDeltaPos(int deltaPos, bool isJumpTo)
{
    (void)isJumpTo;  // a jump scrolls like a step
    UpdateAllLayers(deltaPos);
    ScrollAllLayers();
}

void BattleSceneMgr::UpdateAllLayers(int deltaPos)
{
    for (auto& [order, sceneLayer] : layers)
    {
        UpdateLayer(sceneLayer, deltaPos);
    }
}

void BattleSceneMgr::FillBag(BattleSceneLayer& sceneLayer, int count)
{
    std::vector<int>& bag = sceneLayer.NextGroupItems;
    for (int index = count - 1; index >= 0; --index)
    {
        bag.push_back(index);
    }
    // Shuffles from the back; j has to stay below i. The bag is refilled only when empty, so each
    // item appears once before one repeats.
    for (std::size_t i = bag.size(); i > 1; --i)
    {
        const int j = m_Random.Range(0, static_cast<int>(i));
        std::swap(bag[i - 1], bag[static_cast<std::size_t>(j)]);
    }
}

void BattleSceneMgr::UpdateLayer(BattleSceneLayer& sceneLayer, int deltaPos)
{
    const Cfg::SceneLayer& cfgLayer = sceneLayer.Cfg;
    // A step of 250 at rate 40 scrolls the layer by 2.5 * 0.4 = 1 unit.
    sceneLayer.CurPos += static_cast<float>(deltaPos) / 100.0f * (static_cast<float>(cfgLayer.Rate) / 100.0f);
    const float right = sceneLayer.CurPos + static_cast<float>(m_SceneWidth) / 100.0f;
    const int count = static_cast<int>(cfgLayer.Items.size());
    // A layer without items cannot be filled (the tables refuse one); it must not spin here.
    while (count > 0 && sceneLayer.PointPos <= right)
    {
        if (sceneLayer.NextGroupItems.empty())
        {
            FillBag(sceneLayer, count);
        }
        const int index = sceneLayer.NextGroupItems.back();
        sceneLayer.NextGroupItems.pop_back();
        SceneObjInfo* item =
            CreateLayerItem(sceneLayer.Object.Get(), sceneLayer.PointPos, cfgLayer.Items[static_cast<std::size_t>(index)]);
        // Without an item source each pass ends here, and moving PointPos on is what lets the loop
        // finish.
        if (item == nullptr)
        {
            sceneLayer.PointPos += 1.0f;  // still loading: leave a gap and try the next index
            continue;
        }
        sceneLayer.Items.push_back(item);
        const int overlap = cfgLayer.Order == 50 || cfgLayer.Order == 0 ? 10 : 0;
        // The next start. Width 512, gap 0 and overlap 10 advance it by 5.02, so the next item
        // covers the last 0.1 of this one. The sum has to stay above zero for the loop to end.
        sceneLayer.PointPos += static_cast<float>(cfgLayer.ItemGap.Value(m_Random) + item->Width - overlap) / 100.0f;
    }
    ReturnItems(sceneLayer);
}

void BattleSceneMgr::ReturnItems(BattleSceneLayer& sceneLayer)
{
    while (!sceneLayer.Items.empty())
    {
        SceneObjInfo* first = sceneLayer.Items.front();
        // Pos is the centre, so half the width gives the right edge: width 400 at Pos 2 ends at 4
        // and leaves once CurPos passes 4. Items lie in order, so the first one still in view ends
        // the search.
        if (!(sceneLayer.CurPos > first->Pos + static_cast<float>(first->Width) / 200.0f))
        {
            break;
        }
        sceneLayer.Items.pop_front();
        if (m_Items != nullptr)
        {
            m_Items->ReturnSceneItem(first->Path, first);
        }
    }
}

void BattleSceneMgr::ScrollAllLayers()
{
    for (auto& [order, sceneLayer] : layers)
    {
        if (Platform::Transform* own = sceneLayer.Object.Get())
        {
            own->SetLocalPosition({-sceneLayer.CurPos, sceneLayer.AnchorY, 0.0f});
        }
    }
}

SceneObjInfo* BattleSceneMgr::CreateLayerItem(Platform::Transform* layer, float pos, const std::string& path)
{
    SceneObjInfo* item = m_Items != nullptr ? m_Items->GetSceneItem(path, ItemPoolMax) : nullptr;
    if (item == nullptr)
    {
        return nullptr;
    }
    // pos is the left edge, Pos the centre: width 300 placed at 5 gives 6.5.
    item->Pos = static_cast<float>(item->Width) / 200.0f + pos;
    // ReturnItems and Clear hand the item back under this path.
    item->Path = path;
    Platform::Transform* own = item->Transform.Get();
    if (own != nullptr && layer != nullptr)
    {
        own->SetParent(layer, false);
        own->SetLocalPosition({item->Pos, 0.0f, 0.0f});
    }
    return item;
}

}  // namespace Ostrand::Battle
