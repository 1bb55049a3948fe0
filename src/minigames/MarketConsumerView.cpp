/*
 * Shows one customer by tying a pooled figure to its model, from Init until Dispose. The model
 * pointer marks the view as in use: the bubble switch and Dispose do nothing while it is null.
 * Order type picks both the bubble's icon and its background colour.
 */
#include "minigames/MarketConsumerView.h"

#include "config/battle/CfgUnitStyle.h"
#include "core/record/MarketRecords.h"
#include "minigames/MarketWalkers.h"

namespace Ostrand::GameMarket
{

using namespace Platform;

// The model is left out, so a clone starts unbound even when its source is showing a customer.
MarketConsumerView::MarketConsumerView(const MarketConsumerView& other)
    : MarketFigureView(other), Dialog(other.Dialog), DialogBgRenderers(other.DialogBgRenderers)
{
}

Color MarketConsumerView::DialogColor(int type)
{
    switch (type)
    {
        case 0:
            return {0.9294118f, 0.4627451f, 0.1921569f, 1.0f};
        case 1:
            return {0.3411765f, 0.7450981f, 0.5215687f, 1.0f};
        case 2:
            return {0.3294118f, 0.7450981f, 0.9098039f, 1.0f};
        case 3:
            return {0.8352941f, 0.2313726f, 0.9686275f, 1.0f};
        default:
            return Color::White();
    }
}

void MarketConsumerView::Init(MarketConsumerModel* consumer)
{
    model = consumer;
    // The style callback holds a checked reference instead of this, since the view may be gone
    // when it runs.
    ObjectRef<MarketConsumerView> self(this);
    LoadFigure(consumer ? consumer->Data().StyleId : 0,
               [self](const Cfg::Battle::CfgUnitStyle& style)
               {
                   MarketConsumerView* view = self.Get();
                   if (view && view->GetTransform().ChildCount() > 0)
                   {
                       // Shadow sizes are in hundredths and doubled: 150 gives a scale of 3.
                       view->GetTransform().GetChild(0).SetLocalScale(
                           {2.0f * style.ShadowSize.x / 100.0f, 2.0f * style.ShadowSize.y / 100.0f, 0.0f});
                   }
               });
    GetGameObject().SetActive(true);
}

void MarketConsumerView::SwitchWaitingTips(bool enable)
{
    GameObject* dialog = Dialog.Get();
    if (dialog == nullptr || model == nullptr)
    {
        return;
    }
    const int type = model->Data().Task.Type;
    dialog->SetActive(enable);
    Transform& bubble = dialog->GetTransform();
    if (bubble.ChildCount() > 0)
    {
        Transform& icons = bubble.GetChild(0);
        // Only the current type's icon is switched, so hiding must happen while the model is still
        // set and its type unchanged. Type -1 touches no icon and gets a white background.
        if (type >= 0 && static_cast<std::size_t>(type) < icons.ChildCount())
        {
            icons.GetChild(static_cast<std::size_t>(type)).GetGameObject().SetActive(enable);
        }
    }
    const Color color = DialogColor(type);
    for (const auto& background : DialogBgRenderers)
    {
        if (SpriteRenderer* sprite = background.Get())
        {
            sprite->SetColor(color);
        }
    }
}

void MarketConsumerView::Dispose()
{
    // A repeated call stops here, so the figure is released once per Init.
    if (model == nullptr)
    {
        return;
    }
    ReleaseFigure();
    model = nullptr;
    GetGameObject().SetActive(false);
}

void MarketConsumerView::OnCloned(const CloneMap& map)
{
    // The copied references still point into the source's hierarchy until they are remapped.
    MarketFigureView::OnCloned(map);
    Dialog = map.Remap(Dialog);
    for (auto& background : DialogBgRenderers)
    {
        background = map.Remap(background);
    }
}

}  // namespace Ostrand::GameMarket
