#pragma once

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
