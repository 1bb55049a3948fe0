#pragma once

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace Ostrand::UI
{

// A player's head and its frame, filled by UIHelper::RefreshShowHead.
struct PlayerHeadComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgHead = nullptr;
    Platform::Image* mImgHeadBox = nullptr;  // head frame

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgHead", mImgHead);
        v.Field("mImgHeadBox", mImgHeadBox);
    }
};

}  // namespace Ostrand::UI
