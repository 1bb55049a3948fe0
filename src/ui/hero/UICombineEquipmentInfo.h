/*
 * Declares the equipment popup together with the widget structs it draws into. The structs hold
 * plain pointers that start out null, and their Visit templates hand each pointer to a visitor
 * under its name. The window class adds no data of its own: what it shows comes from the user data
 * and the game data each time it opens, and the widgets are reached through Comps.
 */
#pragma once

// One merge-board item: its rarity, icon, name and level and its stats against the equipped item
// of its type; for the weapon also the current enhancement stats. User data: [EquipmentType, level].

#include <vector>

#include "config/enums/EquipmentType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Widgets of one stat row. The same struct serves the comparison rows and the enhancement rows;
// the latter keep the difference text hidden.
struct CombineEquipmentInfoStatsComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpValue = nullptr;
    Platform::Text* mTmpDeltaValue = nullptr;
    // At most one of the two arrows is shown for a compared stat, and neither when the values are
    // equal.
    Platform::RectTransform* mTransDeltaUp = nullptr;
    Platform::RectTransform* mTransDeltaDown = nullptr;

    // Each pointer is passed by reference with its name, so a visitor can assign it. A widget
    // added to the struct must be listed here as well, or visitors will not see it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpValue", mTmpValue);
        v.Field("mTmpDeltaValue", mTmpDeltaValue);
        v.Field("mTransDeltaUp", mTransDeltaUp);
        v.Field("mTransDeltaDown", mTransDeltaDown);
    }
};

struct UICombineEquipmentInfoComps
{
    // Row counts given to the visitor along with the lists. The drawing code goes by the actual
    // size of each list, so a shorter list shows fewer stats and is not overrun.
    static constexpr int StatsRows = 4;
    static constexpr int EnhanceRows = 4;
    Platform::Button* mOBtnMask = nullptr;
    // The tween for both opening and closing; its own transform is what gets scaled.
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgType = nullptr;
    Platform::Text* mTmpRarity = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    std::vector<CombineEquipmentInfoStatsComps> mCombineEquipmentInfoStatsCompsStatsList;
    // Container of the enhancement rows, shown for weapons only.
    Platform::RectTransform* mTransEnhance = nullptr;
    std::vector<CombineEquipmentInfoStatsComps> mCombineEquipmentInfoStatsCompsEnhanceStatsList;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgType", mImgType);
        v.Field("mTmpRarity", mTmpRarity);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mCombineEquipmentInfoStatsCompsStatsList", mCombineEquipmentInfoStatsCompsStatsList, StatsRows);
        v.Field("mTransEnhance", mTransEnhance);
        v.Field("mCombineEquipmentInfoStatsCompsEnhanceStatsList", mCombineEquipmentInfoStatsCompsEnhanceStatsList,
                EnhanceRows);
        v.Field("mBtnClose", mBtnClose);
    }
};

// OnCreate sets up the layout and buttons, and OnOpen does all the drawing, so the window can be
// opened again for another item.
class UICombineEquipmentInfo final : public Platform::UIWindowOf<UICombineEquipmentInfoComps>
{
public:
    OSTRAND_WINDOW_ROW(UICombineEquipmentInfo)

    // The equipment-type icon, by type number 0 to 3.
    static std::string TypeIcon(Cfg::EquipmentType type);

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    // Called from OnCreate, before the button listeners are attached.
    void Arrange();
    void Draw(Cfg::EquipmentType type, int level);
    void DrawEnhance();
    // Starts the closing tween; the window itself closes when that tween ends, or at once if there
    // is none.
    void CloseStep();
};

}  // namespace Ostrand::UI
