/*
 * Ties the market scene's layout JSON to its component classes. Platform parts are registered by
 * type alone, while each market component comes with a lambda that fills its reference fields from
 * the JSON properties of the same name. The lambdas share one pattern: LinkPart for a single
 * reference, LinkParts for a list, joined by && so that the first failure becomes the lambda's
 * result. The links list and the error string are passed through to these calls and not read here.
 */
#include "minigames/MarketLayoutKinds.h"

#include <string>
#include <vector>

#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketWorkbenchView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

namespace Ostrand::GameMarket
{

using Platform::GameObject;
using Platform::LayoutJson;
using Platform::LinkPart;
using Platform::LinkParts;
using Platform::RegisterLayoutKind;
using Json = LayoutJson::Json;
using Links = std::vector<LayoutJson::Link>;

// Running this only hands over names and lambdas; the linking itself needs a component, a node and
// JSON, which the layout reader supplies later. It therefore has to run before a layout that uses
// these kinds is read.
void RegisterMarketLayoutKinds()
{
    // These parts are registered without a lambda, so no reference of theirs is linked here. The
    // strings are what a layout must spell: "GameMarket.Skeleton" and "GameMarket.Sprite" differ
    // from the class names SkeletonView and SpriteRenderer, and renaming a class does not change
    // them.
    LayoutJson::Register<Platform::Camera>("GameMarket.Camera");
    LayoutJson::Register<Platform::SkeletonView>("GameMarket.Skeleton");
    LayoutJson::Register<Platform::SpriteRenderer>("GameMarket.Sprite");
    LayoutJson::Register<Platform::ClipAnimation>("GameMarket.ClipAnimation");
    LayoutJson::Register<Platform::BoxCollider2D>("GameMarket.BoxCollider2D");

    RegisterLayoutKind<GameMarketScene>(
        "GameMarketScene",
        [](GameMarketScene& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // The links run from left to right. If WorkerParent fails, the three before it have
            // been through LinkPart, ConsumerParent is not tried, and the lambda returns false.
            return LinkPart(json, "Camera", node, c, &GameMarketScene::Camera, links, error) &&
                   LinkPart(json, "MarketDeskView", node, c, &GameMarketScene::MarketDeskView, links,
                            error) &&
                   LinkPart(json, "WorkbenchParent", node, c, &GameMarketScene::WorkbenchParent, links,
                            error) &&
                   LinkPart(json, "WorkerParent", node, c, &GameMarketScene::WorkerParent, links, error) &&
                   LinkPart(json, "ConsumerParent", node, c, &GameMarketScene::ConsumerParent, links, error);
        });
    // Each float links its own text and badge, so the counter's lambda below deals only with the
    // references to the floats.
    RegisterLayoutKind<MarketFloatReward>(
        "MarketFloatReward",
        [](MarketFloatReward& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            return LinkPart(json, "Num", node, c, &MarketFloatReward::Num, links, error) &&
                   LinkPart(json, "DoubleTips", node, c, &MarketFloatReward::DoubleTips, links, error);
        });
    RegisterLayoutKind<MarketDeskView>(
        "MarketDeskView",
        [](MarketDeskView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // ShowRewardsTips picks a float by index, so the list has to follow the order of the
            // counter positions. The keys "WorkeSpawnPosParent" and "ConsumeSpawnPosParent" are
            // spelled like the fields, and a layout must use the same spelling.
            return LinkParts(json, "RewardsTips", node, c, &MarketDeskView::RewardsTips, links, error) &&
                   LinkPart(json, "DeskPosParent", node, c, &MarketDeskView::DeskPosParent, links, error) &&
                   LinkPart(json, "WorkeSpawnPosParent", node, c, &MarketDeskView::WorkeSpawnPosParent, links,
                            error) &&
                   LinkPart(json, "WorkPosParent", node, c, &MarketDeskView::WorkPosParent, links, error) &&
                   LinkPart(json, "ConsumeSpawnPosParent", node, c, &MarketDeskView::ConsumeSpawnPosParent,
                            links, error) &&
                   LinkPart(json, "ConsumerPosParent", node, c, &MarketDeskView::ConsumerPosParent, links,
                            error);
        });
    RegisterLayoutKind<MarketWorkbenchBedView>(
        "MarketWorkbenchBedView",
        [](MarketWorkbenchBedView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using B = MarketWorkbenchBedView;
            return LinkPart(json, "UnlockRect", node, c, &B::UnlockRect, links, error) &&
                   LinkPart(json, "UnlockBox", node, c, &B::UnlockBox, links, error) &&
                   LinkPart(json, "Bed", node, c, &B::Bed, links, error) &&
                   LinkPart(json, "BedLightIcon", node, c, &B::BedLightIcon, links, error) &&
                   LinkPart(json, "BedAnim", node, c, &B::BedAnim, links, error) &&
                   LinkPart(json, "BedWorkingEff", node, c, &B::BedWorkingEff, links, error) &&
                   LinkPart(json, "UnlockEff", node, c, &B::UnlockEff, links, error);
        });
    RegisterLayoutKind<MarketWorkbenchView>(
        "MarketWorkbenchView",
        [](MarketWorkbenchView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using W = MarketWorkbenchView;
            // BedViews and WorkerPos are lists and go through LinkParts; the other keys name
            // single references.
            return LinkPart(json, "Listener", node, c, &W::Listener, links, error) &&
                   LinkPart(json, "Arrow", node, c, &W::Arrow, links, error) &&
                   LinkPart(json, "BedParent", node, c, &W::BedParent, links, error) &&
                   LinkParts(json, "BedViews", node, c, &W::BedViews, links, error) &&
                   LinkParts(json, "WorkerPos", node, c, &W::WorkerPos, links, error) &&
                   LinkPart(json, "refBoxCollider2D", node, c, &W::refBoxCollider2D, links, error);
        });
    RegisterLayoutKind<MarketWorkerView>(
        "MarketWorkerView",
        [](MarketWorkerView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using W = MarketWorkerView;
            // Figure is declared in the base class, so a pointer to it is a member pointer of
            // MarketFigureView and not of MarketWorkerView. Naming both template arguments makes c
            // pass as its base, where deduction would find two different classes. ProgressRenderer
            // names only its part type and leaves the class to be deduced.
            return LinkPart<Platform::SkeletonView, MarketFigureView>(
                       json, "Figure", node, c, &MarketFigureView::Figure, links, error) &&
                   LinkPart(json, "BoxListener", node, c, &W::BoxListener, links, error) &&
                   LinkPart(json, "ShowEff", node, c, &W::ShowEff, links, error) &&
                   LinkPart(json, "Progress", node, c, &W::Progress, links, error) &&
                   LinkPart<Platform::Renderer>(json, "ProgressRenderer", node, c, &W::ProgressRenderer,
                                                links, error) &&
                   LinkPart(json, "ItemParent", node, c, &W::ItemParent, links, error) &&
                   LinkPart(json, "TaskPrice", node, c, &W::TaskPrice, links, error) &&
                   LinkPart(json, "TaskPriceTxt", node, c, &W::TaskPriceTxt, links, error);
        });
    RegisterLayoutKind<MarketConsumerView>(
        "MarketConsumerView",
        [](MarketConsumerView& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            using V = MarketConsumerView;
            // The inherited Figure needs both template arguments here too, for the same reason as
            // in the worker view.
            return LinkPart<Platform::SkeletonView, MarketFigureView>(
                       json, "Figure", node, c, &MarketFigureView::Figure, links, error) &&
                   LinkPart(json, "Dialog", node, c, &V::Dialog, links, error) &&
                   LinkParts(json, "DialogBgRenderers", node, c, &V::DialogBgRenderers, links, error);
        });
}

}  // namespace Ostrand::GameMarket
