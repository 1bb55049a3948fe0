#pragma once

#include "minigames/MarketFigureView.h"
#include "platform/BigInteger.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace Ostrand::GameMarket
{

class MarketWorkerModel;

// The view of one worker: the box it waits in, the unpacking effect, the figure, the progress ring
// and the goods it carries.
class MarketWorkerView final : public MarketFigureView
{
    OSTRAND_COMPONENT(MarketWorkerView)
public:
    static constexpr const char* ArcProperty = "_Arc2";

    MarketWorkerView() = default;
    MarketWorkerView(const MarketWorkerView& other);

    Platform::ObjectRef<Platform::GameObject> BoxListener;
    Platform::ObjectRef<Platform::GameObject> ShowEff;
    Platform::ObjectRef<Platform::GameObject> Progress;
    Platform::ObjectRef<Platform::Renderer> ProgressRenderer;
    Platform::ObjectRef<Platform::Transform> ItemParent;
    Platform::ObjectRef<Platform::GameObject> TaskPrice;
    Platform::ObjectRef<Platform::Text> TaskPriceTxt;
    MarketWorkerModel* model = nullptr;

    void Init(MarketWorkerModel* worker);
    // The box or the figure.
    void ShowBox(bool boxed);
    // The box is opened: the show effect restarts, the figure replaces the box.
    void Unpack();
    void SwitchProgress(bool enable);
    // The ring closes as the ratio grows: "_Arc2" = the nearest integer to (1 - ratio) x 360.
    void UpdateProgress(float ratio);
    void SwitchCompletedTaskTips(bool enable, int type, const Platform::BigInteger& price);
    void Dispose();
    // The ring's property value for a ratio, halves to even.
    static int ArcOf(float ratio);

    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::MaterialPropertyBlock m_Block;
    int m_Arc = -1;
    bool m_HasPrice = false;
    Platform::BigInteger m_ShownPrice;
};

}  // namespace Ostrand::GameMarket
