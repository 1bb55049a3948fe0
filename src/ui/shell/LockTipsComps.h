#pragma once

#include "config/enums/LockType.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Ostrand::UI
{

// The lock marks of a collection cell: the backgrounds of the ad, package and purchase routes.
struct LockTipsComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransAdbg = nullptr;
    Platform::RectTransform* mTransShopbg = nullptr;
    Platform::RectTransform* mTransIapbg = nullptr;

    // Hidden when no unlock is needed; else shown, with the background of the route only when the
    // item can be unlocked that way now.
    void SetUnLockTips(bool needUnlock, bool canUnlock, Cfg::LockType lockType);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransAdbg", mTransAdbg);
        v.Field("mTransShopbg", mTransShopbg);
        v.Field("mTransIapbg", mTransIapbg);
    }
};

}  // namespace Ostrand::UI
