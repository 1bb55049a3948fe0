#pragma once

#include <vector>

#include "platform/BigInteger.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Ostrand::GameMarket
{

// The reward float over one counter position: the coins of the last sale and the double badge.
class MarketFloatReward final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(MarketFloatReward)
public:
    Platform::ObjectRef<Platform::Text> Num;
    Platform::ObjectRef<Platform::GameObject> DoubleTips;

    void OnCloned(const Platform::CloneMap& map) override
    {
        Num = map.Remap(Num);
        DoubleTips = map.Remap(DoubleTips);
    }
};

// The counter: the marker groups the walkers walk between (child d for counter position d, or for
// worker d) and the reward floats.
class MarketDeskView final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(MarketDeskView)
public:
    std::vector<Platform::ObjectRef<MarketFloatReward>> RewardsTips;
    Platform::ObjectRef<Platform::Transform> DeskPosParent;
    Platform::ObjectRef<Platform::Transform> WorkeSpawnPosParent;
    Platform::ObjectRef<Platform::Transform> WorkPosParent;
    Platform::ObjectRef<Platform::Transform> ConsumeSpawnPosParent;
    Platform::ObjectRef<Platform::Transform> ConsumerPosParent;

    // The float of counter position `index` shows `num` (letter suffixes) and the double badge; it
    // is switched off and on so its animation restarts.
    void ShowRewardsTips(int index, const Platform::BigInteger& num, bool isDouble);

    // Hidden floats while the scene is away.
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Ostrand::GameMarket
