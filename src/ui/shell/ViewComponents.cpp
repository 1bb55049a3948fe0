/*
 * Runs the per-frame and start-up work of small layout components. Those that need frames call
 * RequestUpdates in their constructor, then find their partner component in Start or Awake and
 * skip their work while it is missing. Movement is scaled by the frame's delta time, so its speed
 * doesn't depend on the frame rate.
 */
#include "ui/shell/ViewComponents.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

namespace Ostrand::UI
{

using namespace Platform;

CanvasAdapter::CanvasAdapter()
{
    // Start runs only for behaviours that take frames.
    RequestUpdates();
}

void CanvasAdapter::Start()
{
    Platform::CanvasScaler* scaler = CanvasScaler.Get();
    const float width = float(Screen::Width()), height = float(Screen::Height());
    // Guards the divisions below; the scaler then keeps the match it has.
    if (scaler == nullptr || width <= 0 || scaler->ReferenceResolution.x <= 0)
    {
        return;
    }
    const float reference = scaler->ReferenceResolution.y / scaler->ReferenceResolution.x;
    // With a 750 x 1334 reference (1.78), a 1080 x 2400 screen (2.22) matches width and a 1536 x
    // 2048 one (1.33) matches height.
    scaler->MatchWidthOrHeight = height / width >= reference ? 0.0f : 1.0f;
    Canvas::MarkForFit();
}

void CanvasScalerEx::BeforeScreenSizeScale(float screenWidth, float screenHeight)
{
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0)
    {
        return;  // the toolkit's scale falls back to 1 for such a reference
    }
    // The smaller ratio wins, so the other side has room to spare. For 1080 x 2400 against 750 x
    // 1334, 1.44 < 1.80 picks width.
    MatchWidthOrHeight =
        screenWidth / ReferenceResolution.x < screenHeight / ReferenceResolution.y ? 0.0f : 1.0f;
}

RawImageScroller::RawImageScroller()
{
    RequestUpdates();
}

void RawImageScroller::Start()
{
    rawImage = GetGameObject().GetComponent<RawImage>();
}

void RawImageScroller::Update()
{
    RawImage* image = rawImage.Get();
    if (!scrolling || image == nullptr)
    {
        return;
    }
    const float dt = static_cast<float>(Time::DeltaTime());
    Rect uv = image->UvRect();
    uv.x += Speed.x * dt;
    uv.y += Speed.y * dt;
    image->SetUvRect(uv);
}

RotateAround::RotateAround()
{
    RequestUpdates();
}

RotateAround::RotateAround(const RotateAround& other)
    : Behaviour(other), aroundPoint(other.aroundPoint), angularSpeed(other.angularSpeed)
{
}

void RotateAround::Update()
{
    const Transform* point = aroundPoint.Get();
    if (point == nullptr)
    {
        return;
    }
    Transform& self = GetTransform();
    self.RotateAround(point->Position(), angularSpeed * static_cast<float>(Time::DeltaTime()));
    // The orbit step also turns the object, so its rotation is set back to zero each frame; a
    // rotation given in the layout does not survive.
    self.SetEulerAngles({0, 0, 0});
}

UISkeletalAnimSwitcher::UISkeletalAnimSwitcher()
{
    RequestUpdates();
}

UISkeletalAnimSwitcher::UISkeletalAnimSwitcher(const UISkeletalAnimSwitcher& other)
    : Behaviour(other), AnimIndex(other.AnimIndex), Loop(other.Loop)
{
}

void UISkeletalAnimSwitcher::Awake()
{
    m_Graphic = GetGameObject().GetComponent<SkeletonGraphic>();
}

void UISkeletalAnimSwitcher::Follow()
{
    if (!m_Graphic)
    {
        // A layout may add the graphic after this component.
        m_Graphic = GetGameObject().GetComponent<SkeletonGraphic>();
    }
    SkeletonGraphic* graphic = m_Graphic.Get();
    if (graphic == nullptr)
    {
        return;
    }
    const SkeletonDataHandle& data = graphic->SkeletonDataAsset();
    const int count = data ? static_cast<int>(data->Animations.size()) : 0;
    // lastAnimIndex changes only when an animation is really set, so an index that is out of range
    // now is tried again on later frames, for example once the graphic has its data.
    if (AnimIndex != lastAnimIndex && AnimIndex >= 0 && AnimIndex < count)
    {
        graphic->Tracks().SetAnimation(0, data->Animations[static_cast<size_t>(AnimIndex)].Name, Loop);
        lastAnimIndex = AnimIndex;
    }
    // A change of Loop alone alters the running entry and doesn't restart the animation.
    if (Loop != lastLoop)
    {
        lastLoop = Loop;
        if (TrackEntryHandle entry = graphic->Tracks().Current(0))
        {
            entry->Loop = Loop;
        }
    }
}

void WXInputs::Awake()
{
    // Looked up once; unlike the graphic in Follow, a field added later is not picked up.
    input = GetGameObject().GetComponent<InputField>();
}

}  // namespace Ostrand::UI
