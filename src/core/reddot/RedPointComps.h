#pragma once

#include "config/enums/LockType.h"
#include "core/reddot/RedDotType.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Ostrand::Game
{

// The parts of a red-point badge, bound from the badge object's own binding list: the badge object
// itself, then the arrow, red-dot, ad, shop-package and purchase marks.
struct RedPointComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransArrow = nullptr;
    Platform::RectTransform* mTransRed = nullptr;
    Platform::RectTransform* mTransAd = nullptr;
    Platform::RectTransform* mTransShop = nullptr;
    Platform::RectTransform* mTransIap = nullptr;

    // Activates the badge and shows only the mark of `redDotType` (the arrow in place of the red
    // dot when asked).
    void Show(RedDotType redDotType, bool useArrowRedDot);
    // The badge inactive and every mark hidden.
    void Hide();
    // Hidden when no unlock is needed; else the mark of the unlock route (None changes nothing).
    void SetUnLockTips(bool needUnlock, Cfg::LockType lockType);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransArrow", mTransArrow);
        v.Field("mTransRed", mTransRed);
        v.Field("mTransAd", mTransAd);
        v.Field("mTransShop", mTransShop);
        v.Field("mTransIap", mTransIap);
    }
};

}  // namespace Ostrand::Game
