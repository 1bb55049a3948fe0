#pragma once

#include "ui/shell/PlayerHeadComps.h"

namespace Ostrand::UI
{

class UIHelper
{
public:
    UIHelper() = delete;

    // The head image shows the icon of prop `headId` when it is above 0 (else it stays as it was);
    // the frame image is enabled only for a `headBoxId` above 0, showing that prop's icon. A prop
    // TbProps lacks is logged and its image left as it was.
    static void RefreshShowHead(PlayerHeadComps& comps, int headId, int headBoxId);
};

}  // namespace Ostrand::UI
