#pragma once

// Small components the layouts and effects carry, one job each: canvas scaling by screen shape,
// scrolling textures, orbiting, a skeletal-animation switcher and the input stub of the mini-game
// platform build.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"

namespace Ostrand::UI
{

// Fits the reference resolution inside the screen: on its first frame the scaler matches width
// on screens at least as tall (for their width) as the reference, height on wider ones.
class CanvasAdapter final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(CanvasAdapter)
public:
    CanvasAdapter();
    CanvasAdapter(const CanvasAdapter& other) : Behaviour(other), CanvasScaler(other.CanvasScaler) {}
    void OnCloned(const Platform::CloneMap& map) override { CanvasScaler = map.Remap(CanvasScaler); }

    Platform::ObjectRef<Platform::CanvasScaler> CanvasScaler;

    void Start() override;
};

// A canvas scaler that picks its match from the screen's shape every time it scales with the
// screen size, so the reference resolution always fits inside the screen.
class CanvasScalerEx final : public Platform::CanvasScaler
{
    OSTRAND_COMPONENT(CanvasScalerEx)
public:
    // Set in layouts for landscape builds; this build reads it nowhere.
    bool m_IsLand = false;

protected:
    void BeforeScreenSizeScale(float screenWidth, float screenHeight) override;
};

// Scrolls a tiled texture: moves its raw image's uv rectangle by Speed every second while enabled.
class RawImageScroller final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(RawImageScroller)
public:
    RawImageScroller();
    RawImageScroller(const RawImageScroller& other) : Behaviour(other), Speed(other.Speed) {}

    Platform::Vector2 Speed;  // uv units per second
    bool IsScrolling() const { return scrolling; }

    void Start() override;
    void OnEnable() override { scrolling = true; }
    void OnDisable() override { scrolling = false; }
    void Update() override;

private:
    Platform::ObjectRef<Platform::RawImage> rawImage;
    bool scrolling = false;
};

// Orbits its object around a point about the screen axis without turning it.
class RotateAround final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(RotateAround)
public:
    RotateAround();
    RotateAround(const RotateAround& other);
    void OnCloned(const Platform::CloneMap& map) override { aroundPoint = map.Remap(aroundPoint); }

    Platform::ObjectRef<Platform::Transform> aroundPoint;
    float angularSpeed = 0;  // degrees per second

    void Update() override;
};

// Plays the animation AnimIndex of its object's skeletal graphic on track 0, following AnimIndex
// and Loop whenever a designer or an animation changes them.
class UISkeletalAnimSwitcher final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(UISkeletalAnimSwitcher)
public:
    UISkeletalAnimSwitcher();
    UISkeletalAnimSwitcher(const UISkeletalAnimSwitcher& other);

    int AnimIndex = 0;
    bool Loop = false;
    int LastAnimIndex() const { return lastAnimIndex; }

    void Awake() override;
    void OnEnable() override { Follow(); }
    void OnDisable() override { lastAnimIndex = -1; }
    void Update() override { Follow(); }

private:
    void Follow();

    Platform::ObjectRef<Platform::SkeletonGraphic> m_Graphic;
    int lastAnimIndex = -1;
    bool lastLoop = false;
};

// The text input of the mini-game platform build, where the host app owns the keyboard. This
// system runs with the toolkit's own input field, so the handlers have nothing to add: the field
// beside it takes the clicks and the typing.
class WXInputs final : public Platform::Behaviour,
                       public Platform::IPointerClickHandler,
                       public Platform::IPointerExitHandler
{
    OSTRAND_COMPONENT(WXInputs)
public:
    WXInputs() = default;
    WXInputs(const WXInputs& other) : Behaviour(other), isShowKeyboard(other.isShowKeyboard) {}

    // Set in layouts for the host keyboard; read nowhere in this system.
    bool isShowKeyboard = false;
    Platform::InputField* Input() const { return input.Get(); }

    void Awake() override;
    void OnPointerClick(Platform::PointerEventData&) override {}
    void OnPointerExit(Platform::PointerEventData&) override {}
    void ShowKeyboard() {}
    void HideKeyboard() {}

private:
    Platform::ObjectRef<Platform::InputField> input;
};

}  // namespace Ostrand::UI
