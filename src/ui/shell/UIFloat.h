#pragma once

// The overlay that animates gains: prop icons bursting from a screen point and flying to the
// counter, tab or button that stands for the prop, rising "+N" numbers, and a merge-board
// equipment curving into the hero. It owns no game data; each icon's landing is announced with
// FloatItemArriveEvent, which is when the displayed gold, gems and market counters catch up.

#include <memory>
#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Platform
{
class Camera;
}

namespace Ostrand::Game
{
struct FloatItemEvent;
struct FloatItemArriveEvent;
struct FloatPropNumEvent;
struct FloatEquipmentEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

struct UIFloatComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransMiddle = nullptr;
    Platform::RectTransform* mTransTop = nullptr;
    Platform::Canvas* mCanvasTop = nullptr;
    Platform::RectTransform* mTransFloatText = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransMiddle", mTransMiddle);
        v.Field("mTransTop", mTransTop);
        v.Field("mCanvasTop", mCanvasTop);
        v.Field("mTransFloatText", mTransFloatText);
    }
};

class IconFlight;

class UIFloat final : public Platform::UIWindowOf<UIFloatComps>
{
public:
    OSTRAND_WINDOW_ROW(UIFloat)

    enum class DestinationType
    {
        GoldBar = 0,
        GemBar = 1,
        Slime = 2,
        Stage = 3,
        Shop = 4,
        MineDrill = 5,
        MinePickaxe = 6,
        MineBomb = 7,
        MineOre = 8,
        Pet = 9,
        Scissors = 10,
        Chest = 11,
        AutoMergeKey = 12,
        DragonCrystal = 13,
        TraitCoin = 14,
        MarketCoinBar = 15,
        MarketPointBar = 16,
        None = -1,
    };
    static DestinationType DestinationOf(Cfg::PropsType type);

    // Icons in the air.
    int FlyingCount() const { return flying; }

    UIFloat();
    ~UIFloat() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class IconFlight;

    void OnFloatItem(Game::FloatItemEvent& message);
    void OnFloatItemArrive(Game::FloatItemArriveEvent& message);
    void OnFloatPropNum(Game::FloatPropNumEvent& message);
    void OnFloatEquipment(Game::FloatEquipmentEvent& message);
    void DoItemMove(Cfg::PropsType type, int index, Platform::Vector2 start, Platform::Vector2 end,
                    Platform::Vector3 scale, Platform::RectTransform& parent, const Platform::BigInteger& share);
    void OnItemArrived(Cfg::PropsType type, int index, const Platform::BigInteger& delta);
    void Landed(IconFlight& flight);
    // The overlay's local point and the icon scale of a destination; the centre when its window
    // is not open.
    Platform::Vector2 DestinationPoint(DestinationType destination, const Platform::Camera* camera,
                                       Platform::Vector3& scale) const;
    Platform::Vector2 ScreenToLocal(Platform::Vector2 screen, const Platform::Camera* camera) const;
    void Arrange();

    Platform::ListenerGroup eventGroup;
    Platform::RectTransform* rectTransform = nullptr;
    // Flights are kept and replayed, so a warm overlay launches icons without allocating.
    std::vector<std::shared_ptr<IconFlight>> flights;
    std::vector<IconFlight*> idleFlights;
    int flying = 0;
};

}  // namespace Ostrand::UI
