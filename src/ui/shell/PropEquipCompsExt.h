#pragma once

#include <string>

#include "config/enums/LockType.h"
#include "config/enums/RarityType.h"
#include "platform/Vector.h"
#include "ui/shell/PropComps.h"

namespace Ostrand::UI
{

// The one look of a collection item in a PropComps cell: rarity frame, level, shard bar, owned,
// in-use, selection, lock and badge marks.
class PropEquipCompsExt
{
public:
    PropEquipCompsExt() = delete;

    // The shard bar full and empty.
    static constexpr Platform::Vector2 barFullSize{92, 19};
    static constexpr Platform::Vector2 barDefSize{0, 19};

    static void InitData(PropComps& comps, bool isOwn, bool isUsing, Cfg::RarityType rarity, int level, int num);
    // Level label ("{0}.{1}" of text 10001 and the level, empty when not owned) and the shard bar.
    static void SetLevelData(PropComps& comps, bool isOwn, int level, int num);
    static void SetUsingTips(PropComps& comps, bool isUsing);
    static void InitIcon(PropComps& comps, const std::string& resPath);
    static void SetSelect(PropComps& comps, bool isSelect);
    static void SetUsingTgl(PropComps& comps, bool isUsing);
    static void SwitchUpgradeArrow(PropComps& comps, bool show);
    static void SetRedPoint(PropComps& comps, bool isShow);
    static void SetUnLockTips(PropComps& comps, bool needUnlock, bool canUnlock, Cfg::LockType lockType);
};

}  // namespace Ostrand::UI
