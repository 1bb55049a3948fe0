#pragma once

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct skuHolderComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgskuBg = nullptr;
    Platform::Image* mImgsku = nullptr;
    Platform::Text* mTmpskuInfo = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgskuBg", mImgskuBg);
        v.Field("mImgsku", mImgsku);
        v.Field("mTmpskuInfo", mTmpskuInfo);
    }
};

// A store item's icon, background and text. Nothing opens it; its holder is bound when its layout
// loads, and it has no behaviour of its own.
class skuHolder final : public Platform::UIWindowOf<skuHolderComps>
{
public:
    OSTRAND_WINDOW_ROW(skuHolder)
};

}  // namespace Ostrand::UI
