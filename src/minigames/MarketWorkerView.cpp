/*
 * Shows one worker as a closed box or as a figure, with a progress ring and the goods carried.
 * Init binds the model and picks box or figure from the saved state; a tap on the box goes to the
 * model, and Unpack makes the change visible. Ring and price text remember what they last showed,
 * so repeated calls cost little. Dispose unbinds and hides the view, and Init can bind it again.
 */
#include "minigames/MarketWorkerView.h"

#include <cmath>

#include "core/record/MarketRecords.h"
#include "core/util/BigIntegerFormatter.h"
#include "minigames/MarketTapListener.h"
#include "minigames/MarketWalkers.h"

namespace Ostrand::GameMarket
{

using namespace Platform;

namespace
{

void Show(const ObjectRef<GameObject>& part, bool shown)
{
    if (GameObject* go = part.Get())
    {
        go->SetActive(shown);
    }
}

}  // namespace

// The model and the remembered arc and price are not copied, so a clone starts unbound and writes
// its own first values.
MarketWorkerView::MarketWorkerView(const MarketWorkerView& other)
    : MarketFigureView(other),
      BoxListener(other.BoxListener),
      ShowEff(other.ShowEff),
      Progress(other.Progress),
      ProgressRenderer(other.ProgressRenderer),
      ItemParent(other.ItemParent),
      TaskPrice(other.TaskPrice),
      TaskPriceTxt(other.TaskPriceTxt)
{
}

void MarketWorkerView::Init(MarketWorkerModel* worker)
{
    model = worker;
    GetGameObject().SetActive(true);
    if (GameObject* box = BoxListener.Get())
    {
        box->GetOrAddComponent<MarketTapListener>().onClick = [this]
        {
            // Dispose clears the model but leaves this handler in place, hence the check at tap
            // time.
            if (model != nullptr)
            {
                model->OnBoxClicked();
            }
        };
    }
    ShowBox(worker != nullptr && worker->Data().State == MarketWorkerState::Box);
    // No ratio from 0 to 1 gives -1, so the next progress update is sure to write the ring.
    m_Arc = -1;
    LoadFigure(worker ? worker->Data().StyleId : 0, nullptr);
}

void MarketWorkerView::ShowBox(bool boxed)
{
    Show(BoxListener, boxed);
    if (SkeletonView* figure = Figure.Get())
    {
        figure->GetGameObject().SetActive(!boxed);
    }
}

void MarketWorkerView::Unpack()
{
    Show(ShowEff, false);
    Show(ShowEff, true);
    ShowBox(false);
}

void MarketWorkerView::SwitchProgress(bool enable)
{
    Show(Progress, enable);
}

int MarketWorkerView::ArcOf(float ratio)
{
    const float arc = (1.0f - ratio) * 360.0f;
    // Converting an infinite or NaN float to int is undefined, so such a ratio gives 0. Normal
    // ones run from 360 at ratio 0 through 270 at 0.25 down to 0 at 1.
    if (!std::isfinite(arc))
    {
        return 0;
    }
    return static_cast<int>(std::nearbyint(arc));
}

void MarketWorkerView::UpdateProgress(float ratio)
{
    const int arc = ArcOf(ratio);
    Renderer* ring = ProgressRenderer.Get();
    // Steps smaller than one degree are skipped. Without a ring the arc is not remembered, so a
    // later call can still write it.
    if (ring == nullptr || arc == m_Arc)
    {
        return;
    }
    m_Arc = arc;
    m_Block.SetInt(ArcProperty, arc);
    ring->SetPropertyBlock(m_Block);
}

void MarketWorkerView::SwitchCompletedTaskTips(bool enable, int type, const BigInteger& price)
{
    Show(TaskPrice, enable);
    Transform* items = ItemParent.Get();
    if (items != nullptr)
    {
        items->GetGameObject().SetActive(enable);
    }
    // Type and price are not looked at when hiding.
    if (!enable)
    {
        return;
    }
    // A worker carries the same few prices over and over: the text is made once per price.
    Text* text = TaskPriceTxt.Get();
    // The flag is needed for the first price, which might equal the default value of m_ShownPrice
    // and then never be written.
    if (text != nullptr && (!m_HasPrice || price != m_ShownPrice))
    {
        m_HasPrice = true;
        m_ShownPrice = price;
        text->SetText(Game::BigIntegerFormatter::AAFormat(price));
    }
    for (std::size_t i = 0; items != nullptr && i < items->ChildCount(); ++i)
    {
        // The child's index is the item type; a type outside the children hides them all.
        items->GetChild(i).GetGameObject().SetActive(static_cast<int>(i) == type);
    }
}

void MarketWorkerView::Dispose()
{
    // Only a bound view: a second dispose does nothing.
    if (model == nullptr)
    {
        return;
    }
    ReleaseFigure();
    model = nullptr;
    Show(BoxListener, false);
    Show(ShowEff, false);
    if (SkeletonView* figure = Figure.Get())
    {
        figure->GetGameObject().SetActive(false);
    }
    Show(Progress, false);
    GetGameObject().SetActive(false);
}

void MarketWorkerView::OnCloned(const CloneMap& map)
{
    MarketFigureView::OnCloned(map);
    BoxListener = map.Remap(BoxListener);
    ShowEff = map.Remap(ShowEff);
    Progress = map.Remap(Progress);
    ProgressRenderer = map.Remap(ProgressRenderer);
    ItemParent = map.Remap(ItemParent);
    TaskPrice = map.Remap(TaskPrice);
    TaskPriceTxt = map.Remap(TaskPriceTxt);
}

}  // namespace Ostrand::GameMarket
