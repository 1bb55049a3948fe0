#pragma once

// The style part of a summon machine card: a light tinted by the machine's kind and three sample
// icons, from the style table.

#include <string>

#include "config/enums/PropsType.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"

namespace Ostrand::UI
{

struct ShopGetStyleComps
{
    Platform::RectTransform* mTransRoot = nullptr;
    Platform::Image* mImgLight = nullptr;
    Platform::Image* mImgequip1 = nullptr;
    Platform::Image* mImgequip2 = nullptr;
    Platform::Image* mImgequip3 = nullptr;

    // A kind the style table lacks leaves the part as it is; a colour that does not parse keeps
    // the light's colour.
    void SetStyle(Cfg::PropsType propsType);
    static void InitIcon(Platform::Image& image, const std::string& path);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRoot", mTransRoot);
        v.Field("mImgLight", mImgLight);
        v.Field("mImgequip1", mImgequip1);
        v.Field("mImgequip2", mImgequip2);
        v.Field("mImgequip3", mImgequip3);
    }
};

}  // namespace Ostrand::UI
