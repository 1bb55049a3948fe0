#pragma once

#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// What the core's own services (guides, feature unlocks, the pop-up queue, reward opening) ask of
// the feature families. The game's data manager answers from its families; the core never names
// them.
class DataMgrFeatures
{
public:
    virtual ~DataMgrFeatures() = default;

    virtual int GetMineDepth() const = 0;
    virtual int GetUsingEquipmentLevel(int equipmentType) const = 0;
    virtual bool AssignmentBoomTaskIsOpenning() const = 0;
    virtual int GetShopPurchaseHistoryCnt(int shopItemId) const = 0;
    virtual int GetWorkbenchLevel(int index) const = 0;
    virtual Platform::BigInteger GetOfflineMinuteCoin() const = 0;

    // The start-of-run pop-ups.
    virtual bool IsShowDaily7() const = 0;
    virtual bool IsPopShopGiftUI() const = 0;
    virtual void TryPopUpAdvAutoMergeGift() = 0;
    virtual void TryPopUpFirstChargeGift() = 0;
};

}  // namespace Ostrand::Game
