/*
 * Swaps an image's sprites and reports to the layout just those swaps that change the preferred
 * size, which both sprite setters measure before and after the assignment.
 */
#include "platform/ui/Image.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

#include <algorithm>

namespace Ostrand::Platform
{

void Image::SetSprite(SpritePtr sprite)
{
    const Vector2 before = PreferredSize();
    m_Sprite = std::move(sprite);
    PreferredSizeChanged(before);
}

void Image::SetOverrideSprite(SpritePtr sprite)
{
    const Vector2 before = PreferredSize();
    m_Override = std::move(sprite);
    PreferredSizeChanged(before);
}

void Image::SetFillAmount(float amount)
{
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    const SpritePtr& sprite = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!sprite || rect == nullptr)
        return;
    // With both anchors on one point the size delta is the full size; between stretched anchors it
    // would be added to the anchors' span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size);
}

Vector2 Image::PreferredSize() const
{
    const SpritePtr& sprite = ActiveSprite();
    return sprite ? sprite->Size : Vector2{0, 0};
}

}  // namespace Ostrand::Platform
