#pragma once

#include <vector>

#include "minigames/MarketFigureView.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Ostrand::GameMarket
{

class MarketConsumerModel;

// The view of one customer: the figure with its shadow, and the order bubble.
class MarketConsumerView final : public MarketFigureView
{
    OSTRAND_COMPONENT(MarketConsumerView)
public:
    MarketConsumerView() = default;
    MarketConsumerView(const MarketConsumerView& other);

    Platform::ObjectRef<Platform::GameObject> Dialog;
    std::vector<Platform::ObjectRef<Platform::SpriteRenderer>> DialogBgRenderers;
    MarketConsumerModel* model = nullptr;

    // The bubble's background colour of each workbench type.
    static Platform::Color DialogColor(int type);

    void Init(MarketConsumerModel* consumer);
    // The bubble and the goods icon of the order's type.
    void SwitchWaitingTips(bool enable);
    void Dispose();

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Ostrand::GameMarket
