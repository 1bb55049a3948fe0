/*
 * Declares the popup's widget references and the window class that fills them. Each Comps struct
 * pairs its pointers with a Visit template that hands them to a visitor by name, and the window's
 * struct holds the stat rows as a vector. The window class keeps the opening values in its own
 * fields, because the click handler needs them after drawing is done.
 */
#pragma once

// The popup of a merge-board item worth equipping: the item beside the equipped one with the stat
// changes, and a use button that flies the item to its slot, where it is equipped on arrival.
// User data: [EquipmentType, grid index, level].

#include <vector>

#include "config/enums/EquipmentType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// One line of the stat comparison. The icon doubles as the handle through which the whole row is
// shown or hidden, so it has to be bound for rows in use.
struct NewEquipmentInfoStatsComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpOldValue = nullptr;
    Platform::Text* mTmpValue = nullptr;
    Platform::Text* mTmpDeltaValue = nullptr;
    Platform::RectTransform* mTransDeltaUp = nullptr;
    Platform::RectTransform* mTransDeltaDown = nullptr;

    // A pointer added to the struct also needs a line here; otherwise visitors never reach it and
    // it keeps its null default.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpOldValue", mTmpOldValue);
        v.Field("mTmpValue", mTmpValue);
        v.Field("mTmpDeltaValue", mTmpDeltaValue);
        v.Field("mTransDeltaUp", mTransDeltaUp);
        v.Field("mTransDeltaDown", mTransDeltaDown);
    }
};

struct UINewLevelEquipmentsComps
{
    // Handed to the visitor as the row count for the stats list. The drawing code goes by the
    // vector's actual size, not by this constant.
    static constexpr int StatsRows = 3;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransArrow = nullptr;
    Platform::RectTransform* mTransOldEquip = nullptr;
    Platform::Text* mTmpOldName = nullptr;
    Platform::Image* mImgOldRarity = nullptr;
    Platform::Image* mImgOldIcon = nullptr;
    Platform::Text* mTmpOldRarity = nullptr;
    Platform::Text* mTmpOldLevel = nullptr;
    Platform::RectTransform* mTransNewEquip = nullptr;
    Platform::Image* mImgLight = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpRarity = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    // Starts empty and is reached through Visit. Stats that find no free row here are not drawn.
    std::vector<NewEquipmentInfoStatsComps> mNewEquipmentInfoStatsCompsStatsList;
    UIButtonSuper* mBtnUse = nullptr;
    // Switched off and on again at each draw of a better item, and left off otherwise.
    Platform::RectTransform* mTranspiaodai = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransArrow", mTransArrow);
        v.Field("mTransOldEquip", mTransOldEquip);
        v.Field("mTmpOldName", mTmpOldName);
        v.Field("mImgOldRarity", mImgOldRarity);
        v.Field("mImgOldIcon", mImgOldIcon);
        v.Field("mTmpOldRarity", mTmpOldRarity);
        v.Field("mTmpOldLevel", mTmpOldLevel);
        v.Field("mTransNewEquip", mTransNewEquip);
        v.Field("mImgLight", mImgLight);
        v.Field("mTmpName", mTmpName);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpRarity", mTmpRarity);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mNewEquipmentInfoStatsCompsStatsList", mNewEquipmentInfoStatsCompsStatsList, StatsRows);
        v.Field("mBtnUse", mBtnUse);
        v.Field("mTranspiaodai", mTranspiaodai);
    }
};

class UINewLevelEquipments final : public Platform::UIWindowOf<UINewLevelEquipmentsComps>
{
public:
    OSTRAND_WINDOW_ROW(UINewLevelEquipments)

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Arrange();
    void Draw();
    void OnBtnUseClicked();

    // Set on opening, then used both to pick the config rows and to address the fly and equip
    // events.
    Cfg::EquipmentType type{};
    // Plays no part in drawing; it is only carried along to the equip request, to tell which board
    // cell the item came from.
    int gridIndex = 0;
    // Compared with the level in use to decide whether the item counts as better.
    int level = 0;
};

}  // namespace Ostrand::UI
