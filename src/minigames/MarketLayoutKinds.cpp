#include "minigames/MarketLayoutKinds.h"

#include <string>
#include <type_traits>
#include <vector>

#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketWorkbenchView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::GameMarket
{

using Platform::GameObject;
using Platform::LayoutJson;
using Platform::ObjectRef;
using Platform::Transform;
using Json = LayoutJson::Json;
using Links = std::vector<LayoutJson::Link>;

namespace
{

template <class T>
T* Resolve(Transform& at)
{
    if constexpr (std::is_same_v<T, Transform>)
    {
        return &at;
    }
    else if constexpr (std::is_same_v<T, GameObject>)
    {
        return &at.GetGameObject();
    }
    else
    {
        return at.GetGameObject().template GetComponent<T>();
    }
}

template <class T>
T* Find(GameObject& from, const std::string& path)
{
    Transform* at = path.empty() ? &from.GetTransform() : from.GetTransform().Find(path);
    return at ? Resolve<T>(*at) : nullptr;
}

// The property `key` (a path) of `owner` on `node`, resolved once the tree exists.
template <class T, class Owner>
bool One(const Json& json, const char* key, GameObject& node, Owner& owner, ObjectRef<T> Owner::*field, Links& links,
         std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_string())
    {
        error = std::string("\"") + key + "\" must be a path";
        return false;
    }
    const std::string path = json[key].template get<std::string>();
    ObjectRef<GameObject> from(&node);
    ObjectRef<Owner> self(&owner);
    links.push_back(
        [from, self, field, path, name = std::string(key)](std::string& linkError)
        {
            T* target = from.Get() ? Find<T>(*from.Get(), path) : nullptr;
            if (target == nullptr || self.Get() == nullptr)
            {
                linkError = "property \"" + name + "\" names \"" + path + "\", which has no such part";
                return false;
            }
            self.Get()->*field = ObjectRef<T>(target);
            return true;
        });
    return true;
}

// The same for a list of paths.
template <class T, class Owner>
bool Many(const Json& json, const char* key, GameObject& node, Owner& owner,
          std::vector<ObjectRef<T>> Owner::*field, Links& links, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_array())
    {
        error = std::string("\"") + key + "\" must be a list of paths";
        return false;
    }
    std::vector<std::string> paths;
    for (const auto& entry : json[key])
    {
        if (!entry.is_string())
        {
            error = std::string("\"") + key + "\" must be a list of paths";
            return false;
        }
        paths.push_back(entry.template get<std::string>());
    }
    ObjectRef<GameObject> from(&node);
    ObjectRef<Owner> self(&owner);
    links.push_back(
        [from, self, field, paths, name = std::string(key)](std::string& linkError)
        {
            if (self.Get() == nullptr || from.Get() == nullptr)
            {
                return false;
            }
            std::vector<ObjectRef<T>> found;
            for (const std::string& path : paths)
            {
                T* target = Find<T>(*from.Get(), path);
                if (target == nullptr)
                {
                    linkError = "property \"" + name + "\" names \"" + path + "\", which has no such part";
                    return false;
                }
                found.emplace_back(target);
            }
            self.Get()->*field = std::move(found);
            return true;
        });
    return true;
}

template <class C, class Read>
void Kind(const std::string& name, Read read)
{
    LayoutJson::Register(name,
                         [read](GameObject& node, const Json& json, Links& links, std::string& error)
                         {
                             C& component = node.AddComponent<C>();
                             return read(component, node, json, links, error);
                         });
}

}  // namespace

