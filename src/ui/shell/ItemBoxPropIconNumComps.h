#pragma once

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/shell/PropComps.h"

namespace Ostrand::UI
{

// A drop cell of the prop tooltip: a prop cell and its amount.
struct ItemBoxPropIconNumComps
{
    Platform::GameObject* mGameObject = nullptr;
    PropComps mPropCompsItemProp;
    Platform::Text* mTmpNum = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mPropCompsItemProp", mPropCompsItemProp);
        v.Field("mTmpNum", mTmpNum);
    }
};

}  // namespace Ostrand::UI
