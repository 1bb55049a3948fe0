#pragma once

// The bar of five tabs at the bottom of the main page. Each tab opens its hub window over the
// battle and closes the others'; the bar also reacts to features becoming unlocked (lock marks,
// the feature's data, its first pop-up).

#include <any>
#include <array>
#include <vector>

#include "config/enums/SystemUnLockType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Platform
{
class LayoutElement;
}

namespace Ostrand::Game
{
struct OpenMainTabUIEvent;
}

namespace Ostrand::UI
{

// One tab cell. The cell's parent carries the layout element that widens the selected tab.
struct MainTabTogComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    UIButtonSuper* mBtnTab = nullptr;
    Platform::RectTransform* mTransSelect = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Image* mImgClose = nullptr;
    Platform::Text* mTmpSeletedTitle = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Game::RedPointComps mRedPointCompsAdRedPoint;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::Text* mTmpName = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mBtnTab", mBtnTab);
        v.Field("mTransSelect", mTransSelect);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mImgClose", mImgClose);
        v.Field("mTmpSeletedTitle", mTmpSeletedTitle);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mRedPointCompsAdRedPoint", mRedPointCompsAdRedPoint);
        v.Field("mTransLock", mTransLock);
        v.Field("mTmpName", mTmpName);
    }
};

struct UIMainTabComps
{
    static constexpr int TabCount = 5;
    Platform::RectTransform* mTransbg = nullptr;
    std::vector<MainTabTogComps> mMainTabTogCompsItemList;

    // The cells the flying rewards aim at.
    std::vector<MainTabTogComps>& Toggles() { return mMainTabTogCompsItemList; }

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransbg", mTransbg);
        v.Field("mMainTabTogCompsItemList", mMainTabTogCompsItemList, TabCount);
    }
};

class UIMainTab final : public Platform::UIWindowOf<UIMainTabComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMainTab)

    static constexpr int Tab_Shop = 0;
    static constexpr int Tab_Pet = 1;
    static constexpr int Tab_Slime = 2;
    static constexpr int Tab_Stage = 3;
    static constexpr int Tab_Mine = 4;

    static constexpr float UnselectedWidth = 144;
    static constexpr float SelectedWidth = 164;
    static constexpr float SelectedHeight = 130;
    static constexpr double SelectDuration = 0.2;
    static constexpr const char* MineGameLayout = "Assets/Res/Prefabs/UI/UIMineGame/2d.prefab";
    static constexpr std::array<const char*, UIMainTabComps::TabCount> TabIcons = {
        "Assets/Res/Textures/UI/Common/icon_shop.png",      "Assets/Res/Textures/UI/Common/icon_friend.png",
        "Assets/Res/Textures/UI/Common/icon_character.png", "Assets/Res/Textures/UI/Common/icon_potal.png",
        "Assets/Res/Textures/UI/Common/icon_castle.png",
    };

    void OnOpenTab(int index, int subIndex, std::any obj);
    void CloseAllTab();
    void CheckSystemUnLock();
    void OnSystemUnLockChange(Cfg::SystemUnLockType type);

    bool IsAnimating() const { return _isAnim; }
    // The layout element of a cell's parent (made when the layout has none).
    Platform::LayoutElement& CellElement(int index);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void SetLockMark(int index, bool shown);
    void OnOpenMainTabUIEvent(Game::OpenMainTabUIEvent& message);
    static void OpenUI(int index, int subIndex, std::any obj);
    static void CloseUI(int index);
    // The highlight behind the selected tab; a built layout's root is the whole bar, so the
    // highlight is a node of its own there.
    Platform::Transform& Highlight();

    Platform::ListenerGroup eventGroup;
    bool _isAnim = false;
    Platform::RectTransform* m_BuiltHighlight = nullptr;
};

}  // namespace Ostrand::UI