void RegisterMarketLayoutKinds()
{
    LayoutJson::Register<Platform::Camera>("GameMarket.Camera");
    LayoutJson::Register<Platform::SkeletonView>("GameMarket.Skeleton");
    LayoutJson::Register<Platform::SpriteRenderer>("GameMarket.Sprite");
    LayoutJson::Register<Platform::ClipAnimation>("GameMarket.ClipAnimation");
    LayoutJson::Register<Platform::BoxCollider2D>("GameMarket.BoxCollider2D");

    Kind<GameMarketScene>("GameMarketScene",
                          [](GameMarketScene& c, GameObject& node, const Json& json, Links& links, std::string& error)
                          {
                              return One(json, "Camera", node, c, &GameMarketScene::Camera, links, error) &&
                                     One(json, "MarketDeskView", node, c, &GameMarketScene::MarketDeskView, links,
                                         error) &&
                                     One(json, "WorkbenchParent", node, c, &GameMarketScene::WorkbenchParent, links,
                                         error) &&
                                     One(json, "WorkerParent", node, c, &GameMarketScene::WorkerParent, links, error) &&
                                     One(json, "ConsumerParent", node, c, &GameMarketScene::ConsumerParent, links,
                                         error);
                          });
    Kind<MarketFloatReward>("MarketFloatReward",
                            [](MarketFloatReward& c, GameObject& node, const Json& json, Links& links,
                               std::string& error)
                            {
                                return One(json, "Num", node, c, &MarketFloatReward::Num, links, error) &&
                                       One(json, "DoubleTips", node, c, &MarketFloatReward::DoubleTips, links, error);
                            });
    Kind<MarketDeskView>(
        "MarketDeskView",
        [](MarketDeskView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            return Many(json, "RewardsTips", node, c, &MarketDeskView::RewardsTips, links, error) &&
                   One(json, "DeskPosParent", node, c, &MarketDeskView::DeskPosParent, links, error) &&
                   One(json, "WorkeSpawnPosParent", node, c, &MarketDeskView::WorkeSpawnPosParent, links, error) &&
                   One(json, "WorkPosParent", node, c, &MarketDeskView::WorkPosParent, links, error) &&
                   One(json, "ConsumeSpawnPosParent", node, c, &MarketDeskView::ConsumeSpawnPosParent, links,
                       error) &&
                   One(json, "ConsumerPosParent", node, c, &MarketDeskView::ConsumerPosParent, links, error);
        });
    Kind<MarketWorkbenchBedView>(
        "MarketWorkbenchBedView",
        [](MarketWorkbenchBedView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using B = MarketWorkbenchBedView;
            return One(json, "UnlockRect", node, c, &B::UnlockRect, links, error) &&
                   One(json, "UnlockBox", node, c, &B::UnlockBox, links, error) &&
                   One(json, "Bed", node, c, &B::Bed, links, error) &&
                   One(json, "BedLightIcon", node, c, &B::BedLightIcon, links, error) &&
                   One(json, "BedAnim", node, c, &B::BedAnim, links, error) &&
                   One(json, "BedWorkingEff", node, c, &B::BedWorkingEff, links, error) &&
                   One(json, "UnlockEff", node, c, &B::UnlockEff, links, error);
        });
    Kind<MarketWorkbenchView>(
        "MarketWorkbenchView",
        [](MarketWorkbenchView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using W = MarketWorkbenchView;
            return One(json, "Listener", node, c, &W::Listener, links, error) &&
                   One(json, "Arrow", node, c, &W::Arrow, links, error) &&
                   One(json, "BedParent", node, c, &W::BedParent, links, error) &&
                   Many(json, "BedViews", node, c, &W::BedViews, links, error) &&
                   Many(json, "WorkerPos", node, c, &W::WorkerPos, links, error) &&
                   One(json, "refBoxCollider2D", node, c, &W::refBoxCollider2D, links, error);
        });
    Kind<MarketWorkerView>(
        "MarketWorkerView",
        [](MarketWorkerView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using W = MarketWorkerView;
            return One<Platform::SkeletonView, MarketFigureView>(json, "Figure", node, c, &MarketFigureView::Figure,
                                                                 links, error) &&
                   One(json, "BoxListener", node, c, &W::BoxListener, links, error) &&
                   One(json, "ShowEff", node, c, &W::ShowEff, links, error) &&
                   One(json, "Progress", node, c, &W::Progress, links, error) &&
                   One<Platform::Renderer>(json, "ProgressRenderer", node, c, &W::ProgressRenderer, links, error) &&
                   One(json, "ItemParent", node, c, &W::ItemParent, links, error) &&
                   One(json, "TaskPrice", node, c, &W::TaskPrice, links, error) &&
                   One(json, "TaskPriceTxt", node, c, &W::TaskPriceTxt, links, error);
        });
    Kind<MarketConsumerView>(
        "MarketConsumerView",
        [](MarketConsumerView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using V = MarketConsumerView;
            return One<Platform::SkeletonView, MarketFigureView>(json, "Figure", node, c, &MarketFigureView::Figure,
                                                                 links, error) &&
                   One(json, "Dialog", node, c, &V::Dialog, links, error) &&
                   Many(json, "DialogBgRenderers", node, c, &V::DialogBgRenderers, links, error);
        });
}

}  // namespace Ostrand::GameMarket
